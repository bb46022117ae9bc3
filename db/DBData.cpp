// CDBData: construction, sharing, fields, children, texts and the field
// exchange. Navigation is in DBDataNavigate.cpp, writes, memory rows,
// registry-backed records and the clipboard in DBDataWrite.cpp.
#include "db/DBData.h"

#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/DBRowList.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoFieldExchange.h"
#include "values/FormatSafe.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeFamily.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool IsSyncName(const char* pszName)
{
    // Asked for every field at every exchange: most names end the test at
    // their first two letters.
    return pszName && pszName[0] == 'S' && pszName[1] == 'y' && std::strncmp(pszName, "Sync:", 5) == 0;
}

// The places of the field names per table, from its rows (the first place of
// a name that occurs twice). A "Sync:" row is placed under its partner's
// column name too, the name it takes once paired. Objects are made on the
// user-interface thread and in workers alike.
const CDBData::FieldPlaceMap* FieldPlaces(const CDBTableDesc* pDesc)
{
    static std::mutex lock;
    static std::unordered_map<const CDBTableDesc*, std::unique_ptr<CDBData::FieldPlaceMap>> places;
    std::lock_guard<std::mutex> guard(lock);
    auto& table = places[pDesc];
    if (!table) {
        table = std::make_unique<CDBData::FieldPlaceMap>();
        for (size_t i = 0; i < pDesc->nFields; ++i) {
            const char* pszName = pDesc->pFields[i].pszName;
            if (!pszName)
                continue;
            table->emplace(pszName, i);
            if (IsSyncName(pszName))
                table->emplace(pszName + 5, i);
        }
    }
    return table.get();
}

// A "Sync:" row as a paired record's field sees it: the partner's column
// name, marked synced. Made once per row and partner column and never
// changed, so copies of the field's value (row lists) may outlive the
// record, while the table keeps the row as compiled.
const CDBFieldDesc* PairedFieldDesc(const CDBFieldDesc& row, const char* pszPartnerName)
{
    static std::mutex lock;
    static std::map<std::pair<const CDBFieldDesc*, const char*>, std::unique_ptr<const CDBFieldDesc>> paired;
    std::lock_guard<std::mutex> guard(lock);
    auto& pDesc = paired[{&row, pszPartnerName}];
    if (!pDesc) {
        CDBFieldDesc desc = row;
        desc.pszName = pszPartnerName;
        desc.bSynced = 1;
        pDesc = std::make_unique<const CDBFieldDesc>(desc);
    }
    return pDesc.get();
}

}  // namespace

// A field's value from its column's stored form, and the stored form it
// gives its column on a write (TypeExchange.cpp).
void DBDataLoadColumn(CType& field, const CDaoValue& value);
void DBDataGiveColumn(CType& field, CDaoValue& value);

namespace {

// The sync pair: the table whose records get a 1:1 partner, and the
// partner's table; 65535 when none is configured.
WORD s_nSyncTable = DB_NO_ID;
WORD s_nSyncPartner = DB_NO_ID;

// The field's exchange with its column's position known (-1: by the name).
// The position is for the field's own column only: a field that names none
// does not pass it on to the next.
void ExchangeKnown(CDaoFieldExchange* pFX, CType* pField, int nColumn)
{
    pFX->m_nKnownColumn = nColumn;
    pField->DoFieldExchange(pFX);
    pFX->m_nKnownColumn = -1;
}

}  // namespace

// The value of a key as the record layer compares it: the empty marker of
// long values for an empty field, whatever its storage kind.
LONG DBDataKeyOf(const CType* pField)
{
    if (!pField || pField->IsEmpty())
        return EMPTY_LONG;
    if (const auto* pNum = TypeFamily<CBaseNum>(pField))
        return pNum->GetValue();
    return EMPTY_LONG;
}

