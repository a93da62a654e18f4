#!/usr/bin/env bash
# The Windows program under Wine, on an X server with openbox: title, client size, centring and
# icon; captions as bold as the Linux program draws them; the reference runs typed in with
# xdotool and every box read back through the Windows clipboard, against the core; the decimal
# comma of a Spanish locale; no maximize; a clean close.
#   wine_test.sh calculo-manual.exe expected_results LINUX_PROGRAM layout.json clipboard_probe.exe
# expected_results gives the core's texts for the reference runs, LINUX_PROGRAM is the Linux build
# of the program, layout.json the layout table (make_page --layout), clipboard_probe.exe the
# test's reader of the Windows clipboard.
set -euo pipefail
exe=$(realpath "$1")
expected_results=$(realpath "$2")
linux_program=$(realpath "$3")
clipboard_probe=$(realpath "$5")
here=$(dirname "$0")
source "$here/wine_session.sh"
source "$here/boxes.sh"
read_layout "$4"
eval "$(python3 "$here/box_facts.py" "$4")"
start_wine_session
start_clipboard_probe

ink_now() {
  xwd -silent -id "$window" >"$work/window.xwd"
  python3 "$here/caption_ink.py" "$work/window.xwd"
}

caption_ink() {  # the caption ink in the window, once drawn: there, and the same in two dumps
  local ink last=none deadline=$((SECONDS + 30))
  ink=$(ink_now)
  until [ "$ink" -gt 0 ] && [ "$ink" = "$last" ] || [ "$SECONDS" -ge "$deadline" ]; do
    last=$ink
    ink=$(ink_now)
  done
  echo "$ink"
}

# --- the Linux program on the same screen, for the weight of its captions
launch_program C.UTF-8 "$linux_program"
linux_ink=$(caption_ink)
close_program

# --- first start: an English locale, results with a decimal point
launch_program C.UTF-8 wine "$exe"
check "title" "$window_title" "$(xdotool getwindowname "$window")"
check_within 10 "client area at opening" "${window_width}x$window_height" geometry
check_centred
icons() { xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '; }
check_within 10 "window icons" "Icon (16 x 16) Icon (32 x 32) " icons
wine_ink=$(caption_ink)
# Regular captions have about two thirds of the bold ones' ink.
check "captions as bold as on Linux ($wine_ink against $linux_ink pixels of ink)" "yes" \
  "$(awk -v w="$wine_ink" -v l="$linux_ink" 'BEGIN{print (w >= 0.85 * l ? "yes" : "no")}')"

wait_for_keys

# Each line: what to type over each input (empty: leave it), then the results R(0) to R(13). The
# boxes are read in the tab order, each typed input as soon as it is typed.
runs=0
declare -A wanted
while IFS='|' read -r -a row; do
  runs=$((runs + 1))
  for i in "${!inputs[@]}"; do
    [ -n "${row[$i]}" ] || continue
    type_into "${inputs[$i]}" "${row[$i]}"
    read_box "${inputs[$i]}"
    check "run $runs: ${inputs[$i]} holds what was typed" "${row[$i]}" "$box_text"
  done
  for i in "${!results[@]}"; do
    wanted[${results[$i]}]=${row[$((${#inputs[@]} + i))]-}
  done
  for box in "${tab_stops[@]}"; do
    [ -n "${wanted[$box]+set}" ] || continue
    read_box "$box"
    check "run $runs: $box" "${wanted[$box]}" "$box_text"
  done
done < <("$expected_results" .)

# Once openbox has handled the request, the window is as it was, or soon is.
check_openbox_maximizes
request_maximize "$window"
wm_round_trip
check_within 10 "size after a maximize request" "${window_width}x$window_height" geometry
check_within 10 "not maximized after a maximize request" "0" maximized

close_program
check "exit status after close" "0" "$program_status"

# --- second start: a Spanish locale, results with a decimal comma
launch_program es_ES.UTF-8 wine "$exe"
IFS='|' read -r -a row < <("$expected_results" ,)  # the opening results, with a decimal comma
wait_for_keys
read_box "${results[0]}"
check "es_ES: ${results[0]} at start" "${row[${#inputs[@]}]}" "$box_text"
close_program
check "es_ES: exit status after close" "0" "$program_status"

finish_checks
