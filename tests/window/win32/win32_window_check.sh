#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program of the Windows build under wine, in a fresh virtual X server at
# a density, driven by real input from xdotool and read through Win32 by
# window_inspector:
#   - the window: fixed border with the close box only, the client area of
#     the layout at the density, centred (cordalia-1024) or maximised
#     (cordalia-800); fields without a length limit; the plot's side the
#     canvas's at the density; the focus on the plot;
#   - after start-up, after "Listo!" and after a press with the right
#     button, the plot on the screen is, pixel for pixel, the core's own
#     canvas (drawn by the build machine's reference_canvas);
#   - text typed into a field arrives as typed, non-ASCII letters too; the
#     field's context menu opens (its entries: field_menu_test);
#   - a text that is no number gives the failure box, with "Aceptar" under
#     LANG=C; the window takes no click while the box is open; the box
#     closes with Enter and the field is focused with its text selected;
#   - Tab and Shift+Tab move the focus round the window's order;
#   - Alt+F4 ends the program with status 0.
#   win32_window_check.sh <program.exe> <window_inspector.exe> <reference_canvas> <dpi> <wine prefix> [<screen size>]
# On a screen too small for the window, the window keeps its size and its
# top-left corner stays on the screen.
set -euo pipefail
program=$1 inspector=$2 reference=$3 dpi=$4 prefix=$5 screen=${6:-}
source "$(dirname "$0")/wine_session.sh"

name=$(basename "$program" .exe)
# The layout's facts this check relies on, in device-independent pixels:
# the client area, the plot's corner and side, and the left-top corners of the fields
# it types into and tabs through (Text12, Text13, Text14).
case "$name" in
    cordalia-1024) client=(994 645) plot=(40 64) side=533 text12=(776 288) text13=(776 408) text14=(864 288) maximised=0 ;;
    cordalia-800) client=(794 554) plot=(16 64) side=437 text12=(624 272) text13=(624 392) text14=(712 272) maximised=1 ;;
    *) echo "not one of the programs: $program"; exit 2 ;;
esac
ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
# Device pixels for device-independent ones, rounded as the program rounds.
device() { awk -v n="$1" -v d="$dpi" 'BEGIN { printf "%d", int(n * d / 96 + 0.5) }'; }

start_wine_session "$prefix" "$dpi" "$screen"

failed=0
check() {  # description, status
    if [ "$2" = 0 ]; then echo "ok   $1"; else echo "FAIL $1"; failed=1; fi
}
close_and_end() {  # Alt+F4, which must end the program with status 0; then the check's end
    xdotool key alt+F4
    local status=
    for _ in $(seq 1 100); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid" && status=0 || status=$?
            break
        fi
        sleep 0.1
    done
    program_pid=
    check "Alt+F4 ends the program with status ${status:-(still running)}" $([ "$status" = 0 ] && echo 0 || echo 1)
    exit "$failed"
}

# Windows in English: the program must still speak Spanish.
LANG=C LC_ALL=C wine "$program" >"$work/program.log" 2>&1 &
program_pid=$!
title='Cordalia de Fase!! (amateur)'
timeout 60 xdotool search --sync --onlyvisible --name "^Cordalia de Fase!! \\(amateur\\)\$" >/dev/null ||
    { echo "FAIL the window never appeared"; cat "$work/program.log"; exit 1; }

