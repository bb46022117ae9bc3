// A database built from the registry and the schema extras: tables, keys,
// indexes, relations, seed rows and saved queries, and the drop and rebuild
// that an upgrade runs.
#include "db/DBDatabase.h"
#include "db/SchemaDefs.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Creates real database files in a temporary directory through CDBDatabase, then reads them back
// with the DAO classes and compares them with the table registry and the schema definitions. The
// fixture installs the host and the registry before a database is created, since the table steps
// and the expectations both draw on them. Most tests call Build, which makes the tables and, on
// request, the extras, and then inspect the result through Index, Count and Snapshot. The extras
// come after the tables because indexes and relations name existing columns.
const char* const kSchemaPassword = "?!4";

class SchemaCreateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scripted host goes in first, so that messages and key states during database work go
        // through m_host, where the tests read or set them.
        SetHost(&m_host);
        WORD n = 0;
        // GetBuiltIn hands back the table array and sets n to its length. It stays a statement of
        // its own because argument evaluation order is unspecified: inside the Install call, n
        // could be read while still 0.
        const CDBTableDesc* p = CTableRegistry::GetBuiltIn(n);
        CTableRegistry::Install(p, n);
        // The test name keeps the directories of different tests apart. Google Test's seed is 0
        // unless shuffling is on.
        m_dir = fs::temp_directory_path() /
                ("zirbo-schema-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before TearDown may have left. A path that does not exist
        // is no error here.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(m_db.CreateDatabase((m_dir / "neu.zirbo").string(), kSchemaPassword));
    }
    // Tables (with or without seed rows) and extras, in one transaction as
    // the document's create and upgrade steps run them.
    void Build(BOOL bSeed, bool bExtras = true)
    {
        // A fatal assertion in this helper returns from Build, not from the test that called it.
        ASSERT_TRUE(m_db.BeginTrans());
        ASSERT_TRUE(m_db.CreateTables(bSeed));
        // Primary keys belong to the extras too: after Build(FALSE, false) a table reports 0
        // indexes, which the Escape test relies on.
        if (bExtras) {
            ASSERT_TRUE(m_db.CreateIndexes());
        }
        ASSERT_TRUE(m_db.CommitTrans());
    }

    void TearDown() override
    {
        // The database is closed before its directory goes, because Windows does not delete a file
        // that is held open.
        m_db.Close();
        fs::remove_all(m_dir);
        SetHost(nullptr);
    }

    std::vector<std::string> UserTables() { return UserTableNames(m_db); }
    std::string Snapshot() { return DescribeSchema(m_db); }

    // A missing name records a non-fatal failure and returns a default CDaoIndexInfo. Callers
    // therefore assert the size of m_fields before using [], or use at(), which throws instead of
    // reading past the end.
    CDaoIndexInfo Index(const std::string& table, const std::string& name)
    {
        CDaoTableDef td(&m_db);
        td.Open(table);
        for (short i = 0; i < td.GetIndexCount(); ++i) {
            CDaoIndexInfo ii;
            td.GetIndexInfo(i, ii);
            if (ii.m_strName == name)
                return ii;
        }
        ADD_FAILURE() << "no index " << name;
        return {};
    }

    // The argument is whatever follows FROM, so "Kassa" counts the whole table and "Kassa WHERE
    // ..." a part of it. COUNT(*) yields one row even when nothing matches, so field 0 can be read
    // without an EOF check.
    long Count(const std::string& where)
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, "SELECT COUNT(*) AS Anzahl FROM " + where);
        return static_cast<long>(rs.GetFieldValue(0).AsInt64());
    }

    // A row with a value in every Required column of a stored table.
    BOOL InsertMinimalRow(WORD nTableId)
    {
        // The id must be one the registry knows, as the result is dereferenced unchecked.
        const CDBTableDesc* d = CTableRegistry::Find(nTableId);
        std::string columns, values;
        for (const CDBStoredColumn& c : CTableRegistry::GetStoredColumns(*d)) {
            // Optional columns stay NULL, and the engine assigns AutoNumber values itself.
            if (!c.bRequired || c.bAutoIncrement)
                continue;
            // The registry's type code picks the literal: FALSE for 0, a #date# for the second
            // group, quoted text for the third, and 0 otherwise. The packed AbrechnungFlags
            // column, for instance, has type 1 and gets 0. A new type that does not accept 0 needs
            // a branch here.
            const LONG t = c.pField->nType;
            const char* v = "0";
            if (t == 0)
                v = "FALSE";
            else if (t == 4 || t == 5 || t == 15 || t == 25 || t == 26)
                v = "#1/1/2024#";
            else if (t == 3 || t == 9 || t == 12 || t == 13 || t == 14 || (t >= 37 && t <= 45) || t == 56)
                v = "'1'";
            columns += (columns.empty() ? "" : ", ") + c.strName;
            values += (values.empty() ? "" : ", ") + std::string(v);
        }
        return m_db.ExecuteSQL("INSERT INTO " + std::string(d->pszName) + " (" + columns + ") VALUES (" + values + ")");
    }

    // Declared before m_db and so destroyed after it, which keeps the host alive while the
    // database object is torn down.
    CScriptedHost m_host;
    fs::path m_dir;
    CDBDatabase m_db;
};

