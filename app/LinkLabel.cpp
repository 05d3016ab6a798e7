// A label that works as a web link.
#include "app/LinkLabel.h"

#include <QMouseEvent>

namespace tarnelo::app {

LinkLabel::LinkLabel(const QString& text, int pixelSize, QWidget* parent) : QLabel(text, parent) {
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::red);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::fitToWidth(int width) {
    constexpr int kSmallest = 12;
    QFont f = font();
    while (f.pixelSize() > kSmallest && QFontMetrics(f).horizontalAdvance(text()) > width) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    setFont(f);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tarnelo::app
