// The checks of the application layer: the spelling of names, the
// social-insurance number, the cost-centre shares, the employment in a
// quarter, Vienna and the rounding-difference account.
#include "app/AppChecks.h"

#include "db/DBData.h"
#include "values/FormatSafe.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "tests/support/AppDatabaseTest.h"
#include "tests/support/AppDriver.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- names ---------------------------------------------------------------------

constexpr const char* kInvalid = "-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, Leerzeichen, ß, -)\n";
constexpr const char* kInvalidSurname =
    "-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, Leerzeichen, ß, -, ')\n";
// A message lists its faults in the order of these constants: invalid characters, letter before,
// letter after, capitals.
constexpr const char* kBefore = "-) jedem Sonderzeichen muss ein Buchstabe vorangestellt sein\n";
constexpr const char* kAfter = "-) nach jedem Sonderzeichen muss ein Buchstabe folgen\n";
constexpr const char* kCapital =
    "-) am Anfang und nach Sonderzeichen muss ein großer Buchstaben enthalten sein und ansonsten klein "
    "geschrieben werden\n";

struct NameCase {
    const char* name;
    bool surname;
    std::string faults;  // empty: the name passes without a question
};

TEST(AppChecks, NamesAreCheckedForCharactersPlacesAndCapitals)
{
    // A character that is not allowed is also held to the rules for special characters. "Anna2"
    // has a letter before the 2 but none after it, so kAfter joins kInvalid; "Łukasz" has nothing
    // before the Ł and a small u after it, so kBefore and kCapital join. "Anna -Maria" breaks
    // three rules because its space and hyphen stand side by side. "O'Brien" appears twice since
    // only a surname may hold an apostrophe.
    const NameCase cases[] = {
        {"Anna-Maria", false, ""},
        {"Anna -Maria", false, std::string(kBefore) + kAfter + kCapital},
        {"ANNA", false, kCapital},
        {"anna", false, kCapital},
        {"Änne Öztürk-Ündal", false, ""},
        {"José", false, ""},
        {"Strauß", true, ""},
        {"O'Brien", true, ""},
        {"O'Brien", false, kInvalid},
        {"Anna2", false, std::string(kInvalid) + kAfter},
        {"-Anna", false, std::string(kBefore) + kCapital},
        {"Anna-", false, kAfter},
        {"Weiß", true, ""},
        {"Łukasz", false, std::string(kInvalid) + kBefore + kCapital},
        {"", false, ""},
        {"mcDonald", true, kCapital},
    };
    for (const NameCase& c : cases) {
        // A new driver for each name starts with no messages, so the count of two below belongs to
        // this name alone.
        CHeadlessDriver ui;
        const char* allowed = c.surname ? " -'" : " -";
        const char* field = c.surname ? "Nachname" : "Vorname";
        const char* shown = c.surname ? "Leerzeichen, ß, -, '" : "Leerzeichen, ß, -";
        if (c.faults.empty()) {
            EXPECT_TRUE(CheckNameText(c.name, allowed, field, shown)) << c.name;
            EXPECT_TRUE(ui.Messages().empty()) << c.name;
            continue;
        }
        // Each check of a faulty name asks once, and the answer decides.
        ui.AnswerNextMessageBox(IDYES);
        EXPECT_TRUE(CheckNameText(c.name, allowed, field, shown)) << c.name;
        ui.AnswerNextMessageBox(IDNO);
        EXPECT_FALSE(CheckNameText(c.name, allowed, field, shown)) << c.name;
        ASSERT_EQ(ui.Messages().size(), 2u) << c.name;
        const std::string expected = c.surname && c.faults.rfind(kInvalid, 0) == 0
                                         ? std::string(kInvalidSurname) + c.faults.substr(std::string(kInvalid).size())
                                         : c.faults;
        EXPECT_EQ(ui.LastMessage(), std::string("Der ") + field + " enthält folgende(n) Fehler:\n\n" + expected +
                                        "\nSind Sie sicher, dass Sie den fehlerhaften Namen verwenden wollen (dies "
                                        "kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA führen)?")
            << c.name;
        EXPECT_EQ(ui.Messages()[0].icon, MB_ICONQUESTION);
        EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    }
}