// Checks twice: against GetStoredColumns for each created table, then against a fixed list. The
// fixed list catches a mistake in the registry's own rules, which the first comparison would
// repeat on both sides.
TEST_F(SchemaCreateTest, TablesHaveTheRegistrysColumns)
{
    Build(FALSE, false);
    EXPECT_EQ(UserTables().size(), 64u);

    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        if (!CTableRegistry::IsCreatedTable(d))
            continue;
        std::vector<CDBStoredColumn> expected = CTableRegistry::GetStoredColumns(d);
        CDaoTableDef td(&m_db);
        td.Open(d.pszName);
        // Fatal, because the loop below pairs stored and expected columns by position and needs
        // equal counts. Column order is thereby checked as well.
        ASSERT_EQ(td.GetFieldCount(), static_cast<short>(expected.size())) << d.pszName;
        for (size_t c = 0; c < expected.size(); ++c) {
            CDaoFieldInfo fi;
            td.GetFieldInfo(static_cast<int>(c), fi);
            EXPECT_EQ(fi.m_strName, expected[c].strName) << d.pszName;
            if (!expected[c].bAutoIncrement) {
                EXPECT_EQ(fi.m_bRequired != 0, expected[c].bRequired) << d.pszName << "." << fi.m_strName;
            }
            EXPECT_EQ((fi.m_lAttributes & dbAutoIncrField) != 0, expected[c].bAutoIncrement)
                << d.pszName << "." << fi.m_strName;
        }
    }

    // One column of every storage kind, with its type and text width.
    struct Case {
        const char* pszTable;
        const char* pszColumn;
        short nType;
        long nSize;
        BOOL bRequired;
    };
    // The size is the text width for dbText and 0 for the other types. AbrechnungFlags is no
    // single registry field: 28 bit fields are packed into that one Long.
    const Case cases[] = {
        {"Abrechnung", "AbrechnungFlags", dbLong, 0, TRUE},
        {"Abrechnung", "AbrechnungNr", dbLong, 0, TRUE},
        {"Firma", "Bezeichnung", dbText, 50, TRUE},
        {"Firma", "PLZ", dbText, 5, FALSE},
        {"Version", "Kennung", dbText, 10, TRUE},
        {"Version", "Version", dbLong, 0, TRUE},
        {"Optionen", "KScheinStichtag", dbByte, 0, TRUE},
        {"Optionen", "ExportSVProgDir", dbText, 255, TRUE},
        {"Benutzer", "Admin", dbBoolean, 0, TRUE},
        {"BerDatenParam", "MonatBis", dbDate, 0, FALSE},
        {"MBGMChangelog", "Alt", dbMemo, 0, FALSE},
        {"AbrLohnart", "Betrag", dbCurrency, 0, FALSE},
        {"Dienstnehmer", "Wochenstunden", dbLong, 0, FALSE},
        {"Abrechnung", "SVTage", dbInteger, 0, TRUE},
    };
    for (const Case& c : cases) {
        CDaoTableDef td(&m_db);
        td.Open(c.pszTable);
        // Without this flag a column missing from the table would pass, since the expectations run
        // only on a name match.
        bool found = false;
        for (short f = 0; f < td.GetFieldCount(); ++f) {
            CDaoFieldInfo fi;
            td.GetFieldInfo(f, fi);
            if (fi.m_strName != c.pszColumn)
                continue;
            found = true;
            EXPECT_EQ(fi.m_nType, c.nType) << c.pszColumn;
            EXPECT_EQ(fi.m_lSize, c.nSize) << c.pszColumn;
            EXPECT_EQ(fi.m_bRequired, c.bRequired) << c.pszColumn;
        }
        EXPECT_TRUE(found) << c.pszTable << "." << c.pszColumn;
    }
}

