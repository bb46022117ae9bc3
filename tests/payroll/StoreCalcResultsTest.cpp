// The results of a calculation written into the payroll record, and the
// change list the user confirms before a recalculated record is saved.
#include "payroll/StoreCalcResults.h"

#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungText.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-built calculation results to StoreCalcResults and checks both the columns written and
// the change lines returned. A test seeds a payroll record, creates the record objects and
// positions them before it stores, because the helpers work on the shared live record m_pAbr. What
// is stored stays an unsaved edit of that object until Update; CancelUpdate drops it. The
// remaining tests cover the choice of the reduction slot, the single setters, the clearing of
// retroactive sums and the reset of the calculation state.
class StoreCalcResultsTest : public PayrollDbTest {
protected:
    // The sample employee is seeded on the first call only, so further months in a loop become
    // records of the same employee.
    LONG Abrechnung(const std::string& monat, const TWerte& werte = {})
    {
        if (!m_muster.Abrechnung)
            m_muster = SeedMusterAngestellter(m_seed);
        return MusterAbrechnung(m_seed, m_muster, monat, werte);
    }
    // Each call uses a new CAbrechnungCalc, so the returned text holds the lines of this call
    // alone. Without previous the record is compared with its own current contents, unsaved values
    // included.
    std::string Store(const TLohnCalcResult& r, CDBData* previous = nullptr, BYTE interaktiv = 0)
    {
        CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
        calc.Interaktiv = interaktiv;
        StoreCalcResults(m_pAbr, r, calc, previous ? previous : m_pAbr);
        return calc.AenderungText;
    }
    // Reads the record object and not the table, so values are visible before Update.
    LONGLONG Geld(const char* spalte) { return CTypePtr<CMoney>(m_pAbr, spalte).GetValue(); }
    LONG Zahl(const char* spalte) { return CTypePtr<CLong>(m_pAbr, spalte).GetValue(); }

    TMusterAngestellter m_muster;
};

TLohnCalcResult Ergebnis()
{
    // Value initialization zeroes every field not set below; against a new record those give no
    // change line.
    TLohnCalcResult r{};
    r.ZeitraumMonat = 1;
    r.KSG = 500;
    r.AufloesungsAbgabeGruppe = 3;
    r.Brutto = 300000;
    // Slot 1 is the one that counts for 2026: from 2019 on slot 0 is passed over.
    r.AVMinderungLfd[1] = 1000;
    r.AVMinderungGruppeLfd[1] = 904;
    r.BMGLSVLfdBrutto = 300000;
    r.Ueberstunden = 250;
    r.BMGLBVLfd = 300000;
    r.FamilienbonusPlus = 12500;
    return r;
}

TEST_F(StoreCalcResultsTest, FirstCalculationListsEveryChangedColumnInOrder)
{
    const LONG abr = Abrechnung("01.03.2026");
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    // A line is label, old value, new value and difference, separated by tabs. Flags and the group
    // number leave the difference empty but keep its tab. Lines are joined by a line break, with
    // none after the last. KSG of 500 appears as 5,00 under its label for months from 2019 on.
    EXPECT_EQ(Store(Ergebnis()), "ZeitraumMonat\tFalsch\tWahr\t\n"
                                 "Minderung AV rückverrechnet\t0,00\t5,00\t5,00\n"
                                 "AufloesungsAbgabeGruppe\t0\t3\t\n"
                                 "Brutto\t0,00\t3.000,00\t3.000,00\n"
                                 "Ueberstunden\t0,00\t2,50\t2,50\n"
                                 "BMGLBVLfd\t0,00\t3.000,00\t3.000,00\n"
                                 "FamilienbonusPlus\t0,00\t125,00\t125,00");
    // Stored without a line: the reduction of 2026, the gross bases, the version.
    EXPECT_EQ(Geld("AVKuerzungLfd"), 1000);
    EXPECT_EQ(Zahl("AVKuerzungLfdGruppe"), 904);
    EXPECT_EQ(Geld("BMGLSVLfdBrutto"), 300000);
    EXPECT_EQ(Geld("BMGLMVLfd"), 300000);
    EXPECT_EQ(Zahl("Version"), ABRECHNUNG_VERSION);
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    // The literal 37000 pins ABRECHNUNG_VERSION, so a new version number has to be entered here
    // too. The query sees the values only because Update has run.
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE Brutto = 300000 AND Version = 37000 AND ZeitraumMonat <> 0"));
}

