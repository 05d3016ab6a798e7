// Test fixtures of the drawing: the start design run through the calculation chain, and a small
// hand-checked design.
#pragma once

#include <gtest/gtest.h>

#include "calc/DesignState.h"
#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"

namespace tarnelo::drawing::testing {

// The program's start values taken through tabs 1, 2 and 4 and the title block stored: the
// state and form the drawing command finds after a user pressed every button once.
struct StartDesign {
    calc::DesignState state;
    calc::HeadlessForm form;

    // The chain's own messages (the contact stress band of the verification) are left behind:
    // the tests read what the drawing says.
    StartDesign() {
        EXPECT_TRUE(calc::RunStartDesign(state, form).ok);
        form.messages.clear();
    }
};

// The worked example of the geometry step (m 5, q 10, z1 2, z2 50, x 0, T2 500 N·m): d1 50,
// d2 250, da2 260, df2 238, aw 150, b2 53.25, S 7.854.
inline calc::DesignState WorkedExample() {
    calc::DesignState s;
    s.M = 5;
    s.Z1 = 2;
    s.Z2 = 50;
    s.X = 0;
    s.T2 = 500;
    s.D1 = 50;
    s.D2 = 250;
    s.Da2 = 260;
    s.Df2 = 238;
    s.Aw = 150;
    s.B2 = 53.25;
    s.S = 7.854;
    return s;
}

// The torque whose bore diameter cube root (1000 T2 / 5)^(1/3) is d.
inline double TorqueForBore(double d) {
    return d * d * d * 5 / 1000;
}

}  // namespace tarnelo::drawing::testing
