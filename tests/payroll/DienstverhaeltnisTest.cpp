// The small operations on a payroll record and its employment: base values
// of the standard amounts, pro-rating to the wage-tax days, the sickness
// slips of a record, the last pay of a casual employment's exit
// registration and short engagements.
#include "payroll/Dienstverhaeltnis.h"

#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/ECardGebuehr.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

class DienstverhaeltnisTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }

    // Sets typed values into the current row of a record (the edit buffer).
    static void Setze(CDBData* record, const TWerte& werte)
    {
        // The texts go through the field's own conversion, so amounts are written with a decimal
        // comma, as in "1730,00".
        for (const auto& [spalte, wert] : werte)
            record->FindField(spalte.c_str())->SetText(wert);
    }

    TMusterAngestellter m_muster;
};

// One set of employee values and the base values expected from it, in cents and in the order of
// the array GetTeiler fills.
struct TTeilerFall {
    const char* pszName;
    TWerte Dienstnehmer;
    LONGLONG Erwartet[LOHNART_TEILER];
};

TEST_F(DienstverhaeltnisTest, BaseValuesOfTheStandardAmounts)
{
    // Entries 2 to 5 are a quarter, half, three quarters and the whole of the hourly rate, entry 6
    // the daily rate: 173000 / 30 = 5766,67, rounded to 5767. Each part is rounded from the
    // unrounded rate: 200000 / 143 = 1398,60 gives 1399, but its half is 699,30 and so 699, where
    // half of 1399 would round to 700. An empty or zero divisor gives 0 in the entries that need
    // it. Entries 8 to 12 do not depend on the employee and are the same in each row.
    const TTeilerFall faelle[] = {
        {"1730,00 on 173 hours is 10,00 an hour",
         {{"Monatsentgelt", "1730,00"},
          {"UeStTeiler", "173,00"},
          {"Tagesteiler", "30,00"},
          {"Stundenentgelt", "11,50"}},
         {0, 173000, 250, 500, 750, 1000, 5767, 1150, 310000, 320000, 330000, 150000, 4200}},
        {"2000,00 on 143 hours",
         {{"Monatsentgelt", "2000,00"}, {"UeStTeiler", "143,00"}, {"Tagesteiler", ""}, {"Stundenentgelt", ""}},
         {0, 200000, 350, 699, 1049, 1399, 0, 0, 310000, 320000, 330000, 150000, 4200}},
        {"no divisor: nothing and no message",
         {{"Monatsentgelt", "1730,00"}, {"UeStTeiler", ""}, {"Tagesteiler", "0,00"}, {"Stundenentgelt", ""}},
         {0, 173000, 0, 0, 0, 0, 0, 0, 310000, 320000, 330000, 150000, 4200}},
    };
    Bearbeite(m_muster.Abrechnung);
    CDBData* lohnart = FindLiveRecord(DBID_LOHNART);
    ASSERT_TRUE(lohnart->SeekKey(m_muster.Gehalt));
    Setze(lohnart, {{"StandardFix", "42,00"}});
    CAbrechnungCalc calc(ABRMODUS_STANDARDLOHNARTEN);
    calc.SchnittBMGL[0] = 310000;
    calc.SchnittBMGL[1] = 320000;
    calc.SchnittBMGL[2] = 330000;
    calc.SchnittBMGL[3] = 300000;  // window 4 is a sum of two months
    calc.SchnittMonate = 2;
    calc.SummeSchnittLohnarten = 150000;
    for (const TTeilerFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // The employee's values stay from one case to the next, so each case sets all four fields,
        // the empty ones too.
        Setze(FindLiveRecord(DBID_DIENSTNEHMER), f.Dienstnehmer);
        LONGLONG teiler[LOHNART_TEILER] = {};
        // Drops what the host recorded before, so that the check for no message below covers this
        // case only.
        m_host.ClearRecords();
        GetTeiler(&calc, lohnart, teiler);
        for (int i = 0; i < LOHNART_TEILER; ++i)
            EXPECT_EQ(teiler[i], f.Erwartet[i]) << "entry " << i;
        EXPECT_TRUE(m_host.Messages().empty());
    }
}

struct TAliquotFall {
    const char* pszName;
    TWerte Zeile;
    BYTE Neu, Alt;
    const char* pszMenge;
    const char* pszBetrag;
};

