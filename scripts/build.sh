#!/usr/bin/env bash
# Configures (Ninja, ccache) and builds into build/ (or $MARLINQ_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/marlinq-ccache}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLINQ_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