inspect() { wine "$inspector" windows </dev/null 2>/dev/null | tr -d '\r' >"$work/windows.txt"; }
# The value of a key on the lines of windows.txt that match a pattern.
value() { awk -F'\t' -v pattern="$1" -v key="$2=" '$0 ~ pattern { for (i = 1; i <= NF; i++) if (index($i, key) == 1) print substr($i, length(key) + 1) }' "$work/windows.txt"; }
# The control whose rectangle starts at a corner of the layout.
control_at() {  # x y (device-independent), pattern of its kind
    local x y
    x=$((origin_x + $(device "$1"))) y=$((origin_y + $(device "$2")))
    awk -F'\t' -v at="screen=$x,$y," -v kind="$3" '$1 == "child" && $0 ~ kind && index($0, at) { print $2 }' "$work/windows.txt"
}
centre_of() {  # the line's client area: its centre on the screen
    awk -F'\t' -v hwnd="$1" '$2 == hwnd { for (i = 1; i <= NF; i++) if (index($i, "client=") == 1) {
        split(substr($i, 8), c, ","); printf "%d %d\n", c[1] + c[3] / 2, c[2] + c[4] / 2 } }' "$work/windows.txt" | head -n 1
}

inspect
window_line=$(grep -F $'\ttext='"$title"$'\t' "$work/windows.txt" | grep '^window' | head -n 1)
echo "$window_line" >"$work/window.txt"
style=$(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "style=") == 1) print substr($i, 7) }' "$work/window.txt")
# WS_CAPTION and WS_SYSMENU; no WS_THICKFRAME, WS_MINIMIZEBOX or WS_MAXIMIZEBOX.
check "a fixed border with the close box only (style $style)" \
    $(((style & 0x00C80000) == 0x00C80000 && (style & 0x00070000) == 0 ? 0 : 1))
window_dpi=$(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "dpi=") == 1) print substr($i, 5) }' "$work/window.txt")
check "the window is at $dpi dpi (it says $window_dpi)" $([ "$window_dpi" = "$dpi" ] && echo 0 || echo 1)
IFS=, read -r origin_x origin_y client_width client_height < <(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "client=") == 1) print substr($i, 8) }' "$work/window.txt")
zoomed=$(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "zoomed=") == 1) print substr($i, 8) }' "$work/window.txt")
if [ "$maximised" = 1 ]; then
    check "maximised" $([ "$zoomed" = 1 ] && echo 0 || echo 1)
else
    check "client area ${client_width}x${client_height}, the layout's at $dpi dpi" \
        $([ "$client_width" = "$(device "${client[0]}")" ] && [ "$client_height" = "$(device "${client[1]}")" ] && echo 0 || echo 1)
    IFS=, read -r left top right bottom < <(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "screen=") == 1) print substr($i, 8) }' "$work/window.txt")
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    at_x=$(((screen_width - (right - left)) / 2)) at_y=$(((screen_height - (bottom - top)) / 2))
    ((at_x < 0)) && at_x=0
    ((at_y < 0)) && at_y=0
    centred=$(((left - at_x) ** 2 <= 1 && (top - at_y) ** 2 <= 1 ? 0 : 1))
    check "centred on the ${screen_width}x${screen_height} screen, its corner on it (at $left,$top)" "$centred"
fi
limits=$(awk -F'\t' '$1 == "child" && /class=Edit/ { for (i = 1; i <= NF; i++) if (index($i, "limit=") == 1) print substr($i, 7) }' "$work/windows.txt" | sort | uniq -c | tr -s ' ')
check "25 fields, none with a length limit of its own ($limits)" $([ "$limits" = " 25 2147483646" ] && echo 0 || echo 1)
plot_line=$(grep -P '^child\t.*\tclass=CordaliaPicture1\t' "$work/windows.txt" | head -n 1)
IFS=, read -r plot_x plot_y plot_width plot_height < <(awk -F'\t' '{ for (i = 1; i <= NF; i++) if (index($i, "client=") == 1) print substr($i, 8) }' <<<"$plot_line")
"$reference" "$side" "$ratio" "$work/start.pgm"
canvas_side=$(head -c 20 "$work/start.pgm" | awk 'NR == 2 { print $1 }')
check "the plot is the canvas's ${canvas_side}x${canvas_side} at $(device "${plot[0]}"),$(device "${plot[1]}") of the client area" \
    $([ "$plot_width" = "$canvas_side" ] && [ "$plot_height" = "$canvas_side" ] &&
        [ "$plot_x" = $((origin_x + $(device "${plot[0]}"))) ] && [ "$plot_y" = $((origin_y + $(device "${plot[1]}"))) ] &&
        echo 0 || echo 1)
