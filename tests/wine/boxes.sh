# Sourced by wine_test.sh: the window's boxes under Wine, reached by Tab, typed into with xdotool
# and read back through the Windows clipboard. The caller has run box_facts.py, and sets window,
# and clipboard_probe to the path of clipboard_probe.exe.
#
# A read knows, rather than guesses, what a box holds. Windows numbers every change of its
# clipboard, and copying an empty box changes nothing; so the clipboard is emptied, the box
# copied, and the number read again once the program has handled the copy. That it has is seen
# on screen: the copy is followed by a Tab, and the program handles keys in order, so once the
# next box is drawn with Fusion's focus edge, or this one without it, the copy has run.

start_clipboard_probe() {
  coproc probe { wine "$clipboard_probe" 2>"$work/clipboard_probe.log"; }
}

ask_probe() {  # ask_probe REQUEST: sets probe_answer to the probe's answer
  echo "$1" >&"${probe[1]}"
  IFS= read -r probe_answer <&"${probe[0]}" ||
    die "the clipboard probe ended; its errors are in $work/clipboard_probe.log"
  [[ "$probe_answer" != error:* ]] || die "the clipboard probe: $probe_answer"
}

edge_colour() {  # edge_colour BOX: the colour drawn now at the middle of BOX's top edge, rrggbb
  local x y header endian=big pixel
  read -r x y <<<"${focus_point[$1]}"
  xwd -silent -id "$window" >"$work/window.xwd"
  # The dump's header: its size (0), byte order (7), bits per pixel (11), bytes per line (12)
  # and number of colours (19), then the colours, then the pixels.
  read -r -a header <<<"$(od -An -tu4 --endian=big -N100 "$work/window.xwd" | tr '\n' ' ')"
  [ "${header[11]}" -eq 32 ] || die "xwd: ${header[11]} bits per pixel, expected 32"
  [ "${header[7]}" -ne 0 ] || endian=little
  local at=$((header[0] + 12 * header[19] + y * header[12] + 4 * x))
  pixel=$(od -An -tu4 --endian=$endian -N4 -j "$at" "$work/window.xwd")
  printf '%06x\n' $((pixel & 0xFFFFFF))
}

drawn() { [ "$(edge_colour "$1")" = "$2" ]; }  # drawn BOX COLOUR: whether BOX's edge shows it

focus=0  # the box in focus, as an index into tab_stops
next_stop() { echo $((($1 + 1) % ${#tab_stops[@]})); }

focus_box() {  # focus_box BOX: tabs forward from the box in focus to BOX
  local target
  for target in "${!tab_stops[@]}"; do
    [ "${tab_stops[$target]}" = "$1" ] && break
  done
  [ "${tab_stops[$target]}" = "$1" ] || die "$1 is not in the tab order"
  local steps=$(((target - focus + ${#tab_stops[@]}) % ${#tab_stops[@]}))
  if [ "$steps" -gt 0 ]; then
    xdotool key --delay 30 $(printf 'Tab %.0s' $(seq "$steps"))
  fi
  focus=$target
}

type_into() {  # type_into BOX TEXT: replaces the box's text by typing TEXT, key by key
  focus_box "$1"
  xdotool key --delay 30 ctrl+a
  xdotool type --delay 40 -- "$2"
}

copied_text() {  # copied_text MARK: sets box_text to what was copied since the probe's MARK
  ask_probe read
  if [ "${probe_answer%% *}" = "$1" ]; then
    box_text=""  # nothing copied: the box is empty
  elif [ "$probe_answer" = "${probe_answer#* }" ]; then
    die "the clipboard changed, but holds no text"
  else
    printf -v box_text '%b' "${probe_answer#* }"
  fi
}

read_box() {  # read_box BOX: sets box_text to the box's text, copied to the clipboard
  focus_box "$1"
  # The box drawn with the focus: every key sent before is handled, no Tab lost and no copy still
  # to come. A box outside the client area shows nothing; its read does not need it.
  [ -z "${focus_point[$1]-}" ] || wait_for 30 drawn "$1" "$focus_edge"
  # What shows that the Tab after the copy is handled: the next box gaining the focus edge or,
  # where the next shows none, this one losing it.
  local next=${tab_stops[$(next_stop "$focus")]}
  local shown=$next before=$box_edge after=$focus_edge
  [ -n "${focus_point[$next]-}" ] || shown=$1 before=$focus_edge after=$box_edge
  [ -n "${focus_point[$shown]-}" ] || die "neither $1 nor $next shows the focus"
  wait_for 30 drawn "$shown" "$before"
  ask_probe mark
  local mark=$probe_answer
  xdotool key --delay 30 ctrl+a ctrl+c Tab
  focus=$(next_stop "$focus")
  wait_for 30 drawn "$shown" "$after"
  copied_text "$mark"
}

wait_for_keys() {  # waits until the program takes keys, with the focus in the first tab stop
  # Keys sent while Wine is still giving the window the focus are lost. A copy is harmless to
  # repeat: copy the box in focus until a copy arrives, then read the box. A copy still to come
  # is of the same box, and the Tab that ends the read shows every one done.
  local first=${tab_stops[0]} deadline=$((SECONDS + 30)) mark
  focus=0
  wait_for 30 drawn "$first" "$focus_edge"
  while :; do
    ask_probe mark
    mark=$probe_answer
    xdotool key --delay 30 ctrl+a ctrl+c
    wait_for_copy 2 "$mark" && break
    [ "$SECONDS" -lt "$deadline" ] || die "the program takes no keys"
  done
  read_box "$first"
  check "the program takes keys, with the focus in $first" "${opening_text[$first]}" "$box_text"
}

wait_for_copy() {  # wait_for_copy SECONDS MARK: succeeds once something was copied since MARK
  local deadline=$((SECONDS + $1))
  while [ "$SECONDS" -le "$deadline" ]; do
    ask_probe read
    [ "${probe_answer%% *}" = "$2" ] || return 0
    sleep 0.1
  done
  return 1
}
