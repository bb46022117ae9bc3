/*
 * Gives each test its own database file, scripted message boxes and application object, and builds
 * the live record objects a calculation finds through the global list. Bearbeite creates those
 * objects on first use; Positioniere then follows the keys from the payroll record to employment
 * and employee and puts the record in edit mode. Count and Rows read results through snapshots of
 * their own, apart from these objects.
 */
#include "tests/payroll/PayrollTestDb.h"

#include "db/DBDataList.h"
#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/SchemaFixture.h"

void PayrollDbTest::SetUp()
{
    SetHost(&m_host);
    const std::string path = m_folder.File("Firma.zirbo");
    CopyFullSchemaDatabase(path);
    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    ASSERT_TRUE(m_db.OpenDatabase(path, kFixturePassword, FALSE));
    m_pApp = std::make_unique<CQDLohnApp>();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 3, 1));
}

// Record objects and application go before the database they work on is closed. The host is unset
// last, after the check that no scripted answer was left unused.
void PayrollDbTest::TearDown()
{
    LoescheDatensatzobjekte();
    m_pApp.reset();
    m_db.Close();
    EXPECT_EQ(m_host.PendingAnswers(), 0u);
    SetHost(nullptr);
}

void PayrollDbTest::LoescheDatensatzobjekte()
{
    // Deleting an object takes it off the list, so the head is read anew each time; a kept pointer
    // could refer to an object already gone.
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
}

void PayrollDbTest::ErstelleDatensatzobjekte()
{
    LoescheDatensatzobjekte();
    // This object has to precede the second payroll record, which FindLiveRecord(DBID_ABRECHNUNG,
    // 1) picks by its position. LoescheDatensatzobjekte later finds them all through the list.
    m_pAbr = new CDBData(DBID_ABRECHNUNG, &m_db);
    new CDBData(DBID_ABRECHNUNG, &m_db);
    new CDBData(DBID_ABRMBGMZEILE, &m_db);
    if (!FindDBData(DBID_MBGMCHANGELOG))
        new CDBData(DBID_MBGMCHANGELOG, &m_db);
}

void PayrollDbTest::Positioniere(LONG abrechnungNr)
{
    ASSERT_TRUE(m_pAbr->SeekKey(abrechnungNr)) << LastMessage();
    const LONG ea = CTypePtr<CKey>(m_pAbr, "EinAustrittNr").GetValue();
    CDBData* einAustritt = FindLiveRecord(DBID_EINAUSTRITT);
    ASSERT_TRUE(einAustritt->SeekKey(ea));
    const LONG dn = CTypePtr<CKey>(einAustritt, "DienstnehmerNr").GetValue();
    ASSERT_TRUE(FindLiveRecord(DBID_DIENSTNEHMER)->SeekKey(dn));
    // Has to succeed without rows too: a record from MusterAbrechnung has no wage lines.
    ASSERT_TRUE(FindLiveRecord(DBID_ABRLOHNART)->SeekFilter("AbrechnungNr", abrechnungNr));
    ASSERT_TRUE(FindLiveRecord(DBID_ABRKOSTANTEIL)->SeekFilter("AbrechnungNr", abrechnungNr));
    ASSERT_TRUE(FindLiveRecord(DBID_ABRECHNUNG, 1)->SeekFilter("EinAustrittNr", ea));
    ASSERT_TRUE(FindLiveRecord(DBID_ANGEHOERIGER)->SeekFilter("DienstnehmerNr", dn));
    ASSERT_TRUE(m_pAbr->Edit()) << LastMessage();
}

void PayrollDbTest::Bearbeite(LONG abrechnungNr, const std::function<void()>& vorher)
{
    if (!m_pAbr)
        ErstelleDatensatzobjekte();
    Positioniere(abrechnungNr);
    if (vorher)
        vorher();
}

long PayrollDbTest::Count(const std::string& fromWhere)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT COUNT(*) AS N " + fromWhere);
    const long n = static_cast<long>(rs.GetFieldValue("N").AsInt64());
    rs.Close();
    return n;
}

void PayrollDbTest::Optionen(const TWerte& werte)
{
    m_seed.Zeile(238, werte);
    // Lives just through LoadOptions, which is handed no record; leaving the function destroys it.
    CDBData optionen(238, &m_db);
    m_pApp->LoadOptions();
}

void PayrollDbTest::Firma(const TWerte& werte)
{
    TWerte alle = {{"Bezeichnung", "Firma A"}, {"Monat", "01.01.2026"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    m_seed.Zeile(192, alle);
    CDBData firma(192, &m_db);
    m_pApp->LoadCompanyCache();
}

std::string PayrollDbTest::Rows(const std::string& sql)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, sql);
    std::string text;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            const CDaoValue v = rs.GetFieldValue(i);
            // Columns 7501 and NULL give "7501 -"; a query without rows gives an empty string.
            text += (i ? " " : "") + (v.IsNull() ? std::string("-") : v.AsText());
        }
        text += "\n";
    }
    rs.Close();
    return text;
}
