#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
if command -v clang-format >/dev/null; then
  "$root/scripts/check-format.sh"
fi
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest -j "$(( $(nproc) * 2 ))" --output-on-failure --timeout 600)
# Once more under the address and undefined-behaviour sanitizers, then every fuzz target briefly.
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" -runs=2000