CDBData::CDBData(WORD nTableId, CDBDatabase* pDatabase, WORD nParentTableId, CDBData* pParent)
    : m_pParentRecord(pParent), m_pDatabase(pDatabase)
{
    m_pDesc = CTableRegistry::Find(nTableId);
    const short nSigned = static_cast<short>(nTableId);
    if (m_pDesc && m_pDesc->pszName)
        m_strTitle = FormatSafe("%s (ID=%d/%u)", m_pDesc->pszName, nSigned, static_cast<unsigned>(nTableId));
    else
        m_strTitle = FormatSafe("ID=%d/%u", nSigned, static_cast<unsigned>(nTableId));
    if (!m_pDesc) {
        GetDBDataList().Append(this);
        return;
    }

    if (s_nSyncTable != DB_NO_ID && m_pDesc->pszName && m_pDesc->bAutoNumber && !m_pDesc->bVariant &&
        m_pDesc->nId == s_nSyncTable)
        m_pSync = std::make_unique<CDBData>(s_nSyncPartner, pDatabase, DB_NO_ID, this);

    GetDBDataList().Append(this);

    for (WORD i = 0; i < m_pDesc->nChildren; ++i) {
        CDBData* pChild = GetOrCreate(m_pDesc->pChildren[i], pDatabase, m_pDesc->nId, this);
        m_children.push_back(pChild);
        CType* pKey = nullptr;
        if (CDBData* pStorage = GetStorageData(pChild)) {
            for (CType* pField : pStorage->m_fields) {
                if (pField->GetFieldDesc()->nRefTableId == m_pDesc->nId) {
                    pKey = pField;
                    break;
                }
            }
        }
        m_childKeys.push_back(pKey);
    }

    m_pListColumns = m_pDesc->pListColumns;
    m_nListColumns = m_pDesc->nListColumns;

    int nColumns = 0;
    int nParams = 0;
    bool bSharedCounted = false;
    m_fields.reserve(m_pDesc->nFields);
    for (WORD i = 0; i < m_pDesc->nFields; ++i) {
        const CDBFieldDesc* pFieldDesc = &m_pDesc->pFields[i];
        if (m_pSync && IsSyncName(pFieldDesc->pszName)) {
            // The field takes the partner's column name.
            if (CType* pPartnerField = m_pSync->FindField(pFieldDesc->pszName + 5))
                pFieldDesc = PairedFieldDesc(*pFieldDesc, pPartnerField->GetFieldName());
        }
        CType* pField = CreateFieldObject(pFieldDesc);
        m_fields.push_back(pField);
        if (auto* pBoolEx = TypeFamily<CBoolEx>(pField))
            pBoolEx->SetHost(&m_nSharedLong);
        if (pFieldDesc->nRefTableId != DB_NO_ID) {
            CDBData* pRelated = pParent && pParent->GetTableId() == pFieldDesc->nRefTableId
                                    ? pParent
                                    : GetOrCreate(pFieldDesc->nRefTableId, pDatabase, nParentTableId, this);
            pField->SetLookupRecord(pRelated);
        }
        if (!pFieldDesc->pszName) {
            ++nParams;
        } else if (!pFieldDesc->bSynced && !IsSyncName(pFieldDesc->pszName)) {
            if (!pField->HasSharedColumn())
                ++nColumns;
            else if (!bSharedCounted) {
                bSharedCounted = true;
                ++nColumns;
            }
        }
    }

    m_pFieldPlaces = FieldPlaces(m_pDesc);
    if (m_pSync) {
        for (CType* pField : m_fields) {
            const CDBFieldDesc* pFieldDesc = pField->GetFieldDesc();
            if (!pFieldDesc->bSynced || !pFieldDesc->pszName)
                continue;
            if (CType* pPartnerField = m_pSync->FindField(pFieldDesc->pszName))
                m_syncFields.emplace_back(pField, pPartnerField);
        }
    }

    if (m_pDesc->nKind != DBKIND_MEMORY && pDatabase)
        m_pRecordset = std::make_unique<CDBRecordset>(pDatabase, this, nColumns, nParams);
}

