// One drawing of the drawing application: the sheet, everything sent to it and what it refused.
#pragma once

#include <string>
#include <vector>

#include "cad/Drawing.h"
#include "cad/RejectedAnswer.h"

namespace tarnelo::cad {

struct Document {
    std::string name;  // "Креслення 1", "Креслення 2", ...
    Drawing drawing;
    std::string commandText;  // everything sent to it, for saving as SCR
    std::vector<RejectedAnswer> rejected;
};

}  // namespace tarnelo::cad
