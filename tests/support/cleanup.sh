# Sourced by the shell tests that start servers and programs: a scratch folder in `work`, and one
# cleanup as the test ends, however it ends. It runs the command in `first_at_exit` (a server that
# outlives its clients), ends every process the test started and theirs, shows the logs in `work`
# where the test failed, and removes `work`.
work=$(mktemp -d)
first_at_exit=()

descendants() {  # descendants PID: the ids of all processes below PID, deepest first
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child"
  done
}

end_test() {
  local status=$? processes log
  [ "${#first_at_exit[@]}" -eq 0 ] || "${first_at_exit[@]}" >/dev/null 2>&1 || true
  processes=$(descendants $$)
  if [ -n "$processes" ]; then
    kill $processes 2>/dev/null || true
    sleep 0.2
    kill -9 $processes 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ]; then
    for log in "$work"/*.log; do
      [ ! -s "$log" ] || { echo "--- $(basename "$log")"; tail -c 3000 "$log"; }
    done
  fi
  rm -rf "$work"
}
trap end_test EXIT
trap 'exit 1' INT TERM
