#!/usr/bin/env bash
# Cuts the window's compiled-in faces out of Debian's fonts, each under a
# family name of its own with the notice of the change inside the font, and
# every copyright and licence record of the font it was cut from kept:
# - assets/fonts/jisuanji-ming.ttf from AR PL UMing TW (fonts-arphic-uming):
#   the characters the window draws in its Ming faces, Arphic Public License
#   (ARPHICPL.TXT); the window falls back to the installed UMing for
#   anything it lacks;
# - assets/fonts/jisuanji-symbols.ttf from DejaVu Sans Bold, as the key is
#   bold (fonts-dejavu-core): the backspace key's erase sign, drawn where the
#   symbol font and its look-alikes are missing; the DejaVu licence, Bitstream
#   Vera's with Arev's (DEJAVU-LICENSE.TXT).
# - assets/fonts/web/*.woff2, the page's own faces, so that it looks the
#   same on any device whatever it has installed: the Ming cut with the
#   page's texts too, the erase sign, and DejaVu Sans Condensed Bold
#   (fonts-dejavu-extra) cut to what the display and AC show.
# The licence texts are the fonts' own licence records.
# The characters come from what the program shows: the string literals of
# the files that hold the window's texts and the page's own text, never
# from comments. The date the fonts name as that of the change is
# SOURCE_DATE_EPOCH's (the last commit's, if unset), so that the same
# sources give the same cuts.
# Needs fonttools and brotli (Debian's fonttools, python3-fonttools and
# python3-brotli: the "fonts" tier of scripts/install-deps.sh). Run it after
# changing any text the window or the page shows, and commit the result.
#   scripts/make-font-subset.sh [OUT]   (OUT laid out as assets/; assets by default)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-assets}
source=/usr/share/fonts/truetype/arphic/uming.ttc
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH=$epoch  # fontTools stamps the fonts it saves with it too
when=$(date -u -d "@$epoch" +%F)
mkdir -p "$out/fonts/web"

index=$(fc-scan --format '%{index}|%{family}\n' "$source" | awk -F'|' '$2 == "AR PL UMing TW" {print $1}')
[[ -n $index ]] || { echo "no AR PL UMing TW in $source" >&2; exit 1; }

# Printable ASCII; the Latin-1 letters, with which fontconfig counts the face
# as English, so that Qt shares one font engine per size between Latin and
# Chinese text; and every character in the string literals of the files that
# hold the window's texts (captions, banner, error report, menu).
for file in src/presentation/controls.h src/calculator/keys.h src/presentation/error_text.cpp \
    src/presentation/typing.h; do
    g++ -fpreprocessed -dD -E -P -w -x c++ "$file"  # the file less its comments
done >"$out/texts.tmp"
texts=$(grep -o '"[^"]*"' "$out/texts.tmp" | tr -d '"\n')
rm "$out/texts.tmp"
ming=$out/fonts/jisuanji-ming.ttf
pyftsubset "$source" --font-number="$index" --unicodes=U+0020-007E,U+00C0-00FF --text="$texts" \
    --output-file="$ming" --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline \
    --no-prune-unicode-ranges --drop-tables-=EBDT,EBLC,EBSC

# Renames a cut-down font and records the change in it:
#   rename FILE FAMILY WHAT-WAS-KEPT LICENCE
rename() {
    /usr/bin/python3 - "$1" "$2" "$3" "$4" "$when" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

path, family, kept, licence, when = sys.argv[1:]
font = TTFont(path)
original = font["name"].getDebugName(1)
notice = (f"Modified on {when} by the jisuanji developers with jisuanji's scripts/make-font-subset.sh: "
          f"cut down from {original} to {kept}, and renamed {family}. Distributed under {licence}.")
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 4, 16):
        names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(family.replace(" ", "-"), record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 3:
        names.setName(f"{family} subset {when}", record.nameID, record.platformID, record.platEncID,
                      record.langID)
    elif record.nameID == 0:
        names.setName(f"{record.toUnicode()} {notice}", record.nameID, record.platformID, record.platEncID,
                      record.langID)
names.setName(notice, 10, 3, 1, 0x409)
font.save(path)
PYTHON
}
rename "$ming" "jisuanji Ming" "the Latin-1 letters and the characters the jisuanji calculator window draws" \
    "the Arphic Public License (ARPHICPL.TXT)"
