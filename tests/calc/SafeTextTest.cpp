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

// What reaches a terminal or a message box: no control character acts, a long value is cut.
TEST(SafeText, ShownAndShortTexts) {
    EXPECT_EQ(ShownText("\x1B]0;x\x07\x1B[2J"), "\\x1B]0;x\\x07\\x1B[2J");
    EXPECT_EQ(ShownText("a\nb\tc\x7F\xC2\x85\xFF"), "a\\x0Ab\\x09c\\x7F\\u0085\\xFF");
    EXPECT_EQ(ShownText("рядок 1\nрядок 2", true), "рядок 1\nрядок 2");
    EXPECT_EQ(ShortValue("коротко"), "коротко");
    std::string cyrillic;
    for (int i = 0; i < 100; ++i) cyrillic += "ж";
    EXPECT_EQ(ShortValue(cyrillic, 3), "жжж… (усього 100 символів)");
    EXPECT_EQ(ShortValue(std::string(10 << 20, 'a')).size(), 80u + std::string("… (усього 10485760 символів)").size());
}

}  // namespace
}  // namespace tarnelo