TEST(AppChecks, TheNameCheckCanBeSwitchedOffInTheRegistry)
{
    CHeadlessDriver ui;
    CAppDriver app(ui);
    // The value is set before Start so that it is in place whenever the application reads it.
    ASSERT_TRUE(CRegistry::SetDword(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "CheckNameIsDisabled", 1));
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(app.App().IsNameCheckDisabled());
    // With the check on, this name would be questioned for its capitals alone, as "ANNA" is in the
    // table above.
    EXPECT_TRUE(CheckNameText("ANNA -", " -", "Vorname", "Leerzeichen, ß, -"));
    EXPECT_TRUE(ui.Messages().empty());
    app.Stop();
}

TEST(AppChecks, TheNameCheckIsOnUnlessTheValueIsANonZeroNumber)
{
    // A zero number and the text "1" must both leave the check on: the type counts as well as the
    // value.
    for (const RegValue& value : {RegValue::Dword(0), RegValue::String("1")}) {
        CHeadlessDriver ui;
        CAppDriver app(ui);
        ASSERT_TRUE(CRegistry::SetValue(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "CheckNameIsDisabled", value));
        ASSERT_TRUE(app.Start());
        EXPECT_FALSE(app.App().IsNameCheckDisabled());
        app.Stop();
    }
}

// ---- social-insurance number -----------------------------------------------------

TEST(AppChecks, TheCheckDigitOfTheSocialInsuranceNumber)
{
    const CDateTime jan1980(1980, 1, 1);
    // The digits are weighted 3, 7, 9, then 5, 8, 4, 2, 1, 6; the fourth, the check digit, is left
    // out of the sum. "1004010180" gives 3+8+2+8 = 21, remainder 10, which no single digit can
    // match. "1234011380" gives 3+14+27+8+4+6+8 = 70, remainder 4.
    const struct {
        const char* number;
        // Completes a number of four digits as day, month and two-digit year; the rows with a
        // longer number leave it unset.
        CDateTime date;
        BOOL valid;
    } cases[] = {
        {"1237010180", CDateTime(), TRUE},  // 3+14+27+8+2+8 = 62, 62 mod 11 = 7
        {"1236010180", CDateTime(), FALSE},
        {"1238010180", CDateTime(), FALSE},
        {"1237", jan1980, TRUE},  // the date stands for the last six digits
        {"1237", CDateTime(1980, 1, 2), FALSE},
        {"1237", CDateTime(2080, 1, 1), TRUE},  // the century does not count
        {"1004010180", CDateTime(), FALSE},     // remainder 10: no digit matches
        {"1000010180", CDateTime(), FALSE},
        {"123701018", CDateTime(), FALSE},  // nine characters
        {"12370101800", CDateTime(), FALSE},
        {"", CDateTime(), FALSE},
        {"12A7010180", CDateTime(), FALSE},  // a letter among the digits
        {"123X", jan1980, FALSE},
        {"1234011380", CDateTime(), TRUE},  // month 13 of a substitute birth date
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSVNrCheckDigit(c.number, c.date), c.valid) << c.number;
}

TEST(AppChecks, TheBirthDateOfTheSocialInsuranceNumber)
{
    const CDateTime stored(1980, 1, 1);
    // For a full number the given date is returned only if useDate is TRUE and the date is set;
    // otherwise the number's own digits count, with a two-digit year. For four digits the date is
    // kept if it fits, else month 13 of its year is tried with day 1 and day 2. "1231" needs day
    // 2: 44+16+4+6+8 = 78, remainder 1. "1230" would fit day 6 (110, remainder 0), so its row
    // shows that the search ends before that and the stored date comes back.
    const struct {
        const char* number;
        CDateTime date;
        BOOL useDate;
        CDateTime expected;
    } cases[] = {
        {"1237010180", CDateTime(1975, 5, 5), TRUE, CDateTime(1975, 5, 5)},
        {"1237010180", CDateTime(), TRUE, CDateTime(80, 1, 1)},
        {"1237150399", CDateTime(1999, 3, 15), FALSE, CDateTime(99, 3, 15)},
        {"1234011380", CDateTime(), FALSE, CDateTime(80, 13, 1)},
        {"1237", stored, FALSE, stored},                  // passes with the date
        {"1234", stored, FALSE, CDateTime(1980, 13, 1)},  // passes with month 13, day 1
        {"1231", stored, FALSE, CDateTime(1980, 13, 2)},  // passes with month 13, day 2
        {"1230", stored, FALSE, stored},                  // passes with none
        {"1230", CDateTime(1980, 3, 15), FALSE, CDateTime(1980, 3, 15)},
        {"12345", stored, FALSE, stored},
        {"12370101x0", stored, FALSE, stored},  // no birth date in the number
    };
    for (const auto& c : cases)
        EXPECT_EQ(BirthDateForSVNr(c.number, c.date, c.useDate), c.expected) << c.number;
}

