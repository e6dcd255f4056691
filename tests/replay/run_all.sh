#!/usr/bin/env bash
# Runs every replay script of this folder in a folder of its own with the sample character and
# checks that each line of its .expect file stands in the output, and that no error was shown.
set -euo pipefail
replay=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fail=0
for script in "$here"/*.script; do
  name=$(basename "$script" .script)
  dir=$(mktemp -d)
  cp "$here/../../data/ME.dat" "$dir/ME.dat"
  time=$(sed -n 's/^# time //p' "$script" | head -n 1)
  (cd "$dir" && "$replay" --time "${time:-0}" "$script") > "$dir/out.txt"
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    if ! grep -qF -- "$line" "$dir/out.txt"; then
      echo "replay $name: missing: $line"
      fail=1
    fi
  done < "$here/$name.expect"
  if grep -q '^error ' "$dir/out.txt"; then
    echo "replay $name: an error message was shown:"; grep '^error ' "$dir/out.txt"; fail=1
  fi
  rm -rf "$dir"
done
[ "$fail" -eq 0 ] && echo "replay scripts passed"
exit "$fail"
