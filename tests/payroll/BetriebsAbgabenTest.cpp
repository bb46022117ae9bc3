// The levies of an establishment's month: the retro-calculations made in the
// month change the DB, DZ and municipal tax of the earlier months they
// rolled up, by the levy of the months' bases after less before, with the
// allowance of the company's totals of those months.
#include "payroll/BetriebsAbgaben.h"

#include "calc/LohnCalcAbgaben.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kTirol = 6;

class BetriebsAbgabenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
        m_filiale = m_seed.Betrieb(m_muster.Gemeinde);
    }
    // A record of the month with the same DB, DZ and municipal-tax base.
    LONG Satz(const std::string& monat, const std::string& basis, TWerte werte = {}, LONG betriebNr = 0)
    {
        werte.insert(werte.end(), {{"BMGLDB", basis}, {"BMGLDZ", basis}, {"BMGLKommSt", basis}});
        if (betriebNr)
            werte.push_back({"BetriebNr", std::to_string(betriebNr)});
        return MusterAbrechnung(m_seed, m_muster, monat, werte);
    }
    // February rolled up in March from 1000,00 to 1200,00 in the pattern's
    // establishment; January stays; the branch pays 200,00 in February.
    void RollUpFebruary()
    {
        Satz("01.01.2026", "1000,00");
        const LONG februar = Satz("01.02.2026", "1000,00", {{"AufgerolltMonat", "01.03.2026"}});
        Satz("01.02.2026", "1200,00",
             {{"AufrollungAbrechnungNr", std::to_string(februar)}, {"AufrollungMonat", "01.03.2026"}});
        Satz("01.02.2026", "200,00", {}, m_filiale);
    }

    TMusterAngestellter m_muster;
    LONG m_filiale = 0;
    const CDateTime m_maerz{2026, 3, 1};
    const CDateTime m_februar{2026, 2, 1};
};

TEST_F(BetriebsAbgabenTest, ARetroCalculationChangesTheLeviesOfTheMonthItRolledUp)
{
    RollUpFebruary();
    LONGLONG db = -1, dz = -1;
    ASSERT_TRUE(CalcRetroLevyDifference(m_db, TRUE, m_muster.Betrieb, -1, m_maerz, kTirol, db, &dz));
    // The allowance of small payrolls is shared by the company's total of
    // the month, the branch's base included.
    EXPECT_EQ(db, CalcDBMitFreibetrag(120000, 140000, m_februar, FALSE) -
                      CalcDBMitFreibetrag(100000, 120000, m_februar, FALSE));
    EXPECT_EQ(dz, CalcDZMitFreibetrag(120000, 140000, kTirol, m_februar, FALSE) -
                      CalcDZMitFreibetrag(100000, 120000, kTirol, m_februar, FALSE));
    EXPECT_GT(db, 0);

    // The branch's own February did not change.
    LONGLONG filialeDB = -1, filialeDZ = -1;
    ASSERT_TRUE(CalcRetroLevyDifference(m_db, TRUE, m_filiale, -1, m_maerz, kTirol, filialeDB, &filialeDZ));
    EXPECT_EQ(filialeDB, 0);
    EXPECT_EQ(filialeDZ, 0);

    // The municipal tax of the workplace municipality.
    LONGLONG kommSt = -1;
    ASSERT_TRUE(CalcRetroLevyDifference(m_db, FALSE, m_muster.Betrieb, m_muster.Gemeinde, m_maerz, -1, kommSt,
                                        nullptr));
    EXPECT_EQ(kommSt, CalcKommStMitFreibetrag(120000, 140000, m_muster.Gemeinde, m_februar, FALSE) -
                          CalcKommStMitFreibetrag(100000, 120000, m_muster.Gemeinde, m_februar, FALSE));
    EXPECT_GT(kommSt, 0);
}

// Another month made no retro-calculation: April finds no difference.
TEST_F(BetriebsAbgabenTest, OnlyTheMonthOfTheRetroCalculationCarriesItsDifference)
{
    RollUpFebruary();
    LONGLONG db = -1, dz = -1;
    ASSERT_TRUE(CalcRetroLevyDifference(m_db, TRUE, -1, -1, CDateTime(2026, 4, 1), kTirol, db, &dz));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(dz, 0);
}

TEST_F(BetriebsAbgabenTest, TheMonthsLeviesHaveTheAllowanceOfTheCompanysTotal)
{
    const CDBDZ small = CalcDBDZ(100000, 100000, 100000, 100000, kTirol, m_februar);
    EXPECT_EQ(small.nDB, CalcDBMitFreibetrag(100000, 100000, m_februar, FALSE));
    EXPECT_LT(small.nDB, CalcDB(100000, m_februar, FALSE));
    EXPECT_EQ(small.nDZ, CalcDZMitFreibetrag(100000, 100000, kTirol, m_februar, FALSE));
    EXPECT_THROW(CalcDBDZ(100000, 100000, 100000, 100000, 9, m_februar), CCalcError);
}

}  // namespace
