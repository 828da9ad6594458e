#!/usr/bin/env bash
# The module boundaries, checked with the build's own include settings.
#   check.sh COMPILER SOURCE_DIR VIEWS_DIR [includes|headers]
# 1. An include of a module a module does not declare does not compile (and an include of one
#    it does declare does, so the refusal is the boundary's and not a broken command).
# 2. Every header outside the platform backends (engine/sdl, engine/desktop, engine/web)
#    compiles on its own with its module's views and without any SDL, fontconfig or libnotify
#    header on the include path.
# 3. No two folders of the game include each other, directly or through others.
# 4. Code for one platform lives in that platform's folder: no __EMSCRIPTEN__ or __ANDROID__
#    test anywhere else.
set -u
cxx=$1
src=$2
views=$3
part=${4:-all}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

flags_of() {  # the -I flags of a module
    sed 's/^/-I/' "$views/$1.views" | tr '\n' ' '
}

compiles() {  # module header: compiles a file that includes the header, in the module's settings
    local probe="$work/probe_${1}_$(echo "$2" | tr '/.' '__').cpp"
    printf '#include "%s"\n' "$2" >"$probe"
    # shellcheck disable=SC2046
    "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror $(flags_of "$1") \
        "$probe" 2>"$probe.log"
}

# 1. Refused and allowed includes, one pair per boundary worth guarding.
[ "$part" = headers ] || while read -r module refused allowed; do
    if compiles "$module" "$refused"; then
        echo "FAIL: $module may include $refused, a module it does not use"
        failed=1
    elif ! grep -q "No such file" "$work"/probe_"${module}"_*"$(echo "$refused" | tr '/.' '__')".cpp.log; then
        echo "FAIL: $module including $refused failed for another reason:"
        cat "$work"/probe_"${module}"_*"$(echo "$refused" | tr '/.' '__')".cpp.log
        failed=1
    fi
    if ! compiles "$module" "$allowed"; then
        echo "FAIL: $module cannot include $allowed, a module it uses:"
        cat "$work"/probe_"${module}"_*"$(echo "$allowed" | tr '/.' '__')".cpp.log
        failed=1
    fi
done <<'TABLE'
engine_calendar engine/core/app.h engine/calendar/date.h
engine_store engine/core/app.h engine/store/value.h
engine_core engine/ui/text.h engine/calendar/clock.h
engine_core engine/platform/assets.h engine/store/store.h
engine_anim engine/world/camera.h engine/core/app.h
engine_platform engine/audio/audio.h engine/core/app.h
engine_audio engine/world/camera.h engine/platform/assets.h
engine_world engine/ui/canvas.h engine/anim/animation.h
engine_ui engine/physics/rigidbody2d.h engine/world/camera.h
engine_ui engine/sdl/sdl_renderer.h engine/platform/text_layout.h
engine_sdl engine/desktop/desktop_backend.h engine/audio/audio_output.h
engine_sdl engine/ui/canvas.h engine/platform/text_layout.h
engine_desktop engine/ui/canvas.h engine/platform/platform.h
engine_physics engine/ui/canvas.h engine/world/world_transform.h
engine_testing engine/sdl/sdl_renderer.h engine/ui/canvas.h
game_core game/language/language.h engine/store/store.h
game_core game/mainscreen/ui_controller.h engine/ui/text.h
game_language game/core/saved_keys.h engine/ui/text.h
game_services game/mainscreen/ui_controller.h game/core/settings.h
game_services game/language/language.h engine/audio/audio.h
game_mainscreen game/achievements/achievement.h game/services/sound_controller.h
game_mainscreen game/scenes/scenes.h game/language/language.h
game_mainscreen engine/physics/rigidbody2d.h engine/world/camera.h
game_achievements game/scenes/scenes.h game/mainscreen/ui_controller.h
game_achievements game/minigames/pointer.h game/core/achievements.h
game_minigames game/achievements/achievement.h game/mainscreen/alpha_button.h
game_minigames game/scenes/scenes.h engine/physics/rigidbody2d.h
game_scenes engine/testing/headless_session.h game/minigames/pointer.h
game_scenes game/launch.h game/achievements/achievement.h
quillory_game engine/sdl/sdl_renderer.h game/scenes/scenes.h
quillory_game engine/testing/headless_session.h game/launch.h
quillory_game game/testing/headless_start.h app/version.h
game_testing engine/sdl/sdl_renderer.h engine/testing/headless_session.h
TABLE

# 2. Headers alone, without SDL, a few at a time. The platform backends see SDL; the browser's
# builds only with emscripten.
if [ "$part" != includes ]; then
    list="$work/headers"
    (cd "$src" && find engine game -name '*.h' -not -path 'engine/sdl/*' \
        -not -path 'engine/desktop/*' -not -path 'engine/web/*' | sort) |
        while read -r header; do
            case $header in
                game/*/*) echo "game_$(echo "$header" | cut -d/ -f2) $header" ;;
                game/*) echo "quillory_game $header" ;;
                engine/*) echo "engine_$(echo "$header" | cut -d/ -f2) $header" ;;
            esac
        done >"$list"
    export cxx views work
    export -f flags_of compiles
    alone() {
        if [ ! -f "$views/$1.views" ]; then
            echo "FAIL: $2 belongs to no module ($1)"
            return 1
        fi
        if ! compiles "$1" "$2"; then
            echo "FAIL: $2 does not compile alone in $1:"
            head -5 "$work/probe_${1}_$(echo "$2" | tr '/.' '__').cpp.log"
            return 1
        fi
    }
    export -f alone
    xargs -P 4 -L 1 bash -c 'alone "$0" "$1"' <"$list" || failed=1
    echo "$(wc -l <"$list") headers compiled alone"
fi

[ "$part" = headers ] && exit $failed

# 3. The game's folders form no cycle.
edges="$work/edges"
: >"$edges"
(cd "$src" && grep -rHo '#include "game/[a-z_]*/' game --include='*.h' --include='*.cpp') |
    while IFS=: read -r file include; do
        from=$(echo "$file" | cut -d/ -f2)
        to=$(echo "$include" | sed 's|#include "game/||; s|/$||')
        [ -d "$src/game/$from" ] && [ "$from" != "$to" ] && echo "$from $to" >>"$edges"
    done
sort -u "$edges" -o "$edges"
if ! tsort "$edges" >/dev/null 2>"$work/tsort.log"; then
    echo "FAIL: game folders include each other:"
    cat "$work/tsort.log"
    failed=1
fi
echo "game folders: $(tr '\n' ';' <"$edges")"

# 4. Platform tests only in the platform folders (engine/web, engine/android, ...).
platform_folders='^(engine/(web|android)|app/(web|android)_main\.cpp)'
if (cd "$src" && grep -rlE '__EMSCRIPTEN__|__ANDROID__' app engine game tests bench fuzz tools \
    --include='*.h' --include='*.cpp' | grep -vE "$platform_folders"); then
    echo "FAIL: the files above test for a platform outside its folder"
    failed=1
fi
exit $failed
