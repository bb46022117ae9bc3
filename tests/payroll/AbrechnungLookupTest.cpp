// What the calculation of a record asks of the database: the other records
// of the month, the employee's garnishments and the earlier lines of the
// year, each through its saved query.
#include "payroll/AbrechnungLookup.h"

#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/LohnartBetragDB.h"
#include "platform/dao/DaoEngine.h"
#include "platform/dao/JetSql.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Each test gets its own database with one seeded employee, adds records to it, and then compares
// what the lookups return with sums worked out by hand. Amounts go in as text with a decimal comma
// and come back as whole hundredths, so "0,50" is read as 50 and "2000,00" as 200000. The seeded
// employment already owns a March 2026 record, which the expected counts have to include.
class AbrechnungLookupTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because seeding the pattern employee writes through
        // m_seed.
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }
    LONG Abrechnung(LONG einAustritt, const std::string& monat, const TWerte& werte = {})
    {
        return MusterAbrechnung(m_seed, m_muster, monat, werte, einAustritt);
    }
    std::string N(LONG n) { return std::to_string(n); }

    TMusterAngestellter m_muster;
};

TEST_F(AbrechnungLookupTest, OtherRecordsOfTheMonth)
{
    const LONG e1 = m_muster.EinAustritt;
    const LONG e2 = m_seed.EinAustritt(m_muster.Dienstnehmer, "01.01.2026");
    const LONG fremd =
        m_seed.EinAustritt(m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, {{"Nr", "2"}}), "01.01.2026");
    // The odd amounts of the records that must stay out (7,77, 9,99, 5,55, 4,44) make a wrongly
    // included one visible in the sum.
    const LONG basis = Abrechnung(e1, "01.03.2026", {{"FB68_1", "7,77"}, {"BMGLSVLfd", "7,00"}});
    const LONG aktuell = Abrechnung(e1, "01.03.2026", {{"AufrollungAbrechnungNr", N(basis)}, {"FB68_1", "9,99"}});
    Abrechnung(e1, "01.03.2026",
               {{"FB68_1", "0,50"},
                {"Ueberstunden", "2,00"},
                {"FB68_6", "1,00"},
                {"BMGLSVLfd", "2000,00"},
                {"BMGLSVSZ", "10,00"}});
    Abrechnung(e2, "01.03.2026", {{"FB68_1", "1,00"}, {"FB68_2", "3,00"}, {"BMGLSVLfd", "1000,00"}});
    // Same month and employment as the records that count; only AufgerolltMonat keeps this one out
    // of every sum below.
    Abrechnung(e1, "01.03.2026", {{"AufgerolltMonat", "01.05.2026"}, {"FB68_1", "9,99"}, {"BMGLSVLfd", "9,00"}});
    Abrechnung(fremd, "01.03.2026", {{"FB68_1", "5,55"}, {"BMGLSVLfd", "5,00"}});
    Abrechnung(e1, "01.02.2026", {{"FB68_1", "4,44"}, {"BMGLSVLfd", "4,00"}});

    // The key names the current record and its base record, and both are left out. For the
    // allowances that leaves the pattern's record, the one with 0,50 and the second employment's
    // with 1,00: three records and 150.
    const TAbrechnungSchluessel abr = {CDateTime(2026, 3, 1), e1, aktuell, basis, m_muster.Dienstnehmer};
    CAbrechnungLookup lookup(&m_db, abr);
    TLohnCalcFreibetraege68 fb;
    ASSERT_TRUE(lookup.GetFreibetraege68Monat(fb)) << LastMessage();
    // The pattern's record and one more of the employment, and the record of
    // the second employment.
    EXPECT_EQ(fb.SummeFB68_1, 150);
    EXPECT_EQ(fb.SummeFB68_1Ueber, 0);
    EXPECT_EQ(fb.AnzahlUeberstunden68_2, 200);
    EXPECT_EQ(fb.SummeFB68_2, 300);
    EXPECT_EQ(fb.SummeFB68_6, 100);
    EXPECT_EQ(fb.AnzahlAbrechnungen, 3);
    TLohnCalcMonatSV sv;
    ASSERT_TRUE(lookup.GetSVMonat(sv));
    EXPECT_EQ(sv.SummeBMGLSVLfd, 200000);  // the employment's own other records only
    EXPECT_EQ(sv.SummeBMGLSVSZ, 1000);
    EXPECT_EQ(sv.AnzahlAbrechnungen, 2);

    // A record not yet stored and not a retro-calculation: the base record
    // counts as another record of the month.
    CAbrechnungLookup neu(&m_db, {CDateTime(2026, 3, 1), e1, EMPTY_LONG, EMPTY_LONG, m_muster.Dienstnehmer});
    // With both record keys empty nothing is excluded, so basis (777) and aktuell (999) join the
    // three records from before, giving five. The bases of the month rise from two to four, since
    // the second employment never counts there. The structs are reused, so the calls must replace
    // the old values rather than add to them.
    ASSERT_TRUE(neu.GetFreibetraege68Monat(fb));
    EXPECT_EQ(fb.AnzahlAbrechnungen, 5);
    EXPECT_EQ(fb.SummeFB68_1, 150 + 777 + 999);
    ASSERT_TRUE(neu.GetSVMonat(sv));
    EXPECT_EQ(sv.AnzahlAbrechnungen, 4);

    // Nothing else in the month: zeros, no failure; likewise for a month
    // whose only record of the employment is rolled up, and for a record
    // without month or employment.
    CAbrechnungLookup allein(&m_db, {CDateTime(2026, 7, 1), e1, aktuell, basis, m_muster.Dienstnehmer});
    ASSERT_TRUE(allein.GetFreibetraege68Monat(fb));
    EXPECT_EQ(fb.AnzahlAbrechnungen, 0);
    EXPECT_EQ(fb.SummeFB68_1, 0);
    Abrechnung(e2, "01.05.2026", {{"AufgerolltMonat", "01.06.2026"}, {"BMGLSVLfd", "8,00"}});
    const TAbrechnungSchluessel ohneAndere[] = {
        {CDateTime(2026, 7, 1), e1, aktuell, basis, m_muster.Dienstnehmer},
        {CDateTime(2026, 5, 1), e2, EMPTY_LONG, EMPTY_LONG, m_muster.Dienstnehmer},
        {CDateTime(), e1, EMPTY_LONG, EMPTY_LONG, m_muster.Dienstnehmer},
        {CDateTime(2026, 3, 1), EMPTY_LONG, EMPTY_LONG, EMPTY_LONG, m_muster.Dienstnehmer},
    };
    for (const TAbrechnungSchluessel& k : ohneAndere) {
        // Starting from non-zero values proves that the lookup itself writes the zeros, even for a
        // key without month or employment.
        sv = {1, 2, 3};
        ASSERT_TRUE(CAbrechnungLookup(&m_db, k).GetSVMonat(sv)) << LastMessage();
        EXPECT_EQ(sv.SummeBMGLSVLfd, 0);
        EXPECT_EQ(sv.SummeBMGLSVSZ, 0);
        EXPECT_EQ(sv.AnzahlAbrechnungen, 0);
    }
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// A payroll run asks for the allowances of the month once or twice per
// employee while it writes the month's records: the engine must reach them
// through the employee's employments, not read the whole month each time.
TEST_F(AbrechnungLookupTest, TheAllowancesOfTheMonthAreReadThroughTheEmployeesEmployments)
{
    CDaoQueryDefInfo info;
    m_db.GetQueryDefInfo("VFreibetraege68Monat", info);
    // The saved query is Jet SQL, so it is translated before SQLite can explain it. EXPLAIN QUERY
    // PLAN only describes the access path, so the query's parameters can stay unbound.
    const std::string sql = "EXPLAIN QUERY PLAN " + TranslateJetSql(info.m_strSQL);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(m_db.Engine().Handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    std::string plan;
    // Column 3 of a plan row is its readable detail text; the rows are joined so that one search
    // covers the whole plan.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        plan += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)) + std::string("\n");
    sqlite3_finalize(stmt);
    EXPECT_NE(
        plan.find("SEARCH Abrechnung USING INDEX IDX_Abrechnung_EinAustrittNr_Monat (EinAustrittNr=? AND Monat=?)"),
        std::string::npos)
        << plan;
    // The trailing space matters: it ends the index name, so that a longer name beginning with the
    // same text does not match.
    EXPECT_EQ(plan.find("IDX_Abrechnung_Monat "), std::string::npos) << plan;
}

// An automatic run may answer the question for the bases of the month again
// without the query, but only while nothing in the file has changed: every
// record written or rolled back in between shows.
TEST_F(AbrechnungLookupTest, InsideARunTheBasesOfTheMonthFollowEveryChangeOfTheFile)
{
    const LONG e1 = m_muster.EinAustritt;
    Abrechnung(e1, "01.03.2026", {{"BMGLSVLfd", "2000,00"}});
    const TAbrechnungSchluessel neu = {CDateTime(2026, 3, 1), e1, EMPTY_LONG, EMPTY_LONG, m_muster.Dienstnehmer};
    // Each call builds a new lookup, so an answer reused between calls cannot come from the lookup
    // object itself. The check inside is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    auto summe = [&] {
        TLohnCalcMonatSV sv;
        EXPECT_TRUE(CAbrechnungLookup(&m_db, neu).GetSVMonat(sv)) << LastMessage();
        return sv.SummeBMGLSVLfd;
    };
    ASSERT_TRUE(m_db.BeginTrans());
    {
        // The run context lives only inside this block and is gone before the outer transaction is
        // committed.
        CLaufKontext lauf(&m_db, 1);
        const LONGLONG vorher = summe();
        // Nothing was written since the first call, so the repeated answer must be the same
        // whether or not the query runs again.
        EXPECT_EQ(summe(), vorher);
        Abrechnung(e1, "01.03.2026", {{"BMGLSVLfd", "10,00"}});
        EXPECT_EQ(summe(), vorher + 1000);
        // The inner transaction covers only the 5,00 record. The sum goes from +1000 to +1500 and,
        // after the rollback, back to +1000, so undoing a write has to invalidate a remembered
        // answer just as writing does.
        ASSERT_TRUE(m_db.BeginTrans());
        Abrechnung(e1, "01.03.2026", {{"BMGLSVLfd", "5,00"}});
        EXPECT_EQ(summe(), vorher + 1500);
        ASSERT_TRUE(m_db.Rollback());
        EXPECT_EQ(summe(), vorher + 1000);
    }
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

TEST_F(AbrechnungLookupTest, GarnishmentsOfTheEmployee)
{
    const LONG dn = m_muster.Dienstnehmer;
    const LONG kind1 = m_seed.Angehoeriger(dn, "Berta", "10.02.2012");
    const LONG kind2 = m_seed.Angehoeriger(dn, "Carl", "10.02.2014");
    const LONG kind3 = m_seed.Angehoeriger(dn, "Dora", "10.02.2016");
    m_seed.Pfaendung(dn, {{"Art", "1"}, {"AngehoerigerNr", N(kind1)}});
    m_seed.Pfaendung(dn, {{"Art", "2"}, {"AngehoerigerNr", N(kind1)}});
    m_seed.Pfaendung(dn, {{"Art", "1"}, {"AngehoerigerNr", N(kind2)}});
    // The third child appears only in a closed and an inactive garnishment, so it must raise
    // neither the number of garnishments nor that of relatives.
    m_seed.Pfaendung(dn, {{"Art", "1"}, {"AngehoerigerNr", N(kind3)}, {"Abgeschlossen", "J"}});
    m_seed.Pfaendung(dn, {{"Art", "1"}, {"AngehoerigerNr", N(kind3)}, {"Inaktiv", "J"}});
    m_seed.Pfaendung(dn, {{"Art", "0"}});
    m_seed.Pfaendung(dn, {{"Art", "3"}, {"Datum", "01.05.2026"}});

    CAbrechnungLookup lookup(&m_db, {CDateTime(2026, 3, 1), m_muster.EinAustritt, m_muster.Abrechnung, EMPTY_LONG, dn});
    LONG anzahl = -1;
    // Of the seven garnishments, the closed one, the inactive one and the one dated 1 May drop
    // out, which leaves four in March. Asked for 1 May the dated one counts too, so the date limit
    // is inclusive.
    ASSERT_TRUE(lookup.GetPfaendungAnzahl(CDateTime(2026, 3, 1), anzahl)) << LastMessage();
    EXPECT_EQ(anzahl, 4);
    ASSERT_TRUE(lookup.GetPfaendungAnzahl(CDateTime(2026, 5, 1), anzahl));
    EXPECT_EQ(anzahl, 5);
    BOOL zeile = FALSE;
    // The open garnishments that name a relative name the first child twice and the second once;
    // the result is 2, not 3. The flag tells whether a row was found at all, separately from the
    // number.
    ASSERT_TRUE(lookup.GetUHFAnzahlAngehoerige(zeile, anzahl)) << LastMessage();
    EXPECT_TRUE(zeile);
    EXPECT_EQ(anzahl, 2);

    const LONG ohne = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, {{"Nr", "2"}});
    // The key keeps the pattern's employment but names another employee. Zero garnishments
    // therefore show that the employee decides, not the employment.
    CAbrechnungLookup ohnePfaendung(&m_db, {CDateTime(2026, 3, 1), m_muster.EinAustritt, EMPTY_LONG, EMPTY_LONG, ohne});
    ASSERT_TRUE(ohnePfaendung.GetPfaendungAnzahl(CDateTime(2026, 3, 1), anzahl));
    EXPECT_EQ(anzahl, 0);
    // The flag is still TRUE from the previous lookup, so the call has to reset it when there is
    // no row.
    ASSERT_TRUE(ohnePfaendung.GetUHFAnzahlAngehoerige(zeile, anzahl));
    EXPECT_FALSE(zeile);
    EXPECT_EQ(anzahl, 0);
}

