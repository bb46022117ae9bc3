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

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The expected size and both ends of one list. The list is held through its base class, so that
// lists of different classes fit into one table and pass through the same checks.
struct ListCase {
    const char* name;
    std::unique_ptr<CComboData> list;
    int count;
    LONG firstKey;
    const char* firstText;
    // The key of the last row need not be the highest one: the deregistration reasons begin with
    // key 1 and end with key 0.
    LONG lastKey;
    const char* lastText;
};

TEST(LookupLists, TheCodeListsHoldTheirTablesInOrder)
{
    // A plain array is filled in place. A std::vector built from such a brace list would have to
    // copy its elements, and a unique_ptr cannot be copied.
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
        {"SchwerarbeitTaetigkeiten", std::make_unique<CSchwerarbeitTaetigkeiten>(), 5, 1, "Schicht- oder Wechseldienst",
         6, "Anspruch auf Pflegegeld (mindestens Stufe 3)"},
        {"NeugruendungTyp", std::make_unique<CNeugruendungTyp>(), 3, 1, "Kein Anspruch auf Begünstigung", 3,
         "Zeitraum mit Beschränkung der DN-Anzahl"},
        {"AuszahlungsnachweisTyp", std::make_unique<CAuszahlungsnachweisTyp>(), 3, 0, "A5 Doppelnutzen", 2,
         "A4 mit Briefkopf"},
        {"FIBUTyp", std::make_unique<CFIBUTyp>(), 6, 1, "Masterfinanz® II", 6, "Orlando FIBU"},
        {"RSBMGL", std::make_unique<CRSBMGL>(), 5, 1, "Standard", 5, "Schnitt 3"},
    };
    // The loop takes references for the same reason: a case cannot be copied.
    for (ListCase& c : cases) {
        const auto rows = ComboRows(*c.list);
        // The count has to hold before the ends are read, since front() and back() of an empty
        // vector are undefined. A wrong count ends the whole test, so the lists after it are not
        // checked in that run.
        ASSERT_EQ(static_cast<int>(rows.size()), c.count) << c.name;
        EXPECT_EQ(rows.front(), std::make_pair(c.firstKey, std::string(c.firstText))) << c.name;
        EXPECT_EQ(rows.back(), std::make_pair(c.lastKey, std::string(c.lastText))) << c.name;
        // The empty key belongs to no row, even in lists where 0 is an ordinary key. A search by
        // row says so with -1, a search for the text with a null pointer.
        EXPECT_EQ(c.list->FindKey(CComboData::EMPTY_KEY), -1) << c.name;
        EXPECT_EQ(c.list->GetTextByKey(CComboData::EMPTY_KEY), nullptr) << c.name;
        // The highest key in these lists is 99, so 1000 is a key that none of them has.
        EXPECT_EQ(c.list->GetTextByKey(1000), nullptr) << c.name;
        // The last row is the hard one for a search by key. In AnmeldungGesetz the key 99 sits in
        // row 24, and in AbmeldungGrund the key 0 sits in row 34.
        EXPECT_STREQ(c.list->GetTextByKey(c.lastKey), c.lastText) << c.name;
    }
}

using Rows = std::vector<std::pair<LONG, std::string>>;

