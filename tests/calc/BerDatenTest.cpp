/*
 * Checks how CBerDaten picks the record in force for a date and what the payroll values,
 * contribution groups and lookups then return. A cursor is positioned by its constructor or by
 * SetPeriod and hands out the tables of its record. Free functions without a date read the global
 * cursor g_BerDaten, so the tests position it first, while those with a date take the period from
 * that. Amounts are in cents and rates in hundredths of a percent. The parameter store and the
 * option for the reduced DB rate are global too, and the tests that change them set them back.
 */
#include "calc/BerDaten.h"
#include "calc/data/BerDatenTabellen.h"
#include "tests/calc/BerDatenDatum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Gives the message of a CCalcError, or an empty text if nothing was thrown, so both outcomes can
// be compared with a string. Exceptions of other types pass through and fail the test.
std::string Thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CCalcError& e) {
        return e.what();
    }
    return "";
}

TEST(BerDatenTest, TableHas51RecordsInOrderFrom1997)
{
    auto z = GetBerDatenZeitraeume();
    // Stops the test on a wrong count, as the checks below rely on records being there.
    ASSERT_EQ(z.size(), 51u);
    EXPECT_EQ(z.front().GueltigAb, (TBerDatenMonat{1997, 1}));
    EXPECT_EQ(z.back().GueltigAb, (TBerDatenMonat{2026, 1}));
    // SetPeriod looks for the last record that starts no later than the date, which has one clear
    // answer only if the months strictly rise.
    for (std::size_t i = 1; i < z.size(); ++i)
        EXPECT_LT(z[i - 1].GueltigAb.Index(), z[i].GueltigAb.Index()) << i;
    for (const TBerDatenZeitraum& r : z) {
        EXPECT_EQ(r.Dienstverhaeltnisarten.size(), 11u);
        EXPECT_EQ(r.LStTypen.size(), 5u);
        EXPECT_EQ(r.Pendlerpauschalen.size(), 8u);
        EXPECT_EQ(r.Abfertigungsstufen.size(), 6u);
        EXPECT_EQ(r.PendlerAnteile.size(), 3u);
        // The seventh contribution exists from 2026, which is why GetRate7 gives 0 for December
        // 2025 further below.
        EXPECT_EQ(r.Zusatzbeitraege.size(), r.GueltigAb.Jahr >= 2026 ? 7u : 6u);
        // Before 2019 the list is empty, and a lookup of a country factor then gives 0.
        EXPECT_EQ(r.FamilienbonusFaktoren.size(), r.GueltigAb.Jahr >= 2019 ? 32u : 0u);
        // Seven brackets from 2016, four from 2005 to 2015, five before that.
        const std::size_t stufen = r.GueltigAb.Jahr >= 2016 ? 7u : r.GueltigAb.Jahr >= 2005 ? 4u : 5u;
        EXPECT_EQ(r.LStTarifstufen.size(), stufen) << r.GueltigAb.Jahr;
    }
}

// Which record a date selects, at the boundaries of the records.
TEST(BerDatenTest, SetPeriodPicksTheRecordInForce)
{
    // Each boundary is tried from both sides: 31 December 2018 still takes the record of July
    // 2018, and 30 June 2022 that of May 2022. A month of 0 is accepted and counts as the start of
    // its year, and dates after the last record stay on it.
    struct Case {
        CDateTime date;
        TBerDatenMonat expected;
    } cases[] = {
        {D(1997, 1), {1997, 1}},
        {D(1997, 6, 30), {1997, 1}},
        {D(1997, 7), {1997, 7}},
        {D(2019, 3, 15), {2019, 1}},
        {D(2018, 12, 31), {2018, 7}},
        {D(2022, 4, 30), {2022, 1}},
        {D(2022, 5), {2022, 5}},
        {D(2022, 6, 30), {2022, 5}},
        {D(2022, 7), {2022, 7}},
        {D(2025, 12, 31), {2025, 1}},
        {D(2026, 1), {2026, 1}},
        {D(2030, 12, 1), {2026, 1}},
        {CDateTime(2024, 0, 1, 0, 0, 0, 0), {2024, 1}},
        {CDateTime(2023, 0, 15, 0, 0, 0, 0), {2023, 1}},
    };
    for (const Case& c : cases) {
        CBerDaten cursor(c.date, FALSE);
        EXPECT_EQ(cursor.GetZeitraum()->GueltigAb, c.expected)
            << BerDatenJahr(c.date) << "-" << BerDatenMonat(c.date) << "-" << BerDatenTag(c.date);
    }
}

TEST(BerDatenTest, SetPeriodRefusesYearsOutsideTheTable)
{
    CBerDaten cursor(D(2024, 5), FALSE);
    // The limits are the years 1997 and 2030. A later year is refused even though the last record
    // has no end of its own.
    EXPECT_EQ(Thrown([&] { cursor.SetPeriod(D(1996, 12), FALSE); }), "Fehlerhafte Zeitraumangabe!");
    EXPECT_EQ(Thrown([&] { cursor.SetPeriod(D(2031, 1), FALSE); }), "Fehlerhafte Zeitraumangabe!");
    // A refused date leaves the cursor where it stood.
    EXPECT_EQ(cursor.GetZeitraum()->GueltigAb, (TBerDatenMonat{2024, 1}));
    EXPECT_EQ(BerDatenMonat(cursor.GetDate()), 5);

    const std::string pre2002 = "Berechnungen vor 2002 können nicht mehr durchgefürt werden!\n\n"
                                "Verwenden Sie bitte die ATS-Version von qd-lohn!";
    // The second argument decides whether dates before 2002 are refused: December 2001 throws with
    // TRUE and passes with FALSE.
    EXPECT_EQ(Thrown([&] { cursor.SetPeriod(D(2001, 12), TRUE); }), pre2002);
    EXPECT_EQ(Thrown([&] { cursor.SetPeriod(D(2001, 12), FALSE); }), "");
    EXPECT_EQ(Thrown([&] { cursor.SetPeriod(D(2002, 1), TRUE); }), "");

    // An unpositioned cursor has no period to read.
    CBerDaten fresh;
    // An index of -1 means that no period is set. Reading through such a cursor must throw rather
    // than use the index.
    EXPECT_EQ(fresh.GetIndex(), -1);
    EXPECT_TRUE(fresh.GetDate().IsEmpty());
    EXPECT_EQ(Thrown([&] { fresh.GetSVGrenzen(); }), "Fehlerhafte Zeitraumangabe!");
    EXPECT_EQ(Thrown([&] { fresh.GetAVMinderungGruppe(100); }), "Fehlerhafte Zeitraumangabe!");
}

