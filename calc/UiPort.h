// The one interface through which the calculation talks to a form: the window implements it,
// the batch command and the tests use the headless form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DesignCheck.h"

namespace tarnelo::calc {

enum class MessageKind { Message, Error };

// A modal box titled "Tarnelo" with one OK button; Error carries the error icon.
struct Message {
    std::string text;
    MessageKind kind = MessageKind::Message;
    bool beep = false;
    bool operator==(const Message&) const = default;
};

// Controls and commands are named by the form's control names ("Edit3", "Label53", "ComboBox5",
// "Button6", "N4"). Tabs are numbered from 0.
class UiPort {
public:
    virtual ~UiPort() = default;

    // What the form holds now: the text of an edit field, combo box or memo; a radio button.
    virtual std::string text(std::string_view control) const = 0;
    virtual bool isChecked(std::string_view control) const = 0;

    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual void setItems(std::string_view control, const std::vector<std::string>& items) = 0;
    virtual void setHint(std::string_view control, std::string_view hint) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setEnabled(std::string_view command, bool enabled) = 0;
    virtual void showMessage(const Message& message) = 0;
    virtual void focus(std::string_view control) = 0;
    virtual void showTab(int tab) = 0;
    // The design checks just made, one row each; an empty list clears them. A form without a
    // place for them ignores them (the state holds them).
    virtual void showChecks(const std::vector<DesignCheck>& /*checks*/) {}
    // A form that shows nothing (the variant search runs thousands of designs on one): the steps
    // store their results as always but form no label texts for it, and a verdict label gets
    // the verdict word alone.
    virtual bool quiet() const { return false; }
};

}  // namespace tarnelo::calc
