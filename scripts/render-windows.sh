#!/usr/bin/env bash
# Renders the windows for review by eye: the main window in Japanese, the User Setting Manager's pages
# in German and a TAGO printer's information, each against the built-in printer emulator.
# Usage: scripts/render-windows.sh [FOLDER]   (default: $MARLINQ_BUILD_DIR/renders or build/renders)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
out=${1:-$build/renders}
mkdir -p "$out"
cmake --build "$build" --target test_app_ui >/dev/null
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" MARLINQ_RENDER_DIR="$out" \
  "$build/tests/test_app_ui" --gtest_filter='RenderWindows.*'
echo "windows written to $out:"
ls -1 "$out"
