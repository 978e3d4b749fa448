#!/usr/bin/env bash
# Installs, builds, makes the program folder and starts the program there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/scripts/setup.sh"
cd "$top/build/app"
exec ./tavora
