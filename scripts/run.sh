#!/usr/bin/env bash
# Installs, builds, makes the program folder and starts the program there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/scripts/setup.sh"
cd "$top/build/app"
if [ -x ./tavora ]; then
  exec ./tavora
fi
# Without the program, the reader's chapter display from the command line.
exec ./tavora-cli chapter OT GENESIS 1
