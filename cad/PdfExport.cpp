// PDF of the sheet through QPdfWriter: one page of the sheet's size, vector strokes and embedded
// DejaVu text.
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "cad/Exporters.h"
#include "cad/PdfCreationDate.h"
#include "cad/QtPainterRenderer.h"
#include "calc/SourceDate.h"

namespace tarnelo::cad {

void WritePdf(const Drawing& drawing, const std::filesystem::path& path,
              const RenderOptions& options) {
    std::filesystem::path temp = path;
    temp += ".part";
    {
        QPdfWriter writer(QString::fromStdString(temp.string()));
        constexpr int kDpi = 1200;
        writer.setResolution(kDpi);
        Page page = PageOf(drawing);
        writer.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter,
                                     QStringLiteral("Sheet"), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Tarnelo"));
        writer.setCreator(QStringLiteral("Tarnelo"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("Не вдалося створити файл " + path.string());
        painter.setRenderHint(QPainter::Antialiasing);
        QtPainterRenderer::SetSheetTransform(painter, page, kDpi / 25.4);
        QtPainterRenderer renderer(painter);
        RenderDrawing(drawing, renderer, options);
        painter.end();
    }
    std::error_code ec;
    if (const auto when = calc::PinnedCreationTime(); when && !SetPdfCreationDate(temp, *when)) {
        ec = std::make_error_code(std::errc::io_error);
    } else {
        std::filesystem::rename(temp, path, ec);
    }
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("Не вдалося записати файл " + path.string());
    }
}

}  // namespace tarnelo::cad
