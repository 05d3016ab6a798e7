// PDF of the sheet through QPdfWriter into memory: one page of the sheet's size, vector strokes
// and embedded DejaVu text.
#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "cad/Exporters.h"
#include "calc/PdfCreationDate.h"
#include "cad/QtPainterRenderer.h"

namespace tarnelo::cad {

std::string PdfBytes(const Drawing& drawing, const RenderOptions& options, std::time_t created) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        constexpr int kDpi = 1200;
        writer.setResolution(kDpi);
        Page page = PageOf(drawing);
        writer.setPageSize(QPageSize(QSizeF(page.paperWidth(), page.paperHeight()),
                                     QPageSize::Millimeter, QStringLiteral("Sheet"),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Tarnelo"));
        writer.setCreator(QStringLiteral("Tarnelo"));
        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error("Не вдалося почати документ PDF");
        painter.setRenderHint(QPainter::Antialiasing);
        QtPainterRenderer::SetSheetTransform(painter, page, kDpi / 25.4 / page.scale);
        QtPainterRenderer renderer(painter);
        RenderDrawing(drawing, renderer, options);
        painter.end();
    }
    std::string pdf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // QPdfWriter writes the local time of now: the date given, in UTC, the same in every zone.
    return WithPdfCreationDate(pdf, created);
}

}  // namespace tarnelo::cad
