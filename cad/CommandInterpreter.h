// The command interpreter of the drawing application: runs a command text against a drawing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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

    // Runs the whole text; answers that cannot be taken are collected and the text goes on.
    void Run(std::string_view text);
    const std::vector<RejectedAnswer>& Rejected() const { return rejected_; }

private:
    enum class Reply { Value, Empty, End };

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
    Answer last_;  // the answer AskPoint or AskNumber read last, for a rejection after it  //
                   // rebuilt when lines or arcs change
};

// Normalised keyword of an answer: leading "_" and "." removed, lower case ("_.-LAYER" ->
// "-layer").
std::string Keyword(std::string_view answer);

}  // namespace tarnelo::cad
