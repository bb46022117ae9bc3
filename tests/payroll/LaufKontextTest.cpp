// Look-ups inside an automatic run: a master row the run itself has put a
// record object on is not sought again; everything else is.
#include "payroll/LaufKontext.h"

#include "payroll/Datensatz.h"
#include "payroll/Spalten.h"
#include "payroll/TableIds.h"
#include "tests/payroll/PayrollTestDb.h"

namespace {

class LaufKontextTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }
    // Changes a row behind the record objects' back, as another object would.
    void Aendere(const char* tabelle, const char* spalte, LONG nr, const std::string& text)
    {
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("UPDATE ") + tabelle + " SET " + spalte + " = '" + text +
                                    "' WHERE " + tabelle + "Nr = " + std::to_string(nr)));
    }

    TMusterAngestellter m_muster;
};

TEST_F(LaufKontextTest, OnlyARowTheRunItselfFoundInAReadOnlyTableIsNotSoughtAgain)
{
    CDBData lohnart(DBID_LOHNART, &m_db);
    CDBData dienstnehmer(DBID_DIENSTNEHMER, &m_db);
    const LONG gehalt = m_muster.Gehalt;
    const LONG andere = m_seed.Lohnart("200");
    const LONG dn = m_muster.Dienstnehmer;
    auto bezeichnung = [&] { return LeseText(&lohnart, "Bezeichnung"); };

    // Found before the run: the run seeks it again.
    ASSERT_TRUE(Finde(&lohnart, gehalt));
    Aendere("Lohnart", "Bezeichnung", gehalt, "vor dem Lauf");
    {
        CLaufKontext lauf(&m_db);
        ASSERT_TRUE(Finde(&lohnart, gehalt));
        EXPECT_EQ(bezeichnung(), "vor dem Lauf");

        // Found by the run: stays as it stands.
        Aendere("Lohnart", "Bezeichnung", gehalt, "im Lauf");
        ASSERT_TRUE(Finde(&lohnart, gehalt));
        EXPECT_EQ(bezeichnung(), "vor dem Lauf");

        // Put on another row, or on none by a key that is not there: sought
        // again.
        ASSERT_TRUE(Finde(&lohnart, andere));
        EXPECT_EQ(bezeichnung(), "Lohnart 200");
        ASSERT_TRUE(Finde(&lohnart, gehalt));
        EXPECT_EQ(bezeichnung(), "im Lauf");
        Aendere("Lohnart", "Bezeichnung", gehalt, "nach der Lücke");
        EXPECT_FALSE(Finde(&lohnart, 4711));
        ASSERT_TRUE(Finde(&lohnart, gehalt));
        EXPECT_EQ(bezeichnung(), "nach der Lücke");
        ASSERT_TRUE(lohnart.MoveNext());
        Aendere("Lohnart", "Bezeichnung", gehalt, "nach dem Weiterblättern");
        ASSERT_TRUE(Finde(&lohnart, gehalt));
        EXPECT_EQ(bezeichnung(), "nach dem Weiterblättern");

        // A table the run writes (the employee is edited) is always sought.
        ASSERT_TRUE(Finde(&dienstnehmer, dn));
        Aendere("Dienstnehmer", "Nachname", dn, "Gruber");
        ASSERT_TRUE(Finde(&dienstnehmer, dn));
        EXPECT_EQ(LeseText(&dienstnehmer, "Nachname"), "Gruber");
    }
    // After the run every look-up seeks.
    Aendere("Lohnart", "Bezeichnung", gehalt, "nach dem Lauf");
    ASSERT_TRUE(Finde(&lohnart, gehalt));
    EXPECT_EQ(bezeichnung(), "nach dem Lauf");
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

}  // namespace
