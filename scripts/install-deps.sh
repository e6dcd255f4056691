#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
set -euo pipefail
packages=(
  cmake g++ make clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  freeglut3-dev libglew-dev libfreetype-dev
  zlib1g-dev fonts-noto-mono console-setup-linux python3
  xvfb xauth libgl1-mesa-dri xdotool x11-utils openbox wmctrl imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
