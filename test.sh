#!/bin/sh
# Builds Звучайка with its default data folder and runs every test.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2
