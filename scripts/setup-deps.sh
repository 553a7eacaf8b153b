#!/usr/bin/env bash
# Installs every Debian package this project needs to build, run, test and package
# the calculator. Does nothing when all of them are installed; runs `apt-get update`
# first when something is missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  g++ cmake make pkg-config git
  libwxgtk3.2-dev
  libgtk-3-dev # the windows' accessible names and relations, set on GTK's own objects
  nlohmann-json3-dev # the loan file's JSON
  libgmp-dev # exact integers: the interest of a compounded periodic rate decided exactly
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  valgrind # bench/callgrind.sh counts instructions with its callgrind tool
  xvfb xauth xdotool x11-utils imagemagick
  poppler-utils # pdftotext reads the printed schedule back
  python3 # its csv module reads the schedule's CSV back
  # the accessibility test reads the windows as a screen reader does: the AT-SPI
  # registry on a private D-Bus session, and its Python binding
  at-spi2-core dbus dbus-daemon python3-pyatspi
  gir1.2-gtk-3.0 # and reads the clipboard through GTK
  # the install test asks the desktop's MIME database what a saved loan file is
  # (xdg-mime, which asks GLib's gio as on a GNOME desktop)
  shared-mime-info xdg-utils libglib2.0-bin
  # packaging checks: the package checker, the manual page's renderers, and the
  # parser of the machine-readable copyright format
  dpkg-dev file desktop-file-utils appstream lintian groff-base man-db python3-debian
  # formatting
  clang-format
  # a locale whose decimal separator is a comma, for the window's locale tests
  locales
)

# Generates de_DE.UTF-8 when it is missing (needs the locales package).
ensure_comma_locale() {
  if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    return 0
  fi
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    run=(sudo)
  fi
  echo "setup-deps: generating locale de_DE.UTF-8"
  "${run[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${run[@]}" tee -a /etc/locale.gen >/dev/null
  "${run[@]}" locale-gen
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup-deps: all ${#packages[@]} packages are installed"
  ensure_comma_locale
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "setup-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_comma_locale