// The code lists of the program hold every row, key and text as their
// descriptions give them, in that order.
TEST(LookupLists, TheCodeListsHoldEveryRowAsDescribed)
{
    // This table repeats whole lists, where the test above looks only at the ends and the count. A
    // changed text, a missing row or two swapped rows in the middle shows up only here.
    struct {
        const char* name;
        std::unique_ptr<CComboData> list;
        Rows rows;
    } cases[] = {
        {"Bundesland",
         std::make_unique<CBundesland>(),
         {
             {0, "Burgenland"},
             {1, "Kärnten"},
             {2, "Niederösterreich"},
             {3, "Oberösterreich"},
             {4, "Salzburg"},
             {5, "Steiermark"},
             {6, "Tirol"},
             {7, "Vorarlberg"},
             {8, "Wien"},
         }},
        {"AnmeldungGesetz",
         std::make_unique<CAnmeldungGesetz>(),
         {
             {1, "Entgeltfortzahlungsgesetz"},
             {2, "Angestelltengesetz"},
             {3, "Gutsangestelltengesetz"},
             {4, "Vertragsbedienstetengesetz"},
             {5, "Journalistengesetz"},
             {6, "Schauspielergesetz"},
             {7, "Landarbeitsgesetz"},
             {8, "Hausbesorgergesetz"},
             {9, "Hausgehilfen- und Hausangestelltengesetz"},
             {10, "Heimarbeitsgesetz"},
             {11, "Berufsausbildungsgesetz"},
             {12, "freier Dienstvertrag gem. § 4 Abs. 4 ASVG"},
             {13, "Unterrichtspraktikumsgesetz (UPG)"},
             {14, "Rechtspraktikantengesetz (RPG)"},
             {15, "Zahnärzlicher Lehrgang (BGBl. 184/86)"},
             {16, "Universitätsorganisationsgesetz (UOG)"},
             {17, "Wehrgesetz (WehrG)"},
             {18, "Zivildienstgesetz (ZDG)"},
             {19, "BG Veterinärmedizin (BGBl. 430/75 § 10 Abs. 4)"},
             {20, "§ 9 ASVG (gem. Verordnung des BM für Inneres)"},
             {21, "Bauarbeiter Urlaubs- und Abfertigungsgesetz (BUAG)"},
             {22, "Sozialhilfeempfänger(in) (§ 9 ASVG, gem. § 1 der Einbeziehungsverordnung)"},
             {23, "Gesundheits- und Krankenpflegegesetz"},
             {24, "ABGB mit EFZG"},
             {99, "anderes Gesetz"},
         }},
        {"FreieDNLeistungen",
         std::make_unique<CFreieDNLeistungen>(),
         {
             {0,
              "Leistungen als Mitgl. d. Aufsichts-, Verwaltungsrates und andere Leist. von mit der Überw. der GF beauftr. Pers. (im Sinne des § 6 Abs. 1 Z 9 lit. b UStG 1994)"},
             {1,
              "Leistungen als Bausparkassenvertreter und Versicherungsvertreter (im Sinne des § 6 Abs. 1 Z 13 UStG 1994)"},
             {2, "Leistungen als Stiftungsvorstand (§ 15 Privatstiftungsgesetz)"},
             {3, "Leistungen als Vortragender, Lehrender und Unterrichtender"},
             {4, "Leistungen als Kolporteur und Zeitungszusteller"},
             {5, "Leistungen als Privatgeschäftsvermittler"},
             {6,
              "Leistungen als Funktionär von öffentlich-rechtlichen Körperschaften, wenn die Tätigkeit zu Funktionsgebühren nach § 29 Z 4 EStG 1988 führt"},
             {7,
              "sonstige Leistungen, die im Rahmen eines freien Dienstvertrages erbracht werden und der Versicherungspflicht gemäß § 4 Abs. 4 ASVG unterliegen"},
         }},
        {"AbmeldungGrund",
         std::make_unique<CAbmeldungGrund>(),
         {
             {1, "01 Kündigung durch den Dienstgeber"},
             {2, "02 Kündigung durch den Dienstnehmer"},
             {3, "03 Einvernehmliche Lösung"},
             {4, "04 Zeitablauf"},
             {5, "05 Berechtigter vorzeitiger Austritt"},
             {6, "06 Fristlose Entlassung"},
             {7, "07 Karenzurlaub nach MSchG"},
             {8, "08 Präsenzdienstleistung im Bundesheer"},
             {9, "09 Zivildienst"},
             {10, "10 Pragmatisierung"},
             {11, "11 Länger als 1 Monat währender unbezahlter Urlaub"},
             {12, "12 Ummeldung"},
             {13, "13 Tod des Dienstnehmers"},
             {14, "14 Änderung der SV-Pflicht"},
             {15, "15 Truppenübung"},
             {16, "16 Pensionierung"},
             {17, "17 Ende freier Dienstvertrag gemäß § 4 Abs. 4 ASVG"},
             {18, "18 Enthebung von der Gerichtspraxis"},
             {19, "19 Unterbrechung der Gerichtspraxis"},
             {20, "20 Entlassung aus der Bundesbetreuung"},
             {21, "21 Kündigung durch DN während ETZ nach MSchG oder VKG"},
             {22, "22 Unberechtigter vorzeitiger Austritt"},
             {23, "23 Bildungskarenz gemäß § 11 AVRAG"},
             {24, "24 Vorzeitiger Austritt gemäß § 25 IO durch Dienstnehmer"},
             {25, "25 Kündigung gemäß § 25 IO durch Insolvenzverwalter/in"},
             {26, "26* Kündigung durch Dienstnehmer gemäß § 20c AO"},
             {27, "27 Kündigung gemäß § 25 IO durch Dienstgeber"},
             {28, "28* Wiedereinstellungszusage bei aufrechtem Arbeitsverhältnis"},
             {29, "29 SV-Ende - Beschäftigung aufrecht"},
             {30, "30 Lösung in der Probezeit durch Dienstgeber"},
             {31, "31 Pflegekarenz"},
             {32, "32 Bildungskarenz gemäß § 12 AVRAG"},
             {33, "33 Familienhospizkarenz (für Neugewährungen ab 2014)"},
             {34, "34 Lösung in der Probezeit durch Dienstnehmer"},
             {0, "00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses"},
         }},
        {"SchwerarbeitTaetigkeiten",
         std::make_unique<CSchwerarbeitTaetigkeiten>(),
         {
             {1, "Schicht- oder Wechseldienst"},
             {2, "regelmäßige Hitze oder Kälte"},
             {4, "schwere körperliche Arbeit"},
             {5, "berufsbedingte Pflege"},
             {6, "Anspruch auf Pflegegeld (mindestens Stufe 3)"},
         }},
        {"NeugruendungTyp",
         std::make_unique<CNeugruendungTyp>(),
         {
             {1, "Kein Anspruch auf Begünstigung"},
             {2, "Zeitraum mit keiner Beschränkung der DN-Anzahl"},
             {3, "Zeitraum mit Beschränkung der DN-Anzahl"},
         }},
        {"AuszahlungsnachweisTyp",
         std::make_unique<CAuszahlungsnachweisTyp>(),
         {
             {0, "A5 Doppelnutzen"},
             {1, "A4"},
             {2, "A4 mit Briefkopf"},
         }},
        {"FIBUTyp",
         std::make_unique<CFIBUTyp>(),
         {
             {1, "Masterfinanz® II"},
             {2, "RS-Fibu"},
             {3, "Einfach (Tab getrennt)"},
             {4, "SelectLine"},
             {5, "dvo"},
             {6, "Orlando FIBU"},
         }},
        {"RSBMGL",
         std::make_unique<CRSBMGL>(),
         {
             {1, "Standard"},
             {2, "Letzter Monatsbezug"},
             {3, "Schnitt 1"},
             {4, "Schnitt 2"},
             {5, "Schnitt 3"},
         }},
    };
    // Comparing the vectors covers length, order, keys and texts in one step. A failure does not
    // stop the loop, so every list that differs is reported in one run.
    for (auto& c : cases)
        EXPECT_EQ(ComboRows(*c.list), c.rows) << c.name;
}

