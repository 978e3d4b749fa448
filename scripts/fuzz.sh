#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined behaviour
# sanitizers) and fuzzes one of them, or each in turn, for SECONDS seconds.
#
#   scripts/fuzz.sh TARGET|all [SECONDS]     (default 600 s a target)
#   scripts/fuzz.sh list
#
# TARGET is a file tests/fuzz/TARGET_fuzz.cpp: rtf, settings, refindex,
# entryrtf, strongs, passage, search, wordlists, handoff, zefania, names,
# markup, drives, wildcard, opener, cp1252.
#
# FUZZ_DIR (default <repo>/build-fuzz) holds the build (fuzz/), each
# target's growing corpus (corpus/TARGET), the inputs that failed
# (artifacts/TARGET/) and a line per run in runs.tsv (date, target, seconds,
# executions, result). The corpus starts from our own seeds in
# tests/fuzz/corpus/TARGET and small slices of the shipped data in build/app
# and ../shared/sources, copied at run time. Any failing input belongs in the
# reader's unit tests as a regression case. Exit status: 0 when no target
# failed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${FUZZ_DIR:-$top/build-fuzz}
what=${1:-}
seconds=${2:-600}
app=${LUMEN_APP_DIR:-$top/build/app}
sources=${LUMEN_SOURCES_DIR:-$top/../shared/sources}
max_len=4096

targets=()
for f in "$top"/tests/fuzz/*_fuzz.cpp; do
  n=$(basename "$f" _fuzz.cpp)
  targets+=("$n")
done
if [ -z "$what" ]; then
  echo "usage: scripts/fuzz.sh TARGET|all [SECONDS]   (scripts/fuzz.sh list)" >&2
  exit 2
fi
if [ "$what" = list ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
if [ "$what" = all ]; then
  chosen=("${targets[@]}")
else
  [ -f "$top/tests/fuzz/${what}_fuzz.cpp" ] || { echo "fuzz: no target $what" >&2; exit 2; }
  chosen=("$what")
fi

missing=()
for p in clang libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "fuzz: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DLUMEN_FUZZ=ON -DLUMEN_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
build_targets=()
for t in "${chosen[@]}"; do build_targets+=("${t}_fuzz"); done
cmake --build "$out" -j"${FUZZ_JOBS:-$(nproc)}" --target "${build_targets[@]}"

# seed TARGET NAME PART...: a seed file of the parts joined by NUL bytes.
# A part "@FILE:N" stands for the first N bytes of FILE (the seed is left
# out when FILE is missing); "@FILE:N:M" for N bytes from byte M.
seed() {
  local target=$1 name=$2 part first=1 file n m
  shift 2
  local dest="$out/corpus/$target/shipped-$name"
  local tmp="$dest.part"
  : >"$tmp"
  for part in "$@"; do
    ((first)) || printf '\0' >>"$tmp"
    first=0
    if [[ $part == @* ]]; then
      IFS=: read -r file n m <<<"${part#@}"
      [ -f "$file" ] || { rm -f "$tmp"; return 0; }
      dd if="$file" iflag=skip_bytes,count_bytes skip="${m:-0}" count="$n" status=none >>"$tmp"
    else
      printf '%s' "$part" >>"$tmp"
    fi
  done
  head -c "$max_len" "$tmp" >"$dest"
  rm -f "$tmp"
}

shipped_seeds() {
  local t=$1 part=$((max_len - 64))
  case $t in
    rtf)
      for f in "$top"/shell/docs/*.rtf; do seed rtf "$(basename "$f")" "@$f:$max_len"; done
      seed rtf gemhc "@$app/GEMHC.rtf:$max_len" ;;
    settings)
      [ -x "$app/tavora" ] && seed settings ini otform1 "@$app/tavora.ini:$part" ;;
    refindex)
      seed refindex easton Abraham "@$app/Easton.idx:$part"
      seed refindex naves JESUS "@$app/Naves.idx:$part"
      seed refindex torrey God "@$app/Torry.idx:$part:20000" ;;
    entryrtf)
      seed entryrtf easton Aaron "00000002 Aaron" "@$app/Easton.dat:$part"
      seed entryrtf nave "T5000001" "05000001 ALPHA" "@$app/nave.dat:$part" ;;
    strongs)
      seed strongs heb "H0001" "" "@$app/strongheb.asc:$part"
      seed strongs grk "G3056." "" "@$app/stronggrk.asc:$part:400000" ;;
    passage)
      seed passage ge "Ge:1:1:|Ge:2:1:|1" "@$app/oldtsmt.asc:$part"
      seed passage ge-strongs "Ge:1:3:|Ge:1:5:|1" "@$app/oldtsms.asc:$part" ;;
    search)
      seed search light "light" "@$app/oldtsmt.asc:$part"
      seed search god-whole $'\x03God' "@$app/nwtsmt.asc:$part" ;;
    wordlists)
      seed wordlists names "Aaron" "@$app/BNDIC.dat:$part"
      seed wordlists words "Grace" "@$app/DICTION.dat:$part" ;;
    handoff) seed handoff selects "@$app/Naves.idx:512" ;;
    zefania)
      seed zefania easton "@$sources/easton-zefania.xml:$max_len"
      seed zefania torrey "@$sources/torrey-zefania.xml:$max_len" ;;
    names) seed names hitchcock "@$sources/hitchcock.csv:$max_len" ;;
    markup)
      seed markup easton-items "@$sources/easton-zefania.xml:$max_len:$max_len" ;;
  esac
}

mkdir -p "$out/artifacts"
[ -f "$out/runs.tsv" ] || printf 'date\ttarget\tseconds\texecutions\tresult\n' >"$out/runs.tsv"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for t in "${chosen[@]}"; do
  corpus="$out/corpus/$t"
  mkdir -p "$corpus" "$out/artifacts/$t"
  [ -d "$top/tests/fuzz/corpus/$t" ] && cp -n "$top/tests/fuzz/corpus/$t"/* "$corpus/" 2>/dev/null || true
  shipped_seeds "$t"
  dict=()
  [ -f "$top/tests/fuzz/$t.dict" ] && dict=(-dict="$top/tests/fuzz/$t.dict")
  log="$out/artifacts/$t/last.log"
  echo "fuzz: $t for $seconds s ($(find "$corpus" -type f | wc -l) inputs in the corpus)"
  result=ok
  (cd "$out" && "$out/fuzz/${t}_fuzz" -max_len="$max_len" -timeout=10 -rss_limit_mb=2560 \
    -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$out/artifacts/$t/" "$corpus") >"$log" 2>&1 || result=failed
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$t" "$seconds" "${execs:-?}" "$result" >>"$out/runs.tsv"
  echo "fuzz: $t: ${execs:-?} executions, $result"
  if [ "$result" != ok ]; then
    failed+=("$t")
    grep -E "ERROR|SUMMARY|fuzz check failed|runtime error|Test unit written" "$log" | head -20 >&2 || true
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]} (inputs and logs in $out/artifacts/)" >&2
  exit 1
fi
