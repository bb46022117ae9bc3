// The lookup lists: walking a list, finding a key and its text, the code
// lists of the program and the large lists built from the reference data.
#include "forms/BIC.h"
#include "forms/ComboLists.h"
#include "forms/Finanzamt.h"
#include "forms/Gemeinde.h"
#include "forms/JahrLoeschenCombo.h"
#include "forms/ISOStaat.h"
#include "forms/Staat.h"
#include "tests/support/ComboRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct ListCase {
    const char* name;
    std::unique_ptr<CComboData> list;
    int count;
    LONG firstKey;
    const char* firstText;
    LONG lastKey;
    const char* lastText;
};

TEST(LookupLists, TheCodeListsHoldTheirTablesInOrder)
{
    ListCase cases[] = {
        {"Bundesland", std::make_unique<CBundesland>(), 9, 0, "Burgenland", 8, "Wien"},
        {"AnmeldungGesetz", std::make_unique<CAnmeldungGesetz>(), 25, 1, "Entgeltfortzahlungsgesetz", 99,
         "anderes Gesetz"},
        {"FreieDNLeistungen", std::make_unique<CFreieDNLeistungen>(), 8, 0,
         "Leistungen als Mitgl. d. Aufsichts-, Verwaltungsrates und andere Leist. von mit der Überw. der GF "
         "beauftr. Pers. (im Sinne des § 6 Abs. 1 Z 9 lit. b UStG 1994)",
         7,
         "sonstige Leistungen, die im Rahmen eines freien Dienstvertrages erbracht werden und der "
         "Versicherungspflicht gemäß § 4 Abs. 4 ASVG unterliegen"},
        {"AbmeldungGrund", std::make_unique<CAbmeldungGrund>(), 35, 1, "01 Kündigung durch den Dienstgeber", 0,
         "00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses"},
        {"ArbeitsEngeltbestaetigungGrundKrankG", std::make_unique<CArbeitsEngeltbestaetigungGrundKrankG>(), 24, 1,
         "01 Kündigung durch den Dienstgeber", 0, "00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses"},
        {"ArbeitsEngeltbestaetigungGrundWochG", std::make_unique<CArbeitsEngeltbestaetigungGrundWochG>(), 10, 2,
         "02 Kündigung durch den Dienstnehmer", 0, "00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses"},
        {"SchwerarbeitTaetigkeiten", std::make_unique<CSchwerarbeitTaetigkeiten>(), 5, 1,
         "Schicht- oder Wechseldienst", 6, "Anspruch auf Pflegegeld (mindestens Stufe 3)"},
        {"NeugruendungTyp", std::make_unique<CNeugruendungTyp>(), 3, 1, "Kein Anspruch auf Begünstigung", 3,
         "Zeitraum mit Beschränkung der DN-Anzahl"},
        {"AuszahlungsnachweisTyp", std::make_unique<CAuszahlungsnachweisTyp>(), 3, 0, "A5 Doppelnutzen", 2,
         "A4 mit Briefkopf"},
        {"FIBUTyp", std::make_unique<CFIBUTyp>(), 6, 1, "Masterfinanz® II", 6, "Orlando FIBU"},
        {"RSBMGL", std::make_unique<CRSBMGL>(), 5, 1, "Standard", 5, "Schnitt 3"},
    };
    for (ListCase& c : cases) {
        const auto rows = ComboRows(*c.list);
        ASSERT_EQ(static_cast<int>(rows.size()), c.count) << c.name;
        EXPECT_EQ(rows.front(), std::make_pair(c.firstKey, std::string(c.firstText))) << c.name;
        EXPECT_EQ(rows.back(), std::make_pair(c.lastKey, std::string(c.lastText))) << c.name;
        EXPECT_EQ(c.list->FindKey(CComboData::EMPTY_KEY), -1) << c.name;
        EXPECT_EQ(c.list->GetTextByKey(CComboData::EMPTY_KEY), nullptr) << c.name;
        EXPECT_EQ(c.list->GetTextByKey(1000), nullptr) << c.name;
        EXPECT_STREQ(c.list->GetTextByKey(c.lastKey), c.lastText) << c.name;
    }
}

