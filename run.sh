#!/bin/sh
# Builds Звучайка with its default data folder and opens its window there.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
cd "$root/build/data"
exec ../shell/zvuchaika