// The seed holds 33 statements: 1 user, 9 Kassa rows and 23 FIBUKonto rows. The rows with ö and ®
// also show that non-ASCII text survives the way into the file and back.
TEST_F(SchemaCreateTest, SeedRowsOnlyWhenAsked)
{
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.CreateTables(TRUE));
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(Count("Benutzer WHERE Name = 'Administrator' AND Admin AND Kennwort IS NULL"), 1);
    EXPECT_EQ(Count("Kassa"), 9);
    EXPECT_EQ(Count("Kassa WHERE Ort = 'St. Pölten' AND KassaNrExp = '12' AND SEPAAktiv = 1"), 1);
    EXPECT_EQ(Count("FIBUKonto"), 23);
    EXPECT_EQ(Count("FIBUKonto WHERE Nr = '9999' AND Bezeichnung = 'Gegenkonto MasterFinanz®'"), 1);
    m_db.Close();

    CDBDatabase other;
    ASSERT_TRUE(other.CreateDatabase((m_dir / "leer.zirbo").string(), kSchemaPassword));
    // Runs without BeginTrans, so CreateTables must also work outside a transaction.
    ASSERT_TRUE(other.CreateTables(FALSE));
    // Count is bound to m_db, so the query on the second database is spelled out.
    CDaoRecordset rs(&other);
    rs.Open(dbOpenSnapshot, "SELECT COUNT(*) AS Anzahl FROM Kassa");
    EXPECT_EQ(rs.GetFieldValue(0).AsInt64(), 0);
    rs.Close();
    other.Close();
}

