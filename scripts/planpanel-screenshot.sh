#!/usr/bin/env bash
# Captures the plan panel alone (tests/gui/planpanel_preview.cpp) on a virtual X server, in
# the default theme and in Adwaita's dark one, for a look at its layout:
#
#   scripts/planpanel-screenshot.sh [build-dir] [output-dir]   (defaults: build, build)
#
# writes planpanel-light.png, planpanel-dark.png and planpanel-date.png (a prepayment from a
# date selected).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-$build}
cmake --build "$build" -j2 --target planpanel_preview
mkdir -p "$out"

capture() { # theme file [selected row]
  env ${1:+GTK_THEME=$1} NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    set -euo pipefail
    "$1" $3 &
    pid=$!
    trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Plan panel preview\$" | head -n 1)
    sleep 1
    import -window "$window" "$2"
  ' capture "$build/tests/gui/planpanel_preview" "$2" "${3:-0}"
}

capture "" "$out/planpanel-light.png"
capture Adwaita:dark "$out/planpanel-dark.png"
# A prepayment from a date: the date picker in place of the payment number.
capture "" "$out/planpanel-date.png" 1
echo "wrote $out/planpanel-light.png, planpanel-dark.png and planpanel-date.png"
