#!/usr/bin/env bash
# Renders the program's icon (resources/icons/minaresaat.svg) to the PNG sizes the tray and the
# desktop ask for. Needs rsvg-convert (Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for s in 16 22 24 32 48 64 128; do
    rsvg-convert -w "$s" -h "$s" minaresaat.svg -o "minaresaat-$s.png"
done
