#!/bin/sh
# install_test.sh BUILD SOURCE
#
# Installs the build into a temporary prefix (no rebuild) and runs
# tavora-cli from there in a fresh per-user folder: the folder is made with
# links to the read-only installed data and a copy of the word dictionary,
# the chapter is read through it, and a second installation leaves the
# user's files alone. The launchers and the AppStream metadata go along and
# validate where the host has the validators. Exit 77: the data is not built.
set -eu
build=$1
source=$2
if [ ! -f "$build/app/oldtsmt.asc" ]; then
  echo "data not built"
  exit 77
fi
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
for f in bin/tavora bin/folder bin/tavora-cli share/lumenvale/oldtsmt.asc share/lumenvale/DICTION.dat \
         share/lumenvale/scripts/make-drives.sh share/applications/lumenvale.desktop \
         share/applications/lumenvale-folder.desktop share/icons/hicolor/scalable/apps/lumenvale.svg \
         share/icons/hicolor/scalable/apps/lumenvale-folder.svg \
         share/metainfo/io.github.lumenvale.Lumenvale.metainfo.xml; do
  [ -e "$tmp/usr/$f" ] || fail "not installed: $f"
done
[ "$(stat -c %a "$tmp/usr/share/lumenvale/oldtsmt.asc")" = 444 ] || fail "data is not read-only"
# Nothing a run leaves in the program folder goes into the installation.
for f in tavora.ini PRINT.FIL SELECTS.DAT BK.TMP; do
  [ ! -e "$tmp/usr/share/lumenvale/$f" ] || fail "working file installed: $f"
done

home=$tmp/home
mkdir -p "$home"
out=$(cd / && HOME=$home XDG_DATA_HOME= "$tmp/usr/bin/tavora-cli" chapter OT Ruth 1)
echo "$out" | grep -q '^Ru:1:1: ' || fail "tavora-cli read no chapter: $(echo "$out" | head -2)"
user=$home/.local/share/lumenvale
[ -L "$user/oldtsmt.asc" ] || fail "no link to the installed data"
[ -f "$user/DICTION.dat" ] && [ ! -L "$user/DICTION.dat" ] || fail "no copy of the word dictionary"
[ -w "$user/DICTION.dat" ] || fail "the word dictionary cannot be written"

# XDG_DATA_HOME chooses the folder.
(cd / && HOME=$home XDG_DATA_HOME=$tmp/xdg "$tmp/usr/bin/tavora-cli" chapter NT Jude 1 >/dev/null)
[ -L "$tmp/xdg/lumenvale/nwtsmt.asc" ] || fail "XDG_DATA_HOME not followed"

# A later installation leaves the user's folder alone.
printf 'my words\r\n' >"$user/DICTION.dat"
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
(cd / && HOME=$home XDG_DATA_HOME= "$tmp/usr/bin/tavora-cli" chapter OT Ruth 2 >/dev/null)
[ "$(cat "$user/DICTION.dat")" = "$(printf 'my words\r\n')" ] || fail "the user's file was overwritten"

if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$tmp/usr/share/metainfo/io.github.lumenvale.Lumenvale.metainfo.xml" \
    >/dev/null || fail "AppStream metadata does not validate"
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$tmp/usr/share/applications/"*.desktop || fail "desktop entries do not validate"
fi
echo "installed and ran in a fresh user folder"