CDBData::~CDBData()
{
    if (m_pSync) {
        CType* pPartnerKey = m_pSync->GetKeyField();
        if (pPartnerKey && pPartnerKey->GetLookupRecord() == this)
            pPartnerKey->SetLookupRecord(nullptr);
        m_syncFields.clear();
        m_pSync.reset();
    }
    Close();
    CDBDataList& list = GetDBDataList();
    list.Remove(this);

    // Records that stay alive must not keep pointing at this one (a record
    // deleted by its owner while others still share it). Only records that
    // hold a reference on it (their fields and child slots count theirs) or,
    // for a sync partner, its parent can point at it: a record that none
    // holds, such as a payroll step's query, leaves the walk over every live
    // field out.
    for (CDBData* p = m_nHeldByRecords > 0 || m_pParentRecord ? list.GetHead() : nullptr; p; p = p->m_pNext) {
        for (CType* pField : p->m_fields) {
            if (pField->GetLookupRecord() == this)
                pField->SetLookupRecord(nullptr);
        }
        for (size_t i = 0; i < p->m_children.size(); ++i) {
            if (p->m_children[i] == this) {
                p->m_children[i] = nullptr;
                p->m_childKeys[i] = nullptr;
            }
        }
        if (p->m_pParentRecord == this)
            p->m_pParentRecord = nullptr;
        if (p->m_pSync.get() == this) {
            (void)p->m_pSync.release();
            p->m_syncFields.clear();
        }
    }

    // The references this record took on related records and children go
    // first, so that none of them counts this one as a holder any more.
    std::vector<CDBData*> held = HeldRecords();
    for (CType* pField : m_fields) {
        pField->SetLookupRecord(nullptr);
        delete pField;
    }
    m_fields.clear();
    m_recentFields.clear();
    m_childKeys.clear();
    m_children.clear();
    for (CDBData* pHeld : held)
        ReleaseHeld(pHeld);
    m_pRecordset.reset();
}

// --- Sharing -------------------------------------------------------------------

CDBData* CDBData::GetOrCreate(WORD nTableId, CDBDatabase* pDatabase, WORD nParentTableId, CDBData* pAsker)
{
    if (CDBData* pRecord = GetDBDataList().Find(nTableId, 0)) {
        if (pRecord != pAsker) {
            ++pRecord->m_nRefCount;
            if (pAsker)
                ++pRecord->m_nHeldByRecords;
        }
        return pRecord;
    }
    auto* pRecord = new CDBData(nTableId, pDatabase, nParentTableId);
    if (pAsker)
        ++pRecord->m_nHeldByRecords;
    return pRecord;
}

void CDBData::Release(CDBData* pRecord)
{
    if (!pRecord || !GetDBDataList().Contains(pRecord))
        return;
    --pRecord->m_nRefCount;
    pRecord->DeleteIfUnheld();
}

void CDBData::ReleaseHeld(CDBData* pRecord)
{
    if (!pRecord || !GetDBDataList().Contains(pRecord))
        return;
    --pRecord->m_nRefCount;
    --pRecord->m_nHeldByRecords;
    pRecord->DeleteIfUnheld();
}

void CDBData::DeleteIfUnheld()
{
    if (m_nRefCount <= 0 || !IsHeldFromOutside()) {
        m_nRefCount = 0;
        delete this;
    }
}

std::vector<CDBData*> CDBData::HeldRecords() const
{
    // Only the fields that refer to a table took a reference (a caller may
    // point another field at a record it lends for a while).
    std::vector<CDBData*> held;
    for (CType* pField : m_fields) {
        CDBData* pRelated = pField->GetLookupRecord();
        if (pRelated && pRelated != this && pRelated != m_pParentRecord &&
            pField->GetFieldDesc()->nRefTableId != DB_NO_ID)
            held.push_back(pRelated);
    }
    for (CDBData* pChild : m_children)
        if (pChild && pChild != this)
            held.push_back(pChild);
    // The sync partner is this record's own; it is counted as held here so
    // that its relations count as this record's (the destructor has let it
    // go before it asks).
    if (m_pSync)
        held.push_back(m_pSync.get());
    return held;
}

bool CDBData::IsHeldFromOutside() const
{
    // A reference that no record holds is a caller's (the owner of a record
    // it constructed, or a holder through GetOrCreate).
    if (m_nRefCount > m_nHeldByRecords)
        return true;
    // Otherwise only records hold it: the records it reaches through its
    // references, with the references each gets from among them. A record
    // with more references than that is held from outside them (by a
    // caller or by a record they do not reach), and so is all it reaches;
    // this one is held from outside when it is among those.
    std::unordered_map<const CDBData*, short> fromInside{{this, 0}};
    std::vector<const CDBData*> reached{this};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (CDBData* pHeld : reached[i]->HeldRecords()) {
            auto [it, bAdded] = fromInside.try_emplace(pHeld, 0);
            ++it->second;
            if (bAdded)
                reached.push_back(pHeld);
        }
    }
    std::vector<const CDBData*> alive;
    std::unordered_set<const CDBData*> kept;
    for (const CDBData* pRecord : reached) {
        if (pRecord->m_nRefCount > fromInside[pRecord] && kept.insert(pRecord).second)
            alive.push_back(pRecord);
    }
    for (size_t i = 0; i < alive.size(); ++i) {
        if (alive[i] == this)
            return true;
        for (CDBData* pHeld : alive[i]->HeldRecords())
            if (kept.insert(pHeld).second)
                alive.push_back(pHeld);
    }
    return false;
}

