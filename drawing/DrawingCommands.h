// The commands of tab 5 that drive the drawing application, without any window: the window (and
// its menu items N9 and N10) only wires them and shows the hourglass cursor around Button2Click.
#pragma once

#include <string>
#include <vector>

#include "DrawingApp.h"
#include "calc/DesignState.h"
#include "calc/Steps.h"
#include "calc/UiPort.h"

namespace tarnelo::drawing {

// "Накреслити": stores the title-block entries (as "Запам'ятати" does), then draws the wheel
// with them and the requirement lines of Memo1 as the form holds them now.
// Any error is shown in an error box and switches nothing on; on success the close command
// (Button3 and N10) is switched on.
calc::StepOutcome Button2Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& templatePath);

// "Накреслити черв'як": stores the title-block entries, then draws the worm's sheet from the
// shaft entries of the tab (an empty one: its computed size) on a new document of the worm's
// template. Errors are shown in an error box and switch nothing on; on success the close command
// is switched on.
calc::StepOutcome Button7Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& wormTemplatePath);

// "Креслення вийшло неповним: програма креслення не прийняла N відповідей (перша — …)."
std::string IncompleteDrawingText(const std::vector<std::string>& refused);

// "Закрити креслення": asks the drawing application to quit; an error is shown in an error box.
calc::StepOutcome Button3Click(calc::UiPort& ui, DrawingApp& app);

}  // namespace tarnelo::drawing
