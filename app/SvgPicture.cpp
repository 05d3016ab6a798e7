// A picture drawn from an SVG resource.
#include "app/SvgPicture.h"

#include <QPainter>

namespace tarnelo::app {

SvgPicture::SvgPicture(const QString& resource, QSize size, QWidget* parent)
    : QWidget(parent), renderer_(resource), size_(size) {
    setMinimumSize(size / 2);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF picture = renderer_.defaultSize();
    picture.scale(size(), Qt::KeepAspectRatio);
    const QPointF origin((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    renderer_.render(&painter, QRectF(origin, picture));
}

}  // namespace tarnelo::app
