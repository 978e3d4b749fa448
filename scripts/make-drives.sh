#!/bin/sh
# make-drives.sh APPDIR
#
# Sets up the drive root APPDIR/drives for the word-processor probes. The
# programs look for their editors at fixed drive-letter paths
# ("c:\Program Files\Windows NT\Accessories\wordpad.exe"); on this host those
# paths are files under APPDIR/drives (drive c is APPDIR/drives/c). An empty
# marker file stands for each editor this host can stand in for:
#   WordPad  - LibreOffice Writer or the desktop's default handler (xdg-open)
#   Word     - LibreOffice Writer only
# A marker whose program is gone is removed, so with neither installed the
# export commands do nothing, as they would with no editor. Safe to run again.
set -eu

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $0 APPDIR" >&2
  exit 2
fi
if [ ! -d "$1" ]; then
  echo "$0: no such folder: $1" >&2
  exit 1
fi

drives="$1/drives"
wordpad="$drives/c/Program Files/Windows NT/Accessories/wordpad.exe"
word="$drives/c/Program Files/Microsoft Office/winword.exe"

have() { command -v "$1" >/dev/null 2>&1; }

writer=no
if have lowriter || have libreoffice; then writer=yes; fi
opener=no
if have xdg-open; then opener=yes; fi

# mark FILE yes|no: the marker is there exactly when the answer is yes.
mark() {
  if [ "$2" = yes ]; then
    if [ ! -f "$1" ]; then
      mkdir -p "$(dirname "$1")"
      : >"$1"
    fi
    echo "drive probe: ${1#"$drives"/} present"
  else
    if [ -f "$1" ]; then rm -f "$1"; fi
    echo "drive probe: ${1#"$drives"/} absent"
  fi
}

mkdir -p "$drives/c"
if [ "$writer" = yes ] || [ "$opener" = yes ]; then mark "$wordpad" yes; else mark "$wordpad" no; fi
mark "$word" "$writer"
