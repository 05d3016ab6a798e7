// The design checks of the course books, made after the geometry and again after the
// verification, and the texts they are shown with: in the window, the batch command's results and
// the report's second sheet.
#pragma once

#include <string>
#include <string_view>

#include "Catalogue.h"
#include "DesignState.h"

namespace tarnelo::calc {

// The rim's material: by the catalogue's grade; a grade it does not know by the kind chosen.
RimMaterial MaterialOf(const DesignState& s);
// The band whose allowable-stress formulas rate the rim: its grade's (a tin bronze picked at a
// tin-free bronze's speed is rated as a tin bronze); without a catalogue grade, the expected speed's.
SpeedBand StressBandOf(const DesignState& s);  // AllowableStresses.cpp

// Efficiency of the gear, eta = 0.95 tg(y) / tg(y + phi'), from the lead angle y and the reduced
// friction angle phi', both in degrees; unrounded. The geometry stores it as the gear's
// efficiency and the efficiency check compares the entered one with it.
double MeshEfficiency(double leadAngle, double frictionAngle);

// Makes the checks of the current geometry into s.Checks, in the order of CheckKind. The rim
// width is checked only for the thread counts whose width the geometry sets (1, 2 and 4).
void EvaluateChecks(DesignState& s);

// What a check is called ("Ширина вінця колеса").
std::string_view CheckName(CheckKind kind);
// The checked value as shown, with its unit ("56,8 мм", "1,587 %").
std::string CheckValueText(const DesignCheck& check);
// The bound as shown ("≤ 0,75·da1 = 56,25 мм", "від -1 до 1").
std::string CheckLimitText(const DesignCheck& check);
// The verdict word: "виконується" or "не виконується"; for self-locking whether it is.
std::string_view CheckVerdict(const DesignCheck& check);
// The whole sentence: the figures, the verdict and, when a check fails, what to change.
std::string CheckText(const DesignCheck& check);

}  // namespace tarnelo::calc
