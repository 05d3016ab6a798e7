// Generated designs over the range of loads, ratios and worm sizes, each drawn whole on the scale
// the verification proposes (the wheel) or the largest that fits (the worm): every size a
// machinist needs has a dimension that measures the calculated value, the views fit the sheet,
// no two texts lie over each other and no entry crosses a line of its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <sstream>

#include "cad/CommandInterpreter.h"
#include "cad/SheetTemplate.h"
#include "calc/DesignReplay.h"
#include "calc/DesignTables.h"
#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "calc/SheetScale.h"
#include "calc/Steps.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/TextMetrics.h"
#include "drawing/WheelDrawing.h"
#include "drawing/WormDrawing.h"
#include "drawing/WormSheet.h"

namespace tarnelo::cad {
namespace {

// A text's box as every reader draws it: the font's own width, no width factor.
Box PlainBox(const TextShape& t) {
    TextShape plain = t;
    plain.widthFactor = 1;
    return Extents(Shape{plain});
}

bool Overlap(const Box& a, const Box& b, double tolerance) {
    return a.minX + tolerance < b.maxX && b.minX + tolerance < a.maxX &&
           a.minY + tolerance < b.maxY && b.minY + tolerance < a.maxY;
}

struct Tally {
    int designs = 0, drawn = 0, refused = 0, hubOverRim = 0;
    std::map<std::string, int> scales, threads, rims;
    std::vector<std::string> faults;
    void Fault(const std::string& design, const std::string& what) {
        if (faults.size() < 80) faults.push_back(design + ": " + what);
    }
};

// The designs of the sweep, each with its name: powers, worm speeds, ratios (z1 4, 2 and 1),
// worm diameter coefficients.
void SweepDesigns(const std::function<void(const calc::DesignFile&, const std::string&)>& draw) {
    for (double p1 : {0.2, 1.1, 4.0, 11.0, 30.0})
        for (double w1 : {30.0, 50.0, 100.0, 150.0, 300.0})
            for (double u : {8.0, 10.0, 16.0, 25.0, 31.5, 50.0, 80.0})
                for (double q : {8.0, 10.0, 16.0}) {
                    calc::DesignFile design;
                    design.numbers = {{"P1", p1}, {"W1", w1}, {"U", u}, {"Q", q}};
                    std::ostringstream name;
                    name << "{P1 " << p1 << ", W1 " << w1 << ", U " << u << ", Q " << q << "}";
                    draw(design, name.str());
                }
}

// Each size with a dimension measuring it as calculated.
void FaultUnmeasuredSizes(const Drawing& d, std::span<const std::pair<const char*, double>> sizes,
                          const std::string& name, Tally& tally) {
    for (const auto& [what, value] : sizes) {
        const bool found = std::any_of(d.entities.begin(), d.entities.end(), [&](const Entity& e) {
            const auto* dim = std::get_if<DimensionShape>(&e.shape);
            return dim && std::fabs(dim->measurement - value) < 1e-9;
        });
        if (!found) tally.Fault(name, std::string("no dimension of ") + what + " " +
                                          calc::NumberText(value));
    }
}

// No two texts over each other (a tenth of a paper millimetre for the glyphs' bearings); k is
// the sheet's scale, the places are said on paper.
void FaultOverlappingTexts(const std::vector<Box>& texts, double k, const std::string& name,
                           Tally& tally) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Overlap(texts[i], texts[j], 0.1 * k)) {
                std::ostringstream at;
                at << "texts overlap at " << texts[i].minX / k << "," << texts[i].minY / k
                   << " and " << texts[j].minX / k << "," << texts[j].minY / k;
                tally.Fault(name, at.str());
            }
}

// A count of each kind: " 1:1×12 2:1×3".
std::string Counted(const std::map<std::string, int>& counts) {
    std::ostringstream text;
    for (const auto& [kind, n] : counts) text << " " << kind << "×" << n;
    return text.str();
}

