#!/bin/sh
# Builds the Debian package zvuchaika_<version>_amd64.deb with CPack from a
# build folder (build/ by default; configured and built first) and lists it.
# Usage: scripts/package.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
nice cmake --build "$build" -j"${JOBS:-2}"
cd "$build"
cpack -G DEB
deb=$(ls -t zvuchaika_*_amd64.deb | head -n 1)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "$build/$deb"
