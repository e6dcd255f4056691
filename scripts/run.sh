#!/usr/bin/env bash
# Builds the program and runs it: installs the packages, configures and builds in build/, and
# starts the program in run/, beside its screen font and a character file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

./scripts/install-deps.sh
cmake -S . -B build -DWITH_BENCH=OFF
cmake --build build --target combat_assistant -j"$(nproc)"

# The face that stands under the program's font name: Noto Mono of the system.
mkdir -p run
cp -f /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf run/DroidSansMono.ttf
# The sample character, unless one was made or edited there already.
[ -e run/ME.dat ] || cp data/ME.dat run/ME.dat

cd run
exec ../build/combat_assistant
