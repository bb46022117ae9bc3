// The recomputed provision-fund differences of the carrying records, the
// schema objects the run makes for itself, and the rollback on failure.
#include "payroll/AufrollungBVWerte.h"

#include "platform/dao/DaoDefs.h"
#include "platform/ui/WinUser.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

class AufrollungBVWerteTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }
    LONG Satz(const std::string& monat, const TWerte& werte, LONG einAustrittNr = 0)
    {
        return MusterAbrechnung(m_seed, m_muster, monat, werte, einAustrittNr);
    }
    // Two months rolled up in June 2022 and carried into June; July carries
    // nothing but holds a stale value.
    void Aufrollungen()
    {
        // The first record of the list holds a stale value of its own.
        const LONG maerz =
            Satz("01.03.2022",
                 {{"BMGLMVLfd", "1000,00"}, {"MV", "15,30"}, {"AufrMV", "2,00"}, {"AufgerolltMonat", "01.06.2022"}});
        Satz("01.03.2022", {{"BMGLMVLfd", "1100,00"},
                            {"BMGLMVSZ", "50,00"},
                            {"MV", "16,83"},
                            {"AufrollungAbrechnungNr", N(maerz)},
                            {"AufrollungMonat", "01.06.2022"}});
        const LONG april = Satz("01.04.2022", {{"BMGLMVLfd", "1000,00"}, {"AufgerolltMonat", "01.06.2022"}});
        Satz("01.04.2022",
             {{"BMGLMVLfd", "1200,00"}, {"AufrollungAbrechnungNr", N(april)}, {"AufrollungMonat", "01.06.2022"}});
        m_juni = Satz("01.06.2022", {{"AufrBMGLMVLfd", "1,00"}});
        m_juli = Satz("01.07.2022", {{"AufrMV", "5,00"}});
    }
    std::string Werte(LONG nr)
    {
        return Rows("SELECT AufrBMGLMVLfd, AufrBMGLMVSZ, AufrMV FROM Abrechnung WHERE AbrechnungNr = " + N(nr));
    }
    BOOL HatAbfrage(const char* name)
    {
        try {
            CDaoQueryDefInfo info;
            m_db.GetQueryDefInfo(name, info);
            return TRUE;
        } catch (const CDaoException&) {
            return FALSE;
        }
    }
    static std::string N(LONG n) { return std::to_string(n); }

    TMusterAngestellter m_muster;
    LONG m_juni = 0;
    LONG m_juli = 0;
};

TEST_F(AufrollungBVWerteTest, TheCarryingRecordGetsTheDifferencesOfItsRetroRecords)
{
    struct TFall {
        const char* pszName;
        bool ohneAbfragen;
    };
    const TFall faelle[] = {
        {"file with the queries and the key", false},
        // As during a schema upgrade: made for the run, dropped again.
        {"file without them", true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        TearDown();
        SetUp();
        Aufrollungen();
        if (f.ohneAbfragen) {
            ASSERT_TRUE(m_db.DropQueryDef("VAbrechnungListe"));
            ASSERT_TRUE(m_db.DropQueryDef("VAbrechnungMVKorrekturUpdate"));
        }
        ASSERT_TRUE(UpdateAufrollungBVWerte(&m_db)) << LastMessage();
        EXPECT_EQ(Werte(m_juni), "30000 5000 153\n");
        EXPECT_EQ(Werte(m_juli), "0 0 0\n");
        EXPECT_EQ(HatAbfrage("VAbrechnungListe"), !f.ohneAbfragen);
        EXPECT_EQ(HatAbfrage("VAbrechnungMVKorrekturUpdate"), !f.ohneAbfragen);
        EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
    }
}

TEST_F(AufrollungBVWerteTest, EscapeUndoesEverything)
{
    Aufrollungen();
    const std::string vorher = Rows("SELECT AbrechnungNr, AufrBMGLMVLfd, AufrBMGLMVSZ, AufrMV FROM Abrechnung ORDER BY "
                                    "AbrechnungNr");
    // Escape at the first step, after the first record was written.
    m_host.SetKeyDown(VK_ESCAPE, true);
    EXPECT_FALSE(UpdateAufrollungBVWerte(&m_db));
    m_host.SetKeyDown(VK_ESCAPE, false);
    EXPECT_EQ(Rows("SELECT AbrechnungNr, AufrBMGLMVLfd, AufrBMGLMVSZ, AufrMV FROM Abrechnung ORDER BY AbrechnungNr"),
              vorher);
    EXPECT_TRUE(HatAbfrage("VAbrechnungListe"));
}

}  // namespace
