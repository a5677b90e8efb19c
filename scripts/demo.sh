#!/usr/bin/env bash
# Runs the built programs. Grows with the programs: see README.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
echo "Marlinq built in $build."
