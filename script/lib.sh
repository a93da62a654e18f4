# Shared by the scripts in this folder and the shell tests: source it, do not run it.

# Under `set -e` a failing command stops the script: say which one, so that none stops silently.
trap 'lib_status=$?; echo "$(basename "$0"): stopped: \"$BASH_COMMAND\" failed with status $lib_status" >&2' ERR

die() {  # die MESSAGE...: says why on standard error and stops the script
  echo "$(basename "$0"): $*" >&2
  exit 1
}

can_be_root() {  # succeeds where as_root can run a command: we are root, or sudo is there
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

needs_root() {  # needs_root COMMAND_LINE...: stops, saying which shell lines to run as root
  {
    echo "$(basename "$0"): needs root, and there is no sudo. As root, run:"
    printf '  %s\n' "$@"
  } >&2
  exit 1
}

as_root() {  # as_root COMMAND...: runs it as root, through sudo unless we already are
  local line
  if ! can_be_root; then
    line=$(printf '%q ' "$@")
    needs_root "${line% }"
  elif [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

wait_for() {  # wait_for SECONDS COMMAND...: polls until COMMAND succeeds, or dies on time-out
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || die "timed out waiting for: $*"
    sleep 0.1
  done
}

build_page_for_browser() {  # builds the page (script/web) and what drives a browser; prints its path
  script/web >/dev/null
  install_playwright >&2
  echo "build/web/$(cat build/web/page-file)"
}

install_playwright() {  # installs the npm packages of package-lock.json, Playwright among them
  # Playwright drives Debian's chromium (tools/chromium.mjs), puppeteer-core its firefox-esr
  # (tools/firefox.mjs): neither may ever fetch a browser.
  export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
  npm ci --silent
}