TEST_F(AbrechnungLookupTest, EarlierLinesOfTheYearForTheSpecialPayments)
{
    const LONG e1 = m_muster.EinAustritt;
    const LONG gehalt = m_muster.Gehalt;
    const LONG sonderzahlung = m_seed.Lohnart("200", {{"SV", "2"}, {"LSt", "2"}, {"SZAliquot", "2"}});
    const LONG sonstige = m_seed.Lohnart("900");
    const LONG jan = Abrechnung(e1, "01.01.2026", {{"Wochenstunden", "38,50"}});
    m_seed.AbrLohnart(jan, gehalt, "3000,00");
    m_seed.AbrLohnart(jan, sonderzahlung, "1500,00");
    m_seed.AbrLohnart(jan, sonstige, "10,00");
    const LONG feb1 = Abrechnung(e1, "01.02.2026", {{"SVTage", "15"}});
    m_seed.AbrLohnart(feb1, gehalt, "1000,00");
    const LONG feb2 = Abrechnung(e1, "01.02.2026", {{"SVTage", "15"}});
    m_seed.AbrLohnart(feb2, gehalt, "1100,00");
    // This line lies in the previous year and the next one in a rolled-up January record; neither
    // may appear among the expected rows.
    m_seed.AbrLohnart(Abrechnung(e1, "01.12.2025"), gehalt, "1,00");
    m_seed.AbrLohnart(Abrechnung(e1, "01.01.2026", {{"AufgerolltMonat", "01.02.2026"}}), gehalt, "2,00");
    // The pattern's own March record has the smallest key of its month.
    const LONG aktuell = Abrechnung(e1, "01.03.2026");
    // Stored after the current record, this March line is not expected either, while the pattern's
    // March record with the smaller key is. Within the current month the order of the keys decides
    // what counts as earlier.
    m_seed.AbrLohnart(Abrechnung(e1, "01.03.2026"), gehalt, "3,00");

    // CLohnartBetragDB receives only the database and no record key, so the record objects must be
    // created and placed on the current record before it is asked.
    ErstelleDatensatzobjekte();
    Positioniere(aktuell);
    CLohnartBetragDB db(&m_db);
    std::vector<TSZAliquotZeile> zeilen;
    ASSERT_TRUE(db.GetSZAliquotZeilen(FALSE, zeilen)) << LastMessage();
    // January gives one row for each of its three lines: salary as base with 30 days, special
    // payment under SZ, and the other wage type with zeros. The days stand only on the salary row,
    // so adding up the rows does not count them three times. February's two records stay separate,
    // with 15 days each.
    struct TErwartet {
        LONGLONG BMGL, SZ;
        LONG Tage;
        CDateTime Monat;
        LONG Nr;
    } erwartet[] = {
        {300000, 0, 30, CDateTime(2026, 1, 1), jan},  {0, 150000, 0, CDateTime(2026, 1, 1), jan},
        {0, 0, 0, CDateTime(2026, 1, 1), jan},        {100000, 0, 15, CDateTime(2026, 2, 1), feb1},
        {110000, 0, 15, CDateTime(2026, 2, 1), feb2}, {300000, 0, 30, CDateTime(2026, 3, 1), m_muster.Abrechnung},
    };
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(zeilen.size(), std::size(erwartet));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen[i].SummeBMGL, erwartet[i].BMGL);
        EXPECT_EQ(zeilen[i].SummeSZ, erwartet[i].SZ);
        EXPECT_EQ(zeilen[i].SummeSVTage, erwartet[i].Tage);
        EXPECT_EQ(zeilen[i].Monat, erwartet[i].Monat);
        EXPECT_EQ(zeilen[i].AbrechnungNr, erwartet[i].Nr);
        // The field holds the key of the employment rather than a yes or no, and it is set on all
        // six rows, not just on February's.
        EXPECT_EQ(zeilen[i].Tageweise, e1);  // two records in February
    }
    EXPECT_EQ(zeilen[0].Wochenstunden, 3850);

    // Without the history of the employment nothing is found.
    ASSERT_TRUE(db.GetSZAliquotZeilen(TRUE, zeilen));
    EXPECT_TRUE(zeilen.empty());

    TSZAliquotAbrechnung abr;
    ASSERT_TRUE(db.GetAbrechnung(abr));
    EXPECT_EQ(abr.Monat, CDateTime(2026, 3, 1));
    // The current record has no AufrollungMonat of its own, and its own month is returned in that
    // place.
    EXPECT_EQ(abr.AufrollungMonat, CDateTime(2026, 3, 1));
    EXPECT_EQ(abr.Eintritt, CDateTime(2015, 3, 1));
    EXPECT_TRUE(abr.Austritt.IsEmpty());
    m_pAbr->CancelUpdate();
}

}  // namespace
