// Page-break preview for a written package: the entries copied in memory, the sheet's view
// element gets view="pageBreakPreview" and its zoom.
#include "report/PageBreakPreview.h"

#include <cerrno>
#include <string>
#include <vector>

#include "report/WriteFailure.h"
#include "report/ZipPackage.h"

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

std::string PackageWithPageBreakPreview(std::string_view package, std::string_view sheetEntry,
                                        int zoom) {
    std::vector<ZipEntry> entries = ReadZip(package, true);
    bool sheetFound = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ZipEntry& entry = entries[i];
        if (entry.name != sheetEntry) continue;
        // The sheet's XML itself, deflated again; the date and the extra field stay.
        entry.data = WithPageBreakPreview(ReadZip(package, false)[i].data, zoom);
        entry.raw = false;
        entry.method = 8;
        entry.level = -1;
        sheetFound = true;
    }
    if (!sheetFound) Malformed();
    return WriteZip(entries);
}

}  // namespace tarnelo::report
