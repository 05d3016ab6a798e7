// The pictures and the icon compiled into the program.
#pragma once

namespace tarnelo::app {

// Registers the resources of the library; call once after the application object exists.
void InitResources();

}  // namespace tarnelo::app
