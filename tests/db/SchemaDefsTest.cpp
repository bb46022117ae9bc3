// The schema extras as data: seed statements, named indexes and saved
// queries, and how they fit the stored tables of the registry.
#include "db/SchemaDefs.h"
#include "db/TableRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

const CDBTableDesc* FindCreatedTable(const std::string& name)
{
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        if (CTableRegistry::IsCreatedTable(d) && name == d.pszName)
            return &d;
    }
    return nullptr;
}

std::vector<std::string> ColumnNames(const CDBTableDesc& d)
{
    std::vector<std::string> names;
    for (const CDBStoredColumn& c : CTableRegistry::GetStoredColumns(d))
        names.push_back(c.strName);
    return names;
}

TEST(SchemaDefsTest, CountsAndOrder)
{
    const CDBSchemaDefs defs = GetBuiltInSchemaDefs();
    ASSERT_EQ(defs.nSeedStatements, 33);
    ASSERT_EQ(defs.nIndexDefs, 59);
    ASSERT_EQ(defs.nQueryDefs, 466);

    EXPECT_STREQ(defs.pSeedStatements[0],
                 "INSERT INTO Benutzer (Name, Kennwort, Admin, Rechte) VALUES ('Administrator', NULL, TRUE, 0)");
    EXPECT_STREQ(defs.pSeedStatements[6],
                 "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES "
                 "('ÖGK Kärnten', 'Kempfstraße 8', '9021', 'Klagenfurt', 0, '16', 1)");
    EXPECT_STREQ(defs.pSeedStatements[32],
                 "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('9999', 'Gegenkonto MasterFinanz®')");
    int kassa = 0, fibu = 0;
    for (WORD i = 0; i < defs.nSeedStatements; ++i) {
        kassa += std::strncmp(defs.pSeedStatements[i], "INSERT INTO Kassa ", 18) == 0;
        fibu += std::strncmp(defs.pSeedStatements[i], "INSERT INTO FIBUKonto ", 22) == 0;
    }
    EXPECT_EQ(kassa, 9);
    EXPECT_EQ(fibu, 23);

    EXPECT_STREQ(defs.pIndexDefs[0].pszName, "FILTER_Abrechnung_AbrechnungUELMarkiert");
    EXPECT_STREQ(defs.pIndexDefs[58].pszName, "SORT_Lohnart");
    EXPECT_STREQ(defs.pIndexDefs[58].pszFields, "ausgereiht DESC, Vorzug, Nr");

    EXPECT_STREQ(defs.pQueryDefs[0].pszName, "_UpdateDemo");
    EXPECT_STREQ(defs.pQueryDefs[8].pszName, "VDienstnehmerStamm");
    EXPECT_STREQ(defs.pQueryDefs[465].pszName, "VUpdate194AbrechnungL16COV19Praemie");
    std::set<std::string> names;
    int actions = 0, helpers = 0;
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        std::string name = defs.pQueryDefs[i].pszName;
        EXPECT_TRUE(names.insert(Upper(name)).second) << name;
        EXPECT_TRUE(name[0] == 'V' || name[0] == '_') << name;
        actions += name[0] == '_';
        helpers += name.find("Hilfe") != std::string::npos || name.find("Hlp") != std::string::npos ||
                   name.find("Helper") != std::string::npos;
    }
    EXPECT_EQ(actions, 7);
    EXPECT_EQ(helpers, 176);
}

