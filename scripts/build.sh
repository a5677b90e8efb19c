#!/usr/bin/env bash
# Configures (Ninja, ccache) and builds into build/ (or $MARLINQ_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
# Clones in other folders share cached objects: paths are taken relative to the source root.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLINQ_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
