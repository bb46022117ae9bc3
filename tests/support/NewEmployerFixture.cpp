#include "tests/support/SchemaFixture.h"

#include "db/TableRegistry.h"
#include "document/NewDatabase.h"

#include <filesystem>
#include <stdexcept>

namespace {

const std::string& NewEmployerTemplatePath()
{
    static CTempFolder folder;
    static std::string path;
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    CTableRegistry::Install(pTables, nCount);
    if (path.empty()) {
        const std::string file = folder.File("Musterfirma.zirbo");
        if (!WriteNewDatabase(file, kFixturePassword))
            throw std::runtime_error("Vorlage nicht erstellt: " + file);
        path = file;
    }
    return path;
}

}  // namespace

void CopyNewEmployerDatabase(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::copy_file(NewEmployerTemplatePath(), path, fs::copy_options::overwrite_existing);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}