TEST_F(StoreCalcResultsTest, RecalculationListsTheDifferencesAgainstTheChosenState)
{
    const LONG abr = Abrechnung("01.03.2026");
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    Store(Ergebnis());
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();

    TLohnCalcResult neu = Ergebnis();
    neu.KSG = 0;
    neu.Brutto = 310000;
    Positioniere(abr);
    EXPECT_EQ(Store(Ergebnis()), "");  // nothing changed
    // The differences are new minus old: 0 - 500 gives -5,00 and 310000 - 300000 gives 100,00.
    EXPECT_EQ(Store(neu), "Minderung AV rückverrechnet\t5,00\t0,00\t-5,00\n"
                          "Brutto\t3.000,00\t3.100,00\t100,00");
    // A dialog calculating again compares with the stored record (second
    // object), not with what its first calculation wrote into the record.
    CDBData* gespeichert = FindLiveRecord(DBID_ABRECHNUNG, 1);
    // The second object reads the row as last saved. The edit with 310000 was never updated, so it
    // still finds 300000 there.
    ASSERT_TRUE(gespeichert->SeekKey(abr));
    // The record already holds neu from the call before, so compared with itself nothing differs.
    EXPECT_EQ(Store(neu), "");
    EXPECT_EQ(Store(neu, gespeichert), "Minderung AV rückverrechnet\t5,00\t0,00\t-5,00\n"
                                       "Brutto\t3.000,00\t3.100,00\t100,00");
    EXPECT_EQ(Geld("Brutto"), 310000);
}

// An automatic run stores through the fields it looked up once: call after
// call on the live record the same values and change lines as without a
// run, except that without the dialog only the first line is kept.
TEST_F(StoreCalcResultsTest, InsideARunEveryCalculationStoresAndListsAsWithoutOne)
{
    const LONG abr = Abrechnung("01.03.2026");
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    const TLohnCalcResult erst = Ergebnis();
    TLohnCalcResult neu = Ergebnis();
    neu.KSG = 0;
    neu.Brutto = 310000;
    // A negative amount below one unit must keep its sign in the text: -1 becomes -0,01.
    neu.Netto = -1;
    // The order of the rows matters, as each starts from what the one before left in the record.
    // The second stores erst again and the fourth neu again, so both list nothing. The last goes
    // back from neu to erst, which changes KSG, Brutto and Netto, but without the dialog only the
    // KSG line remains.
    const struct {
        const TLohnCalcResult& r;
        BYTE interaktiv;
        const char* text;
    } faelle[] = {
        {erst, 1,
         "ZeitraumMonat\tFalsch\tWahr\t\n"
         "Minderung AV rückverrechnet\t0,00\t5,00\t5,00\n"
         "AufloesungsAbgabeGruppe\t0\t3\t\n"
         "Brutto\t0,00\t3.000,00\t3.000,00\n"
         "Ueberstunden\t0,00\t2,50\t2,50\n"
         "BMGLBVLfd\t0,00\t3.000,00\t3.000,00\n"
         "FamilienbonusPlus\t0,00\t125,00\t125,00"},
        {erst, 0, ""},
        {neu, 1,
         "Minderung AV rückverrechnet\t5,00\t0,00\t-5,00\n"
         "Brutto\t3.000,00\t3.100,00\t100,00\n"
         "Netto\t0,00\t-0,01\t-0,01"},
        {neu, 1, ""},
        {erst, 0, "Minderung AV rückverrechnet\t0,00\t5,00\t5,00"},
    };
    ASSERT_TRUE(m_db.BeginTrans());
    {
        // The inner block ends the run context before the transaction is rolled back.
        CLaufKontext lauf(&m_db, 1);
        // The run works on the live record, so the helpers must be reading that same object.
        ASSERT_EQ(m_pAbr, FindLiveRecord(DBID_ABRECHNUNG));
        int n = 0;
        for (const auto& f : faelle) {
            SCOPED_TRACE(++n);
            EXPECT_EQ(Store(f.r, nullptr, f.interaktiv), f.text);
            EXPECT_EQ(Geld("KSG"), f.r.KSG);
            EXPECT_EQ(Geld("Brutto"), f.r.Brutto);
            EXPECT_EQ(Geld("Netto"), f.r.Netto);
            EXPECT_EQ(Geld("AVKuerzungLfd"), 1000);
            EXPECT_EQ(Zahl("AVKuerzungLfdGruppe"), 904);
        }
    }
    ASSERT_TRUE(m_db.Rollback());
}

