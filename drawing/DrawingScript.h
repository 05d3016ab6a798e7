// The command text that draws the worm wheel: layers, end view, section, mirror, hatching,
// auxiliary arcs and dimensions, up to the switch to the text layer.
#pragma once

#include <string>

#include "CommandText.h"
#include "WheelDrawing.h"
#include "calc/DesignState.h"

namespace tarnelo::drawing {

// The layers the template provides; the text never creates one.
inline constexpr const char* kLayerAxes = "Osevie";
inline constexpr const char* kLayerOutlines = "Osnovnie";
inline constexpr const char* kLayerHatching = "Shtrichovka";
inline constexpr const char* kLayerAuxiliary = "Vspomogatelnie";
inline constexpr const char* kLayerDimensions = "Razmery";
inline constexpr const char* kLayerText = "Text";
// The template's layers of the frame and the title block's grid, kept locked.
inline constexpr const char* kLayerFrame = "Ramka";
inline constexpr const char* kLayerGrid = "Ramka_tonka";

// The drawing steps for the wheel `w`, computed from the design `s` as calculated. The title block and the requirements follow (AppendAnnotations).
std::string DrawingScript(const calc::DesignState& s, const WheelDrawing& w);
// The same steps appended to `script`, each command's beginning marked.
void AppendDrawingScript(CommandScript& script, const calc::DesignState& s, const WheelDrawing& w);

}  // namespace tarnelo::drawing
