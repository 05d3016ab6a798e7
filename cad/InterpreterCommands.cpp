// The commands of the drawing application: layers, lines, arcs, hatching, mirroring, dimensions,
// texts, scaling and system variables, each reading its prompts through the interpreter.
#include "cad/CommandInterpreter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "cad/Dimensioning.h"
#include "cad/HatchBoundary.h"
#include "cad/HatchPattern.h"
#include "cad/ShapeTransforms.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

bool IsOption(const Answer& a, std::initializer_list<std::string_view> names) {
    if (a.lisp) return false;
    std::string k = Keyword(a.text);
    return std::find(names.begin(), names.end(), k) != names.end();
}


DimensionStyle DrawnStyle(const DimensionStyle& s) {
    DimensionStyle d = s;
    d.textHeight = s.textHeight * s.scale;
    d.arrowSize = s.arrowSize * s.scale;
    d.extensionBeyond = s.extensionBeyond * s.scale;
    d.extensionOffset = s.extensionOffset * s.scale;
    d.textGap = s.textGap * s.scale;
    return d;
}

// The mirror image of a shape in the line a-b; texts keep reading forwards (MIRRTEXT 0).

}  // namespace

void CommandInterpreter::Layer() {
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a || (!a->lisp && a->text.empty())) return;
        const bool unlock = IsOption(*a, {"u", "unlock"});
        const bool lock = IsOption(*a, {"lo", "lock"});
        if (unlock || lock) {
            auto names = Next(PromptKind::Option);
            if (!names) return;
            // One name, several joined by commas, or "*" for every layer.
            bool found = false;
            std::string_view list(names->text);
            while (!list.empty()) {
                const std::size_t comma = list.find(',');
                const std::string name(list.substr(0, comma));
                for (cad::Layer& l : drawing_.layers)
                    if (name == "*" || Keyword(l.name) == Keyword(name)) {
                        l.locked = lock;
                        found = true;
                    }
                list =
                    comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
            if (!found && !names->text.empty()) Reject(*names, "шар не існує");
            boundaries_.reset();
            continue;
        }
        if (!IsOption(*a, {"s", "set"})) {
            Reject(*a, "параметр команди шару не підтримується (лише _s, _u, _lo)");
            continue;
        }
        auto name = Next(PromptKind::Option);
        if (!name) return;
        if (name->text.empty()) continue;
        const cad::Layer* layer = name->lisp ? nullptr : drawing_.FindLayer(name->text);
        if (!layer) {
            Reject(*name, "шар не існує");
            continue;
        }
        drawing_.currentLayer = layer->name;
    }
}

void CommandInterpreter::Line() {
    Point from;
    if (AskPoint(from, false) != Reply::Value) return;
    for (;;) {
        Point to;
        if (AskPoint(to, true) != Reply::Value) return;
        Add(LineShape{from, to});
        from = to;
    }
}

void CommandInterpreter::Arc() {
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if (IsOption(*a, {"c", "ce", "cen", "center", "centre"})) break;
        if (!a->lisp && a->text.empty()) return;
        Reject(*a, "підтримується лише дуга за центром (_c)");
    }
    Point centre, start, end;
    if (AskPoint(centre, false) != Reply::Value) return;
    for (;;) {
        if (AskPoint(start, false) != Reply::Value) return;
        if (Distance(centre, start) > 0) break;
        Reject(last_, "початкова точка збігається з центром: дуга нульового радіуса");
    }
    for (;;) {
        auto r = AskPoint(end, false);
        if (r != Reply::Value) return;
        if (!(end == centre)) break;
        Reject(last_, "кінцева точка дуги збігається з центром");
    }
    ArcShape arc;
    arc.centre = centre;
    arc.radius = Distance(centre, start);
    arc.start = start;
    arc.end = end;
    arc.startAngle = AngleOf(centre, start);
    arc.endAngle = AngleOf(centre, end);
    if (arc.startAngle == arc.endAngle) {
        arc.full = true;
        arc.endAngle = arc.startAngle + 360;
    }
    Add(arc);
}

const HatchBoundaryFinder& CommandInterpreter::Boundaries() {
    if (!boundaries_) {
        std::vector<BoundaryCurve> curves;
        for (const Entity& e : drawing_.entities) {
            const cad::Layer* layer = drawing_.FindLayer(e.layer);
            if (layer && layer->locked) continue;
            if (const auto* l = std::get_if<LineShape>(&e.shape)) {
                curves.push_back({l->a, l->b, false, {}});
            } else if (const auto* c = std::get_if<ArcShape>(&e.shape)) {
                curves.push_back({c->start, c->full ? c->start : c->end, true, c->centre});
            }
        }
        boundaries_ = std::make_unique<HatchBoundaryFinder>(curves);
    }
    return *boundaries_;
}

