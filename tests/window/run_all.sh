#!/usr/bin/env bash
# Runs the window tests against a built program: run_all.sh PATH/TO/combat_assistant
set -uo pipefail
prog=${1:?usage: $0 PATH/TO/combat_assistant}
here=$(dirname "$0")
passed=0 failed=0 skipped=0
for t in "$here"/*_test.sh; do
    rc=0
    bash "$t" "$prog" || rc=$?
    if [ $rc -eq 0 ]; then
        passed=$((passed + 1))
    elif [ $rc -eq 77 ]; then
        skipped=$((skipped + 1))
    else
        echo "FAILED: $(basename "$t")" >&2
        failed=$((failed + 1))
    fi
done
echo "window: $passed passed, $failed failed, $skipped skipped"
[ $failed -eq 0 ]
