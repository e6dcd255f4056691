#!/usr/bin/env bash
# Shared by the window tests: a private X display (Xvfb, Mesa's software OpenGL) with a window
# manager, the program started in a run folder of its own, and screenshots read cell by cell.
# Each test sources this file with the program's path as $1.
set -euo pipefail

PROG=$(readlink -f "${1:?usage: $0 PATH/TO/combat_assistant}")
[ -x "$PROG" ] || { echo "FAIL: $PROG is not a program" >&2; exit 1; }
TITLE="Combat Assistant"
FACE=/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf
SYSTEM_FONT_FOLDER=/usr/share/fonts/truetype

WORK=$(mktemp -d)
BACKGROUND=()
APP=""
WID=""

cleanup() {
    local p
    for p in "$APP" "${BACKGROUND[@]}"; do
        [ -n "$p" ] && kill "$p" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.05
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    BACKGROUND+=($!)
    wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start: $(tail -3 "$WORK/xvfb.log")"
    export DISPLAY=":$(head -1 "$WORK/display")"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    BACKGROUND+=($!)
    wait_for 10 wmctrl -m || fail "openbox did not start"
}

# A run folder $1; with "font" as $2, the face stands in it under the name the program looks for.
make_run_folder() {
    local dir="$WORK/$1"
    mkdir -p "$dir"
    if [ "${2:-}" = font ]; then cp "$FACE" "$dir/DroidSansMono.ttf"; fi
    echo "$dir"
}

size_is() { [ "$(window_size)" = "$1" ]; }

box_shown() {
    shot >/dev/null
    [ "$(box_pixels)" -gt 10000 ]
}

# The house-rule screen: the title, a blank row, the questions so far with their answers.
house_rules_screen() {
    printf '%s\n' " H O U S E R U L E S"
    local q
    for q in "$@"; do printf '\n%s\n' "$q"; done
}

# Starts the program in folder $1 and waits for its window. A script's background job ignores
# SIGINT; the program gets it at its default, as from a terminal, unless a test changes LAUNCH.
LAUNCH=(env --default-signal=INT)
start_program() {
    (cd "$1" && exec "${LAUNCH[@]}" "$PROG") >"$WORK/stdout" 2>"$WORK/stderr" &
    APP=$!
    WID=$(timeout 10 xdotool search --sync --onlyvisible --name "^$TITLE\$" | head -1) || true
    [ -n "$WID" ] || fail "no window appeared; stderr: $(cat "$WORK/stderr")"
    xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || xdotool windowfocus --sync "$WID"
}

# Waits up to $1 seconds for the program to end; sets STATUS to its exit status, or "timeout".
wait_exit() {
    local end=$((SECONDS + $1))
    STATUS=timeout
    while kill -0 "$APP" 2>/dev/null; do
        [ $SECONDS -lt $end ] || return 0
        sleep 0.05
    done
    STATUS=0
    wait "$APP" || STATUS=$?
    APP=""
}

# Ends the program at once, whatever it is doing.
stop_program() {
    kill -KILL "$APP" 2>/dev/null || true
    wait "$APP" 2>/dev/null || true
    APP=""
}

window_size() {
    xwininfo -id "$WID" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w " " h}'
}

shot() {
    import -window "$WID" "$WORK/shot.png"
    echo "$WORK/shot.png"
}

# Pixels of the error box's background color in the last screenshot.
box_pixels() {
    convert "$WORK/shot.png" -fill black +opaque '#0000AA' -fill white -opaque '#0000AA' \
        -format '%[fx:round(mean*w*h)]' info:
}

# Compares a screenshot of the grid with the expected text, cell by cell: every cell that holds
# a character must have dark pixels, every blank cell must be white all over. $1: screenshot,
# $2: file of up to 25 expected rows, $3 $4: a cell (row col) to leave out (the cursor), or 0 0.
check_cells() {
    local png=$1 expected=$2 skip_row=$3 skip_col=$4
    convert "$png" -colorspace gray -threshold 50% -scale '80x25!' -depth 16 txt:- >"$WORK/dark.txt"
    convert "$png" -colorspace gray -scale '80x25!' -depth 16 txt:- >"$WORK/mean.txt"
    awk -v skip_row="$skip_row" -v skip_col="$skip_col" -F'[,:( ]+' '
        FILENAME == ARGV[1] { text[FNR] = $0; next }
        /^#/ { next }
        FILENAME == ARGV[2] { dark[$2 + 1, $1 + 1] = ($3 < 65535); next }
        { white[$2 + 1, $1 + 1] = ($3 == 65535) }
        END {
            bad = 0
            for (r = 1; r <= 25; r++) for (c = 1; c <= 80; c++) {
                if (r == skip_row && c == skip_col) continue
                ch = substr(text[r], c, 1)
                if (ch != "" && ch != " " && !dark[r, c]) { printf "row %d col %d: no dark pixels for \"%s\"\n", r, c, ch; bad++ }
                if ((ch == "" || ch == " ") && !white[r, c]) { printf "row %d col %d: not white\n", r, c; bad++ }
            }
            exit bad > 0
        }' "$expected" "$WORK/dark.txt" "$WORK/mean.txt"
}

# Waits up to $1 seconds for a screenshot that matches the expected text.
wait_cells() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until check_cells "$(shot)" "$@" >"$WORK/cells.log"; do
        if [ $SECONDS -ge $end ]; then
            # The first cells that differ, then how many: the end of a long log is what stays.
            head -20 "$WORK/cells.log" >&2
            echo "$(wc -l <"$WORK/cells.log") cells differ from the expected screen" >&2
            return 1
        fi
        sleep 0.1
    done
}