check "the plot is named for screen readers" $(grep -qF $'\ttext=Retrato de fase\t' <<<"$plot_line" && echo 0 || echo 1)
check "the focus is on the plot" $(grep -qP '^focus\t.*class=CordaliaPicture1' "$work/windows.txt" && echo 0 || echo 1)
# On a screen too small for it, the window's far parts cannot be reached.
[ -z "$screen" ] || close_and_end

# The plot on the screen against a reference canvas, tried for a while as
# the screen may not have caught up yet; and the window's grey just outside
# it, so that the crop is not off by a pixel.
shot_plot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${canvas_side}x${canvas_side}+${plot_x}+${plot_y}" +repage -colorspace Gray \
        -depth 8 "$work/plot.pgm"
}
same_plot() {
    local differing=
    for _ in $(seq 1 30); do
        shot_plot
        differing=$(compare -metric AE "$work/plot.pgm" "$1" null: 2>&1 || true)
        [ "$differing" = 0 ] && break
        sleep 0.3
    done
    local outside
    outside=$(convert "$work/screen.png" -format "%[pixel:p{$((plot_x - 1)),$((plot_y + 9))}] %[pixel:p{$((plot_x + canvas_side)),$((plot_y + 9))}] %[pixel:p{$((plot_x + 9)),$((plot_y - 1))}]" info:)
    echo "   $differing pixels differ; outside the plot: $outside"
    [ "$differing" = 0 ] && [ "$(tr ' ' '\n' <<<"$outside" | sort -u)" = "srgb(224,224,224)" ]
}
check_plot() {  # description, reference
    if same_plot "$2"; then check "$1" 0; else check "$1" 1; fi
}
check_plot "after start-up the plot is the core's canvas" "$work/start.pgm"

run_button=$(awk -F'\t' '$1 == "child" && /class=Button/ && /\ttext=Listo!\t/ { print $2 }' "$work/windows.txt")
clear_button=$(awk -F'\t' '$1 == "child" && /class=Button/ && /\ttext=Borrar Todo\t/ { print $2 }' "$work/windows.txt")
read -r run_x run_y < <(centre_of "$run_button")
read -r clear_x clear_y < <(centre_of "$clear_button")
xdotool mousemove "$run_x" "$run_y" click 1
"$reference" "$side" "$ratio" "$work/run.pgm" run
check_plot "after \"Listo!\" the plot is the core's canvas" "$work/run.pgm"

# A canvas pixel with an odd column and row, pressed with the right button.
column=$((canvas_side / 3 | 1)) row=$((canvas_side / 4 | 1))
xdotool mousemove $((plot_x + column)) $((plot_y + row)) click 3
"$reference" "$side" "$ratio" "$work/press.pgm" run "press=$column,$row"
check_plot "after a press of the right button on pixel $column,$row the plot is the core's canvas" "$work/press.pgm"

text13=$(control_at "${text13[0]}" "${text13[1]}" 'class=Edit')
read -r field_x field_y < <(centre_of "$text13")
xdotool mousemove "$field_x" "$field_y" click 1
sleep 0.3
xdotool key ctrl+a
typed='1,,0ñ€'
xdotool type --delay 40 "$typed"
sleep 0.5
inspect
arrived=$(awk -F'\t' -v hwnd="$text13" '$2 == hwnd { for (i = 1; i <= NF; i++) if (index($i, "text=") == 1) print substr($i, 6) }' "$work/windows.txt" | head -n 1)
check "typed '$typed' arrives in Text13 as '$arrived'" $([ "$arrived" = "$typed" ] && echo 0 || echo 1)

