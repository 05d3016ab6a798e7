// The worm's A3 sheet: the wheel sheet's layers, title block and corner box on an A3 frame, with
// the worm's parameter table (GOST 2.406) in place of the wheel's.
#include <string>
#include <vector>

#include "cad/SheetTemplate.h"
#include "drawing/WormSheet.h"

namespace tarnelo::cad {
namespace {

namespace ws = drawing;

void AddWormLine(Drawing& d, const char* layer, double x1, double y1, double x2, double y2) {
    d.entities.push_back(Entity{0, layer, LineShape{{x1, y1}, {x2, y2}}});
}
bool Within(const Box& box, double x0, double y0, double x1, double y1) {
    return box.minX >= x0 && box.maxX <= x1 && box.minY >= y0 && box.maxY <= y1;
}

}  // namespace

Drawing MakeWormSheetTemplate() {
    const Drawing wheel = MakeSheetTemplate();
    Drawing d;
    d.lineTypes = wheel.lineTypes;
    d.layers = wheel.layers;
    d.currentLayer = wheel.currentLayer;
    d.textWidthFactor = wheel.textWidthFactor;
    d.dimensionStyle = wheel.dimensionStyle;
    d.textFont = wheel.textFont;
    d.sheetWidth = ws::kWormSheetWidth;
    d.sheetHeight = ws::kWormSheetHeight;
    const double w = d.sheetWidth, h = d.sheetHeight;

    AddWormLine(d, kGridLayer, 0, 0, w, 0);
    AddWormLine(d, kGridLayer, w, 0, w, h);
    AddWormLine(d, kGridLayer, w, h, 0, h);
    AddWormLine(d, kGridLayer, 0, h, 0, 0);
    AddWormLine(d, kFrameLayer, 20, 5, w - 5, 5);
    AddWormLine(d, kFrameLayer, w - 5, 5, w - 5, h - 5);
    AddWormLine(d, kFrameLayer, w - 5, h - 5, 20, h - 5);
    AddWormLine(d, kFrameLayer, 20, h - 5, 20, 5);

    // The wheel sheet's title block (x 404-589, y 5-60) and corner box (x 20-90, y 401-415),
    // moved with the frame's right and top edges.
    for (const Entity& e : wheel.entities) {
        const Box box = Extents(e.shape);
        double dx = 0, dy = 0;
        if (Within(box, 403.9, 4.9, 589.1, 60.1)) {
            dx = ws::kWormStampShiftX;
            dy = ws::kWormStampShiftY;
        } else if (Within(box, 19.9, 400.9, 90.1, 415.1)) {
            dy = ws::kWormCornerShiftY;
        } else {
            continue;
        }
        Entity moved = e;
        if (auto* l = std::get_if<LineShape>(&moved.shape)) {
            l->a = {l->a.x + dx, l->a.y + dy};
            l->b = {l->b.x + dx, l->b.y + dy};
        } else if (auto* t = std::get_if<TextShape>(&moved.shape)) {
            t->position = {t->position.x + dx, t->position.y + dy};
        } else {
            continue;
        }
        d.entities.push_back(std::move(moved));
    }

    // The worm's parameter table.
    std::vector<ParameterTableRow> rows;
    for (const ws::WormTableRow& r : ws::kWormTableRows)
        rows.push_back({r.bottom, r.top, r.name, r.symbol});
    AddParameterTable(d,
                      {ws::kWormTableLeft, ws::kWormTableName, ws::kWormTableSymbol,
                       ws::kWormTableRight, ws::kWormTableLabelHeight},
                      rows, {ws::kWormTablePart2, ws::kWormTablePart3});
    return d;
}

}  // namespace tarnelo::cad
