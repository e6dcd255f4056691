#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and whole-run tests, the replay
# scripts, and the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
./tests/replay/run_all.sh build/replay
if [ -x tests/window/run_all.sh ]; then
  ./tests/window/run_all.sh build/combat_assistant
fi
echo "all tests passed"
