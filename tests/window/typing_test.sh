#!/usr/bin/env bash
# With the face in the run folder: the window is 80 x 25 cells of the face; typed keys reach the
# line editor and stand in their cells; Alt+Enter switches to full screen and back and types
# nothing; Backspace and Enter reach the editor.
source "$(dirname "$0")/lib.sh"

start_display
start_program "$(make_run_folder run font)"

read -r w h < <(window_size)
[ $((w % 80)) -eq 0 ] && [ $((h % 25)) -eq 0 ] || fail "window $w x $h is not 80 x 25 cells"
cw=$((w / 80)) ch=$((h / 25))
# A face at 22 pixels: "W" about 0.6 em wide, the line about 1.2 em tall; not the built-in 8 x 16.
[ $cw -ge 11 ] && [ $cw -le 15 ] && [ $ch -ge 22 ] && [ $ch -le 32 ] ||
    fail "cell $cw x $ch is not that of a 22-pixel face"

q1=" Possible to dodge Counterstrike Y/N ? "
q2=" Make your own Die rolls Y/N ? "
house_rules_screen "$q1" >"$WORK/expect"
wait_cells 10 "$WORK/expect" 3 $((${#q1} + 1)) || fail "the first question is not shown"

xdotool type --delay 20 'yes'
house_rules_screen "${q1}yes" >"$WORK/expect"
wait_cells 5 "$WORK/expect" 3 $((${#q1} + 4)) || fail "the typed answer is not shown"

xdotool key alt+Return
wait_for 5 size_is "1280 1024" || fail "Alt+Enter did not switch to full screen: $(window_size)"
xdotool key alt+Return
wait_for 5 size_is "$w $h" || fail "Alt+Enter did not switch back: $(window_size)"

xdotool key BackSpace
house_rules_screen "${q1}ye" >"$WORK/expect"
wait_cells 5 "$WORK/expect" 3 $((${#q1} + 3)) || fail "Backspace did not take off the last character"

xdotool key Return
house_rules_screen "${q1}ye" "$q2" >"$WORK/expect"
wait_cells 5 "$WORK/expect" 5 $((${#q2} + 1)) || fail "Enter did not end the answer"

echo "PASS: typing"
