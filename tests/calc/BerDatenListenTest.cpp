/*
 * Checks the rows that the selection lists offer, the texts found for a key, the employee
 * category, the COVID-19 wage bands and the one-sixth calculation. ComboRows turns a list into
 * pairs of key and text, so a comparison with a vector fixes order and number as well. The lists
 * for groups and commuter allowances read the period of a cursor they share, so building a second
 * list changes what an earlier one returns. The text lookups start from g_BerDaten and must leave
 * it on the record and date it had.
 */
#include "calc/BerDatenListen.h"
#include "calc/CalcJ6.h"
#include "calc/Cov19Baender.h"
#include "tests/calc/BerDatenDatum.h"
#include "tests/support/ComboRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Makes a missing text comparable: building a std::string from a null pointer is undefined, and
// "(null)" also keeps "no text" apart from an empty text.
std::string Text(const char* text)
{
    return text ? text : "(null)";
}

// Uses kind 128, marginal employment. The fifth argument switches between workers (0) and salaried
// employees (1), the third adds the derived groups.
TEST(BerDatenListenTest, MarginalGroupsOf2026)
{
    CSVGruppe list(D(2026, 3), TRUE, FALSE, 128, 0, 0, 0, FALSE);
    EXPECT_EQ(ComboRows(list), (std::vector<std::pair<LONG, std::string>>{{20000013, "B010 - Gfg. Arb."},
                                                                          {20000063, "B110 - Gfg. Arb. L+F"}}));
    // The list restarts with every first row.
    EXPECT_EQ(ComboRows(list).size(), 2u);
    CSVGruppe salaried(D(2026, 3), TRUE, FALSE, 128, 1, 0, 0, FALSE);
    EXPECT_EQ(ComboRows(salaried), (std::vector<std::pair<LONG, std::string>>{
                                       {20000028, "B030 - Gfg. Ang."}, {20000068, "B135 - Gfg. Gutsang. (LK)"}}));
    // The derived flat-rate groups appear only when derived groups are asked for.
    CSVGruppe derived(D(2026, 3), TRUE, TRUE, 128, 0, 0, 0, FALSE);
    // Looks at the last row alone, as the derived groups stand behind the regular ones.
    EXPECT_EQ(ComboRows(derived).back(), (std::pair<LONG, std::string>{68, "N64 - Gfg.-Kurz Arb."}));
    // 99 is no key of an employment kind; the list is then empty and no error is thrown.
    CSVGruppe unknownKind(D(2026, 3), TRUE, FALSE, 99, 0, 0, 0, FALSE);
    EXPECT_TRUE(ComboRows(unknownKind).empty());
}

// Up to 2018 the groups carry small keys such as 1 for "A1"; the sixth argument narrows the list
// to one category of apprentice groups, and 0 gives the workers' list without them.
TEST(BerDatenListenTest, GroupsBefore2019ByCategory)
{
    CSVGruppe workers(D(2018, 8), TRUE, FALSE, 0, 0, 0, 0, FALSE);
    auto rows = ComboRows(workers);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (std::pair<LONG, std::string>{1, "A1"}));
    for (const auto& [key, text] : rows) {
        // The lookup uses the period that building the list has set, August 2018. Key 1 is unknown
        // from 2019, so a cursor moved to a later period before this loop would give a null
        // pointer, which the next lines dereference.
        const TBeitragsgruppe* g = FindBeitragsgruppe(key);
        EXPECT_FALSE(g->IsAngestellter()) << text;
        EXPECT_FALSE(g->IsLehrling()) << text;
        EXPECT_FALSE(g->IsBonus()) << text;
    }
    // Category 1 accepts the groups with field 13: the apprentice groups A8y, A7y, A8v, A7v.
    CSVGruppe category1(D(2018, 8), TRUE, FALSE, 0, 0, 1, 0, FALSE);
    EXPECT_EQ(ComboRows(category1),
              (std::vector<std::pair<LONG, std::string>>{{400, "A8y"}, {401, "A7y"}, {450, "A8v"}, {451, "A7v"}}));
    // Category 5: apprentices in none of the categories 1 to 4.
    CSVGruppe category5(D(2018, 8), TRUE, FALSE, 0, 0, 5, 0, FALSE);
    EXPECT_EQ(ComboRows(category5), (std::vector<std::pair<LONG, std::string>>{{405, "A3z"}, {455, "A3x"}}));
}

