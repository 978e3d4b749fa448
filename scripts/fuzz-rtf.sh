#!/usr/bin/env bash
# Fuzzes the rich-text reader with libFuzzer (clang, address and undefined
# behaviour sanitizers) for SECONDS seconds (default 600).
#
#   scripts/fuzz-rtf.sh [SECONDS]
#
# FUZZ_DIR (default <repo>/build-fuzz) holds the fuzzer, its growing corpus
# (seeded from tests/fuzz/corpus) and the inputs that failed (artifacts/).
# Any input that fails belongs in tests/richtext as a regression case.
set -euo pipefail
seconds=${1:-600}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${FUZZ_DIR:-$top/build-fuzz}

missing=()
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || missing+=(libclang-rt-14-dev)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
pkg-config --exists Qt6Widgets 2>/dev/null || missing+=(qt6-base-dev)
if ((${#missing[@]})); then
  echo "fuzz-rtf: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && apt-get install -y -qq "${missing[@]}"
  else
    sudo apt-get update -qq && sudo apt-get install -y -qq "${missing[@]}"
  fi
fi

mkdir -p "$out/corpus" "$out/artifacts"
echo "fuzz-rtf: building $out/rtf_fuzz"
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top" $(pkg-config --cflags Qt6Gui Qt6Widgets) \
  "$top/tests/fuzz/rtf_fuzz.cpp" "$top/shell/richtext/rtfreader.cpp" \
  "$top/platform/cp1252.cpp" "$top/platform/textfile.cpp" \
  $(pkg-config --libs Qt6Gui Qt6Widgets) -o "$out/rtf_fuzz"

# Seeds: our small samples and the shipped documents (cut to -max_len).
cp -n "$top"/tests/fuzz/corpus/* "$top"/shell/docs/*.rtf "$out/corpus/" 2>/dev/null || true

echo "fuzz-rtf: fuzzing for $seconds s"
export QT_QPA_PLATFORM=offscreen
cd "$out"
exec ./rtf_fuzz -max_len=4096 -timeout=5 -max_total_time="$seconds" \
  -dict="$top/tests/fuzz/rtf.dict" -artifact_prefix="$out/artifacts/" \
  -print_final_stats=1 "$out/corpus"
