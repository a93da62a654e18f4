#!/usr/bin/env bash
# install_playwright (script/web --test, script/bench, script/screenshot --web) where the npm
# registry cannot be reached: npm's own error is shown, and the script stops with a line that
# names the step and where its output is. The registry is an address on 127.0.0.1 where nothing
# listens, the cache an empty folder; nothing is fetched. Skips (status 77) without npm.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/checks.sh"

if ! command -v npm >/dev/null; then
  echo "skipped: needs npm"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../../package.json" "$here/../../package-lock.json" "$work/"

port=""
for candidate in 9 1 7; do  # ports where nothing listens on a Debian machine
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
    port=$candidate
    break
  fi
done
if [ -z "$port" ]; then
  echo "skipped: a port on 127.0.0.1 where nothing listens"
  exit 77
fi

status=0
output=$(cd "$work" &&
  npm_config_registry="http://127.0.0.1:$port/" npm_config_cache="$work/cache" \
    npm_config_fetch_retries=0 npm_config_fetch_timeout=5000 \
    bash -c 'set -euo pipefail; source "$1"; install_playwright' web \
    "$here/../../script/lib.sh" 2>&1) || status=$?

check "fails" 1 "$status"
check "npm's error is shown" 1 "$(grep -c -m1 'ECONNREFUSED' <<<"$output" || true)"
check "the last line names the step and where its output is" \
  'web: stopped: "npm ci" failed with status 1; its output is above (it fetches the packages of package-lock.json from the npm registry)' \
  "$(tail -n1 <<<"$output")"
check "nothing installed" no "$([ -e "$work/node_modules/playwright" ] && echo yes || echo no)"

finish_checks
