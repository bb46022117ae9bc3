// The schema steps of CDBDatabase: tables and seed rows from the registry,
// primary keys, the named indexes, relations and saved queries from the
// schema extras, and dropping everything but the tables before an upgrade.
// Each long step shows its text in the status bar, steps a progress bar once
// per item and stops with FALSE when the user cancels.
#include "db/DBDatabase.h"
#include "db/SchemaDefs.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoTableDef.h"
#include "util/ProgressGuard.h"
#include "values/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The definitions all schema steps work from. They start as the built-in set and are only ever
// replaced as a whole, by InstallSchemaDefs.
CDBSchemaDefs s_schemaDefs = GetBuiltInSchemaDefs();

// The Jet errors these steps react to.
constexpr long kItemNotFound = 3265;
// Raised when a table has no room for another index. CreateStoredRelations goes on without the
// relation in that case; CreateIndex treats it as a failure like any other.
constexpr long kTooManyIndexes = 3626;

// Table definitions that are system objects or linked tables keep their
// indexes when the extras are dropped.
constexpr unsigned long kKeepIndexesAttributes = 0xC0000002UL;

// DropIndexes runs the two drop steps under its progress bar; run on their
// own they only watch for a cancel.
CProgressGuard* s_pDropGuard = nullptr;

// Progress for one schema step, on a guard of its own or on one lent by the caller. A lent guard
// is not owned and must outlive this object.
class CStepProgress {
public:
    CStepProgress(const char* pszText, int nSteps, CProgressGuard* pShared = nullptr)
    {
        m_pGuard = pShared;
        if (m_pGuard == nullptr) {
            m_own = std::make_unique<CProgressGuard>(nullptr, TRUE);
            m_pGuard = m_own.get();
        }
        // Without a text the status line and bar stay as they are, so the drop steps advance the
        // bar DropIndexes has set up instead of starting a new one.
        if (pszText != nullptr) {
            m_pGuard->SetStatusText(pszText);
            m_pGuard->ShowProgressBar(nSteps, FALSE);
        }
    }
    // FALSE once the user has cancelled.
    BOOL Step() { return m_pGuard->Step(-1); }
    CProgressGuard* Guard() const { return m_pGuard; }

private:
    // Empty when a guard was lent; m_pGuard is the pointer to use in both cases.
    std::unique_ptr<CProgressGuard> m_own;
    CProgressGuard* m_pGuard = nullptr;
};

// Deletes always the first remaining item until none is left, one step each.
template <class CountFn, class FirstNameFn, class DeleteFn>
BOOL DeleteEachFirst(CStepProgress& progress, CountFn count, FirstNameFn firstName, DeleteFn remove)
{
    // The count is read afresh each round because every removal shifts the rest down; an index
    // counting upwards would skip items. remove must throw when it fails, otherwise the loop would
    // not end. A cancel noticed after the last removal still gives FALSE.
    while (count() > 0) {
        remove(firstName());
        if (!progress.Step())
            return FALSE;
    }
    return TRUE;
}

// Strips spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty.
std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // For "  ab " first is 2 and the last non-space is 3, so the length is 3 - 2 + 1 = 2.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The table a field's relation points to, or null when no relation can be made. Targets without
// fields are ruled out here because CreateStoredRelations reads the target's first field
// unchecked.
const CDBTableDesc* ReferencedStoredTable(const CDBFieldDesc& field)
{
    if (field.nRefTableId == DB_NO_ID)
        return nullptr;
    const CDBTableDesc* pRef = CTableRegistry::Find(field.nRefTableId);
    if (pRef == nullptr || pRef->nKind != DBKIND_TABLE || pRef->nFields == 0)
        return nullptr;
    return pRef;
}

}  // namespace

const CDBSchemaDefs& GetSchemaDefs()
{
    return s_schemaDefs;
}

// Overwrites the set that GetSchemaDefs hands out by reference, so it belongs before a schema
// step, not in the middle of one that is looping over the definitions.
void InstallSchemaDefs(const CDBSchemaDefs& defs)
{
    s_schemaDefs = defs;
}

