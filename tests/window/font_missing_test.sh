#!/usr/bin/env bash
# Without a usable font file: the window is 80 x 25 cells of the built-in 8 x 16 font, the error
# box shows and takes every key; after Y the house rules stand in the built-in font. A file that
# is missing, cut short (the face opens but draws nothing) or not a regular file (a FIFO, whose
# open must not wait, or a folder) is no font.
source "$(dirname "$0")/lib.sh"

if [ -e "$SYSTEM_FONT_FOLDER/DroidSansMono.ttf" ]; then
    echo "SKIP: $SYSTEM_FONT_FOLDER/DroidSansMono.ttf exists, so the font is never missing"
    exit 77
fi

# What stands under the font's name in run folder $2 for case $1.
put_font() {
    local font=$2/DroidSansMono.ttf
    case $1 in
    missing) ;;
    cut-20000) head -c 20000 "$FACE" >"$font" ;;
    cut-106000) head -c 106000 "$FACE" >"$font" ;;
    fifo) mkfifo "$font" ;;
    folder) mkdir "$font" ;;
    *) fail "no case $1" ;;
    esac
}

start_display
q1=" Possible to dodge Counterstrike Y/N ? "
house_rules_screen "$q1" >"$WORK/expect"

for case in missing cut-20000 cut-106000 fifo folder; do
    dir=$(make_run_folder "$case")
    put_font "$case" "$dir"
    start_program "$dir"

    wait_for 10 box_shown || fail "$case: the error box did not appear; stderr: $(cat "$WORK/stderr")"
    [ "$(window_size)" = "640 400" ] || fail "$case: window $(window_size), not 640 x 400"

    # While the box is shown no key reaches the queue.
    xdotool type --delay 20 'abc'
    sleep 0.3
    box_shown || fail "$case: the box went away on keys other than Y and N"

    xdotool key y
    wait_cells 10 "$WORK/expect" 3 $((${#q1} + 1)) || fail "$case: after Y the first question is not shown in 8 x 16 cells"
    [ "$(box_pixels)" -eq 0 ] || fail "$case: the box is still shown after Y"
    [ "$(window_size)" = "640 400" ] || fail "$case: window $(window_size) after Y, not 640 x 400"
    stop_program
    echo "ok: font $case"
done

echo "PASS: font missing or unusable"
