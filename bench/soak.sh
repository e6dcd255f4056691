#!/usr/bin/env bash
# The long soak: 1,000 fights of 1,000 half-turns with random keys, built with AddressSanitizer
# and UndefinedBehaviorSanitizer, then once more in a plain build to watch the resident memory;
# fails on a fault, a leak, an error message or memory that grows from fight to fight.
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
# Memory from fight to fight, in a plain build (the sanitizer's quarantine would hide it).
cmake -S . -B build-soak -DWITH_WINDOW=OFF -DWITH_BENCH=OFF >/dev/null
cmake --build build-soak -j"$(nproc)" --target soak
(cd "$dir" && "$OLDPWD/build-soak/soak" "${1:-1000}" "${2:-1000}")
rm -rf "$dir"
