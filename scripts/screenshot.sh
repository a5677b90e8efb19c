#!/usr/bin/env bash
# Renders the main window, connected to the built-in emulator, to a PNG for review.
# Usage: scripts/screenshot.sh [FILE] [FAMILY]   (FAMILY 1, 101 or 201; default 101)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
out=${1:-$build/main-window.png}
family=${2:-101}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# A private settings folder: a successful connect stores the interface settings.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" \
  "$build/app/ui/marlinq" --emulator "$family" --connect --screenshot "$out"
echo "main window written to $out"
