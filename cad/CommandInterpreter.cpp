// The commands of the drawing application and the prompts they open.
#include "cad/CommandInterpreter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "cad/Dimensioning.h"
#include "cad/HatchBoundary.h"
#include "cad/HatchPattern.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

// Coordinates beyond this are no drawing of a sheet; refusing them keeps the exact geometry small.
constexpr double kMaxCoordinate = 1e6;
constexpr std::size_t kMaxShownAnswer = 60;

bool ParseReal(std::string_view s, double& v) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= s.size()) return false;
    // Digits with "." as the decimal point, an optional exponent; no hex, inf or nan.
    bool digits = false;
    for (std::size_t k = i; k < s.size(); ++k) {
        char c = s[k];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits = true;
        else if (!(c == '.' || c == 'e' || c == 'E' ||
                   ((c == '+' || c == '-') && k > 0 && (s[k - 1] == 'e' || s[k - 1] == 'E'))))
            return false;
    }
    if (!digits) return false;
    std::string_view body = s[0] == '+' ? s.substr(1) : s;
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    return ec == std::errc() && p == body.data() + body.size() && std::isfinite(v);
}

bool IsOption(const Answer& a, std::initializer_list<std::string_view> names) {
    if (a.lisp) return false;
    std::string k = Keyword(a.text);
    return std::find(names.begin(), names.end(), k) != names.end();
}

Point Reflect(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    Point foot{a.x + t * dx, a.y + t * dy};
    return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

Shape Mirrored(const Shape& shape, Point a, Point b);

// A shape enlarged by f about the base point; text heights and hatch spacing with it.
Shape Scaled(const Shape& shape, Point base, double f) {
    auto r = [&](Point p) { return base + (p - base) * f; };
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            T m = s;
            if constexpr (std::is_same_v<T, LineShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                m.centre = r(s.centre);
                m.radius = s.radius * f;
                m.start = r(s.start);
                m.end = r(s.end);
            } else if constexpr (std::is_same_v<T, TextShape>) {
                m.position = r(s.position);
                m.height = s.height * f;
            } else if constexpr (std::is_same_v<T, SolidShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
                m.c = r(s.c);
            } else if constexpr (std::is_same_v<T, HatchShape>) {
                for (BoundaryLoop& loop : m.loops)
                    for (BoundaryEdge& e : loop) {
                        e.start = r(e.start);
                        e.end = r(e.end);
                        e.centre = r(e.centre);
                        e.radius = e.radius * f;
                    }
                m.seed = r(s.seed);
                m.scale = s.scale * f;
                for (LineShape& l : m.lines) l = {r(l.a), r(l.b)};
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                m.origin1 = r(s.origin1);
                m.origin2 = r(s.origin2);
                m.linePoint = r(s.linePoint);
                m.textPoint = r(s.textPoint);
                if (s.kind == DimensionShape::Kind::Linear) m.measurement = s.measurement * f;
                for (LineShape& l : m.lines) l = {r(l.a), r(l.b)};
                for (SolidShape& t : m.arrows) t = {r(t.a), r(t.b), r(t.c)};
                for (TextShape& t : m.texts) {
                    t.position = r(t.position);
                    t.height = t.height * f;
                }
            }
            return m;
        },
        shape);
}

// The dimension settings as drawn: the paper sizes times DIMSCALE.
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
Shape Mirrored(const Shape& shape, Point a, Point b) {
    auto r = [&](Point p) { return Reflect(p, a, b); };
    double axis = AngleOf(a, b);
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            T m = s;
            if constexpr (std::is_same_v<T, LineShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                // Reflection turns the sense: the image runs counter-clockwise from end to start.
                m.centre = r(s.centre);
                m.start = r(s.end);
                m.end = r(s.start);
                m.startAngle = std::fmod(720.0 + 2 * axis - s.endAngle, 360.0);
                m.endAngle = std::fmod(720.0 + 2 * axis - s.startAngle, 360.0);
                if (s.full) {
                    m.startAngle = 0;
                    m.endAngle = 360;
                }
            } else if constexpr (std::is_same_v<T, TextShape>) {
                m.position = r(s.position);
            } else if constexpr (std::is_same_v<T, SolidShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
                m.c = r(s.c);
            } else if constexpr (std::is_same_v<T, HatchShape>) {
                for (BoundaryLoop& loop : m.loops)
                    for (BoundaryEdge& e : loop) {
                        e.start = r(e.start);
                        e.end = r(e.end);
                        e.centre = r(e.centre);
                        e.ccw = !e.ccw;
                    }
                m.seed = r(s.seed);
                for (LineShape& l : m.lines) {
                    l.a = r(l.a);
                    l.b = r(l.b);
                }
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                m.origin1 = r(s.origin1);
                m.origin2 = r(s.origin2);
                m.linePoint = r(s.linePoint);
                m.textPoint = r(s.textPoint);
                for (LineShape& l : m.lines) l = {Reflect(l.a, a, b), Reflect(l.b, a, b)};
                for (SolidShape& t : m.arrows)
                    t = {Reflect(t.a, a, b), Reflect(t.b, a, b), Reflect(t.c, a, b)};
                for (TextShape& t : m.texts) t.position = Reflect(t.position, a, b);
            }
            return m;
        },
        shape);
}

}  // namespace

