#include "platform/locale/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, UmlautsAreOneByteInEitherPage)
{
    struct Case {
        ECodePage page;
        const char* utf8;
        const char* bytes;
    };
    // clang-format off
    const Case cases[] = {
        {ECodePage::Windows1252, "äöüÄÖÜß", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
        {ECodePage::Oem850,      "äöüÄÖÜß", "\x84\x94\x81\x8E\x99\x9A\xE1"},
        {ECodePage::Windows1252, "Müller & Co", "M\xFCller & Co"},
        {ECodePage::Oem850,      "Müller & Co", "M\x81ller & Co"},
    };
    // clang-format on
    for (const Case& c : cases) {
        CCodePageConverter converter(c.page);
        EXPECT_EQ(converter.Convert(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(CodePage, CharactersThePageLacksAndBrokenTextBecomeQuestionMarks)
{
    CCodePageConverter oem(ECodePage::Oem850);
    // A broken sequence in the middle, and a CJK character page 850 lacks.
    const std::string converted = oem.Convert("a\xC3(b\xE4\xB8\xAD"
                                              "c");
    EXPECT_EQ(converted, "a?(b?c");
    // The converter is reused: the state of one text does not leak into the next.
    EXPECT_EQ(oem.Convert("ü"), "\x81");
}
