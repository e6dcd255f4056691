#!/usr/bin/env bash
# A whole run in the window: the keys of the replay script window_fight.script are played into it
# (house rules, group, opponent, the first half-turns), and at each of its "show" lines the cells
# of texts that no roll can change are checked; closing the window then gives status 0.
source "$(dirname "$0")/lib.sh"

HERE=$(cd "$(dirname "$0")" && pwd)
SCRIPT=$HERE/../replay/window_fight.script
[ -r "$SCRIPT" ] || fail "no script $SCRIPT"
PAUSE=0.08 # after each key, so that the program takes the keys one by one

# The cells checked at a point, one span a line: "ROW COL TEXT". A blank of TEXT must be white
# all over its cell, any other character must have dark pixels in its cell.
at() { printf '%s %s %s\n' "$1" "$2" "$3" >>"$WORK/spans"; }
# A whole row: TEXT and blanks up to column 80.
row() { at "$1" 1 "$(printf '%-80s' "$2")"; }

# The spans of the rules' fixed texts at show $1 of the script: headings, menus, names before
# any wound, labels and turn lines.
expected_at() {
    : >"$WORK/spans"
    case $1 in
    1) # the house rules answered: the group menu
        row 1 " Your character is Walter Greenhill"
        row 2 ""
        row 3 " Choose a group:"
        row 5 " 1. Animals"
        row 13 " 5. Ivashu"
        ;;
    2) # group 1: the animals
        row 1 " Choose an enemy:"
        row 2 ""
        row 3 " 1. Bear, black                         2. Bear, brown"
        row 15 "13. Wolf"
        row 16 ""
        ;;
    3) # half-turn 1, the character's attack choice
        row 1 " Walter Greenhill"
        at 7 1 " Encumbrance / Wounds "
        at 22 1 "$(printf '%-56s' " Combat Turn 1.0")"
        at 24 1 " 60 % (B)lunt = 3   (E)dge = 6   (P)oint = 4   (M)issile = 5"
        ;;
    4) # the bear's defense choice
        row 1 " Bear, black"
        at 5 1 " Encumbrance / Wounds "
        at 24 1 " (D)odge 50 % (C)ounterstrike 76 % (I)gnore"
        ;;
    5) # the exchange of half-turn 1
        row 1 " Combat Turn 1.0"
        row 2 ""
        row 3 " Walter Greenhill slashes with a Broadsword"
        row 4 ""
        row 5 " Bear, black tries to dodge the attack."
        ;;
    6) # half-turn 2, the bear's attack choice; it may be in shock by now
        at 1 1 " Bear, black "
        at 5 1 " Encumbrance / Wounds "
        at 22 1 " Combat Turn 1.5 "
        ;;
    7) # the aim against the character
        at 24 1 " Aim (H)igh or (L)ow, any other key Body"
        ;;
    8) # the character's defense choice
        at 1 1 " Walter Greenhill "
        at 7 1 " Encumbrance / Wounds "
        ;;
    9) # the exchange of half-turn 2
        row 1 " Combat Turn 1.5"
        row 2 ""
        row 3 " Bear, black slashes with a Claw"
        row 4 ""
        row 5 " Walter Greenhill ignores the attack."
        ;;
    *) return 1 ;;
    esac
}
SHOWS_KNOWN=9

