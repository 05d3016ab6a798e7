#!/usr/bin/env bash
# A design gives the same bytes every time: tarnelo-cli run twice with the same SOURCE_DATE_EPOCH,
# in two time zones and with the note, writes identical files, and the PDFs, the report and the
# note's package carry that date or a valid fixed one.
# Usage: reproducible.sh CLI DESIGN.json WORK_DIR
set -euo pipefail
cli=$1 design=$2 work=$3
export SOURCE_DATE_EPOCH=1700000000  # 2023-11-14 22:13:20 UTC
rm -rf "$work"
mkdir -p "$work"
TZ=UTC "$cli" "$design" --note --out "$work/first" >"$work/first.log" 2>&1
TZ=Asia/Kolkata "$cli" "$design" --note --out "$work/second" >"$work/second.log" 2>&1

failed=0
for f in results.json report.xlsx drawing.scr drawing.dxf drawing.svg drawing.pdf worm.scr worm.dxf worm.svg \
  worm.pdf note.pdf note.odt; do
  if ! cmp "$work/first/$f" "$work/second/$f"; then
    echo "$f differs between two runs: $work/first/$f $work/second/$f"
    failed=1
  fi
done

# The PDFs read without a repaired cross-reference table and carry the pinned date.
for pdf in drawing.pdf worm.pdf note.pdf; do
  info=$(pdfinfo -isodates "$work/first/$pdf" 2>&1)
  if ! grep -q "^CreationDate: *2023-11-14T22:13:20Z$" <<<"$info" || grep -qi "error" <<<"$info"; then
    echo "$pdf: not the pinned creation date, or a reader complains:"
    echo "$info"
    failed=1
  fi
done
# The report: its document properties and every package entry.
core=$(unzip -p "$work/first/report.xlsx" docProps/core.xml)
for element in created modified; do
  if ! grep -q "<dcterms:$element [^>]*>2023-11-14T22:13:20Z</dcterms:$element>" <<<"$core"; then
    echo "report.xlsx: dcterms:$element is not the pinned date: $core"
    failed=1
  fi
done
for package in report.xlsx note.odt; do
  if zipinfo -T "$work/first/$package" | grep '^-' | grep -v ' 19800101\.000000 '; then
    echo "$package: entries above not dated 1980-01-01 00:00 (the note's were 1980-01-00 once)"
    failed=1
  fi
done
exit "$failed"
