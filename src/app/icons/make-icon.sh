#!/bin/sh
# Draws the window icon, 32 x 32 in 16 colours: two blocks resting on a wedge
# under a pulley. Needs ImageMagick; the PNG it makes is committed.
set -eu
cd "$(dirname "$0")"
convert -size 32x32 xc:none \
  -fill '#d0d0d0' -stroke '#808080' -strokewidth 1 -draw "polygon 16,10 1,30 31,30" \
  -stroke black -draw "line 16,10 16,30" \
  -fill '#c00000' -stroke '#800000' -draw "polygon 10.3,17.6 6.7,22.4 1.9,18.8 5.5,14" \
  -fill '#0000c0' -stroke '#000080' -draw "polygon 21.7,17.6 25.3,22.4 30.1,18.8 26.5,14" \
  -stroke black -fill none -draw "line 6,17 13,7" -draw "line 26,17 19,7" \
  -fill black -stroke black -draw "circle 16,7 16,4" \
  -colors 16 PNG8:slantor.png
