#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real programs started where they cannot open a window: one line in
# Spanish and the same in English below it, naming what is missing, and
# status 1, never Qt's abort nor a crash. So also with a platform Qt does not
# have (the line names the ones it has), one that comes up with no screen,
# and one that gives up while it starts. A platform that needs no display
# still starts. And ./run says so before it installs or builds anything.
# Usage: no_display_test.sh <the run script> <program>...
set -euo pipefail

work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A runtime directory where no compositor listens, not the user's own.
runtime="$work/runtime"
mkdir -m 700 "$runtime"

# An X display number that no server has taken.
free=
for n in $(seq 600 699); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then free=$n; break; fi
done
[ -n "$free" ] || { echo "no free X display number between 600 and 699"; exit 1; }

# What each outcome's Spanish and English lines begin with, after the
# program's name.
declare -A spanish_opening=(
    [refused]="no hay pantalla donde abrir la ventana"
    [unknown]="Qt no tiene la plataforma"
    [gave-up]="Qt no pudo arrancar con la plataforma"
)
declare -A english_opening=(
    [refused]="there is no display to open the window on"
    [unknown]="Qt has no platform"
    [gave-up]="Qt could not start with the platform"
)
# Qt's framebuffer platform starts its input handlers, over libinput and
# libxkbcommon, and never frees them: under LeakSanitizer, that case
# passes over the blocks of those three libraries, with whole stacks, as
# Qt's libraries keep no frame pointers.
printf 'leak:libqlinuxfb.so\nleak:libinput.so\nleak:libxkbcommon.so\n' >"$work/framebuffer.supp"
framebuffer_leaks="ASAN_OPTIONS=fast_unwind_on_malloc=0:print_suppressions=0"
framebuffer_leaks+=" LSAN_OPTIONS=suppressions=$work/framebuffer.supp:print_suppressions=0"

# Platforms every Qt on Linux has, which the line on an unknown one lists.
platforms="offscreen;xcb;linuxfb"

# name | environment | arguments | outcome: "starts" or one of the above | what the Spanish line names, ';' between
cases=(
    "nothing to open a window on|||refused|X11: la variable DISPLAY no está definida;Wayland: la variable WAYLAND_DISPLAY no está definida"
    "an X display nobody serves|DISPLAY=:$free||refused|no se puede conectar con el servidor X en DISPLAY=:$free"
    "a Wayland socket that is not there|WAYLAND_DISPLAY=cordalia-nobody||refused|compositor Wayland en WAYLAND_DISPLAY=cordalia-nobody"
    "X11 named, unreachable|QT_QPA_PLATFORM=xcb DISPLAY=:$free||refused|con la plataforma «xcb» (X11: no se puede conectar"
    "Wayland named, no runtime directory|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=||refused|«wayland» (Wayland: la variable XDG_RUNTIME_DIR no está definida)"
    "the option names X11 over the variable|QT_QPA_PLATFORM=offscreen|-platform xcb|refused|«xcb»"
    "offscreen needs no display|QT_QPA_PLATFORM=offscreen||starts|"
    "the option names offscreen over the variable|QT_QPA_PLATFORM=xcb|-platform offscreen|starts|"
    "what Qt says while it starts still shows|QT_QPA_PLATFORM=offscreen|-style nonesuch|starts|invalid style override 'nonesuch'"
    "--help opens the window like any start|QT_QPA_PLATFORM=offscreen|--help|starts|"
    "a platform Qt does not have|QT_QPA_PLATFORM=junk||unknown|«junk»;$platforms"
    "a typo of xcb|QT_QPA_PLATFORM=xbc DISPLAY=:$free||unknown|«xbc»;$platforms"
    "the option names a platform Qt does not have|QT_QPA_PLATFORM=offscreen|-platform junk|unknown|«junk»;$platforms"
    "the framebuffer platform without a framebuffer|QT_QPA_PLATFORM=linuxfb:fb=$work/no-fb0 $framebuffer_leaks||refused|con la plataforma «linuxfb» (la plataforma no ha encontrado ninguna pantalla)"
    "EGL on a framebuffer that is not there|QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=none QT_QPA_EGLFS_FB=$work/no-fb0||gave-up|«eglfs» (EGLFS: Can't continue without a display)"
)

failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

run_script=$1
shift
for row in "nothing to open a window on|" "an X display nobody serves|DISPLAY=:$free" \
    "Wayland named, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=cordalia-nobody"; do
    IFS='|' read -r title environment <<<"$row"
    status=0
    # shellcheck disable=SC2086 # the environment is a list of words
    env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" $environment "$run_script" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "./run, $title: status $status, not 1"
    # Nothing installed, configured or built: only the two lines.
    [ ! -s "$work/out" ] || { fail "./run, $title: went on"; cat "$work/out"; }
    grep -q '^./run: no hay pantalla donde abrir la ventana' "$work/err" && [ "$(wc -l <"$work/err")" -eq 2 ] ||
        { fail "./run, $title: not the Spanish and the English line"; cat "$work/err"; }
    echo "./run, $title: $(head -n 1 "$work/err")"
done

for program in "$@"; do
    name=$(basename "$program")
    for row in "${cases[@]}"; do
        IFS='|' read -r title environment arguments outcome words <<<"$row"
        what="$name, $title"
        # shellcheck disable=SC2086 # the environment and arguments are lists of words
        command=(env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" $environment "$program" $arguments)
        if [ "$outcome" = starts ]; then
            "${command[@]}" >"$work/out" 2>"$work/err" &
            program_pid=$!
            sleep 1
            if kill -0 "$program_pid" 2>/dev/null; then
                kill "$program_pid"
                wait "$program_pid" 2>/dev/null || true
            else
                fail "$what: ended at once"
                cat "$work/err"
            fi
            program_pid=
            IFS=';' read -r -a named <<<"$words"
            for word in "${named[@]}"; do
                grep -qF -- "$word" "$work/err" || fail "$what: Qt's '$word' is not shown"
            done
            continue
        fi

        status=0
        "${command[@]}" >"$work/out" 2>"$work/err" || status=$?
        [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
        [ ! -s "$work/out" ] || fail "$what: printed on standard output"
        lines=$(wc -l <"$work/err")
        [ "$lines" -eq 2 ] || fail "$what: $lines lines, not the Spanish and the English one"
        [[ "$(sed -n 1p "$work/err")" == "$name: ${spanish_opening[$outcome]}"* ]] ||
            fail "$what: the first line is not the Spanish one"
        [[ "$(sed -n 2p "$work/err")" == "$name: ${english_opening[$outcome]}"* ]] ||
            fail "$what: the second line is not the English one"
        IFS=';' read -r -a named <<<"$words"
        for word in "${named[@]}"; do
            head -n 1 "$work/err" | grep -qF -- "$word" || fail "$what: does not say '$word'"
        done
        echo "$what: $(head -n 1 "$work/err")"
        if [ "$lines" -ne 2 ]; then cat "$work/err"; fi
    done
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