void CDBData::SetSyncTables(WORD nTableId, WORD nPartnerId)
{
    s_nSyncTable = nTableId;
    s_nSyncPartner = nPartnerId;
}

void CDBData::GetSyncTables(WORD& nTableId, WORD& nPartnerId)
{
    nTableId = s_nSyncTable;
    nPartnerId = s_nSyncPartner;
}

// --- Registry and descriptor ----------------------------------------------------

const char* CDBData::GetTableName() const
{
    return m_pDesc && m_pDesc->pszName ? m_pDesc->pszName : "";
}

BOOL CDBData::IsBaseTable() const
{
    return m_pDesc && m_pDesc->nKind == DBKIND_TABLE && !m_pDesc->bVariant;
}

WORD CDBData::GetFirstTableId()
{
    return CTableRegistry::GetFirstTableId();
}

WORD CDBData::GetNextTableId()
{
    return CTableRegistry::GetNextTableId();
}

// --- Fields -------------------------------------------------------------------------

CType* CDBData::GetFirstField()
{
    m_nFieldCursor = 0;
    return GetNextField();
}

CType* CDBData::GetNextField()
{
    if (m_nFieldCursor >= m_fields.size())
        return nullptr;
    return m_fields[m_nFieldCursor++];
}

CType* CDBData::GetKeyField() const
{
    return m_fields.empty() ? nullptr : m_fields.front();
}

CType* CDBData::FindFieldMissed(const char* pszName) const
{
    if (!pszName)
        return nullptr;
    if (m_recentFields.empty())
        m_recentFields.resize(std::bit_ceil(std::max<size_t>(256, 4 * m_fields.size())));
    RecentField* pSet = RecentSet(pszName);
    CType* pFound = FindFieldByName(pszName);
    if (pFound) {
        // The newest first; an entry left for the same address (a text
        // reused for another name) gives way rather than staying twice.
        if (pSet[0].pszName != pszName)
            pSet[1] = pSet[0];
        pSet[0] = {pszName, pFound->GetFieldName(), pFound};
    }
    return pFound;
}

CType* CDBData::FindFieldByName(const char* pszName) const
{
    // The calculation looks fields up by name many times per record: the
    // place of the name first, and the whole list only when that misses.
    if (m_pFieldPlaces) {
        const auto it = m_pFieldPlaces->find(std::string_view(pszName));
        if (it != m_pFieldPlaces->end() && it->second < m_fields.size()) {
            CType* pField = m_fields[it->second];
            const char* pszField = pField->GetFieldName();
            if (pszField && std::strcmp(pszField, pszName) == 0)
                return pField;
        }
    }
    for (CType* pField : m_fields) {
        const char* pszField = pField->GetFieldName();
        if (pszField && std::strcmp(pszField, pszName) == 0)
            return pField;
    }
    return nullptr;
}

CType* CDBData::FindFieldByCtrlId(WORD nCtrlId) const
{
    for (CType* pField : m_fields) {
        if (pField->GetFieldDesc()->nCtrlId == nCtrlId)
            return pField;
    }
    return nullptr;
}

CType* CDBData::GetUnnamedField(int n) const
{
    for (CType* pField : m_fields) {
        if (pField->IsParameter() && n-- == 0)
            return pField;
    }
    return nullptr;
}

int CDBData::GetUnnamedFieldCount() const
{
    int n = 0;
    for (CType* pField : m_fields)
        n += pField->IsParameter() ? 1 : 0;
    return n;
}

CDBData* CDBData::GetFieldRelation(const char* pszName) const
{
    CType* pField = FindField(pszName);
    return pField ? pField->GetLookupRecord() : nullptr;
}

CDBData* CDBData::GetFirstFieldRelation() const
{
    CType* pField = GetKeyField();
    return pField ? pField->GetLookupRecord() : nullptr;
}

CDBData* CDBData::GetStorageData(CDBData* pRecord)
{
    if (!pRecord || !pRecord->m_pDesc || pRecord->m_pDesc->nKind != DBKIND_MEMORY)
        return pRecord;
    CDBData* pStorage = pRecord->GetFirstFieldRelation();
    return pStorage ? pStorage : pRecord;
}

