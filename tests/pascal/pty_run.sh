#!/bin/sh
# Runs a generated program under a pseudo-terminal of 80x25 (tmux, UTF-8
# locale), presses keys and checks the screen:
#   pty_run.sh DIR SCENARIO
# SCENARIO is one of: options (a new design with every option), help (a new
# design with Help only), rich (menu bars, a popup, links, status keys),
# tools (links to the tool objects), makeres (the resource maker of the rich
# design).
set -u
dir=$1
scenario=$2
cd "$dir" || exit 1
sock="vexlo-pty-$$"
tmx() { tmux -L "$sock" -f /dev/null "$@"; }
fail() {
  echo "FAILED: $*"
  echo "---- screen ----"
  tmx capture-pane -p -t run 2>/dev/null
  tmx kill-server 2>/dev/null
  exit 1
}
screen() { tmx capture-pane -p -t run; }
row() { screen | sed -n "$1p"; }
# wait_for ROW PATTERN: polls until screen row ROW (0 = any row) matches
# the grep pattern, for at most 10 seconds.
wait_for() {
  i=0
  while [ $i -lt 100 ]; do
    if [ "$1" = 0 ]; then
      screen | grep -q -- "$2" && return 0
    else
      row "$1" | grep -q -- "$2" && return 0
    fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "row $1 never showed [$2]"
}
keys() { tmx send-keys -t run "$@"; sleep 0.3; }
# close PATTERN: presses Esc until PATTERN has left the screen. A single Esc
# is held as an Alt prefix until the next key (Esc Esc is Esc), so it takes
# two presses, and more when they come too close together.
close() {
  n=0
  while [ $n -lt 6 ]; do
    tmx send-keys -t run Escape
    sleep 0.5
    screen | grep -q -- "$1" || return 0
    n=$((n + 1))
  done
  fail "[$1] stayed on the screen"
}
# wait_exit: waits for the program to end, fails unless its exit code is 0.
wait_exit() {
  i=0
  while [ $i -lt 100 ] && [ ! -f rc.txt ]; do
    sleep 0.1
    i=$((i + 1))
  done
  [ -f rc.txt ] || fail "the program did not end"
  rc=$(cat rc.txt)
  [ "$rc" = 0 ] || fail "exit code $rc"
}

case $scenario in
  makeres) program=./MAKERES ;;
  *) program=./PROG ;;
esac
rm -f rc.txt ASKED.TXT
tmx new-session -d -s run -x 80 -y 25 \
  "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm $program; echo \$? > rc.txt; sleep 30" ||
  { echo "FAILED: tmux did not start"; exit 1; }

case $scenario in
  options)
    # The first menu's title, character 240, and the clock on the top line.
    wait_for 1 '≡.*[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
    wait_for 25 'F1 Help  F10 Menu  Alt+X Exit'
    keys F1
    wait_for 0 'Welcome to the demo'
    # Tab selects the cross reference, Enter follows it.
    keys Tab
    keys Enter
    wait_for 0 'This is the second topic'
    close 'second topic'
    keys M-x
    wait_exit
    ;;
  help)
    wait_for 1 '≡'
    wait_for 25 'F1 Help  F10 Menu  Alt+X Exit'
    keys F1
    wait_for 0 'Welcome to the demo'
    close 'Welcome to the demo'
    # The status keys work also while a menu is open.
    keys F10
    keys Enter
    wait_for 0 'About'
    keys F1
    wait_for 0 'Welcome to the demo'
    close 'About'
    keys M-x
    wait_exit
    ;;
  rich)
    wait_for 1 '≡  Objects'
    wait_for 25 'F1 Help  F10 Menu  Alt+X Exit  F4 Pop'
    # F3 is the key of the menu item whose command is linked to the
    # second menu bar.
    keys F3
    wait_for 1 'File  Quit'
    # F4, a status key linked to the popup menu.
    keys F4
    wait_for 0 'Main bar'
    wait_for 25 'The first item of the popup'
    close 'Main bar'
    keys M-x
    wait_exit
    ;;
  tools)
    wait_for 1 '≡  Objects'
    # About... shows the unit in a text viewer window.
    keys F10
    keys Enter
    keys Enter
    wait_for 0 'unit DEMO;'
    # The popup's item One: its command opens the calculator.
    keys F4
    wait_for 0 'Main bar'
    keys o
    wait_for 0 'Calculator'
    keys 1 2 +
    keys 3 0 =
    wait_for 0 ' 42 '
    close 'Calculator'
    # F5 runs the user code: an input box whose text it writes to ASKED.TXT.
    # A typed é arrives as two UTF-8 bytes and must become the one code page
    # 437 character 130.
    keys F5
    wait_for 0 'Ask'
    tmx send-keys -t run -l 'é'
    sleep 0.3
    keys Enter
    i=0
    while [ $i -lt 50 ] && [ ! -s ASKED.TXT ]; do sleep 0.1; i=$((i + 1)); done
    [ "$(tr -d '\r' < ASKED.TXT 2>/dev/null)" = "1 130" ] ||
      fail "the input box gave [$(cat ASKED.TXT 2>/dev/null)], expected [1 130]"
    keys M-x
    wait_exit
    ;;
  makeres)
    wait_exit
    [ -s Rich.TVR ] || fail "MAKERES wrote no resource file"
    [ "$(head -c 4 Rich.TVR)" = FBPR ] || fail "Rich.TVR is not a resource file"
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
tmx kill-server 2>/dev/null
echo "passed: $scenario"
exit 0
