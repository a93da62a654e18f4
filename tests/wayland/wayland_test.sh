#!/usr/bin/env bash
# The program on a Wayland session, under a headless weston: with XWayland it takes X11 and asks
# for a centred window without maximize; without it, or where the user names the platform, it
# runs natively; there the window has Qt's title bar and a maximize is reverted (maximize_test).
#   wayland_test.sh PATH/TO/calculo-manual PATH/TO/ui_wayland_maximize_test PATH/TO/layout.json
set -euo pipefail
program=$1
maximize_test=$2
source "$(dirname "$0")/../../script/lib.sh"
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/cleanup.sh"
source "$(dirname "$0")/../support/layout.sh"
read_layout "$3"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8  # mktemp's folder is the user's alone, as it must be
# Weston binds XWayland's socket there and crashes where the folder is missing, as on a machine
# where no X server has run yet; an X server would make it so, open to all and sticky.
mkdir -p -m 1777 /tmp/.X11-unix
socket=wayland-calculo
# As long as CTest lets the test run (its TIMEOUT): should CTest kill the test, no cleanup runs.
timeout 180 weston --backend=headless-backend.so --socket="$socket" --xwayland --idle-time=0 \
  --log="$work/weston.log" >/dev/null 2>&1 &
wait_for 20 test -S "$work/$socket"
wait_for 20 grep -q 'xserver listening on display' "$work/weston.log"
x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")

# Starts the program in the background with the given environment; stderr goes to NAME.log.
start() {  # start NAME VARIABLE=VALUE...
  local name=$1
  shift
  env "$@" WAYLAND_DEBUG=client timeout 60 "$program" >/dev/null 2>"$work/$name.log" &
  started=$!
}
# True once the program has given its window a title on the Wayland connection.
titled_on_wayland() { grep -q "xdg_toplevel@[0-9]*\.set_title(\"$window_title\")" "$work/$1.log"; }
stop_last() { kill "$started" 2>/dev/null || true; wait "$started" 2>/dev/null || true; }

# XWayland offered, no platform chosen: X11.
start xwayland WAYLAND_DISPLAY="$socket" DISPLAY="$x_display"
export DISPLAY=$x_display
wait_for 40 xdotool search --name "^$window_title\$"
window=$(xdotool search --name "^$window_title\$" | head -n1)
check "with XWayland the window is an X11 window, not a Wayland one" "no" \
  "$(titled_on_wayland xwayland && echo yes || echo no)"
# _MOTIF_WM_HINTS: flags, functions, ...; functions without 0x10, maximize.
functions=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= [^,]*, *\([^,]*\),.*/\1/p')
check "the window manager is told there is no maximize" "0" "$(((functions & 0x10)))"
read -r width height < <(xdotool getdisplaygeometry)
location=$(xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*specified location: *\(.*\)/\1/p')
check "the window asks to open centred" \
  "$(((width - window_width) / 2)), $(((height - window_height) / 2))" "$location"
stop_last
unset DISPLAY

# No XWayland: native Wayland.
start native WAYLAND_DISPLAY="$socket"
wait_for 40 titled_on_wayland native
echo "ok: without XWayland the program runs on Wayland"
stop_last

# The user's choice stands, even with XWayland there.
start chosen WAYLAND_DISPLAY="$socket" DISPLAY="$x_display" QT_QPA_PLATFORM=wayland
wait_for 40 titled_on_wayland chosen
echo "ok: QT_QPA_PLATFORM=wayland runs on Wayland although XWayland is there"
stop_last

if ! WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland timeout 60 "$maximize_test" \
  >"$work/maximize.log" 2>&1; then
  echo "FAILED: maximize_test"
  failures=$((failures + 1))
else
  echo "ok: on native Wayland the window has Qt's title bar, and a maximize is reverted"
fi

finish_checks