std::string Keyword(std::string_view answer) {
    std::size_t i = 0;
    while (i < answer.size() && (answer[i] == '_' || answer[i] == '.')) ++i;
    std::string k;
    for (; i < answer.size(); ++i)
        k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(answer[i]))));
    return k;
}

std::string DescribeRejected(const RejectedAnswer& r) {
    return "позиція " + std::to_string(r.position) + ": «" + r.answer + "» — " + r.reason;
}

CommandInterpreter::CommandInterpreter(Drawing& drawing)
    : drawing_(drawing), lisp_([this]() -> std::optional<std::uint64_t> {
          for (auto it = drawing_.entities.rbegin(); it != drawing_.entities.rend(); ++it)
              if (it->id != 0) return it->id;
          return std::nullopt;
      }) {
    for (const Entity& e : drawing_.entities) nextId_ = std::max(nextId_, e.id + 1);
}

CommandInterpreter::~CommandInterpreter() = default;

void CommandInterpreter::Record(const Answer& a, std::string reason) {
    RejectedAnswer r;
    r.position = a.position;
    r.answer = a.text;
    // A long answer is shortened without cutting a UTF-8 sequence.
    if (a.text.size() > kMaxShownAnswer) {
        std::string head = a.text.substr(0, kMaxShownAnswer);
        while (!head.empty() && (static_cast<unsigned char>(head.back()) & 0xC0) == 0x80)
            head.pop_back();
        if (!head.empty() && static_cast<unsigned char>(head.back()) >= 0xC0) head.pop_back();
        r.answer = head + "…";
    }
    r.reason = std::move(reason);
    rejected_.push_back(std::move(r));
}

void CommandInterpreter::Reject(const Answer& a, std::string reason) {
    Record(a, std::move(reason));
    if (marked_ && inCommand_) throw Abandon{a.position + 1};
}

bool CommandInterpreter::IsStart(std::size_t position) const {
    return std::binary_search(starts_.begin(), starts_.end(), position);
}

void CommandInterpreter::ResumeAt(std::size_t position) {
    auto it = std::lower_bound(starts_.begin(), starts_.end(), position);
    line_->Seek(it == starts_.end() ? std::string_view::npos : *it);
}

std::optional<Answer> CommandInterpreter::Next(PromptKind kind) {
    auto a = line_->Next(kind);
    if (a && marked_ && inCommand_ && IsStart(a->position)) {
        // The command asks for more than its writer gave: it is abandoned, the next one runs.
        Record(*a, "команду «" + command_.text + "» не завершено: далі починається наступна");
        throw Abandon{a->position};
    }
    if (a && !a->entered) {
        Reject(*a, a->lisp ? "вираз Lisp не закінчено закривальною дужкою"
                           : "відповідь не завершена: текст закінчився без Enter");
        return std::nullopt;
    }
    return a;
}

void CommandInterpreter::Run(std::string_view text) {
    marked_ = false;
    starts_ = {};
    RunText(text);
}

void CommandInterpreter::Run(std::string_view text, std::span<const std::size_t> commandStarts) {
    marked_ = true;
    starts_ = commandStarts;
    RunText(text);
    marked_ = false;
    starts_ = {};
}