BOOL CreateStoredTableDef(CDBDatabase& db, const CDBTableDesc& desc)
{
    try {
        CDaoTableDef tableDef(&db);
        tableDef.Create(desc.pszName);
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(desc)) {
            // The field class fixes type and width.
            std::unique_ptr<CType> pType(CreateFieldObject(column.pField));
            // Thrown inside the try, so an unusable field type is reported with the table's name
            // just like an engine error.
            if (!pType)
                throw CDaoException(3259, "Ungültiger Feld-Datentyp.");
            CDaoFieldInfo info;
            info.m_strName = column.strName;
            info.m_nType = pType->GetDaoType();
            // Only text columns carry a width; for the other types 0 is passed and the type
            // decides the size.
            info.m_lSize = info.m_nType == dbText ? static_cast<long>(pType->GetWidth()) : 0L;
            info.m_lAttributes = column.bAutoIncrement ? static_cast<long>(dbAutoIncrField) : 0L;
            info.m_bRequired = column.bRequired ? TRUE : FALSE;
            info.m_bAllowZeroLength = FALSE;
            tableDef.CreateField(info);
        }
        // The definition is only collected up to here; an error in any column leaves before the
        // table is added to the database.
        tableDef.Append();
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, desc.pszName);
        return FALSE;
    }
    return TRUE;
}

// The key is the first field of the description. CreateStoredRelations points at that same field,
// so both must change together.
BOOL CreateStoredPrimaryKey(CDBDatabase& db, const CDBTableDesc& desc)
{
    try {
        CDaoTableDef tableDef(&db);
        tableDef.Open(desc.pszName);
        CDaoIndexInfo info;
        info.m_strName = std::string("PK_") + desc.pszName;
        info.m_fields.push_back({desc.pFields[0].pszName, FALSE});
        info.m_bPrimary = TRUE;
        info.m_bUnique = TRUE;
        info.m_bRequired = TRUE;
        tableDef.CreateIndex(info);
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, std::string("PK_") + desc.pszName);
        return FALSE;
    }
    return TRUE;
}

BOOL DropStoredPrimaryKey(CDBDatabase& db, const CDBTableDesc& desc)
{
    try {
        CDaoTableDef tableDef(&db);
        tableDef.Open(desc.pszName);
        // The name must be built exactly as in CreateStoredPrimaryKey, or the key is not found.
        tableDef.DeleteIndex(std::string("PK_") + desc.pszName);
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, std::string("PK_") + desc.pszName);
        return FALSE;
    }
    return TRUE;
}

