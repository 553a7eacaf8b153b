#!/usr/bin/env bash
# End to end through the desktop's accessibility interface (AT-SPI), as a screen reader
# reads the program: on a private D-Bus session bus of its own, starts the accessibility
# bus and its registry, starts the built program with its accessibility bridge on, and runs
# accessibility_end_to_end.py, which walks both windows, reads the schedule table and the
# chart and closes the schedule window. Then closes the program as a window manager does
# (farewell included), checks that it exits with status 0, and ends the buses.
#
# usage: accessibility_end_to_end.sh <program> <xwindow tool>
set -euo pipefail

# Everything below runs on a session bus of its own, which dbus-run-session ends with it.
if [ -z "${OSTREL_PRIVATE_SESSION_BUS:-}" ]; then
  exec env OSTREL_PRIVATE_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@" </dev/null
fi

program=$1
xwindow=$2
here=$(cd "$(dirname "$0")" && pwd)
fail_context=accessibility
accessibility_bridge=on
# shellcheck source=e2e_common.sh
source "$here/e2e_common.sh"

# The Python that has the AT-SPI binding (Debian's, whatever python3 comes first on PATH).
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || fail "no python3 with the AT-SPI binding (python3-pyatspi)"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no $launcher (at-spi2-core)"

# The accessibility bus, as a desktop session starts it, in a process group of its own:
# the bus launcher, the bus it launches and the registry that bus starts all end with the
# group.
bus_group=
end_buses() {
  cleanup
  if [ -n "$bus_group" ]; then
    kill -TERM -- "-$bus_group" 2>/dev/null || true
    wait "$bus_group" 2>/dev/null || true
  fi
}
trap end_buses EXIT
setsid "$launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
bus_group=$!

a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until 10 a11y_bus_up || fail "the accessibility bus did not start: $(cat "$work/bus-launcher.log")"

# The stand-in browser that the farewell opens.
install_browser stand-in-browser "$work/addresses" 0
start_program PATH="$work/bin:$PATH" BROWSER="$work/bin/stand-in-browser" --
window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"

"$python" "$here/accessibility_end_to_end.py" "$pid" "$window" "$here/../schedule" ||
  fail "the program does not read as it should through the accessibility interface"

close_with_farewell "$window"
expect_clean_exit
echo "the program exited with status 0"
