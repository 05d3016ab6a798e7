// The command interpreter of the drawing application: runs a command text against a drawing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cad/CommandLine.h"
#include "cad/Drawing.h"
#include "cad/LispExpression.h"
#include "cad/RejectedAnswer.h"

namespace tarnelo::cad {

class HatchBoundaryFinder;

class CommandInterpreter {
public:
    explicit CommandInterpreter(Drawing& drawing);
    ~CommandInterpreter();

    // The most objects a drawing may hold: a command that would go beyond is refused.
    static constexpr std::size_t kMaxEntities = 20000;

    // One command as it ran: where its name stood, its keyword ("line", "(" for a Lisp
    // statement) and the names of the objects it made, [firstId, endId).
    struct CommandRecord {
        std::size_t position = 0;
        std::string name;
        std::uint64_t firstId = 0;
        std::uint64_t endId = 0;
    };

    // Runs the whole text; answers that cannot be taken are collected and the text goes on. A
    // rejected answer makes the prompt ask again, as a command line typed into does.
    void Run(std::string_view text);
    // Runs a text whose writer marked where each of its commands begins (ascending offsets). Only
    // there does a command start: a rejected answer abandons the running command, and so does a
    // command that reaches the next beginning; reading resumes at the next beginning. Whatever
    // stands elsewhere at the command prompt is rejected and skipped, never run.
    void Run(std::string_view text, std::span<const std::size_t> commandStarts);
    const std::vector<RejectedAnswer>& Rejected() const { return rejected_; }
    const std::vector<CommandRecord>& Commands() const { return commands_; }

private:
    enum class Reply { Value, Empty, End };
    // Thrown by a rejection inside a command of a marked text: the command is abandoned and
    // reading goes on at the first command beginning at or after `resumeFrom`.
    struct Abandon {
        std::size_t resumeFrom;
    };

    void RunText(std::string_view text);
    bool IsStart(std::size_t position) const;
    void ResumeAt(std::size_t position);
    void Record(const Answer& a, std::string reason);
    void RunCommand(const std::string& name, const Answer& answer);
    void Layer();
    void Line();
    void Arc();
    void Hatch();
    void Mirror();
    void DimLinear();
    void DimRadius();
    void Scale();
    void SetVariable();
    // The options and the dimension-line position that end a dimension command: "_t" takes the
    // dimension text, `option` may take further options. False when the text ended first.
    bool AskDimensionLine(std::string& text, Point& location,
                          const std::function<bool(const Answer&)>& option = {});
    void Text();

    std::optional<Answer> Next(PromptKind kind);
    Reply AskPoint(Point& out, bool emptyAllowed);
    Reply AskNumber(double& out);
    // Point or lisp point in an answer already read; false after rejecting it.
    bool PointOf(const Answer& a, Point& out);
    void Reject(const Answer& a, std::string reason);
    std::uint64_t Add(Shape shape);
    Entity* FindEntity(std::uint64_t id);
    const HatchBoundaryFinder& Boundaries();

    Drawing& drawing_;
    std::unique_ptr<CommandLine> line_;
    LispExpressionEvaluator lisp_;
    std::vector<RejectedAnswer> rejected_;
    std::uint64_t nextId_ = 1;
    double lastTextHeight_ = 2.5;
    std::unique_ptr<HatchBoundaryFinder> boundaries_;
    std::span<const std::size_t> starts_;
    bool marked_ = false;
    bool inCommand_ = false;
    Answer command_;  // the command name of the running command
    std::vector<CommandRecord> commands_;
    Answer last_;  // the answer AskPoint or AskNumber read last, for a rejection after it  //
                   // rebuilt when lines or arcs change
};

// Normalised keyword of an answer: leading "_" and "." removed, lower case ("_.-LAYER" ->
// "-layer").
std::string Keyword(std::string_view answer);

}  // namespace tarnelo::cad
