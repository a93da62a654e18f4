#!/usr/bin/env bash
# The real window on an X server with the openbox window manager: title, size, centring, no
# maximize by request or by a double click on the title bar, resizing, and a clean close.
#   real_window_test.sh PATH/TO/calculo-manual PATH/TO/layout.json
set -euo pipefail
source "$(dirname "$0")/../support/x_session.sh"
program=$1
read_layout "$2"
size="${window_width}x$window_height"

start_x_session
"$program" >"$work/program.log" 2>&1 &
app=$!
find_window 30  # slow under the sanitizers

check "title" "$window_title" "$(xdotool getwindowname "$window")"
check_within 10 "client area at opening" "$size" geometry
check_centred

# Openbox maximizes it on either, and the window undoes that: once openbox has handled the
# action, the window is as it was, or soon is.
check_openbox_maximizes
double_click_title_bar "$window"
wm_round_trip
check_within 10 "size after a double click on the title bar" "$size" geometry
check_within 10 "not maximized after a double click" "0" maximized

request_maximize "$window"
wm_round_trip
check_within 10 "size after a maximize request" "$size" geometry
check_within 10 "not maximized after a maximize request" "0" maximized

xdotool windowsize "$window" 640 500
check_within 10 "resizable" "640x500" geometry

wmctrl -i -c "$window"
status=0
wait "$app" || status=$?
check "exit status after close" "0" "$status"

finish_checks
