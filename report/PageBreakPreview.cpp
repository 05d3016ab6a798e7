// Page-break preview for a written package: minizip copies the entries, the sheet's view element
// gets view="pageBreakPreview" and its zoom.
#include "report/PageBreakPreview.h"

#include <unzip.h>
#include <zip.h>

#include <cerrno>
#include <string>
#include <vector>

#include "report/WriteFailure.h"

namespace tarnelo::report {
namespace {

bool IsNameChar(char c) {
    return c != ' ' && c != '=' && c != '/' && c != '>' && c != '\t';
}

struct Attribute {
    std::string_view name;
    std::string_view text;  // the whole ` name="value"` including the leading blank
};

[[noreturn]] void Malformed() {
    throw WriteFailure("внутрішня помилка: у аркуші немає опису вигляду вікна");
}

struct UnzipHandle {
    unzFile file;
    ~UnzipHandle() {
        if (file != nullptr) unzClose(file);
    }
};

struct ZipHandle {
    zipFile file;
    ~ZipHandle() {
        if (file != nullptr) zipClose(file, nullptr);
    }
};

// A minizip result: success, or the reason (the system's, when the C library set errno).
void CheckZip(int result) {
    if (result == ZIP_OK) return;
    if (result == ZIP_ERRNO && errno != 0) ThrowSystemError(errno);
    throw WriteFailure("пошкоджено проміжний файл звіту (код " + std::to_string(result) + ")");
}

}  // namespace

std::string WithPageBreakPreview(std::string_view xml, int zoom) {
    constexpr std::string_view kOpen = "<sheetView";
    std::size_t start = 0;
    for (;;) {
        start = xml.find(kOpen, start);
        if (start == std::string_view::npos) Malformed();
        const char next = start + kOpen.size() < xml.size() ? xml[start + kOpen.size()] : '\0';
        if (next == ' ' || next == '>' || next == '/') break;  // not <sheetViews>
        start += kOpen.size();
    }
    const std::size_t end = xml.find('>', start);
    if (end == std::string_view::npos) Malformed();
    std::size_t tagEnd = end;  // where the attributes stop: before "/>" or ">"
    if (tagEnd > start && xml[tagEnd - 1] == '/') --tagEnd;

    // Attributes of the tag; libxlsxwriter writes name="value" with double quotes.
    std::vector<Attribute> attributes;
    std::size_t pos = start + kOpen.size();
    while (pos < tagEnd) {
        const std::size_t nameStart = xml.find_first_not_of(" \t\r\n", pos);
        if (nameStart == std::string_view::npos || nameStart >= tagEnd) break;
        std::size_t nameEnd = nameStart;
        while (nameEnd < tagEnd && IsNameChar(xml[nameEnd])) ++nameEnd;
        const std::size_t open = xml.find('"', nameEnd);
        const std::size_t close = open == std::string_view::npos ? open : xml.find('"', open + 1);
        if (close == std::string_view::npos || close >= tagEnd) Malformed();
        attributes.push_back(
            {xml.substr(nameStart, nameEnd - nameStart), xml.substr(pos, close + 1 - pos)});
        pos = close + 1;
    }

    const std::string zoomText = std::to_string(zoom);
    std::string out;
    out.reserve(xml.size() + 96);
    out.append(xml.substr(0, start + kOpen.size()));
    for (const Attribute& a : attributes) {
        if (a.name == "view" || a.name == "zoomScale" || a.name == "zoomScaleSheetLayoutView" ||
            a.name == "zoomScalePageLayoutView") {
            continue;
        }
        out.append(a.text);
    }
    out += " view=\"pageBreakPreview\" zoomScale=\"" + zoomText + "\" zoomScaleSheetLayoutView=\"" +
           zoomText + "\"";
    out.append(xml.substr(tagEnd));
    return out;
}

void CopyWithPageBreakPreview(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string_view sheetEntry, int zoom) {
    errno = 0;
    UnzipHandle in{unzOpen64(from.c_str())};
    if (in.file == nullptr) throw WriteFailure("не вдалося прочитати проміжний файл звіту");
    errno = 0;
    ZipHandle out{zipOpen64(to.c_str(), APPEND_STATUS_CREATE)};
    if (out.file == nullptr) ThrowSystemError(errno != 0 ? errno : EIO);

    bool sheetFound = false;
    std::vector<char> buffer;
    std::vector<char> extra;
    for (int step = unzGoToFirstFile(in.file); step != UNZ_END_OF_LIST_OF_FILE;
         step = unzGoToNextFile(in.file)) {
        CheckZip(step);
        unz_file_info64 info{};
        char name[512];
        CheckZip(
            unzGetCurrentFileInfo64(in.file, &info, name, sizeof name, nullptr, 0, nullptr, 0));
        if (info.size_filename >= sizeof name) Malformed();
        extra.resize(info.size_file_extra);
        if (!extra.empty()) {
            CheckZip(unzGetCurrentFileInfo64(in.file, nullptr, nullptr, 0, extra.data(),
                                             static_cast<uLong>(extra.size()), nullptr, 0));
        }

        zip_fileinfo zi{};
        zi.dosDate = info.dosDate;
        zi.internal_fa = info.internal_fa;
        zi.external_fa = info.external_fa;

        const bool isSheet = sheetEntry == name;
        int method = 0;
        int level = 0;
        CheckZip(unzOpenCurrentFile2(in.file, &method, &level, isSheet ? 0 : 1));
        buffer.resize(
            static_cast<std::size_t>(isSheet ? info.uncompressed_size : info.compressed_size));
        std::size_t got = 0;
        while (got < buffer.size()) {
            const int n = unzReadCurrentFile(in.file, buffer.data() + got,
                                             static_cast<unsigned>(buffer.size() - got));
            if (n <= 0) CheckZip(n == 0 ? UNZ_BADZIPFILE : n);
            got += static_cast<std::size_t>(n);
        }
        CheckZip(unzCloseCurrentFile(in.file));

        if (isSheet) {
            sheetFound = true;
            const std::string xml =
                WithPageBreakPreview(std::string_view(buffer.data(), buffer.size()), zoom);
            CheckZip(zipOpenNewFileInZip2_64(out.file, name, &zi, nullptr, 0, extra.data(),
                                             static_cast<uInt>(extra.size()), nullptr, Z_DEFLATED,
                                             Z_DEFAULT_COMPRESSION, 0, 0));
            errno = 0;
            CheckZip(zipWriteInFileInZip(out.file, xml.data(), static_cast<unsigned>(xml.size())));
            CheckZip(zipCloseFileInZip(out.file));
        } else {
            CheckZip(zipOpenNewFileInZip2_64(out.file, name, &zi, nullptr, 0, extra.data(),
                                             static_cast<uInt>(extra.size()), nullptr, method,
                                             level, 1, 0));
            errno = 0;
            CheckZip(
                zipWriteInFileInZip(out.file, buffer.data(), static_cast<unsigned>(buffer.size())));
            CheckZip(zipCloseFileInZipRaw64(out.file, info.uncompressed_size, info.crc));
        }
    }
    if (!sheetFound) Malformed();
    errno = 0;
    const int closed = zipClose(out.file, nullptr);
    out.file = nullptr;
    CheckZip(closed);
}

}  // namespace tarnelo::report
