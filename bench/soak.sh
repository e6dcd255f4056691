#!/usr/bin/env bash
# The long soak: 1,000 fights of 1,000 half-turns with random keys, built with AddressSanitizer
# and UndefinedBehaviorSanitizer; fails on a fault, an error message or memory that grows.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=address,undefined \
  -DWITH_WINDOW=OFF -DWITH_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target soak
dir=$(mktemp -d)
cp data/ME.dat "$dir/"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$dir" && time "$OLDPWD/build-sanitize/soak" "${1:-1000}" "${2:-1000}")
rm -rf "$dir"
