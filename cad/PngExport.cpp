// PNG preview of the sheet on white paper.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "cad/Exporters.h"
#include "cad/QtPainterRenderer.h"

namespace tarnelo::cad {

std::string PngBytes(const Drawing& drawing, double pixelsPerMm, const RenderOptions& options) {
    Page page = PageOf(drawing);
    QImage image(static_cast<int>(page.paperWidth() * pixelsPerMm),
                 static_cast<int>(page.paperHeight() * pixelsPerMm), QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("Зображення надто велике");
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QtPainterRenderer::SetSheetTransform(painter, page, pixelsPerMm / page.scale);
        QtPainterRenderer renderer(painter, 0.8 * page.scale / pixelsPerMm);
        RenderDrawing(drawing, renderer, options);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("Не вдалося закодувати зображення PNG");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tarnelo::cad