// The rows of the large lists whose keys and texts the program fixes, in
// spite of what the reference data they are built from say.
TEST(LookupLists, TheLargeListsHoldTheirFixedRows)
{
    // The lists are built once, ahead of the table, because its rows hold only references to them
    // and several rows share one list.
    CTitelVorne before;
    CTitelHinten after;
    CStaat countries;
    CISOStaat iso;
    CBLZ codes;
    // clang-format off
    struct {
        // A reference to the base class, so the table can mix the lists and the checks below need
        // only the common search and text functions.
        CComboData& list;
        LONG key;
        const char* text;
        int row;  // -1: anywhere
    } cases[] = {
        {before,    2,     "DI",                                  -1},
        {before,    10,    "DDr.",                                -1},
        {before,    11,    "DIDr.",                               -1},
        {after,     0,     "B.",                                  0},
        {after,     1,     "B.A.",                                1},
        {after,     2,     "B.Arch.",                             2},
        {countries, 0,     "Staatenlos",                          0},
        {countries, 1,     "(A) Österreich",                      1},
        {countries, 2,     "(D) Deutschland",                     2},
        {countries, 262,   "(PAL) Palästina/Westjordanland-Gaza", -1},
        {iso,       2,     "Afghanistan (AF)",                    0},
        {iso,       3,     "Ägypten (EG)",                        1},
        {iso,       4,     "Aland (AX)",                          2},
        {codes,     10000, "ATKONTROLLBANK",                      -1},
        {codes,     11000, "ATCABV",                              -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The key is turned into a row first and the text read from that row, so that the position
        // can be checked as well. The assertion keeps a -1 from being used as a row.
        const int row = c.list.FindKey(c.key);
        ASSERT_GE(row, 0) << c.text;
        EXPECT_STREQ(c.list.GetText(row), c.text);
        // Only rows with a fixed place are compared by position. The others may move when the data
        // around them change.
        if (c.row >= 0) {
            EXPECT_EQ(row, c.row) << c.text;
        }
    }

    // The stateless row has an empty sign but still a three-letter code, "stl" in small letters.
    // An empty sign therefore does not mean that the key is unknown.
    const struct {
        LONG key;
        const char* code;
        const char* iso3;
    } signs[] = {{0, "", "stl"}, {1, "A", "AUT"}, {2, "D", "DEU"}, {262, "PAL", "PSE"}};
    for (const auto& s : signs) {
        EXPECT_STREQ(countries.FindCode(s.key), s.code) << s.key;
        EXPECT_STREQ(countries.FindIso3(s.key), s.iso3) << s.key;
    }
    // The row with key 262 closes the list, so its key is not its row number, unlike the rows with
    // the keys 0, 1 and 2 at the top.
    EXPECT_STREQ(countries.GetText(countries.GetCount() - 1), "(PAL) Palästina/Westjordanland-Gaza");
    EXPECT_STREQ(iso.FindCode(4), "AX");

    // Column 0 is the BIC, 2 the name and 3 the town. The bank code is a number and is read
    // through its own function.
    CBIC banks;
    EXPECT_STREQ(banks.GetColumnText(0, 0), "ABAGATWW");
    EXPECT_EQ(banks.GetBLZ(0), 19960);
    EXPECT_STREQ(banks.GetColumnText(0, 2), "Adria Bank Aktiengesellschaft");
    EXPECT_STREQ(banks.GetColumnText(0, 3), "Wien");

    CGemeinde places;
    // The alternative format gives the municipality code, the postcode, the municipality, a number
    // and the locality, separated by tabs. Row 1 is the second locality of the municipality 10101.
    EXPECT_EQ(places.FormatRowAlt(1), "10101\t7000\tEisenstadt\t2\tKleinhöflein im Burgenland");
    const FINANZAMT_ROW* office = FindFinanzamtByNr(15);
    // An unknown number gives a null pointer, so this has to be an assertion: the next line reads
    // through the pointer.
    ASSERT_NE(office, nullptr);
    EXPECT_STREQ(office->pszName, "Finanzamt Amstetten Melk Scheibbs");
}

// Three layouts of keys are covered: keys equal to the row number, keys one above it with an
// outlier at the end, and a key 0 that stands last instead of first.
TEST(LookupLists, KeysOfRowNumbersAnswerWithoutASearchAndOthersAreSearched)
{
    CBundesland states;
    for (LONG key = 0; key < 9; ++key)
        EXPECT_EQ(states.FindKey(key), key);
    EXPECT_STREQ(states.GetTextByKey(8), "Wien");

    CAnmeldungGesetz laws;  // keys 1 to 24 sit one row before their number
    EXPECT_EQ(laws.FindKey(3), 2);
    // The outlier is found in row 24. Key 25 would belong in that same row by the pattern of the
    // others, but the row holds 99, so a row guessed from the key must be compared with the key
    // before it is accepted.
    EXPECT_EQ(laws.FindKey(99), 24);
    EXPECT_EQ(laws.FindKey(25), -1);

    CAbmeldungGrund reasons;
    // Row 0 holds key 1, so taking the key 0 for a row number would give the wrong reason. It
    // stands in the last of the 35 rows.
    EXPECT_EQ(reasons.FindKey(0), 34);
    EXPECT_STREQ(reasons.FindText(26), "26* Kündigung durch Dienstnehmer gemäß § 20c AO");
    // FindText answers an unknown key with an empty string, where GetTextByKey gives a null
    // pointer. Callers that switch from one to the other have to change their check too.
    EXPECT_STREQ(reasons.FindText(35), "");
    EXPECT_STREQ(reasons.FindText(CComboData::EMPTY_KEY), "");
}

TEST(LookupLists, AWalkRestartsAtItsFirstRow)
{
    // The list itself keeps the position of the walk between the calls, and each call hands the
    // key of its row back through the argument. After two steps GetFirst has to return to the
    // first row and set the key to 1 again, so a half-finished walk does not spoil the next one.
    CFIBUTyp formats;
    LONG key = 0;
    formats.GetFirst(key);
    formats.GetNext(key);
    EXPECT_STREQ(formats.GetFirst(key), "Masterfinanz® II");
    EXPECT_EQ(key, 1);
}

TEST(LookupLists, TheYearsOfTheDeletionOfPastYears)
{
    // Both years belong to the range, so 2019 to 2022 gives four rows. The year is the key and
    // also the text.
    CJahrLoeschenCombo years(2019, 2022);
    EXPECT_EQ(ComboRows(years), (std::vector<std::pair<LONG, std::string>>{
                                    {2019, "2019"}, {2020, "2020"}, {2021, "2021"}, {2022, "2022"}}));
    // The row is the distance from the first year: 2021 less 2019 is 2.
    EXPECT_EQ(years.FindKey(2021), 2);
    EXPECT_STREQ(years.GetTextByKey(2022), "2022");
    EXPECT_EQ(years.GetTextByKey(2023), nullptr);
    // A first year after the last gives an empty list, not an error, and walking it gives no rows.
    CJahrLoeschenCombo none(2024, 2023);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_TRUE(ComboRows(none).empty());
}

// Both confirmation lists are selections from the deregistration reasons. The keys are written out
// here, and the texts are compared with those of the full list, so a text changed in only one
// place is noticed.
TEST(LookupLists, TheConfirmationReasonsAreDeregistrationReasons)
{
    CArbeitsEngeltbestaetigungGrundKrankG sickness;
    CArbeitsEngeltbestaetigungGrundWochG maternity;
    CAbmeldungGrund reasons;
    // The order counts as well as the choice: key 0 closes the selection, as it closes the full
    // list. Of the full list, 13 to 20, 26, 28 and 29 are left out.
    const std::vector<LONG> sicknessKeys = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            21, 22, 23, 24, 25, 27, 30, 31, 32, 33, 34, 0};
    const std::vector<LONG> maternityKeys = {2, 3, 4, 5, 6, 7, 10, 22, 24, 0};
    // Collects the keys of a list in their order and on the way compares each text with the one
    // the full list has for the same key.
    auto keysOf = [&](CComboData& list) {
        std::vector<LONG> keys;
        for (const auto& [key, text] : ComboRows(list)) {
            keys.push_back(key);
            EXPECT_STREQ(text.c_str(), reasons.FindText(key));
        }
        return keys;
    };
    EXPECT_EQ(keysOf(sickness), sicknessKeys);
    EXPECT_EQ(keysOf(maternity), maternityKeys);
    // 26 and 27 are both deregistration reasons, but only 27 belongs to this selection. HasKey
    // must answer for the selection, not for the full list.
    EXPECT_TRUE(sickness.HasKey(27));
    EXPECT_FALSE(sickness.HasKey(26));
    EXPECT_TRUE(maternity.HasKey(22));
    EXPECT_FALSE(maternity.HasKey(1));
    EXPECT_FALSE(maternity.HasKey(CComboData::EMPTY_KEY));
    // The text a deregistration copies; nothing for a reason not in the list.
    EXPECT_STREQ(reasons.GetReasonText(26), "26* Kündigung durch Dienstnehmer gemäß § 20c AO");
    // Key 0 is a real reason with a text of its own and must not be treated as "nothing chosen".
    EXPECT_STREQ(reasons.GetReasonText(0), "00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses");
    EXPECT_STREQ(reasons.GetReasonText(35), "");
}

