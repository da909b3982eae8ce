#!/bin/sh
# Builds the Debian package zvuchaika_<version>_amd64.deb with CPack from a
# build folder (build/ by default; configured and built first) and lists it.
# Only for the package, the module's configuration goes to /etc, where
# speech-dispatcher reads it; `cmake --install` keeps it under its prefix.
# Usage: scripts/package.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
nice cmake --build "$build" -j"${JOBS:-2}"
trap 'cmake -S "$root" -B "$build" -UZV_SPEECHD_CONF_DIR >/dev/null' EXIT
cmake -S "$root" -B "$build" -DZV_SPEECHD_CONF_DIR=/etc/speech-dispatcher/modules >/dev/null
cd "$build"
cpack -G DEB
deb=$(ls -t zvuchaika_*_amd64.deb | head -n 1)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "$build/$deb"
