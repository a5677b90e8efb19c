#!/usr/bin/env bash
# Renders the windows for review by eye. Every window of the program (the main window with both tool
# menus, every User Setting Manager page of both printer generations, every tool window and the windows
# the tools open) is drawn in German into FOLDER/de and in Japanese into FOLDER/ja (the review sets;
# the other packs land beside them, in FOLDER/fr, FOLDER/zh_CN …), against the built-in printer
# emulator; the widget tests add their own scenes (a printed preview, a read page) in FOLDER.
# Every widget test program writes its pictures when MARLINQ_RENDER_DIR is set.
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
echo "German windows:   $out/de ($(ls "$out/de" | wc -l) pictures)"
echo "Japanese windows: $out/ja ($(ls "$out/ja" | wc -l) pictures)"
echo "Other scenes:     $out ($(find "$out" -maxdepth 1 -name '*.png' | wc -l) pictures)"
