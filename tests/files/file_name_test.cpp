/*
 * Checks that extensionOf takes the text from the last dot of the last path part, with slash,
 * backslash and colon all ending a part, and upper-cases ASCII letters only: .éco becomes .éCO.
 */
#include "files/file_name.h"

#include <gtest/gtest.h>

using namespace files;

TEST(FileName, ExtensionDecidesHowAFileIsRead) {
    struct Case {
        const char* path;
        const char* ext;
    };
    const Case cases[] = {
        {"a.ico", ".ICO"},     {"A.ICO", ".ICO"},     {"pic.Ico", ".ICO"},
        {"x.bmp", ".BMP"},     {"x.ico.bak", ".BAK"}, {"noext", ""},
        {"dir.v2/name", ""},   {"c:name", ""},        {"dir\\x.ico", ".ICO"},
        {"dir.ico\\name", ""}, {"d:\\a.b:c", ""},     {"f.\u00e9co", ".\u00e9CO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extensionOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext)) << c.path;
}