// The amount follows the ratio of new to old wage-tax days, and so does the quantity where there
// is one. 300001 cents * 15 / 30 is 150000,5 and rounds up to 1.500,01. With a quantity, 2,00
// becomes 1,00 and 24,69 becomes 12,345, rounded to 12,35. Old days of 0 leave the line as it is,
// as there is no ratio to form.
TEST_F(DienstverhaeltnisTest, LinesMarkedForProRatingFollowTheWageTaxDays)
{
    const TAliquotFall faelle[] = {
        {"amount halves, rounded", {{"autoaliquot", "J"}, {"Betrag", "3000,01"}}, 15, 30, "", "1.500,01"},
        {"quantity and rate",
         {{"autoaliquot", "J"}, {"Menge", "2,00"}, {"Satz", "12,345"}, {"Betrag", "24,69"}},
         15,
         30,
         "1,00",
         "12,35"},
        {"not marked", {{"autoaliquot", "N"}, {"Betrag", "3000,00"}}, 15, 30, "", "3.000,00"},
        {"no days before", {{"autoaliquot", "J"}, {"Betrag", "3000,00"}}, 15, 0, "", "3.000,00"},
        {"same days", {{"autoaliquot", "J"}, {"Betrag", "3000,00"}}, 30, 30, "", "3.000,00"},
    };
    Bearbeite(m_muster.Abrechnung);
    CDBData* zeile = FindLiveRecord(DBID_ABRLOHNART);
    ASSERT_TRUE(zeile->SeekKey(m_muster.Zeile));
    for (const TAliquotFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        ASSERT_TRUE(zeile->Edit());
        // Quantity and rate are emptied first, so that a case without them does not work with
        // those of the stored line; the case's own values go over this.
        Setze(zeile, {{"Menge", ""}, {"Satz", ""}});
        Setze(zeile, f.Zeile);
        ASSERT_TRUE(AliquotLohnart(zeile, f.Neu, f.Alt));
        EXPECT_EQ(zeile->FindField("Menge")->GetDisplayText(), f.pszMenge);
        EXPECT_EQ(zeile->FindField("Betrag")->GetDisplayText(), f.pszBetrag);
        // Nothing of a case is stored: the next one, and the part below the loop, start from the
        // seeded line again.
        ASSERT_TRUE(zeile->CancelUpdate());
    }

    // Through the record: the stored line follows the record's new days.
    ASSERT_TRUE(zeile->Edit());
    Setze(zeile, {{"autoaliquot", "J"}});
    ASSERT_TRUE(zeile->Update());
    // UpdateAutoAliquot gets the old days as its argument and takes the new ones from the record,
    // so LStTage has to be set before the call. The count reads the database and so proves that
    // the halved amount was stored.
    CTypePtr<CByte>(m_pAbr, "LStTage") = 15;
    ASSERT_TRUE(UpdateAutoAliquot(30));
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Betrag = 150000"), 1);
}

