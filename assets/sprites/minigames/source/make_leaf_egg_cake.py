"""Writes the leaf, egg and cake minigames' SVG pictures into assets/sprites/minigames/<game>/.

    python3 assets/sprites/minigames/source/make_leaf_egg_cake.py

The files are the game's assets and are committed; this script is how they were drawn. It
shares the Things' palette, outlines, gradients and gloss (things/source/common.py) and the
egg's shapes (things/source/egg.py).

- flower/: four flower designs, each a body (pot, stem, leaves and the heart of the bloom,
  1000 x 1600) and one petal (its base at the bottom middle), and the game's hearts: full,
  and empty for the cream and for the dark grey background;
- egg/: the egg series of the tapping game, from the whole egg to the hatched chick;
- cake/: the cake to find and the sweets that hide it, 300 x 300 each, filling their square.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "things", "source"))

import common  # noqa: E402
from common import PAL, PLUM, ROSY, W, Doc, f, gloss, pts_path, stroke  # noqa: E402
import egg  # noqa: E402

PAL["clay"] = ("#FFC9A3", "#F2A57C", "#E08A60", "#A65D3A")
PAL["daisy"] = ("#FFFFFF", "#FFF6EC", "#F1E2D6", "#B89F8E")
PAL["choc"] = ("#B98462", "#8E5D3F", "#74482F", "#4E2F1D")


class Pic(Doc):
    """A Doc of any size."""

    def __init__(self, comment, width, height):
        super().__init__(comment)
        self.width, self.height = width, height

    def render(self):
        text = super().render()
        return text.replace('viewBox="0 0 1000 1000" width="1000" height="1000"',
                            f'viewBox="0 0 {self.width} {self.height}" '
                            f'width="{self.width}" height="{self.height}"', 1)


def save(folder, name, doc):
    path = os.path.join(os.path.dirname(HERE), folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(doc.render())
    return path


# -- flowers ------------------------------------------------------------------------------
# The body is 1000 x 1600; the bloom's heart sits at HEAD. The scene places the petals around
# it from the same numbers (game/scenes/flower_minigame_scene.cpp), so keep the two in step.
HEAD = (500, 560)

DESIGNS = {
    # name: petal colour, petal length, width, shape, centre colour, centre radius
    "daisy": ("daisy", 250, 100, "long", "butter", 84),
    "rose": ("coral", 220, 150, "round", "butter", 78),
    "aster": ("lavender", 260, 82, "slim", "orange", 70),
    "bluebell": ("sky", 230, 128, "heart", "butter", 80),
}


def petal_path(shape, w, l):
    """A petal pointing up, its base at (w/2, l), inside a w x l box with room for the outline."""
    m = 12
    cx, top, base = w / 2, m, l - 2
    half = w / 2 - m
    if shape == "round":
        return (f"M{f(cx)} {f(base)} C{f(cx - half * 1.25)} {f(l * 0.62)} {f(cx - half)} {f(top)} "
                f"{f(cx)} {f(top)} C{f(cx + half)} {f(top)} {f(cx + half * 1.25)} {f(l * 0.62)} "
                f"{f(cx)} {f(base)} Z")
    if shape == "heart":
        notch = top + l * 0.09
        return (f"M{f(cx)} {f(base)} C{f(cx - half * 1.2)} {f(l * 0.55)} {f(cx - half * 1.05)} "
                f"{f(top)} {f(cx - half * 0.45)} {f(top)} C{f(cx - half * 0.1)} {f(top)} {f(cx)} "
                f"{f(notch - 6)} {f(cx)} {f(notch)} C{f(cx)} {f(notch - 6)} {f(cx + half * 0.1)} "
                f"{f(top)} {f(cx + half * 0.45)} {f(top)} C{f(cx + half * 1.05)} {f(top)} "
                f"{f(cx + half * 1.2)} {f(l * 0.55)} {f(cx)} {f(base)} Z")
    belly = 0.55 if shape == "long" else 0.5
    return (f"M{f(cx)} {f(base)} C{f(cx - half * 1.3)} {f(l * belly + l * 0.2)} {f(cx - half)} "
            f"{f(top + l * 0.12)} {f(cx)} {f(top)} C{f(cx + half)} {f(top + l * 0.12)} "
            f"{f(cx + half * 1.3)} {f(l * belly + l * 0.2)} {f(cx)} {f(base)} Z")


def petal(name):
    colour, length, width, shape, _, _ = DESIGNS[name]
    doc = Pic(f"flower minigame, {name} petal", width, length)
    light, base, deep, outline = PAL[colour]
    gid = f"petal-{colour}"
    doc.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                    f'<stop offset="0%" stop-color="{light}"/><stop offset="100%" '
                    f'stop-color="{deep if colour != "daisy" else base}"/></linearGradient>')
    d = petal_path(shape, width, length)
    doc.add(f'<path d="{d}" fill="url(#{gid})" stroke="{outline}" stroke-width="14" '
            f'stroke-linejoin="round"/>')
    cx = width / 2
    doc.add(f'<path d="M{f(cx)} {f(length * 0.78)} L{f(cx)} {f(length * 0.3)}" '
            f'stroke="{outline}" stroke-width="7" stroke-linecap="round" opacity="0.4"/>')
    doc.add(f'<ellipse cx="{f(cx - width * 0.16)}" cy="{f(length * 0.3)}" rx="{f(width * 0.08)}" '
            f'ry="{f(length * 0.12)}" fill="#FFFFFF" opacity="0.55"/>')
    return doc


def leaf(doc, x, y, length, angle):
    d = (f"M0 0 C{f(length * 0.25)} {f(-length * 0.42)} {f(length * 0.75)} {f(-length * 0.42)} "
         f"{f(length)} 0 C{f(length * 0.75)} {f(length * 0.42)} {f(length * 0.25)} "
         f"{f(length * 0.42)} 0 0 Z")
    doc.add(f'<path d="{d}" fill="{doc.lin("leaf", "light", "deep")}" {stroke("leaf")} '
            f'transform="translate({x} {y}) rotate({angle})"/>')
    doc.add(f'<path d="M{f(length * 0.12)} 0 Q{f(length * 0.5)} -6 {f(length * 0.8)} 0" '
            f'fill="none" stroke="{PAL["leaf"][3]}" stroke-width="9" stroke-linecap="round" '
            f'opacity="0.55" transform="translate({x} {y}) rotate({angle})"/>')


def body(name):
    _, _, _, _, centre, radius = DESIGNS[name]
    doc = Pic(f"flower minigame, {name} body", 1000, 1600)
    hx, hy = HEAD
    ground = 1480
    doc.shadow(500, ground + 6, 230, 30)
    # stem, with a gentle bend, and its two leaves
    d = f"M500 {ground - 150} C470 1180 530 880 {hx} {hy}"
    doc.add(f'<path d="{d}" fill="none" stroke="{PAL["leaf"][3]}" stroke-width="62" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{PAL["leaf"][1]}" stroke-width="28" '
            f'stroke-linecap="round"/>')
    leaf(doc, 494, 1100, 220, 200)
    leaf(doc, 506, 960, 200, -25)
    # the pot
    top = ground - 190
    doc.add(f'<path d="M360 {top + 40} L392 {ground - 14} Q396 {ground} 412 {ground} L588 {ground} '
            f'Q604 {ground} 608 {ground - 14} L640 {top + 40} Z" '
            f'fill="{doc.lin("clay", "light", "deep")}" {stroke("clay")}/>')
    doc.add(f'<rect x="330" y="{top - 20}" width="340" height="78" rx="20" '
            f'fill="{doc.lin("clay", "light", "base")}" {stroke("clay")}/>')
    doc.add(f'<ellipse cx="500" cy="{top - 4}" rx="146" ry="14" fill="{PAL["soil"][1]}"/>')
    gloss(doc, 372, top + 12, 22, 9, angle=0)
    # the heart of the bloom, seeds dotted over it
    doc.add(f'<circle cx="{hx}" cy="{hy}" r="{radius}" fill="{doc.rad(centre, "light", "deep")}" '
            f'{stroke(centre)}/>')
    for i in range(9):
        a = i * 2.4
        r = radius * 0.55 * math.sqrt((i + 0.5) / 9)
        doc.add(f'<circle cx="{f(hx + r * math.cos(a))}" cy="{f(hy + r * math.sin(a))}" r="7" '
                f'fill="{PAL[centre][3]}" opacity="0.6"/>')
    gloss(doc, hx - radius * 0.4, hy - radius * 0.45, radius * 0.28, radius * 0.16, angle=-35,
          opacity=0.8)
    return doc


def heart_doc(kind):
    doc = Pic(f"flower minigame, {kind} heart", 600, 600)
    cx, cy, s = 300, 318, 15.5
    pts = []
    for i in range(200):
        t = 2 * math.pi * i / 200
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + s * x, cy + s * (y - 2.5)))
    d = pts_path(pts)
    if kind == "full":
        fill, outline, shine = doc.lin("coral", "#FF9FAE", "#E2667B"), PAL["coral"][3], 0.8
    elif kind == "empty_light":
        fill, outline, shine = doc.lin("coral", "#FFFFFF", "#FBE3E7"), "#C98593", 0.0
    else:
        fill, outline, shine = doc.lin("coral", "#5E454C", "#47353A"), "#E8A2AF", 0.0
    doc.add(f'<path d="{d}" fill="{fill}" stroke="{outline}" stroke-width="22" '
            f'stroke-linejoin="round"/>')
    if kind != "full":
        # a dashed inner line: the heart is there, waiting to be filled
        inner = [(cx + (x - cx) * 0.72, cy + (y - cy) * 0.72) for x, y in pts]
        doc.add(f'<path d="{pts_path(inner)}" fill="none" stroke="{outline}" stroke-width="10" '
                f'stroke-dasharray="22 20" stroke-linecap="round" opacity="0.7"/>')
    else:
        gloss(doc, cx - s * 9.0, cy - s * 7.8, s * 3.6, s * 1.7, angle=-40, opacity=shine)
        gloss(doc, cx - s * 4.6, cy - s * 10.3, s * 0.9, s * 0.9, angle=0, opacity=shine)
    return doc


# -- egg series ---------------------------------------------------------------------------
CRACK = [(egg.EX - 150, egg.EY - 20), (egg.EX - 118, egg.EY - 58), (egg.EX - 84, egg.EY - 24),
         (egg.EX - 52, egg.EY - 66), (egg.EX - 18, egg.EY - 30), (egg.EX + 14, egg.EY - 74),
         (egg.EX + 46, egg.EY - 36), (egg.EX + 80, egg.EY - 78), (egg.EX + 112, egg.EY - 40),
         (egg.EX + 146, egg.EY - 70)]
SECOND = [(egg.EX + 40, egg.EY - 190), (egg.EX + 62, egg.EY - 150), (egg.EX + 38, egg.EY - 118),
          (egg.EX + 70, egg.EY - 84)]
EGG_PICTURES = 19


def egg_picture(n):
    doc = Doc(f"egg minigame, picture {n} of {EGG_PICTURES}")
    doc.shadow(500, egg.NEST_Y + 128, 290, 40)
    egg.nest_back(doc)
    side = -1 if n % 2 == 0 else 1
    if n == 1:
        egg.whole_egg(doc, 0)
    elif n <= 13:
        # the crack runs further round with every tap, and the egg rocks harder
        shown = min(len(CRACK), 1 + (n - 1))
        crack = CRACK[:max(2, shown)]
        angle = side * (2 + (n - 2) * 0.9)
        if n >= 8:
            egg.wobble_lines(doc, side)
        egg.whole_egg(doc, angle, crack=crack)
        if n >= 11:
            cpts = common.rotate_pts(SECOND[:2 + (n - 11)], angle, egg.EX, egg.NEST_Y + 20)
            doc.add(f'<path d="{pts_path(cpts, closed=False)}" fill="none" '
                    f'{stroke("butter", 14)}/>')
    elif n <= 16:
        angle = side * (10 + (n - 14) * 2)
        egg.wobble_lines(doc, side)
        egg.wobble_lines(doc, -side)
        egg.whole_egg(doc, angle, hole=True, crack=CRACK[:6])
    elif n == 17:
        egg.chick(doc, egg.EX, egg.EY - 60, body=False)
        egg.bottom_shell(doc, egg.EY - 40)
        egg.top_shell(doc, egg.EY - 40, 14, -46, 10)
    elif n == 18:
        egg.chick(doc, egg.EX, egg.EY - 100, body=False)
        egg.bottom_shell(doc, egg.EY - 40)
        egg.top_shell(doc, egg.EY - 40, 62, -128, 28)
        doc.sparkle(egg.EX - 200, egg.EY - 215, 28, angle=10)
    else:
        egg.chick(doc, egg.EX, 385, body=True, wings_up=True)
        egg.bottom_shell(doc, egg.EY + 100, 1.04)
        egg.top_shell(doc, egg.EY - 95, -6, -110, -14, 0.92)
        doc.sparkle(egg.EX - 250, 300, 44, angle=-10)
        doc.sparkle(egg.EX + 262, 250, 34, angle=14)
        doc.sparkle(egg.EX + 285, 490, 24)
        doc.dot_sparkle(egg.EX - 272, 470, 11)
        doc.dot_sparkle(egg.EX + 190, 190, 10)
    egg.nest_front(doc)
    return doc


# -- the cake search ----------------------------------------------------------------------
def sweet(name):
    doc = Pic(f"cake minigame, {name}", 300, 300)
    s = 14  # outline width at this size
    if name == "cake":
        # a round two-layer cake with pink icing, a cherry and one candle
        doc.add(f'<path d="M60 150 L60 240 Q60 262 150 262 Q240 262 240 240 L240 150 Z" '
                f'fill="{doc.lin("cream", "light", "deep")}" {stroke("cream", s)}/>')
        doc.add(f'<path d="M60 196 Q150 216 240 196" fill="none" stroke="{PAL["pink"][2]}" '
                f'stroke-width="16" stroke-linecap="round"/>')
        doc.add(f'<path d="M52 150 Q52 118 150 118 Q248 118 248 150 L248 162 Q232 190 216 166 '
                f'Q200 192 184 168 Q168 194 150 168 Q132 194 116 168 Q100 192 84 166 '
                f'Q68 190 52 162 Z" fill="{doc.lin("pink", "light", "base")}" {stroke("pink", s)}/>')
        doc.add(f'<rect x="141" y="58" width="18" height="58" rx="7" '
                f'fill="{doc.lin("sky", "light", "base")}" {stroke("sky", 8)}/>')
        doc.add(f'<path d="M150 24 Q166 46 150 58 Q134 46 150 24 Z" fill="{PAL["orange"][1]}" '
                f'stroke="{PAL["orange"][3]}" stroke-width="6" stroke-linejoin="round"/>')
        doc.add(f'<circle cx="200" cy="128" r="18" fill="{doc.rad("coral", "light", "deep")}" '
                f'{stroke("coral", 8)}/>')
        gloss(doc, 96, 134, 22, 8, angle=-8, opacity=0.7)
    elif name == "cupcake":
        doc.add(f'<path d="M82 160 L104 262 L196 262 L218 160 Z" '
                f'fill="{doc.lin("sky", "light", "base")}" {stroke("sky", s)}/>')
        for x in (122, 150, 178):
            doc.add(f'<path d="M{x} 168 L{x} 254" stroke="{PAL["sky"][3]}" stroke-width="7" '
                    f'opacity="0.45" stroke-linecap="round"/>')
        doc.add(f'<path d="M70 166 Q60 118 104 112 Q108 64 150 62 Q192 64 196 112 Q240 118 230 166 Z" '
                f'fill="{doc.lin("pink", "light", "base")}" {stroke("pink", s)}/>')
        doc.add(f'<circle cx="150" cy="52" r="18" fill="{doc.rad("coral", "light", "deep")}" '
                f'{stroke("coral", 8)}/>')
        gloss(doc, 112, 112, 18, 8, angle=-30, opacity=0.7)
    elif name == "donut":
        doc.add(f'<circle cx="150" cy="150" r="112" fill="{doc.lin("brown", "light", "base")}" '
                f'{stroke("brown", s)}/>')
        doc.add(f'<path d="M150 52 C214 50 250 100 244 150 C250 170 228 176 222 196 C212 226 186 214 '
                f'170 236 C150 256 122 238 104 232 C76 226 70 200 62 184 C44 150 56 98 92 72 '
                f'C110 58 130 52 150 52 Z" fill="{doc.lin("pink", "light", "base")}" '
                f'{stroke("pink", 10)}/>')
        doc.add(f'<circle cx="150" cy="150" r="36" fill="#FFFFFF" fill-opacity="0" '
                f'{stroke("brown", s)}/>')
        for x, y, a, c in ((110, 96, 30, "sky"), (190, 92, -20, "butter"), (214, 150, 70, "mint"),
                           (96, 176, -50, "butter"), (168, 212, 10, "sky"), (124, 222, 60, "mint")):
            doc.add(f'<rect x="-12" y="-5" width="24" height="10" rx="5" fill="{PAL[c][1]}" '
                    f'transform="translate({x} {y}) rotate({a})"/>')
        gloss(doc, 102, 78, 24, 10, angle=-35, opacity=0.7)
    elif name == "macaron":
        doc.add(f'<ellipse cx="150" cy="186" rx="112" ry="52" fill="{doc.lin("pink", "light", "deep")}" '
                f'{stroke("pink", s)}/>')
        doc.add(f'<rect x="48" y="140" width="204" height="34" rx="17" fill="{PAL["cream"][0]}" '
                f'{stroke("cream", 10)}/>')
        doc.add(f'<ellipse cx="150" cy="120" rx="112" ry="56" fill="{doc.lin("pink", "light", "base")}" '
                f'{stroke("pink", s)}/>')
        gloss(doc, 106, 102, 30, 11, angle=-10, opacity=0.7)
    elif name == "icecream":
        doc.add(f'<path d="M92 146 L150 284 L208 146 Z" fill="{doc.lin("orange", "light", "base")}" '
                f'{stroke("orange", s)}/>')
        doc.add(f'<path d="M112 190 L178 172 M128 228 L168 216" stroke="{PAL["orange"][3]}" '
                f'stroke-width="7" opacity="0.5" stroke-linecap="round"/>')
        doc.add(f'<circle cx="150" cy="110" r="74" fill="{doc.rad("pink", "light", "base")}" '
                f'{stroke("pink", s)}/>')
        doc.add(f'<path d="M80 138 Q100 162 120 140 Q140 164 160 140 Q180 164 200 140 Q214 156 222 134" '
                f'fill="none" {stroke("pink", 10)}/>')
        gloss(doc, 122, 78, 22, 10, angle=-35, opacity=0.7)
    elif name == "strawberry":
        doc.add(f'<path d="M150 272 C80 232 46 150 72 112 C96 80 130 92 150 98 C170 92 204 80 228 112 '
                f'C254 150 220 232 150 272 Z" fill="{doc.lin("coral", "light", "deep")}" '
                f'{stroke("coral", s)}/>')
        for x, y in ((110, 140), (150, 130), (190, 140), (126, 180), (174, 180), (150, 220), (100, 190),
                     (200, 190)):
            doc.add(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="8" fill="{PAL["butter"][0]}"/>')
        doc.add(f'<path d="M150 100 L112 74 L138 82 L150 52 L162 82 L188 74 Z" '
                f'fill="{doc.lin("leaf", "light", "base")}" {stroke("leaf", 10)}/>')
        gloss(doc, 100, 128, 14, 22, angle=20, opacity=0.6)
    elif name == "cookie":
        doc.add(f'<circle cx="150" cy="150" r="112" fill="{doc.rad("orange", "#F7D9A8", "#E3B271")}" '
                f'{stroke("brown", s)}/>')
        for x, y, r in ((110, 112, 16), (182, 100, 13), (200, 170, 17), (128, 186, 15), (160, 226, 12),
                        (88, 164, 11)):
            doc.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{PAL["choc"][2]}"/>')
        gloss(doc, 104, 78, 26, 10, angle=-35, opacity=0.55)
    elif name == "candy":
        for side in (-1, 1):
            x = 150 + side * 82
            doc.add(f'<path d="M{150 + side * 60} 150 L{x + side * 46} 104 L{x + side * 46} 196 Z" '
                    f'fill="{doc.lin("butter", "light", "base")}" {stroke("butter", 12)}/>')
        doc.add(f'<ellipse cx="150" cy="150" rx="78" ry="64" fill="{doc.lin("lavender", "light", "deep")}" '
                f'{stroke("lavender", s)}/>')
        doc.add(f'<path d="M104 110 Q150 150 120 200 M150 90 Q196 140 170 208" fill="none" '
                f'stroke="#FFFFFF" stroke-width="12" opacity="0.6" stroke-linecap="round"/>')
        gloss(doc, 120, 118, 16, 8, angle=-35, opacity=0.8)
    return doc


SWEETS = ["cupcake", "donut", "macaron", "icecream", "strawberry", "cookie", "candy"]


def main():
    written = []
    for name in DESIGNS:
        written.append(save("flower", f"{name}_body", body(name)))
        written.append(save("flower", f"{name}_petal", petal(name)))
    for kind in ("full", "empty_light", "empty_dark"):
        written.append(save("flower", f"heart_{kind}", heart_doc(kind)))
    for n in range(1, EGG_PICTURES + 1):
        written.append(save("egg", f"egg_{n}", egg_picture(n)))
    written.append(save("cake", "cake", sweet("cake")))
    for name in SWEETS:
        written.append(save("cake", name, sweet(name)))
    for path in written:
        print(os.path.relpath(path, os.path.dirname(HERE)))


if __name__ == "__main__":
    main()
