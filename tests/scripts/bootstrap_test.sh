#!/usr/bin/env bash
# script/bootstrap run, with the real apt-get and dpkg in an apt world of the test's own
# (APT_CONFIG, DPKG_ADMINDIR): a repository of empty packages named as the set's, one of which
# needs a newer version of a package that the world has. Without root or sudo: the lines to run
# as root, which install the set. Then: a line as each step begins and ends in a log, counting
# what apt-get unpacks, upgrades too; the whole output in the log; a rerun that does nothing; on
# a terminal, the count of packages unpacked and set up as dpkg goes; a wait for another run's
# dpkg lock, and for its lock on the package lists, with a last line that names the holder where
# the wait ends; and, run as root in a user's tree, build/ and its log left to the tree's owner.
# All but the first case need root (status 77 without).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../script/lib.sh"
source "$here/../support/checks.sh"

work=$(mktemp -d)
holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"  # for nobody, and for apt's own user
world=$work/world admin=$work/world/root/var/lib/dpkg
mkdir -p "$work/tree/script" "$work/repo" "$work/empty"
cp "$here/../../script/bootstrap" "$here/../../script/lib.sh" "$work/tree/script/"
cat >"$work/apt.conf" <<EOF
Dir::Etc::Main "/dev/null"; Dir::Etc::Parts "$work/empty"; Dir::Etc::SourceParts "$work/empty";
Dir::Etc::SourceList "$work/sources.list"; Dir::Etc::PreferencesParts "$work/empty";
Dir::State "$world/state"; Dir::State::status "$admin/status"; Dir::Cache "$world/cache";
Dir::Log "$world/log"; APT::Sandbox::User "root";
DPkg::Options { "--root=$world/root"; "--log=$world/dpkg.log"; "--force-not-root"; "--force-bad-path"; };
EOF
echo "deb [trusted=yes] file:$work/repo ./" >"$work/sources.list"
export APT_CONFIG=$work/apt.conf DPKG_ADMINDIR=$admin

new_world() {  # an apt world with version 1 of calculo-base installed, and no package lists
  rm -rf "$world" "$work/tree/build"
  mkdir -p "$admin/info" "$admin/updates" "$world/state/lists/partial" \
    "$world/cache/archives/partial" "$world/log"
  touch "$admin/available" "$admin/info/calculo-base.list"
  printf '%s\n' "Package: calculo-base" "Status: install ok installed" "Version: 1" \
    "Architecture: all" "Installed-Size: 1000" "Maintainer: none" "Description: base" >"$admin/status"
}
package() {  # package NAME VERSION [DEPENDS]: an empty package of 1000 KiB in the repository
  mkdir -p "$work/deb/DEBIAN"
  printf '%s\n' "Package: $1" "Version: $2" "Architecture: all" "Installed-Size: 1000" \
    "Maintainer: none" "Description: stand-in" ${3:+"Depends: $3"} >"$work/deb/DEBIAN/control"
  dpkg-deb --build "$work/deb" "$work/repo/$1_$2_all.deb" >/dev/null
  rm -rf "$work/deb"
}
bootstrap() {  # bootstrap [ENV...]: runs it in the tree, not on a terminal; sets output and status
  status=0
  output=$(env "$@" "$work/tree/script/bootstrap" run 2>&1 </dev/null) || status=$?
}
installed() {  # the world's packages that dpkg has installed, with their versions
  dpkg-query -W -f='${db:Status-Status} ${Package} ${Version}\n' |
    awk '$1 == "installed" {print $2, $3}' | sort | paste -sd' '
}
log=$work/tree/build/bootstrap.log

