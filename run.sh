#!/bin/sh
# Builds Звучайка with its default data folder and speaks a sample text.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
cd "$root/build/data"
out="$root/build/sample.wav"
"$root/build/cli/zvuchaika-say" -w "$out" -f "$root/scripts/sample.txt"
echo "Спів записано у $out"
