/*
 * Builds the full-schema template, copies templates for tests and writes a schema out as
 * comparable text. A copy request installs the registry, obtains the shared template path, which
 * takes BuildFullSchemaDatabase as its builder, and copies the file. DescribeSchema walks the
 * tables from UserTableNames, then relations and queries, and sorts whatever may differ in order
 * without mattering.
 */
#include "tests/support/SchemaFixture.h"

#include "db/TableRegistry.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/support/TemplateCache.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

void InstallBuiltInRegistry()
{
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    CTableRegistry::Install(pTables, nCount);
}

}  // namespace

// Creates its tables from the installed registry and does not install one itself, so a direct
// caller must have done that.
void BuildFullSchemaDatabase(const std::string& path)
{
    CDBDatabase db;
    if (!db.CreateDatabase(path, kFixturePassword))
        throw std::runtime_error("Vorlage nicht erstellt: " + path);
    // The chain stops at the first step that fails, so the commit is reached only after tables and
    // indexes succeeded. The database is closed either way before the exception is thrown.
    const bool built = db.BeginTrans() && db.CreateTables(TRUE) && db.CreateIndexes() && db.CommitTrans();
    db.Close();
    if (!built)
        throw std::runtime_error("Schema der Vorlage nicht erstellt: " + path);
}

const std::string& FullSchemaTemplatePath()
{
    // Runs on every call, not just the first, so a test that installed another registry gets the
    // built-in one back.
    InstallBuiltInRegistry();
    static const std::string path = SharedTemplatePath("Vorlage.zirbo", "", BuildFullSchemaDatabase);
    return path;
}

void CopyFullSchemaDatabase(const std::string& path)
{
    CopyTemplate(FullSchemaTemplatePath(), path);
}

void CopyTemplate(const std::string& source, const std::string& path)
{
    namespace fs = std::filesystem;
    fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    // The copy takes over the permissions of the read-only template; without this a test could not
    // write to its file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

std::vector<std::string> UserTableNames(CDaoDatabase& db)
{
    std::vector<std::string> names;
    for (short t = 0; t < db.GetTableDefCount(); ++t) {
        CDaoTableDefInfo ti;
        db.GetTableDefInfo(t, ti);
        if ((ti.m_lAttributes & dbSystemObject) == 0)
            names.push_back(ti.m_strName);
    }
    return names;
}

std::string DescribeSchema(CDaoDatabase& db)
{
    std::ostringstream out;
    for (const std::string& table : UserTableNames(db)) {
        CDaoTableDef td(&db);
        td.Open(table);
        out << "T " << table << "\n";
        // Columns stay in file order, so two tables that differ in column order alone compare as
        // different.
        for (short f = 0; f < td.GetFieldCount(); ++f) {
            CDaoFieldInfo fi;
            td.GetFieldInfo(f, fi);
            out << "  " << fi.m_strName << " " << fi.m_nType << " " << fi.m_lSize << " " << fi.m_bRequired << " "
                << fi.m_lAttributes << "\n";
        }
        // The set sorts the lines, so the order in which indexes were created does not show. A
        // primary index on Nr named Key reads "I Key P U Nr" when it is also unique; a minus after
        // a column marks it descending.
        std::set<std::string> indexes;
        for (short i = 0; i < td.GetIndexCount(); ++i) {
            CDaoIndexInfo ii;
            td.GetIndexInfo(i, ii);
            std::string line = "  I " + ii.m_strName + (ii.m_bPrimary ? " P" : "") + (ii.m_bUnique ? " U" : "");
            for (const CDaoIndexFieldInfo& f : ii.m_fields)
                line += " " + f.m_strName + (f.m_bDescending ? "-" : "");
            indexes.insert(line);
        }
        for (const std::string& line : indexes)
            out << line << "\n";
    }
    std::set<std::string> relations;
    for (short r = 0; r < db.GetRelationCount(); ++r) {
        CDaoRelationInfo ri;
        db.GetRelationInfo(r, ri);
        // Describes a relation by its first pair of fields; at(0) throws std::out_of_range for a
        // relation without fields.
        relations.insert("R " + ri.m_strName + " " + ri.m_strTable + " " + ri.m_strForeignTable + " " +
                         ri.m_fields.at(0).m_strName + " " + ri.m_fields.at(0).m_strForeignName);
    }
    for (const std::string& line : relations)
        out << line << "\n";
    std::set<std::string> queries;
    for (short q = 0; q < db.GetQueryDefCount(); ++q) {
        CDaoQueryDefInfo qi;
        db.GetQueryDefInfo(q, qi);
        queries.insert("Q " + qi.m_strName + " " + qi.m_strSQL);
    }
    for (const std::string& line : queries)
        out << line << "\n";
    return out.str();
}