TEST_F(StoreCalcResultsTest, BeforeTwoThousandNineteenTheReductionsAndAddOnsAreListed)
{
    TLohnCalcResult r{};
    r.KSG = 100;
    r.AVMinderungLfd[0] = 700;
    r.AVMinderungGruppeLfd[0] = 901;
    r.AVMinderungLfd[4] = 300;
    r.AVMinderungGruppeLfd[4] = 907;
    r.KU = 50;
    r.WF = 60;
    // The same result is stored for the last month of the old rule and the first of the new one.
    // In 2018 slot 0 supplies 700 and group 901, both listed. In 2019 slot 0 is ignored and slot 4
    // supplies only its group 907, so the amount is 0; neither the group nor KU gets a line,
    // though both are stored.
    struct TFall {
        const char* pszMonat;
        const char* pszText;
        LONGLONG AVLfd;
        LONG AVGruppe;
    } faelle[] = {
        {"01.12.2018",
         "KSG\t0,00\t1,00\t1,00\n"
         "VerrechGruppeLfd\t0,00\t7,00\t7,00\n"
         "VerrechGruppeLfdGruppe\t0\t901\t\n"
         "KU\t0,00\t0,50\t0,50\n"
         "WF\t0,00\t0,60\t0,60",
         700, 901},
        {"01.01.2019",
         "Minderung AV rückverrechnet\t0,00\t1,00\t1,00\n"
         "WF\t0,00\t0,60\t0,60",
         0, 907},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszMonat);
        const LONG abr = Abrechnung(f.pszMonat);
        ErstelleDatensatzobjekte();
        Positioniere(abr);
        EXPECT_EQ(Store(r), f.pszText);
        EXPECT_EQ(Geld("AVKuerzungLfd"), f.AVLfd);
        EXPECT_EQ(Zahl("AVKuerzungLfdGruppe"), f.AVGruppe);
        EXPECT_EQ(Geld("KU"), 50);
        // Drops the unsaved edit before the next pass creates the record objects again.
        m_pAbr->CancelUpdate();
    }
}

TEST(AVKuerzung, SlotsOfTheReduction)
{
    // Amount and group are chosen separately, each as the first nonzero entry among the slots that
    // count for the year. In the second row the amount 200 comes from slot 2 while group 903 comes
    // from slot 1, whose amount is 0. Slot 3 is filled in every row and never chosen. Slot 4 is
    // the last resort: in 2018 it gives amount and group, in 2019 the group alone.
    struct TFall {
        int Jahr;
        LONGLONG Betrag[5];
        LONG Gruppe[5];
        LONGLONG Lfd;
        LONG LfdGruppe;
    } faelle[] = {
        {2018, {700, 100, 0, 50, 300}, {901, 904, 0, 3, 907}, 700, 901},
        {2018, {0, 0, 200, 50, 300}, {0, 903, 902, 3, 907}, 200, 903},
        {2018, {0, 0, 0, 50, 300}, {0, 0, 0, 3, 907}, 300, 907},
        {2019, {700, 0, 0, 50, 300}, {901, 0, 0, 3, 907}, 0, 907},
        {2019, {700, 100, 0, 50, 300}, {901, 904, 0, 3, 907}, 100, 904},
    };
    for (const TFall& f : faelle) {
        TLohnCalcResult r{};
        for (int i = 0; i < 5; ++i) {
            // Both kinds of pay get the same input, so one pair of expected values serves all four
            // functions.
            r.AVMinderungSZ[i] = r.AVMinderungLfd[i] = f.Betrag[i];
            r.AVMinderungGruppeSZ[i] = r.AVMinderungGruppeLfd[i] = f.Gruppe[i];
        }
        EXPECT_EQ(AVKuerzungLfd(r, f.Jahr), f.Lfd);
        EXPECT_EQ(AVKuerzungSZ(r, f.Jahr), f.Lfd);
        EXPECT_EQ(AVKuerzungLfdGruppe(r, f.Jahr), f.LfdGruppe);
        EXPECT_EQ(AVKuerzungSZGruppe(r, f.Jahr), f.LfdGruppe);
    }
}

TEST_F(StoreCalcResultsTest, KeysFromEmptyToZeroAreNoChange)
{
    const LONG abr = Abrechnung("01.03.2026");
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    // The test needs a key that starts empty; with a stored 0 it would prove nothing.
    ASSERT_TRUE(CTypePtr<CKey>(m_pAbr, "TageLSt26_9").IsEmpty());
    EXPECT_EQ(Store(TLohnCalcResult{}), "");
    // The zero is written although no line reports it.
    EXPECT_EQ(CTypePtr<CKey>(m_pAbr, "TageLSt26_9").GetValue(), 0);
    m_pAbr->CancelUpdate();
    // Positioned anew, the key is empty again, so the old value in the line below is blank and not
    // 0.
    Positioniere(abr);
    TLohnCalcResult r{};
    r.TageLSt26_9 = 5;
    EXPECT_EQ(Store(r), "TageLSt26_9\t\t5\t");

    // The setters alone: an equal value neither logs nor writes.
    std::string text;
    // The record holds 5 from the Store above, and the other two columns are still at their
    // initial values, so all three calls pass an equal value.
    SetAndLogKey(m_pAbr, "TageLSt26_9", 5, text, m_pAbr, TRUE, nullptr);
    SetAndLogMoney(m_pAbr, "Brutto", 0, text, m_pAbr, TRUE, nullptr);
    SetAndLogBool(m_pAbr, "ZeitraumMonat", FALSE, text, m_pAbr);
    EXPECT_EQ(text, "");
    SetAndLogLong(m_pAbr, "AufrWochenUBahnSt", 3, text, m_pAbr);
    // The setters append to the same text. The last argument replaces the column name as the
    // label, and a byte column, unlike the long one, shows no difference.
    SetAndLogByte(m_pAbr, "WochenUBahnSt", 2, text, m_pAbr, "Wochen");
    EXPECT_EQ(text, "AufrWochenUBahnSt\t0\t3\t3\nWochen\t0\t2\t");
}