// The newest record, read through the cursor, with its valid-from month as
// the cursor's date; the parameter month stays the one of the last
// positioning, and the next positioning on the old date finds its record
// again.
TEST(BerDatenTest, SetLastPeriodTakesTheNewestRecord)
{
    CBerDaten cursor(D(2003, 2), FALSE);
    // The call works on the global store, not on this cursor alone. This test has no fixture, so
    // it clears the store before its own row and again at its end.
    cursor.ClearParams();
    cursor.AddBerDatenParam(1, D(2003, 1), D(2003, 12), 70101, 350);
    // Positioned once more after the row was added, so that the cursor takes up the parameter
    // month.
    cursor.SetPeriod(D(2003, 2), FALSE);
    const std::int64_t maxBase2003 = cursor.GetSVGrenzen().HBGLMonat;

    cursor.SetLastPeriod();
    const auto records = GetBerDatenZeitraeume();
    EXPECT_EQ(cursor.GetIndex(), static_cast<int>(records.size()) - 1);
    // The address is compared, so it is the table's own last record and not a copy.
    EXPECT_EQ(cursor.GetZeitraum(), &records.back());
    EXPECT_TRUE(cursor.GetDate() == D(2026, 1));
    EXPECT_EQ(cursor.GetSVGrenzen().HBGLMonat, 693000);
    // 350 is the parameter of 2003. SetLastPeriod moves the record and the date but leaves the
    // parameter month alone.
    EXPECT_EQ(cursor.GetKommStRate(70101), 350);

    cursor.SetPeriod(D(2003, 2), FALSE);
    EXPECT_EQ(cursor.GetZeitraum()->GueltigAb, (TBerDatenMonat{2003, 1}));
    EXPECT_EQ(cursor.GetSVGrenzen().HBGLMonat, maxBase2003);
    cursor.ClearParams();
}

