# Shared by the scripts in this folder and the shell tests: source it, do not run it.

# Under `set -e` a failing command stops the script. Its last line then names the command, the
# line of the script that ran it, and where its output is, so that none stops silently.
# errtrace carries the trap into functions, where bash would otherwise skip it. A subshell or a
# command substitution that fails says nothing itself: the command around it fails and says it,
# once. Nor does another of these scripts, run by this one: it has already said why it stopped,
# unless a signal ended it.
set -o errtrace
lib_subshell=$BASH_SUBSHELL
trap 'lib_stopped $? "$BASH_COMMAND" "${PIPESTATUS[*]}"' ERR
lib_stopped() {  # lib_stopped STATUS COMMAND PIPESTATUS
  [ "$BASH_SUBSHELL" -eq "$lib_subshell" ] || return 0
  if [[ "$2" == script/* ]] && [ "$1" -lt 128 ]; then
    return 0
  fi
  # The outermost caller's line: where in the script a failing function was called. A script
  # file's bottom frame is "main", at line 0; `bash -c` has none.
  local line=${BASH_LINENO[-1]}
  [ "${FUNCNAME[-1]}" != main ] || line=${BASH_LINENO[-2]}
  local what="\"$2\" failed with status $1"
  # BASH_COMMAND names a pipeline's last command, whichever of them failed.
  [ "${3// /}" = "$3" ] || what="the pipeline that ends in \"$2\" failed with statuses $3"
  echo "$(basename "$0"): stopped: $what (line $line); its output is above" >&2
}

die() {  # die MESSAGE...: says why on standard error and stops the script
  echo "$(basename "$0"): $*" >&2
  exit 1
}

quietly() {  # quietly COMMAND...: runs it with its output held back, unless it fails
  local output status=0
  output=$("$@" 2>&1) || status=$?
  [ "$status" -ne 0 ] || return 0
  printf '%s\n' "$output" >&2
  die "stopped: \"$*\" failed with status $status; its output is above"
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
    [ "$SECONDS" -lt "$deadline" ] || die "stopped: timed out waiting for: $*"
    sleep 0.1
  done
}

build_page_for_browser() {  # builds the page (script/web) and what drives a browser; prints its path
  script/web >&2  # its output stays in view: a compiler error must show
  install_playwright >&2
  echo "build/web/$(cat build/web/page-file)"
}

install_playwright() {  # installs the npm packages of package-lock.json, Playwright among them
  # Playwright drives Debian's chromium, puppeteer-core its firefox-esr (tests/web/browsers/):
  # neither may ever fetch a browser.
  export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
  local status=0
  npm ci --no-audit --no-fund --no-update-notifier || status=$?
  [ "$status" -eq 0 ] ||
    die "stopped: \"npm ci\" failed with status $status; its output is above" \
      "(it fetches the packages of package-lock.json from the npm registry)"
}
