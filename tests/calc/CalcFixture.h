// A design on a headless form, reset to the start values, with the chain's steps at hand.
#pragma once

#include <gtest/gtest.h>

#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "calc/StartDesign.h"
#include "calc/Steps.h"

namespace tarnelo::calc {

// How a stored result is shown. A value that already had three decimals or fewer is stored
// unrounded (207.50400000000002 shows as 207,504), so results are compared as the user sees them.
inline std::string Shown(double value) { return NumberText(value); }

class CalcFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetToDefaults(s, form); }

    // The start design run up to and including the given step, with no message left behind.
    void RunChainTo(ChainStep step) {
        ASSERT_TRUE(RunStartDesign(s, form, step).ok);
        form.messages.clear();
        form.focusHistory.clear();
    }

    // The sizing step with a worm diameter coefficient that keeps the tool shift at 0: for tests
    // of designs whose default q would leave a gear that cannot be cut.
    StepOutcome SizeWithFittingQ() {
        if (StepOutcome first = Button6Click(s, form); first.ok) return first;
        s.Q = 2 * s.AwStd / s.M - s.Z2;
        form.messages.clear();
        return Button6Click(s, form);
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : form.messages) texts.push_back(m.text);
        return texts;
    }

    DesignState s;
    HeadlessForm form;
};

}  // namespace tarnelo::calc
