// The command forms of the drawing application's command line, appended to one text.
#pragma once

#include <string>
#include <string_view>

namespace tarnelo::drawing {

// Every answer ends with a carriage return, taken as Enter; an empty answer ends the running
// command. Command names carry the "_." prefix and options the "_" prefix, so that the text works
// whatever the language of the drawing application.
class CommandText {
public:
    static constexpr char kEnter = '\r';

    explicit CommandText(std::string& out) : out_(out) {}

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

    void Layer(std::string_view name) { Answer("_.-layer").Answer("_s").Answer(name).Answer(""); }
    void Line(std::string_view a, std::string_view b) {
        Answer("_.line").Answer(a).Answer(b).Answer("");
    }
    // Centre, start, end: counter-clockwise from the start point to the end point.
    void Arc(std::string_view centre, std::string_view start, std::string_view end) {
        Answer("_.arc").Answer("_c").Answer(centre).Answer(start).Answer(end);
    }
    // Section hatching picked at an inner point: pattern ANSI31 at the given scale, angle 0.
    void Hatch(std::string_view inside, std::string_view scale = "1.5") {
        Answer("_.-bhatch").Answer("_p").Answer("ANSI31").Answer(scale).Answer("0");
        Answer(inside).Answer("");
    }
    // Linear dimension with its own text; "<>" in the text stands for the measured value.
    void DimT(std::string_view a, std::string_view b, std::string_view text,
              std::string_view line) {
        Answer("_.dimlinear").Answer(a).Answer(b).Answer("_t").Answer(text).Answer(line);
    }
    // Linear dimension with the measured text.
    void Dim(std::string_view a, std::string_view b, std::string_view line) {
        Answer("_.dimlinear").Answer(a).Answer(b).Answer(line);
    }
    // One-line text fitted between two points of its baseline: the width factor follows.
    void FitText(std::string_view start, std::string_view end, std::string_view height,
                 std::string_view text) {
        Answer("_.-text").Answer("_j").Answer("_f").Answer(start).Answer(end).Answer(height);
        Answer(text);
    }
    // One-line text: start point, height, rotation in degrees, the text.
    void Text(std::string_view point, std::string_view height, std::string_view rotation,
              std::string_view text) {
        Answer("_.-text").Answer(point).Answer(height).Answer(rotation).Answer(text);
    }

private:
    std::string& out_;
};

}  // namespace tarnelo::drawing
