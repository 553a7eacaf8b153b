#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and file list, and
# runs Debian's package checker, lintian, on it: any error or warning fails the test
# (informational tags are shown, not counted).
# In CI (CI=true, as root) it also installs the package with apt, opens the installed
# manual page, starts the installed program under the X server in DISPLAY, waits for its
# window, and removes the package.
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
# The synopsis (the first line of the description) is the AppStream summary.
synopsis=$(field Description | sed -n 1p) # sed reads to the end: no broken pipe under pipefail
summary=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$app_id.metainfo.xml" |
  sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p')
if [ "$synopsis" != "$summary" ]; then
  echo "BAD synopsis: '$synopsis' is not the AppStream summary '$summary'"; fail=1
fi
# Computed from the binary by dpkg-shlibdeps: the wxWidgets GTK runtime and the C++ runtime.
check_field Depends 'libwxgtk3\.2-1'
check_field Depends 'libstdc\+\+6'

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort)
echo "files:"; echo "$files"
expected=(
  /usr/bin/ostrel-loancalc
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/mime/packages/$app_id.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  /usr/share/man/man1/ostrel-loancalc.1.gz
  /usr/share/doc/ostrel-loancalc/copyright
  /usr/share/doc/ostrel-loancalc/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$want" ]; then
  echo "FILE LIST DIFFERS:"; diff <(echo "$want") <(echo "$files") || true; fail=1
fi

# lintian exits non-zero on any error or warning (--fail-on); the tags it prints are
# checked as well, so that no option change can hide one.
echo "lintian $(lintian --version | awk '{print $NF}'):"
lintian_rc=0
tags=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || lintian_rc=$?
echo "${tags:-(no tags)}"
if [ "$lintian_rc" != 0 ] || grep -qE '^[EW]: ' <<<"$tags"; then
  echo "lintian rejects the package (exit status $lintian_rc)"; fail=1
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

# The manual page as users open it: by name, and by its file.
page=$(man -w ostrel-loancalc) || { echo "man finds no page for ostrel-loancalc"; exit 1; }
[ "$page" = /usr/share/man/man1/ostrel-loancalc.1.gz ] || { echo "man finds $page"; exit 1; }
man_err=$out/man.err
rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>"$man_err") || { echo "man -l failed"; exit 1; }
if [ -s "$man_err" ]; then echo "man warns about the installed page:"; cat "$man_err"; exit 1; fi
grep -q '^NAME$' <<<"$rendered" || { echo "man -l shows no NAME section"; exit 1; }
echo "man -l $page: $(wc -l <<<"$rendered") lines, no warnings"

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
