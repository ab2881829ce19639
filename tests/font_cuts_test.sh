#!/usr/bin/env bash
# The fonts the program and the page carry: each keeps the copyright and
# licence records of the font it was cut from, and cutting them again from
# today's sources gives the same characters and the same licence texts, so
# that no text the program shows is missing from a cut, and no character
# from a comment is in one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The date only stamps the fonts' notices, which are not compared.
SOURCE_DATE_EPOCH=0 timeout 300 "$top/scripts/make-font-subset.sh" "$scratch" >/dev/null 2>&1 ||
    { echo "FAIL: scripts/make-font-subset.sh failed"; exit 1; }
/usr/bin/python3 - "$top/assets/fonts" "$scratch/fonts" <<'PYTHON'
import sys
from pathlib import Path
from fontTools.ttLib import TTFont

committed, fresh = map(Path, sys.argv[1:])
faults = []
for path in sorted(committed.glob("**/*.tt[fc]")) + sorted(committed.glob("**/*.woff2")):
    name = path.relative_to(committed)
    font = TTFont(path)
    records = {record.nameID for record in font["name"].names}
    for needed, what in ((0, "copyright"), (13, "licence")):
        if needed not in records:
            faults.append(f"{name} has no {what} record (name {needed})")
    again = TTFont(fresh / name)
    lost = set(font.getBestCmap()) - set(again.getBestCmap())
    gained = set(again.getBestCmap()) - set(font.getBestCmap())
    if lost or gained:
        shown = lambda points: "".join(map(chr, sorted(points))) or "nothing"
        faults.append(f"{name} is stale: cut again, it loses {shown(lost)} and gains {shown(gained)}")
for text in sorted(committed.glob("*.TXT")):
    if text.read_bytes() != (fresh / text.name).read_bytes():
        faults.append(f"{text.name} differs from the fonts' own licence record")
for fault in faults:
    print(f"FAIL: {fault}")
sys.exit(1 if faults else 0)
PYTHON
echo "font cuts checked"
