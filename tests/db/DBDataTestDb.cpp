/*
 * Builds one template database from the table registry and the schema extras, and gives each
 * database test a copy of its own. SetUp installs the built-in registry, copies the template into
 * the test's folder and opens the copy; TearDown deletes the live records first and closes the
 * database after them. The registry has to be installed before the template is first asked for,
 * because the tables are created from its rows.
 */
#include "tests/db/DBDataTestDb.h"

#include "db/SchemaDefs.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "values/Type.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

namespace {

std::string Trim(const std::string& s)
{
    // Only blanks count. A text of nothing but blanks has no first character, and substr would
    // throw on npos, so that case returns an empty string.
    const size_t b = s.find_first_not_of(' ');
    const size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The template file, built on first use.
const std::string& TemplateFile()
{
    static CTempFolder folder;
    static std::string path;
    if (path.empty()) {
        path = folder.File("Vorlage.zirbo");
        CDBDatabase db;
        if (!db.CreateDatabase(path, kDBDataPassword))
            throw std::runtime_error("Vorlage nicht erstellt");
        BuildRecordTestSchema(db);
        db.Close();
    }
    return path;
}

}  // namespace

void BeginRecordTest()
{
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    CTableRegistry::Install(pTables, nCount);
}

void EndRecordTest()
{
    // The head is fetched anew on each pass, since deleting one record can take related records
    // off the list with it; a remembered next pointer could dangle.
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
}

void BuildRecordTestSchema(CDBDatabase& db)
{
    for (WORD i = 0; i < CTableRegistry::GetCount(); ++i) {
        const CDBTableDesc& desc = CTableRegistry::GetTables()[i];
        if (!CTableRegistry::IsCreatedTable(desc))
            continue;
        CDaoTableDef table(&db);
        table.Create(desc.pszName);
        std::string key;
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(desc)) {
            std::unique_ptr<CType> value(CreateFieldObject(column.pField));
            CDaoFieldInfo info;
            info.m_strName = column.strName;
            info.m_nType = value->GetDaoType();
            // Texts are capped at 255 characters, so a width of 300 becomes 255; other types pass
            // 0.
            info.m_lSize = info.m_nType == dbText ? std::min<long>(value->GetWidth(), 255) : 0;
            info.m_lAttributes = column.bAutoIncrement ? long(dbAutoIncrField) : 0L;
            info.m_bRequired = FALSE;  // rows of the tests fill only what they need
            table.CreateField(info);
            // The first stored column of a table becomes its primary key.
            if (key.empty())
                key = column.strName;
        }
        table.Append();
        CDaoIndexInfo pk;
        pk.m_strName = std::string("PK_") + desc.pszName;
        pk.m_fields = {{key, FALSE}};
        pk.m_bPrimary = TRUE;
        pk.m_bUnique = TRUE;
        table.CreateIndex(pk);
    }
    // These indexes open their tables by name, so they come after the loop that creates the
    // tables.
    const CDBSchemaDefs extras = GetBuiltInSchemaDefs();
    for (WORD i = 0; i < extras.nIndexDefs; ++i) {
        const CDBIndexDef& def = extras.pIndexDefs[i];
        CDaoTableDef table(&db);
        table.Open(def.pszTable);
        CDaoIndexInfo info;
        info.m_strName = def.pszName;
        info.m_bUnique = def.bUnique;
        std::stringstream fields(def.pszFields);
        std::string field;
        while (std::getline(fields, field, ',')) {
            field = Trim(field);
            // "Monat DESC" becomes the field "Monat" in descending order. The size test keeps at
            // least one character in front of the suffix.
            const bool desc = field.size() > 5 && field.compare(field.size() - 5, 5, " DESC") == 0;
            info.m_fields.push_back({desc ? field.substr(0, field.size() - 5) : field, desc ? TRUE : FALSE});
        }
        table.CreateIndex(info);
    }
}

void DBDataDbTest::SetUp()
{
    BeginRecordTest();
    SetHost(&m_host);
    ASSERT_EQ(0, GetDBDataList().GetCount()) << "records of an earlier test are still alive";
    const std::string path = m_folder.File("Firma.zirbo");
    std::filesystem::copy_file(TemplateFile(), path);
    ASSERT_TRUE(m_db.OpenDatabase(path, kDBDataPassword, FALSE));
    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    m_host.ClearRecords();
}

void DBDataDbTest::TearDown()
{
    EndRecordTest();
    m_db.Close();
    SetHost(nullptr);
}

void DBDataDbTest::Exec(const std::string& sql)
{
    ASSERT_TRUE(m_db.ExecuteSQL(sql)) << sql;
}

long DBDataDbTest::Count(const std::string& fromWhere)
{
    CDaoRecordset rs(&m_db);
    // The alias n gives the count a name to read it by; fromWhere has to begin with FROM.
    rs.Open(dbOpenSnapshot, "SELECT count(*) AS n " + fromWhere);
    return static_cast<long>(rs.GetFieldValue("n").AsInt64());
}
