#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree: the program,
# the desktop entry, the icons at every size and the AppStream metadata, validated by
# the freedesktop tools; the loan file's MIME type, as the desktop's MIME database and
# xdg-mime see it once installed; the manual page, which groff and man render without a
# warning; the changelog, and the copyright file in Debian's machine-readable format,
# agreeing with the program's version, about box and metadata.
set -euo pipefail
build=$1
app_id=$2
version=$3
loan_type=$4      # the loan file's MIME type
loan_extension=$5 # with its dot
loan_example=$6   # a loan file as the program saves it (docs/example.ostrel-loan)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
stage="$tmp/stage"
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
expect_file "share/mime/packages/$app_id.xml"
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
grep -qx 'Exec=ostrel-loancalc %f' "$desktop" || { echo "desktop entry: wrong Exec"; fail=1; }
grep -qx "MimeType=$loan_type;" "$desktop" || { echo "desktop entry: wrong MimeType"; fail=1; }
desktop-file-validate "$desktop" || { echo "desktop-file-validate failed"; fail=1; }
appstreamcli validate --no-net --explain "$root/share/metainfo/$app_id.metainfo.xml" || {
  echo "appstreamcli validate failed"; fail=1; }

# The loan file's type once installed. The MIME database is built from the installed
# package file alone, in a folder of this test; the desktop's folders list it before the
# machine's own (which knows application/json), and the user's folders are empty ones of
# this test, so nothing on the machine is read from a user or changed. xdg-mime asks GLib
# (gio) as on a GNOME desktop: a glob by extension, and the magic of the format name for
# a file without one.
desk="$tmp/desk"
mkdir -p "$desk/share/mime/packages" "$desk/home" "$desk/config" "$desk/files"
cp "$root/share/mime/packages/$app_id.xml" "$desk/share/mime/packages/"
mime_out=$(update-mime-database -V "$desk/share/mime" 2>&1) || {
  echo "update-mime-database refuses the package file:"; echo "$mime_out"; fail=1; }
if grep -qi 'warn\|error\|unknown' <<<"$mime_out"; then
  echo "update-mime-database warns:"; echo "$mime_out"; fail=1
fi
cp "$loan_example" "$desk/files/offer$loan_extension"
cp "$loan_example" "$desk/files/offer-without-extension"
printf '{\n  "format": "spreadsheet"\n}\n' >"$desk/files/other-json"
query() {
  env XDG_DATA_DIRS="$desk/share:$root/share:/usr/share" XDG_DATA_HOME="$desk/home" \
    XDG_CONFIG_HOME="$desk/config" XDG_CONFIG_DIRS="$desk/config" XDG_CURRENT_DESKTOP=GNOME \
    xdg-mime query "$@" 2>&1
}
expect_query() {
  local want=$1 got
  shift
  got=$(query "$@") || got="(xdg-mime failed: $got)"
  if [ "$got" = "$want" ]; then
    echo "ok: xdg-mime query $* -> $got"
  else
    echo "WRONG: xdg-mime query $* gives '$got', not '$want'"; fail=1
  fi
}
expect_query "$loan_type" filetype "$desk/files/offer$loan_extension"
expect_query "$loan_type" filetype "$desk/files/offer-without-extension"
expect_query "$app_id.desktop" default "$loan_type"
other=$(query filetype "$desk/files/other-json") || true
if [ "$other" = "$loan_type" ]; then
  echo "WRONG: a JSON file of another format is taken for a loan file"; fail=1
fi

# gzip -9n: the header has no file name and no time stamp (flags 0, mtime 0) and says
# "maximum compression" (extra flags 2), so the same source always gives the same bytes.
# Header layout from RFC 1952: 1f 8b, method 08, flags, mtime (4 bytes), xfl, os 03 (Unix).
expect_gzip9n() {
  local header
  header=$(od -An -tx1 -N10 "$root/$1" | tr -d ' \n')
  [ "$header" = 1f8b0800000000000203 ] || { echo "NOT gzip -9n: $1 (header $header)"; fail=1; }
}

man_page=share/man/man1/ostrel-loancalc.1.gz
expect_file "$man_page"
if [ -f "$root/$man_page" ]; then
  expect_gzip9n "$man_page"
  warnings=$(zcat "$root/$man_page" | groff -man -ww -z 2>&1) || warnings+=" (groff failed)"
  [ -z "$warnings" ] || { echo "groff warns about the manual page:"; echo "$warnings"; fail=1; }
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/$man_page" 2>"$tmp/man.err") || {
    echo "man -l failed"; fail=1; }
  [ ! -s "$tmp/man.err" ] || { echo "man warns about the manual page:"; cat "$tmp/man.err"; fail=1; }
  for heading in NAME SYNOPSIS DESCRIPTION FILES 'EXIT STATUS' 'SEE ALSO'; do
    grep -qx "$heading" <<<"$rendered" || { echo "manual page: no $heading section"; fail=1; }
  done
  grep -q "^ostrel-loancalc $version " <<<"$rendered" || {
    echo "manual page: footer does not name version $version"; fail=1; }
  # The NAME line as whatis and apropos read it.
  whatis=$(lexgrog "$root/$man_page") || { echo "lexgrog cannot read the NAME section"; fail=1; }
  echo "whatis: $whatis"
  grep -q ': "ostrel-loancalc - [^"]\+"$' <<<"$whatis" || { echo "manual page: bad NAME line"; fail=1; }
fi

docdir=share/doc/ostrel-loancalc
expect_file "$docdir/changelog.gz"
if [ -f "$root/$docdir/changelog.gz" ]; then
  expect_gzip9n "$docdir/changelog.gz"
  latest=$(zcat "$root/$docdir/changelog.gz" | dpkg-parsechangelog -l - -S Version) || latest="?"
  [ "$latest" = "$version" ] || { echo "changelog: latest entry is $latest, not $version"; fail=1; }
fi

# The copyright file names the holder that the about box names and the licence that the
# AppStream metadata states. The about box's text is read from the installed program.
expect_file "$docdir/copyright"
if [ -f "$root/$docdir/copyright" ]; then
  about=$(grep -a -o -m 1 'Copyright (C) [[:print:]]*' "$root/bin/ostrel-loancalc" | sed -n 1p) ||
    about="(none in the program)"
  licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' \
    "$root/share/metainfo/$app_id.metainfo.xml")
  echo "about box: $about; AppStream licence: $licence"
  # Debian's own python3, which python3-debian belongs to, whatever python3 PATH finds first.
  /usr/bin/python3 "$(dirname "$0")/check_copyright.py" "$root/$docdir/copyright" \
    "${about#Copyright (C) }" "$licence" || fail=1
fi

unexpected=$(cd "$stage" && find . -type f | sort | grep -v -E \
  "^\./usr/(bin/ostrel-loancalc|share/applications/$app_id\.desktop|share/metainfo/$app_id\.metainfo\.xml|share/mime/packages/$app_id\.xml|share/icons/hicolor/[^/]+/apps/$app_id\.(png|svg)|$man_page|$docdir/(copyright|changelog\.gz))$" || true)
if [ -n "$unexpected" ]; then
  echo "UNEXPECTED FILES:"; echo "$unexpected"; fail=1
fi
exit $fail
