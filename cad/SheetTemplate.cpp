// Contents of the sheet template: line types, layers, frame, title block and parameter table.
#include "cad/SheetTemplate.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

struct LayerRow {
    const char* name;
    int color;
    const char* lineType;
    int lineWeight;
    bool locked;
};

// GOST 2.303: outlines 0.5 mm; centre lines thin dash-dot; hatching, dimensions and texts thin.
constexpr std::array<LayerRow, 9> kLayers{{
    {"0", 7, "Continuous", 25, false},
    {drawing::kLayerAxes, 1, "ESKD_CENTER", 25, false},
    {drawing::kLayerOutlines, 7, "Continuous", 50, false},
    {drawing::kLayerHatching, 8, "Continuous", 18, false},
    {drawing::kLayerAuxiliary, 5, "Continuous", 18, false},
    {drawing::kLayerDimensions, 3, "Continuous", 18, false},
    {drawing::kLayerText, 7, "Continuous", 25, false},
    {kFrameLayer, 7, "Continuous", 70, true},
    {kGridLayer, 7, "Continuous", 25, true},
}};

struct Segment {
    double x1, y1, x2, y2;
};

// GOST 2.104 form 1, 185 x 55 at x 404-589, y 5-60. Thick: the outline, the columns of the left
// part, the header row's lines, the cells of the right part.
constexpr Segment kTitleThick[] = {
    {404, 5, 589, 5},   {404, 60, 589, 60}, {404, 5, 404, 60},  {589, 5, 589, 60},
    {404, 35, 469, 35}, {404, 40, 469, 40}, {411, 40, 411, 60}, {421, 5, 421, 60},
    {444, 5, 444, 60},  {459, 5, 459, 60},  {469, 5, 469, 60},  {469, 45, 589, 45},
    {469, 20, 589, 20}, {539, 5, 539, 45},  {539, 40, 589, 40}, {539, 25, 589, 25},
    {554, 25, 554, 45}, {571, 25, 571, 45}, {559, 20, 559, 25},
};
constexpr Segment kTitleThin[] = {
    {404, 45, 469, 45}, {404, 50, 469, 50}, {404, 55, 469, 55}, {404, 30, 469, 30},
    {404, 25, 469, 25}, {404, 20, 469, 20}, {404, 15, 469, 15}, {404, 10, 469, 10},
    {544, 25, 544, 40}, {549, 25, 549, 40},
};

struct Label {
    double x, y, height;
    const char* text;
};

constexpr Label kTitleLabels[] = {
    {404.5, 36.3, 1.8, "Зм."},     {411.5, 36.3, 1.8, "Арк."},     {421.8, 36.2, 2.5, "№ докум."},
    {444.8, 36.2, 2.5, "Підпис"},  {459.8, 36.2, 2.5, "Дата"},     {404.6, 31.2, 2.5, "Розроб."},
    {404.6, 26.2, 2.5, "Перевір."}, {404.6, 21.2, 2.5, "Т.контр."}, {404.6, 11.2, 2.5, "Н.контр."},
    {404.6, 6.2, 2.5, "Затв."},    {541.5, 41.2, 2.5, "Літ."},     {557.5, 41.2, 2.5, "Маса"},
    {572.5, 41.2, 2.5, "Масштаб"}, {539.8, 21.2, 2.5, "Аркуш"},    {559.8, 21.2, 2.5, "Аркушів"},
};

// GOST 2.406 parameter table, its names and the title block's labels as the Ukrainian editions of
// GOST 2.406 and 2.104 word them: name 65 | symbol 10 | value 35 at x 479-544-554-589. The rows are
// laid so that each value the drawing writes (baseline given) sits inside its row.
constexpr ParameterTableRow kParameterRows[] = {
    {331, 341, "Модуль", "m"},
    {321, 331, "Число зубців", "z2"},
    {307, 321, "Напрям лінії зуба", ""},
    {294, 307, "Коефіцієнт зміщення черв'яка", "x"},
    {283, 294, "Вихідний твірний черв'як", ""},
    {269, 283, "Ступінь точності за ГОСТ 3675-81", ""},
    {258, 269, "Міжосьова відстань", "aw"},
    {245, 258, "Ділильний діаметр колеса", "d2"},
    {229, 245, "Вид спряженого черв'яка", ""},
    {214, 229, "Число витків спряженого черв'яка", "z1"},
    {200, 214, "Позначення креслення спряженого черв'яка", ""},
};
constexpr double kTableLeft = 479, kTableName = 544, kTableSymbol = 554, kTableRight = 589;
constexpr double kPartsBoundary = 269;  // first part above, third part below
constexpr double kLabelHeight = 3.5;
// The text style's width factor: DejaVu Sans Condensed narrowed towards the proportions of the
// GOST 2.304 lettering, so that a surname of nine letters at height 4 ("Коваленко", 20.9 mm)
// stays inside the title block's 23 mm column with its 1 mm inset and the slant of the last glyph.
constexpr double kWidthFactor = 0.75;

void AddLine(Drawing& d, const char* layer, double x1, double y1, double x2, double y2) {
    d.entities.push_back(Entity{0, layer, LineShape{{x1, y1}, {x2, y2}}});
}
void AddText(Drawing& d, const char* layer, double x, double y, double h, const std::string& text) {
    d.entities.push_back(
        Entity{0, layer, TextShape{{x, y}, h, 0, text, TextAlign::Left, d.textWidthFactor}});
}

