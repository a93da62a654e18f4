#!/usr/bin/env bash
# The real window on an X server with the openbox window manager: title, size, centring, no
# maximize by request or by a double click on the title bar, resizing, and a clean close.
#   real_window_test.sh PATH/TO/calculo-manual
set -euo pipefail
source "$(dirname "$0")/../support/x_session.sh"
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$status" -ne 0 ] && [ -s "$work/program.log" ]; then
    echo "--- program output"
    head -c 4000 "$work/program.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

start_x_session
"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
find_window 30  # slow under the sanitizers

check "title" "CALCULO MANUAL" "$(xdotool getwindowname "$window")"
check "client area at opening" "599x454" "$(geometry)"
check_centred 599 454

read -r x y < <(position)
xdotool mousemove $((x + 250)) $((y - 8)) click --repeat 2 --delay 100 1
sleep 1
check "size after a double click on the title bar" "599x454" "$(geometry)"
check "not maximized after a double click" "0" "$(maximized)"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1
check "size after a maximize request" "599x454" "$(geometry)"
check "not maximized after a maximize request" "0" "$(maximized)"

xdotool windowsize "$window" 640 500
sleep 1
check "resizable" "640x500" "$(geometry)"

wmctrl -i -c "$window"
status=0
wait "$app" || status=$?
check "exit status after close" "0" "$status"

finish_checks