void CDBData::ClearFields()
{
    for (CType* pField : m_fields)
        pField->SetEmpty();
}

void CDBData::CopyFieldValues(CDBData* pSource)
{
    if (!pSource)
        return;
    const size_t n = std::min(m_fields.size(), pSource->m_fields.size());
    for (size_t i = IsAutoNumber() ? 1 : 0; i < n; ++i)
        m_fields[i]->Assign(*pSource->m_fields[i]);
}

BOOL CDBData::AreFieldsValid() const
{
    for (CType* pField : m_fields) {
        if (pField->IsEmpty() ? !pField->MayBeEmpty() : !pField->IsInRange())
            return FALSE;
    }
    return TRUE;
}

// --- Children and list columns --------------------------------------------------------

CDBData* CDBData::GetFirstChild()
{
    m_nChildCursor = 0;
    return m_children.empty() ? nullptr : m_children.front();
}

CDBData* CDBData::GetNextChild()
{
    if (m_nChildCursor >= m_children.size())
        return nullptr;
    ++m_nChildCursor;
    return m_nChildCursor < m_children.size() ? m_children[m_nChildCursor] : nullptr;
}

CType* CDBData::GetChildKeyField() const
{
    return m_nChildCursor < m_childKeys.size() ? m_childKeys[m_nChildCursor] : nullptr;
}

CDBData* CDBData::FindChild(WORD nTableId)
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i] && m_children[i]->GetTableId() == nTableId) {
            m_nChildCursor = static_cast<WORD>(i);
            return m_children[i];
        }
    }
    return nullptr;
}

const CDBListColumn* CDBData::GetFirstListColumn()
{
    m_nListColumnCursor = 0;
    return GetNextListColumn();
}

const CDBListColumn* CDBData::GetNextListColumn()
{
    if (!m_pListColumns || m_nListColumnCursor >= m_nListColumns)
        return nullptr;
    return &m_pListColumns[m_nListColumnCursor++];
}

// --- Texts ----------------------------------------------------------------------------------

void CDBData::GetDisplayText(std::string& text, BOOL bListMode, BOOL bBlankSeparator, int nMode)
{
    text.clear();
    bool bFirst = true;
    for (CType* pField : m_fields) {
        if (!pField->GetFieldDesc()->bDisplay)
            continue;
        const std::string part = pField->GetLookupText(bListMode, bBlankSeparator);
        if (bListMode) {
            if (!bFirst)
                text += '\t';
            text += part;
        } else if (!part.empty()) {
            if (!text.empty())
                text += bBlankSeparator ? " " : "/";
            text += part;
        }
        bFirst = false;
    }
    if (nMode == 3) {
        CType* pArchived = FindField("ausgereiht");
        if (pArchived && !pArchived->GetFieldDesc()->bDisplay && pArchived->GetLookupText(FALSE, TRUE) == "J")
            text = std::string(1, '~') + text;
    }
}

std::string CDBData::GetHeaderText() const
{
    std::string text;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            text += '\t';
        if (const char* pszName = m_fields[i]->GetFieldName())
            text += pszName;
    }
    return text;
}

std::string CDBData::GetRecordText() const
{
    std::string text;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            text += '\t';
        const CType* pField = m_fields[i];
        text += pField->IsEmpty() ? pField->FormatEmptyDisplay() : pField->FormatPlain();
    }
    return text;
}

// --- Field exchange ----------------------------------------------------------------------------