TEST_F(StoreCalcResultsTest, WeeksOfTheViennaLevyOnlyInTheDialogForMay2012)
{
    TLohnCalcResult r{};
    r.WochenUBahnSt = 5;
    struct TFall {
        const char* pszMonat;
        BYTE Interaktiv;
        const char* pszText;
        LONG Wochen;
    } faelle[] = {
        {"01.05.2012", 1, "Wochen Dienstgeberabgabe (U-Bahn-St.)\t4\t5\t", 5},
        {"01.05.2012", 0, "", 4},
        {"01.06.2012", 1, "", 4},
    };
    for (const TFall& f : faelle) {
        // The cast makes the BYTE print as a number instead of a character.
        SCOPED_TRACE(testing::Message() << f.pszMonat << " " << int(f.Interaktiv));
        // The record starts with 4 weeks and the result brings 5, so a remaining 4 shows that the
        // column was left alone.
        const LONG abr = Abrechnung(f.pszMonat, {{"WochenUBahnSt", "4"}});
        ErstelleDatensatzobjekte();
        Positioniere(abr);
        EXPECT_EQ(Store(r, nullptr, f.Interaktiv), f.pszText);
        EXPECT_EQ(CTypePtr<CByte>(m_pAbr, "WochenUBahnSt").GetValue(), f.Wochen);
        m_pAbr->CancelUpdate();
    }
}

TEST_F(StoreCalcResultsTest, RetroCalculationSumsAreCleared)
{
    TWerte werte;
    // Seeding and checking both go through g_AufrollungsSpalten, so a column added to that list is
    // covered without a change here.
    for (const char* spalte : g_AufrollungsSpalten)
        werte.push_back({std::string("Aufr") + spalte, "12,34"});
    werte.push_back({"AufrWochenUBahnSt", "2"});
    // Brutto is no retroactive sum and has to survive the clearing.
    werte.push_back({"Brutto", "100,00"});
    const LONG abr = Abrechnung("01.03.2026", werte);
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    ClearAufrollungSummen();
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    std::string bedingung = "AufrWochenUBahnSt = 0 AND Brutto = 10000";
    for (const char* spalte : g_AufrollungsSpalten)
        bedingung += std::string(" AND Aufr") + spalte + " = 0";
    // One row must meet all conditions at once; a column that was not cleared shows up only as a
    // count of 0, without its name.
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE " + bedingung));
}

TEST(AbrechnungCalc, ResetKeepsTheTextsOfTheFirstCalculation)
{
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK);
    calc.MBGMTextAlt = "alt";
    calc.MBGMTextBasis = "basis";
    calc.PfaendungText = "pfaendung";
    calc.COV19LohnartenGruppe2 = {7};
    calc.AenderungText = "x";
    calc.FehlerText = "y";
    calc.SummeBMGLJ6 = 1;
    // Index 12 is checked so that a reset covering only twelve entries would be noticed.
    calc.J6UeberMonat[12] = 2;
    calc.Status = 3;
    calc.Reset(ABRMODUS_ABRECHNUNG_DLG);
    EXPECT_EQ(calc.Modus, ABRMODUS_ABRECHNUNG_DLG);
    EXPECT_EQ(calc.MBGMTextAlt, "alt");
    EXPECT_EQ(calc.MBGMTextBasis, "basis");
    EXPECT_EQ(calc.PfaendungText, "pfaendung");
    EXPECT_EQ(calc.COV19LohnartenGruppe2, std::vector<LONG>{7});
    EXPECT_EQ(calc.AenderungText, "");
    EXPECT_EQ(calc.FehlerText, "");
    EXPECT_EQ(calc.SummeBMGLJ6, 0);
    EXPECT_EQ(calc.J6UeberMonat[12], 0);
    EXPECT_EQ(calc.Status, 0);
    // The answer follows the current mode: this object was built for the automatic run and changes
    // its answer with the mode given to Reset.
    EXPECT_TRUE(calc.MBGMMitNamen());
    EXPECT_FALSE(CAbrechnungCalc(ABRMODUS_AUTOMATIK).MBGMMitNamen());
}

}  // namespace
