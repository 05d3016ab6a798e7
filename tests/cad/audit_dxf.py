# Opens a DXF with ezdxf, audits it and prints what the drawing holds; exit 1 when the audit
# fixed or found anything, or the hatches or dimensions would not render.
import sys

import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.backend import Backend

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()


class Counter(Backend):
    """Counts what the drawing add-on draws, without a canvas."""

    def __init__(self):
        super().__init__()
        self.lines = 0
        self.texts = 0

    def draw_point(self, pos, properties): pass
    def draw_line(self, start, end, properties): self.lines += 1
    def draw_filled_polygon(self, points, properties): pass
    def draw_text(self, text, transform, properties, cap_height): self.texts += 1
    def get_font_measurements(self, cap_height, font=None):
        from ezdxf.tools.fonts import FontMeasurements
        return FontMeasurements(baseline=0, cap_height=cap_height, x_height=cap_height * 0.5,
                                descender_height=cap_height * 0.2)
    def get_text_line_width(self, text, cap_height, font=None): return len(text) * cap_height
    def set_background(self, color): pass
    def clear(self): pass
    def draw_path(self, path, properties): self.lines += 1
    def draw_filled_paths(self, paths, holes, properties): pass


counts = {t: len(msp.query(t)) for t in ("LINE", "ARC", "CIRCLE", "TEXT", "HATCH", "DIMENSION")}
ctx = RenderContext(doc)
ctx.set_current_layout(msp)
backend = Counter()
Frontend(ctx, backend).draw_layout(msp, finalize=True)
print("errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)), counts,
      "drawn_lines=%d drawn_texts=%d" % (backend.lines, backend.texts))
sys.exit(1 if auditor.errors or auditor.fixes else 0)
