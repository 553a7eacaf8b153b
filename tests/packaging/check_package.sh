#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and file list.
# In CI (CI=true, as root) it also installs the package with apt, starts the installed
# program under the X server in DISPLAY, waits for its window, and removes the package.
set -euo pipefail
build=$1
app_id=$2
version=$3

out=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then
    apt-get remove -y -q ostrel-loancalc >/dev/null || true
  fi
  rm -rf "$out"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
echo "package: $(basename "$deb")"

fail=0
field() { dpkg-deb -f "$deb" "$1"; }
check_field() {
  local name=$1 pattern=$2 value
  value=$(field "$name")
  echo "$name: $value"
  if ! grep -qE -- "$pattern" <<<"$value"; then echo "BAD $name (want /$pattern/)"; fail=1; fi
}
check_field Package '^ostrel-loancalc$'
check_field Version "^${version//./\\.}$"
check_field Architecture "^$(dpkg --print-architecture)$"
check_field Section '^math$'
check_field Maintainer '^.+ <[^>]+@[^>]+>$'
check_field Description 'Mortgage loan calculator'
# Computed from the binary by dpkg-shlibdeps: the wxWidgets GTK runtime and the C++ runtime.
check_field Depends 'libwxgtk3\.2-1'
check_field Depends 'libstdc\+\+6'

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort)
echo "files:"; echo "$files"
expected=(
  /usr/bin/ostrel-loancalc
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$want" ]; then
  echo "FILE LIST DIFFERS:"; diff <(echo "$want") <(echo "$files") || true; fail=1
fi
[ $fail = 0 ] || exit 1

if [ "${CI:-}" != "true" ] || [ "$(id -u)" != 0 ]; then
  echo "package checks passed; installing it is left to CI (CI=true, as root)"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W ostrel-loancalc >/dev/null 2>&1; then
  echo "ostrel-loancalc is already installed on this machine; not touching it"
  exit 1
fi
installed=1
apt-get install -y -q "$deb"
[ -x /usr/bin/ostrel-loancalc ] || { echo "installed program missing"; exit 1; }

/usr/bin/ostrel-loancalc &
pid=$!
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ostrel Mortgage Loan Calculator$' | head -n 1); then
  echo "the installed program showed no window"; kill "$pid" 2>/dev/null || true; exit 1
fi
echo "installed program shows window $window"
kill "$pid"
wait "$pid" 2>/dev/null || true

apt-get remove -y -q ostrel-loancalc
installed=0
if [ -e /usr/bin/ostrel-loancalc ]; then echo "program still there after removal"; exit 1; fi
echo "package installed, started and removed"