// Values of 2024, 2025 and 2026 as the statutory tables give them (cents, rates in
// hundredths of a percent).
TEST(BerDatenTest, SpotChecksOf2024To2026)
{
    // clang-format off
    struct Case {
        // Names the value in a failure message, as many of the cases are plain numbers of the same
        // size.
        const char* what;
        // Reads one value through a cursor. The result is widened to 64 bits, so that amounts and
        // rates fit into one table.
        std::function<std::int64_t(const CBerDaten&)> value;
        std::int64_t v2024, v2025, v2026;
    } cases[] = {
        {"max. base month", [](const CBerDaten& c) { return c.GetSVGrenzen().HBGLMonat; }, 606000, 645000, 693000},
        {"max. base special year", [](const CBerDaten& c) { return c.GetSVGrenzen().HBGLSZJahr; }, 1212000, 1290000, 1386000},
        {"marginal month", [](const CBerDaten& c) { return c.GetSVGrenzen().GeringfuegigMonat; }, 51844, 55110, 55110},
        {"marginal day", [](const CBerDaten& c) { return c.GetSVGrenzen().GeringfuegigTag; }, 51844, 55110, 55110},
        {"e-card fee", [](const CBerDaten& c) { return c.GetSVGrenzen().ServiceEntgelt; }, 1380, 2500, 2685},
        {"AV step 1", [](const CBerDaten& c) { return c.GetSVGrenzen().AVMinderung1; }, 195100, 207400, 222500},
        {"AV step 2", [](const CBerDaten& c) { return c.GetSVGrenzen().AVMinderung2; }, 212800, 226200, 242700},
        {"AV step 3", [](const CBerDaten& c) { return c.GetSVGrenzen().AVMinderung3; }, 230600, 245100, 263000},
        {"AV apprentice 2", [](const CBerDaten& c) { return c.GetSVGrenzen().AVMinderungLehrling2; }, 212800, 226200, 242700},
        {"DB rate", [](const CBerDaten& c) { return c.GetDBRate(); }, 390, 370, 370},
        {"reduced DB", [](const CBerDaten& c) { return c.GetAbgabensaetze().DBReduziert; }, 370, 370, 370},
        {"DZ Vienna", [](const CBerDaten& c) { return c.GetAbgabensaetze().DZ[8]; }, 36, 36, 36},
        {"DZ Upper Austria", [](const CBerDaten& c) { return c.GetAbgabensaetze().DZ[3]; }, 32, 31, 31},
        {"special exemption limit", [](const CBerDaten& c) { return c.GetLStParameter().SZFreigrenze; }, 244700, 257000, 261500},
        {"special allowance", [](const CBerDaten& c) { return c.GetLStParameter().SZFreibetrag; }, 62000, 62000, 62000},
        {"roll-up base", [](const CBerDaten& c) { return c.GetLStParameter().Aufrollung77Basis; }, 233000, 244700, 249000},
        {"overtime hours", [](const CBerDaten& c) { return c.GetLStParameter().UeberstundenAnzahl; }, 1800, 1800, 1500},
        {"overtime allowance", [](const CBerDaten& c) { return c.GetLStParameter().UeberstundenFreibetrag; }, 20000, 20000, 17000},
        {"traffic credit", [](const CBerDaten& c) { return c.GetLStParameter().Verkehrsabsetzbetrag; }, 46300, 48700, 49600},
        {"pensioner credit", [](const CBerDaten& c) { return c.GetLStParameter().Pensionistenabsetzbetrag; }, 95400, 100200, 102000},
        {"family bonus over 18", [](const CBerDaten& c) { return c.GetLStParameter().Familienbonus18; }, 5834, 5834, 5834},
        {"Z408 limit", [](const CBerDaten& c) { return c.GetLStParameter().Par124bZ408; }, 300000, 100000, 100000},
        {"childcare subsidy", [](const CBerDaten& c) { return c.GetLStParameter().Kinderbetreuung; }, 0, 0, 200000},
        {"bracket 2 from", [](const CBerDaten& c) { return c.GetLStTarifstufen()[1].Von; }, 1281600, 1330800, 1353900},
        {"bracket 3 from", [](const CBerDaten& c) { return c.GetLStTarifstufen()[2].Von; }, 2081800, 2161700, 2199200},
        {"bracket 6 from", [](const CBerDaten& c) { return c.GetLStTarifstufen()[5].Von; }, 9926600, 10307200, 10485900},
        {"bracket 6 tax", [](const CBerDaten& c) { return c.GetLStTarifstufen()[5].Steuer; }, 3422242, 3553438, 3615032},
        {"tax at 1,000,000.00", [](const CBerDaten& c) { return c.GetLStTarifstufen()[6].Steuer; }, 48458942, 48399838, 48372082},
        {"commuter small 1", [](const CBerDaten& c) { return c.GetPendlerpauschalen()[1].Betrag; }, 5800, 5800, 5800},
        {"commuter large 7", [](const CBerDaten& c) { return c.GetPendlerpauschalen()[7].Betrag; }, 30600, 30600, 30600},
        {"commuter euro per km", [](const CBerDaten& c) { return c.GetPendlerpauschalen()[4].EuroProKm; }, 200, 200, 600},
        {"garnishment base month", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[0]; }, 121700, 127300, 130800},
        {"garnishment base week", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[1]; }, 28400, 29700, 30500},
        {"garnishment raised month", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[3]; }, 142000, 148600, 152600},
        {"garnishment dependant month", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[6]; }, 24300, 25400, 26100},
        {"garnishment max. base month", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[9]; }, 486000, 508000, 522000},
        {"garnishment further amount", [](const CBerDaten& c) { return c.GetPfaendungsbetraege().Betrag[18]; }, 3000, 3000, 3000},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The date in June lies inside each year's record. The DB rate of 2024 is 390 only while
        // the company's option is off, so a test that turns the option on must turn it off again.
        EXPECT_EQ(c.value(CBerDaten(D(2024, 6), TRUE)), c.v2024) << c.what << " 2024";
        EXPECT_EQ(c.value(CBerDaten(D(2025, 6), TRUE)), c.v2025) << c.what << " 2025";
        EXPECT_EQ(c.value(CBerDaten(D(2026, 6), TRUE)), c.v2026) << c.what << " 2026";
    }
}

// The company's option for the reduced DB rate counts only in 2023 and 2024.
TEST(BerDatenTest, TheReducedDBRateNeedsTheCompanyOptionAndAYearOf2023Or2024)
{
    // In 2022 the option does not count and the rate stays at 3.90 %. In 2023 and 2024 it lowers
    // the rate to 3.70 %, and from 2025 that rate holds without it.
    struct Case {
        int year;
        BOOL option;
        std::int32_t rate;
    } cases[] = {
        {2022, TRUE, 390}, {2023, FALSE, 390}, {2023, TRUE, 370}, {2024, FALSE, 390},
        {2024, TRUE, 370}, {2025, FALSE, 370}, {2025, TRUE, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << (c.option ? " with" : " without") << " the option");
        // A static setting that holds for all cursors, so it has to be set before the rate is
        // read.
        CBerDaten::SetDBVerringert2023_2024(c.option);
        EXPECT_EQ(CBerDaten(CDateTime(c.year, 12, 1), FALSE).GetDBRate(), c.rate);
    }
    // Puts the option back, since other tests expect the unreduced rate of 2024.
    CBerDaten::SetDBVerringert2023_2024(FALSE);
}

TEST(BerDatenTest, ValuesThatChangeWithinAYear)
{
    // The dates come in pairs around a change within the year. From May 2022 to June 2023 the
    // small allowance is raised by half, from 58.00 to 87.00; in July 2018 the first step of the
    // AV reduction moves from 1381.00 to 1648.00.
    struct Case {
        CDateTime date;
        std::int64_t euroProKm, small1, av1;
    } cases[] = {
        {D(2022, 4), 200, 5800, 182800}, {D(2022, 5), 800, 8700, 182800}, {D(2023, 6), 800, 8700, 188500},
        {D(2023, 7), 200, 5800, 188500}, {D(2018, 6), 200, 5800, 138100}, {D(2018, 7), 200, 5800, 164800},
    };
    for (const Case& c : cases) {
        CBerDaten cursor(c.date, FALSE);
        EXPECT_EQ(cursor.GetPendlerpauschalen()[4].EuroProKm, c.euroProKm);
        EXPECT_EQ(cursor.GetPendlerpauschalen()[1].Betrag, c.small1);
        EXPECT_EQ(cursor.GetSVGrenzen().AVMinderung1, c.av1);
    }
    // The termination levy ends with 2019; the daily marginal limit equals the
    // monthly one from 2017.
    EXPECT_EQ(CBerDaten(D(2019, 12), TRUE).GetSVGrenzen().Aufloesungsabgabe, 13100);
    EXPECT_EQ(CBerDaten(D(2020, 1), TRUE).GetSVGrenzen().Aufloesungsabgabe, 0);
    // Up to 2016 this is a true daily amount, 31.92; in 2017 the field holds 425.70.
    EXPECT_EQ(CBerDaten(D(2016, 12), TRUE).GetSVGrenzen().GeringfuegigTag, 3192);
    EXPECT_EQ(CBerDaten(D(2017, 1), TRUE).GetSVGrenzen().GeringfuegigTag, 42570);
}

