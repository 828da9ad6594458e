#!/usr/bin/env python3
"""The game against the bare-SDL floor, side by side, from one run of the benchmark programs.

    bench/table.py [BUILD]        (default build/release; `make bench` runs it)

Every row comes from one program that measures the game and its floor in turns, so the
machine's noise falls on both; the figures are medians of repetitions, the ratio is the game's
over the floor's from the same run. Prints a Markdown table.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/release"
REPS = os.environ.get("BENCH_REPETITIONS", "5")


def run(program, args, env_extra, program_path=False, reps=REPS):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.update(env_extra)
    cmd = [program if program_path else os.path.join(BUILD, "bench", program), *args,
           "--benchmark_format=json",
           "--benchmark_repetitions=" + reps, "--benchmark_report_aggregates_only=true"]
    out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, check=False)
    try:
        results = json.loads(out.stdout)["benchmarks"]
    except (ValueError, KeyError):
        return {}
    medians = {}
    for b in results:
        if b.get("error_occurred"):
            continue
        if b.get("aggregate_name", "median") == "median":
            medians[b["run_name"]] = b
    return medians


def first(medians, prefix):
    for name, b in medians.items():
        if name.startswith(prefix):
            return b
    return None


rows = []


def row(what, game, floor, unit, budget="", ratio=None):
    if game is None:
        rows.append((what, "—", "—", "—", budget + " (not measured here)"))
        return
    if ratio is None:
        ratio = "%.2f×" % (game / floor) if floor else "—"
    fmt = (lambda v: "%.3g" % v) if unit != "%" else (lambda v: "%.1f" % v)
    rows.append((what, fmt(game) + " " + unit, (fmt(floor) + " " + unit) if floor else "—",
                 ratio, budget))


save = tempfile.mkdtemp(prefix="quillory-bench-")
# The floor of start-up draws the game's quote screen: a picture of it made beforehand, and its
# quotation laid out with SDL_ttf in the game's font on top.
picture = os.path.join(save, "first_frame.png")
script = os.path.join(save, "first_frame.txt")
with open(script, "w") as f:
    f.write("frames 60\nscreenshot " + picture + "\ndump ui\n")
dumped = subprocess.run([os.path.join(BUILD, "quillory"), "--headless", "--script", script],
                        env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"),
                        stdout=subprocess.PIPE, text=True, check=True).stdout
quote = ""
try:
    nodes = json.loads(dumped[dumped.index("["):dumped.rindex("]") + 1])
    quote = next(n["text"] for n in nodes if n.get("name") == "Quote")
except (ValueError, StopIteration, KeyError):
    pass
text = os.path.join(save, "quote.txt")
with open(text, "w") as f:
    f.write(quote + "\n")
font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
game_args = ["--game=" + os.path.join(BUILD, "quillory"), "--game-arg=--first-frame-exit",
             "--game-arg=--save-dir", "--game-arg=" + save, "--bare-picture=" + picture,
             "--bare-font=" + font, "--bare-text=" + text]
for label, env in (("software", {"SDL_VIDEODRIVER": "dummy"}),
                   ("OpenGL", {"SDL_VIDEODRIVER": "offscreen", "SDL_RENDER_DRIVER": "opengl"})):
    b = first(run("startup_bench", game_args, env), "StartToFirstFrame")
    if b is None:
        row("start to first frame, " + label, None, None, "ms", "≤ 1.3×")
        row("resident memory at first frame, " + label, None, None, "MiB", "≤ 1.3×")
        continue
    row("start to first frame, " + label, b["game_ms"], b["bare_ms"], "ms", "≤ 1.3×")
    row("resident memory at first frame, " + label, b["game_rss_MiB"], b["bare_rss_MiB"], "MiB",
        "≤ 1.3×")

draw = run("draw_bench", ["--benchmark_filter=main_screen"], {"SDL_VIDEODRIVER": "offscreen"})
for label, prefix in (("software", "BM_Software/main_screen"), ("OpenGL", "BM_OpenGL/main_screen")):
    b = first(draw, prefix)
    row("main-screen frame drawn, 1080×1920, " + label, b and b["engine_ms"],
        b and b["bare_ms"], "ms", "≤ 1.3×")

idle = run("idle_bench", [], {"SDL_VIDEODRIVER": "offscreen"})
game, bare = first(idle, "BM_IdleGame"), first(idle, "BM_IdleBareSdl")
row("idle CPU on the main screen, of one core", game and game["cpu_percent"],
    bare and bare["cpu_percent"], "%", "≤ 3 %")
row("frames drawn per idle second", game and game["frames_per_s"], None, "", "≤ 2")
# SDL's offscreen driver has no way to wait for events and polls for them every millisecond,
# floor included; a window on an X server (a virtual one here) waits as a desktop does.
x11 = {}
if shutil.which("xvfb-run"):
    x11 = run("xvfb-run", ["-a", "-s", "-screen 0 1280x1024x24",
                           os.path.join(BUILD, "bench", "idle_bench"),
                           "--benchmark_filter=Idle|DotsWaving|InTheBackground"],
              {"SDL_VIDEODRIVER": "x11"}, program_path=True)
game, bare = first(x11, "BM_IdleGame"), first(x11, "BM_IdleBareSdl")
row("idle CPU on the main screen, of one core, window on a virtual X server (xvfb)",
    game and game["cpu_percent"], bare and bare["cpu_percent"], "%", "≤ 3 %")
b = first(x11, "BM_DotsWaving")
row("CPU while three dots wait (they wave), of one core, xvfb",
    b and b["cpu_percent"], None, "%", "—")
b = first(x11, "BM_WindowInTheBackground")
row("CPU with the window in the background (hidden), three dots waiting, of one core, xvfb",
    b and b["cpu_percent"], None, "%", "—")
b = first(idle, "BM_MainSceneFrameInTheLoop")
lines = first(idle, "BM_HundredLinesAfterTheWait")
row("logic of one main-screen frame in the windowed loop (dots waving), after the wait; "
    "floor: a chain through 100 cache lines after the same wait",
    b and b.get("median_us") and b["median_us"] / 1000.0,
    lines and lines.get("median_us") and lines["median_us"] / 1000.0, "ms", "≤ 0.01 ms")

memory = run("memory_bench", [], {"SDL_VIDEODRIVER": "dummy"})
b = first(memory, "BM_TenMinutesOfCountdown")
row("resident memory after 10 min of countdown (vs after 1 min)", b and b["rss_10min_mib"],
    b and b["rss_1min_mib"], "MiB", "flat")

# Ten rounds through every screen in a window (bench/window_soak.qs), once: a run takes minutes,
# and memory is not noisy the way time is. The "floor" is the same run after its second round.
soak = {}
if shutil.which("xvfb-run"):
    soak = run("xvfb-run", ["-a", "-s", "-screen 0 1280x2048x24",
                            os.path.join(BUILD, "bench", "window_soak_bench"),
                            "--benchmark_filter=BM_WindowSoak/1080/1920"],
               {"SDL_VIDEODRIVER": "x11"}, program_path=True, reps="1")
b = first(soak, "BM_WindowSoak/1080/1920")
row("resident memory after 10 rounds through every screen (vs after 2), window on a virtual X "
    "server (xvfb), OpenGL, 1080×1920", b and b["rss_round10_mib"], b and b["rss_round2_mib"],
    "MiB", "≤ +6 MiB", ratio=b and "%+.1f MiB" % (b["rss_round10_mib"] - b["rss_round2_mib"]))

scene = run("scene_bench", ["--benchmark_filter=BM_MainSceneFrame$"], {"SDL_VIDEODRIVER": "dummy"})
b = first(scene, "BM_MainSceneFrame")
row("logic of one main-screen frame", b and b["real_time"] / 1000.0, None, "ms", "< 0.05 ms")
drawn = run("scene_bench", ["--benchmark_filter=BetweenDraws"], {"SDL_VIDEODRIVER": "dummy"})
b = first(drawn, "BM_MainSceneFrameBetweenDraws")
row("logic of one main-screen frame right after a drawn one, 1080×1920",
    b and b.get("median_us") and b["median_us"] / 1000.0, None, "ms", "≤ 0.01 ms")

print("| measured | game | floor | ratio | budget |")
print("|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
