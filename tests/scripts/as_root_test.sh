#!/usr/bin/env bash
# as_root for a user who is not root and has no sudo (a minimal Debian has none): it runs nothing,
# prints the command to run as root in a form that a shell reads back as the same words, and
# fails. Skips (status 77) where it cannot drop root to nobody.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../script/lib.sh"
source "$here/../support/checks.sh"

as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if [ "$(id -u)" -ne 0 ] || ! "${as_nobody[@]}" true 2>/dev/null; then
  echo "skipped: needs root, to run as nobody"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# What nobody gets: a copy of lib.sh, and a PATH with the tools it uses but no sudo.
cp "$here/../../script/lib.sh" "$work/"
mkdir "$work/bin"
for tool in bash id basename; do
  ln -s "$(command -v "$tool")" "$work/bin/"
done

mkdir -m 777 "$work/out"  # where nobody could leave a trace
trace="$work/out/nobody's trace"
install=(apt-get install -y --no-install-recommends fonts-liberation)
touch_trace=(touch "$trace")
for name in install touch_trace; do
  declare -n words=$name
  status=0
  message=$("${as_nobody[@]}" env -i PATH="$work/bin" bash -c 'source "$1" && shift && as_root "$@"' \
    bootstrap "$work/lib.sh" "${words[@]}" 2>&1) || status=$?
  check "$name: fails" 1 "$status"
  check "$name: says to run it as root" 1 "$(grep -ci 'as root' <<<"$message")"
  eval "read_back=($(sed -n 's/^  //p' <<<"$message"))" || read_back=("not shell words")
  check "$name: the command to run as root" "${words[*]@Q}" "${read_back[*]@Q}"
  unset -n words
done
check "nothing ran" no "$([ -e "$trace" ] && echo yes || echo no)"

as_root "${touch_trace[@]}"
check "as root, the command runs" yes "$([ -e "$trace" ] && echo yes || echo no)"

finish_checks