TEST(BerDatenListenTest, KindsTaxKindsAndCommuterLists)
{
    // The second argument 1 leaves out three of the eleven kinds.
    CDVA all(D(2026, 1), 0), shown(D(2026, 1), 1);
    EXPECT_EQ(ComboRows(all).size(), 11u);
    EXPECT_EQ(ComboRows(shown).size(), 8u);
    // The index is the row's place and not its key: row 1 holds key 128. In the tax kinds and
    // commuter lists below, the two agree.
    EXPECT_EQ(ComboRows(all)[1], (std::pair<LONG, std::string>{128, "geringfügig beschäftigt"}));

    CLStTyp lst(D(2026, 1));
    EXPECT_EQ(ComboRows(lst)[4], (std::pair<LONG, std::string>{4, "vorübergehend beschäftigt (§ 69 Abs. 1 EStG)"}));

    // Has to be read before p2008 is built, because that moves the shared cursor. June 2022 lies
    // in the record from May 2022 with its raised amounts, 459.00 in place of 306.00.
    CPendlerpauschale p2022(D(2022, 6));
    EXPECT_EQ(ComboRows(p2022)[7], (std::pair<LONG, std::string>{7, "459,00 (gr. Pendlerp., über 60 km)"}));
    CPendlerpauschale p2008(D(2008, 7));
    // The blanks belong to the text: two stand for each digit missing before the comma compared
    // with "281,00", hence two before 28,50 and four before 0,00.
    EXPECT_EQ(ComboRows(p2008)[4], (std::pair<LONG, std::string>{4, "  28,50 (gr. Pendlerpauschale,  2 - 20 km)"}));
    EXPECT_EQ(ComboRows(p2008)[0], (std::pair<LONG, std::string>{0, "    0,00 (keine Pendlerpauschale)"}));
    // The rows come from the period on which the cursor stands when they are read.
    EXPECT_EQ(ComboRows(p2022)[7], (std::pair<LONG, std::string>{7, "281,00 (gr. Pendlerpauschale, über 60 km)"}));

    CPendlerpauschaleAnteil a2012(D(2012, 12));
    EXPECT_EQ(ComboRows(a2012)[0], (std::pair<LONG, std::string>{0, "kein Ausmaß vor 1.1.2013"}));
    CPendlerpauschaleAnteil a2013(D(2013, 1));
    EXPECT_EQ(ComboRows(a2013)[2], (std::pair<LONG, std::string>{2, "3/3, ab 11 Tagen/Monat"}));
    // Keys that are row numbers are found without a search through the base.
    EXPECT_EQ(a2013.FindKey(CComboData::EMPTY_KEY), -1);
}

