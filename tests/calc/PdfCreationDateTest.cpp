// The creation date set in a written PDF: the date in UTC, and every cross-reference offset
// still pointing at its object whatever the length of the date Qt wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/PdfCreationDate.h"

namespace tarnelo {
namespace {

constexpr std::time_t kPinned = 1700000000;  // 2023-11-14 22:13:20 UTC

// A PDF laid out as QPdfWriter lays it out: the information dictionary first, then the other
// objects, one cross-reference section, the trailer.
std::string MakePdf(const std::string& creationDate) {
    const std::vector<std::string> objects = {
        "<<\n/Producer (Qt)\n/CreationDate (" + creationDate + ")\n>>",
        "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
        "<<\n/Type /Pages\n/Kids []\n/Count 0\n>>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// What a reader checks first: each table entry points at "N 0 obj", startxref at the table.
void ExpectOffsetsHold(const std::string& pdf) {
    const std::size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0) << "startxref " << xref;
    std::size_t entry = pdf.find('\n', xref + 5) + 1 + 20;  // past "0 4" and the free entry
    for (int object = 1; object <= 3; ++object, entry += 20) {
        const std::size_t offset = std::stoul(pdf.substr(entry, 10));
        const std::string head = std::to_string(object) + " 0 obj";
        EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << object;
    }
}

TEST(PdfCreationDate, EveryZoneGivesTheSameBytes) {
    const std::string expected = MakePdf("D:20231114221320Z");
    for (const char* written : {"D:20231114221320Z", "D:20261215112750+02'00'",
                                "D:20261215035750-05'30'", "D:2026"}) {
        const std::string dated = WithPdfCreationDate(MakePdf(written), kPinned);
        EXPECT_EQ(dated, expected) << written;
        ExpectOffsetsHold(dated);
    }
}

TEST(PdfCreationDate, APdfWithoutTheDateOrTableIsLeftAlone) {
    std::string noDate = MakePdf("x");
    noDate.replace(noDate.find("/CreationDate"), 13, "/ModDate     ");
    EXPECT_EQ(WithPdfCreationDate(noDate, kPinned), noDate);
    const std::string noTable = "%PDF-1.4\n1 0 obj\n<<\n/CreationDate (D:2026+02'00')\n>>\n";
    EXPECT_EQ(WithPdfCreationDate(noTable, kPinned), noTable);
}

}  // namespace
}  // namespace tarnelo