// The first row of the list with the postcode and its municipality code.
std::pair<int, LONG> FindByPostcode(CGemeinde& list, WORD nPLZ)
{
    // The postcode is not the key of a row, so the rows are read one after the other and the first
    // match wins.
    for (int row = 0; row < list.GetCount(); ++row) {
        const std::string alt = list.FormatRowAlt(row);
        const size_t tab = alt.find('\t');
        // The postcode is the second column. In "10101\t7000\tEisenstadt" the first tab is at 5,
        // the text from 6 on begins with "7000", and std::stoi stops at the next tab.
        if (std::stoi(alt.substr(tab + 1)) == nPLZ)
            return {row, list.GetKey(row)};
    }
    // Neither value is a valid row or code; the caller checks the row before using it.
    return {-1, -1};
}

TEST(LookupLists, AMunicipalityIsFoundByItsPostcode)
{
    CGemeinde list;
    // The list has a row for each locality rather than one for each municipality, hence its size
    // and the repeated codes.
    EXPECT_GT(list.GetCount(), 19000);
    // 1010 and 1100 share the code 90001: a city with several postcodes is still one municipality.
    const struct {
        WORD nPLZ;
        LONG nCode;
        const char* name;
    } cases[] = {
        {7000, 10101, "Eisenstadt"}, {8010, 60101, "Graz"},    {6020, 70101, "Innsbruck"},
        {5020, 50101, "Salzburg"},   {4020, 40101, "Linz"},    {1010, 90001, "Wien"},
        {1100, 90001, "Wien"},       {6900, 80207, "Bregenz"}, {9020, 20101, "Klagenfurt am Wörthersee"},
    };
    for (const auto& c : cases) {
        // The assertion on the row comes before the text is read, since a postcode that is not
        // found gives row -1.
        const auto [row, code] = FindByPostcode(list, c.nPLZ);
        ASSERT_GE(row, 0) << c.nPLZ;
        EXPECT_EQ(code, c.nCode) << c.nPLZ;
        EXPECT_STREQ(list.GetText(row), c.name) << c.nPLZ;
        // Looking the code up by itself leads to the first row with this code, which may be
        // another locality than the row found by postcode. The name of the municipality has to be
        // the same in both.
        EXPECT_STREQ(list.GetTextByKey(c.nCode), c.name) << c.nPLZ;
    }
    // The plain format shows the code alone; only the alternative one tells the localities of a
    // municipality apart.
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
        // 10101 is the telling case: the list has more than 19000 rows, so 10101 is also a valid
        // row number, yet the code belongs to row 0. A search that tried the key as a row number
        // must not settle for that row unless its key matches.
        const int row = list.FindKey(code);
        ASSERT_GE(row, 0) << code;
        EXPECT_EQ(list.GetKey(row), code);
        // If the row before carried the same code, the search would have stopped inside the group
        // and not at its start. Row 0 has no row before it.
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
    // A null name means that the name is not compared. 14000 and 60000 have the same BIC, so a BIC
    // does not identify a single bank code.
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
        // The rows are searched for the bank code one by one, and the loop ends at the first hit
        // because found is then no longer negative.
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
    // The rows are in ascending order of their BIC. Equal neighbours are allowed, since a BIC can
    // occur more than once. The std::string objects are needed to compare the letters; two char
    // pointers would compare their addresses.
    for (int row = 1; row < banks.GetCount(); ++row)
        ASSERT_LE(std::string(banks.GetColumnText(row - 1, 0)), std::string(banks.GetColumnText(row, 0)));
    // The count is the first row number past the end, and it gives a null pointer.
    EXPECT_EQ(banks.GetColumnText(banks.GetCount(), 0), nullptr);

    // A bank code's EDI identification is its bank's BIC where the program
    // knows none of its own; a code without BIC has none.
    CBLZ codes;
    // This is the BIC that the table above expects for 12000. Codes such as 10000 answer with a
    // text of the program's own instead, "ATKONTROLLBANK".
    EXPECT_STREQ(codes.GetTextByKey(12000), "BKAUATWW");
    EXPECT_EQ(codes.GetTextByKey(19360), nullptr);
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
    EXPECT_STREQ(countries.FindText(262), "(PAL) Palästina/Westjordanland-Gaza");
    EXPECT_STREQ(countries.FindIso3(262), "PSE");
    // The keys between the last row number and Palestine's belong to no row.
    for (LONG key : {CComboData::EMPTY_KEY, LONG(countries.GetCount() - 1), LONG(261), LONG(263), LONG(-5)}) {
        EXPECT_STREQ(countries.FindText(key), "");
        EXPECT_STREQ(countries.FindCode(key), "");
        EXPECT_STREQ(countries.FindIso3(key), "");
    }
    // Switzerland stands for the ordinary rows, whose place depends on the data and is therefore
    // looked up by text.
    int swiss = -1;
    for (int row = 0; row < countries.GetCount(); ++row)
        if (std::string(countries.GetText(row)) == "(CH) Schweiz")
            swiss = row;
    // This also catches the -1 of a failed search. The first three rows are taken by the fixed
    // entries.
    ASSERT_GT(swiss, 2);
    // The row number is passed as the key, which works because the two are equal for the rows
    // ahead of the last one.
    EXPECT_STREQ(countries.FindIso3(swiss), "CHE");

    CISOStaat iso;
    EXPECT_EQ(ComboRows(iso).front(), std::make_pair(2, std::string("Afghanistan (AF)")));
    EXPECT_STREQ(iso.GetTextByKey(3), "Ägypten (EG)");
    EXPECT_STREQ(iso.FindCode(4), "AX");
    // The keys of the two country lists are not interchangeable: 1 is Austria in the other list
    // and has no code here, and 2 is Germany there but Afghanistan here.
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

    // The tax offices are a table of columns without keys or list texts, so an office is found
    // here by reading its number from column 4.
    CFinanzamt offices;
    int row = -1;
    for (int i = 0; i < offices.GetCount(); ++i)
        if (offices.GetColumnValue(i, 4) == 46)
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_STREQ(offices.GetColumnText(row, 0), "Finanzamt Linz");
    // The empty columns keep their tabs, so the number stays in the fifth place however many
    // columns before it are empty.
    EXPECT_EQ(offices.FormatRow(row), "Finanzamt Linz\t\t\t\t46");  // no postcode: no "0"
    EXPECT_STREQ(offices.GetColumnText(row, 1), "");                // a number column has no text
    EXPECT_EQ(offices.GetColumnValue(row, 0), 0);                   // and a text column no number
    EXPECT_EQ(offices.GetText(row), nullptr);                       // no list text, no key
    EXPECT_EQ(offices.GetKey(row), -1);
}

