// Texts for the written files: ill-formed UTF-8 replaced byte by byte, what XML cannot hold
// dropped or replaced, everything else kept as it is.
#include <gtest/gtest.h>

#include "calc/SafeText.h"

namespace tarnelo {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

TEST(SafeText, Utf8AndXmlTable) {
    const struct {
        const char* name;
        std::string in, utf8, xml;
    } cases[] = {
        {"plain and Cyrillic", "Колесо Ø%%c <&>", "Колесо Ø%%c <&>", "Колесо Ø%%c <&>"},
        {"tab and line breaks stay", "a\tb\r\nc", "a\tb\r\nc", "a\tb\r\nc"},
        {"other controls go", std::string("a\x01\x1F\x7F", 4) + std::string(1, '\0') + "b",
         std::string("a\x01\x1F\x7F", 4) + std::string(1, '\0') + "b", "a\x7F" "b"},
        {"non-characters", "x\xEF\xBF\xBEy\xEF\xBF\xBF", "x\xEF\xBF\xBEy\xEF\xBF\xBF",
         "x" + kFffd + "y" + kFffd},
        {"stray and cut bytes", "\xFF" "a\x80\xD0", kFffd + "a" + kFffd + kFffd,
         kFffd + "a" + kFffd + kFffd},
        {"overlong slash", "\xC0\xAF", kFffd + kFffd, kFffd + kFffd},
        {"surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd, kFffd + kFffd + kFffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd,
         kFffd + kFffd + kFffd + kFffd},
        {"four-byte kept", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidUtf8(c.in), c.utf8);
        EXPECT_EQ(XmlSafeText(c.in), c.xml);
    }
}

}  // namespace
}  // namespace tarnelo