// The sweep said and judged: its summary printed, each fault a failure, at least 300 sheets
// drawn whole, small and large ones among them (2:1 and 1:4 at least).
void Judge(Tally& tally, const std::string& summary) {
    std::cout << summary << "\n";
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
    EXPECT_GE(tally.drawn, 300);
    EXPECT_GT(tally.scales["2:1"], 0);
    EXPECT_GT(tally.scales["1:4"], 0);
}

// The standard q that brings the tool shift of a stopped sizing nearest to 0 (0 when none is
// within -1...1): a wheel that cannot be cut is not drawn, so the sweep takes the q that cuts it.
double FittingQ(const calc::DesignState& s) {
    double best = 0, bestShift = 1;
    for (double q : calc::kWormDiameterCoefSeries) {
        const double x = s.AwStd / s.M - (s.Z2 + q) / 2;
        if (std::fabs(x) <= bestShift) best = q, bestShift = std::fabs(x);
    }
    return best;
}

// Runs the design; false when its calculation stopped even at the q that cuts the wheel.
bool Replayed(calc::DesignFile design, calc::DesignState& s, calc::HeadlessForm& form) {
    calc::ResetToDefaults(s, form);
    calc::HeadlessInput input(form);
    if (calc::ReplayDesign(design, s, form, input)) {
        const double q = s.M > 0 && std::fabs(s.X) > 1 ? FittingQ(s) : 0;
        if (q == 0) return false;  // the calculation stopped
        design.numbers["Q"] = q;
        s = {};
        form = {};
        calc::ResetToDefaults(s, form);
        if (calc::ReplayDesign(design, s, form, input)) return false;
    }
    return true;
}