void CommandInterpreter::Hatch() {
    HatchShape hatch;
    bool picked = false;
    std::optional<Answer> hatchAnswer;
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if (!a->lisp && a->text.empty()) break;
        if (IsOption(*a, {"p", "properties"})) {
            auto pattern = Next(PromptKind::Option);
            if (!pattern) return;
            if (!pattern->text.empty()) {
                if (pattern->lisp || !FindPattern(pattern->text)) {
                    Reject(*pattern, "візерунок штрихування не підтримується");
                } else {
                    hatch.pattern = pattern->text;
                    for (char& c : hatch.pattern)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                }
            }
            double scale = hatch.scale;
            for (;;) {
                Reply r = AskNumber(scale);
                if (r == Reply::End) return;
                if (r == Reply::Empty || scale > 1e-3) break;
                Reject(last_, "масштаб візерунка має бути додатним");
                scale = hatch.scale;
            }
            hatch.scale = scale;
            if (AskNumber(hatch.angle) == Reply::End) return;
            continue;
        }
        Point pick;
        if (!a->lisp && a->text.find(',') == std::string::npos) {
            Reject(*a, "потрібна внутрішня точка або _p");
            continue;
        }
        if (!PointOf(*a, pick)) continue;
        HatchRegion region = Boundaries().Find(pick);
        if (region.status == RegionStatus::OnBoundary) {
            Reject(*a, "точка лежить на межі, а не всередині області");
            continue;
        }
        if (region.status == RegionStatus::NotClosed) {
            Reject(*a, "точка не лежить у замкненій області");
            continue;
        }
        if (!picked) {
            hatch.seed = pick;
            hatchAnswer = *a;
        }
        picked = true;
        for (BoundaryLoop& loop : region.loops) hatch.loops.push_back(std::move(loop));
    }
    if (!picked) return;
    auto lines = ClipPattern(hatch);
    if (!lines) {
        Reject(*hatchAnswer, "штрихування надто густе для цієї області");
        return;
    }
    hatch.lines = std::move(*lines);
    Add(std::move(hatch));
}

void CommandInterpreter::Mirror() {
    std::vector<std::uint64_t> selected;
    std::unordered_set<std::uint64_t> chosen;
    auto select = [&](std::uint64_t id) {
        if (chosen.insert(id).second) selected.push_back(id);
    };
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if (!a->lisp && a->text.empty()) break;
        if (IsOption(*a, {"w", "window"})) {
            Point p1, p2;
            if (AskPoint(p1, false) != Reply::Value || AskPoint(p2, false) != Reply::Value) return;
            Box window;
            window.Add(p1);
            window.Add(p2);
            for (const Entity& e : drawing_.entities) {
                const cad::Layer* layer = drawing_.FindLayer(e.layer);
                if (e.id == 0 || (layer && layer->locked)) continue;
                Box b = Extents(e.shape);
                if (!b.Empty() && b.minX >= window.minX && b.maxX <= window.maxX &&
                    b.minY >= window.minY && b.maxY <= window.maxY)
                    select(e.id);
            }
            continue;
        }
        if (a->lisp) {
            LispResult r = lisp_.Evaluate(a->text);
            const EntityName* name = nullptr;
            if (r.value) {
                name = std::get_if<EntityName>(&*r.value);
                if (const auto* list = std::get_if<std::shared_ptr<LispList>>(&*r.value);
                    list && *list && !(*list)->items.empty())
                    name = std::get_if<EntityName>(&(*list)->items.front());
            }
            if (name && FindEntity(name->id))
                select(name->id);
            else
                Reject(*a, r.value ? "вираз не вказує на об'єкт креслення" : r.error);
            continue;
        }
        Reject(*a, "вибір об'єктів: підтримується лише рамка _w");
    }
    if (selected.empty()) return;
    Point m1, m2;
    if (AskPoint(m1, false) != Reply::Value) return;
    for (;;) {
        if (AskPoint(m2, false) != Reply::Value) return;
        if (!(m1 == m2)) break;
        Reject(last_, "друга точка осі дзеркала збігається з першою");
    }
    bool erase = false;
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if ((!a->lisp && a->text.empty()) || IsOption(*a, {"n", "no"})) break;
        if (IsOption(*a, {"y", "yes"})) {
            erase = true;
            break;
        }
        Reject(*a, "потрібно _y або _n");
    }
    if (drawing_.entities.size() + selected.size() > kMaxEntities) {
        Reject(command_, "дзеркальна копія дала б понад " + std::to_string(kMaxEntities) +
                             " об'єктів креслення");
        return;
    }
    std::unordered_map<std::uint64_t, const Entity*> byId;
    for (const Entity& e : drawing_.entities)
        if (e.id != 0 && chosen.count(e.id) != 0) byId.emplace(e.id, &e);
    std::vector<Entity> images;
    for (std::uint64_t id : selected) {
        const auto found = byId.find(id);
        if (found == byId.end()) continue;
        const Entity* e = found->second;
        Entity image = *e;
        image.shape = Mirrored(e->shape, m1, m2);
        images.push_back(std::move(image));
    }
    if (erase)
        std::erase_if(drawing_.entities, [&](const Entity& e) { return chosen.count(e.id) != 0; });
    boundaries_.reset();
    for (Entity& image : images) {
        image.id = nextId_++;
        drawing_.entities.push_back(std::move(image));
    }
}