TEST(SchemaDefsTest, IndexesNameColumnsOfCreatedTables)
{
    const CDBSchemaDefs defs = GetBuiltInSchemaDefs();
    std::map<std::string, int> perPattern;
    int descending = 0;
    for (WORD i = 0; i < defs.nIndexDefs; ++i) {
        const CDBIndexDef& x = defs.pIndexDefs[i];
        std::string name = x.pszName;
        perPattern[name.substr(0, name.find('_'))]++;
        const CDBTableDesc* t = FindCreatedTable(x.pszTable);
        ASSERT_NE(t, nullptr) << name;
        std::vector<std::string> columns = ColumnNames(*t);
        std::string fields = x.pszFields;
        size_t pos = 0;
        std::string leading;
        while (pos <= fields.size()) {
            size_t comma = fields.find(',', pos);
            std::string col = fields.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            col.erase(0, col.find_first_not_of(' '));
            col.erase(col.find_last_not_of(' ') + 1);
            if (col.size() > 5 && col.compare(col.size() - 5, 5, " DESC") == 0) {
                col.resize(col.size() - 5);
                ++descending;
            }
            if (leading.empty())
                leading = col;
            EXPECT_NE(std::find(columns.begin(), columns.end(), col), columns.end()) << name << ": " << col;
            if (comma == std::string::npos)
                break;
            pos = comma + 1;
        }
        // A FILTER_ index leads with its foreign key, save one.
        if (name.rfind("FILTER_", 0) == 0 && name != "FILTER_StornoAvisoAnAbmeldung_DienstnehmerNr") {
            EXPECT_EQ(name, std::string("FILTER_") + x.pszTable + "_" + leading);
        }
        if (name.rfind("SORT_", 0) == 0) {
            EXPECT_EQ(name, std::string("SORT_") + x.pszTable);
        }
    }
    EXPECT_EQ(perPattern["FILTER"], 28);
    EXPECT_EQ(perPattern["IDX"], 16);
    EXPECT_EQ(perPattern["SORT"], 15);
    EXPECT_EQ(descending, 24);
}

TEST(SchemaDefsTest, StoredColumnsFollowTheTableRules)
{
    int created = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i)
        created += CTableRegistry::IsCreatedTable(CTableRegistry::GetTables()[i]);
    EXPECT_EQ(created, 64);

    // Abrechnung: 28 bit fields become one AbrechnungFlags column at the place
    // of the first of them, and the 22 partner fields create no column.
    const CDBTableDesc* abr = CTableRegistry::Find(150);
    std::vector<CDBStoredColumn> cols = CTableRegistry::GetStoredColumns(*abr);
    ASSERT_EQ(cols.size(), 299u - 28u - 22u + 1u);
    EXPECT_EQ(cols[13].strName, "AbrechnungFlags");
    EXPECT_EQ(cols[13].pField->nType, 1);
    EXPECT_TRUE(cols[13].bRequired);
    EXPECT_EQ(std::count_if(cols.begin(), cols.end(), [](auto& c) { return c.strName == "AbrechnungFlags"; }), 1);
    for (const CDBStoredColumn& c : cols) {
        EXPECT_NE(c.strName.rfind("Sync:", 0), 0u) << c.strName;
        EXPECT_NE(c.strName, "AufrollungLStSZ_77_4");
        EXPECT_NE(c.strName, "PVEntfallDNA");
    }
    EXPECT_TRUE(cols[0].bAutoIncrement);
    EXPECT_EQ(cols[0].strName, "AbrechnungNr");
    EXPECT_FALSE(cols[1].bAutoIncrement);
    EXPECT_FALSE(cols[4].bRequired);  // AufrollungAbrechnungNr may be empty

    // Tables without AutoNumber keep a plain Required key.
    for (const char* name : {"Firma", "Optionen", "MultiUser", "Version", "Version2"}) {
        const CDBTableDesc* t = FindCreatedTable(name);
        ASSERT_NE(t, nullptr) << name;
        std::vector<CDBStoredColumn> c = CTableRegistry::GetStoredColumns(*t);
        EXPECT_FALSE(c[0].bAutoIncrement) << name;
        EXPECT_TRUE(c[0].bRequired) << name;
        EXPECT_EQ(c.size(), t->nFields) << name;
    }
}

// Registry queries that have no saved query of that name. Jet compares names
// without regard to case, so the spelling of a few descriptors differs.
TEST(SchemaDefsTest, QueryDescriptorsOpenSavedQueries)
{
    const CDBSchemaDefs defs = GetBuiltInSchemaDefs();
    std::set<std::string> names;
    for (WORD i = 0; i < defs.nQueryDefs; ++i)
        names.insert(Upper(defs.pQueryDefs[i].pszName));
    std::vector<std::string> missing;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        if (d.nKind < DBKIND_DYNASET || d.nId == 65429 || d.nId == 65348)
            continue;
        if (!names.count(Upper(d.pszName)))
            missing.push_back(d.pszName);
    }
    // The registry's one descriptor without a saved query of its name.
    EXPECT_EQ(missing, std::vector<std::string>{"VKassaDGKontoStamm"});
}

