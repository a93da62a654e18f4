# Shared by the scripts in this folder and the shell tests: source it, do not run it.

# Under `set -e` a failing command stops the script. Its last line then names the command, the
# line of the script that ran it, and where its output is, so that none stops silently.
# errtrace carries the trap into functions, where bash would otherwise skip it. A subshell or a
# command substitution that fails says nothing itself: the command around it fails and says it,
# once. Nor does another of these scripts, run by this one: it has already said why it stopped,
# unless a signal ended it.
# Where a script knows more about a command, it says so in these, which the last line reads (as
# `local` in a function, they end with it):
#   stop_step  what failed, named in place of the command
#   stop_log   where the command's output went: its last lines are shown, and the log named
#   stop_note  what else helps, in brackets at the end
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
  local what="\"$2\" failed with status $1 (line $line)" where="its output is above"
  # BASH_COMMAND names a pipeline's last command, whichever of them failed.
  [ "${3// /}" = "$3" ] || what="the pipeline that ends in \"$2\" failed with statuses $3 (line $line)"
  [ -z "${stop_step:-}" ] || what="$stop_step failed with status $1"
  if [ -n "${stop_log:-}" ]; then
    tail -n 40 "$stop_log" >&2
    where="its whole output is in $stop_log"
  fi
  echo "$(basename "$0"): stopped: $what; $where${stop_note:+ ($stop_note)}" >&2
}

die() {  # die MESSAGE...: says why on standard error and stops the script
  echo "$(basename "$0"): $*" >&2
  exit 1
}

quietly() {  # quietly COMMAND...: runs it with its output held back in a file, unless it fails
  local stop_step="\"$*\"" stop_log
  stop_log=$(mktemp)
  "$@" >"$stop_log" 2>&1
  rm "$stop_log"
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

# The X screen of the tests and the benchmark that need one: a desktop's size, in true colour (an
# 8-bit default screen breaks Qt).
xvfb_width=1280 xvfb_height=1024
start_xvfb() {  # start_xvfb FOLDER: an X server, its log in FOLDER; sets DISPLAY and xvfb_pid
  # -noreset: the server would start afresh whenever its last client leaves, and turn away a
  # client that connects just then.
  Xvfb -displayfd 3 -screen 0 "${xvfb_width}x${xvfb_height}x24" -nolisten tcp -noreset \
    3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  wait_for 30 test -s "$1/display"
  export DISPLAY=":$(head -n1 "$1/display")"
}

built_page() {  # prints the path of the page that the web build wrote
  echo "build/web/$(cat build/web/page-file)"
}

build_page_for_browser() {  # builds the page (script/web) and what drives a browser; prints its path
  script/web >&2  # its output stays in view: a compiler error must show
  install_playwright >&2
  built_page
}

install_playwright() {  # installs the npm packages of package-lock.json, Playwright among them
  # Playwright drives Debian's chromium, puppeteer-core its firefox-esr (tests/web/browsers/):
  # neither may ever fetch a browser.
  export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
  local stop_step='"npm ci"' stop_note="it fetches the packages of package-lock.json from the npm registry"
  npm ci --no-audit --no-fund --no-update-notifier
}

# A long step shows that it is alive, on one line. On a terminal the line changes in place; a
# log, where a half line may not show, gets a line as the step begins, one at least every 30 s
# while it works, and one as it ends.
step_begins() {  # step_begins NAME DOING: "bootstrap: package index: updating ..."
  step_name=$1 step_line="$(basename "$0"): $1: $2 ..." step_start=$SECONDS step_said=$SECONDS
  if [ -t 1 ]; then
    step_columns=$(tput cols 2>/dev/null) || step_columns=80
    printf '%s' "$step_line"
  else
    echo "$step_line"
  fi
}

step_shows() {  # step_shows STATE: how far the step has come
  [ "$1" != "${step_shown:-}" ] || return 0
  step_shown=$1
  if [ -t 1 ]; then
    local line="$step_line $1"
    printf '\r\033[K%s' "${line:0:step_columns-1}"
  elif [ $((SECONDS - step_said)) -ge 30 ]; then
    echo "$(basename "$0"): $step_name: $1"
    step_said=$SECONDS
  fi
}

step_ends() {  # step_ends STATE: the step's last word, "done in 12 s"
  if [ -t 1 ]; then
    printf '\r\033[K%s %s\n' "$step_line" "$1"
  else
    echo "$(basename "$0"): $step_name: $1"
  fi
}

step_run() {  # step_run LOG COMMAND...: runs COMMAND as the step begun last, its output in LOG
  # It shows how far the step has come, each second and on each line that COMMAND writes to
  # file descriptor 3: the `state` that the caller's function step_state makes of those lines,
  # or else the last line that COMMAND wrote to LOG. Should COMMAND fail, the script stops,
  # naming LOG.
  local stop_log=$1 state="" line shown before
  before=$(stat -c %s "$1")
  { "${@:2}" 3>&1 >>"$1" 2>&1 </dev/null && echo "exit: 0" || echo "exit: $?"; } |
    while IFS= read -r -t 1 line || [ $? -gt 128 ]; do
      case $line in
        "exit: 0")
          step_ends "done in $((SECONDS - step_start)) s"
          exit 0
          ;;
        "exit: "*)
          step_ends "failed after $((SECONDS - step_start)) s"
          exit "${line#exit: }"
          ;;
        ?*) step_state "$line" ;;
      esac
      shown=${state:-$(tail -c "+$((before + 1))" "$stop_log" | tail -n 1)}
      step_shows "${shown:+$shown, }$((SECONDS - step_start)) s"
    done
}
