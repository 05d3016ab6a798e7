// The command forms of the drawing application's command line, appended to one text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Layers.h"

namespace tarnelo::drawing {

// A command text together with where its writer began each command and where it wrote the free
// text of a text command. The drawing application resumes only at those beginnings after an answer
// it could not take, so a text typed by the user is never read as a command.
struct CommandScript {
    std::string text;
    std::vector<std::size_t> commandStarts;  // byte offsets, ascending
    std::vector<std::pair<std::size_t, std::size_t>> textAnswers;  // [begin, end) of each text
};

// Every answer ends with a carriage return, taken as Enter; an empty answer ends the running
// command. Command names carry the "_." prefix and options the "_" prefix, so that the text works
// whatever the language of the drawing application.
class CommandText {
public:
    static constexpr char kEnter = '\r';

    explicit CommandText(std::string& out) : out_(out) {}
    explicit CommandText(CommandScript& script)
        : out_(script.text), starts_(&script.commandStarts), texts_(&script.textAnswers) {}

    // A command name: a new command begins here.
    CommandText& Command(std::string_view name) {
        if (starts_) starts_->push_back(out_.size());
        return Answer(name);
    }
    // A Lisp statement at the command prompt, typed with its own ending.
    CommandText& Statement(std::string_view expression) {
        if (starts_) starts_->push_back(out_.size());
        return Raw(expression);
    }
    // Free text at a text prompt: a line break in it would end the answer early, so it becomes a
    // blank.
    CommandText& TextAnswer(std::string_view text) {
        const std::size_t begin = out_.size();
        for (char ch : text) out_.push_back(ch == '\r' || ch == '\n' ? ' ' : ch);
        if (texts_) texts_->emplace_back(begin, out_.size());
        out_.push_back(kEnter);
        return *this;
    }

    // One answer followed by Enter.
    CommandText& Answer(std::string_view answer) {
        out_.append(answer);
        out_.push_back(kEnter);
        return *this;
    }
    // Text typed without Enter (a Lisp expression ends with its blank instead).
    CommandText& Raw(std::string_view text) {
        out_.append(text);
        return *this;
    }

    // Typed texts (title block, requirements) stand at text prompts: a CAD program set to
    // evaluate a text beginning with "(" or "!" would run it as a Lisp expression. Text
    // evaluation off before anything else, so that every text is taken as it is written.
    void TextsAsWritten() { Command("_.setvar").Answer("TEXTEVAL").Answer("0"); }
    // The sheet at its scale (k as written, not 1): the template's frame, grid and labels
    // enlarged by k about the sheet's origin, dimensions and line types with them.
    void SheetScale(std::string_view k) {
        const std::string formatLayers = std::string(kLayerFrame) + "," + kLayerGrid;
        Command("_.-layer").Answer("_u").Answer(formatLayers).Answer("");
        Command("_.scale").Answer("_all").Answer("").Answer("0,0").Answer(k);
        Command("_.-layer").Answer("_lo").Answer(formatLayers).Answer("");
        Command("_.setvar").Answer("DIMSCALE").Answer(k);
        Command("_.setvar").Answer("LTSCALE").Answer(k);
    }
    void Layer(std::string_view name) { Command("_.-layer").Answer("_s").Answer(name).Answer(""); }
    void Line(std::string_view a, std::string_view b) {
        Command("_.line").Answer(a).Answer(b).Answer("");
    }
    // Centre, start, end: counter-clockwise from the start point to the end point.
    void Arc(std::string_view centre, std::string_view start, std::string_view end) {
        Command("_.arc").Answer("_c").Answer(centre).Answer(start).Answer(end);
    }
    // Section hatching picked at an inner point: pattern ANSI31 at the given scale, angle 0.
    void Hatch(std::string_view inside, std::string_view scale = "1.5") {
        Command("_.-bhatch").Answer("_p").Answer("ANSI31").Answer(scale).Answer("0");
        Answer(inside).Answer("");
    }
    // Linear dimension with its own text; "<>" in the text stands for the measured value.
    void DimT(std::string_view a, std::string_view b, std::string_view text,
              std::string_view line) {
        Command("_.dimlinear").Answer(a).Answer(b).Answer("_t").Answer(text).Answer(line);
    }
    // Linear dimension with the measured text.
    void Dim(std::string_view a, std::string_view b, std::string_view line) {
        Command("_.dimlinear").Answer(a).Answer(b).Answer(line);
    }
    // One-line text fitted between two points of its baseline: the width factor follows.
    void FitText(std::string_view start, std::string_view end, std::string_view height,
                 std::string_view text) {
        Command("_.-text").Answer("_j").Answer("_f").Answer(start).Answer(end).Answer(height);
        TextAnswer(text);
    }
    // One-line text: start point, height, rotation in degrees, the text.
    void Text(std::string_view point, std::string_view height, std::string_view rotation,
              std::string_view text) {
        Command("_.-text").Answer(point).Answer(height).Answer(rotation).TextAnswer(text);
    }

private:
    std::string& out_;
    std::vector<std::size_t>* starts_ = nullptr;
    std::vector<std::pair<std::size_t, std::size_t>>* texts_ = nullptr;
};

}  // namespace tarnelo::drawing