void DrawOne(const calc::DesignFile& design, const std::string& name, Tally& tally) {
    calc::DesignState s;
    calc::HeadlessForm form;
    if (!Replayed(design, s, form)) return;
    ++tally.designs;
    s.StampScale = form.text("ComboBox10");
    drawing::WheelDrawing w;
    try {
        w = drawing::ComputeWheelDrawing(s);
    } catch (const drawing::WheelGeometryError& e) {
        // Only a rim wider than the design check allows, or a shaft thicker than the wheel's
        // rim, may be refused, each with its reason.
        ++tally.refused;
        const bool rimTooWide = std::any_of(s.Checks.begin(), s.Checks.end(), [](const auto& c) {
            return c.kind == calc::CheckKind::RimWidth && !c.ok;
        });
        const bool hubOverRim = std::string(e.what()).find("маточина") != std::string::npos;
        if (hubOverRim) ++tally.hubOverRim;
        if (!rimTooWide && !hubOverRim) tally.Fault(name, std::string("refused: ") + e.what());
        return;
    }
    ++tally.scales[s.StampScale];
    ++tally.threads[std::to_string(s.Z1)];
    ++tally.rims[s.WheelMaterial];
    std::vector<std::string> notes;
    const drawing::CommandScript script =
        drawing::BuildDrawingScript(s, w, {"1. Невказані радіуси не більше 5 мм."}, &notes);
    for (const std::string& note : w.Notes) tally.Fault(name, "note: " + note);
    Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
    CommandInterpreter interpreter(d);
    interpreter.Run(script.text);
    for (const RejectedAnswer& r : interpreter.Rejected())
        tally.Fault(name, "rejected: " + DescribeRejected(r));
    if (!interpreter.Rejected().empty()) return;
    ++tally.drawn;

    // Each size with a dimension measuring it as calculated.
    const std::pair<const char*, double> sizes[] = {
        {"daM2", s.DaM2},        {"da2", s.Da2}, {"df2", s.Df2}, {"bore", w.BoreDiameter},
        {"bore + t2", w.BoreDiameter + w.KeywayDepth},
    };
    std::vector<Box> texts;
    const double k = w.SheetScale;
    Box views;
    for (const Entity& e : d.entities) {
        if (e.id == 0) continue;
        if (const auto* t = std::get_if<TextShape>(&e.shape)) texts.push_back(PlainBox(*t));
        if (const auto* dim = std::get_if<DimensionShape>(&e.shape))
            for (const TextShape& t : dim->texts) texts.push_back(PlainBox(t));
        if (e.layer != "Text") views.Add(Extents(e.shape));
    }
    // No line drawn twice (a mirror used to copy the wheel axis onto itself).
    std::vector<std::array<double, 4>> lines;
    for (const Entity& e : d.entities)
        if (const auto* l = std::get_if<LineShape>(&e.shape); l && e.id != 0) {
            std::array<double, 4> key{l->a.x, l->a.y, l->b.x, l->b.y};
            if (std::make_pair(key[2], key[3]) < std::make_pair(key[0], key[1]))
                key = {key[2], key[3], key[0], key[1]};
            lines.push_back(key);
        }
    std::sort(lines.begin(), lines.end());
    if (std::adjacent_find(lines.begin(), lines.end()) != lines.end())
        tally.Fault(name, "a line drawn twice");
    // The title block, the table and the dimensions: the check below has texts to compare.
    if (texts.size() < 35) tally.Fault(name, "only " + std::to_string(texts.size()) + " texts");
    FaultUnmeasuredSizes(d, sizes, name, tally);
    // The views with their dimensions inside the frame, left of the title block and tables.
    if (views.minX < 20 * k || views.maxX > 404 * k || views.minY < 5 * k || views.maxY > 415 * k)
        tally.Fault(name, "views beyond the free field at " + s.StampScale);
    // No text crosses a line of the title block's or the table's cells: each entry stays in its
    // cell as every reader draws it (a tenth of a paper millimetre for the glyphs' bearings).
    for (const Entity& e : d.entities) {
        const auto* t = std::get_if<TextShape>(&e.shape);
        if (!t || e.layer != "Text") continue;
        const Box box = PlainBox(*t);
        const double tol = 0.1 * k;
        for (const Entity& f : d.entities) {
            const auto* l = std::get_if<LineShape>(&f.shape);
            if (!l || (f.layer != "Ramka" && f.layer != "Ramka_tonka")) continue;
            const bool horizontal = l->a.y == l->b.y, vertical = l->a.x == l->b.x;
            const double x0 = std::min(l->a.x, l->b.x), x1 = std::max(l->a.x, l->b.x);
            const double y0 = std::min(l->a.y, l->b.y), y1 = std::max(l->a.y, l->b.y);
            const bool crosses =
                (horizontal && l->a.y > box.minY + tol && l->a.y < box.maxY - tol &&
                 x0 < box.maxX - tol && x1 > box.minX + tol) ||
                (vertical && l->a.x > box.minX + tol && l->a.x < box.maxX - tol &&
                 y0 < box.maxY - tol && y1 > box.minY + tol);
            if (crosses) {
                std::ostringstream at;
                at << "text \"" << t->text << "\" crosses a cell line at " << box.minX / k << ","
                   << box.minY / k;
                tally.Fault(name, at.str());
                break;
            }
        }
    }
    FaultOverlappingTexts(texts, k, name, tally);
}

