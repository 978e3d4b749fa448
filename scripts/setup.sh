#!/usr/bin/env bash
# Installs every package the build needs (Debian 12), then configures and
# builds the programs and makes the program folder build/app with its data.
# Safe to run again: installed packages are skipped and the build is
# incremental.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  libsword-dev sword-text-kjv sword-dict-strongs-hebrew sword-dict-strongs-greek
  sword-dict-naves sword-comm-mhcc
  gmt gmt-gshhg-high
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  appstream
  fonts-dejavu-core fonts-liberation2 fonts-crosextra-caladea
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$top/build" -j"$(nproc)"
cmake --build "$top/build" --target data
bash "$top/scripts/make-drives.sh" "$top/build/app"
