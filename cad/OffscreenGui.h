// A QGuiApplication for a command-line caller that has none: PDF and PNG need one for fonts.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace tarnelo::cad {

// Makes an offscreen QGuiApplication that lives as long as this object, unless the program has
// one already. Throws std::runtime_error when the program made only a QCoreApplication.
class OffscreenGui {
public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    int argc_ = 3;
    char name_[8] = "tarnelo";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace tarnelo::cad
