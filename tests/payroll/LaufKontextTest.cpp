// Look-ups inside an automatic run: a master row the run itself has put a
// record object on is not sought again; everything else is.
#include "payroll/LaufKontext.h"

#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/Datensatz.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"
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
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("UPDATE ") + tabelle + " SET " + spalte + " = '" + text + "' WHERE " +
                                    tabelle + "Nr = " + std::to_string(nr)));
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
    auto bezeichnung = [&] { return ReadText(&lohnart, "Bezeichnung"); };

    // Found before the run: the run seeks it again.
    ASSERT_TRUE(Finde(&lohnart, gehalt));
    Aendere("Lohnart", "Bezeichnung", gehalt, "vor dem Lauf");
    {
        CLaufKontext lauf(&m_db, 1);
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
        EXPECT_EQ(ReadText(&dienstnehmer, "Nachname"), "Gruber");
    }
    // After the run every look-up seeks.
    Aendere("Lohnart", "Bezeichnung", gehalt, "nach dem Lauf");
    ASSERT_TRUE(Finde(&lohnart, gehalt));
    EXPECT_EQ(bezeichnung(), "nach dem Lauf");
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// Which employees have rows in a table the run only reads per employee; a
// table far larger than the run is not read and asked per employee instead.
TEST_F(LaufKontextTest, ATableIsReadOnceUnlessItIsFarLargerThanTheRun)
{
    const LONG mit = m_muster.Dienstnehmer;
    const LONG ohne = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, {{"Nr", "2"}});
    m_seed.Zeile(DBID_URLAUB, {{"DienstnehmerNr", std::to_string(mit)},
                               {"Von", "02.03.2026"},
                               {"Bis", "04.03.2026"},
                               {"Arbeitstage", "3,00"}});
    {
        CLaufKontext lauf(&m_db, 1);
        EXPECT_TRUE(lauf.HatZeilen(DBID_URLAUB, mit));
        EXPECT_FALSE(lauf.HatZeilen(DBID_URLAUB, ohne));
        EXPECT_FALSE(lauf.HatZeilen(DBID_KRANKENSTAND, mit));
        EXPECT_TRUE(lauf.OhneZeilen(DBID_URLAUB, ohne));
        // A live object of the table is walked as before: the walk puts it
        // on the employee.
        CDBData urlaub(DBID_URLAUB, &m_db);
        EXPECT_FALSE(lauf.OhneZeilen(DBID_URLAUB, ohne));
    }
    // 1,024 rows: more than 1,000 for a run of one employment, less than 16
    // per employment for a run of a hundred.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Urlaub (DienstnehmerNr, Von, Bis, Arbeitstage) SELECT "
                                    "DienstnehmerNr, Von, Bis, Arbeitstage FROM Urlaub"))
            << LastMessage();
    ASSERT_EQ(Count("FROM Urlaub"), 1024);
    {
        CLaufKontext klein(&m_db, 1);
        EXPECT_TRUE(klein.HatZeilen(DBID_URLAUB, mit));
        EXPECT_TRUE(klein.HatZeilen(DBID_URLAUB, ohne));
    }
    CLaufKontext gross(&m_db, 100);
    EXPECT_TRUE(gross.HatZeilen(DBID_URLAUB, mit));
    EXPECT_FALSE(gross.HatZeilen(DBID_URLAUB, ohne));
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// A run lends the record object of a saved query to one look-up after the
// other: each gets it closed, with empty parameters, as a new one; two
// look-ups at once get two objects.
TEST_F(LaufKontextTest, ASavedQueryIsLentAgainClosedAndWithEmptyParameters)
{
    const LONG dn = m_muster.Dienstnehmer;
    CLaufKontext lauf(&m_db, 1);
    CDBData* erste = nullptr;
    {
        CAbfrage q(DBID_VDNPFAENDUNGEXISTS, &m_db);
        CTypePtr<CKey>(q.Get(), 0) = dn;
        CTypePtr<CSDate>(q.Get(), 1) = CDateTime(2026, 3, 1);
        ASSERT_TRUE(q.Open());
        LONG anzahl = -1;
        ASSERT_TRUE(q.Lese("Anzahl", anzahl));
        EXPECT_EQ(anzahl, 0);
        erste = q.Get();
    }
    CAbfrage wieder(DBID_VDNPFAENDUNGEXISTS, &m_db);
    EXPECT_EQ(wieder.Get(), erste);
    EXPECT_FALSE(wieder.Get()->IsOpen());
    EXPECT_TRUE(CTypePtr<CKey>(wieder.Get(), 0).IsEmpty());
    EXPECT_TRUE(CTypePtr<CSDate>(wieder.Get(), 1).IsEmpty());
    CAbfrage zugleich(DBID_VDNPFAENDUNGEXISTS, &m_db);
    EXPECT_NE(zugleich.Get(), wieder.Get());
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

}  // namespace
