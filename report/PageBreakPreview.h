// Puts the sheet of a written .xlsx package into page-break preview, which libxlsxwriter
// cannot write: the package is copied entry by entry and the sheet's view element rewritten.
#pragma once

#include <string>
#include <string_view>

namespace tarnelo::report {

// The sheet XML with its first <sheetView> in page-break preview at `zoom` per cent: the view
// and the zooms of the current and of the page-break view set, every other attribute kept.
// Throws WriteFailure when the XML has no sheetView element.
std::string WithPageBreakPreview(std::string_view sheetXml, int zoom);

// The package with the entry `sheetEntry` rewritten by WithPageBreakPreview; the other entries
// are copied as they are, still compressed. Throws WriteFailure.
std::string PackageWithPageBreakPreview(std::string_view package, std::string_view sheetEntry,
                                        int zoom);

}  // namespace tarnelo::report