TEST_F(SchemaCreateTest, KeysIndexesAndRelations)
{
    Build(FALSE);

    int named = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        if (!CTableRegistry::IsCreatedTable(d))
            continue;
        // The key is named PK_ plus the table name and consists of the descriptor's first field
        // alone, so moving another field to the front of a descriptor changes the primary key.
        CDaoIndexInfo pk = Index(d.pszName, std::string("PK_") + d.pszName);
        EXPECT_TRUE(pk.m_bPrimary) << d.pszName;
        EXPECT_TRUE(pk.m_bUnique) << d.pszName;
        ASSERT_EQ(pk.m_fields.size(), 1u) << d.pszName;
        EXPECT_EQ(pk.m_fields[0].m_strName, d.pFields[0].pszName);
        CDaoTableDef td(&m_db);
        td.Open(d.pszName);
        // Subtracts the primary key. The sum must equal the 59 index definitions, so a relation
        // that showed up as an extra index on its table would break it.
        named += td.GetIndexCount() - 1;
    }
    EXPECT_EQ(named, 59);

    CDaoIndexInfo ks = Index("KScheinFach", "FILTER_KScheinFach_DienstnehmerNr");
    ASSERT_EQ(ks.m_fields.size(), 3u);
    EXPECT_EQ(ks.m_fields[0].m_strName, "DienstnehmerNr");
    EXPECT_FALSE(ks.m_fields[0].m_bDescending);
    EXPECT_EQ(ks.m_fields[1].m_strName, "Datum");
    EXPECT_TRUE(ks.m_fields[1].m_bDescending);
    EXPECT_EQ(ks.m_fields[2].m_strName, "KScheinFachNr");
    EXPECT_TRUE(ks.m_fields[2].m_bDescending);
    EXPECT_FALSE(ks.m_bUnique);
    // Defined as "ausgereiht DESC, Vorzug, Nr". With TRUE stored as -1, descending order puts 0
    // first, so rows not marked ausgereiht lead.
    CDaoIndexInfo lohnart = Index("Lohnart", "SORT_Lohnart");
    ASSERT_EQ(lohnart.m_fields.size(), 3u);
    EXPECT_TRUE(lohnart.m_fields[0].m_bDescending);
    EXPECT_EQ(lohnart.m_fields[2].m_strName, "Nr");
    EXPECT_TRUE(Index("Benutzer", "SORT_Benutzer").m_bUnique);
    EXPECT_FALSE(Index("Benutzer", "SORT_Benutzer").m_bPrimary);
    // The index named after LStTyp holds LStTage.
    EXPECT_EQ(Index("Abrechnung", "IDX_Abrechnung_LStTyp").m_fields.at(0).m_strName, "LStTage");

    std::map<std::string, CDaoRelationInfo> relations;
    for (short r = 0; r < m_db.GetRelationCount(); ++r) {
        CDaoRelationInfo ri;
        m_db.GetRelationInfo(r, ri);
        relations[ri.m_strName] = ri;
    }
    // The map is keyed by name, so this counts distinct names. It has to precede the lookups
    // below, because operator[] adds an empty entry for a missing name. Such an entry then fails
    // the comparison of m_strTable.
    EXPECT_EQ(relations.size(), 107u);
    const CDaoRelationInfo& abr = relations["FK_Abrechnung_EinAustrittNr"];
    // m_strTable is the table referred to, and m_strForeignTable the one holding the foreign key.
    EXPECT_EQ(abr.m_strTable, "EinAustritt");
    EXPECT_EQ(abr.m_strForeignTable, "Abrechnung");
    ASSERT_EQ(abr.m_fields.size(), 1u);
    EXPECT_EQ(abr.m_fields[0].m_strName, "EinAustrittNr");
    EXPECT_EQ(abr.m_fields[0].m_strForeignName, "EinAustrittNr");
    // In DAO, 0 means an enforced one-to-many relation without cascading updates or deletes.
    EXPECT_EQ(abr.m_lAttributes, 0);
    // A field that refers to a variant relates to the table under it.
    EXPECT_EQ(relations["FK_Schwerarbeit_DienstnehmerNr"].m_strTable, "Dienstnehmer");
    // Fields that refer to queries or to the sync partner get none.
    EXPECT_EQ(relations.count("FK_Lohnart_Grundlohnart"), 0u);
    for (const auto& [name, info] : relations)
        EXPECT_EQ(name.find("Sync:"), std::string::npos);

    // Definitions with a null pszSQL create no saved query, so the expected count is taken from
    // the data and grows as SQL is added.
    int withSql = 0;
    const CDBSchemaDefs& defs = GetSchemaDefs();
    for (WORD i = 0; i < defs.nQueryDefs; ++i)
        withSql += defs.pQueryDefs[i].pszSQL != nullptr;
    EXPECT_EQ(m_db.GetQueryDefCount(), withSql);
}