// The saved queries whose SQL is still to be written are listed in
// tests/db/QueriesWithoutSql.txt, and the list may only shrink: a query
// without SQL that is not listed fails, and so does a listed query that has
// its SQL now (its name is to be removed) or that does not exist.
TEST(SchemaDefsTest, QueriesStillWithoutSqlAreListed)
{
    std::ifstream file(std::string(ZIRBO_SOURCE_DIR) + "/tests/db/QueriesWithoutSql.txt");
    ASSERT_TRUE(file) << "tests/db/QueriesWithoutSql.txt is missing";
    std::set<std::string> listed;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            EXPECT_TRUE(listed.insert(line).second) << line << " is listed twice";
        }
    }

    const CDBSchemaDefs defs = GetBuiltInSchemaDefs();
    std::set<std::string> known;
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        const CDBQueryDef& q = defs.pQueryDefs[i];
        known.insert(q.pszName);
        if (q.pszSQL == nullptr) {
            EXPECT_TRUE(listed.count(q.pszName)) << q.pszName << " has no SQL and is not listed";
        } else {
            EXPECT_FALSE(listed.count(q.pszName)) << q.pszName << " has its SQL now: remove it from the list";
        }
    }
    for (const std::string& name : listed)
        EXPECT_TRUE(known.count(name)) << name << " is listed but is no saved query";
}

// A query that a record list opens shows its display fields, one per list
// column, and the columns its dialog appends to every row itself (the
// conversion dialogs, the payroll list's "Aufrollung", the casual month's
// "Fallw. Beschäft."); queries without
// written columns yet are left out.
TEST(SchemaDefsTest, WrittenQueriesShowOneDisplayFieldPerListColumn)
{
    const std::map<WORD, int> appended = {{65197, 5}, {65199, 1}, {65283, 2}, {65527, 1}};
    int checked = 0;
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& d = CTableRegistry::GetTables()[i];
        if (d.nKind < DBKIND_DYNASET || d.nListColumns <= 0)
            continue;
        int named = 0, display = 0;
        for (WORD f = 0; f < d.nFields; ++f) {
            named += !CTableRegistry::IsParameter(&d.pFields[f]);
            display += d.pFields[f].bDisplay != 0;
        }
        if (named == 0)
            continue;
        ++checked;
        const auto it = appended.find(d.nId);
        EXPECT_EQ(display + (it == appended.end() ? 0 : it->second), d.nListColumns) << d.pszName;
    }
    EXPECT_GE(checked, 9);

    // The employee list: the employee's display columns and the establishment.
    const CDBTableDesc* p = CTableRegistry::Find(65451);
    std::vector<std::string> shown;
    for (WORD f = 0; f < p->nFields; ++f) {
        if (p->pFields[f].bDisplay)
            shown.push_back(p->pFields[f].pszName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Nr", "Nachname", "Vorname", "Geburtsdatum", "BetriebBezeichnung"}));
    EXPECT_STREQ(p->pFields[p->nFields - 5].pszName, "DataCounter");
}

const char* FindSql(const char* name)
{
    const CDBSchemaDefs defs = GetBuiltInSchemaDefs();
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        if (std::strcmp(defs.pQueryDefs[i].pszName, name) == 0)
            return defs.pQueryDefs[i].pszSQL;
    }
    return nullptr;
}

TEST(SchemaDefsTest, QuotedQueryTexts)
{
    EXPECT_STREQ(FindSql("VLohnartStamm"),
                 "SELECT * FROM Lohnart, MultiUser WHERE NOT ausgereiht OR Param0 = TRUE ORDER BY Vorzug, Nr");
    EXPECT_STREQ(FindSql("VAbrechnungHilfe2"),
                 "SELECT * FROM Abrechnung WHERE Monat = Param0 AND AufrollungAbrechnungNr IS NULL");
    std::string monate = FindSql("VMonate");
    EXPECT_EQ(monate.rfind("SELECT DATESERIAL(YEAR(Param0), 1, 1) as Monat FROM Firma UNION ALL ", 0), 0u);
    size_t unions = 0;
    for (size_t pos = monate.find("UNION ALL"); pos != std::string::npos; pos = monate.find("UNION ALL", pos + 1))
        ++unions;
    EXPECT_EQ(unions, 11u);
}

}  // namespace
