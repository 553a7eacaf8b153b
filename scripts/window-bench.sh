#!/usr/bin/env bash
# Measures the schedule window's speed and prints the figures (no pass or fail): opening
# it, one key typed at 60 to 5200 rows and with a plan of 2200 entries that do nothing
# (bench_schedule_window), and the schedule table alone (bench_schedule_table). Both run
# with the toolkit's accessibility bridge on, on an accessibility bus of their own, as the
# program runs on a desktop: the table's accessible object then does its work for every
# row the table is told of.
#
#   scripts/window-bench.sh [build-dir] [window|table]   (both by default)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
only=${2:-}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target bench_schedule_window bench_schedule_table

if [ -z "${OSTREL_PRIVATE_SESSION_BUS:-}" ]; then
  exec env OSTREL_PRIVATE_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@" </dev/null
fi
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_group=$!
trap 'kill -TERM -- "-$bus_group" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.2
done
unset NO_AT_BRIDGE

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -e
  build=$1 only=$2
  if [ "$only" != table ]; then
    echo "== schedule window: opening, one key typed, rebuilds"
    "$build/bench/gui/bench_schedule_window"
  fi
  if [ "$only" != window ]; then
    echo "== schedule table alone"
    "$build/bench/gui/bench_schedule_table"
  fi
' bench "$build" "$only"
