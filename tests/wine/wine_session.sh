# Sourced by the Wine tests: an X server with openbox, a fresh Wine prefix kept warm by one
# wineserver, and the checks the tests share. Everything it starts ends with the test.
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

start_wine_session() {
  start_x_session

  export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
  first_at_exit=(wineserver -k)  # the persistent server, which is no child of the test's
  export WINEDLLOVERRIDES="mscoree,mshtml="  # asks for neither Mono nor Gecko
  echo "wine: preparing a fresh prefix"
  wine wineboot --init >"$work/wineboot.log" 2>&1
  wineserver -w
  wineserver -p  # one server for every start that follows
}

launch_program() {  # launch_program LOCALE COMMAND...: starts it, sets app and window
  LANG=$1 LC_ALL=$1 "${@:2}" >"$work/program.log" 2>&1 &
  app=$!
  find_window 60
}

close_program() {  # sets program_status to the program's exit status
  wmctrl -i -c "$window"
  program_status=0
  wait "$app" || program_status=$?
}
