// A form without a window: holds the texts, lists, hints, visibility and command states that
// the steps write, and records every message, focus change and tab switch in order. The batch
// command replays designs on it and the tests assert on it. Like the window, it refuses a control
// name the form does not have (std::logic_error naming it), in every setter and getter.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "UiPort.h"

namespace tarnelo::calc {

class HeadlessForm : public UiPort {
public:
    HeadlessForm();  // starts with the form's design-time texts, lists and hidden rows

    std::string text(std::string_view control) const override;
    bool isChecked(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void setItems(std::string_view control, const std::vector<std::string>& items) override;
    void setHint(std::string_view control, std::string_view hint) override;
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view command, bool enabled) override;
    void showMessage(const Message& message) override;
    void focus(std::string_view control) override;
    void showTab(int tab) override;

    // A person's input: the text typed into a field or picked in a list (no handler runs here).
    void type(std::string_view control, std::string_view text) { setText(control, text); }
    void check(std::string_view radio);  // selects RadioButton1 or RadioButton2

    std::vector<std::string> items(std::string_view control) const;
    std::string hint(std::string_view control) const;
    bool isVisible(std::string_view control) const;
    bool isEnabled(std::string_view command) const;

    std::vector<Message> messages;
    std::vector<std::string> focusHistory;
    int currentTab = 0;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::vector<std::string>, std::less<>> items_;
    std::map<std::string, std::string, std::less<>> hints_;
    std::set<std::string, std::less<>> hidden_;
    std::set<std::string, std::less<>> enabled_;
};

}  // namespace tarnelo::calc