void CommandInterpreter::DimLinear() {
    Point o1, o2;
    for (;;) {
        Reply r = AskPoint(o1, true);
        if (r == Reply::End) return;
        if (r == Reply::Value) break;
        Reject(last_, "вибір об'єкта для розміру не підтримується: потрібна точка");
    }
    if (AskPoint(o2, false) != Reply::Value) return;
    std::string text;
    LinearDirection direction = LinearDirection::Automatic;
    Point location;
    const auto directionOption = [&](const Answer& a) {
        if (IsOption(a, {"h", "horizontal"})) {
            direction = LinearDirection::Horizontal;
            return true;
        }
        if (IsOption(a, {"v", "vertical"})) {
            direction = LinearDirection::Vertical;
            return true;
        }
        return false;
    };
    if (!AskDimensionLine(text, location, directionOption)) return;
    Add(MakeLinearDimension(o1, o2, location, direction, text, DrawnStyle(drawing_.dimensionStyle),
                            drawing_.textWidthFactor));
}

bool CommandInterpreter::AskDimensionLine(std::string& text, Point& location,
                                          const std::function<bool(const Answer&)>& option) {
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return false;
        if (IsOption(*a, {"t", "text"})) {
            auto t = Next(PromptKind::Text);
            if (!t) return false;
            text = t->text;
            continue;
        }
        if (option && option(*a)) continue;
        if (!a->lisp && a->text.empty()) {
            Reject(*a, "потрібне положення розмірної лінії");
            continue;
        }
        if (PointOf(*a, location)) return true;
    }
}

void CommandInterpreter::DimRadius() {
    const ArcShape* arc = nullptr;
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if (!a->lisp && a->text.empty()) {
            Reject(*a, "потрібно вибрати дугу");
            continue;
        }
        std::optional<std::uint64_t> id;
        if (a->lisp) {
            LispResult r = lisp_.Evaluate(a->text);
            if (!r.value) {
                Reject(*a, r.error);
                continue;
            }
            if (const auto* n = std::get_if<EntityName>(&*r.value)) id = n->id;
            if (const auto* list = std::get_if<std::shared_ptr<LispList>>(&*r.value);
                list && *list && !(*list)->items.empty())
                if (const auto* n = std::get_if<EntityName>(&(*list)->items.front())) id = n->id;
        } else {
            Point p;
            if (!PointOf(*a, p)) continue;
            // A pick selects the arc passing nearest to it, within a millimetre.
            double best = 1.0;
            for (const Entity& e : drawing_.entities)
                if (const auto* c = std::get_if<ArcShape>(&e.shape); c && e.id != 0) {
                    double d = std::fabs(Distance(c->centre, p) - c->radius);
                    if (d <= best) {
                        best = d;
                        id = e.id;
                    }
                }
        }
        Entity* e = id ? FindEntity(*id) : nullptr;
        arc = e ? std::get_if<ArcShape>(&e->shape) : nullptr;
        if (arc) break;
        Reject(*a, "вибраний об'єкт не є дугою або колом");
    }
    ArcShape chosen = *arc;
    std::string text;
    Point location;
    if (!AskDimensionLine(text, location)) return;
    Add(MakeRadiusDimension(chosen, location, text, DrawnStyle(drawing_.dimensionStyle),
                            drawing_.textWidthFactor));
}

