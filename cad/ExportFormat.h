// The formats a drawing is saved in, one row each: the viewer's save dialog and the batch command
// both read this table.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "cad/Document.h"
#include "cad/DxfWriter.h"
#include "cad/Exporters.h"

namespace tarnelo::cad {

enum class ExportFormat { Dxf, Svg, Pdf, Scr };

struct ExportFormatInfo {
    ExportFormat format;
    std::string_view extension;  // with its dot, lower case
    std::string_view name;       // as the user reads it: "DXF"
    std::string_view caption;    // the save dialog's name of the file kind
    // The bytes of the file; `created` is the creation date a PDF carries.
    std::string (*content)(const Document& document, std::time_t created);
};

// The save dialog offers them in this order; the first is its default.
inline constexpr ExportFormatInfo kExportFormats[] = {
    {ExportFormat::Dxf, ".dxf", "DXF", "Креслення DXF",
     [](const Document& d, std::time_t) { return DxfText(d.drawing); }},
    {ExportFormat::Svg, ".svg", "SVG", "Зображення SVG",
     [](const Document& d, std::time_t) { return SvgText(d.drawing); }},
    // Needs a QGuiApplication (see OffscreenGui).
    {ExportFormat::Pdf, ".pdf", "PDF", "Документ PDF",
     [](const Document& d, std::time_t created) { return PdfBytes(d.drawing, {}, created); }},
    {ExportFormat::Scr, ".scr", "SCR", "Сценарій команд SCR",
     [](const Document& d, std::time_t) { return ScriptFileText(d.commandText); }},
};

// The row of a format: the rows follow the enumeration.
constexpr const ExportFormatInfo& InfoOf(ExportFormat format) {
    return kExportFormats[static_cast<int>(format)];
}
static_assert(InfoOf(ExportFormat::Dxf).format == ExportFormat::Dxf &&
              InfoOf(ExportFormat::Svg).format == ExportFormat::Svg &&
              InfoOf(ExportFormat::Pdf).format == ExportFormat::Pdf &&
              InfoOf(ExportFormat::Scr).format == ExportFormat::Scr);

// The row whose extension the path has, in any letter case; null when no row has it.
const ExportFormatInfo* FormatOfPath(const std::filesystem::path& path);

// Writes the document in that format to `path`, atomically. Throws FileWriteError.
void ExportDocument(const Document& document, ExportFormat format,
                    const std::filesystem::path& path, std::time_t created = std::time(nullptr));

}  // namespace tarnelo::cad
