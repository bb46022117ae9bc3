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

// The forms of an IBAN and a BIC from outside: the whole text is checked,
// the IBAN against the registry's length of its country.
TEST(IBAN, FormsOfValuesFromOutside)
{
    struct Case {
        std::string text;
        const char* ibanReason;  // null: a valid IBAN
        const char* bicReason;   // null: a valid BIC
    };
    const Case cases[] = {
        {"AT611904300234573201", nullptr, "unzulässige Form"},
        {"DE89370400440532013000", nullptr, "unzulässige Form"},
        {"NO1393868613117", nullptr, "unzulässige Form"},  // the shortest country
        {"AT621904300234573201", "falsche Prüfziffer", "unzulässige Form"},
        {"AT61 1904 3002 3457 3201", "unzulässige Zeichen", "unzulässige Form"},
        {"at611904300234573201", "unzulässige Zeichen", "unzulässige Form"},
        {std::string("AT6119043002\0"
                     "34573201",
                     21),
         "unzulässige Zeichen", "unzulässige Form"},
        {"AT5119043002345732010000000000000000000000000000000000000000", "falsche Länge", "unzulässige Form"},
        {"DE8937040044053201300", "falsche Länge", "unzulässige Form"},
        {"XX89370400440532013000", "unbekanntes Land", "unzulässige Form"},
        {"HALLO WELT", "unzulässige Zeichen", "unzulässige Form"},
        {"", "unbekanntes Land", "unzulässige Form"},
        {"GIBAATWW", "falsche Länge", nullptr},  // "GI" is a country of the registry
        {"GIBAATWWXXX", "falsche Länge", nullptr},
        {"RLNWATW1", "unbekanntes Land", nullptr},
        {"BKAUATWWX", "unbekanntes Land", "unzulässige Form"},  // 9 characters
        {"BKAUAT11", "unbekanntes Land", "unzulässige Form"},   // a place starting with "1"
        {"BKAUAT2O", "unbekanntes Land", "unzulässige Form"},   // the letter O second
        {"BKA1ATWW", "unbekanntes Land", "unzulässige Form"},   // a digit in the institution
        {"gibaatww", "unzulässige Zeichen", "unzulässige Form"},
        {"X", "unbekanntes Land", "unzulässige Form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* iban = CheckIBANForm(c.text);
        const char* bic = CheckBICForm(c.text);
        EXPECT_EQ(iban ? std::string(iban) : "valid", c.ibanReason ? c.ibanReason : "valid");
        EXPECT_EQ(bic ? std::string(bic) : "valid", c.bicReason ? c.bicReason : "valid");
    }
}
