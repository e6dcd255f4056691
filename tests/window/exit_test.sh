#!/usr/bin/env bash
# Exit status: no display gives 1 and a one-line reason; closing the window as a user would, No
# to an error message, and Ctrl+C (SIGINT), SIGTERM or SIGHUP at a question give 0.
source "$(dirname "$0")/lib.sh"

rc=0
(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY "$PROG") >"$WORK/nodisplay.out" 2>"$WORK/nodisplay.err" || rc=$?
[ "$rc" -eq 1 ] || fail "without a display the status is $rc, not 1"
[ -s "$WORK/nodisplay.err" ] && [ "$(wc -l <"$WORK/nodisplay.err")" -eq 1 ] ||
    fail "without a display the reason is not one line: $(cat "$WORK/nodisplay.err")"

start_display

# The close request of the window manager, while the first question waits.
start_program "$(make_run_folder closed font)"
q1=" Possible to dodge Counterstrike Y/N ? "
house_rules_screen "$q1" >"$WORK/expect"
wait_cells 10 "$WORK/expect" 3 $((${#q1} + 1)) || fail "the first question is not shown"
wmctrl -c "$TITLE"
wait_exit 5
[ "$STATUS" = 0 ] || fail "closing the window gave status $STATUS, not 0"

# A signal while the first question waits. A signal the caller ignores stays ignored: the run
# goes on until a later SIGTERM.
for case in INT TERM HUP INT-ignored; do
    sig=${case%-ignored}
    if [ "$case" != "$sig" ]; then LAUNCH=(env --ignore-signal="$sig"); fi
    start_program "$(make_run_folder "signal-$case" font)"
    wait_cells 10 "$WORK/expect" 3 $((${#q1} + 1)) || fail "SIG$case: the first question is not shown"
    kill -s "$sig" "$APP"
    if [ "$case" != "$sig" ]; then
        sleep 0.5
        kill -0 "$APP" 2>/dev/null || fail "an ignored SIG$sig ended the run"
        kill -s TERM "$APP"
    fi
    wait_exit 5
    [ "$STATUS" = 0 ] || fail "SIG$case at the first question gave status $STATUS, not 0; stderr: $(cat "$WORK/stderr")"
    echo "ok: SIG$case"
done
LAUNCH=(env --default-signal=INT)

# No to the error message of the missing font.
if [ ! -e "$SYSTEM_FONT_FOLDER/DroidSansMono.ttf" ]; then
    start_program "$(make_run_folder no)"
    wait_for 10 box_shown || fail "the error box did not appear"
    xdotool key n
    wait_exit 5
    [ "$STATUS" = 0 ] || fail "No to the error gave status $STATUS, not 0"
fi

echo "PASS: exit status"