TEST(LookupLists, KeysOfRowNumbersAnswerWithoutASearchAndOthersAreSearched)
{
    CBundesland states;
    for (LONG key = 0; key < 9; ++key)
        EXPECT_EQ(states.FindKey(key), key);
    EXPECT_STREQ(states.GetTextByKey(8), "Wien");

    CAnmeldungGesetz laws;  // keys 1 to 24 sit one row before their number
    EXPECT_EQ(laws.FindKey(3), 2);
    EXPECT_EQ(laws.FindKey(99), 24);
    EXPECT_EQ(laws.FindKey(25), -1);

    CAbmeldungGrund reasons;
    EXPECT_EQ(reasons.FindKey(0), 34);
    EXPECT_STREQ(reasons.FindText(26), "26* Kündigung durch Dienstnehmer gemäß § 20c AO");
    EXPECT_STREQ(reasons.FindText(35), "");
    EXPECT_STREQ(reasons.FindText(CComboData::EMPTY_KEY), "");
}

TEST(LookupLists, AWalkRestartsAtItsFirstRow)
{
    CFIBUTyp formats;
    LONG key = 0;
    formats.GetFirst(key);
    formats.GetNext(key);
    EXPECT_STREQ(formats.GetFirst(key), "Masterfinanz® II");
    EXPECT_EQ(key, 1);
}

TEST(LookupLists, TheYearsOfTheDeletionOfPastYears)
{
    CJahrLoeschenCombo years(2019, 2022);
    EXPECT_EQ(ComboRows(years), (std::vector<std::pair<LONG, std::string>>{
                                    {2019, "2019"}, {2020, "2020"}, {2021, "2021"}, {2022, "2022"}}));
    EXPECT_EQ(years.FindKey(2021), 2);
    EXPECT_STREQ(years.GetTextByKey(2022), "2022");
    EXPECT_EQ(years.GetTextByKey(2023), nullptr);
    CJahrLoeschenCombo none(2024, 2023);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_TRUE(ComboRows(none).empty());
}

TEST(LookupLists, TheConfirmationReasonsAreDeregistrationReasons)
{
    CArbeitsEngeltbestaetigungGrundKrankG sickness;
    CArbeitsEngeltbestaetigungGrundWochG maternity;
    CAbmeldungGrund reasons;
    const std::vector<LONG> sicknessKeys = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            21, 22, 23, 24, 25, 27, 30, 31, 32, 33, 34, 0};
    std::vector<LONG> keys;
    for (const auto& [key, text] : ComboRows(sickness)) {
        keys.push_back(key);
        EXPECT_STREQ(text.c_str(), reasons.FindText(key));
    }
    EXPECT_EQ(keys, sicknessKeys);
    EXPECT_TRUE(sickness.HasKey(27));
    EXPECT_FALSE(sickness.HasKey(26));
    EXPECT_TRUE(maternity.HasKey(22));
    EXPECT_FALSE(maternity.HasKey(1));
    EXPECT_FALSE(maternity.HasKey(CComboData::EMPTY_KEY));
}

// The first row of the list with the postcode and its municipality code.
std::pair<int, LONG> FindByPostcode(CGemeinde& list, WORD nPLZ)
{
    for (int row = 0; row < list.GetCount(); ++row) {
        const std::string alt = list.FormatRowAlt(row);
        const size_t tab = alt.find('\t');
        if (std::stoi(alt.substr(tab + 1)) == nPLZ)
            return {row, list.GetKey(row)};
    }
    return {-1, -1};
}

