// The maker's home page, opened by the link labels of the main window and the About window.
#pragma once

namespace tarnelo::app {

// A placeholder address until the project has a home page of its own.
inline constexpr const char* kHomePageUrl = "https://example.org/tarnelo";

}  // namespace tarnelo::app
