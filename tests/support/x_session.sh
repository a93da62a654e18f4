# Sourced by the shell tests that need a real X screen: Xvfb (lib.sh's screen) with the openbox
# window manager, and what they read of the calculator's window there, which read_layout names.
# The scratch folder `work` and the cleanup come with it.
source "$(dirname "${BASH_SOURCE[0]}")/../../script/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"

start_x_session() {  # starts the X server and openbox, and sets DISPLAY
  start_xvfb "$work"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  openbox >"$work/openbox.log" 2>&1 &
  wait_for 30 wmctrl -m  # slow on a busy machine
}

framed() {  # framed WINDOW: succeeds once openbox has put the window in its frame and shown it
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= ' &&
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

find_named() {  # find_named TITLE SECONDS: waits for the window of that title, framed; prints it
  local id
  wait_for "$2" xdotool search --name "^$1\$"
  id=$(xdotool search --name "^$1\$" | head -n1)
  wait_for 10 framed "$id"
  echo "$id"
}

find_window() {  # find_window SECONDS: waits for the calculator's window, framed; sets window
  window=$(find_named "$window_title" "$1")
}

# What X says of a window now; the calculator's unless another is named.
geometry() { xwininfo -id "${1:-$window}" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
position() { xwininfo -id "${1:-$window}" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'; }
maximized() { xprop -id "${1:-$window}" _NET_WM_STATE 2>/dev/null | grep -c MAXIMIZED || true; }

centred_across() {  # centred_across WIDTH: "yes", or how far the client area's centre is off
  local x y off
  read -r x y < <(position)
  off=$((x + $1 / 2 - xvfb_width / 2))
  if [ "$off" -ge -8 ] && [ "$off" -le 8 ]; then echo yes; else echo "no ($off)"; fi
}

centred_down() {  # centred_down HEIGHT: the same downwards, where the title bar moves it a little
  local x y off
  read -r x y < <(position)
  off=$((y + $1 / 2 - xvfb_height / 2))
  if [ "$off" -ge -8 ] && [ "$off" -le 30 ]; then echo yes; else echo "no ($off)"; fi
}

check_centred() {  # check_centred: the client area's centre on the screen's
  check_within 10 "centred across" "yes" centred_across "$window_width"
  check_within 10 "centred down" "yes" centred_down "$window_height"
}

double_click_title_bar() {  # double_click_title_bar WINDOW: on its title, away from the buttons
  local x y
  read -r x y < <(position "$1")
  xdotool mousemove $((x + 250)) $((y - 8)) click --repeat 2 --delay 100 1
}

request_maximize() { wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz; }

wm_round_trip() {  # returns once openbox has handled every request and input event sent before
  # Openbox handles them in order, and answers a new number of desktops on the root window.
  local desktops
  desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print ($NF == 1) ? 2 : 1}')
  wmctrl -n "$desktops"
  wait_for 10 sh -c "xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= $desktops\$'"
}

ordinary_window_maximized() {  # ordinary_window_maximized ACTION: prints whether ACTION WINDOW
  # maximizes a new window that allows it; the window goes with the X server should this stop.
  xmessage -geometry "${window_width}x$window_height" -title "ordinary $1" "ordinary $1" >/dev/null 2>&1 &
  local xmessage=$! other
  other=$(find_named "ordinary $1" 30)
  "$1" "$other"
  wm_round_trip
  maximized "$other"
  kill "$xmessage"
  wait_for 10 gone "$other"
  wm_round_trip  # and openbox has taken its frame away
}

# What the tests do to the calculator's window does maximize a window that allows it: the
# calculator's staying as it was is its own doing.
check_openbox_maximizes() {
  check "a double click on the title bar maximizes an ordinary window" "1" \
    "$(ordinary_window_maximized double_click_title_bar)"
  check "a maximize request maximizes an ordinary window" "1" \
    "$(ordinary_window_maximized request_maximize)"
}