// A birth date taken from a number may have month 13 and a year without
// century. It is no calendar date: it must never take part in date
// arithmetic, and the date functions must not read outside their month
// tables when it does reach them.
TEST(AppChecks, ABirthDateWithMonth13IsNoCalendarDate)
{
    const CDateTime derived = BirthDateForSVNr("1234011380", CDateTime(), FALSE);
    ASSERT_EQ(derived.m_nMonth, 13);
    EXPECT_FALSE(derived.IsValid());
    EXPECT_EQ(derived.GetOleDate().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(derived.GetDaysInMonth(), 31);
    // A four-digit number takes the year of the date passed in, so this one has 1980, while the
    // date derived above has the bare 80.
    const CDateTime substitute = BirthDateForSVNr("1231", CDateTime(1980, 1, 1), FALSE);
    ASSERT_EQ(substitute.m_nMonth, 13);
    EXPECT_FALSE(substitute.IsValid());
    // What the callers do with it: format its parts.
    EXPECT_EQ(FormatSafe("%02u%02u%02u", static_cast<unsigned>(substitute.m_nDay),
                         static_cast<unsigned>(substitute.m_nMonth), static_cast<unsigned>(substitute.m_nYear % 100)),
              "021380");
}

TEST(AppChecks, DigitsAndTheFirstFourCharacters)
{
    // An empty text counts as all digits, so a caller that needs a number must check the length
    // itself.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123456789"));
    EXPECT_FALSE(IsAllDigits("12 4"));
    // These are full-width digits, which take several bytes each in UTF-8 and are not the
    // characters 0 to 9.
    EXPECT_FALSE(IsAllDigits("１２"));
    EXPECT_EQ(LeftFourOrZeros("1237010180"), "1237");
    EXPECT_EQ(LeftFourOrZeros("1237"), "1237");
    // Fewer than four characters give four zeros, not a padded number.
    EXPECT_EQ(LeftFourOrZeros("123"), "0000");
    EXPECT_EQ(LeftFourOrZeros(""), "0000");
}

// ---- on the database ---------------------------------------------------------------

using AppChecksDbTest = CAppDatabaseTest;

TEST_F(AppChecksDbTest, CostCentreSharesMustAddUpToAHundredPercent)
{
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung) VALUES ('1', 'Verwaltung')");
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung) VALUES ('2', 'Werkstatt')");
    // Shares are in hundredths of a percent: 4000 is 40,00 %, and the sum must be exactly 10000.
    // No shares at all are accepted, but a single share of 0 is not, although both add up to
    // nothing.
    const struct {
        std::vector<LONG> shares;
        const char* message;  // null: passes silently
    } cases[] = {
        {{}, nullptr},
        {{4000, 6000}, nullptr},
        {{10000}, nullptr},
        {{3333, 3333, 3334}, nullptr},
        {{4000, 5000}, "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 90,00 %)!"},
        {{6000, 6000}, "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 120,00 %)!"},
        {{0}, "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 0,00 %)!"},
    };
    for (const auto& c : cases) {
        Sql("DELETE FROM KoStAnteil");
        // The shares alternate between the two cost centres, so three of them go to 1, 2 and 1.
        for (size_t i = 0; i < c.shares.size(); ++i)
            Sql("INSERT INTO KoStAnteil (KostenstelleNr, AnteilSatz) VALUES (" + std::to_string(1 + i % 2) + ", " +
                std::to_string(c.shares[i]) + ")");
        CDBData* shares = CDBData::GetOrCreate(215, &db);
        ASSERT_TRUE(shares->Open());
        ui.ClearMessages();
        EXPECT_EQ(CheckCostCentreShares(shares), c.message == nullptr) << c.shares.size();
        // Released before the ASSERT below, which leaves the function at once when it fails and
        // would keep the object held.
        CDBData::Release(shares);
        if (c.message) {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.LastMessage(), c.message);
            EXPECT_EQ(ui.Messages()[0].icon, MB_ICONERROR);
        } else {
            EXPECT_TRUE(ui.Messages().empty());
        }
    }
}

