#!/bin/sh
# The robustness checks that follow the normal tests (test.sh):
# - every test under AddressSanitizer and UndefinedBehaviorSanitizer, in a
#   clang build that also makes the libFuzzer targets;
# - the reading, echo and dictionary tests that run threads, under
#   ThreadSanitizer;
# - a short run of every fuzz target from its seed corpus.
# Any failure fails the whole. Usage: scripts/robustness.sh [BUILD_DIR] [FUZZ_SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
fuzz_seconds=${2:-30}
asan="$build/sanitize-address"
tsan="$build/sanitize-thread"
started=$(date +%s)
step() { echo "== robustness: $1 ($(($(date +%s) - started)) s)"; }

# Qt and fontconfig keep caches for the whole process; our own leaks still count.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
CC=clang CXX=clang++ cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$asan"
step "tests under AddressSanitizer + UndefinedBehaviorSanitizer"
ctest --test-dir "$asan" --output-on-failure -j2

step "ThreadSanitizer build"
CC=clang CXX=clang++ cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$tsan" --target reading-tests lexicon-tests
step "reading, echo and dictionary tests under ThreadSanitizer"
"$tsan/tests/reading/reading-tests" --gtest_brief=1
"$tsan/tests/lexicon/lexicon-tests" --gtest_brief=1

step "fuzz targets, ${fuzz_seconds} s each"
"$root/scripts/fuzz.sh" "$asan" "$fuzz_seconds"
step "done"