TEST_F(SchemaCreateTest, DroppingAndRecreatingTheExtrasKeepsTheSchema)
{
    Build(FALSE);
    // Gives the drop and rebuild a data row to preserve; it is counted while the extras are gone,
    // and the schema text is compared at the end.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3540', 'Verb. Finanzamt (LSt)')"));
    const std::string before = Snapshot();

    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.DropIndexes());
    EXPECT_EQ(m_db.GetQueryDefCount(), 0);
    EXPECT_EQ(m_db.GetRelationCount(), 0);
    // The primary keys must go as well, hence 0 indexes and not 1.
    for (const std::string& table : UserTables()) {
        CDaoTableDef td(&m_db);
        td.Open(table);
        EXPECT_EQ(td.GetIndexCount(), 0) << table;
    }
    EXPECT_EQ(Count("FIBUKonto"), 1);

    ASSERT_TRUE(m_db.CreateIndexes());
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SchemaCreateTest, SingleSteps)
{
    Build(FALSE, false);

    // " DESC" is compared exactly: another spelling stays part of the name.
    const CDBIndexDef lower = {"IDX_Test", "Urlaub", "DienstnehmerNr, Von desc", 0};
    // "Von desc" is looked up as a column of that name, which Urlaub does not have, so the step
    // fails and reports one error message.
    EXPECT_FALSE(m_db.CreateIndex(lower));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].icon, static_cast<UINT>(MB_ICONERROR));
    // Drops the expected error, so the check for no messages at the end covers just the steps from
    // here on.
    m_host.ClearRecords();
    // Blanks are trimmed before the suffix is tested: "Von DESC " becomes "Von DESC", then "Von"
    // with descending order. In the reverse order the trailing blank would hide the suffix.
    const CDBIndexDef padded = {"IDX_Test2", "Urlaub", "  DienstnehmerNr ,Von DESC ", 0};
    ASSERT_TRUE(m_db.CreateIndex(padded));
    CDaoIndexInfo info = Index("Urlaub", "IDX_Test2");
    ASSERT_EQ(info.m_fields.size(), 2u);
    EXPECT_EQ(info.m_fields[0].m_strName, "DienstnehmerNr");
    EXPECT_EQ(info.m_fields[1].m_strName, "Von");
    EXPECT_TRUE(info.m_fields[1].m_bDescending);

    // An unknown name counts as success and creates nothing. Likewise, dropping a query that is
    // already gone returns TRUE, so callers need not check for existence first.
    EXPECT_TRUE(m_db.CreateQueryDefByName("KeineSolcheAbfrage"));
    EXPECT_EQ(m_db.GetQueryDefCount(), 0);
    EXPECT_TRUE(m_db.CreateQueryDefByName("VLohnartStamm"));
    EXPECT_EQ(m_db.GetQueryDefCount(), 1);
    EXPECT_TRUE(m_db.DropQueryDef("VLohnartStamm"));
    EXPECT_TRUE(m_db.DropQueryDef("VLohnartStamm"));
    EXPECT_EQ(m_db.GetQueryDefCount(), 0);
    EXPECT_TRUE(m_host.Messages().empty());
}

// Escape stops a step after the item at hand, silently and with FALSE.
TEST_F(SchemaCreateTest, EscapeCancelsAfterTheCurrentItem)
{
    // The tables are built before the key goes down, so the cancel hits CreateIndexes alone.
    Build(FALSE, false);
    m_host.SetKeyDown(VK_ESCAPE, true);
    ASSERT_TRUE(m_db.BeginTrans());
    EXPECT_FALSE(m_db.CreateIndexes());
    // The item finished before the cancel is still in the transaction. Rolling back removes it,
    // which is why Abrechnung has 0 indexes below.
    ASSERT_TRUE(m_db.Rollback());
    m_host.SetKeyDown(VK_ESCAPE, false);
    EXPECT_TRUE(m_host.Messages().empty());
    EXPECT_EQ(m_db.GetQueryDefCount(), 0);
    CDaoTableDef td(&m_db);
    td.Open("Abrechnung");
    EXPECT_EQ(td.GetIndexCount(), 0);

    // With Ctrl held Escape does not count.
    m_host.SetKeyDown(VK_ESCAPE, true);
    m_host.SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(m_db.CreateQueryDefByName("VMonate"));
    EXPECT_TRUE(m_db.DropQueryDefs());
    EXPECT_EQ(m_db.GetQueryDefCount(), 0);
    m_host.SetKeyDown(VK_ESCAPE, false);
    m_host.SetKeyDown(VK_CONTROL, false);
}

