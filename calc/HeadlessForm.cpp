// A form without a window, for the batch command and the tests.
#include "HeadlessForm.h"

#include <stdexcept>

#include "Controls.h"
#include "FormDefaults.h"
#include "ResultLabels.h"
#include "Wiring.h"

namespace tarnelo::calc {
namespace {

// The window's refusals: a name the form does not have, and a menu command asked for as a field.
void RequireControl(std::string_view name) {
    if (!IsControl(name)) throw std::logic_error("Форма не має елемента " + std::string(name));
}

void RequireField(std::string_view name) {
    const Control* control = FindControl(name);
    if (!control) throw std::logic_error("Форма не має елемента " + std::string(name));
    if (control->kind == ControlKind::MenuItem) {
        throw std::logic_error("Елемент форми " + std::string(name) + " не є полем");
    }
}

// Every control the tables of the calculation name is one of the form's.
template <typename Table, typename Name>
constexpr bool AllKnown(const Table& table, Name name) {
    for (const auto& row : table) {
        if (!IsControl(name(row))) return false;
    }
    return true;
}
constexpr auto kControlOf = [](const auto& row) { return row.control; };
static_assert(AllKnown(kFormStartTexts, kControlOf));
static_assert(AllKnown(kFormStartItems, kControlOf));
static_assert(AllKnown(kStampEntries, kControlOf));
static_assert(AllKnown(kStartHidden, [](std::string_view name) { return name; }));
static_assert(AllKnown(kResultLabels, kControlOf));
static_assert(AllKnown(kVerdictLabels, kControlOf));
static_assert(AllKnown(kVerificationLabels, [](std::string_view name) { return name; }));
static_assert(AllKnown(kFieldWiring, kControlOf));
static_assert(AllKnown(kChainCommands, kControlOf));

}  // namespace

HeadlessForm::HeadlessForm() {
    for (const auto& [control, text] : kFormStartTexts) texts_[std::string(control)] = text;
    for (const auto& entry : kFormStartItems) {
        auto& list = items_[std::string(entry.control)];
        for (int i = 0; i < entry.count; ++i) list.emplace_back(entry.items[static_cast<size_t>(i)]);
    }
    for (auto control : kStartHidden) hidden_.emplace(control);
    // Always on: tab 1 "&Розрахувати", "&Спочатку", "&Про програму", "&Вихід".
    for (auto command : {"Button4", "N3", "N5", "N6"}) enabled_.emplace(command);
}

std::string HeadlessForm::text(std::string_view control) const {
    RequireField(control);
    auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
}

bool HeadlessForm::isChecked(std::string_view control) const { return text(control) == "1"; }

void HeadlessForm::setText(std::string_view control, std::string_view text) {
    RequireField(control);
    texts_.insert_or_assign(std::string(control), std::string(text));
}

void HeadlessForm::setItems(std::string_view control, const std::vector<std::string>& items) {
    RequireField(control);
    items_.insert_or_assign(std::string(control), items);
}

void HeadlessForm::setHint(std::string_view control, std::string_view hint) {
    RequireField(control);
    hints_.insert_or_assign(std::string(control), std::string(hint));
}

void HeadlessForm::setVisible(std::string_view control, bool visible) {
    RequireField(control);
    if (visible) {
        if (auto it = hidden_.find(control); it != hidden_.end()) hidden_.erase(it);
    } else {
        hidden_.emplace(control);
    }
}

void HeadlessForm::setEnabled(std::string_view command, bool enabled) {
    RequireControl(command);
    if (enabled) {
        enabled_.emplace(command);
    } else if (auto it = enabled_.find(command); it != enabled_.end()) {
        enabled_.erase(it);
    }
}

void HeadlessForm::showMessage(const Message& message) { messages.push_back(message); }
void HeadlessForm::focus(std::string_view control) {
    RequireField(control);
    focusHistory.emplace_back(control);
}
void HeadlessForm::showTab(int tab) { currentTab = tab; }

void HeadlessForm::check(std::string_view radio) {
    RequireField(radio);
    setText("RadioButton1", radio == "RadioButton1" ? "1" : "0");
    setText("RadioButton2", radio == "RadioButton2" ? "1" : "0");
}

std::vector<std::string> HeadlessForm::items(std::string_view control) const {
    RequireField(control);
    auto it = items_.find(control);
    return it == items_.end() ? std::vector<std::string>() : it->second;
}

std::string HeadlessForm::hint(std::string_view control) const {
    RequireField(control);
    auto it = hints_.find(control);
    return it == hints_.end() ? std::string() : it->second;
}

bool HeadlessForm::isVisible(std::string_view control) const {
    RequireField(control);
    return !hidden_.contains(control);
}

bool HeadlessForm::isEnabled(std::string_view command) const {
    RequireControl(command);
    return enabled_.contains(command);
}

}  // namespace tarnelo::calc
