#!/usr/bin/env bash
# The unit and whole-run tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=address,undefined \
  -DWITH_WINDOW=OFF -DWITH_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
./tests/replay/run_all.sh build-sanitize/replay
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address,undefined \
  -DWITH_WINDOW=OFF -DWITH_BENCH=OFF -DWITH_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_character_file fuzz_line_entry
seconds=${FUZZ_SECONDS:-60}
for target in character_file line_entry; do
  corpus=$(mktemp -d)
  cp -r tests/fuzz/corpus_"$target"/. "$corpus"/ 2>/dev/null || true
  build-fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
echo "sanitizer run passed"