TEST_F(AppChecksDbTest, TheEmploymentMustRunInTheQuarter)
{
    // The dates are written month, day, year: 15 February to 10 July 2024. Whole quarters are
    // compared, so 3 January and 30 September still count as employed, while 31 December 2023 and
    // 1 October 2024 lie in quarters without a day of employment.
    Sql("INSERT INTO EinAustritt (Eintritt, Austritt, Gesetz, Grund, GrundAEBestaetigung) "
        "VALUES (#2/15/2024#, #7/10/2024#, 1, 0, 0)");
    const struct {
        CDateTime date;
        const char* quarter;  // null: employed, no question
    } cases[] = {
        {CDateTime(2024, 1, 3), nullptr},  // entered later in the same quarter
        {CDateTime(2024, 3, 31), nullptr},
        {CDateTime(2024, 5, 1), nullptr},
        {CDateTime(2024, 9, 30), nullptr},  // left early in the quarter
        {CDateTime(2023, 12, 31), "4. Quartal 2023"},
        {CDateTime(2024, 10, 1), "4. Quartal 2024"},
    };
    for (const auto& c : cases) {
        ui.ClearMessages();
        if (!c.quarter) {
            EXPECT_TRUE(CheckEingetretenInMonth(1, c.date)) << c.date.FormatDate();
            EXPECT_TRUE(ui.Messages().empty()) << c.date.FormatDate();
            continue;
        }
        for (int answer : {IDNO, IDYES}) {
            ui.ClearMessages();
            ui.AnswerNextMessageBox(answer);
            EXPECT_EQ(CheckEingetretenInMonth(1, c.date), answer == IDYES) << c.date.FormatDate();
            EXPECT_EQ(ui.LastMessage(), std::string("Der Dienstnehmer war im ") + c.quarter +
                                            " nicht eingetreten!\n\nSind Sie sicher, dass Sie trotzdem fortfahren "
                                            "wollen?");
            EXPECT_EQ(ui.Messages().back().defaultButton, IDNO);
        }
    }
    // Another employment is not this one.
    ui.AnswerNextMessageBox(IDNO);
    // The only record is employment 1. March 2024 would pass for it, so the question must come
    // from the number 2.
    EXPECT_FALSE(CheckEingetretenInMonth(2, CDateTime(2024, 3, 1)));
}

TEST_F(AppChecksDbTest, AnEstablishmentInVienna)
{
    // The establishments below refer to these two by GemeindeNr 1 and 2, the keys given in order
    // of insertion, so the order of the statements matters.
    Sql("INSERT INTO Gemeinde (Bezeichnung, PLZ, Ort, Bundesland, GemeindeKennziffer, GemeindeNummer, SEPAAktiv) "
        "VALUES ('Wien', '1010', 'Wien', 8, '90001', '90001', 0)");
    Sql("INSERT INTO Gemeinde (Bezeichnung, PLZ, Ort, Bundesland, GemeindeKennziffer, GemeindeNummer, SEPAAktiv) "
        "VALUES ('Linz', '4020', 'Linz', 3, '40101', '40101', 0)");
    Sql("INSERT INTO Betrieb (Bezeichnung, PLZ, Ort, GemeindeNr) VALUES ('Zentrale', '1010', 'Wien', 1)");
    Sql("INSERT INTO Betrieb (Bezeichnung, PLZ, Ort, GemeindeNr) VALUES ('Filiale', '4020', 'Linz', 2)");
    BOOL inWien = FALSE;
    EXPECT_TRUE(IsBetriebInWien(1, inWien));
    EXPECT_TRUE(inWien);
    EXPECT_TRUE(IsBetriebInWien(2, inWien));
    EXPECT_FALSE(inWien);
    // 7 is neither TRUE nor FALSE, so it shows that a missing establishment leaves the output
    // untouched and is reported by the return value alone.
    inWien = 7;
    EXPECT_FALSE(IsBetriebInWien(3, inWien));
    EXPECT_EQ(inWien, 7);
}

TEST_F(AppChecksDbTest, TheRoundingDifferenceAccountIsFoundByItsName)
{
    EXPECT_EQ(FindCentausgleichAccount(), 22);  // among the 23 accounts of every new file
    Sql("DELETE FROM FIBUKonto WHERE Bezeichnung = 'Centausgleich'");
    EXPECT_EQ(FindCentausgleichAccount(), 0);
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('7890', 'CENTAUSGLEICH')");  // key 24
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('7891', 'Centausgleich')");
    // The upper-case record has key 24 and the usual spelling comes after it. The result shows
    // that case does not count and that the earlier record is taken even though the later name
    // matches exactly.
    EXPECT_EQ(FindCentausgleichAccount(), 24);
}

}  // namespace