// Assigning takes two steps for a new record. AssignKScheine can only mark the slips while the
// record has no number; after Update, SetKScheinAbrechnungNr writes the number and clears the
// marks. Marks of other employees must survive both steps.
TEST_F(DienstverhaeltnisTest, ANewRecordMarksTheSlipsUpToTheReferenceDayAndCountsThem)
{
    Optionen({{"KScheinStichtag", "15"}});
    const LONG dn = m_muster.Dienstnehmer;
    const LONG anderer = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, {{"Nr", "2"}});
    auto schein = [&](LONG dienstnehmer, const std::string& datum, const TWerte& werte = {}) {
        TWerte alle = {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Datum", datum}};
        alle.insert(alle.end(), werte.begin(), werte.end());
        return m_seed.Zeile(DBID_KSCHEINPRAKT, alle);
    };
    // With reference day 15 the slip of the 10th is due and the one of the 20th is not. The
    // holiday slip is marked but enters neither count, and the slip with a fee of 1 goes to
    // AnzahlKSGBar instead of AnzahlKSG.
    const LONG faellig = schein(dn, "10.03.2026");
    const LONG spaeter = schein(dn, "20.03.2026");
    const LONG urlaub = schein(dn, "05.03.2026", {{"Urlaub", "J"}});
    const LONG bar = schein(dn, "01.03.2026", {{"Gebuehr", "1"}});
    // A slip another record marked and never numbered.
    const LONG fremd = schein(anderer, "02.03.2026", {{"Markiert", "J"}});

    Bearbeite(m_muster.Abrechnung);
    ASSERT_TRUE(m_pAbr->AddNew());
    FuelleFelder(m_pAbr, MusterAbrechnungWerte());
    FuelleFelder(m_pAbr, {{"EinAustrittNr", std::to_string(m_muster.EinAustritt)},
                          {"BetriebNr", std::to_string(m_muster.Betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(m_muster.Gemeinde)},
                          {"Monat", "01.03.2026"},
                          {"Datum", "01.03.2026"}});
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(AssignKScheine(&calc)) << LastMessage();
    EXPECT_EQ(calc.AnzahlKSG, 1);
    EXPECT_EQ(calc.AnzahlKSGBar, 1);
    // Four marks: the three slips of this employee up to the 15th and the one of the other
    // employee that was marked from the start.
    EXPECT_EQ(Count("FROM KScheinPrakt WHERE Markiert <> 0"), 4);
    EXPECT_EQ(Count("FROM KScheinPrakt WHERE Markiert <> 0 AND KScheinPraktNr = " + std::to_string(spaeter)), 0);

    // Saved: the record's own slips get its number, the other mark stays.
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    // The number is read only after Update, when the new record has been stored.
    const LONG neu = CTypePtr<CKey>(m_pAbr, "AbrechnungNr").GetValue();
    ASSERT_TRUE(SetKScheinAbrechnungNr(neu));
    for (LONG nr : {faellig, urlaub, bar})
        EXPECT_EQ(Count("FROM KScheinPrakt WHERE Markiert = 0 AND AbrechnungNr = " + std::to_string(neu) +
                        " AND KScheinPraktNr = " + std::to_string(nr)),
                  1);
    EXPECT_EQ(Count("FROM KScheinPrakt WHERE Markiert <> 0 AND AbrechnungNr IS NULL AND KScheinPraktNr = " +
                    std::to_string(fremd)),
              1);

    // A retro-calculation record counts the slips of the record it
    // recalculates and assigns none.
    const LONG aufrollung =
        MusterAbrechnung(m_seed, m_muster, "01.03.2026",
                         {{"AufrollungAbrechnungNr", std::to_string(neu)}, {"AufrollungMonat", "01.04.2026"}});
    // A further slip before the reference day, which an ordinary record would take. The
    // retro-calculation leaves it, so two slips end without number and mark: this one and that of
    // the 20th.
    schein(dn, "11.03.2026");
    Positioniere(aufrollung);
    CAbrechnungCalc retro(ABRMODUS_AUFROLLUNG);
    ASSERT_TRUE(AssignKScheine(&retro)) << LastMessage();
    EXPECT_EQ(retro.AnzahlKSG, 1);
    EXPECT_EQ(retro.AnzahlKSGBar, 1);
    EXPECT_EQ(Count("FROM KScheinPrakt WHERE AbrechnungNr IS NULL AND Markiert = 0"), 2);
}

// Day 31 does not exist in February 2026, so the limit becomes the 28th and the slip of that day
// still counts. The record already has a number here, so the slip gets it at once, without the
// step through a mark. The slip lies in the second table, KScheinZahn, which AssignKScheine
// handles as well.
TEST_F(DienstverhaeltnisTest, TheReferenceDayOfAShortMonthIsItsLastDay)
{
    Optionen({{"KScheinStichtag", "31"}});
    m_seed.Zeile(DBID_KSCHEINZAHN,
                 {{"DienstnehmerNr", std::to_string(m_muster.Dienstnehmer)}, {"Datum", "28.02.2026"}});
    const LONG februar = MusterAbrechnung(m_seed, m_muster, "01.02.2026");
    Bearbeite(februar);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(AssignKScheine(&calc)) << LastMessage();
    EXPECT_EQ(calc.AnzahlKSG, 1);
    EXPECT_EQ(Count("FROM KScheinZahn WHERE AbrechnungNr = " + std::to_string(februar)), 1);
}

// The state of the exit registration before the call, the answer to the question if one is
// expected, and the pay it must show afterwards.
struct TAbmeldungFall {
    const char* pszName;
    const char* pszDienstverh;
    const char* pszGeldbezuegeEnde;
    const char* pszExportiert;
    int nAntwort;  // 0: no question expected
    const char* pszErwartet;
};

// The question comes only when the registration was exported and already holds a different pay. An
// empty pay is filled without asking, even after the export, and one not yet exported is simply
// overwritten. Employment kinds 32 and 160 count as casual here; 0 and empty leave the
// registration alone.
TEST_F(DienstverhaeltnisTest, TheLastPayOfACasualEmploymentGoesToItsExitRegistration)
{
    const TAbmeldungFall faelle[] = {
        {"same pay: nothing asked, nothing written", "32", "1500,00", "05.04.2026", 0, "1.500,00"},
        {"not exported", "32", "1000,00", "", 0, "1.500,00"},
        {"no pay yet", "160", "", "05.04.2026", 0, "1.500,00"},
        {"exported, kept", "32", "1000,00", "05.04.2026", IDNO, "1.000,00"},
        {"exported, updated", "32", "1000,00", "05.04.2026", IDYES, "1.500,00"},
        {"no casual employment", "0", "1000,00", "", 0, "1.000,00"},
        {"empty employment kind: no casual one", "", "1000,00", "", 0, "1.000,00"},
    };
    for (const TAbmeldungFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        Bearbeite(m_muster.Abrechnung);
        CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
        ASSERT_TRUE(ea->Edit());
        FuelleFelder(ea, {{"Austritt", "31.03.2026"},
                          {"GeldbezuegeEnde", f.pszGeldbezuegeEnde},
                          {"AbmeldungExportAm", f.pszExportiert}});
        ASSERT_TRUE(ea->Update());
        // Kind and pay stand only in the record's edit buffer, which is what
        // UpdateAbmeldungEntgelt is given; the CancelUpdate at the end of the loop drops them.
        FuelleFelder(m_pAbr, {{"Dienstverh", f.pszDienstverh}, {"BMGLSVLfdBrutto", "1500,00"}});
        m_host.ClearRecords();
        // An answer is prepared only where a question is due, and the message count below checks
        // that no other case asks.
        if (f.nAntwort)
            m_host.AnswerMessageBox(f.nAntwort);
        ASSERT_TRUE(UpdateAbmeldungEntgelt(m_pAbr));
        EXPECT_EQ(m_host.Messages().size(), f.nAntwort ? 1u : 0u);
        // The employment is sought again by its key before the pay is read, so the check does not
        // depend on where the call left the record.
        ASSERT_TRUE(ea->SeekKey(m_muster.EinAustritt));
        EXPECT_EQ(ea->FindField("GeldbezuegeEnde")->GetDisplayText(), f.pszErwartet);
        ASSERT_TRUE(m_pAbr->CancelUpdate());
    }
}

// Both days count: 3 to 6 March is four days and short, 3 to 7 March is five and not. 30 March to
// 1 April is only three days but crosses the end of a month, so it is not short either. Without an
// exit date the result is FALSE.
TEST(Dienstverhaeltnis, ShortEngagements)
{
    EXPECT_TRUE(IstKurzerEinAustritt(CDateTime(2026, 3, 3), CDateTime(2026, 3, 6)));
    EXPECT_FALSE(IstKurzerEinAustritt(CDateTime(2026, 3, 3), CDateTime(2026, 3, 7)));
    EXPECT_FALSE(IstKurzerEinAustritt(CDateTime(2026, 3, 30), CDateTime(2026, 4, 1)));
    EXPECT_FALSE(IstKurzerEinAustritt(CDateTime(2026, 3, 3), CDateTime()));
}

// An unknown number gives FALSE and a message with that number. A successful seek also moves the
// employee record to the owner of the employment, which the last line checks.
TEST_F(DienstverhaeltnisTest, AnEmploymentThatIsNotThereIsNamed)
{
    ErstelleDatensatzobjekte();
    EXPECT_FALSE(SeekEinAustritt(4711, FALSE, CDateTime(2026, 3, 1)));
    EXPECT_EQ(LastMessage(), "Der Ein-/Austritt Nr. 4711 wurde nicht gefunden!");
    ASSERT_TRUE(SeekEinAustritt(m_muster.EinAustritt, FALSE, CDateTime(2026, 3, 1)));
    EXPECT_EQ(CTypePtr<CKey>(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr").GetValue(), m_muster.Dienstnehmer);
}

}  // namespace