# Checks the spans against a screenshot of the 80 x 25 cells, each cell scaled to one pixel.
check_spans() {
    local png=$1
    convert "$png" -colorspace gray -threshold 50% -scale '80x25!' -depth 16 txt:- >"$WORK/dark.txt"
    convert "$png" -colorspace gray -scale '80x25!' -depth 16 txt:- >"$WORK/mean.txt"
    awk -F'[,:( ]+' '
        FILENAME == ARGV[1] {
            match($0, /^[0-9]+ [0-9]+ /)
            split(substr($0, 1, RLENGTH - 1), rc, " ")
            n++; srow[n] = rc[1]; scol[n] = rc[2]; stext[n] = substr($0, RLENGTH + 1)
            next
        }
        /^#/ { next }
        FILENAME == ARGV[2] { dark[$2 + 1, $1 + 1] = ($3 < 65535); next }
        { white[$2 + 1, $1 + 1] = ($3 == 65535) }
        END {
            bad = 0
            for (i = 1; i <= n; i++) for (k = 1; k <= length(stext[i]); k++) {
                r = srow[i]; c = scol[i] + k - 1; ch = substr(stext[i], k, 1)
                if (ch != " " && !dark[r, c]) { printf "row %d col %d: no dark pixels for \"%s\"\n", r, c, ch; bad++ }
                if (ch == " " && !white[r, c]) { printf "row %d col %d: not white\n", r, c; bad++ }
            }
            exit bad > 0
        }' "$WORK/spans" "$WORK/dark.txt" "$WORK/mean.txt"
}

# Waits up to $1 seconds for a screenshot that holds the spans.
wait_spans() {
    local end=$((SECONDS + $1))
    until check_spans "$(shot)" >"$WORK/spans.log"; do
        [ $SECONDS -lt $end ] || { cat "$WORK/spans.log" >&2; return 1; }
        sleep 0.1
    done
}

# One key of a "keys" line: a single character as typed, or one of the key names.
send_key() {
    local name
    case $1 in
    Space) name=space ;;
    Enter) name=Return ;;
    Backspace) name=BackSpace ;;
    Esc) name=Escape ;;
    PgUp) name=Prior ;;
    PgDn) name=Next ;;
    Ins) name=Insert ;;
    Del) name=Delete ;;
    Tab | Up | Down | Left | Right | Home | End | F[1-9] | F1[0-2]) name=$1 ;;
    ?) name="" ;;
    *) fail "unknown key \"$1\" in $SCRIPT" ;;
    esac
    if [ -n "$name" ]; then xdotool key "$name"; else xdotool type -- "$1"; fi
    sleep $PAUSE
}

# The program's wall clock stands still at the script's time of day, so that its rolls are
# those of the script's replay (whose screens tests/replay checks in full).
time=$(sed -n 's/^# time //p' "$SCRIPT" | head -n 1)
[[ $time =~ ^[0-9]+$ ]] || fail "$SCRIPT names no whole time of day"
cc -shared -fPIC -O2 -o "$WORK/hold_clock.so" "$HERE/hold_clock.c" -ldl || fail "cannot build hold_clock.so"
LAUNCH=(env --default-signal=INT TZ=UTC HOLD_CLOCK="$time" LD_PRELOAD="$WORK/hold_clock.so")

start_display
run=$(make_run_folder run font)
cp "$HERE/../../data/ME.dat" "$run/ME.dat"
start_program "$run"
read -r w h < <(window_size)
[ $((w % 80)) -eq 0 ] && [ $((h % 25)) -eq 0 ] && [ "$w $h" != "640 400" ] ||
    fail "window $w x $h is not 80 x 25 cells of the face"

shows=0
while IFS= read -r line || [ -n "$line" ]; do
    case $line in
    '#'* | '') ;;
    type | 'type '*)
        text=${line#type}
        text=${text# }
        [ -z "$text" ] || xdotool type --delay 30 -- "$text"
        send_key Enter
        ;;
    'keys '*)
        read -ra keys <<<"${line#keys }"
        for k in "${keys[@]}"; do send_key "$k"; done
        ;;
    show)
        shows=$((shows + 1))
        expected_at $shows || fail "show $shows of $SCRIPT has no expected cells here"
        wait_spans 10 || fail "show $shows: the screen does not hold the expected texts"
        ;;
    *) fail "unknown line in $SCRIPT: $line" ;;
    esac
done <"$SCRIPT"
[ $shows -eq $SHOWS_KNOWN ] || fail "$SCRIPT has $shows shows, not $SHOWS_KNOWN"

wmctrl -c "$TITLE"
wait_exit 5
[ "$STATUS" = 0 ] || fail "closing the window gave status $STATUS, not 0"

echo "PASS: whole fight"
