// QPainter drawing of strokes, arrowheads and texts; text through a 100-pixel font scaled to the
// exact height (QFont pixel sizes are whole numbers).
#include "cad/QtPainterRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {
constexpr int kFontPixels = 100;
QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
}  // namespace

QtPainterRenderer::QtPainterRenderer(QPainter& painter, double minimumPenWidth)
    : painter_(painter), minimumPenWidth_(minimumPenWidth) {
    font_.setFamily(QString::fromLatin1(drawing::kFontFamily));
    font_.setStyle(QFont::StyleOblique);
    font_.setPixelSize(kFontPixels);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setKerning(false);
}

void QtPainterRenderer::SetSheetTransform(QPainter& painter, const Page& page, double scale) {
    painter.resetTransform();
    painter.translate(-page.x0 * scale, (page.y0 + page.height) * scale);
    painter.scale(scale, -scale);
}

void QtPainterRenderer::Polyline(const std::vector<Point>& pts, const Stroke& s) {
    if (pts.size() < 2) return;
    QPen pen(ToQColor(s.color));
    pen.setWidthF(std::max(s.width, minimumPenWidth_));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    QPolygonF poly;
    for (Point p : pts) poly << QPointF(p.x, p.y);
    painter_.drawPolyline(poly);
}

void QtPainterRenderer::Triangle(const SolidShape& t, Rgb fill) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(fill));
    QPolygonF poly;
    poly << QPointF(t.a.x, t.a.y) << QPointF(t.b.x, t.b.y) << QPointF(t.c.x, t.c.y);
    painter_.drawPolygon(poly);
}

void QtPainterRenderer::Text(const TextShape& t, Rgb color) {
    QString text = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
    painter_.save();
    painter_.translate(t.position.x, t.position.y);
    painter_.rotate(t.rotation);
    double k = drawing::EmSize(t.height) / kFontPixels;
    // Text upright again in the y-up sheet, narrowed along its own baseline so that the
    // insertion point and the direction stay where the command put them.
    painter_.scale(k * t.widthFactor, -k);
    painter_.setFont(font_);
    painter_.setPen(ToQColor(color));
    QFontMetricsF metrics(font_);
    double w = metrics.horizontalAdvance(text);
    double x = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Centre ? -w / 2 : -w;
    painter_.drawText(QPointF(x, 0), text);
    painter_.restore();
}

}  // namespace tarnelo::cad
