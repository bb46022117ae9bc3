// The standard wage-type lines of a payroll record from the employee's
// automatic wage types: fixed and computed amounts, the order of the
// passes, the months an entry applies in, pro-rating and quantity entry.
#include "payroll/StandardLohnarten.h"

#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

class StandardLohnartenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
        ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart"));
    }

    // An automatic wage type of the employee, in every month unless told.
    LONG Eintrag(LONG lohnartNr, const TWerte& werte = {})
    {
        TWerte alle = {{"DienstnehmerNr", std::to_string(m_muster.Dienstnehmer)},
                       {"LohnartNr", std::to_string(lohnartNr)}};
        for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
            alle.push_back({monat, "J"});
        alle.insert(alle.end(), werte.begin(), werte.end());
        return m_seed.Zeile(DBID_AUTOLOHNART, alle);
    }
    BOOL Erstelle(LONG abrechnungNr, BOOL autoaliquot = TRUE)
    {
        Bearbeite(abrechnungNr);
        return CreateStandardLohnarten(autoaliquot, FALSE);
    }
    // "wage type number, quantity, rate, amount" of the record's lines in
    // the order they were written.
    std::string Zeilen(LONG abrechnungNr)
    {
        return Rows("SELECT Lohnart.Nr, AbrLohnart.Menge, AbrLohnart.Satz, AbrLohnart.Betrag FROM AbrLohnart INNER "
                    "JOIN Lohnart ON AbrLohnart.LohnartNr = Lohnart.LohnartNr WHERE AbrLohnart.AbrechnungNr = " +
                    std::to_string(abrechnungNr) + " ORDER BY AbrLohnart.AbrLohnartNr");
    }

    TMusterAngestellter m_muster;
};

TEST_F(StandardLohnartenTest, AnHourlyPremiumFromTheMonthlyPay)
{
    // 150 % of 2000,00 / 143 hours: 13,99 an hour, 20,99 the line; the
    // second wage type is entered by quantity and rate.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Monatsentgelt = 200000, UeStTeiler = 14300"));
    Eintrag(m_seed.Lohnart("505", {{"Standard", "5"}, {"StandardSatz", "150,00"}}));
    Eintrag(m_seed.Lohnart("506", {{"Standard", "5"}, {"StandardSatz", "150,00"}, {"Eingabe", "1"}}));
    ASSERT_TRUE(Erstelle(m_muster.Abrechnung)) << LastMessage();
    EXPECT_EQ(Zeilen(m_muster.Abrechnung), "505 - - 2099\n506 100 20990 2099\n");
}

TEST_F(StandardLohnartenTest, FixedLinesFirstThenTheComputedOnesAndTheSpecialPaymentLast)
{
    // January: the holiday bonus is computed after the monthly pay line is
    // there, from it: the current month and the eleven projected months at
    // 100,00 each.
    m_pApp->SetCurrentPeriod(CDateTime(2026, 1, 1));
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Monatsentgelt = 120000"));
    const LONG januar = MusterAbrechnung(m_seed, m_muster, "01.01.2026");
    Eintrag(m_seed.Lohnart("513", {{"Standard", "13"}, {"StandardSatz", "100,00"}, {"SV", "2"}, {"SZAliquot", "2"}}));
    Eintrag(m_seed.Lohnart("501", {{"Standard", "1"},
                                   {"StandardSatz", "100,00"},
                                   {"SV", "1"},
                                   {"LSt", "1"},
                                   {"Brutto", "J"},
                                   {"SZAliquot", "1"}}));
    Eintrag(m_seed.Lohnart("520", {{"SV", "1"}, {"LSt", "1"}}), {{"Betrag", "100,00"}});
    Eintrag(m_seed.Lohnart("530"), {{"Betrag", "5,00"}, {"Jaenner", "N"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET AufrKSG = 1234"));
    ASSERT_TRUE(Erstelle(januar)) << LastMessage();
    EXPECT_EQ(Zeilen(januar), "520 - - 10000\n501 - - 120000\n513 - - 120000\n");
    EXPECT_EQ(CTypePtr<CMoney>(m_pAbr, "AufrKSG").GetValue(), 0);
}

TEST_F(StandardLohnartenTest, LinesMarkedForProRatingFollowTheWageTaxDays)
{
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET LStTage = 15, SVTage = 15"));
    Eintrag(m_seed.Lohnart("520", {{"SV", "1"}, {"LSt", "1"}}), {{"Betrag", "100,00"}, {"autoaliquot", "J"}});
    ASSERT_TRUE(Erstelle(m_muster.Abrechnung)) << LastMessage();
    EXPECT_EQ(Zeilen(m_muster.Abrechnung), "520 - - 5000\n");
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart"));
    ASSERT_TRUE(Erstelle(m_muster.Abrechnung, FALSE)) << LastMessage();
    EXPECT_EQ(Zeilen(m_muster.Abrechnung), "520 - - 10000\n");
}

}  // namespace
