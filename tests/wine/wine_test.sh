#!/usr/bin/env bash
# The Windows program under Wine, on an X server with openbox: title, client size, centring and
# icon; captions as bold as the Linux program draws them; the whole-run rows typed in with
# xdotool and read back through the clipboard, against the core; the decimal comma of a Spanish
# locale; no maximize; a clean close.
#   wine_test.sh PATH/TO/calculo-manual.exe PATH/TO/expected_results PATH/TO/linux/calculo-manual
#     PATH/TO/layout.json
set -euo pipefail
exe=$(realpath "$1")
expected_results=$(realpath "$2")
linux_program=$(realpath "$3")
here=$(dirname "$0")
source "$here/wine_session.sh"
read_layout "$4"
start_wine_session

# Tab order from D(0), the focus at start: D(0) D(1) D(3) D(4) R(0)-R(7) R(10) R(13) R(11) R(12)
# R(8) R(9) Picture1.
tab_order=(D0 D1 D3 D4 R0 R1 R2 R3 R4 R5 R6 R7 R10 R13 R11 R12 R8 R9 Picture1)
focus=0
focus_box() {  # focus_box NAME: tabs forward from the box in focus to NAME
  local target
  for target in "${!tab_order[@]}"; do
    [ "${tab_order[$target]}" = "$1" ] && break
  done
  local steps=$(((target - focus + ${#tab_order[@]}) % ${#tab_order[@]}))
  if [ "$steps" -gt 0 ]; then
    xdotool key --delay 30 $(printf 'Tab %.0s' $(seq "$steps"))
  fi
  focus=$target
}

copies=0
read_box() {  # read_box NAME EXPECTED: sets box_text to the box's text, copied to the clipboard
  focus_box "$1"
  # Copying an empty box copies nothing, so the clipboard keeps a marker, which reads as empty.
  # Wine hands a copy to X with a lag: poll for it, and copy once more if nothing arrives.
  copies=$((copies + 1))
  local marker="nothing copied $copies" wait=6 attempt
  [ -n "$2" ] || wait=1.5
  printf '%s' "$marker" | xclip -selection clipboard -i
  box_text=""
  for attempt in 1 2; do
    xdotool key --delay 30 ctrl+a ctrl+c
    if box_text=$(poll_clipboard "$marker" "$wait"); then
      return
    fi
  done
  box_text=""
}

# A new window takes keys only once Wine and the program have the focus in D(0): until a copy
# from the focused box brings D(0)'s text, keys could be lost and every Tab count off by one.
wait_for_keys() {  # wait_for_keys D0_TEXT
  local deadline=$((SECONDS + 30))
  focus=0
  read_box D0 "$1"
  until [ "$box_text" = "$1" ] || [ "$SECONDS" -ge "$deadline" ]; do
    read_box D0 "$1"
  done
  check "the program takes keys, with the focus in D(0)" "$1" "$box_text"
}

type_into() {  # type_into NAME TEXT: replaces the box's text by typing TEXT, key by key
  focus_box "$1"
  xdotool key --delay 30 ctrl+a
  xdotool type --delay 40 -- "$2"
}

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
check "title" "CALCULO MANUAL" "$(xdotool getwindowname "$window")"
check_within 10 "client area at opening" "599x454" geometry
check_centred 599 454
icons() { xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '; }
check_within 10 "window icons" "Icon (16 x 16) Icon (32 x 32) " icons
wine_ink=$(caption_ink)
# Regular captions have about two thirds of the bold ones' ink.
check "captions as bold as on Linux ($wine_ink against $linux_ink pixels of ink)" "yes" \
  "$(awk -v w="$wine_ink" -v l="$linux_ink" 'BEGIN{print (w >= 0.85 * l ? "yes" : "no")}')"

wait_for_keys 0.20

# Each line: what to type over D(0), D(1), D(3), D(4) (empty: leave it), then R(0) to R(13).
inputs=(D0 D1 D3 D4)
results=(R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13)
runs=0
while IFS='|' read -r -a row; do
  runs=$((runs + 1))
  for i in 0 1 2 3; do
    [ -z "${row[$i]}" ] || type_into "${inputs[$i]}" "${row[$i]}"
  done
  for i in "${!results[@]}"; do
    want=${row[$((4 + i))]-}
    read_box "${results[$i]}" "$want"
    check "run $runs: ${results[$i]}" "$want" "$box_text"
  done
done < <("$expected_results" .)

# Once openbox has handled the request, the window is as it was, or soon is.
check_openbox_maximizes
request_maximize "$window"
wm_round_trip
check_within 10 "size after a maximize request" "599x454" geometry
check_within 10 "not maximized after a maximize request" "0" maximized

close_program
check "exit status after close" "0" "$program_status"

# --- second start: a Spanish locale, results with a decimal comma
launch_program es_ES.UTF-8 wine "$exe"
wait_for_keys 0.20
read_box R0 2,0944
check "es_ES: R(0) at start" "2,0944" "$box_text"
close_program
check "es_ES: exit status after close" "0" "$program_status"

finish_checks
