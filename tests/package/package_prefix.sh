# SPDX-License-Identifier: MIT
# Sourced by the tests that install the Windows packages under wine, after
# tests/support/real_display.sh and with fail() defined. It finds wine
# (exits 77, skipped, without it), starts a virtual X server and makes a
# fresh 64-bit prefix in $work/prefix, kept apart from the user's home,
# and offers:
#   run_wine WHAT ARG...             wine64 ARG..., a failure unless status 0
#   run_status ARG...                wine64 ARG...; prints the status
#   run_command_line LINE            LINE as Windows' CreateProcess takes it
#                                    (no argument quoting of wine's); prints
#                                    the status
#   wait_for_wine WHEN               every process of the prefix has ended
#   note_what_is_there               the files of C: and the registry's lines
#                                    that name the program, to compare with
#   check_nothing_left WHAT [PATH]   after the next start of Windows (which
#                                    removes what was marked to go then), a
#                                    failure for each file and each line of
#                                    the registry not there before; PATH, a
#                                    folder of Windows' own, may stay empty
find_wine_tool() { command -v "$1" 2>/dev/null || { [ -x "/usr/lib/wine/$1" ] && echo "/usr/lib/wine/$1"; } || true; }
# Debian's wine64 keeps its loader out of the PATH when the wine wrapper
# is not installed.
wine64=$(find_wine_tool wine64)
wineserver=$(find_wine_tool wineserver)
if [ -z "$wine64" ] || [ -z "$wineserver" ]; then
    echo "SKIPPED: wine64 is missing, so no Windows program can be run here"
    exit 77
fi

start_virtual_display 1024x768
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No offer to install Mono or Gecko, no session bus of wine's own, and no
# copies of the Start-menu entries in the desktop's menus: wine would write
# them into the home folder, which is kept apart too, as are the user's
# folders that a prefix links into it.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" DBUS_SESSION_BUS_ADDRESS=disabled:
# Arguments and paths with letters beyond ASCII reach wine as UTF-8.
export LC_ALL=C.UTF-8
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
# On the way out, every process of the prefix ends before it is removed.
also_on_exit='"$wineserver" -k 2>/dev/null; timeout 30 "$wineserver" -w 2>/dev/null'

wait_for_wine() {
    timeout 90 "$wineserver" -w || fail "wine's processes did not end $1"
}
run_status() {
    local status=0
    timeout 120 "$wine64" "$@" >>"$work/wine.log" 2>&1 || status=$?
    echo "$status"
}
run_wine() {
    local what=$1
    shift
    local status
    status=$(run_status "$@")
    if [ "$status" -eq 124 ]; then
        fail "$what did not end within two minutes: it waits for an answer"
    elif [ "$status" -ne 0 ]; then
        fail "$what ended with status $status"
    fi
    return "$status"
}
# Wine quotes each argument that has a blank, which an argument such as
# NSIS's "_?=<folder>" must not be: the line goes through a batch file,
# whose text is ASCII, as the console's code page reads it.
run_command_line() {
    local line=$1 batch="$WINEPREFIX/drive_c/linea.bat"
    if LC_ALL=C grep -q '[^ -~]' <<<"$line"; then
        echo "run_command_line takes ASCII only: $line" >&2
        echo 2
        return
    fi
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$line" >"$batch"
    run_status cmd /c 'C:\linea.bat'
    rm -f "$batch"
}

run_wine "making the wine prefix" wineboot -i || { tail -n 20 "$work/wine.log"; exit 1; }
wait_for_wine "after the prefix was made"

drive_c="$WINEPREFIX/drive_c"
registry_files=("$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" "$WINEPREFIX/userdef.reg")
drive_c_listing() { (cd "$drive_c" && find . -mindepth 1 | LC_ALL=C sort); }
registry_naming_the_program() { cat "${registry_files[@]}" | grep -i cordalia | LC_ALL=C sort || true; }
note_what_is_there() {
    drive_c_listing >"$work/before.txt"
    registry_naming_the_program >"$work/registry-before.txt"
}
check_nothing_left() {
    local what=$1 may_stay=${2:-} path
    run_wine "the next start of Windows" wineboot -r || true
    wait_for_wine "after the next start"
    drive_c_listing >"$work/after.txt"
    while read -r path; do
        [ -n "$may_stay" ] && [ "$path" = "./$may_stay" ] && [ -z "$(ls -A "$drive_c/$may_stay")" ] && continue
        fail "$what left ${path#./} behind"
    done < <(LC_ALL=C comm -13 "$work/before.txt" "$work/after.txt")
    registry_naming_the_program | LC_ALL=C comm -13 "$work/registry-before.txt" - >"$work/registry-left.txt"
    if [ -s "$work/registry-left.txt" ]; then
        fail "after $what the registry still names the program:"
        sed 's/^/    /' "$work/registry-left.txt"
    fi
}
