// The list of the design file's keys in the help, from the field wiring and the title block.
#include "cli/HelpText.h"

#include <algorithm>
#include <vector>

#include "calc/FormDefaults.h"
#include "calc/Wiring.h"
#include "calc/WormShaft.h"

namespace tarnelo::cli {
namespace {

constexpr std::size_t kTermWidth = 18;  // "  Title block     "
constexpr std::size_t kLineWidth = 86;

// One item: the group's name, then its keys wrapped under each other.
std::string Item(std::string_view group, const std::vector<std::string_view>& keys) {
    std::string text = "  " + std::string(group);
    text.append(text.size() < kTermWidth ? kTermWidth - text.size() : 1, ' ');
    std::size_t column = text.size();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string word = std::string(keys[i]) + (i + 1 < keys.size() ? "," : "");
        if (column > kTermWidth && column + 1 + word.size() > kLineWidth) {
            text += "\n" + std::string(kTermWidth, ' ');
            column = kTermWidth;
        } else if (column > kTermWidth) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text + "\n";
}

std::string KeyList() {
    using calc::ChainStep;
    const struct {
        ChainStep step;
        std::string_view name;
    } groups[] = {{ChainStep::Load, "Load (tab 1)"},
                  {ChainStep::Sizing, "Materials"},
                  {ChainStep::Verification, "After sizing"}};
    std::string list;
    for (const auto& group : groups) {
        std::vector<std::string_view> keys;
        for (const calc::FieldWiring& field : calc::kFieldWiring) {
            if (field.feeds != group.step || field.key.empty()) continue;
            if (std::find(keys.begin(), keys.end(), field.key) == keys.end()) keys.push_back(field.key);
        }
        list += Item(group.name, keys);
    }
    std::vector<std::string_view> stamp;
    for (const calc::StampEntry& entry : calc::kStampEntries) stamp.push_back(entry.field);
    list += Item("Title block", stamp);
    std::vector<std::string_view> shaft;
    for (const calc::ShaftEntry& entry : calc::kShaftEntries) shaft.push_back(entry.key);
    list += Item("Worm's shaft", shaft);
    list += Item("Requirements", {"an array of the lines of the technical requirements"});
    return list;
}

}  // namespace

std::string HelpBody(const HelpSection& section) {
    std::string body(section.body);
    if (const auto at = body.find("@KEYS@\n"); at != std::string::npos) body.replace(at, 7, KeyList());
    return body;
}

}  // namespace tarnelo::cli