# Without root or sudo: nobody where the test is root, with every tool on PATH but sudo.
new_world
mkdir "$work/no-sudo"
IFS=: read -ra path_folders <<<"$PATH"
for folder in "${path_folders[@]}"; do ln -s -t "$work/no-sudo" "$folder"/* 2>/dev/null || true; done
rm -f "$work/no-sudo/sudo"
as_nobody=()
[ "$(id -u)" -ne 0 ] || as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
output=$("${as_nobody[@]}" env PATH="$work/no-sudo" "$work/tree/script/bootstrap" run 2>&1) ||
  status=$?
check "without root or sudo: status" 1 "$status"
check "without root or sudo: says to run lines as root" \
  "bootstrap: needs root, and there is no sudo. As root, run:" "$(head -n1 <<<"$output")"
check "without root or sudo: the update" "  apt-get update" "$(sed -n 2p <<<"$output")"
install_line=$(sed -n 3p <<<"$output")
set_packages=$(sed -n 's/^  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends //p' \
  <<<"$install_line")
check "without root or sudo: the install" 7 "$(wc -w <<<"$set_packages")"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing (needs root)"
  finish_checks
  exit 77
fi

# The set's packages, the first of which needs version 2 of calculo-base.
package calculo-base 2
for name in $set_packages; do
  package "$name" 1 "$([ "$name" != "${set_packages%% *}" ] || echo 'calculo-base (>= 2)')"
done
(cd "$work/repo" && dpkg-scanpackages . /dev/null >Packages 2>/dev/null)
wanted=$({ echo "calculo-base 2"; printf '%s 1\n' $set_packages; } | sort | paste -sd' ')

sh -c "$(sed -n 's/^  //p' <<<"$output" | paste -sd';')" >/dev/null 2>&1
check "the lines to run as root install the set" "$wanted" "$(installed)"
bootstrap
check "once all is there: does nothing" "0 ''" "$status '$output'"

new_world
bootstrap
check "installs: status" 0 "$status"
check "installs: a line as each step begins and as it ends" \
  "bootstrap: package index: updating ...|bootstrap: package index: done in 0 s|bootstrap: run set: installing 8 packages (7 MB) ...|bootstrap: run set: done in 0 s" \
  "$(sed 's/done in [0-9]* s/done in 0 s/' <<<"$output" | paste -sd'|')"
check "installs: the set, and the newer calculo-base" "$wanted" "$(installed)"
check "installs: the log holds apt-get's output" 1 "$(grep -c '^Setting up calculo-base (2)' "$log")"

# On a terminal the step's line counts the packages as dpkg unpacks and sets them up.
new_world
script -qefc "stty cols 200; '$work/tree/script/bootstrap' run" "$work/typescript" \
  >/dev/null </dev/null
progress=$(tr '\r' '\n' <"$work/typescript" | sed 's/\x1b\[K//g')
check "on a terminal: each package as dpkg unpacks it" "1 2 3 4 5 6 7 8" \
  "$(grep -o '[0-9]* of 8 unpacked' <<<"$progress" | cut -d' ' -f1 | uniq | paste -sd' ')"
check "on a terminal: and as it sets it up" "8 of 8 unpacked, 8 set up" \
  "$(grep -o '[0-9]* of 8 unpacked, [0-9]* set up' <<<"$progress" | tail -n1)"
check "on a terminal: the step's last state" \
  "bootstrap: run set: installing 8 packages (7 MB) ... done in 0 s" \
  "$(sed 's/done in [0-9]* s/done in 0 s/' <<<"$progress" | grep 'run set' | tail -n1)"

hold_lock() {  # hold_lock FILE: holds FILE's lock as apt does, until release_lock; sets holder
  rm -f "$work/release" "$work/held"
  mkfifo "$work/release"
  python3 -c 'import fcntl, os, sys
fcntl.lockf(os.open(sys.argv[1], os.O_RDWR | os.O_CREAT), fcntl.LOCK_EX)
print("held", flush=True)
sys.stdin.read()' "$1" <"$work/release" >"$work/held" &
  holder=$!
  exec {release}>"$work/release"
  wait_for 30 test -s "$work/held"
}
release_lock() {
  exec {release}>&-
  wait "$holder" || true
  holder=""
}

# apt-get waits for the dpkg lock that another run holds, and gives up once its wait is over.
new_world
hold_lock "$admin/lock-frontend"
bootstrap CALCULO_APT_LOCK_WAIT=1 {release}>&-
check "a dpkg lock held for good: status" 100 "$status"
check "a dpkg lock held for good: apt-get names the holder" 1 \
  "$(grep -c "It is held by process $holder (python3)" <<<"$output")"
check "a dpkg lock held for good: the last line names the step and the log" \
  "bootstrap: stopped: run set: installing 8 packages (7 MB) failed with status 100; its whole output is in $log" \
  "$(tail -n1 <<<"$output")"
bootstrap {release}>&- &
wait_for 60 grep -q "It is held by process $holder" "$log"
release_lock
wait $!
check "a dpkg lock held for a while: installs once it is free" "$wanted" "$(installed)"

# The lock of the package lists, which apt-get update does not wait for.
new_world
hold_lock "$world/state/lists/lock"
bootstrap CALCULO_APT_LOCK_WAIT=0 {release}>&-
check "the lists' lock held for good: the last line names the holder" \
  "bootstrap: stopped: package index: updating: waited 0 s for python3 (process $holder), which holds $world/state/lists/lock" \
  "$(tail -n1 <<<"$output")"
script -qefc "stty cols 200; '$work/tree/script/bootstrap' run" "$work/typescript" \
  >/dev/null </dev/null {release}>&- &
bootstrap=$!
wait_for 60 grep -q "waiting for python3 (process $holder) to finish" "$work/typescript"
release_lock
status=0
wait "$bootstrap" || status=$?
check "the lists' lock held for a while: installs once it is free" "0 $wanted" "$status $(installed)"

# Run as root in a tree that a user owns, as `sudo script/bootstrap` does.
new_world
chown -R 65534:65534 "$work/tree"
bootstrap
check "as root in a user's tree: owner of build/ and its log" "0 65534:65534 65534:65534" \
  "$status $(stat -c %u:%g "$work/tree/build" "$log" | paste -sd' ')"

finish_checks
