/*
 * Supplies tests with copies of a new employer's database. The path function installs the built-in
 * registry, has the program's own creation code write the template when it is needed, and keeps
 * the path for the process; the copy function then copies that file.
 */
#include "tests/support/SchemaFixture.h"

#include "db/TableRegistry.h"
#include "document/NewDatabase.h"
#include "tests/support/TemplateCache.h"
#include "values/DateTime.h"

#include <stdexcept>

namespace {

const std::string& NewEmployerTemplatePath()
{
    WORD nCount = 0;
    const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(nCount);
    CTableRegistry::Install(pTables, nCount);
    // The company's first open month is January of the year of creation.
    CDateTime today;
    today.SetNow();
    // Set once per process; an exception leaving the initialiser keeps it unset, so the next call
    // tries again.
    static const std::string path =
        SharedTemplatePath("Musterfirma.zirbo", std::to_string(today.m_nYear), [](const std::string& file) {
            if (!WriteNewDatabase(file, kFixturePassword))
                throw std::runtime_error("Vorlage nicht erstellt: " + file);
        });
    return path;
}

}  // namespace

void CopyNewEmployerDatabase(const std::string& path)
{
    CopyTemplate(NewEmployerTemplatePath(), path);
}
