// The command text that draws the worm wheel: layers, end view, section, mirror, hatching,
// auxiliary arcs and dimensions, up to the switch to the text layer.
#pragma once

#include <string>

#include "CommandText.h"
#include "Layers.h"  // the template provides them; the text never creates one
#include "WheelDrawing.h"
#include "calc/DesignState.h"

namespace tarnelo::drawing {

// The drawing steps for the wheel `w`, computed from the design `s` as calculated. The title
// block and the requirements follow (AppendAnnotations).
std::string DrawingScript(const calc::DesignState& s, const WheelDrawing& w);
// The same steps appended to `script`, each command's beginning marked.
void AppendDrawingScript(CommandScript& script, const calc::DesignState& s, const WheelDrawing& w);

}  // namespace tarnelo::drawing
