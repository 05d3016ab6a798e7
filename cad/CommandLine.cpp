// Splitting of the command text into answers.
#include "cad/CommandLine.h"

namespace tarnelo::cad {

// Returns false without moving when the text is used up, and Next passes that on as an answer not
// yet entered. CR LF counts as one terminator, since a leftover LF would be read as an extra empty
// answer.
bool CommandLine::ConsumeTerminator(bool blankEnds) {
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    if (c == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }
    if (c == '\n' || (blankEnds && c == ' ')) {
        ++pos_;
        return true;
    }
    return false;
}

std::optional<Answer> CommandLine::Next(PromptKind kind) {
    if (pos_ >= text_.size()) return std::nullopt;
    Answer a;
    a.position = pos_;
    bool blankEnds = kind != PromptKind::Text;
    if (blankEnds && text_[pos_] == '(') {
        // A Lisp expression: to the parenthesis that closes the first one, strings kept whole.
        a.lisp = true;
        int depth = 0;
        bool inString = false;
        std::size_t start = pos_;
        for (; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (inString) {
                // Skips the escaped character, so \" does not close the string and a parenthesis
                // after it is not counted.
                if (c == '\\' && pos_ + 1 < text_.size())
                    ++pos_;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0) {
                ++pos_;
                break;
            }
        }
        a.text.assign(text_.substr(start, pos_ - start));
        // The closing parenthesis alone completes the expression, so one that ends the text still
        // counts as entered. The terminator after it is consumed only to keep it from becoming an
        // empty answer.
        a.entered = depth == 0;
        ConsumeTerminator(true);
        return a;
    }
    std::size_t start = pos_;
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\r' || c == '\n' || (blankEnds && c == ' ')) break;
        ++pos_;
    }
    a.text.assign(text_.substr(start, pos_ - start));
    a.entered = ConsumeTerminator(blankEnds);
    return a;
}

}  // namespace tarnelo::cad
