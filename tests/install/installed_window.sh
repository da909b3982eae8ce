#!/bin/sh
# The installed window started outside any data folder with an empty home,
# on a virtual X display: its caption counts the shipped dictionaries, and
# its last-file record goes into the user's folder.
# Usage: installed_window.sh PREFIX DRIVER SCREENSHOT.png; exit 77: skipped.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_DATA_HOME
status=0
out=$(sh "$(dirname "$0")/../window_smoke/window_smoke.sh" "$1/bin/zvuchaika" "$2" "$3" \
  "Звучайка      СловНаг " "$home/.local/share/zvuchaika") || status=$?
echo "$out"
[ "$status" -eq 0 ] || exit "$status"
case "$out" in *"СловНаг 0 "*)
  echo "the shipped main dictionary was not read"
  exit 1
  ;;
esac
[ ! -e "$1/share/zvuchaika/lof" ] || { echo "a last-file record in the shipped folder"; exit 1; }
