#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind: the same binary and inputs give the same
# count within a fraction of a percent, however busy the machine) of
#  - start-up to the main window drawn and idle, against the bare frame (bare_frame.cpp),
#    and the peak resident memory of both (run natively, without valgrind);
#  - opening the schedule window (File > Amortization Schedule...) at 60, 360 and 1,200
#    monthly and 5,200 weekly payments;
#  - one character typed into "Extra each month" at the same sizes,
# and prints them as a table, with the growth of an edit from 360 to 5,200 rows.
# Builds what it needs in the given build directory (default: build) and runs under its
# own virtual X server, with a fresh home and GTK's cursor blinking and animations off (so
# that no timer fires depending on how long a step takes).
#
#   bench/callgrind.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target bench_startup_count bench_bare_frame_count bench_window_counts \
  >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' \
  >"$work/config/gtk-3.0/settings.ini"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" NO_AT_BRIDGE=1 LC_ALL=C.UTF-8

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  python3 bench/callgrind_table.py "$build/bench/gui" "$work"