void CDBData::DoFieldExchange(CDaoFieldExchange* pFX)
{
    const auto op = pFX->m_nOperation;

    const bool bMarking = pFX->IsMarking();
    const bool bLoading = pFX->IsLoading();
    if (bMarking) {
        // Every bit goes into the shared word before the word is marked.
        for (CType* pField : m_fields) {
            if (!pField->HasSharedColumn())
                continue;
            if (auto* pBoolEx = TypeFamily<CBoolEx>(pField)) {
                pBoolEx->SetHost(&m_nSharedLong);
                pBoolEx->SyncBinding(TRUE);
            }
        }
    }
    bool bSharedDone = false;
    const bool bKnown = (bLoading || bMarking) && KnowsColumns(pFX);
    if (bKnown) {
        if (op == CDaoFieldExchange::Fixup)
            LoadRow(pFX);
        else if (op == CDaoFieldExchange::SetFieldNull)
            EmptyRow(pFX);
        else
            MarkRow(pFX);
        ExchangePartnerFields(pFX);
        return;
    }
    const CDaoValue* pValues = nullptr;
    for (size_t nField = 0; nField < m_fields.size(); ++nField) {
        CType* pField = m_fields[nField];
        const CDBFieldDesc* pDesc = pField->GetFieldDesc();
        if (pDesc->bSynced && pDesc->pszName)
            continue;  // below, once the partner stands on this key
        if (IsSyncName(pDesc->pszName))
            continue;  // a partner column while no partner is configured
        if (!pDesc->pszName) {
            if (op == CDaoFieldExchange::BindParam) {
                pField->SyncBinding(TRUE);
                pField->DoFieldExchange(pFX);
            }
            continue;
        }
        if (op == CDaoFieldExchange::Fixup && !m_loadOnly.empty() && !m_loadOnly[nField] &&
            !pField->HasSharedColumn()) {
            m_bLoadedOnly = true;
            continue;  // not read by the walk under way
        }
        if (pField->HasSharedColumn()) {
            if (auto* pBoolEx = TypeFamily<CBoolEx>(pField))
                pBoolEx->SetHost(&m_nSharedLong);
            if (!bSharedDone) {
                bSharedDone = true;
                ExchangeKnown(pFX, pField, bKnown ? KnownColumn(nField) : -1);
            } else if (bLoading) {
                pField->SyncBinding(FALSE);
            }
            continue;
        }
        if (op == CDaoFieldExchange::SetFieldNull) {
            // A new row: NULL loads as the family's empty value, which the
            // field sets itself without a trip through the exchange (a
            // record's AddNew empties hundreds of fields).
            pField->SetEmpty();
            continue;
        }
        const int nColumn = bKnown ? KnownColumn(nField, pDesc->pszName) : -1;
        if (op == CDaoFieldExchange::Fixup && nColumn >= 0) {
            // The row's value straight from the recordset's current values,
            // as the exchange would hand it over (a seek loads hundreds).
            if (!pValues)
                pValues = m_pRecordset->ColumnValues();
            DBDataLoadColumn(*pField, pValues[nColumn]);
            continue;
        }
        if (bMarking && nColumn >= 0) {
            // The value the exchange would take, marked at once.
            CDaoValue value;
            DBDataGiveColumn(*pField, value);
            m_pRecordset->MarkColumn(nColumn, std::move(value));
            continue;
        }
        ExchangeKnown(pFX, pField, nColumn);
    }
    ExchangePartnerFields(pFX);
}

// The partner's columns. Our bound values arrive through the exchange, so
// the partner is positioned only after this record's key is loaded.
void CDBData::ExchangePartnerFields(CDaoFieldExchange* pFX)
{
    if (!m_pSync)
        return;
    const auto op = pFX->m_nOperation;
    if (!m_bSyncSuspended && op == CDaoFieldExchange::Fixup)
        SyncPartnerAfterMove();
    for (const auto& [pField, pPartnerField] : m_syncFields) {
        if (op == CDaoFieldExchange::SetFieldNull)
            pPartnerField->SetEmpty();
        if (pFX->IsMarking())
            pPartnerField->Assign(*pField);
        if (pFX->IsLoading())
            pField->Assign(*pPartnerField);
    }
}

const std::vector<CDBData::LoadStep>& CDBData::LoadSteps()
{
    if (m_bLoadStepsMade)
        return m_loadSteps;
    // The way of DoFieldExchange's loop for a load with known columns.
    m_loadSteps.clear();
    bool bSharedDone = false;
    for (size_t nField = 0; nField < m_fields.size(); ++nField) {
        CType* pField = m_fields[nField];
        const CDBFieldDesc* pDesc = pField->GetFieldDesc();
        if ((pDesc->bSynced && pDesc->pszName) || IsSyncName(pDesc->pszName) || !pDesc->pszName)
            continue;
        if (pField->HasSharedColumn()) {
            const LoadStep::Kind kind = bSharedDone ? LoadStep::SharedMore : LoadStep::SharedFirst;
            m_loadSteps.push_back({pField, bSharedDone ? -1 : KnownColumn(nField), kind, CStoredSlot{}, nField});
            bSharedDone = true;
            continue;
        }
        const int nColumn = KnownColumn(nField, pDesc->pszName);
        if (nColumn >= 0)
            m_loadSteps.push_back({pField, nColumn, LoadStep::Value, DBDataStoredSlot(*pField), nField});
        else
            m_loadSteps.push_back({pField, nColumn, LoadStep::Exchange, CStoredSlot{}, nField});
    }
    // A row read in place serves a record whose every step has a slot; the
    // others read the row's values, which unpacks it whole anyway.
    m_bSlotsOnly = std::all_of(m_loadSteps.begin(), m_loadSteps.end(), [](const LoadStep& step) {
        return step.kind == LoadStep::Value && step.slot.kind != CStoredSlot::None;
    });
    m_bLoadStepsMade = true;
    return m_loadSteps;
}

