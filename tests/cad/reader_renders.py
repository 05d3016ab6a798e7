# Draws designs with tarnelo-cli and shows each drawing.dxf and worm.dxf in the outside readers that run
# headless: ezdxf (audit, then its own render through matplotlib) and LibreCAD (dxf2pdf, then
# a PNG of the page). The renders stay in the output folder to be looked at beside our own PDF;
# the check here is that every reader opens the file and draws the sheet. ezdxf's own render,
# a second a sheet, only of the first design: the others use the same kinds of entity.
# Usage: reader_renders.py TARNELO_CLI OUT_DIR DESIGN.json...  (exit 77: no LibreCAD, skipped)
import os
import shutil
import subprocess
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
from ezdxf.addons.drawing import matplotlib as ezdxf_matplotlib  # noqa: E402

cli, out_dir, designs = sys.argv[1], sys.argv[2], sys.argv[3:]
if not shutil.which("librecad"):
    print("LibreCAD is not installed: renders skipped")
    sys.exit(77)
failures = 0
for design in designs:
    name = os.path.splitext(os.path.basename(design))[0]
    folder = os.path.join(out_dir, name)
    os.makedirs(folder, exist_ok=True)
    subprocess.run([cli, design, "--out", folder], check=True, stderr=subprocess.DEVNULL)
    for stem in ("drawing", "worm"):
        dxf = os.path.join(folder, stem + ".dxf")

        doc = ezdxf.readfile(dxf)
        auditor = doc.audit()
        if auditor.errors or auditor.fixes:
            print(name, stem, "ezdxf audit:", len(auditor.errors), "errors", len(auditor.fixes), "fixes")
            failures += 1
        renders = []
        if design == designs[0]:
            ezdxf_png = os.path.join(folder, ("" if stem == "drawing" else "worm-") + "ezdxf.png")
            ezdxf_matplotlib.qsave(doc.modelspace(), ezdxf_png, dpi=150, bg="#FFFFFF")
            renders.append(ezdxf_png)

        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        # dxf2pdf writes the PDF beside the DXF under its name: a copy keeps our own PDF.
        lc_stem = ("" if stem == "drawing" else "worm-") + "librecad"
        lc_dxf = os.path.join(folder, lc_stem + ".dxf")
        shutil.copyfile(dxf, lc_dxf)
        lc_pdf = os.path.join(folder, lc_stem + ".pdf")
        subprocess.run(["librecad", "dxf2pdf", "-a", "-m", lc_dxf], env=env, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        if shutil.which("pdftoppm") and os.path.exists(lc_pdf):
            subprocess.run(["pdftoppm", "-r", "100", "-png", "-singlefile", lc_pdf,
                            os.path.join(folder, lc_stem)], check=True)
        for render in renders + [lc_pdf]:
            if not os.path.exists(render) or os.path.getsize(render) < 5000:
                print(name, stem, "no render:", render)
                failures += 1
    print(name, "renders in", folder)
sys.exit(1 if failures else 0)
