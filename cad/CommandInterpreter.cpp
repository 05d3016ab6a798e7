// The drawing application's interpreter: answers read one at a time, the prompts they fill and
// the record of refused answers. The commands themselves are in InterpreterCommands.cpp.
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

}  // namespace tarnelo::cad
