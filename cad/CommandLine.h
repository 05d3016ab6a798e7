// Reads a command text answer by answer as a CAD command line does: a carriage return ends an
// answer; a blank ends it too except at a text prompt; "(" starts a Lisp expression that
// runs to its closing parenthesis.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnelo::cad {

enum class PromptKind {
    Command,  // a command name, a blank ends the answer
    Option,   // points, numbers, names and keywords, a blank ends the answer
    Text,     // free text, only a carriage return ends it
};

struct Answer {
    std::string text;
    std::size_t position = 0;  // byte offset of the answer in the command text
    bool lisp = false;         // a Lisp expression, parentheses included
    bool entered = true;       // false: the text ended before the answer was ended
};

class CommandLine {
public:
    explicit CommandLine(std::string_view text) : text_(text) {}
    // The next answer for a prompt of the given kind; nothing when the text is used up.
    std::optional<Answer> Next(PromptKind kind);
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }
    // Goes on reading at `pos` (the end of the text at most).
    void Seek(std::size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }

private:
    // Consumes one answer terminator at pos_ (CR, LF, CR LF, or a blank when allowed).
    bool ConsumeTerminator(bool blankEnds);

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace tarnelo::cad
