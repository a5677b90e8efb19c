#!/usr/bin/env bash
# The main job: builds, then runs the programs. With no printer given it uses the built-in emulator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
exec "$root/scripts/demo.sh" "$@"