void CommandInterpreter::Text() {
    Point at;
    bool fit = false;
    Point fitEnd;
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        last_ = *a;
        if (IsOption(*a, {"j", "justify"})) {
            auto how = Next(PromptKind::Option);
            if (!how) return;
            if (!IsOption(*how, {"f", "fit"})) {
                Reject(*how, "підтримується лише вирівнювання _f (вписати)");
                continue;
            }
            fit = true;
            if (AskPoint(at, false) != Reply::Value) return;
            for (;;) {
                if (AskPoint(fitEnd, false) != Reply::Value) return;
                if (!(fitEnd == at)) break;
                Reject(last_, "кінцева точка тексту збігається з початковою");
            }
            break;
        }
        if (!a->lisp && a->text.empty()) {
            Reject(*a, "потрібна точка початку тексту");
            continue;
        }
        if (PointOf(*a, at)) break;
    }
    double height = lastTextHeight_;
    for (;;) {
        Reply r = AskNumber(height);
        if (r == Reply::End) return;
        if (height > 0) break;
        Reject(last_, "висота тексту має бути додатною");
        height = lastTextHeight_;
    }
    double rotation = 0;
    if (!fit && AskNumber(rotation) == Reply::End) return;
    auto t = Next(PromptKind::Text);
    if (!t) return;
    lastTextHeight_ = height;
    if (t->text.empty()) return;
    double widthFactor = drawing_.textWidthFactor;
    if (fit) {
        // The glyphs narrowed or widened so that the text spans the two points exactly.
        rotation = AngleOf(at, fitEnd);
        const double natural = drawing::TextWidth(drawing::DecodeTextCodes(t->text), height, 1);
        if (natural > 0) widthFactor = Distance(at, fitEnd) / natural;
    }
    Add(TextShape{at, height, std::fmod(rotation, 360.0), t->text, TextAlign::Left, widthFactor});
}

// Scale: "_all" selects every object on an unlocked layer, a window those wholly inside it;
// then the base point and the factor. Scaling the sheet's frame about 0,0 makes the factor the
// sheet's scale denominator: the plot shows the frame on the paper.
void CommandInterpreter::Scale() {
    std::vector<std::size_t> selected;
    auto unlocked = [&](const Entity& e) {
        const cad::Layer* layer = drawing_.FindLayer(e.layer);
        return !(layer && layer->locked);
    };
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return;
        if (!a->lisp && a->text.empty()) break;
        if (IsOption(*a, {"all"})) {
            for (std::size_t i = 0; i < drawing_.entities.size(); ++i)
                if (unlocked(drawing_.entities[i]) &&
                    std::find(selected.begin(), selected.end(), i) == selected.end())
                    selected.push_back(i);
            continue;
        }
        Reject(*a, "вибір об'єктів для масштабу: підтримується лише _all");
    }
    if (selected.empty()) return;
    Point base;
    if (AskPoint(base, false) != Reply::Value) return;
    double factor = 1;
    for (;;) {
        Reply r = AskNumber(factor);
        if (r == Reply::End) return;
        if (r == Reply::Value && factor > 1e-6 && factor <= 1e3) break;
        Reject(last_, "коефіцієнт масштабу має бути додатним числом");
    }
    bool frame = false;
    for (std::size_t i : selected) {
        Entity& e = drawing_.entities[i];
        e.shape = Scaled(e.shape, base, factor);
        if (e.id == 0) frame = true;
    }
    if (frame && base.x == 0 && base.y == 0) drawing_.plotScale *= factor;
    boundaries_.reset();
}

// Setvar: DIMSCALE (dimension sizes on paper times it), LTSCALE (dash lengths times it) and
// TEXTEVAL (0 or 1; this application never evaluates a text, so it changes nothing).
void CommandInterpreter::SetVariable() {
    auto name = Next(PromptKind::Option);
    if (!name || (!name->lisp && name->text.empty())) return;
    const std::string key = Keyword(name->text);
    if (!name->lisp && key == "texteval") {
        double value = 0;
        for (;;) {
            Reply r = AskNumber(value);
            if (r != Reply::Value) return;
            if (value == 0 || value == 1) return;
            Reject(last_, "значення має бути 0 або 1");
        }
    }
    if (name->lisp || (key != "dimscale" && key != "ltscale")) {
        Reject(*name, "змінна не підтримується (лише DIMSCALE, LTSCALE, TEXTEVAL)");
        return;
    }
    double value = 1;
    for (;;) {
        Reply r = AskNumber(value);
        if (r != Reply::Value) return;
        if (value > 1e-6 && value <= 1e3) break;
        Reject(last_, "значення має бути додатним числом");
    }
    (key == "dimscale" ? drawing_.dimensionStyle.scale : drawing_.lineTypeScale) = value;
}

}  // namespace tarnelo::cad
