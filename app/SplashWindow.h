// The splash window shown at start: a yellow panel with the picture; its timer shows the main
// window at the first tick and hides the splash.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarnelo::app {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 2500;

    // `showMainWindow` is called at the first tick only.
    explicit SplashWindow(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    int splashTicks() const { return splashTicks_; }
    // One tick of the timer.
    void Timer1Timer();

private:
    std::function<void()> showMainWindow_;
    QTimer timer_;
    int splashTicks_ = 0;
};

}  // namespace tarnelo::app