// The worm's A3 sheet of the same design: whole at the largest scale that fits, d1, da1, df1, b1
// and the end measured by dimensions, the views clear of the table, the title block and the
// requirements, no two texts over each other.
void DrawWormOf(const calc::DesignFile& design, const std::string& name, Tally& tally) {
    calc::DesignState s;
    calc::HeadlessForm form;
    if (!Replayed(design, s, form)) return;
    ++tally.designs;
    drawing::WormDrawing w;
    try {
        w = drawing::ComputeWormDrawing(s);
    } catch (const std::exception& e) {
        ++tally.refused;
        tally.Fault(name, std::string("refused: ") + e.what());
        return;
    }
    ++tally.scales[w.ScaleText];
    ++tally.threads[std::to_string(s.Z1)];
    for (const std::string& note : w.Notes) tally.Fault(name, "note: " + note);
    Drawing d = MakeWormSheetTemplate();
    CommandInterpreter interpreter(d);
    std::vector<std::string> cut;
    interpreter.Run(drawing::BuildWormScript(s, w, &cut).text);
    for (const std::string& note : cut) tally.Fault(name, "note: " + note);
    for (const RejectedAnswer& r : interpreter.Rejected())
        tally.Fault(name, "rejected: " + DescribeRejected(r));
    if (!interpreter.Rejected().empty()) return;
    ++tally.drawn;

    const double k = w.SheetScale;
    std::vector<Box> texts, requirements, views;
    for (const Entity& e : d.entities) {
        if (e.id == 0) continue;
        if (const auto* t = std::get_if<TextShape>(&e.shape)) {
            texts.push_back(PlainBox(*t));
            if (std::fabs(t->position.x - drawing::kWormRequirementsX * k) < 1e-6)
                requirements.push_back(texts.back());
        }
        if (const auto* dim = std::get_if<DimensionShape>(&e.shape))
            for (const TextShape& t : dim->texts) texts.push_back(PlainBox(t));
        if (e.layer != "Text") views.push_back(Extents(e.shape));
    }
    if (requirements.size() < 4) tally.Fault(name, "requirements not found");
    const std::pair<const char*, double> sizes[] = {
        {"d1", s.D1}, {"da1", s.Da1}, {"df1", s.Df1}, {"b1", s.B1}, {"end", w.shaft.EndDiameter}};
    FaultUnmeasuredSizes(d, sizes, name, tally);
    const Box table{drawing::kWormTableLeft * k, 160 * k, 415 * k, 292 * k};
    const Box stamp{230 * k, 5 * k, 415 * k, 60 * k};
    for (const Box& v : views) {
        if (v.minX < 20 * k || v.maxX > 415 * k || v.minY < 5 * k || v.maxY > 292 * k) {
            std::ostringstream at;
            at << "a view beyond the frame: " << v.minX / k << "," << v.minY / k << " .. "
               << v.maxX / k << "," << v.maxY / k << " (" << w.ScaleText << ")";
            tally.Fault(name, at.str());
            break;
        }
        bool clear = !Overlap(v, table, 0) && !Overlap(v, stamp, 0);
        for (const Box& r : requirements) clear = clear && !Overlap(v, r, 0);
        if (!clear) {
            std::ostringstream at;
            at << "a view over the table, title block or requirements at " << v.minX / k << ","
               << v.minY / k << " .. " << v.maxX / k << "," << v.maxY / k << " (" << w.ScaleText << ")";
            tally.Fault(name, at.str());
            break;
        }
    }
    FaultOverlappingTexts(texts, k, name, tally);
}

TEST(WormSweep, EveryDesignDrawsItsWormWhole) {
    Tally tally;
    SweepDesigns([&](const calc::DesignFile& design, const std::string& name) {
        DrawWormOf(design, name, tally);
    });
    std::ostringstream summary;
    summary << tally.drawn << " of " << tally.designs << " worms drawn whole; scales"
            << Counted(tally.scales) << "; threads" << Counted(tally.threads);
    Judge(tally, summary.str());
}

TEST(WheelSweep, EveryDesignDrawsWholeWithItsSizes) {
    Tally tally;
    SweepDesigns([&](const calc::DesignFile& design, const std::string& name) {
        DrawOne(design, name, tally);
    });
    std::ostringstream summary;
    summary << tally.drawn << " of " << tally.designs << " drawn whole, " << tally.refused
            << " refused (" << tally.hubOverRim << " of them a hub over the rim); scales"
            << Counted(tally.scales) << "; threads" << Counted(tally.threads) << "; rims"
            << Counted(tally.rims);
    Judge(tally, summary.str());
}

}  // namespace
}  // namespace tarnelo::cad
