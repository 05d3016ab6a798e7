// The renderer that paints on a QPainter (PDF, PNG and the viewer window).
#pragma once

#include <QFont>

#include "cad/Renderer.h"

class QPainter;

namespace tarnelo::cad {

class QtPainterRenderer : public Renderer {
public:
    // The painter's world transform must already map sheet millimetres (y up) to the device;
    // `minimumPenWidth` keeps hairlines visible on screen (in millimetres).
    explicit QtPainterRenderer(QPainter& painter, double minimumPenWidth = 0);
    void Polyline(const std::vector<Point>& points, const Stroke& stroke) override;
    void Triangle(const SolidShape& triangle, Rgb fill) override;
    void Text(const TextShape& text, Rgb color) override;

    // The transform that puts the page's lower left corner at the device's lower left, at
    // `scale` device units per millimetre.
    static void SetSheetTransform(QPainter& painter, const Page& page, double scale);

private:
    QPainter& painter_;
    double minimumPenWidth_;
    QFont font_;
};

}  // namespace tarnelo::cad
