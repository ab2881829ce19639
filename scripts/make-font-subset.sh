#!/usr/bin/env bash
# Cuts assets/fonts/jisuanji-ming.ttf out of Debian's AR PL UMing TW
# (package fonts-arphic-uming): only the characters the window draws in its
# Ming faces, under a family name of its own, with the Arphic Public
# License's notice of the change inside the font. The window compiles it in
# and falls back to the installed UMing for anything it lacks.
# Needs fonttools (Debian's fonttools and python3-fonttools). Run it after
# changing any text the window shows, and commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
source=/usr/share/fonts/truetype/arphic/uming.ttc
out=assets/fonts/jisuanji-ming.ttf
when=${SUBSET_DATE:-$(date -u +%F)}

index=$(fc-scan --format '%{index}|%{family}\n' "$source" | awk -F'|' '$2 == "AR PL UMing TW" {print $1}')
[[ -n $index ]] || { echo "no AR PL UMing TW in $source" >&2; exit 1; }

# Printable ASCII; the Latin-1 letters, with which fontconfig counts the face
# as English, so that Qt shares one font engine per size between Latin and
# Chinese text; and every character in the string literals of the files that
# hold the window's texts (captions, banner, error report, menu).
texts=$(grep -ho '"[^"]*"' src/calculator/controls.h src/calculator/keys.h src/calculator/error_text.cpp \
    src/window/calculator_window.cpp | tr -d '"\n')
pyftsubset "$source" --font-number="$index" --unicodes=U+0020-007E,U+00C0-00FF --text="$texts" \
    --output-file="$out" --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline \
    --no-prune-unicode-ranges --drop-tables-=EBDT,EBLC,EBSC

/usr/bin/python3 - "$out" "$when" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

path, when = sys.argv[1], sys.argv[2]
font = TTFont(path)
notice = (f"Modified on {when} by the jisuanji developers with jisuanji's scripts/make-font-subset.sh: "
          "cut down from AR PL UMing TW to the Latin-1 letters and the characters "
          "the jisuanji calculator window draws, "
          "and renamed jisuanji Ming. Distributed under the Arphic Public License (ARPHICPL.TXT).")
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 4, 16):
        names.setName("jisuanji Ming", record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName("jisuanji-Ming", record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 3:
        names.setName(f"jisuanji Ming subset {when}", record.nameID, record.platformID, record.platEncID,
                      record.langID)
    elif record.nameID == 0:
        names.setName(f"{record.toUnicode()} {notice}", record.nameID, record.platformID, record.platEncID,
                      record.langID)
names.setName(notice, 10, 3, 1, 0x409)
font.save(path)
PYTHON
# The licence's own text, as the font's Debian package gives it.
sed -n '/^ARPHIC PUBLIC LICENSE$/,/ADVISED OF THE POSSIBILITY OF SUCH DAMAGES/p' \
    /usr/share/doc/fonts-arphic-uming/copyright >assets/fonts/ARPHICPL.TXT
echo "wrote $out ($(stat -c %s "$out") bytes) from face $index of $source"
