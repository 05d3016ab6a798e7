// Writes a report sheet as an .xlsx package with libxlsxwriter.
#pragma once

#include <filesystem>

#include "report/ReportSheet.h"

namespace tarnelo::report {

// Writes the workbook of the sheet and the sheets that follow it to `file` (created or
// truncated); the first sheet is the active one. The page-break preview is not written here:
// libxlsxwriter cannot, and PageBreakPreview sets it afterwards.
// Throws WriteFailure. Independent of the C library's current locale.
void WriteSheetPackage(const ReportSheet& sheet, const std::filesystem::path& file);

}  // namespace tarnelo::report
