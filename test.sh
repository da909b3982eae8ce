#!/bin/sh
# Builds Звучайка with its default data folder, runs every test, then the
# sanitizer builds and a short fuzz run (scripts/robustness.sh).
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2
"$root/scripts/robustness.sh" "$root/build"
