#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree: the program,
# the desktop entry, the icons at every size and the AppStream metadata, validated by
# the freedesktop tools.
set -euo pipefail
build=$1
app_id=$2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"

fail=0
expect_file() {
  if [ -f "$root/$1" ]; then echo "ok: $1"; else echo "MISSING: $1"; fail=1; fi
}

expect_file bin/ostrel-loancalc
[ -x "$root/bin/ostrel-loancalc" ] || { echo "NOT EXECUTABLE: bin/ostrel-loancalc"; fail=1; }
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 24 32 48 64 128 256; do
  icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  expect_file "$icon"
  if [ -f "$root/$icon" ]; then
    got=$(identify -format '%wx%h' "$root/$icon")
    [ "$got" = "${size}x${size}" ] || { echo "WRONG SIZE: $icon is $got"; fail=1; }
  fi
done

desktop="$root/share/applications/$app_id.desktop"
grep -qx 'Name=Ostrel Mortgage Loan Calculator' "$desktop" || { echo "desktop entry: wrong Name"; fail=1; }
grep -qx "Icon=$app_id" "$desktop" || { echo "desktop entry: wrong Icon"; fail=1; }
grep -qx 'Categories=Office;Finance;' "$desktop" || { echo "desktop entry: wrong Categories"; fail=1; }
desktop-file-validate "$desktop" || { echo "desktop-file-validate failed"; fail=1; }
appstreamcli validate --no-net --explain "$root/share/metainfo/$app_id.metainfo.xml" || {
  echo "appstreamcli validate failed"; fail=1; }

unexpected=$(cd "$stage" && find . -type f | sort | grep -v -E \
  "^\./usr/(bin/ostrel-loancalc|share/applications/$app_id\.desktop|share/metainfo/$app_id\.metainfo\.xml|share/icons/hicolor/[^/]+/apps/$app_id\.(png|svg))$" || true)
if [ -n "$unexpected" ]; then
  echo "UNEXPECTED FILES:"; echo "$unexpected"; fail=1
fi
exit $fail
