# Sourced by the Wine tests: an X server with openbox, a fresh Wine prefix kept warm by one
# wineserver, and the checks the tests share. Everything it starts ends with the test.
source "$(dirname "${BASH_SOURCE[0]}")/../../script/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

wine_pids=()
end_wine_session() {
  local status=$?
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  local pid
  for pid in "${wine_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$status" -ne 0 ] && [ -s "$work/program.log" ]; then
    echo "--- program output"
    head -c 4000 "$work/program.log"
  fi
  rm -rf "$work"
}

start_wine_session() {
  work=$(mktemp -d)
  trap end_wine_session EXIT
  # An 8-bit default screen breaks Qt; ask for true colour.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  wine_pids+=($!)
  wait_for 10 test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
  openbox >"$work/openbox.log" 2>&1 &
  wine_pids+=($!)
  wait_for 10 wmctrl -m

  export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # asks for neither Mono nor Gecko
  echo "wine: preparing a fresh prefix"
  wine wineboot --init >"$work/wineboot.log" 2>&1
  wineserver -w
  wineserver -p  # one server for every start that follows
}

launch_program() {  # launch_program LOCALE COMMAND...: starts it, sets app and window
  LANG=$1 LC_ALL=$1 "${@:2}" >"$work/program.log" 2>&1 &
  app=$!
  wine_pids+=("$app")
  wait_for 60 xdotool search --name '^CALCULO MANUAL$'
  window=$(xdotool search --name '^CALCULO MANUAL$' | head -n1)
  wait_for 10 sh -c "xwininfo -id $window | grep -q 'Map State: IsViewable'"
  sleep 1  # let openbox finish placing and decorating it
}

close_program() {  # sets program_status to the program's exit status
  wmctrl -i -c "$window"
  program_status=0
  wait "$app" || program_status=$?
}

geometry() { xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
position() { xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'; }
maximized() { xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -c MAXIMIZED || true; }

check_centred() {  # check_centred WIDTH HEIGHT: on the 1280 x 1024 screen
  local x y
  read -r x y < <(position)
  local across=$((x + $1 / 2 - 640)) down=$((y + $2 / 2 - 512))
  # The title bar moves the client area down a little from the screen's centre.
  check "centred across" "yes" "$([ "$across" -ge -8 ] && [ "$across" -le 8 ] && echo yes || echo "no ($across)")"
  check "centred down" "yes" "$([ "$down" -ge -8 ] && [ "$down" -le 30 ] && echo yes || echo "no ($down)")"
}

poll_clipboard() {  # poll_clipboard OLD SECONDS: prints the clipboard once it is no longer OLD
  local deadline text
  deadline=$(awk -v s="$2" 'BEGIN{print s * 10}')
  for _ in $(seq "$deadline"); do
    text=$(xclip -selection clipboard -o 2>/dev/null) || text=$1
    if [ "$text" != "$1" ]; then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