void CDBData::MakeLoadOnlyWalk()
{
    if (m_bLoadOnlyWalkMade)
        return;
    // The steps of the walk's fields, and the flags of a shared column,
    // which are loaded all the same; their columns ascending.
    m_loadOnlySteps.clear();
    m_loadOnlyColumns.clear();
    const std::vector<LoadStep>& steps = LoadSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const LoadStep& step = steps[i];
        const bool bShared = step.kind == LoadStep::SharedFirst || step.kind == LoadStep::SharedMore;
        if (!bShared && !m_loadOnly[step.nField])
            continue;
        m_loadOnlySteps.push_back(i);
        if (step.nColumn >= 0)
            m_loadOnlyColumns.push_back(step.nColumn);
    }
    std::sort(m_loadOnlyColumns.begin(), m_loadOnlyColumns.end());
    m_loadOnlyColumns.erase(std::unique(m_loadOnlyColumns.begin(), m_loadOnlyColumns.end()), m_loadOnlyColumns.end());
    m_bLoadOnlyWalkMade = true;
}

// Inlined: a table walk loads every step of every row through it.
[[gnu::always_inline]] inline void CDBData::LoadStepOf(CDaoFieldExchange* pFX, const LoadStep& step,
                                                       const CDaoValue* pValues)
{
    switch (step.kind) {
    case LoadStep::Value:
        if (step.slot.kind != CStoredSlot::None)
            DBDataLoadSlot(step.slot, pValues[step.nColumn]);
        else
            DBDataLoadColumn(*step.pField, pValues[step.nColumn]);
        break;
    case LoadStep::Exchange:
        ExchangeKnown(pFX, step.pField, step.nColumn);
        break;
    case LoadStep::SharedFirst:
    case LoadStep::SharedMore:
        SharedStep(pFX, step, TRUE);
        break;
    }
}

void CDBData::LoadRow(CDaoFieldExchange* pFX)
{
    const std::vector<LoadStep>& steps = LoadSteps();
    if (m_loadOnly.empty()) {
        // A row the recordset keeps packed is read in place.
        if (const CDaoCell* pCells = m_bSlotsOnly ? m_pRecordset->ColumnCells() : nullptr) {
            for (const LoadStep& step : steps)
                DBDataLoadSlot(step.slot, pCells[step.nColumn]);
            return;
        }
        const CDaoValue* pValues = m_pRecordset->ColumnValues();
        for (const LoadStep& step : steps)
            LoadStepOf(pFX, step, pValues);
        return;
    }
    // A walk of a few fields reads their columns alone from a wide row; the
    // other fields keep what they hold.
    MakeLoadOnlyWalk();
    const CDaoValue* pValues = m_pRecordset->ColumnValuesOf(m_loadOnlyColumns);
    for (const size_t i : m_loadOnlySteps)
        LoadStepOf(pFX, steps[i], pValues);
    if (m_loadOnlySteps.size() < steps.size())
        m_bLoadedOnly = true;
}

// A flag of the shared word: each points at the record's word; the first
// exchanges the word's column, and on a load the others take their bit from it.
void CDBData::SharedStep(CDaoFieldExchange* pFX, const LoadStep& step, BOOL bLoad)
{
    if (auto* pBoolEx = TypeFamily<CBoolEx>(step.pField))
        pBoolEx->SetHost(&m_nSharedLong);
    if (step.kind == LoadStep::SharedFirst)
        ExchangeKnown(pFX, step.pField, step.nColumn);
    else if (bLoad)
        step.pField->SyncBinding(FALSE);
}