TEST(BerDatenTest, AdditionalContributions)
{
    // The rate functions without a date read this global cursor, so the order of positioning and
    // checks matters here.
    g_BerDaten.SetPeriod(D(2025, 12));
    EXPECT_EQ(GetRate7(), 0);
    EXPECT_EQ(GetRate7DN(), 0);
    EXPECT_EQ(GetRateIE(0), 10);
    EXPECT_EQ(GetRateIE(8), 0);
    EXPECT_EQ(GetRateIEDN(0), 0);
    EXPECT_EQ(GetRateNB(), 380);
    EXPECT_EQ(GetRateWF(), 100);
    // The employee's half of the 1.00 % above.
    EXPECT_EQ(GetRateWFDN(), 50);
    g_BerDaten.SetPeriod(D(2026, 1));
    EXPECT_EQ(GetRate7(), 50);
    EXPECT_EQ(GetRate7DN(), 25);
    // The functions ending in At use their own date: here 2015 while the global cursor stands on
    // January 2026.
    EXPECT_EQ(GetRateIEAt(D(2015, 3), 0), 45);
    EXPECT_EQ(GetRateNBAt(D(2012, 12)), 200);
    EXPECT_EQ(GetRateKUAt(D(2030, 1)), 50);
}

// The limits are 2225.00, 2427.00 and 2630.00 for the groups 902, 903 and 904. An amount equal to
// a limit still belongs to the lower group; one cent more moves it up. Zero, negative amounts and
// amounts above the last limit have no group.
TEST(BerDatenTest, AVReductionGroupsAreInclusiveAtTheirLimits)
{
    CBerDaten c(D(2026, 3), TRUE);
    struct Case {
        std::int64_t amount;
        // Apprentices have two steps only, 906 and 907, so from 2427.01 on they get 0 while the
        // others still get 904.
        std::int32_t group, apprentice;
    } cases[] = {
        {0, 0, 0},          {-100, 0, 0},     {1, 902, 906},    {222500, 902, 906}, {222501, 903, 907},
        {242700, 903, 907}, {242701, 904, 0}, {263000, 904, 0}, {263001, 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.GetAVMinderungGruppe(k.amount), k.group) << k.amount;
        EXPECT_EQ(c.GetAVMinderungGruppeLehrling(k.amount), k.apprentice) << k.amount;
    }
}

TEST(BerDatenTest, MaximumBaseByDaysAndKind)
{
    CBerDaten c(D(2026, 3), TRUE);
    EXPECT_EQ(c.GetHoechstbeitragsgrundlage(30, 0, FALSE), 693000);
    // A day is a thirtieth of the month: 6930.00 / 30 = 231.00, times 31 = 7161.00. The month is
    // not capped at 30 days here.
    EXPECT_EQ(c.GetHoechstbeitragsgrundlage(31, 0, FALSE), 716100);
    EXPECT_EQ(c.GetHoechstbeitragsgrundlage(15, 0, TRUE), 346500);
    // A free service contract has no special payments: a twelfth of the yearly maximum is added.
    EXPECT_EQ(c.GetHoechstbeitragsgrundlage(30, 64, FALSE), 808500);
    // With the last argument TRUE the twelfth is left out. Without it, 13,860.00 / 12 = 1155.00 is
    // added to 6930.00.
    EXPECT_EQ(c.GetHoechstbeitragsgrundlage(30, 64, TRUE), 693000);
    // An unknown kind is refused with an error and not treated as an ordinary one.
    EXPECT_EQ(Thrown([&] { c.GetHoechstbeitragsgrundlage(30, 99, FALSE); }),
              "Dienstverhältnis ist für den aktuellen Abrechnungszeitraum nicht gültig!");
    // From 2017 the number of days plays no part and the monthly limit is returned. In 2016 it is
    // 31.92 x 10 = 319.20.
    EXPECT_EQ(c.GetGeringfuegigkeitsgrenzeTage(10), 55110);
    EXPECT_EQ(CBerDaten(D(2016, 3), TRUE).GetGeringfuegigkeitsgrenzeTage(10), 31920);
    // One and a half times the limit: 551.10 x 1.5 = 826.65.
    EXPECT_EQ(GetGeringfuegigkeitsgrenze15At(D(2026, 3)), 82665);
}

