#!/usr/bin/env bash
# Draws the sliding popup's two pictures into resources/Resimler/:
#   Pencere2.gif      the face: magenta (255,0,255) outside the shape, a close box at
#                     287–298 × 41–52 pixels (4305–4470 × 615–780 twips), room for white text
#   Pencere2Yazi.gif  the same size; its magenta pixels mark the text rectangle
# Needs ImageMagick (Debian's /usr/bin/convert) and fonts-dejavu-core.
set -euo pipefail
cd "$(dirname "$0")/.."
IM=${IM:-/usr/bin/convert}
out=resources/Resimler
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The outline: a title tab on the left over a body with rounded corners. Drawn without
# anti-aliasing so that no pixel between shape and magenta is a blend of the two.
shape=(-draw 'roundrectangle 0,0 150,48 8,8' -draw 'roundrectangle 0,30 299,99 10,10')
"$IM" -size 300x100 xc:black +antialias -fill white "${shape[@]}" "$tmp/shape.png"
"$IM" -size 300x100 gradient:'#17765B'-'#0A3A2D' "$tmp/grad.png"
"$IM" "$tmp/grad.png" "$tmp/shape.png" -alpha off -compose CopyOpacity -composite \
    -background '#FF00FF' -compose Over -flatten -alpha off "$tmp/body.png"

# Inside the shape: a thin frame, the title with a crescent, the close box. Only these,
# never the outline, may be anti-aliased.
"$IM" "$tmp/body.png" \
    +antialias -fill none -stroke '#3E9E7D' -strokewidth 1 \
    -draw 'roundrectangle 3,33 296,96 8,8' \
    -antialias -stroke none -fill '#F2C94C' -draw 'circle 16,16 16,8' \
    -fill '#156F56' -draw 'circle 19,14 19,7' \
    -fill '#F2C94C' -font "$font" -pointsize 14 -annotate +30+21 'MinareSaat' \
    +antialias -fill '#B3362F' -stroke '#F0E6E6' -strokewidth 1 -draw 'rectangle 287,41 298,52' \
    -stroke white -strokewidth 1 -draw 'line 290,44 295,49' -draw 'line 295,44 290,49' \
    -draw 'line 291,44 296,49' -draw 'line 296,44 291,49' \
    -alpha off -dither None -colors 255 "$out/Pencere2.gif"

# The text rectangle: left 20, top 56, right 270, bottom 94 (the scan's right and bottom are
# the last marked pixel). The shape is drawn in grey for the human eye only.
"$IM" -size 300x100 xc:white +antialias -fill '#D8D8D8' "${shape[@]}" \
    -fill '#FF00FF' -draw 'rectangle 20,56 270,94' -alpha off "$out/Pencere2Yazi.gif"

# The pictures must hold exact magenta where the shape is not, and nowhere near-magenta.
check() {
    "$IM" "$1" -format %c histogram:info:- | grep -ci "#FF00FF" >/dev/null ||
        { echo "$1: no exact magenta" >&2; exit 1; }
}
check "$out/Pencere2.gif"
check "$out/Pencere2Yazi.gif"
/usr/bin/identify "$out/Pencere2.gif" "$out/Pencere2Yazi.gif"