void CommandInterpreter::RunText(std::string_view text) {
    line_ = std::make_unique<CommandLine>(text);
    while (auto a = Next(PromptKind::Command)) {
        if (marked_ && !IsStart(a->position)) {
            // Never run: whatever was typed here is not one of the writer's commands.
            Record(*a, "відповідь поза командою пропущено");
            ResumeAt(a->position + 1);
            continue;
        }
        if (!a->lisp && a->text.empty()) continue;  // an empty answer at the command prompt
        CommandRecord record{a->position, a->lisp ? "(" : Keyword(a->text), nextId_, 0};
        command_ = *a;
        inCommand_ = true;
        try {
            if (a->lisp) {
                LispResult r = lisp_.Evaluate(a->text);
                if (!r.value) Reject(*a, r.error);
            } else {
                RunCommand(record.name, *a);
            }
        } catch (const Abandon& abandon) {
            ResumeAt(abandon.resumeFrom);
        }
        inCommand_ = false;
        record.endId = nextId_;
        commands_.push_back(std::move(record));
    }
    line_.reset();
}

void CommandInterpreter::RunCommand(const std::string& name, const Answer& answer) {
    if (name == "-layer")
        Layer();
    else if (name == "line")
        Line();
    else if (name == "arc")
        Arc();
    else if (name == "-bhatch" || name == "-hatch")
        Hatch();
    else if (name == "mirror")
        Mirror();
    else if (name == "dimlinear")
        DimLinear();
    else if (name == "dimradius")
        DimRadius();
    else if (name == "-text" || name == "text")
        Text();
    else if (name == "scale")
        Scale();
    else if (name == "setvar")
        SetVariable();
    else
        Reject(answer, "невідома команда");
}

bool CommandInterpreter::PointOf(const Answer& a, Point& out) {
    if (a.lisp) {
        LispResult r = lisp_.Evaluate(a.text);
        if (!r.value) {
            Reject(a, r.error);
            return false;
        }
        auto n = LispNumbers(*r.value);
        if (!n) {
            Reject(a, "вираз Lisp не дає точки");
            return false;
        }
        out = {(*n)[0], (*n)[1]};
    } else {
        std::size_t comma = a.text.find(',');
        if (comma == std::string::npos) {
            Reject(a, "потрібна точка x,y");
            return false;
        }
        std::string_view s(a.text);
        if (s.find(',', comma + 1) != std::string_view::npos) {
            Reject(a, "точка має три координати; десяткова частина пишеться через крапку");
            return false;
        }
        if (!ParseReal(s.substr(0, comma), out.x) || !ParseReal(s.substr(comma + 1), out.y)) {
            Reject(a, "координати точки не є числами (десяткова крапка)");
            return false;
        }
    }
    if (std::fabs(out.x) > kMaxCoordinate || std::fabs(out.y) > kMaxCoordinate) {
        Reject(a, "точка лежить поза межами креслення");
        return false;
    }
    return true;
}

CommandInterpreter::Reply CommandInterpreter::AskPoint(Point& out, bool emptyAllowed) {
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return Reply::End;
        last_ = *a;
        if (!a->lisp && a->text.empty()) {
            if (emptyAllowed) return Reply::Empty;
            Reject(*a, "потрібна точка, а не порожня відповідь");
            continue;
        }
        if (PointOf(*a, out)) return Reply::Value;
    }
}

CommandInterpreter::Reply CommandInterpreter::AskNumber(double& out) {
    for (;;) {
        auto a = Next(PromptKind::Option);
        if (!a) return Reply::End;
        last_ = *a;
        if (!a->lisp && a->text.empty()) return Reply::Empty;
        if (a->lisp) {
            LispResult r = lisp_.Evaluate(a->text);
            if (r.value && std::holds_alternative<double>(*r.value)) {
                out = std::get<double>(*r.value);
                return Reply::Value;
            }
            Reject(*a, r.value ? "вираз Lisp не дає числа" : r.error);
            continue;
        }
        if (ParseReal(a->text, out) && std::fabs(out) <= kMaxCoordinate) return Reply::Value;
        Reject(*a, "потрібне число з десятковою крапкою");
    }
}

std::uint64_t CommandInterpreter::Add(Shape shape) {
    if (drawing_.entities.size() >= kMaxEntities) {
        Reject(command_, "креслення не може мати понад " + std::to_string(kMaxEntities) +
                             " об'єктів");
        return 0;
    }
    if (std::holds_alternative<LineShape>(shape) || std::holds_alternative<ArcShape>(shape))
        boundaries_.reset();
    Entity e;
    e.id = nextId_++;
    e.layer = drawing_.currentLayer;
    e.shape = std::move(shape);
    drawing_.entities.push_back(std::move(e));
    return drawing_.entities.back().id;
}

Entity* CommandInterpreter::FindEntity(std::uint64_t id) {
    for (Entity& e : drawing_.entities)
        if (e.id == id && id != 0) return &e;
    return nullptr;
}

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
