#!/usr/bin/env bash
# The program as a screen reader meets it: on an X server with openbox, a private session bus and
# the accessibility bus of at-spi2-core, checked by bus_check.py through libatspi against the
# layout library's window (layout.json).
#   bus_test.sh PATH/TO/calculo-manual PATH/TO/layout.json
set -euo pipefail
program=$1
layout_json=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
read_layout "$layout_json"
start_x_session

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
wait_for 30 test -s "$work/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
unset AT_SPI_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
wait_for 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
find_window 60  # slow under the sanitizers

# The system Python: it has the bindings of the Debian packages.
/usr/bin/python3 "$here/bus_check.py" "$app" "$layout_json"