// The start in May 2024 knows neither "A1", which ends with 2018, nor the key 4711, which no
// period has. The first is still found in an older record, the second gives null.
TEST(BerDatenListenTest, TextsFromTheLatestPeriodThatKnowsTheKey)
{
    g_BerDaten.SetPeriod(D(2024, 5));
    EXPECT_EQ(Text(GetBeitragsgruppeTextLatest(1)), "A1");
    EXPECT_EQ(Text(GetBeitragsgruppeTextLatest(20000006)), "B001 - Arb.");
    EXPECT_EQ(Text(GetBeitragsgruppeTextLatest(4711)), "(null)");
    EXPECT_EQ(Text(GetPendlerpauschaleTextLatest(2)), "113,00 (kl. Pendlerp., mehr als 40 km)");
    EXPECT_EQ(Text(GetPendlerpauschaleAnteilTextLatest(0)), "1/3, 4-7 Tage/Monat");
    EXPECT_EQ(Text(GetDVATextLatest(140)), "Aushilfskräfte");
    EXPECT_EQ(Text(GetDVATextLatest2(192)), "geringf. frei");
    EXPECT_EQ(Text(GetLStTypTextLatest2(3)), "Pensionist");
    EXPECT_EQ(Text(GetLStTypTextLatest(9)), "(null)");
    // The cursor is back on its period.
    EXPECT_EQ(g_BerDaten.GetZeitraum()->GueltigAb, (TBerDatenMonat{2024, 1}));
    // The month is compared too, since the record alone starts in January 2024 and would not show
    // that the cursor's date had been lost.
    EXPECT_EQ(BerDatenMonat(g_BerDaten.GetDate()), 5);

    std::int32_t rate = -1;
    EXPECT_EQ(Text(GetBeitragsgruppeText(1, D(2026, 1), &rate)), "A1");
    // The rate is the sum of the four insurance parts in hundredths of a percent, here 3775 or
    // 37.75 %. "A1" ends with 2018, so for a date in 2026 the lookup has gone back to an older
    // record.
    EXPECT_EQ(rate, 765 + 130 + 2280 + 600);
    EXPECT_EQ(Text(GetBeitragsgruppeText(20000006, D(2026, 1), &rate)), "B001 - Arb.");
    EXPECT_EQ(rate, 765 + 110 + 2280 + 590);
    // The search does not go forward: a key of 2019 asked for in 2018 is not found, and the rate
    // is set to 0 instead of keeping the value of the call before.
    EXPECT_EQ(Text(GetBeitragsgruppeText(20000006, D(2018, 1), &rate)), "(null)");
    EXPECT_EQ(rate, 0);
    // A caller that does not need the rate may pass a null pointer.
    EXPECT_EQ(Text(GetBeitragsgruppeText(0, D(2026, 1), nullptr)), "(null)");
    EXPECT_EQ(g_BerDaten.GetZeitraum()->GueltigAb, (TBerDatenMonat{2024, 1}));
    // Also with its date when the search ends on the record it started
    // from: a group of 2018 looked up from 2018, then the last period is
    // found again.
    g_BerDaten.SetPeriod(D(2018, 11));
    // Kept as a pointer so that the check after the lookup is for the same record, not for one
    // with equal values.
    const TBerDatenZeitraum* p2018 = g_BerDaten.GetZeitraum();
    EXPECT_EQ(Text(GetBeitragsgruppeTextLatest(200)), "D1");
    EXPECT_EQ(g_BerDaten.GetZeitraum(), p2018);
    EXPECT_EQ(BerDatenJahr(g_BerDaten.GetDate()), 2018);
    const std::span<const TBerDatenZeitraum> all = GetBerDatenZeitraeume();
    const TBerDatenMonat last = all.back().GueltigAb;
    g_BerDaten.SetPeriod(D(static_cast<int>(last.Jahr), static_cast<int>(last.Monat)));
    EXPECT_EQ(g_BerDaten.GetZeitraum(), &all.back());
}

// The first matching rule wins. Someone born in 1960 is over 55 as well, yet the kind of
// employment and the apprenticeship come first, and kind 64 also wins over the apprentice value 1.
TEST(BerDatenListenTest, EmployeeCategory)
{
    const CDateTime date = D(2026, 6, 15);
    EXPECT_EQ(Text(GetDNKategorieText(date, 128, 0, D(1960, 1), 0)), "geringfügiges DV");
    EXPECT_EQ(Text(GetDNKategorieText(date, 64, 1, D(1960, 1), 0)), "freies DV");
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 1, D(1960, 1), 0)), "Lehrling");
    // The degree of disability is in hundredths of a percent: 5000 is 50 % and counts, 4999 does
    // not.
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 255, D(1990, 1), 5000)), "behindert >= 50%");
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 0, D(1990, 1), 4999)), "(null)");
    // An empty birth date gives no age and so no category.
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 0, CDateTime(), 0)), "(null)");
    // Born on 16 June 1971, the person turns 55 one day after the date asked for; born on the
    // 15th, the birthday itself already counts.
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 0, D(1971, 6, 16), 0)), "(null)");
    EXPECT_EQ(Text(GetDNKategorieText(date, 0, 0, D(1971, 6, 15), 0)), "über 55 Jahre");
    EXPECT_EQ(Text(GetDNKategorieText(date, 1246576928, 0, D(1990, 1), 0)), "(null)");
}

