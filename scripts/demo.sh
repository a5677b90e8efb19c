#!/usr/bin/env bash
# The main job over the built programs. With a printer given (MARLINQ_PRINTER=KIND:NAME, for example
# net:192.168.0.20) it talks to that printer; otherwise it starts the built-in emulator on a free
# local port and works against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MARLINQ_BUILD_DIR:-$root/build}
sim="$build/sim/marlinq-printer-sim"
cli="$build/cli/marlinq-cli"

port_spec=${MARLINQ_PRINTER:-}
sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true; }
trap cleanup EXIT

if [ -z "$port_spec" ]; then
  fifo=$(mktemp -d)/sim.out
  mkfifo "$fifo"
  "$sim" --listen 127.0.0.1:0 --model "${MARLINQ_SIM_MODEL:-KR-G420}" --family "${MARLINQ_SIM_FAMILY:-101}" >"$fifo" &
  sim_pid=$!
  read -r first_line <"$fifo"
  # Keep draining the emulator's output so it never blocks on a full pipe.
  cat "$fifo" >/dev/null &
  port=${first_line##*:}
  port_spec="net:127.0.0.1:$port"
  echo "Built-in emulator printer: $first_line"
fi

echo "== identify ($port_spec)"
"$cli" --port "$port_spec" identify
echo "== settings get basic"
"$cli" --port "$port_spec" settings get basic

gui="$build/app/ui/marlinq"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${port_spec%%:*}" = net ]; then
  address=${port_spec#net:}
  echo "== desktop application"
  "$gui" --ip "${address%%:*}" --port "${address##*:}" --connect
else
  shot="$build/main-window.png"
  echo "== no display: rendering the main window to $shot"
  MARLINQ_BUILD_DIR="$build" "$root/scripts/screenshot.sh" "$shot"
fi