// With TRUE as the last argument a group is returned only in the periods in which it holds,
// otherwise 0. With FALSE the date is not looked at, so the last three checks in the loop expect
// the same for each date.
TEST(BerDatenTest, PseudoGroupsFollowTheRecordDate)
{
    struct Case {
        CDateTime date;
        // 930 appears in the second half of 2014 and is gone in 2015, while 920 ends with 2019. A
        // group can therefore disappear again, not just begin.
        std::int32_t aueArb, aueAng, aufloesung, pauschalAng, pv, c14;
    } cases[] = {
        {D(2012, 12), 0, 0, 0, 0, 0, 0},          {D(2013, 1), 911, 0, 920, 0, 0, 0},
        {D(2014, 7), 911, 0, 920, 0, 0, 930},     {D(2015, 1), 911, 0, 920, 0, 0, 0},
        {D(2017, 1), 911, 912, 920, 247, 940, 0}, {D(2020, 1), 911, 912, 0, 247, 940, 0},
    };
    for (const Case& k : cases) {
        CBerDaten c(k.date, FALSE);
        EXPECT_EQ(c.GetAUEGruppe(0, TRUE), k.aueArb);
        EXPECT_EQ(c.GetAUEGruppe(1, TRUE), k.aueAng);
        EXPECT_EQ(c.GetAufloesungsabgabeGruppe(TRUE), k.aufloesung);
        EXPECT_EQ(c.GetGeringfuegigPauschalGruppe(1, TRUE), k.pauschalAng);
        EXPECT_EQ(c.GetPVKuerzungGruppe(TRUE), k.pv);
        EXPECT_EQ(c.GetC14Gruppe(TRUE), k.c14);
        EXPECT_EQ(c.GetAUEGruppe(1, FALSE), 912);
        // An employee type other than 0 and 1 has no group.
        EXPECT_EQ(c.GetAUEGruppe(2, FALSE), 0);
        EXPECT_EQ(c.GetGeringfuegigPauschalGruppe(0, FALSE), 68);
    }
    // The change falls in the middle of 2014: 901 up to 30 June, 905 from 1 July.
    EXPECT_EQ(GetNeugruendungUVGruppe(D(2014, 6, 30)), 901);
    EXPECT_EQ(GetNeugruendungUVGruppe(D(2014, 7)), 905);
}

TEST(BerDatenTest, ContributionGroupRates)
{
    g_BerDaten.SetPeriod(D(2026, 2));
    // B001: KV 7.65/3.87, UV 1.10, PV 22.80/10.25, AV 5.90/2.95.
    EXPECT_EQ(GetBeitragsgruppeRateDN(20000006, FALSE, 0, 0), 387 + 1025 + 295);
    // The last argument is a set of bits that take parts out. For the employee's share, 4 removes
    // AV and 0x20 removes PV.
    EXPECT_EQ(GetBeitragsgruppeRateDN(20000006, FALSE, 0, 4), 387 + 1025);
    EXPECT_EQ(GetBeitragsgruppeRateDN(20000006, FALSE, 0, 0x20), 387 + 295);
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(20000006, 0), 765 + 2280 + 590 + 110);
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(20000006, 1), 765 + 2280 + 295 + 110);
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(20000006, 4 | 0x10), 765 + 2280);
    EXPECT_EQ(GetBeitragsgruppeUVRate(20000006, 2), 0);
    EXPECT_EQ(GetBeitragsgruppeValue20(20000006), 2280);
    EXPECT_EQ(GetBeitragsgruppeAVPart(20000006, 1), 295);
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(1, 0), 0);  // "A1" does not exist from 2019
    EXPECT_EQ(FindBeitragsgruppe(902)->AVDN, 295);

    // Moves the global cursor back to 2018; the same calls now see the older groups and their
    // rates.
    g_BerDaten.SetPeriod(D(2018, 8));
    // Group keys of 2019 do not exist yet, and the lookup answers with null, so callers must check
    // before use.
    EXPECT_EQ(FindBeitragsgruppe(20000006), nullptr);
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(1, 0), 765 + 2280 + 600 + 130);
    EXPECT_EQ(FindBeitragsgruppe(902)->AVDN, 300);
    // Whether a group may be used depends on the kind: "A1" fits kind 0 but not marginal
    // employment, and the unknown kind 99 allows nothing.
    EXPECT_TRUE(IsBeitragsgruppeErlaubt(1, 0));
    EXPECT_FALSE(IsBeitragsgruppeErlaubt(1, 128));
    EXPECT_FALSE(IsBeitragsgruppeErlaubt(1, 99));
    EXPECT_TRUE(IsGeringfuegigGruppe(64, FALSE, 0));
    EXPECT_TRUE(IsGeringfuegigGruppe(246, FALSE, 0));
    // For the flat-rate group 68 the second argument decides, even if the kind itself is marginal.
    EXPECT_FALSE(IsGeringfuegigGruppe(68, FALSE, 128));
    EXPECT_TRUE(IsGeringfuegigGruppe(68, TRUE, 128));
    EXPECT_TRUE(IsGeringfuegigGruppe(20000013, FALSE, 140));
    EXPECT_FALSE(IsGeringfuegigGruppe(20000013, TRUE, 1246576928));  // the empty key has no bits
}

// Shares of a salaried employee (B002) and of an apprentice (B045) with the add-ons
// KU and WF, as the social-insurance offices publish them for each year.
TEST(BerDatenTest, ContributionSharesByYear)
{
    // Shares in hundredths of a percent: in 2026 the employee pays 18.07 % and the employer 20.98
    // %.
    struct Case {
        int year;
        std::int32_t employee, employer, apprenticeEmployee, apprenticeEmployer;
    } cases[] = {
        {2019, 1812, 2138, 1312, 1543}, {2020, 1812, 2123, 1312, 1543}, {2021, 1812, 2123, 1312, 1543},
        {2022, 1812, 2113, 1312, 1543}, {2023, 1812, 2103, 1312, 1543}, {2024, 1807, 2098, 1307, 1538},
        {2025, 1807, 2098, 1307, 1538}, {2026, 1807, 2098, 1307, 1538},
    };
    for (const Case& c : cases) {
        g_BerDaten.SetPeriod(D(c.year, 6));
        const TBeitragsgruppe* g = FindBeitragsgruppe(20000007);
        // Stops if the group is missing, since the rates below would then be 0 and hide the
        // reason.
        ASSERT_NE(g, nullptr) << c.year;
        const std::int32_t employee = GetBeitragsgruppeRateDN(20000007, FALSE, 0, 0) + GetRateKUDN() + GetRateWFDN();
        // The employer bears what is left of the group's total after the employee's share, the
        // whole of IE, and WF less the employee's half.
        const std::int32_t employer = GetBeitragsgruppeRateGesamt(20000007, 0) -
                                      GetBeitragsgruppeRateDN(20000007, FALSE, 0, 0) + GetRateIE(0) + GetRateWF() -
                                      GetRateWFDN();
        EXPECT_EQ(employee, c.employee) << c.year;
        EXPECT_EQ(employer, c.employer) << c.year;
        // Apprentices pay neither KU, WF nor IE.
        const std::int32_t lehrling = GetBeitragsgruppeRateDN(20000036, FALSE, 0, 0);
        EXPECT_EQ(lehrling, c.apprenticeEmployee) << c.year;
        EXPECT_EQ(GetBeitragsgruppeRateGesamt(20000036, 0) - lehrling, c.apprenticeEmployer) << c.year;
    }
    // The flat-rate levy of marginal employment rises from 16.40 % to 19.40 % in 2024.
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(68, 0), 1940);
    g_BerDaten.SetPeriod(D(2023, 12));
    EXPECT_EQ(GetBeitragsgruppeRateGesamt(68, 0), 1640);
    EXPECT_EQ(FindBeitragsgruppe(902)->AVDN, 300);
    EXPECT_EQ(FindBeitragsgruppe(220000214), nullptr);  // the Vienna rows exist from 2026
    g_BerDaten.SetPeriod(D(2019, 6));
    EXPECT_NE(FindBeitragsgruppe(220000018), nullptr);  // termination levy of 2019
    g_BerDaten.SetPeriod(D(2020, 1));
    EXPECT_EQ(FindBeitragsgruppe(220000018), nullptr);
}

