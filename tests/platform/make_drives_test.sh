#!/bin/sh
# make_drives_test.sh SCRIPT: runs make-drives.sh on a host whose programs
# this test chooses, and checks which probe markers exist after each run.
set -eu
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/app" "$tmp/bin"
for tool in mkdir dirname rm; do ln -s "$(command -v "$tool")" "$tmp/bin/$tool"; done

wordpad="$tmp/app/drives/c/Program Files/Windows NT/Accessories/wordpad.exe"
word="$tmp/app/drives/c/Program Files/Microsoft Office/winword.exe"
failed=0

# check PROGRAMS WORDPAD WORD: with only PROGRAMS installed, run twice.
check() {
  for p in xdg-open lowriter libreoffice; do rm -f "$tmp/bin/$p"; done
  for p in $1; do printf '#!/bin/sh\n' >"$tmp/bin/$p"; chmod +x "$tmp/bin/$p"; done
  for run in 1 2; do
    PATH="$tmp/bin" /bin/sh "$script" "$tmp/app" >/dev/null
    got_wordpad=no; [ -f "$wordpad" ] && got_wordpad=yes
    got_word=no; [ -f "$word" ] && got_word=yes
    if [ "$got_wordpad $got_word" != "$2 $3" ]; then
      echo "FAIL with '$1' (run $run): wordpad=$got_wordpad word=$got_word, expected $2 $3"
      failed=1
    fi
  done
}

check "" no no
check "xdg-open" yes no
check "xdg-open lowriter" yes yes
check "libreoffice" yes yes
check "xdg-open" yes no      # Writer gone: its marker goes
check "" no no
[ -s "$wordpad" ] && { echo "FAIL: marker not empty"; failed=1; }

if PATH="$tmp/bin" /bin/sh "$script" "$tmp/missing" 2>/dev/null; then
  echo "FAIL: a missing folder was accepted"; failed=1
fi
exit $failed
