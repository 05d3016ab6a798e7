#!/usr/bin/env bash
# A design gives the same bytes every time: tarnelo-cli run twice with the same SOURCE_DATE_EPOCH,
# in two time zones, writes identical files, and the PDF and the report carry that date.
# Usage: reproducible.sh CLI DESIGN.json WORK_DIR
set -euo pipefail
cli=$1 design=$2 work=$3
export SOURCE_DATE_EPOCH=1700000000  # 2023-11-14 22:13:20 UTC
rm -rf "$work"
mkdir -p "$work"
TZ=UTC "$cli" "$design" --out "$work/first" >"$work/first.log" 2>&1
TZ=Asia/Kolkata "$cli" "$design" --out "$work/second" >"$work/second.log" 2>&1

failed=0
for f in results.json report.xlsx drawing.scr drawing.dxf drawing.svg drawing.pdf worm.scr worm.dxf worm.svg \
  worm.pdf; do
  if ! cmp "$work/first/$f" "$work/second/$f"; then
    echo "$f differs between two runs: $work/first/$f $work/second/$f"
    failed=1
  fi
done

# The PDF reads without a repaired cross-reference table and carries the pinned date.
info=$(pdfinfo -isodates "$work/first/drawing.pdf" 2>&1)
if ! grep -q "^CreationDate: *2023-11-14T22:13:20Z$" <<<"$info" || grep -qi "error" <<<"$info"; then
  echo "drawing.pdf: not the pinned creation date, or a reader complains:"
  echo "$info"
  failed=1
fi
# The report: its document properties and every package entry.
core=$(unzip -p "$work/first/report.xlsx" docProps/core.xml)
for element in created modified; do
  if ! grep -q "<dcterms:$element [^>]*>2023-11-14T22:13:20Z</dcterms:$element>" <<<"$core"; then
    echo "report.xlsx: dcterms:$element is not the pinned date: $core"
    failed=1
  fi
done
if zipinfo -T "$work/first/report.xlsx" | grep '^-' | grep -v ' 19800101\.000000 '; then
  echo "report.xlsx: entries above not dated 1980-01-01 00:00 as libxlsxwriter dates them"
  failed=1
fi
exit "$failed"