TEST(BerDatenTest, AgeVariantsOfGroups)
{
    // The two dates lie on either side of 2004, from which the age variants are used, and both
    // before the new groups of 2019.
    const CDateTime before = D(2003, 5), after = D(2018, 8);
    // TRUE asks for the age variant of a group and FALSE for the group itself. Where no variant
    // exists, the group comes back unchanged.
    EXPECT_EQ(GetBeitragsgruppeEntryAt(35, TRUE, after)->Key, 42);
    EXPECT_EQ(GetBeitragsgruppeEntryAt(35, FALSE, after)->Key, 35);
    EXPECT_EQ(GetBeitragsgruppeEntryAt(227, TRUE, after)->Key, 230);
    EXPECT_EQ(GetBeitragsgruppeEntryAt(54, TRUE, after)->Key, 53);
    EXPECT_EQ(GetBeitragsgruppeEntryAt(54, TRUE, before)->Key, 54);  // no variant before 2004
    EXPECT_EQ(GetBeitragsgruppeEntryAt(35, TRUE, before)->Key, 35);  // 41 is not in the table
    EXPECT_EQ(GetBeitragsgruppeEntryAt(20000006, TRUE, D(2026, 1))->Key, 20000006);
    // A key unknown in that period gives null. Unlike GetBeitragsgruppeText, this lookup does not
    // go back to older records.
    EXPECT_EQ(GetBeitragsgruppeEntryAt(1, TRUE, D(2026, 1)), nullptr);
    // Leads to other variants than the function above: here the marginal groups 65 and 244 become
    // the flat-rate groups 68 and 247.
    EXPECT_EQ(GetBeitragsgruppeEntryAt2(65, TRUE, after)->Key, 68);
    EXPECT_EQ(GetBeitragsgruppeEntryAt2(244, TRUE, after)->Key, 247);
    EXPECT_EQ(GetBeitragsgruppeEntryAt2(244, FALSE, after)->Key, 244);

    // Works the other way round: from a derived group back to its base. The last argument chooses
    // between two bases, 40 or 35 for the same group 42.
    EXPECT_EQ(GetBeitragsgruppeForAge(42, after, TRUE)->Key, 40);
    EXPECT_EQ(GetBeitragsgruppeForAge(42, after, FALSE)->Key, 35);
    EXPECT_EQ(GetBeitragsgruppeForAge(230, after, TRUE)->Key, 227);
    EXPECT_EQ(GetBeitragsgruppeForAge(53, after, FALSE)->Key, 52);
    EXPECT_EQ(GetBeitragsgruppeForAge(240, after, TRUE)->Key, 241);
    EXPECT_EQ(GetBeitragsgruppeForAge(1, after, TRUE)->Key, 1);      // not derived
    EXPECT_EQ(GetBeitragsgruppeForAge(902, after, TRUE)->Key, 902);  // derived, no age variant
    EXPECT_EQ(GetBeitragsgruppeForAge(12345, after, TRUE), nullptr);
}

