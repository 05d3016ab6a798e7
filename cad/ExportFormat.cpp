// Saving a document in one of the formats of the table.
#include "cad/ExportFormat.h"

#include "calc/AtomicFile.h"

namespace tarnelo::cad {

const ExportFormatInfo* FormatOfPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const ExportFormatInfo& info : kExportFormats) {
        if (info.extension == extension) return &info;
    }
    return nullptr;
}

void ExportDocument(const Document& document, ExportFormat format,
                    const std::filesystem::path& path, std::time_t created) {
    WriteFileAtomically(path, InfoOf(format).content(document, created));
}

}  // namespace tarnelo::cad
