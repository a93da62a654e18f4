#!/usr/bin/env bash
# The program as a screen reader meets it: on an X server with openbox, a private session bus and
# the accessibility bus of at-spi2-core, checked by bus_check.py through libatspi.
#   bus_test.sh PATH/TO/calculo-manual
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()

descendants() {  # descendants PID: the ids of all processes below PID, deepest first
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child"
  done
}

cleanup() {
  local status=$? pid all=()
  for pid in "${pids[@]}"; do
    all+=($(descendants "$pid") "$pid")
  done
  for pid in "${all[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.2
  for pid in "${all[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  if [ "$status" -ne 0 ] && [ -s "$work/program.log" ]; then
    echo "--- program output"
    head -c 4000 "$work/program.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

source "$here/../support/x_session.sh"
start_x_session

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_for 30 test -s "$work/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
unset AT_SPI_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
wait_for 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 60 xdotool search --name '^CALCULO MANUAL$'  # slow under the sanitizers

# The system Python: it has the bindings of the Debian packages.
/usr/bin/python3 "$here/bus_check.py" "$app"
