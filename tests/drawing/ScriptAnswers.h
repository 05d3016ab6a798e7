// Reading a command text back as its answers, for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnelo::drawing::testing {

// The answers of a command text, split at each CR; text after the last CR is dropped.
inline std::vector<std::string> Answers(std::string_view text) {
    std::vector<std::string> answers;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\r', start)) != std::string_view::npos;
         start = end + 1) {
        answers.emplace_back(text.substr(start, end - start));
    }
    return answers;
}

}  // namespace tarnelo::drawing::testing
