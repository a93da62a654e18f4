#!/usr/bin/env bash
# script/bootstrap in a copy of the tree, with a stand-in apt-get that installs nothing and an
# apt lock that is a lock file of the test's own: a line in a log as a step begins and ends; a
# wait, with a message, for a run that holds the lock, and a stop with the holder's name once
# the wait is over; a failed step's last line, naming the step and the log; progress in place on
# a terminal; and, run as root in a user's tree (as under sudo), build/ and its log left to the
# tree's owner.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../script/lib.sh"
source "$here/../support/checks.sh"

work=$(mktemp -d)
holder=""
cleanup() {
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/bin"
# Every package is missing. apt-get plans 2 new packages and 1 upgrade, writes each call to
# $work/calls, and prints what the real one prints to a file. FAKE_APT_FAIL fails the install;
# FAKE_APT_PAUSE stops it after one package until that fifo is written.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
case "$*" in
  *--print-uris*)
    echo "1 upgraded, 2 newly installed, 0 to remove and 0 not upgraded."
    echo "After this operation, 12.3 MB of additional disk space will be used."
    exit 0 ;;
esac
echo "$*" >>"$FAKE_APT_CALLS"
case "$*" in
  update*) echo "Hit:1 http://archive.example bookworm InRelease" ;;
  *install*)
    for package in alpha beta gamma; do echo "Get:1 http://archive.example $package"; done
    echo "Unpacking alpha (1.0) ..."
    [ -z "${FAKE_APT_PAUSE:-}" ] || read -r _ <"$FAKE_APT_PAUSE"
    if [ -n "${FAKE_APT_FAIL:-}" ]; then
      echo "E: Failed to fetch http://archive.example/beta.deb  Connection refused"
      exit 100
    fi
    echo "Unpacking beta (1.0) ..."
    echo "Unpacking gamma (1.0) ..."
    for package in alpha beta gamma; do echo "Setting up $package (1.0) ..."; done ;;
esac
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
[ "$1" = -v ] && exit 0
exec "$@"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" FAKE_APT_CALLS="$work/calls" CALCULO_APT_LOCKS="$work/lock"
touch "$work/lock"

new_tree() {  # a fresh copy of the scripts in $work/tree, without build/
  rm -rf "$work/tree" "$work/calls"
  mkdir -p "$work/tree/script"
  cp "$here/../../script/bootstrap" "$here/../../script/lib.sh" "$work/tree/script/"
}
run_bootstrap() {  # sets output and status of script/bootstrap run, its output not a terminal
  status=0
  output=$("$work/tree/script/bootstrap" run 2>&1 </dev/null) || status=$?
}
calls() { cat "$work/calls" 2>/dev/null | cut -d' ' -f1 | tr '\n' ' '; }
log_of_tree() { echo "$work/tree/build/bootstrap.log"; }

# Holds the lock as apt does while it runs, until the test writes to $work/release.
hold_lock() {
  rm -f "$work/release"
  mkfifo "$work/release"
  flock --close "$work/lock" cat "$work/release" >/dev/null &
  holder=$!
  exec {release}>"$work/release"  # returns once cat reads, with the lock taken
}
release_lock() {
  exec {release}>&-
  wait "$holder" || true
  holder=""
}

new_tree
run_bootstrap
check "installs: status" 0 "$status"
check "installs: apt-get's calls" "update install " "$(calls)"
check "installs: a line as each step begins and as it ends" \
  "bootstrap: package index: updating ...|bootstrap: package index: done in 0 s|bootstrap: run set: installing 2 packages (12.3 MB) ...|bootstrap: run set: done in 0 s" \
  "$(sed 's/done in [0-9]* s/done in 0 s/' <<<"$output" | paste -sd'|')"
check "installs: the log holds apt-get's output" 3 "$(grep -c '^Setting up ' "$(log_of_tree)")"

new_tree
FAKE_APT_FAIL=1 run_bootstrap
check "a failed install: status" 1 "$status"
check "a failed install: apt-get's error shown" 1 "$(grep -c '^E: Failed to fetch' <<<"$output")"
check "a failed install: the last line names the step and the log" \
  "bootstrap: stopped: run set: installing 2 packages (12.3 MB) failed with status 100; its whole output is in $(log_of_tree)" \
  "$(tail -n1 <<<"$output")"

new_tree
hold_lock
CALCULO_APT_LOCK_WAIT=0 run_bootstrap
check "a lock held for good: status" 1 "$status"
check "a lock held for good: apt-get never ran" "" "$(calls)"
check "a lock held for good: the last line names the holder" \
  "bootstrap: stopped: package index: updating: waited 0 s for flock (process $holder), which holds $work/lock" \
  "$(tail -n1 <<<"$output")"

# Started while the lock is held; released once bootstrap says it waits. Bootstrap must not
# keep the fifo's writing end, or the holder would never see its end.
new_tree
"$work/tree/script/bootstrap" run >"$work/out" 2>&1 </dev/null {release}>&- &
bootstrap=$!
wait_for 60 grep -q 'waiting for' "$work/out"
check "a lock held for a while: apt-get waits" "" "$(calls)"
check "a lock held for a while: says for whom" \
  "bootstrap: package index: waiting for flock (process $holder) to finish, 0 s" \
  "$(grep 'waiting for' "$work/out" | head -n1 | sed 's/, [0-9]* s$/, 0 s/')"
release_lock
status=0
wait "$bootstrap" || status=$?
check "a lock held for a while: status once it is free" 0 "$status"
check "a lock held for a while: apt-get's calls" "update install " "$(calls)"

# On a terminal the step's line shows how far apt-get has come, while it works.
new_tree
mkfifo "$work/pause"
FAKE_APT_PAUSE="$work/pause" script -qefc "'$work/tree/script/bootstrap' run" "$work/typescript" \
  >/dev/null </dev/null &
bootstrap=$!
wait_for 60 grep -q '1 of 3 unpacked' "$work/typescript"
echo go >"$work/pause"
status=0
wait "$bootstrap" || status=$?
check "on a terminal: status" 0 "$status"
check "on a terminal: the step's last state" \
  "bootstrap: run set: installing 2 packages (12.3 MB) ... done in 0 s" \
  "$(tr '\r' '\n' <"$work/typescript" | sed 's/\x1b\[K//g; s/done in [0-9]* s/done in 0 s/' |
    grep 'run set' | tail -n1)"

# Run as root in a tree that a user owns, as `sudo script/bootstrap` does.
if [ "$(id -u)" -eq 0 ]; then
  new_tree
  chown -R 65534:65534 "$work/tree"
  run_bootstrap
  check "as root in a user's tree: status" 0 "$status"
  check "as root in a user's tree: owner of build/ and its log" "65534:65534 65534:65534" \
    "$(stat -c %u:%g "$work/tree/build" "$(log_of_tree)" | paste -sd' ')"
else
  echo "skipped: as root in a user's tree (needs root)"
fi

finish_checks
