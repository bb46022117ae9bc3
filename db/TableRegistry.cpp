/*
 * Holds the installed table registry as a pointer and a count, finds descriptors in it, walks
 * their ids with one shared cursor, and works out which columns a stored descriptor creates.
 * Install replaces the array and puts the cursor back before the first descriptor, so a walk must
 * not span it. The array is used in place, not copied, and has to stay alive as long as it is
 * installed.
 */
#include "db/TableRegistry.h"

#include "db/data/RegistryData.h"

#include <algorithm>
#include <cstring>

namespace {

const CDBTableDesc* s_pTables = g_TableRegistry;
WORD s_nTables = g_nTableRegistry;
WORD s_nCursor = DB_NO_ID;

}  // namespace

const CDBTableDesc* CTableRegistry::GetBuiltIn(WORD& nCount)
{
    nCount = g_nTableRegistry;
    return g_TableRegistry;
}

void CTableRegistry::Install(const CDBTableDesc* pTables, WORD nCount)
{
    s_pTables = pTables;
    // A null array counts as zero tables, so lookups and the walk do not touch the pointer.
    s_nTables = pTables ? nCount : 0;
    s_nCursor = DB_NO_ID;
}

const CDBTableDesc* CTableRegistry::GetTables()
{
    return s_pTables;
}

WORD CTableRegistry::GetCount()
{
    return s_nTables;
}

const CDBTableDesc* CTableRegistry::Find(WORD nId)
{
    for (WORD i = 0; i < s_nTables; ++i) {
        if (s_pTables[i].nId == nId)
            return &s_pTables[i];
    }
    return nullptr;
}

WORD CTableRegistry::GetFirstTableId()
{
    s_nCursor = 0;
    return s_nTables > 0 ? s_pTables[0].nId : DB_NO_ID;
}

WORD CTableRegistry::GetNextTableId()
{
    // 65535 + 1 wraps to position 0, so the call after the end starts over.
    s_nCursor = static_cast<WORD>(s_nCursor + 1);
    if (s_nCursor >= s_nTables) {
        s_nCursor = DB_NO_ID;
        return DB_NO_ID;
    }
    return s_pTables[s_nCursor].nId;
}

bool CTableRegistry::IsParameter(const CDBFieldDesc* pField)
{
    return pField == nullptr || pField->pszName == nullptr;
}

bool CTableRegistry::IsSynced(const CDBFieldDesc* pField)
{
    return pField != nullptr && pField->pszName != nullptr && pField->bSynced != 0;
}

bool CTableRegistry::IsCreatedTable(const CDBTableDesc& desc)
{
    return desc.nKind == DBKIND_TABLE && !desc.bVariant;
}

std::vector<CDBStoredColumn> CTableRegistry::GetStoredColumns(const CDBTableDesc& desc)
{
    // The type code of the boolean that is one bit of a shared long column,
    // and the one column that holds such bits.
    constexpr LONG kBitFieldType = 1;
    constexpr const char* kFlagColumn = "AbrechnungFlags";

    std::vector<CDBStoredColumn> columns;
    for (WORD i = 0; i < desc.nFields; ++i) {
        const CDBFieldDesc& f = desc.pFields[i];
        // IsParameter has to come first: it rejects null names before strncmp reads them.
        if (IsParameter(&f) || IsSynced(&f) || std::strncmp(f.pszName, "Sync:", 5) == 0)
            continue;
        std::string name = f.pszName;
        if (f.nType == kBitFieldType)
            name = kFlagColumn;
        // Only a bit field's name was replaced, so only such fields are checked for duplicates:
        // three fields of type 1 give one AbrechnungFlags column, described by the first of them.
        if (name != f.pszName) {
            auto same = [&](const CDBStoredColumn& c) { return c.strName == name; };
            if (std::any_of(columns.begin(), columns.end(), same))
                continue;
        }
        columns.push_back({&f, name, f.bMayBeEmpty == 0, i == 0 && desc.bAutoNumber != 0});
    }
    return columns;
}
