// The headless form refuses what the window refuses: a control name the form does not have, and
// a menu command asked for as a field.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "calc/HeadlessForm.h"

namespace tarnelo::calc {
namespace {

// The message names the control, as the window's does.
void ExpectRefused(const std::function<void()>& call, const std::string& name) {
    try {
        call();
        ADD_FAILURE() << name << " was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

TEST(HeadlessForm, AMisspeltControlFailsInEverySetterAndGetter) {
    HeadlessForm form;
    const std::string label = "Lable19";
    const std::function<void()> calls[] = {
        [&] { form.text(label); },
        [&] { form.isChecked(label); },
        [&] { form.setText(label, "1"); },
        [&] { form.setItems(label, {"a"}); },
        [&] { form.setHint(label, "a"); },
        [&] { form.setVisible(label, true); },
        [&] { form.setEnabled(label, true); },
        [&] { form.focus(label); },
        [&] { form.type(label, "1"); },
        [&] { form.check(label); },
        [&] { form.items(label); },
        [&] { form.hint(label); },
        [&] { form.isVisible(label); },
        [&] { form.isEnabled(label); },
    };
    for (const auto& call : calls) ExpectRefused(call, label);
    EXPECT_TRUE(form.messages.empty());
    EXPECT_TRUE(form.focusHistory.empty());
}

TEST(HeadlessForm, AMenuCommandIsNoField) {
    HeadlessForm form;
    ExpectRefused([&] { form.setText("N4", "x"); }, "N4");
    ExpectRefused([&] { form.text("N4"); }, "N4");
    form.setEnabled("N4", true);  // a command is switched on and off
    EXPECT_TRUE(form.isEnabled("N4"));
}

}  // namespace
}  // namespace tarnelo::calc