# A font's licence record (name 13), as a text file.
licence() {
    /usr/bin/python3 - "$1" "$2" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

font, out = sys.argv[1:]
text = TTFont(font, fontNumber=0)["name"].getDebugName(13)
with open(out, "w", encoding="utf-8") as file:
    file.write(text.replace("\r\n", "\n").rstrip() + "\n")
PYTHON
}
licence "$ming" "$out/fonts/ARPHICPL.TXT"
echo "wrote $ming ($(stat -c %s "$ming") bytes) from face $index of $source"

# The erase sign, from the file that says what the backspace key shows.
symbols=$out/fonts/jisuanji-symbols.ttf
erase=$(sed -n 's/.*kBackspaceWithoutSymbolFont = "\(.*\)";/\1/p' src/presentation/typefaces.h)
# Unhinted, as the window draws every face.
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --text="$erase" --output-file="$symbols" \
    --layout-features='' --name-IDs='*' --name-languages='*' --notdef-outline --no-hinting --drop-tables+=MATH
rename "$symbols" "jisuanji Symbols" "the erase sign $erase" "the DejaVu fonts' licence (DEJAVU-LICENSE.TXT)"
licence "$symbols" "$out/fonts/DEJAVU-LICENSE.TXT"
echo "wrote $symbols ($(stat -c %s "$symbols") bytes) from DejaVu Sans Bold"

# The page's faces, compressed as WOFF2.
web=$out/fonts/web
# The page's own texts: its template less comments (its script shows only
# the control table's).
page_texts=$(perl -0pe 's{<!--.*?-->}{}gs; s{/\*.*?\*/}{}gs' src/web/page.html | grep -oP '[^\x00-\x7F]' | tr -d '\n')
pyftsubset "$source" --font-number="$index" --unicodes=U+0020-007E --text="$texts$page_texts" \
    --output-file="$web/jisuanji-ming.woff2" --flavor=woff2 --name-IDs='*' --name-languages='*' --notdef-outline
rename "$web/jisuanji-ming.woff2" "jisuanji Ming" "the characters the jisuanji calculator page draws" \
    "the Arphic Public License (ARPHICPL.TXT)"
/usr/bin/python3 - "$symbols" "$web/jisuanji-symbols.woff2" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
font.flavor = "woff2"
font.save(sys.argv[2])
PYTHON
# What the display and AC can show: digits, the point, exponents, the four
# symbols, the Hex letters.
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf --text="0123456789.E+-x/ABCDEF" \
    --output-file="$web/jisuanji-display.woff2" --flavor=woff2 --layout-features='' --name-IDs='*' \
    --name-languages='*' --notdef-outline --no-hinting
# The window asks for a condensed face (width 75) and gets this one (87),
# which the toolkit narrows to 75/87 of its width; browsers narrow no font,
# so the page's cut is narrowed here, alike.
/usr/bin/python3 - "$web/jisuanji-display.woff2" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

path, scale = sys.argv[1], 75 / 87
font = TTFont(path)
glyphs, metrics = font["glyf"], font["hmtx"].metrics
for name in font.getGlyphOrder():
    glyph = glyphs[name]
    if glyph.numberOfContours > 0:
        glyph.coordinates.scale((scale, 1))
        glyph.recalcBounds(glyphs)
    advance, _ = metrics[name]
    metrics[name] = (round(advance * scale), getattr(glyph, "xMin", 0))
font.save(path)
PYTHON
rename "$web/jisuanji-display.woff2" "jisuanji Display" \
    "what the calculator's display shows, narrowed to 75/87 of its width" \
    "the DejaVu fonts' licence (DEJAVU-LICENSE.TXT)"
ls -l "$web"
