#!/bin/sh
# Runs the program under xvfb-run in a fresh data folder through the driver.
# Usage: window_smoke.sh PROGRAM DRIVER SCREENSHOT.png [CAPTION_START [RECORD_FOLDER]]
# (the driver's own arguments); exit 77: skipped.
set -eu
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: skipped"
  exit 77
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM=xcb
program=$1 driver=$2 screenshot=$3
shift 3
xvfb-run -a -s "-screen 0 1024x768x24" "$driver" "$program" "$data" "$screenshot" "$@"
