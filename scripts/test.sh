#!/usr/bin/env bash
# Installs, builds, makes the program folder and runs every test; then the
# same tests built with the address and undefined behaviour sanitizers
# (scripts/test-sanitized.sh) and every fuzz target for a short while on its
# corpus (scripts/fuzz.sh, FUZZ_SECONDS a target, default 20).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/scripts/setup.sh"
ctest --test-dir "$top/build" --output-on-failure -j2
bash "$top/scripts/test-sanitized.sh"
bash "$top/scripts/fuzz.sh" all "${FUZZ_SECONDS:-20}"