TEST(LookupLists, AMunicipalityIsFoundByItsPostcode)
{
    CGemeinde list;
    EXPECT_GT(list.GetCount(), 19000);
    const struct {
        WORD nPLZ;
        LONG nCode;
        const char* name;
    } cases[] = {
        {7000, 10101, "Eisenstadt"}, {8010, 60101, "Graz"},     {6020, 70101, "Innsbruck"},
        {5020, 50101, "Salzburg"},   {4020, 40101, "Linz"},     {1010, 90001, "Wien"},
        {1100, 90001, "Wien"},       {6900, 80207, "Bregenz"},  {9020, 20101, "Klagenfurt am Wörthersee"},
    };
    for (const auto& c : cases) {
        const auto [row, code] = FindByPostcode(list, c.nPLZ);
        ASSERT_GE(row, 0) << c.nPLZ;
        EXPECT_EQ(code, c.nCode) << c.nPLZ;
        EXPECT_STREQ(list.GetText(row), c.name) << c.nPLZ;
        EXPECT_STREQ(list.GetTextByKey(c.nCode), c.name) << c.nPLZ;
    }
    EXPECT_EQ(list.FormatRow(0), "10101");
    EXPECT_EQ(list.FormatRowAlt(0), "10101\t7000\tEisenstadt\t1\tEisenstadt");
    EXPECT_EQ(list.FormatRowAlt(1), "10101\t7000\tEisenstadt\t2\tKleinhöflein im Burgenland");
}

TEST(LookupLists, AMunicipalityCodeFindsTheFirstRowOfItsLocalities)
{
    CGemeinde list;
    // The codes are far above most row numbers; a code that is a row number
    // too is still found at its own first row.
    for (LONG code : {10101L, 60101L, 90001L, 32404L}) {
        const int row = list.FindKey(code);
        ASSERT_GE(row, 0) << code;
        EXPECT_EQ(list.GetKey(row), code);
        if (row > 0) {
            EXPECT_NE(list.GetKey(row - 1), code);
        }
    }
    const int row = list.FindKey(10101);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(list.FindKey(99999), -1);
    EXPECT_EQ(list.FindKey(CComboData::EMPTY_KEY), -1);
}

TEST(LookupLists, ABankIsFoundByItsCodeWithItsBIC)
{
    CBIC banks;
    const struct {
        LONG nBLZ;
        const char* bic;
        const char* name;
    } cases[] = {
        {20111, "GIBAATWW", "Erste Bank der oesterreichischen Sparkassen AG"},
        {12000, "BKAUATWW", "UniCredit Bank Austria AG"},
        {32000, "RLNWATWW", nullptr},
        {14000, "BAWAATWW", nullptr},
        {60000, "BAWAATWW", nullptr},
    };
    for (const auto& c : cases) {
        int found = -1;
        for (int row = 0; row < banks.GetCount() && found < 0; ++row)
            if (banks.GetBLZ(row) == c.nBLZ)
                found = row;
        ASSERT_GE(found, 0) << c.nBLZ;
        EXPECT_STREQ(banks.GetColumnText(found, 0), c.bic) << c.nBLZ;
        if (c.name) {
            EXPECT_STREQ(banks.GetColumnText(found, 2), c.name);
        }
        EXPECT_STREQ(banks.GetColumnText(found, 3), "Wien");
    }
    for (int row = 1; row < banks.GetCount(); ++row)
        ASSERT_LE(std::string(banks.GetColumnText(row - 1, 0)), std::string(banks.GetColumnText(row, 0)));
    EXPECT_EQ(banks.GetColumnText(banks.GetCount(), 0), nullptr);

    CBLZ codes;
    EXPECT_STREQ(codes.GetTextByKey(12000), "UniCredit Bank Austria AG");
    EXPECT_EQ(codes.GetTextByKey(99999), nullptr);
}