// Both limits of a band belong to it: 460.66 and 465.00 give the same amount, 465.01 the next one.
// Below the first and above the last band the result is 0, and with TRUE the amount comes back
// unchanged.
TEST(BerDatenListenTest, Cov19Bands)
{
    EXPECT_EQ(LookupCov19BandValue(46500, FALSE), 35357);
    EXPECT_EQ(LookupCov19BandValue(46066, FALSE), 35357);
    EXPECT_EQ(LookupCov19BandValue(46501, FALSE), 35714);
    EXPECT_EQ(LookupCov19BandValue(46065, FALSE), 0);
    EXPECT_EQ(LookupCov19BandValue(1074000, FALSE), 836888);
    EXPECT_EQ(LookupCov19BandValue(1074001, FALSE), 0);
    EXPECT_EQ(LookupCov19BandValue(123456, TRUE), 123456);
    // A band of the table whose amount is not built in stops with a message.
    try {
        LookupCov19BandValue(200000, FALSE);
        // Reached only if nothing was thrown. The try block is written out because the message is
        // compared too.
        ADD_FAILURE() << "no message";
    } catch (const CCalcError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Betrag der COVID-19-Kurzarbeitstabelle ist für dieses Entgelt nicht hinterlegt!");
    }
    // The bands are 5.00 wide except the first, which starts at 460.66. The cases stand on both
    // sides of each change of rate: 90 % up to 1700.00, 85 % up to 2685.00, then 80 %.
    struct Case {
        std::int64_t amount, von, bis;
        std::int32_t prozent;
    } cases[] = {
        {46066, 46066, 46500, 90},    {170000, 169501, 170000, 90}, {170001, 170001, 170500, 85},
        {268500, 268001, 268500, 85}, {268501, 268501, 269000, 80}, {1074000, 1073501, 1074000, 80},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that no values of the band before can pass the checks.
        TCov19Band band{};
        ASSERT_TRUE(GetCov19Band(c.amount, band)) << c.amount;
        EXPECT_EQ(band.Von, c.von);
        EXPECT_EQ(band.Bis, c.bis);
        EXPECT_EQ(band.Prozent, c.prozent) << c.amount;
    }
    // Every built-in amount stands on a band of the grid.
    for (std::size_t i = 0; i < g_Cov19BaenderCount; ++i) {
        TCov19Band band{};
        ASSERT_TRUE(GetCov19Band(g_Cov19Baender[i].Von, band));
        EXPECT_EQ(band.Von, g_Cov19Baender[i].Von);
        EXPECT_EQ(band.Bis, g_Cov19Baender[i].Bis);
        EXPECT_EQ(band.Prozent, g_Cov19Baender[i].Prozent);
    }
}

TEST(BerDatenListenTest, OneSixthOfTheYear)
{
    struct Case {
        int lstTage;
        bool cov19;
        std::int64_t uel, bmglJ6, j6, kontrolle;
    } cases[] = {
        {30, false, 0, 300000, 600000, 150000},      // month rule: 9000.00 x 2 / 3
        {15, false, 0, 300000, 720000, 150000},      // day rule, d = 75: 9000.00 x 60 / 75
        {30, true, 0, 300000, 690000, 172500},       // raised by 15 %: 10350.00 x 2 / 3
        {30, false, 60000, 315000, 610000, 152500},  // 600.00 of following-month lines add 150.00
    };
    for (const Case& c : cases) {
        // A local type can be passed only because CalcJ6 is a template that reads the members by
        // name; renaming one here breaks the build.
        struct {
            CDateTime Monat;
            int LStTage;
            std::int64_t SummeBMGLJ6;
            int COV19J6ErhoehungUm15Prozent;
        } in{D(2026, 3), c.lstTage, 600000, c.cov19};
        TJ6Werte res;
        res.BMGLJ6 = 300000;
        res.BMGLJ6UEL = c.uel;
        // The control value is returned and also stored in the result. The 15 % rise goes into J6
        // and the control value but not into BMGLJ6, which stays at 3000.00 in the third case.
        EXPECT_EQ(CalcJ6(in, res), c.kontrolle);
        EXPECT_EQ(res.BMGLJ6, c.bmglJ6);
        EXPECT_EQ(res.J6, c.j6);
        EXPECT_EQ(res.J6Kontrolle, c.kontrolle);
    }
    // Up to 2002 the months count even for part of a month.
    TJ6Werte w;
    w.SummeBMGLJ6 = 600000;
    w.BMGLJ6 = 300000;
    // The same amounts and 15 days give 7200.00 by the day rule in the second case above; here the
    // month rule gives 9000.00 x 2 / 3 = 6000.00.
    BerechneJ6(w, D(2002, 3), 15, false);
    EXPECT_EQ(w.J6, 600000);
}

}  // namespace
