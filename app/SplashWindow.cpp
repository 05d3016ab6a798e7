// The splash window shown at start.
#include "app/SplashWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/SvgPicture.h"

namespace tarnelo::app {

SplashWindow::SplashWindow(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)) {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(251, 244);

    // Yellow panel with two lowered bevels of width 2 and the hourglass cursor.
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(4);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    panel->setPalette(p);
    QFont f = panel->font();
    f.setPixelSize(13);
    f.setBold(true);
    panel->setFont(f);
    panel->setCursor(Qt::WaitCursor);
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(4, 4, 4, 4);
    inside->addWidget(new SvgPicture(QStringLiteral(":/tarnelo/splash.svg"), QSize(243, 236)));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
    timer_.start();
}

void SplashWindow::Timer1Timer() {
    if (splashTicks_ == 0 && showMainWindow_) showMainWindow_();
    ++splashTicks_;
    hide();
    // Later ticks would change nothing the user sees.
    timer_.stop();
}

}  // namespace tarnelo::app
