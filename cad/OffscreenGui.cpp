// The offscreen QGuiApplication of a command-line caller.
#include "cad/OffscreenGui.h"

#include <stdexcept>

namespace tarnelo::cad {

OffscreenGui::OffscreenGui() {
    if (!QCoreApplication::instance())
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error(
            "Для запису PDF потрібен QGuiApplication, а програма створила лише QCoreApplication");
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace tarnelo::cad
