#include "tests/support/SchemaFixture.h"

#include "db/TableRegistry.h"

#include <filesystem>
#include <stdexcept>

namespace {

void InstallBuiltInRegistry()
{
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    CTableRegistry::Install(pTables, nCount);
}

void BuildTemplate(const std::string& path)
{
    CDBDatabase db;
    if (!db.CreateDatabase(path, kFixturePassword))
        throw std::runtime_error("Vorlage nicht erstellt: " + path);
    const bool built = db.BeginTrans() && db.CreateTables(TRUE) && db.CreateIndexes() && db.CommitTrans();
    db.Close();
    if (!built)
        throw std::runtime_error("Schema der Vorlage nicht erstellt: " + path);
}

} // namespace

const std::string& FullSchemaTemplatePath()
{
    static CTempFolder folder;
    static std::string path;
    InstallBuiltInRegistry();
    if (path.empty()) {
        const std::string file = folder.File("Vorlage.zirbo");
        BuildTemplate(file);
        path = file;
    }
    return path;
}

void CopyFullSchemaDatabase(const std::string& path)
{
    const std::string& source = FullSchemaTemplatePath();
    namespace fs = std::filesystem;
    fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}
