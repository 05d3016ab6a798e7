# The worm's sheet of each design through tarnelo-cli: worm.pdf is one A3 page, worm.dxf passes
# ezdxf's audit with no answer refused, and each of d1, da1, df1, b1 and the end diameter of
# results.json ("worm") is the measurement of a dimension of the DXF; --no-worm writes none.
# Usage: worm_sheets.py TARNELO_CLI OUT_DIR EXPECTED_SCALE=DESIGN.json...
import json
import os
import re
import subprocess
import sys

import ezdxf

cli, out_dir, cases = sys.argv[1], sys.argv[2], sys.argv[3:]
A3_POINTS = (420 / 25.4 * 72, 297 / 25.4 * 72)
failures = []


def fail(name, what):
    failures.append(f"{name}: {what}")


for case in cases:
    scale, design = case.split("=", 1)
    name = os.path.splitext(os.path.basename(design))[0]
    folder = os.path.join(out_dir, name)
    os.makedirs(folder, exist_ok=True)
    run = subprocess.run([cli, design, "--out", folder], capture_output=True, text=True)
    if run.returncode != 0:
        fail(name, f"exit {run.returncode}: {run.stderr.strip()}")
        continue
    results = json.load(open(os.path.join(folder, "results.json"), encoding="utf-8"))
    worm = results.get("worm")
    if not worm:
        fail(name, "results.json has no worm")
        continue
    if worm["scale"] != scale:
        fail(name, f"scale {worm['scale']}, expected {scale}")
    if worm["rejected"]:
        fail(name, f"refused answers {worm['rejected']}")

    pdf = open(os.path.join(folder, "worm.pdf"), "rb").read()
    boxes = re.findall(rb"/MediaBox\s*\[\s*([-\d.\s]+)\]", pdf)
    pages = len(re.findall(rb"/Type\s*/Page\b", pdf))
    if pages != 1 or not boxes:
        fail(name, f"worm.pdf has {pages} pages")
    else:
        x0, y0, x1, y1 = (float(v) for v in boxes[0].split())
        if abs(x1 - x0 - A3_POINTS[0]) > 0.5 or abs(y1 - y0 - A3_POINTS[1]) > 0.5:
            fail(name, f"worm.pdf page {x1 - x0:.2f} x {y1 - y0:.2f} pt, not A3")

    doc = ezdxf.readfile(os.path.join(folder, "worm.dxf"))
    auditor = doc.audit()
    if auditor.errors or auditor.fixes:
        fail(name, f"ezdxf audit: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    measured = [d.get_measurement() for d in doc.modelspace().query("DIMENSION")]
    for key in ("D1", "Da1", "Df1", "B1", "EndDiameter"):
        if not any(isinstance(m, float) and abs(m - worm[key]) < 1e-6 for m in measured):
            fail(name, f"no dimension measures {key} = {worm[key]}")

    quiet = os.path.join(folder, "no-worm")
    os.makedirs(quiet, exist_ok=True)
    subprocess.run([cli, design, "--out", quiet, "--no-worm"], capture_output=True)
    left = [f for f in os.listdir(quiet) if f.startswith("worm.")]
    if left or json.load(open(os.path.join(quiet, "results.json"), encoding="utf-8"))["worm"] is not None:
        fail(name, f"--no-worm wrote {left}")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
