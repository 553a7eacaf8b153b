#!/bin/sh
# Renders the program icon PNGs from the drawings in this folder. The PNGs are
# committed, so only run this after changing one of the SVG files.
# Needs rsvg-convert (Debian/Ubuntu package librsvg2-bin).
#
#   ostrel-loancalc.svg           the icon; renders 32 px and up
#   ostrel-loancalc-small-16.svg  the same picture fitted to the 16 px grid
#   ostrel-loancalc-small-24.svg  the same picture fitted to the 24 px grid
set -eu
cd "$(dirname "$0")"

render() { # render <svg> <size>
    rsvg-convert --width="$2" --height="$2" --format=png \
        --output="ostrel-loancalc-$2.png" "$1"
    echo "ostrel-loancalc-$2.png"
}

render ostrel-loancalc-small-16.svg 16
render ostrel-loancalc-small-24.svg 24
for size in 32 48 64 128 256; do
    render ostrel-loancalc.svg "$size"
done