// A new row: NULL loads as the family's empty value, which the field sets
// itself without a trip through the exchange (a record's AddNew empties
// hundreds of fields).
void CDBData::EmptyRow(CDaoFieldExchange* pFX)
{
    for (const LoadStep& step : LoadSteps()) {
        switch (step.kind) {
        case LoadStep::Value:
        case LoadStep::Exchange:
            step.pField->SetEmpty();
            break;
        case LoadStep::SharedFirst:
        case LoadStep::SharedMore:
            SharedStep(pFX, step, TRUE);
            break;
        }
    }
}

// The value each column takes, marked at once; the shared word once, after
// every bit went into it.
void CDBData::MarkRow(CDaoFieldExchange* pFX)
{
    for (const LoadStep& step : LoadSteps()) {
        switch (step.kind) {
        case LoadStep::Value:
            if (step.slot.kind != CStoredSlot::None) {
                m_pRecordset->MarkColumn(step.nColumn, DBDataGiveSlot(step.slot));
            } else {
                CDaoValue value;
                DBDataGiveColumn(*step.pField, value);
                m_pRecordset->MarkColumn(step.nColumn, std::move(value));
            }
            break;
        case LoadStep::Exchange:
            ExchangeKnown(pFX, step.pField, step.nColumn);
            break;
        case LoadStep::SharedFirst:
        case LoadStep::SharedMore:
            SharedStep(pFX, step, FALSE);
            break;
        }
    }
}

void CDBData::BeginLoadOnly(const std::vector<const CType*>& fields)
{
    m_bLoadOnlyWalkMade = false;
    m_loadOnly.assign(m_fields.size(), false);
    for (const CType* pField : fields) {
        const auto it = std::find(m_fields.begin(), m_fields.end(), pField);
        if (it != m_fields.end())
            m_loadOnly[static_cast<size_t>(it - m_fields.begin())] = true;
    }
}

void CDBData::EndLoadOnly()
{
    m_loadOnly.clear();
    if (!m_bLoadedOnly)
        return;
    m_bLoadedOnly = false;
    if (!m_pRecordset || !m_pRecordset->IsOpen())
        return;
    try {
        m_pRecordset->LoadCurrent();
    } catch (const CDaoException& e) {
        Report(e);
    }
}

bool CDBData::KnowsColumns(const CDaoFieldExchange* pFX)
{
    if (!m_pRecordset || pFX->m_prs != m_pRecordset.get() || !m_pRecordset->ColumnsId())
        return false;
    if (m_pColumnsToken.get() != m_pRecordset->ColumnsId()) {
        m_pColumnsToken = m_pRecordset->ColumnsToken();
        m_knownColumns.assign(m_fields.size(), KnownColumnAt{});
        m_bLoadStepsMade = false;
        m_bLoadOnlyWalkMade = false;
    }
    return true;
}

int CDBData::KnownColumn(size_t nField)
{
    const CType* pField = m_fields[nField];
    return KnownColumn(nField,
                       pField->HasSharedColumn() ? pField->GetSharedColumnName() : pField->GetFieldDesc()->pszName);
}

int CDBData::LookUpColumn(KnownColumnAt& known, const char* pszColumn)
{
    known.pszColumn = pszColumn;
    known.nColumn = m_pRecordset->FindColumn(pszColumn);
    return known.nColumn;
}

LONG CDBData::KeyValue() const
{
    return DBDataKeyOf(GetKeyField());
}

void CDBData::Report(const CDaoException& e, const std::string& what) const
{
    CDBDatabase::ReportDaoException(e, what.empty() ? std::string(GetTableName()) : what);
}

BOOL CDBData::SyncPartnerAfterMove()
{
    CDBData* pPartner = m_pSync.get();
    CDBRecordset* prs = pPartner->m_pRecordset.get();
    if (!prs || !prs->IsOpen() || prs->IsAddingNew())
        return TRUE;
    const LONG nKey = KeyValue();
    if (pPartner->KeyValue() == nKey) {
        try {
            prs->SetBookmark(prs->GetBookmark());
            return TRUE;
        } catch (const CDaoException& e) {
            if (e.GetJetError() != 3021)
                throw;
        }
    }
    return pPartner->SeekKey(nKey);
}

// --- The list of live records ---------------------------------------------------------------------

CDBDataList& GetDBDataList()
{
    // Never destroyed: records of static lifetime unlink themselves at exit.
    static CDBDataList* list = new CDBDataList;
    return *list;
}

CDBData* FindDBData(WORD nTableId, BYTE n)
{
    return GetDBDataList().Find(nTableId, n);
}