// Makes one relation for each field that refers to a stored table. The referenced tables need
// their primary keys first, since Jet wants a unique index on the referenced side.
BOOL CreateStoredRelations(CDBDatabase& db, const CDBTableDesc& desc)
{
    for (WORD i = 0; i < desc.nFields; ++i) {
        const CDBFieldDesc& field = desc.pFields[i];
        // Parameters and synced fields get no relation. The rfind with position 0 is a plain
        // "starts with" test on the name.
        if (CTableRegistry::IsParameter(&field) || CTableRegistry::IsSynced(&field) ||
            std::string(field.pszName).rfind("Sync:", 0) == 0)
            continue;
        const CDBTableDesc* pRef = ReferencedStoredTable(field);
        if (pRef == nullptr)
            continue;
        CDaoRelationInfo info;
        info.m_strName = std::string("FK_") + desc.pszName + "_" + field.pszName;
        // m_strTable is the referenced side and m_strForeignTable the table holding the field;
        // swapping them would turn the relation round.
        info.m_strTable = pRef->pszName;
        info.m_strForeignTable = desc.pszName;
        // In DAO, 0 means the relation is enforced, with no cascading updates or deletes.
        info.m_lAttributes = 0;
        info.m_fields.push_back({pRef->pFields[0].pszName, field.pszName});
        try {
            db.CreateRelation(info);
        } catch (const CDaoException& e) {
            // The table is full: this relation is left out, the remaining fields are still tried
            // and the result stays TRUE.
            if (e.GetJetError() == kTooManyIndexes)
                continue;
            CDBDatabase::ReportDaoException(e, info.m_strName);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CDBDatabase::CreateTables(BOOL bSeed)
{
    const CDBSchemaDefs& defs = GetSchemaDefs();
    CStepProgress progress("Erstelle Tabellen...", CTableRegistry::GetCount() + defs.nSeedStatements);
    for (WORD id = CTableRegistry::GetFirstTableId(); id != DB_NO_ID; id = CTableRegistry::GetNextTableId()) {
        const CDBTableDesc* pDesc = CTableRegistry::Find(id);
        if (pDesc != nullptr && CTableRegistry::IsCreatedTable(*pDesc) && !CreateStoredTableDef(*this, *pDesc))
            return FALSE;
        // Registry entries that get no table take a step too, because the bar was sized by the
        // registry's count.
        if (!progress.Step())
            return FALSE;
    }
    // Seeding waits until all tables exist, so a statement may use any of them.
    if (bSeed) {
        for (WORD i = 0; i < defs.nSeedStatements; ++i) {
            if (!ExecuteSQL(defs.pSeedStatements[i]))
                return FALSE;
            if (!progress.Step())
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CDBDatabase::CreateIndexes()
{
    const CDBSchemaDefs& defs = GetSchemaDefs();
    const WORD nRegistry = CTableRegistry::GetCount();
    // The registry is walked twice, for keys and for relations. With 10 entries, 5 indexes and 3
    // queries the bar has 3 + 20 + 5 = 28 steps.
    CStepProgress progress("Erstelle Indizes...", defs.nQueryDefs + 2 * nRegistry + defs.nIndexDefs);

    auto forEachCreatedTable = [&](BOOL (*pStep)(CDBDatabase&, const CDBTableDesc&)) -> BOOL {
        for (WORD id = CTableRegistry::GetFirstTableId(); id != DB_NO_ID; id = CTableRegistry::GetNextTableId()) {
            const CDBTableDesc* pDesc = CTableRegistry::Find(id);
            if (pDesc != nullptr && CTableRegistry::IsCreatedTable(*pDesc) && !pStep(*this, *pDesc))
                return FALSE;
            if (!progress.Step())
                return FALSE;
        }
        return TRUE;
    };

    if (!forEachCreatedTable(&CreateStoredPrimaryKey))
        return FALSE;
    // Named indexes come before the relations, which also take up index places in Jet. If a table
    // runs full, a relation is dropped rather than the whole step failing on a named index.
    for (WORD i = 0; i < defs.nIndexDefs; ++i) {
        if (!CreateIndex(defs.pIndexDefs[i]) || !progress.Step())
            return FALSE;
    }
    if (!forEachCreatedTable(&CreateStoredRelations))
        return FALSE;
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        if (!CreateQueryDef(defs.pQueryDefs[i].pszName, defs.pQueryDefs[i].pszSQL) || !progress.Step())
            return FALSE;
    }
    return TRUE;
}

// Splits pszFields at the commas, keeping the order of the columns. "A, B DESC" gives A ascending
// and B descending.
BOOL CDBDatabase::CreateIndex(const CDBIndexDef& def)
{
    static const std::string kDesc = " DESC";
    try {
        CDaoTableDef tableDef(this);
        tableDef.Open(def.pszTable);
        CDaoIndexInfo info;
        info.m_strName = def.pszName;
        const std::string fields = def.pszFields;
        size_t start = 0;
        while (true) {
            const size_t comma = fields.find(',', start);
            std::string name =
                Trim(fields.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            BOOL bDescending = FALSE;
            // The suffix is matched after trimming, in capitals and with its leading space. "B
            // DESC" has 6 characters, more than the suffix's 5, and is cut to "B"; a column called
            // just "DESC" stays a name.
            if (name.size() > kDesc.size() && name.compare(name.size() - kDesc.size(), kDesc.size(), kDesc) == 0) {
                name.resize(name.size() - kDesc.size());
                bDescending = TRUE;
            }
            info.m_fields.push_back({name, bDescending});
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        info.m_bUnique = def.bUnique ? TRUE : FALSE;
        tableDef.CreateIndex(info);
    } catch (const CDaoException& e) {
        ReportDaoException(e, def.pszName);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBDatabase::CreateQueryDef(const char* pszName, const char* pszSql)
{
    // A query whose text is not written yet is left out of the file.
    if (pszSql == nullptr)
        return TRUE;
    try {
        // The class name is needed: unqualified, the call would find this method again and recurse
        // without end.
        CDaoDatabase::CreateQueryDef(pszName, pszSql);
    } catch (const CDaoException& e) {
        ReportDaoException(e, pszSql);
        return FALSE;
    }
    return TRUE;
}

// A name that is not among the definitions creates nothing and still returns TRUE.
BOOL CDBDatabase::CreateQueryDefByName(const char* pszName)
{
    const CDBSchemaDefs& defs = GetSchemaDefs();
    for (WORD i = 0; i < defs.nQueryDefs; ++i) {
        if (std::string(defs.pQueryDefs[i].pszName) == pszName &&
            !CreateQueryDef(defs.pQueryDefs[i].pszName, defs.pQueryDefs[i].pszSQL))
            return FALSE;
    }
    return TRUE;
}

BOOL CDBDatabase::CreateIndexIfMissing(const CDBIndexDef& def)
{
    try {
        CDaoTableDef tableDef(this);
        tableDef.Open(def.pszTable);
        for (short i = 0, n = tableDef.GetIndexCount(); i < n; ++i) {
            CDaoIndexInfo info;
            tableDef.GetIndexInfo(i, info);
            // Only the name is compared; an index of that name on other columns also counts as
            // present.
            if (info.m_strName == def.pszName)
                return TRUE;
        }
    } catch (const CDaoException& e) {
        ReportDaoException(e, def.pszName);
        return FALSE;
    }
    return CreateIndex(def);
}

BOOL CDBDatabase::DropQueryDef(const char* pszName)
{
    try {
        DeleteQueryDef(pszName);
    } catch (const CDaoException& e) {
        // A query that is already gone counts as dropped, so the call can be repeated.
        if (e.GetJetError() == kItemNotFound)
            return TRUE;
        ReportDaoException(e, pszName);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBDatabase::DropIndexes()
{
    try {
        // Counted before anything is dropped: 4 relations, 10 tables and 6 queries make 20 steps.
        // Indexes are not counted singly.
        const int nSteps = GetRelationCount() + GetTableDefCount() + GetQueryDefCount();
        CStepProgress progress("Lösche Indizes...", nSteps);
        // Lent to the two drop steps for this call only. It is cleared on the normal path and in
        // the catch, because the guard dies with the try block and a later drop step would use a
        // dangling pointer.
        s_pDropGuard = progress.Guard();
        // A cancel or error in the first step keeps the second from running. No transaction is
        // opened here, so undoing a partial drop is up to the caller.
        const BOOL bOk = DropQueryDefs() && DropRelationsAndIndexes();
        s_pDropGuard = nullptr;
        return bOk;
    } catch (const CDaoException& e) {
        s_pDropGuard = nullptr;
        ReportDaoException(e);
        return FALSE;
    }
}

BOOL CDBDatabase::DropQueryDefs()
{
    try {
        CStepProgress progress(nullptr, 0, s_pDropGuard);
        return DeleteEachFirst(
            progress, [this] { return GetQueryDefCount(); },
            [this] {
                CDaoQueryDefInfo info;
                GetQueryDefInfo(0, info);
                return info.m_strName;
            },
            [this](const std::string& name) { DeleteQueryDef(name); });
    } catch (const CDaoException& e) {
        ReportDaoException(e);
        return FALSE;
    }
    return TRUE;
}

// Relations go first because Jet refuses to delete an index that a relation still uses.
BOOL CDBDatabase::DropRelationsAndIndexes()
{
    try {
        CStepProgress progress(nullptr, 0, s_pDropGuard);
        const BOOL bRelations = DeleteEachFirst(
            progress, [this] { return GetRelationCount(); },
            [this] {
                CDaoRelationInfo info;
                GetRelationInfo(0, info);
                return info.m_strName;
            },
            [this](const std::string& name) { DeleteRelation(name); });
        if (!bRelations)
            return FALSE;
        const short nTables = GetTableDefCount();
        for (short t = 0; t < nTables; ++t) {
            CDaoTableDefInfo tableInfo;
            GetTableDefInfo(t, tableInfo);
            // One set bit of the mask is enough to spare the table; it still takes its step below.
            if ((static_cast<unsigned long>(tableInfo.m_lAttributes) & kKeepIndexesAttributes) == 0) {
                CDaoTableDef tableDef(this);
                tableDef.Open(tableInfo.m_strName);
                // Takes index 0 until none is left, the primary key included. A cancel is only
                // noticed between tables, never halfway through one table's indexes.
                while (tableDef.GetIndexCount() > 0) {
                    CDaoIndexInfo indexInfo;
                    tableDef.GetIndexInfo(0, indexInfo);
                    tableDef.DeleteIndex(indexInfo.m_strName);
                }
            }
            if (!progress.Step())
                return FALSE;
        }
    } catch (const CDaoException& e) {
        ReportDaoException(e);
        return FALSE;
    }
    return TRUE;
}
