// The 420-byte backup header: signatures, texts in Windows-1252, date-times.
#include "document/BackupHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The company field as it stands in the header's bytes: at most 50, cut at
// a zero byte.
std::string CompanyField(const CBackupHeader& header)
{
    // The length is bounded by 50 because a name that fills the field leaves no zero byte in it;
    // an unbounded read would run on past byte 401.
    const char* field = reinterpret_cast<const char*>(header.GetData() + 352);
    return std::string(field, strnlen(field, 50));
}

}  // namespace

TEST(BackupHeader, NewHeaderHasEmptyDateTimesAndNoSignature)
{
    CBackupHeader header;
    EXPECT_EQ(header.GetData()[76], 99);
    EXPECT_EQ(header.GetData()[88], 99);  // milliseconds
    EXPECT_EQ(header.GetData()[404], 99);
    EXPECT_FALSE(header.IsValid());
}

TEST(BackupHeader, FieldsSitAtTheirOffsets)
{
    CBackupHeader header;
    header.Clear();
    header.SetSignature();
    // 1234 is 0x04D2, so both bytes of the milliseconds are nonzero and a swapped or one-byte
    // store would show: d[88] must be 0xD2 and d[89] 0x04.
    header.SetBackupTime(CDateTime(2026, 12, 14, 9, 5, 30, 1234));
    header.SetDatabasePath("/home/lohn/Müller.zirbo");
    header.SetCompanyName("Bäckerei Öhler & Söhne");
    header.SetPayrollMonth(CDateTime(2026, 11, 1));
    const BYTE* d = header.GetData();

    EXPECT_EQ(std::memcmp(d, "zirbo Sicherung\x1A\0", 17), 0);
    EXPECT_EQ(std::memcmp(d + 64, "zirbo\0", 6), 0);
    // Numbers lie low byte first: 2026 is 0x07EA, so d[76] holds 0xEA and d[77] holds 0x07.
    EXPECT_EQ(d[76] | d[77] << 8, 2026);
    EXPECT_EQ(d[86] | d[87] << 8, 30);
    EXPECT_EQ(d[88] | d[89] << 8, 1234);
    // Single-byte Windows-1252: "ü" is one byte 0xFC.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d + 92)), "/home/lohn/M\xFCller.zirbo");
    EXPECT_EQ(d[352 + 1], 0xE4);
    EXPECT_EQ(d[404] | d[405] << 8, 2026);
    EXPECT_EQ(d[406], 11);

    EXPECT_TRUE(header.IsValid());
    EXPECT_EQ(header.GetDatabasePath(), "/home/lohn/Müller.zirbo");
    // The literal is split after \xE4 because the next letter, c, is a hex digit and would be read
    // as part of the escape; the h after \xD6 and \xF6 is not.
    EXPECT_EQ(CompanyField(header), "B\xE4"
                                    "ckerei \xD6hler & S\xF6hne");
}

TEST(BackupHeader, TextsAreCutToTheirFields)
{
    CBackupHeader header;
    header.Clear();
    const std::string fifty(50, 'F');
    header.SetCompanyName(fifty + "XYZ");
    // The field covers bytes 352 to 401, so the X would land here if the name were cut too late.
    EXPECT_EQ(header.GetData()[402], 0);  // no terminating zero inside the field
    EXPECT_EQ(CompanyField(header), fifty);
    header.SetCompanyName("Ärzte 😀 GmbH");  // not in the code page
    EXPECT_EQ(CompanyField(header), "\xC4rzte ? GmbH");

    header.SetDatabasePath(std::string(300, 'p'));
    // 259 characters and a zero fill bytes 92 to 351; one more would reach the company name at
    // 352.
    EXPECT_EQ(header.GetDatabasePath(), std::string(259, 'p'));
    EXPECT_EQ(header.GetData()[92 + 259], 0);
}

TEST(BackupHeader, SignaturesOfBothProductsAreAccepted)
{
    struct Case {
        const char* signature;
        std::size_t signatureLength;
        const char* tag;
        std::size_t tagLength;
        BYTE reserved;
        bool valid;
    };
    // The lengths count the closing zero of each literal: 15 characters, 0x1A and the zero make
    // 17. The third row pairs the signature of one product with the tag of the other and is still
    // valid, so the two need not match.
    const Case cases[] = {
        {"zirbo Sicherung\x1A", 17, "zirbo", 6, 0, true},
        {"Brindel-Lohn Sicherung\x1A", 24, "QDLohn", 7, 0, true},
        {"zirbo Sicherung\x1A", 17, "QDLohn", 7, 0, true},
        {"zirbo Sicherung", 16, "zirbo", 6, 0, false},       // 0x1A missing
        {"zirbo Sicherung\x1A", 17, "zirbo!", 7, 0, false},  // tag without its zero
        {"zirbo Sicherung\x1A", 17, "zirbo", 6, 1, false},   // reserved not 0
    };
    for (const Case& c : cases) {
        CBackupHeader header;
        header.Clear();
        std::memcpy(header.GetData(), c.signature, c.signatureLength);
        std::memcpy(header.GetData() + 64, c.tag, c.tagLength);
        header.GetData()[72] = c.reserved;
        EXPECT_EQ(bool(header.IsValid()), c.valid) << c.signature << " " << c.tag;
    }
}