xdotool click 3
sleep 0.5
wine "$inspector" menu </dev/null 2>/dev/null | tr -d '\r' >"$work/menu.txt" || true
xdotool key Escape
check "the field's context menu opens" $(grep -qx open "$work/menu.txt" && echo 0 || echo 1)
# Wine tells no other process a menu's entries (field_menu_test reads
# them inside the program's own process); where they can be read, they are
# the program's Spanish ones.
entries=$(awk -F'\t' '$1 == "entry" { print $2 }' "$work/menu.txt" | tr '\n' ';')
if [ -n "$entries" ]; then
    check "the field's menu in Spanish: $entries" \
        $([ "$entries" = "&Deshacer|Control+Z;&Rehacer|Control+Y;-;Cor&tar|Control+X;&Copiar|Control+C;&Pegar|Control+V;Borrar;-;Seleccionar todo|Control+A;" ] && echo 0 || echo 1)
fi

# The same pixel again: its seed is black already, so the failing press
# adds nothing to the picture.
xdotool mousemove $((plot_x + column)) $((plot_y + row)) click 1
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Cordalia de Fase$' | head -n 1) || box=
check "a text that is no number opens the failure box" $([ -n "$box" ] && echo 0 || echo 1)
sleep 0.5
inspect
import -window root "$work/failure_box.png"
box_hwnd=$(awk -F'\t' '$1 == "window" && /\ttext=Cordalia de Fase\t/ { print $2 }' "$work/windows.txt" | head -n 1)
check "its button reads \"Aceptar\" under LANG=C" \
    $(awk -F'\t' '$1 == "child" && /class=Button/ && /\ttext=Aceptar\t/' "$work/windows.txt" | grep -q . && echo 0 || echo 1)
message=$(awk -F'\t' '$1 == "child" && /class=Static/ && /contiene/ { for (i = 1; i <= NF; i++) if (index($i, "text=") == 1) print substr($i, 6) }' "$work/windows.txt")
check "it says in Spanish what Text13 holds: $message" $(grep -qF "contiene «$typed», que no es un número." <<<"$message" && echo 0 || echo 1)
check "the window is disabled while the box is open" $(grep -F $'\ttext='"$title"$'\t' "$work/windows.txt" | grep -q $'\tenabled=0\t' && echo 0 || echo 1)

# Clicks on "Borrar Todo" and on the plot while the box is open are lost.
xdotool mousemove "$clear_x" "$clear_y" click 1
xdotool mousemove $((plot_x + 20)) $((plot_y + 20)) click 1
sleep 0.5
read -r box_x box_y < <(centre_of "$box_hwnd")
xdotool mousemove "$box_x" "$box_y" key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Cordalia de Fase$' >/dev/null 2>&1 || break
    sleep 0.1
done
check "Enter closes the box" $(xdotool search --onlyvisible --name '^Cordalia de Fase$' >/dev/null 2>&1 && echo 1 || echo 0)
sleep 0.5
check "no second box: the press made while the box was open was not taken" \
    $(xdotool search --onlyvisible --name '^Cordalia de Fase$' >/dev/null 2>&1 && echo 1 || echo 0)
check_plot "the picture stays: the click on \"Borrar Todo\" made while the box was open was not taken" "$work/press.pgm"

inspect
focused() { awk -F'\t' '$1 == "focus" { print $2 }' "$work/windows.txt"; }
check "the failing field has the focus" $([ "$(focused)" = "$text13" ] && echo 0 || echo 1)
xdotool mousemove "$field_x" "$field_y" key Tab
inspect
check "Tab goes from Text13 to Text14" \
    $([ "$(focused)" = "$(control_at "${text14[0]}" "${text14[1]}" 'class=Edit')" ] && echo 0 || echo 1)
xdotool key shift+Tab shift+Tab
inspect
check "Shift+Tab twice goes back to Text12" \
    $([ "$(focused)" = "$(control_at "${text12[0]}" "${text12[1]}" 'class=Edit')" ] && echo 0 || echo 1)

close_and_end
