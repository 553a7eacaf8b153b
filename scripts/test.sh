#!/usr/bin/env bash
# Installs what is missing, builds the project twice (plain, and with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test of both builds. GUI tests run
# under a virtual X server, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  # One virtual X server for the whole run; GUI tests are marked RUN_SERIAL.
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" </dev/null
}

echo "=== plain build ==="
run_suite build
echo "=== plain build: the window and end-to-end tests again, today 2028-02-29 ==="
# The program's today through OSTREL_TODAY (the windows' and the scripts' one day): a test
# whose result holds only on some days of the year fails on this leap day.
OSTREL_TODAY=2028-02-29 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir build --output-on-failure -j "$jobs" -L gui </dev/null
echo "=== sanitizer build (ASan + UBSan) ==="
# GTK and fontconfig keep caches for the life of the process; leak checks would only
# report those, so the GUI tests turn them off themselves (see tests/).
run_suite build-asan -DOSTREL_SANITIZE=ON -DOSTREL_BUILD_BENCH=OFF
