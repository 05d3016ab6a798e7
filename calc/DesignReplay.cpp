// The replay of a design file: the window's handlers in the batch command's order.
#include "DesignReplay.h"

#include "FormDefaults.h"
#include "NumberForms.h"
#include "Steps.h"
#include "Wiring.h"
#include "WormShaft.h"

namespace tarnelo::calc {
namespace {

// Sets a field as a person does, then runs the field's handler. Returns the outcome of a handler
// that failed.
std::optional<StepOutcome> ReplayField(const FieldWiring& field, const DesignFile& design,
                                       DesignState& s, UiPort& ui, FormInput& input) {
    if (field.keyKind == DesignKey::None) return std::nullopt;
    const std::string key(field.key);
    const auto number = design.numbers.find(key);
    const auto text = design.texts.find(key);
    const bool given = number != design.numbers.end() || text != design.texts.end();
    if (field.keyKind == DesignKey::Choice) {
        if (!given || text->second != field.text) return std::nullopt;
        input.check(field.control);
    } else if (field.keyKind == DesignKey::Flag) {
        if (!given) return std::nullopt;
        input.tick(field.control, number->second != 0);
    } else if (given) {
        // A list item is typed as the window shows it.
        input.type(field.control, number != design.numbers.end()
                                      ? NumberText(number->second)
                                      : ListTextOf(field.key, text->second));
    } else if (field.absent == WhenAbsent::Skip) {
        return std::nullopt;
    } else if (field.absent == WhenAbsent::TypeStart) {
        input.type(field.control, field.text);
    }
    if (StepOutcome outcome = field.handler(s, ui); !outcome.ok) return outcome;
    return std::nullopt;
}

}  // namespace

std::optional<ReplayStop> ReplayDesign(const DesignFile& design, DesignState& s, UiPort& ui,
                                       FormInput& input) {
    for (const ChainCommand& command : kChainCommands) {
        for (const FieldWiring& field : kFieldWiring) {
            if (field.feeds != command.step) continue;
            if (auto failed = ReplayField(field, design, s, ui, input)) {
                return ReplayStop{std::string(field.stop), failed->error};
            }
        }
        if (auto r = command.run(s, ui); !r.ok) return ReplayStop{std::string(command.name), r.error};
    }

    for (const auto& entry : kStampEntries) {
        if (auto it = design.texts.find(std::string(entry.field)); it != design.texts.end()) {
            input.type(entry.control, it->second);
        }
    }
    for (const ShaftEntry& entry : kShaftEntries) {
        if (auto it = design.numbers.find(std::string(entry.key)); it != design.numbers.end()) {
            input.type(entry.control, NumberText(it->second));
        }
    }
    if (design.requirements) {
        std::string memo;
        for (size_t i = 0; i < design.requirements->size(); ++i) {
            if (i) memo += '\n';
            memo += (*design.requirements)[i];
        }
        input.type("Memo1", memo);
    }
    Button1Click(s, ui);
    return std::nullopt;
}

}  // namespace tarnelo::calc
