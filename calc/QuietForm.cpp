// A form that shows nothing, for the variant search.
#include "QuietForm.h"

#include "Controls.h"
#include "FormDefaults.h"
#include "ResultLabels.h"
#include "Steps.h"

namespace tarnelo::calc {

QuietForm::QuietForm() {
    for (const auto& [control, text] : kFormStartTexts) texts_.emplace(control, text);
}

QuietForm::QuietForm(const UiPort& source) {
    for (const auto& entry : kFormStartTexts) {
        const std::string_view control = entry.control;
        const Control* kind = FindControl(control);
        if (kind && (kind->kind == ControlKind::Radio || kind->kind == ControlKind::Check)) {
            texts_.emplace(control, source.isChecked(control) ? "1" : "0");
        } else {
            texts_.emplace(control, source.text(control));
        }
    }
}

std::string QuietForm::text(std::string_view control) const {
    const auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
}

bool QuietForm::isChecked(std::string_view control) const { return text(control) == "1"; }

void QuietForm::setText(std::string_view control, std::string_view text) {
    // On a quiet form a verdict label receives the verdict word alone.
    for (std::size_t i = 0; i < kVerdictLabels.size(); ++i) {
        if (kVerdictLabels[i].control != control) continue;
        verdictWritten[i] = true;
        verdictFailed[i] = text == kVerdictLabels[i].fails;
        return;
    }
}

void QuietForm::showMessage(const Message& message) {
    if (message.text == text::kAwOverflow) centreDistanceAboveSeries = true;
    if (message.text == text::kModuleOverflow) moduleAboveSeries = true;
}

}  // namespace tarnelo::calc
