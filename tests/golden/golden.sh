#!/usr/bin/env bash
# One example design through tarnelo-cli, its outputs compared with the reviewed expected files:
# results.json, drawing.scr, drawing.svg, worm.scr and sheet1.xml (xl/worksheets/sheet1.xml of
# report.xlsx).
# The actual files stay in ACTUAL_DIR; TARNELO_REGENERATE=1 copies them over the expected ones.
# Usage: golden.sh CLI DESIGN.json EXPECTED_DIR ACTUAL_DIR
set -euo pipefail
cli=$1 design=$2 expected=$3 actual=$4
files=(results.json drawing.scr drawing.svg worm.scr sheet1.xml)

# A fixed creation date: none of the compared files holds one, but the run is the same each time.
export SOURCE_DATE_EPOCH=1700000000

rm -rf "$actual"
mkdir -p "$actual/out"
status=0
"$cli" "$design" --out "$actual/out" >"$actual/cli.log" 2>&1 || status=$?
if [ "$status" -gt 1 ]; then
  echo "tarnelo-cli $design ended with status $status:"
  cat "$actual/cli.log"
  exit 1
fi
for f in results.json drawing.scr drawing.svg worm.scr; do
  [ -f "$actual/out/$f" ] && cp "$actual/out/$f" "$actual/$f"
done
unzip -p "$actual/out/report.xlsx" xl/worksheets/sheet1.xml >"$actual/sheet1.xml" 2>/dev/null ||
  rm -f "$actual/sheet1.xml"

if [ "${TARNELO_REGENERATE:-}" = 1 ]; then
  mkdir -p "$expected"
  for f in "${files[@]}"; do
    if [ -f "$actual/$f" ]; then cp "$actual/$f" "$expected/$f"; else rm -f "$expected/$f"; fi
  done
  echo "rewrote the expected files in $expected: review them (git diff) before committing"
  exit 0
fi

failed=0
for f in "${files[@]}"; do
  if [ ! -f "$expected/$f" ]; then
    echo "no expected $expected/$f: review $actual/$f, then run with TARNELO_REGENERATE=1"
    failed=1
  elif [ ! -f "$actual/$f" ]; then
    echo "tarnelo-cli wrote no $f (expected $expected/$f)"
    failed=1
  elif ! cmp -s "$expected/$f" "$actual/$f"; then
    echo "$f differs: expected $expected/$f"
    echo "             actual   $actual/$f"
    # One element per line, so that a change in the one-line sheet XML shows as a short diff.
    diff -u <(sed 's/></>\n</g' "$expected/$f") <(sed 's/></>\n</g' "$actual/$f") |
      head -n 40 | cut -c1-200 || true
    failed=1
  fi
done
if [ "$failed" = 0 ]; then echo "golden $(basename "$design"): ${files[*]} as expected"; fi
exit "$failed"
