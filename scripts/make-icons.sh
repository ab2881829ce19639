#!/usr/bin/env bash
# Renders the icon's SVGs into the PNG and XPM files kept in assets/.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick (the "fonts" tier of
# scripts/install-deps.sh); run it after editing
# assets/jisuanji.svg (and its maskable copy) and commit the results.
set -euo pipefail
cd "$(dirname "$0")/../assets"
# 16 and 32 for the desktop, 192 and 512 for the page installed as an app.
for size in 16 32 192 512; do
    rsvg-convert -w "$size" -h "$size" jisuanji.svg -o "jisuanji-$size.png"
done
# The installed app's icon for home screens that cut it to a shape of their own.
rsvg-convert -w 512 -h 512 jisuanji-maskable.svg -o jisuanji-maskable-512.png
# The window icon is compiled in as XPM in 16 colours, the classic icon's
# palette, so start-up loads no image-format plugin.
for size in 16 32; do
    convert "jisuanji-$size.png" -colors 16 "xpm:-" |
        sed -e "s/^static .*\[\] = {/static const char* const jisuanji_${size}_xpm[] = {/" \
            >"jisuanji-$size.xpm"
done
