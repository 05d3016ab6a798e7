// A form without a window, for the batch command and the tests.
#include "HeadlessForm.h"

#include "FormDefaults.h"

namespace tarnelo::calc {

HeadlessForm::HeadlessForm() {
    for (const auto& [control, text] : kFormStartTexts) texts_[std::string(control)] = text;
    for (const auto& entry : kFormStartItems) {
        auto& list = items_[std::string(entry.control)];
        for (int i = 0; i < entry.count; ++i) list.emplace_back(entry.items[static_cast<size_t>(i)]);
    }
    for (auto control : kStartHidden) hidden_.emplace(control);
    // Always on: tab 1 "&Розрахувати", "&Спочатку", "&О програмі", "&Вихід".
    for (auto command : {"Button4", "N3", "N5", "N6"}) enabled_.emplace(command);
}

std::string HeadlessForm::text(std::string_view control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
}

bool HeadlessForm::isChecked(std::string_view control) const { return text(control) == "1"; }

void HeadlessForm::setText(std::string_view control, std::string_view text) {
    texts_.insert_or_assign(std::string(control), std::string(text));
}

void HeadlessForm::setItems(std::string_view control, const std::vector<std::string>& items) {
    items_.insert_or_assign(std::string(control), items);
}

void HeadlessForm::setHint(std::string_view control, std::string_view hint) {
    hints_.insert_or_assign(std::string(control), std::string(hint));
}

void HeadlessForm::setVisible(std::string_view control, bool visible) {
    if (visible) {
        if (auto it = hidden_.find(control); it != hidden_.end()) hidden_.erase(it);
    } else {
        hidden_.emplace(control);
    }
}

void HeadlessForm::setEnabled(std::string_view command, bool enabled) {
    if (enabled) {
        enabled_.emplace(command);
    } else if (auto it = enabled_.find(command); it != enabled_.end()) {
        enabled_.erase(it);
    }
}

void HeadlessForm::showMessage(const Message& message) { messages.push_back(message); }
void HeadlessForm::focus(std::string_view control) { focusHistory.emplace_back(control); }
void HeadlessForm::showTab(int tab) { currentTab = tab; }

void HeadlessForm::check(std::string_view radio) {
    setText("RadioButton1", radio == "RadioButton1" ? "1" : "0");
    setText("RadioButton2", radio == "RadioButton2" ? "1" : "0");
}

std::vector<std::string> HeadlessForm::items(std::string_view control) const {
    auto it = items_.find(control);
    return it == items_.end() ? std::vector<std::string>() : it->second;
}

std::string HeadlessForm::hint(std::string_view control) const {
    auto it = hints_.find(control);
    return it == hints_.end() ? std::string() : it->second;
}

bool HeadlessForm::isVisible(std::string_view control) const { return !hidden_.contains(control); }
bool HeadlessForm::isEnabled(std::string_view command) const { return enabled_.contains(command); }

}  // namespace tarnelo::calc
