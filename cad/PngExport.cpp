// PNG preview of the sheet on white paper.
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "cad/Exporters.h"
#include "cad/QtPainterRenderer.h"

namespace tarnelo::cad {

void WritePng(const Drawing& drawing, const std::filesystem::path& path, double pixelsPerMm,
              const RenderOptions& options) {
    Page page = PageOf(drawing);
    QImage image(static_cast<int>(page.width * pixelsPerMm),
                 static_cast<int>(page.height * pixelsPerMm), QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("Зображення надто велике: " + path.string());
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QtPainterRenderer::SetSheetTransform(painter, page, pixelsPerMm);
        QtPainterRenderer renderer(painter, 0.8 / pixelsPerMm);
        RenderDrawing(drawing, renderer, options);
    }
    std::filesystem::path temp = path;
    temp += ".part.png";
    if (!image.save(QString::fromStdString(temp.string()), "PNG"))
        throw std::runtime_error("Не вдалося записати файл " + path.string());
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) throw std::runtime_error("Не вдалося записати файл " + path.string());
}

}  // namespace tarnelo::cad
