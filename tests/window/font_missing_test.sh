#!/usr/bin/env bash
# Without the font file: the window is 80 x 25 cells of the built-in 8 x 16 font, the error box
# shows and takes every key; after Y the house rules stand in the built-in font.
source "$(dirname "$0")/lib.sh"

if [ -e "$SYSTEM_FONT_FOLDER/DroidSansMono.ttf" ]; then
    echo "SKIP: $SYSTEM_FONT_FOLDER/DroidSansMono.ttf exists, so the font is never missing"
    exit 77
fi

start_display
start_program "$(make_run_folder run)"

wait_for 10 box_shown || fail "the error box did not appear"
[ "$(window_size)" = "640 400" ] || fail "window $(window_size), not 640 x 400"

# While the box is shown no key reaches the queue.
xdotool type --delay 20 'abc'
sleep 0.3
box_shown || fail "the box went away on keys other than Y and N"

xdotool key y
q1=" Possible to dodge Counterstrike Y/N ? "
house_rules_screen "$q1" >"$WORK/expect"
wait_cells 10 "$WORK/expect" 3 $((${#q1} + 1)) || fail "after Y the first question is not shown in 8 x 16 cells"
[ "$(box_pixels)" -eq 0 ] || fail "the box is still shown after Y"
[ "$(window_size)" = "640 400" ] || fail "window $(window_size) after Y, not 640 x 400"

echo "PASS: font missing"
