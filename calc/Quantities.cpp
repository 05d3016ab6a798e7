// Splitting marked symbols into their normal, subscript and superscript parts.
#include "Quantities.h"

namespace tarnelo::calc {

std::vector<SymbolRun> SymbolRuns(std::string_view marked) {
    std::vector<SymbolRun> runs;
    auto add = [&runs](std::string_view text, Script script) {
        if (text.empty()) return;
        if (!runs.empty() && runs.back().script == script) {
            runs.back().text += text;
        } else {
            runs.push_back({std::string(text), script});
        }
    };
    std::size_t i = 0;
    while (i < marked.size()) {
        const std::size_t mark = marked.find_first_of("_^", i);
        if (mark == std::string_view::npos) {
            add(marked.substr(i), Script::Normal);
            break;
        }
        if (mark + 1 >= marked.size() || marked[mark + 1] != '{') {
            add(marked.substr(i, mark + 1 - i), Script::Normal);
            i = mark + 1;
            continue;
        }
        const std::size_t close = marked.find('}', mark + 2);
        if (close == std::string_view::npos) {
            add(marked.substr(i), Script::Normal);
            break;
        }
        add(marked.substr(i, mark - i), Script::Normal);
        add(marked.substr(mark + 2, close - mark - 2), marked[mark] == '_' ? Script::Sub : Script::Super);
        i = close + 1;
    }
    return runs;
}

std::string PlainSymbol(std::string_view marked) {
    std::string text;
    for (const SymbolRun& run : SymbolRuns(marked)) text += run.text;
    return text;
}

}  // namespace tarnelo::calc
