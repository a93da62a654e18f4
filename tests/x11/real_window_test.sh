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
check_within 10 "client area at opening" "599x454" geometry
check_centred 599 454

# Openbox maximizes it on either, and the window undoes that: once openbox has handled the
# action, the window is as it was, or soon is.
check_openbox_maximizes
double_click_title_bar "$window"
wm_round_trip
check_within 10 "size after a double click on the title bar" "599x454" geometry
check_within 10 "not maximized after a double click" "0" maximized

request_maximize "$window"
wm_round_trip
check_within 10 "size after a maximize request" "599x454" geometry
check_within 10 "not maximized after a maximize request" "0" maximized

xdotool windowsize "$window" 640 500
check_within 10 "resizable" "640x500" geometry

wmctrl -i -c "$window"
status=0
wait "$app" || status=$?
check "exit status after close" "0" "$status"

finish_checks