TEST(BerDatenTest, EmploymentKindInfo)
{
    // The results come back through reference parameters. Starting at -1 shows that the call has
    // written them.
    std::int32_t code = -1, f20 = -1, since2016 = -1, f24 = -1, f28 = -1, f32 = -1, f36 = -1, isFree = -1;
    GetDVAInfo(64, D(2016, 1), FALSE, code, f20, since2016, f24, f28, f32, f36, isFree);
    EXPECT_EQ((std::array{code, f20, since2016, f24, f28, f32, f36, isFree}), (std::array{2, 0, 0, 1, 0, 1, 1, 1}));
    // The third value turns from 0 to 1 between December 2015 and January 2016 for the same kind.
    GetDVAInfo(0, D(2015, 12), TRUE, code, f20, since2016, f24, f28, f32, f36, isFree);
    EXPECT_EQ((std::array{code, f20, since2016, f24, f28, f32, f36, isFree}), (std::array{2, 1, 0, 0, 0, 0, 1, 0}));
    GetDVAInfo(0, D(2016, 1), FALSE, code, f20, since2016, f24, f28, f32, f36, isFree);
    EXPECT_EQ(since2016, 1);
    // Marks three of the outputs. For the unknown kind 99 the call leaves exactly these untouched
    // and writes the others, so a caller has to set them beforehand.
    since2016 = f28 = isFree = 77;
    GetDVAInfo(99, D(2016, 1), FALSE, code, f20, since2016, f24, f28, f32, f36, isFree);
    EXPECT_EQ((std::array{code, f20, since2016, f24, f28, f32, f36, isFree}), (std::array{2, 0, 77, 0, 77, 0, 0, 77}));

    std::int32_t first = 0, second = 0;
    // Kind 10 has the first flag off and the second on; kind 0 has the first one on.
    GetDVAEnableFlags(10, first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    GetDVAEnableFlags(0, first, second);
    EXPECT_EQ(first, 1);
}

TEST(BerDatenTest, ExemptionsOfAGroup)
{
    struct Case {
        CDateTime date;
        std::int32_t kind;
        BOOL exempt;
        std::int32_t group;
        // The six results in the order of the output parameters.
        std::array<std::int32_t, 6> out;
    } cases[] = {
        // From 2019: the group's own flags 19 and 24-26.
        {D(2026, 1), 0, FALSE, 20000006, {1, 1, 0, 0, 1, 0}},
        {D(2026, 1), 0, FALSE, 20000013, {0, 0, 0, 0, 0, 0}},
        {D(2026, 1), 140, FALSE, 20000013, {1, 0, 0, 0, 0, 0}},
        {D(2026, 1), 0, FALSE, 50000001, {0, 0, 0, 0, 0, 0}},
        // Before 2019 by kind and group.
        {D(2018, 8), 0, FALSE, 1, {1, 1, 0, 0, 1, 0}},
        {D(2018, 8), 0, TRUE, 1, {0, 0, 0, 0, 0, 0}},
        {D(2018, 8), 0, FALSE, 3, {0, 0, 1, 0, 1, 0}},
        {D(2018, 8), 32, FALSE, 58, {1, 0, 0, 0, 0, 0}},
        {D(2018, 8), 10, FALSE, 600, {1, 1, 0, 0, 1, 0}},
        {D(2018, 8), 64, FALSE, 14, {1, 0, 0, 0, 1, 0}},
        {D(2018, 8), 0, FALSE, 1000, {0, 0, 0, 0, 0, 0}},
        {D(2018, 8), 0, FALSE, 4711, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        // 9 is no valid result, so an output that is not written shows up. Even the unknown group
        // 4711 must set all six to 0.
        std::array<std::int32_t, 6> o{9, 9, 9, 9, 9, 9};
        GetBeitragsgruppeBefreiungen(k.date, k.kind, 0, k.exempt, k.group, o[0], o[1], o[2], o[3], o[4], o[5]);
        EXPECT_EQ(o, k.out) << k.kind << "/" << k.group;
    }
}

// The allowance is multiplied by the share and then by the days over 30. Shares 0, 1 and 2 stand
// for one, two and three thirds.
TEST(BerDatenTest, CommuterAllowanceShares)
{
    // 168.00 small step 3, two thirds, 30 days.
    EXPECT_EQ(GetPendlerpauschaleAliquot(3, 1, D(2026, 3), 30), 11200);
    // 31 days count as a full month of 30, so no more than the whole allowance is paid.
    EXPECT_EQ(GetPendlerpauschaleAliquot(3, 2, D(2026, 3), 31), 16800);
    EXPECT_EQ(GetPendlerpauschaleAliquot(3, 2, D(2026, 3), 15), 8400);
    EXPECT_EQ(GetPendlerpauschaleAliquot(3, 9, D(2026, 3), 30), 16800);  // share past the end: whole
    // The table has the steps 0 to 7; a step past its end gives 0, unlike a share past the end.
    EXPECT_EQ(GetPendlerpauschaleAliquot(8, 2, D(2026, 3), 30), 0);
    // Before 2013 every share is the whole allowance.
    EXPECT_EQ(GetPendlerpauschaleAliquot(3, 0, D(2012, 3), 30), 16800);
    // Commuter euro: 40 km x 6.00 a year, a month is a twelfth.
    EXPECT_EQ(GetPendlereuroAliquot(2, 2, 40, D(2026, 3), 30), 2000);
    // A third of 20.00 is 6.666..., rounded to 6.67.
    EXPECT_EQ(GetPendlereuroAliquot(2, 0, 40, D(2026, 3), 30), 667);
    // Without a commuter allowance, step 0, there is no commuter euro either, whatever the
    // distance.
    EXPECT_EQ(GetPendlereuroAliquot(0, 2, 40, D(2026, 3), 30), 0);
    EXPECT_EQ(GetPendlerpauschaleBetrag(7, D(2022, 6)), 45900);
    EXPECT_EQ(GetPendlerpauschaleBetrag(8, D(2022, 6)), 0);
    EXPECT_EQ(AliquotTage30(100000, 15), 50000);
    // Days above 30 are capped, unlike in GetHoechstbeitragsgrundlage.
    EXPECT_EQ(AliquotTage30(100000, 31), 100000);
    EXPECT_EQ(AliquotTage360(360000, 30), 30000);
}

TEST(BerDatenTest, SoleEarnerCreditWithCountryFactors)
{
    CBerDaten c(D(2026, 1), TRUE);
    // Needed for GetFamilienbonusFaktor, which reads the global cursor; the credit is read through
    // c.
    g_BerDaten.SetPeriod(D(2026, 1));
    EXPECT_EQ(c.GetAVABBetrag(0, 0, nullptr), 0);
    EXPECT_EQ(c.GetAVABBetrag(1, 0, nullptr), 61200);
    // The amounts add up by child: 612.00 for the first, 216.00 for the second, 273.00 for the
    // third, 1101.00 together.
    EXPECT_EQ(c.GetAVABBetrag(3, 0, nullptr), 61200 + 21600 + 27300);
    const std::int32_t factors[] = {500, 1000};
    // The factors are in thousandths and apply child by child: 500 halves the first amount to
    // 306.00 and 1000 keeps the second. The third child has no factor and counts in full, which
    // makes 795.00.
    EXPECT_EQ(c.GetAVABBetrag(3, 2, factors), 30600 + 21600 + 27300);
    // In 2010 the credit is due without children too; in 2026 it is 0 in that case.
    EXPECT_EQ(CBerDaten(D(2010, 1), TRUE).GetAVABBetrag(0, 0, nullptr), 36400);
    EXPECT_EQ(GetFamilienbonusFaktor(27), 1000);
    g_BerDaten.SetPeriod(D(2021, 1));
    EXPECT_EQ(GetFamilienbonusFaktor(27), 464);
    EXPECT_EQ(GetFamilienbonusFaktor(999), 0);
    g_BerDaten.SetPeriod(D(2018, 1));
    // The table of factors begins with 2019, so 2018 finds nothing and gives 0.
    EXPECT_EQ(GetFamilienbonusFaktor(1), 0);
}

TEST(BerDatenTest, RetirementAges)
{
    // FALSE as the second argument is needed for 2001, which TRUE would refuse.
    CBerDaten old(D(2001, 5), FALSE), now(D(2026, 1), FALSE);
    EXPECT_EQ(old.GetPensionsalterMann(), 60);
    EXPECT_EQ(old.GetPensionsalterFrau(D(1950, 1)), 55);
    // The women's age is split over two calls, years and additional months: 55 years and 6 months
    // here. Callers must use both.
    EXPECT_EQ(old.GetPensionsalterMonateFrau(D(1950, 1)), 6);
    EXPECT_EQ(now.GetPensionsalterMann(), 65);
    // The step changes from one day to the next: born on 1 December 1963 the age is 60, born on
    // the 2nd it is 60 years and 6 months.
    struct Case {
        CDateTime birth;
        int years, months;
    } cases[] = {
        // The statutory half-year steps: a step runs from 2 December to 1 June
        // of the next year, so a birth in January keeps the December's age.
        {D(1963, 12, 1), 60, 0}, {D(1963, 12, 2), 60, 6},  {D(1964, 1, 15), 60, 6}, {D(1964, 6, 1), 60, 6},
        {D(1964, 6, 2), 61, 0},  {D(1967, 12, 31), 64, 6}, {D(1968, 6, 1), 64, 6},  {D(1968, 6, 2), 65, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(now.GetPensionsalterFrau(k.birth), k.years) << BerDatenJahr(k.birth);
        EXPECT_EQ(now.GetPensionsalterMonateFrau(k.birth), k.months) << BerDatenJahr(k.birth);
    }
}

TEST(BerDatenTest, GarnishmentHalfAmounts)
{
    CBerDaten c(D(2025, 1), TRUE);
    // Half of the first garnishment amount of 2025: 1273.00 / 2 = 636.50.
    EXPECT_EQ(c.GetPfaendungHalfAmount(0), 63650);
    EXPECT_EQ(c.GetPfaendungHalfAmount(14), 25);
}

TEST(BerDatenTest, EmploymentKindsAndTheirGroupLists)
{
    // The number of groups allowed for each kind, in the order of the table.
    struct Case {
        std::int32_t key;
        std::size_t groups;
    } cases[] = {{0, 197}, {128, 20}, {192, 20}, {64, 20}, {32, 40}, {160, 20},
                 {7, 8},   {8, 4},    {10, 1},   {11, 12}, {140, 6}};
    auto kinds = GetBerDatenZeitraeume()[0].Dienstverhaeltnisarten;
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(kinds.size(), std::size(cases));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i].Key, cases[i].key);
        EXPECT_EQ(kinds[i].Gruppen.size(), cases[i].groups) << kinds[i].Key;
        for (std::int32_t key : kinds[i].Gruppen)
            EXPECT_NE(key, 0) << kinds[i].Key;
    }
    // In 2026 the marginal kind's groups of the old vocabulary are unknown, except the
    // two flat-rate groups, which are derived there.
    g_BerDaten.SetPeriod(D(2026, 1));
    // FindDVA reads the global cursor as well, so it and FindBeitragsgruppe look at the same
    // period.
    for (std::int32_t key : FindDVA(128)->Gruppen) {
        const TBeitragsgruppe* g = FindBeitragsgruppe(key);
        if (key >= 20000000 || key == 68 || key == 247) {
            ASSERT_NE(g, nullptr) << key;
            // Known keys below 20000000 are the two flat-rate groups and must be marked as
            // derived; the new groups must not be.
            EXPECT_EQ(g->IsAbgeleitet(), key < 20000000) << key;
        } else {
            EXPECT_EQ(g, nullptr) << key;
        }
    }
}

TEST(BerDatenTest, BuiltInGroupTablesHaveTheirPublishedSize)
{
    for (std::size_t i = 0; i < g_BeitragsgruppenGenerationenCount; ++i) {
        const TBeitragsgruppenGeneration& g = g_BeitragsgruppenGenerationen[i];
        // The size is compared for these two generations only; the check of the vocabulary below
        // runs for each one.
        if (g.Ab == TBerDatenMonat{2018, 7} || g.Ab == TBerDatenMonat{2026, 1}) {
            EXPECT_EQ(g.Tabelle.size(), g.AnzahlVeroeffentlicht) << g.Ab.Jahr;
        }
        // Each period uses a table of its own vocabulary.
        const bool from2019 = g.Ab.Jahr >= 2019;
        // The first key stands for the whole table: keys from 20000000 on belong to the groups
        // introduced in 2019.
        EXPECT_EQ(g.Tabelle[0].Key >= 20000000, from2019) << g.Ab.Jahr;
    }
}

}  // namespace
