#!/usr/bin/env bash
# Installs, builds, makes the program folder and runs every test.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/scripts/setup.sh"
ctest --test-dir "$top/build" --output-on-failure -j2
