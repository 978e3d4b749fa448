#!/usr/bin/env bash
# Builds the programs and tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-asan, or
# SANITIZE_DIR), makes that build's program folder with its data, and runs
# every test there. Any sanitizer report stops the program that made it, so
# the test (or the build step) fails. Run by scripts/test.sh after the
# normal tests; needs the packages scripts/setup.sh installs.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${SANITIZE_DIR:-$top/build-asan}
jobs=${SANITIZE_JOBS:-$(nproc)}

# Leaks of the libraries under us (Qt, fontconfig, GLib, SWORD) are listed,
# one reason each, in tests/sanitizers/lsan.supp; our own code has no entry.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1: quick to build and still fast enough under the sanitizers.
cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DLUMEN_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$out" -j"$jobs"
cmake --build "$out" --target data
bash "$top/scripts/make-drives.sh" "$out/app"
ctest --test-dir "$out" --output-on-failure -j"$jobs"

# CTest runs each test in a process of its own; leaks and stale state that
# build up over a whole test program show only when it runs whole.
export QT_QPA_PLATFORM=offscreen LUMEN_APP_DIR="$out/app"
failed=()
for program in "$out"/tests/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  [[ $name == *_bench ]] && continue  # each benchmark ran whole above
  # Each of its tests starts the data builder as a program of its own, which
  # the pass above checked whole; a second pass would only take minutes.
  [[ $name == databuilder_program_test ]] && continue
  if ! "$program" --gtest_brief=1 >"$out/Testing/$name.whole.log" 2>&1; then
    failed+=("$name")
    tail -n 60 "$out/Testing/$name.whole.log"
  fi
done
if ((${#failed[@]})); then
  echo "test-sanitized: failed when run whole: ${failed[*]} (logs in $out/Testing/)" >&2
  exit 1
fi
