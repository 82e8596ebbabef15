#!/usr/bin/env bash
# Starts the tool with a substitute processor attached; the processor stops
# when the tool exits. Without a display both run under Xvfb, and a
# screenshot of the connected window is saved instead.
set -euo pipefail

build=${1:-build}
sim="$build/sim/tavrik-sim"
tool="$build/src/tavrik"
grab="$build/tools/screenshot/tavrik-screenshot"
shot=${TAVRIK_SHOT:-$PWD/tavrik-connected.png}
limit=60

if [ -z "${DISPLAY:-}" ] && [ -z "${TAVRIK_UNDER_XVFB:-}" ]; then
  exec env TAVRIK_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

log=$(mktemp)
"$sim" --log </dev/null >"$log" 2>&1 &
sim_pid=$!
tool_pid=""
cleanup() {
  [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null || true
  kill "$sim_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

# Seconds until the log holds a line matching the pattern; false after the limit.
await() {
  for _ in $(seq $((limit * 10))); do
    grep -q "$1" "$log" && return 0
    kill -0 "$sim_pid" 2>/dev/null || { cat "$log" >&2; return 1; }
    sleep 0.1
  done
  return 1
}

await "vhid:" || { echo "The substitute processor did not start." >&2; exit 1; }
echo "Substitute processor: $(grep -m1 'vhid:' "$log")"

if [ -z "${TAVRIK_UNDER_XVFB:-}" ]; then
  "$tool"
  exit
fi

"$tool" &
tool_pid=$!
# Status polls begin once the full read after connecting is done.
if ! await "EE A2 01 00 09 03 00"; then
  echo "The tool did not connect to the substitute processor." >&2
  exit 1
fi
sleep 1   # the loading overlay fades out
"$grab" "$shot"
echo "No display: the tool ran under Xvfb. Screenshot of the connected window: $shot"
