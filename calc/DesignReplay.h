// Replaying a design file through the form's handlers, in the order a person sets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DesignFile.h"
#include "DesignState.h"
#include "HeadlessForm.h"
#include "UiPort.h"

namespace tarnelo::calc {

// A person's input into the form, without running any handler: the text typed into a field or
// picked in a list, and the radio button selected. The replay runs the handlers itself.
class FormInput {
public:
    virtual ~FormInput() = default;
    virtual void type(std::string_view control, std::string_view text) = 0;
    virtual void check(std::string_view radio) = 0;
    // Ticks a check box or clears it; a form that holds a box's state as its text "1" or "0"
    // takes it typed.
    virtual void tick(std::string_view box, bool on) { type(box, on ? "1" : "0"); }
};

// The input of a headless form (the batch command, the tests and benchmarks).
class HeadlessInput : public FormInput {
public:
    explicit HeadlessInput(HeadlessForm& form) : form_(form) {}
    void type(std::string_view control, std::string_view text) override { form_.type(control, text); }
    void check(std::string_view radio) override { form_.check(radio); }

private:
    HeadlessForm& form_;
};

// Where the chain stopped and why.
struct ReplayStop {
    std::string step;  // "load", "bronze", "sizing", "module", "verification", …
    std::string error;
};

// Sets every field the design gives and runs the chain's commands in the chain's order, each
// field just before the command that reads it, then the title block, the requirements and the
// storing of the title block. The form starts as ResetToDefaults leaves it.
std::optional<ReplayStop> ReplayDesign(const DesignFile& design, DesignState& s, UiPort& ui,
                                       FormInput& input);

}  // namespace tarnelo::calc
