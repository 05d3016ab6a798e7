// The command text as a script file, as CAD programs run one: one answer a line.
#include "cad/Exporters.h"

namespace tarnelo::cad {

std::string ScriptFileText(std::string_view commandText) {
    std::string out;
    out.reserve(commandText.size() + commandText.size() / 8);
    for (char c : commandText) {
        out.push_back(c);
        if (c == '\r') out.push_back('\n');
    }
    return out;
}

}  // namespace tarnelo::cad
