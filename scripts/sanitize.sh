#!/usr/bin/env bash
# Builds every program, test and fuzz target with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer (no recovery, leak checks on) into build-asan/ (or $MARLINQ_ASAN_DIR) and runs every test,
# including one replay of each fuzz corpus. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_ASAN_DIR:-$root/build-asan}
"$root/scripts/setup.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# -O1 keeps the instrumented build quick to compile and still fast enough to run every test.
# Warnings are made errors by the gcc build; clang's differ (its -Wshadow also flags enumerators),
# so here they are shown, not fatal: this build is for what the sanitizers find at run time.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1" -DMARLINQ_WERROR=OFF -DMARLINQ_SANITIZE=ON -DMARLINQ_FUZZ=ON \
  -DMARLINQ_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest -j "$(( $(nproc) * 2 ))" --output-on-failure --timeout 900