// The written queries run and deliver the columns their descriptors read.
TEST_F(SchemaCreateTest, WrittenQueriesRun)
{
    Build(FALSE);
    // Stamm queries such as VLohnartStamm join MultiUser without a condition, so an empty
    // MultiUser would leave them without rows. The 7 is looked for again in VKassaStamm.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (7)"));
    ASSERT_TRUE(InsertMinimalRow(192));
    for (const char* values :
         {"'ÖGK Wien', 0, '11', 1, FALSE", "'BVAEB', 1, '07', 1, TRUE", "'ÖGK Burgenland', 0, '13', 1, FALSE"}) {
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("INSERT INTO Kassa (Bezeichnung, KassaTyp, KassaNrExp, SEPAAktiv, "
                                                "ausgereiht) VALUES (") +
                                    values + ")"));
    }

    const CDBSchemaDefs& defs = GetSchemaDefs();
    std::set<std::string> written;
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        // Action queries are run, not opened: the booking voucher's test runs them.
        const char* sql = defs.pQueryDefs[i].pszSQL;
        // The null test must come first, since strncmp may not be given a null pointer. The
        // prefixes are matched exactly, so an action query has to start with upper-case INSERT or
        // DELETE to be left out.
        if (sql != nullptr && std::strncmp(sql, "INSERT ", 7) != 0 && std::strncmp(sql, "DELETE ", 7) != 0)
            written.insert(defs.pQueryDefs[i].pszName);
    }

    int opened = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        // The null test on pszName guards the lookup, which builds a std::string from it.
        if (d.nKind < DBKIND_DYNASET || d.pszName == nullptr || !written.count(d.pszName))
            continue;
        CDaoRecordset rs(&m_db);
        // Counts parameters, not fields: if fields 0 and 2 are parameters, they get the indexes 0
        // and 1. The values have to be set before Open.
        int param = 0;
        for (WORD f = 0; f < d.nFields; ++f) {
            if (!CTableRegistry::IsParameter(&d.pFields[f]))
                continue;
            CDaoValue value = d.pFields[f].nType == 4 ? CDaoValue("2024-01-01") : CDaoValue(0);
            rs.SetParamValue(param++, value);
        }
        // Catching here reports a broken query by name and lets the loop go on to the rest.
        try {
            rs.Open(dbOpenSnapshot, d.pszName);
        } catch (const CDaoException& e) {
            ADD_FAILURE() << d.pszName << ": " << e.what();
            continue;
        }
        ++opened;
        for (WORD f = 0; f < d.nFields; ++f) {
            if (!CTableRegistry::IsParameter(&d.pFields[f])) {
                EXPECT_GE(rs.FindColumn(d.pFields[f].pszName), 0) << d.pszName << "." << d.pFields[f].pszName;
            }
        }
        rs.Close();
    }
    // A lower bound, so newly written queries need no edit here, while a filter that matches
    // nothing still fails.
    EXPECT_GE(opened, 14);

    // Archived funds only on request; every row carries the change counter.
    CDaoRecordset kassen(&m_db);
    kassen.SetParamValue(0, CDaoValue(0));
    kassen.Open(dbOpenSnapshot, "VKassaStamm");
    std::vector<std::string> names;
    for (kassen.MoveFirst(); !kassen.IsEOF(); kassen.MoveNext()) {
        names.push_back(kassen.GetFieldValue("Bezeichnung").AsText());
        EXPECT_EQ(kassen.GetFieldValue("DataCounter").AsInt64(), 7);
    }
    // BVAEB is missing because it was inserted with ausgereiht TRUE. Wien went in before
    // Burgenland, so the order comes from the query and not from insertion.
    EXPECT_EQ(names, (std::vector<std::string>{"ÖGK Burgenland", "ÖGK Wien"}));
    kassen.Close();
    kassen.SetParamValue(0, CDaoValue(-1));  // TRUE as the engine stores it
    kassen.Open(dbOpenSnapshot, "VKassaStamm");
    EXPECT_EQ(kassen.GetRecordCount(), 3);

    CDaoRecordset monate(&m_db);
    // Only the year of the parameter matters: 2024-05-17 gives DATESERIAL(2024, 1, 1), that is
    // 2024-01-01, as the first month.
    monate.SetParamValue(0, CDaoValue("2024-05-17"));
    monate.Open(dbOpenSnapshot, "VMonate");
    std::vector<std::string> months;
    for (monate.MoveFirst(); !monate.IsEOF(); monate.MoveNext())
        months.push_back(monate.GetFieldValue("Monat").AsText().substr(0, 10));
    // Twelve SELECTs joined by 11 UNION ALL give one row per month. The first reads from Firma, so
    // without a row there January would be missing, and a second row would repeat it.
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front(), "2024-01-01");
    EXPECT_EQ(months.back(), "2024-12-01");
}

}  // namespace
