#!/usr/bin/env bash
# A script that sources script/lib.sh and stops on a failing command ends with one line that
# names the command, the script's line and where its output is: inside functions too, once for
# a subshell, a pipeline or a command substitution, and not again after another such script
# that has said it; or the step, the log and the note that a function names. A failure the
# script handles says nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/script"
cp "$here/../../script/lib.sh" "$work/script/"
# Run by the "nested" case, as script/web runs script/bootstrap.
cat >"$work/script/inner" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/lib.sh"
fails() { false; }
fails
EOF
chmod +x "$work/script/inner"

# name | body, from line 3 of the script "t" | status | its last line, "" where it says nothing
cases=(
  'in a function'
  $'f() {\n  false\n}\nf'
  1 't: stopped: "false" failed with status 1 (line 6); its output is above'

  'in a function called by a function: the line of the outer call'
  $'g() { false; }\nf() { g; }\necho ran\nf'
  1 't: stopped: "false" failed with status 1 (line 6); its output is above'

  'a subshell, once'
  $'(cd / && false)'
  1 't: stopped: "( cd / && false )" failed with status 1 (line 3); its output is above'

  'a pipeline: its statuses'
  $'true | false | cat'
  1 't: stopped: the pipeline that ends in "cat" failed with statuses 0 1 0 (line 3); its output is above'

  'a command substitution, once'
  $'f() { echo a; false; }\nx=$(f)'
  1 't: stopped: "x=$(f)" failed with status 1 (line 4); its output is above'

  'another of these scripts: its own line, and no other'
  'script/inner'
  1 'inner: stopped: "false" failed with status 1 (line 5); its output is above'

  'quietly: the held-back output, then the line that names where it is kept'
  $'quietly sh -c "echo held back; exit 3"'
  3 't: stopped: "sh -c echo held back; exit 3" failed with status 3; its whole output is in /tmp/*'

  'a step named in a function, its log and a note: its name, the log and the note'
  $'f() {\n  local stop_step="the step" stop_log=log stop_note="a hint"\n  sh -c "echo logged; exit 2" >log\n}\nf'
  2 't: stopped: the step failed with status 2; its whole output is in log (a hint)'

  'after such a function: the command again'
  $'f() { local stop_step="the step" stop_note="a hint"; }\nf\nfalse'
  1 't: stopped: "false" failed with status 1 (line 5); its output is above'

  'failures that the script handles'
  $'f() { false; }\nif f; then :; fi\nf || true\n! f\nx=$(f) || true\ny=$(false; echo a)\nquietly true\nwhile f; do :; done'
  0 ''
)

for ((i = 0; i < ${#cases[@]}; i += 4)); do
  name=${cases[i]}
  printf '%s\n%s\n%s\n' 'set -euo pipefail' 'source "$(dirname "$0")/script/lib.sh"' \
    "${cases[i + 1]}" >"$work/t"
  status=0
  output=$(cd "$work" && bash t 2>&1) || status=$?
  expected=${cases[i + 3]}
  check "$name: status" "${cases[i + 2]}" "$status"
  if [ -n "$expected" ]; then
    last=$(tail -n1 <<<"$output")
    [[ "$last" != $expected ]] || last=$expected  # a pattern where the line names a scratch file
    check "$name: the last line" "$expected" "$last"
    check "$name: one line that says it stopped" 1 "$(grep -c 'stopped:' <<<"$output" || true)"
  else
    check "$name: says nothing" "" "$output"
  fi
done
held_back=$(cd "$work" && printf '%s\n' 'set -euo pipefail' 'source script/lib.sh' \
  'quietly sh -c "echo held back; exit 3"' >t && bash t 2>&1 || true)
check "quietly: shows the output of the failed command" "held back" "$(head -n1 <<<"$held_back")"
logged=$(cd "$work" && printf '%s\n' 'set -euo pipefail' 'source script/lib.sh' \
  'stop_log=log; sh -c "echo logged; exit 2" >log' >t && bash t 2>&1 || true)
check "a log named: shows its last lines" "logged" "$(head -n1 <<<"$logged")"

finish_checks
