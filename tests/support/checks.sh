# Sourced by the shell tests: named checks that count their failures, so that a test reports
# every check before it fails.

failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}

finish_checks() {  # the test's verdict: fails if any check did
  echo "$failures failed"
  [ "$failures" -eq 0 ]
}

check_within() {  # check_within SECONDS DESCRIPTION EXPECTED COMMAND...: once COMMAND prints it
  # The check waits for the state it expects, up to SECONDS, and then reports what it saw.
  local deadline=$((SECONDS + $1)) actual
  actual=$("${@:4}" 2>/dev/null) || true
  while [ "$actual" != "$3" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    actual=$("${@:4}" 2>/dev/null) || true
  done
  check "$2" "$3" "$actual"
}