TEST(LookupLists, ACountryIsFoundByItsKey)
{
    CStaat countries;
    EXPECT_STREQ(countries.GetText(0), "Staatenlos");
    EXPECT_STREQ(countries.FindCode(0), "");
    EXPECT_STREQ(countries.FindIso3(0), "stl");
    EXPECT_STREQ(countries.GetTextByKey(1), "(A) Österreich");
    EXPECT_STREQ(countries.FindCode(1), "A");
    EXPECT_STREQ(countries.FindIso3(1), "AUT");
    EXPECT_STREQ(countries.FindText(2), "(D) Deutschland");
    EXPECT_STREQ(countries.FindIso3(2), "DEU");
    const LONG last = countries.GetCount() - 1;
    EXPECT_STREQ(countries.FindText(last), "(PAL) Palästina/Westjordanland-Gaza");
    EXPECT_STREQ(countries.FindIso3(last), "PSE");
    for (LONG key : {CComboData::EMPTY_KEY, LONG(last + 1), LONG(-5)}) {
        EXPECT_STREQ(countries.FindText(key), "");
        EXPECT_STREQ(countries.FindCode(key), "");
        EXPECT_STREQ(countries.FindIso3(key), "");
    }
    int swiss = -1;
    for (int row = 0; row < countries.GetCount(); ++row)
        if (std::string(countries.GetText(row)) == "(CH) Schweiz")
            swiss = row;
    ASSERT_GT(swiss, 2);
    EXPECT_STREQ(countries.FindIso3(swiss), "CHE");

    CISOStaat iso;
    EXPECT_EQ(ComboRows(iso).front(), std::make_pair(2, std::string("Afghanistan (AF)")));
    EXPECT_STREQ(iso.GetTextByKey(3), "Ägypten (EG)");
    EXPECT_STREQ(iso.FindCode(4), "AX");
    EXPECT_STREQ(iso.FindCode(1), "");
    EXPECT_STREQ(iso.FindCode(CComboData::EMPTY_KEY), "");
    EXPECT_EQ(iso.GetCount(), countries.GetCount() - 1);  // no row for the stateless
}

TEST(LookupLists, ATaxOfficeIsFoundByItsNumber)
{
    const FINANZAMT_ROW* office = FindFinanzamtByNr(15);
    ASSERT_NE(office, nullptr);
    EXPECT_STREQ(office->pszName, "Finanzamt Amstetten Melk Scheibbs");
    EXPECT_EQ(FindFinanzamtByNr(99), nullptr);

    CFinanzamt offices;
    int row = -1;
    for (int i = 0; i < offices.GetCount(); ++i)
        if (offices.GetColumnValue(i, 4) == 46)
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_STREQ(offices.GetColumnText(row, 0), "Finanzamt Linz");
    EXPECT_EQ(offices.FormatRow(row), "Finanzamt Linz\t0\t\t\t46");
    EXPECT_STREQ(offices.GetColumnText(row, 1), "");  // a number column has no text
    EXPECT_EQ(offices.GetColumnValue(row, 0), 0);     // and a text column no number
    EXPECT_EQ(offices.GetText(row), nullptr);         // no list text, no key
    EXPECT_EQ(offices.GetKey(row), -1);
}

TEST(LookupLists, TitlesBeforeAndAfterTheName)
{
    CTitelVorne before;
    CTitelHinten after;
    auto has = [](CComboData& list, const std::string& title) {
        for (const auto& row : ComboRows(list))
            if (row.second == title)
                return true;
        return false;
    };
    for (const char* t : {"Dr.", "DDr.", "Dipl.-Ing.", "Mag. iur.", "Dr. med. vet."}) {
        EXPECT_TRUE(has(before, t)) << t;
        EXPECT_FALSE(has(after, t)) << t;
    }
    for (const char* t : {"BSc", "B.A.", "Bakk. phil.", "MBA", "M.Sc.", "LL.M."}) {
        EXPECT_TRUE(has(after, t)) << t;
        EXPECT_FALSE(has(before, t)) << t;
    }
    EXPECT_FALSE(has(before, "Master of Arts"));  // a degree's name, no title
    for (int row = 0; row < after.GetCount(); ++row)
        ASSERT_EQ(after.GetKey(row), row);
    EXPECT_STREQ(before.FindText(before.GetKey(5)), before.GetText(5));
    EXPECT_STREQ(before.FindText(100000), "");
    EXPECT_STREQ(after.FindText(CComboData::EMPTY_KEY), "");
}

}  // namespace
