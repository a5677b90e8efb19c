#!/usr/bin/env bash
# Renders the windows for review by eye: the main window in Japanese, the tool windows and the User
# Setting Manager's pages in German (and some in English), each against the built-in printer emulator or
# a scripted printer. Every widget test program writes its pictures when MARLINQ_RENDER_DIR is set.
# Usage: scripts/render-windows.sh [FOLDER]   (default: $MARLINQ_BUILD_DIR/renders or build/renders)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
out=${1:-$build/renders}
mkdir -p "$out"
programs=(test_app_ui test_settings_ui test_tago_ui test_content_ui)
cmake --build "$build" --target "${programs[@]}" >/dev/null
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for program in "${programs[@]}"; do
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" MARLINQ_RENDER_DIR="$out" \
    "$build/tests/$program" --gtest_brief=1 >/dev/null 2>&1
done
echo "windows written to $out:"
ls -1 "$out"
