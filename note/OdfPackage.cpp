// Adds the page styles to an ODF text package: the entries are read and written again through
// files in a private temporary folder (minizip reads and writes files).
#include "OdfPackage.h"

#include <unzip.h>
#include <zip.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace tarnelo::note {
namespace {

// What the user reads when the package cannot be put together (the window shows it in a box).
constexpr const char* kPackageFailure = "Не вдалося скласти пояснювальну записку у форматі ODT.";

std::map<std::string, std::string> ReadEntries(const std::string& file) {
    unzFile zip = unzOpen(file.c_str());
    if (!zip) throw std::runtime_error(kPackageFailure);
    std::map<std::string, std::string> entries;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[256];
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        std::string content;
        char chunk[16384];
        int got = 0;
        while ((got = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) content.append(chunk, got);
        unzCloseCurrentFile(zip);
        entries[name] = std::move(content);
    }
    unzClose(zip);
    return entries;
}

void AddEntry(zipFile zip, const std::string& name, const std::string& content, bool stored) {
    zip_fileinfo info{};
    if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            stored ? 0 : Z_DEFLATED,
                            stored ? 0 : Z_DEFAULT_COMPRESSION) != ZIP_OK ||
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
        throw std::runtime_error(kPackageFailure);
    }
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
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error(
            "Не вдалося створити тимчасову теку для пояснювальної записки у форматі ODT.");
    const std::string from = folder.filePath(QStringLiteral("qt.odt")).toStdString();
    const std::string to = folder.filePath(QStringLiteral("note.odt")).toStdString();
    std::ofstream(from, std::ios::binary)
        .write(odt.data(), static_cast<std::streamsize>(odt.size()));
    std::map<std::string, std::string> entries = ReadEntries(from);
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

    zipFile zip = zipOpen(to.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error(kPackageFailure);
    try {
        AddEntry(zip, "mimetype", entries["mimetype"], true);  // first and stored, as ODF asks
        for (const auto& [name, content] : entries) {
            if (name != "mimetype") AddEntry(zip, name, content, false);
        }
    } catch (...) {
        zipClose(zip, nullptr);
        throw;
    }
    if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error(kPackageFailure);
    std::stringstream bytes;
    bytes << std::ifstream(to, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace tarnelo::note
