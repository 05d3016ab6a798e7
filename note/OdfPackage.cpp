// Adds the page styles to an ODF text package: the entries are read and written again in memory.
#include "OdfPackage.h"

#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>
#include <vector>

#include "report/ZipPackage.h"

namespace tarnelo::note {
namespace {

// What the user reads when the package cannot be put together (the window shows it in a box).
constexpr const char* kPackageFailure = "Не вдалося скласти пояснювальну записку у форматі ODT.";

// Qt's writer lists the automatic styles in the order of a hash, which changes from run to run:
// the same note gave a different content.xml each time. The styles go in the order of their
// names (each element starts on a line indented by four blanks).
std::string SortedAutomaticStyles(std::string content) {
    constexpr std::string_view kOpen = "<office:automatic-styles>";
    constexpr std::string_view kClose = "\n  </office:automatic-styles>";
    constexpr std::string_view kChild = "\n    <";
    const std::size_t open = content.find(kOpen);
    if (open == std::string::npos) return content;
    const std::size_t begin = open + kOpen.size();
    const std::size_t end = content.find(kClose, begin);
    if (end == std::string::npos) return content;
    std::vector<std::string> styles;
    for (std::size_t at = content.find(kChild, begin); at < end;) {
        std::size_t next = content.find(kChild, at + 1);
        while (next < end && content.compare(next, kChild.size() + 1, "\n    </") == 0)
            next = content.find(kChild, next + 1);
        if (next > end) next = end;
        styles.push_back(content.substr(at, next - at));
        at = next;
    }
    const auto name = [](const std::string& style) {
        const std::size_t at = style.find("style:name=\"");
        return at == std::string::npos ? std::string() : style.substr(at, style.find('"', at + 12) - at);
    };
    std::stable_sort(styles.begin(), styles.end(), [&name](const std::string& a, const std::string& b) {
        return name(a) < name(b);
    });
    std::string sorted;
    for (const std::string& style : styles) sorted += style;
    content.replace(begin, end - begin, sorted);
    return content;
}

}  // namespace

std::string PageStylesXml() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2">
 <office:styles>
  <style:default-style style:family="paragraph">
   <style:text-properties fo:font-family="'DejaVu Serif'" fo:font-size="13pt" fo:language="uk" fo:country="UA"/>
  </style:default-style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="NotePage">
   <style:page-layout-properties fo:page-width="210mm" fo:page-height="297mm" style:print-orientation="portrait" fo:margin-top="8mm" fo:margin-bottom="20mm" fo:margin-left="25mm" fo:margin-right="10mm"/>
   <style:header-style>
    <style:header-footer-properties fo:min-height="7mm" fo:margin-bottom="5mm"/>
   </style:header-style>
  </style:page-layout>
  <style:style style:name="NotePageNumber" style:family="paragraph">
   <style:paragraph-properties fo:text-align="end"/>
   <style:text-properties fo:font-family="'DejaVu Serif'" fo:font-size="13pt"/>
  </style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="NotePage">
   <style:header>
    <text:p text:style-name="NotePageNumber"><text:page-number text:select-page="current">1</text:page-number></text:p>
   </style:header>
  </style:master-page>
 </office:master-styles>
</office:document-styles>
)";
}

std::string WithPageStyle(std::string_view odt, std::string_view fontFamily) {
    std::map<std::string, std::string> entries;
    try {
        for (report::ZipEntry& entry : report::ReadZip(odt, false)) entries[entry.name] = std::move(entry.data);
    } catch (const std::exception&) {
        throw std::runtime_error(kPackageFailure);
    }
    if (!entries.count("content.xml")) throw std::runtime_error(kPackageFailure);

    std::string& content = entries["content.xml"];
    const std::string attribute = "fo:font-family=\"";
    for (auto at = content.find(attribute); at != std::string::npos;
         at = content.find(attribute, at + 1)) {
        const auto valueStart = at + attribute.size();
        const auto valueEnd = content.find('"', valueStart);
        if (valueEnd == std::string::npos) break;
        content.replace(valueStart, valueEnd - valueStart, "'" + std::string(fontFamily) + "'");
    }

    // Qt's writer gives a table of 100 % the width "100pt" and its columns widths in per cent,
    // which ODF does not know: the table spans the text field, the columns keep their shares.
    content = std::regex_replace(content, std::regex(R"(style:column-width="([0-9.]+)%")"),
                                 R"(style:rel-column-width="$1*")");
    content = std::regex_replace(
        content, std::regex(R"((<style:table-properties[^>]*) style:width="100pt")"),
        R"($1 style:width="175mm" table:align="margins")");

    // Paragraphs whose lines stay together (headings, the words before a formula or a table)
    // stay with the next one too; Qt writes the ODF value "always" as "true".
    content = std::regex_replace(content, std::regex(R"(fo:keep-together="true")"),
                                 R"(fo:keep-together="always" fo:keep-with-next="always")");

    std::string& manifest = entries["META-INF/manifest.xml"];
    const std::string styles =
        R"( <manifest:file-entry manifest:media-type="text/xml" manifest:full-path="styles.xml"/>
)";
    const auto end = manifest.find("</manifest:manifest>");
    if (end == std::string::npos) throw std::runtime_error(kPackageFailure);
    if (manifest.find("styles.xml") == std::string::npos) manifest.insert(end, styles);
    entries["styles.xml"] = PageStylesXml();

    content = SortedAutomaticStyles(std::move(content));

    // The mimetype first and stored, as ODF asks; every entry dated kZipEpoch.
    std::vector<report::ZipEntry> package;
    package.push_back({.name = "mimetype", .data = entries["mimetype"], .method = 0, .level = 0});
    for (auto& [name, data] : entries) {
        if (name != "mimetype") package.push_back({.name = name, .data = std::move(data)});
    }
    try {
        return report::WriteZip(package);
    } catch (const std::exception&) {
        throw std::runtime_error(kPackageFailure);
    }
}

}  // namespace tarnelo::note