TEST(LookupLists, TitlesBeforeAndAfterTheName)
{
    CTitelVorne before;
    CTitelHinten after;
    // Compares whole titles exactly, blanks and dots included, so "Dr." is not found in "DDr.".
    auto has = [](CComboData& list, const std::string& title) {
        for (const auto& row : ComboRows(list))
            if (row.second == title)
                return true;
        return false;
    };
    // Each title has to be in its own list and absent from the other, so a title sorted to the
    // wrong side fails twice.
    for (const char* t :
         {"Dr.", "DDr.", "Dipl.-Ing.", "Mag. iur.", "Dr. med. vet.", "Mag.", "Ing.", "DI", "Prof.", "MMag.", "Dr.in"}) {
        EXPECT_TRUE(has(before, t)) << t;
        EXPECT_FALSE(has(after, t)) << t;
    }
    for (const char* t : {"BSc", "B.A.", "Bakk. phil.", "MBA", "M.Sc.", "LL.M.", "MSc", "PhD"}) {
        EXPECT_TRUE(has(after, t)) << t;
        EXPECT_FALSE(has(before, t)) << t;
    }
    EXPECT_FALSE(has(before, "Master of Arts"));  // a degree's name, no title
    // Every title once over both lists, also when the sources write it with
    // blanks between its parts ("B. A." beside "B.A."), and every key once.
    std::set<std::string> titles;
    // Keys are unique only within a list. Both lists have a key 2, for instance, so only the keys
    // of the titles before the name are collected here.
    std::set<LONG> keys;
    // The casts bring both pointers to the base class; with two different pointer types the brace
    // list would have no common type.
    for (auto* list : {static_cast<CComboData*>(&before), static_cast<CComboData*>(&after)})
        for (const auto& [key, title] : ComboRows(*list)) {
            // Blanks are dropped before the comparison, so "B. A." and "B.A." both become "B.A."
            // and the second insertion fails.
            std::string compact;
            std::copy_if(title.begin(), title.end(), std::back_inserter(compact), [](char c) { return c != ' '; });
            EXPECT_TRUE(titles.insert(compact).second) << title;
            if (list == &before) {
                EXPECT_TRUE(keys.insert(key).second) << title;
            }
        }
    // In this list the key is the row number, which also proves that no key occurs twice.
    for (int row = 0; row < after.GetCount(); ++row)
        ASSERT_EQ(after.GetKey(row), row);
    // The keys of this list need not follow the rows, so the key is read from row 5 and has to
    // lead back to the text of that row.
    EXPECT_STREQ(before.FindText(before.GetKey(5)), before.GetText(5));
    EXPECT_STREQ(before.FindText(100000), "");
    EXPECT_STREQ(after.FindText(CComboData::EMPTY_KEY), "");
}

}  // namespace
