# Sourced by the shell tests that need a real X screen: Xvfb at 1280 x 1024 with the openbox
# window manager, and what they read of the calculator's window there. The caller keeps a
# scratch folder in `work` and the processes to end in `pids`.
source "$(dirname "${BASH_SOURCE[0]}")/../../script/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

start_x_session() {  # starts the X server and openbox, and sets DISPLAY
  # True colour: an 8-bit default screen breaks Qt. -noreset: the server would start afresh
  # whenever its last client leaves, and turn away a client that connects just then.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_for 30 test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 30 wmctrl -m  # slow on a busy machine
}

find_window() {  # find_window SECONDS: waits for the calculator's window, shown; sets window
  wait_for "$1" xdotool search --name '^CALCULO MANUAL$'
  window=$(xdotool search --name '^CALCULO MANUAL$' | head -n1)
  wait_for 10 sh -c "xwininfo -id $window | grep -q 'Map State: IsViewable'"
  sleep 0.5  # let openbox finish placing and decorating it
}

geometry() { xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
position() { xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'; }
maximized() { xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -c MAXIMIZED || true; }

check_centred() {  # check_centred WIDTH HEIGHT: the client area's centre on the screen's
  local x y
  read -r x y < <(position)
  local across=$((x + $1 / 2 - 640)) down=$((y + $2 / 2 - 512))
  # The title bar moves the client area down a little from the screen's centre.
  check "centred across" "yes" "$([ "$across" -ge -8 ] && [ "$across" -le 8 ] && echo yes || echo "no ($across)")"
  check "centred down" "yes" "$([ "$down" -ge -8 ] && [ "$down" -le 30 ] && echo yes || echo "no ($down)")"
}