// A name that does not fit its cell goes on two lines, split at the last blank that fits.
// Measured without the width factor, which some readers ignore: the name stays inside its cell
// in every one of them.
void AddCellText(Drawing& d, double left, double width, double bottom, double top, double h,
                 const std::string& text) {
    const double pad = 1.0;
    if (drawing::TextWidth(text, h, 1) <= width - 2 * pad) {
        AddText(d, kGridLayer, left + pad, (bottom + top) / 2 - h / 2, h, text);
        return;
    }
    std::size_t split = text.size();
    for (std::size_t i = text.rfind(' '); i != std::string::npos && i > 0;
         i = text.rfind(' ', i - 1)) {
        if (drawing::TextWidth(text.substr(0, i), h, 1) <= width - 2 * pad) {
            split = i;
            break;
        }
    }
    std::string first = text.substr(0, split);
    std::string second = split < text.size() ? text.substr(split + 1) : "";
    double mid = (bottom + top) / 2;
    AddText(d, kGridLayer, left + pad, mid + 0.8, h, first);
    AddText(d, kGridLayer, left + pad, mid - 0.8 - h, h, second);
}

}  // namespace

Drawing MakeSheetTemplate() {
    Drawing d;
    // ESKD dash-dot: long dash 15, gaps 3, a 1 mm stroke for the dot (GOST 2.303).
    d.lineTypes.push_back({"ESKD_CENTER", "Штрихпунктирна тонка", {15, -3, 1, -3}});
    for (const LayerRow& r : kLayers)
        d.layers.push_back({r.name, r.color, r.lineType, r.lineWeight, r.locked});
    d.currentLayer = "0";
    d.textWidthFactor = kWidthFactor;
    // Sizes as calculated carry up to three decimals (da2, df2, b2); trailing zeros are dropped.
    d.dimensionStyle.decimals = 3;

    // A2 landscape: the sheet's edge, the frame 20 mm from the left and 5 mm from the other edges.
    AddLine(d, kGridLayer, 0, 0, 594, 0);
    AddLine(d, kGridLayer, 594, 0, 594, 420);
    AddLine(d, kGridLayer, 594, 420, 0, 420);
    AddLine(d, kGridLayer, 0, 420, 0, 0);
    AddLine(d, kFrameLayer, 20, 5, 589, 5);
    AddLine(d, kFrameLayer, 589, 5, 589, 415);
    AddLine(d, kFrameLayer, 589, 415, 20, 415);
    AddLine(d, kFrameLayer, 20, 415, 20, 5);

    for (const Segment& s : kTitleThick) AddLine(d, kFrameLayer, s.x1, s.y1, s.x2, s.y2);
    for (const Segment& s : kTitleThin) AddLine(d, kGridLayer, s.x1, s.y1, s.x2, s.y2);
    for (const Label& l : kTitleLabels) AddText(d, kGridLayer, l.x, l.y, l.height, l.text);

    // The box of the designation written upside down at the top left (70 x 14).
    AddLine(d, kFrameLayer, 20, 401, 90, 401);
    AddLine(d, kFrameLayer, 90, 401, 90, 415);

    AddParameterTable(d, {kTableLeft, kTableName, kTableSymbol, kTableRight, kLabelHeight},
                      kParameterRows, {kPartsBoundary});
    return d;
}

void AddParameterTable(Drawing& d, const ParameterTableColumns& c,
                       std::span<const ParameterTableRow> rows,
                       std::initializer_list<double> partBoundaries) {
    const double top = rows.front().top, bottom = rows.back().bottom;
    AddLine(d, kFrameLayer, c.left, top, c.right, top);
    AddLine(d, kFrameLayer, c.left, bottom, c.right, bottom);
    AddLine(d, kFrameLayer, c.left, bottom, c.left, top);
    AddLine(d, kFrameLayer, c.right, bottom, c.right, top);
    AddLine(d, kFrameLayer, c.name, bottom, c.name, top);
    AddLine(d, kFrameLayer, c.symbol, bottom, c.symbol, top);
    for (double y : partBoundaries) AddLine(d, kFrameLayer, c.left, y, c.right, y);
    for (const ParameterTableRow& r : rows) {
        if (r.bottom != bottom && std::find(partBoundaries.begin(), partBoundaries.end(),
                                            r.bottom) == partBoundaries.end())
            AddLine(d, kGridLayer, c.left, r.bottom, c.right, r.bottom);
        AddCellText(d, c.left, c.name - c.left, r.bottom, r.top, c.labelHeight,
                    std::string(r.name));
        if (!r.symbol.empty())
            AddText(d, kGridLayer, c.name + 2, (r.bottom + r.top) / 2 - c.labelHeight / 2,
                    c.labelHeight, std::string(r.symbol));
    }
}

}  // namespace tarnelo::cad

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cad/DxfReader.h"

namespace tarnelo::cad {

Drawing LoadSheetTemplate(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Не вдалося відкрити шаблон креслення " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("Не вдалося прочитати шаблон креслення " + path.string());
    Drawing d;
    try {
        d = ReadDxf(content.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("Шаблон креслення " + path.string() + " пошкоджений: " + e.what());
    }
    for (const char* name : {drawing::kLayerAxes, drawing::kLayerOutlines, drawing::kLayerHatching,
                             drawing::kLayerAuxiliary, drawing::kLayerDimensions, drawing::kLayerText})
        if (!d.FindLayer(name))
            throw std::runtime_error("У шаблоні креслення " + path.string() + " немає шару " +
                                     name);
    return d;
}

}  // namespace tarnelo::cad
