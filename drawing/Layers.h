// The drawing's layers by name: the command text draws on them, the sheet template creates them.
#pragma once

namespace tarnelo::drawing {

inline constexpr const char* kLayerAxes = "Osevie";
inline constexpr const char* kLayerOutlines = "Osnovnie";
inline constexpr const char* kLayerHatching = "Shtrichovka";
inline constexpr const char* kLayerAuxiliary = "Vspomogatelnie";
inline constexpr const char* kLayerDimensions = "Razmery";
inline constexpr const char* kLayerText = "Text";
// The template's layers of the frame and the title block's grid, kept locked.
inline constexpr const char* kLayerFrame = "Ramka";
inline constexpr const char* kLayerGrid = "Ramka_tonka";

}  // namespace tarnelo::drawing
