// The IBAN check digits (ISO 13616, MOD 97-10) as the bank blocks of the
// master data check them.
#include "forms/IBAN.h"

#include <gtest/gtest.h>

TEST(IBAN, CheckDigitsAreComputedOverTheBbanAndTheCountry)
{
    struct Case {
        const char* iban;
        BOOL valid;
        const char* corrected;
    };
    const Case cases[] = {
        {"AT611904300234573201", TRUE, "AT611904300234573201"},
        {"AT621904300234573201", FALSE, "AT611904300234573201"},
        {"at61 1904 3002 3457 3201", TRUE, "at61 1904 3002 3457 3201"},  // case and blanks are kept
        {"DE89370400440532013000", TRUE, "DE89370400440532013000"},      // letters of any country
        {"DE00370400440532013000", FALSE, "DE89370400440532013000"},
        {"AT6", FALSE, "AT6"},
        {"", FALSE, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidIBAN(c.iban), c.valid) << c.iban;
        EXPECT_EQ(CalcIBANCheckDigits(c.iban), c.corrected) << c.iban;
    }
}
