// CDBData: adding, editing, saving and deleting (mirrored on the sync
// partner), the cascades to the child tables, the memory rows, the
// registry-backed records and the record clipboard.
#include "db/DBData.h"

#include "db/DBDatabase.h"
#include "db/DBProfile.h"
#include "db/DBRecordset.h"
#include "db/DBRowList.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "util/MessageBox.h"
#include "values/MulDiv.h"
#include "values/Type.h"
#include "values/TypeFamily.h"

#include <cstring>
#include <utility>

LONG DBDataKeyOf(const CType* pField);

namespace {

// The key below which the registry-backed records keep their sections.
const char* const REGISTRY_LM_PREFIX = "HK_LM:";
// The clipboard format of plain text (the window host's name for it).
const char* const CLIPBOARD_TEXT = "text";
// The most rows a record keeps for its next memory rows to fill again: a
// payroll record's children have a few; a dialog that held thousands does
// not keep them all.
constexpr std::size_t KEPT_SPARE_ROWS = 128;
constexpr char PART_SEPARATOR = '\x01';

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

// --- Saving ------------------------------------------------------------------------

BOOL CDBData::AddNew()
{
    if (InMemory()) {
        ClearFields();
        m_nMemState = DBMEM_ADDING;
        return TRUE;
    }
    if (!m_pRecordset) {
        ClearFields();
        return TRUE;
    }
    if (!Open())
        return FALSE;
    try {
        if (m_pRecordset->GetEditMode() != dbEditNone)
            m_pRecordset->CancelUpdate();
        m_pRecordset->AddNew();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return m_pSync ? m_pSync->AddNew() : TRUE;
}

BOOL CDBData::Edit()
{
    if (InMemory()) {
        m_nMemState = DBMEM_EDITING;
        return TRUE;
    }
    if (!m_pRecordset)
        return TRUE;
    if (!Open())
        return FALSE;
    try {
        m_pRecordset->Edit();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return m_pSync ? m_pSync->Edit() : TRUE;
}

BOOL CDBData::Update()
{
    if (m_nMemState == DBMEM_ADDING) {
        m_pRows->Append(this);
        m_nMemState = DBMEM_IDLE;
        return TRUE;
    }
    if (m_nMemState == DBMEM_EDITING) {
        m_pRows->StoreCurrent(this);
        m_nMemState = DBMEM_IDLE;
        return TRUE;
    }
    if (InMemory())
        return FALSE;
    if (!m_pRecordset)
        return TRUE;
    bool bAdding = false;
    try {
        bAdding = m_pRecordset->IsAddingNew();
        m_pRecordset->Update();
        if (bAdding)
            m_pRecordset->MoveToLastModified();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    ResetNavState();
    if (!m_pSync)
        return TRUE;
    if (bAdding) {
        if (CType* pPartnerKey = m_pSync->GetKeyField())
            pPartnerKey->Assign(*GetKeyField());
    }
    return m_pSync->Update();
}

BOOL CDBData::CancelUpdate()
{
    if (InMemory()) {
        m_nMemState = DBMEM_IDLE;
        return TRUE;
    }
    if (!m_pRecordset || !IsOpen())
        return TRUE;
    try {
        if (m_pRecordset->GetEditMode() != dbEditNone)
            m_pRecordset->CancelUpdate();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return m_pSync ? m_pSync->CancelUpdate() : TRUE;
}

BOOL CDBData::Delete()
{
    if (InMemory()) {
        // Only a row the cursor stands on; the next move must be MoveFirst.
        if (m_pRows->IsOnRow())
            m_pRows->RemoveCurrent();
        return TRUE;
    }
    if (!m_pRecordset || !Open())
        return FALSE;
    if (m_pSync && !m_pSync->Delete())
        return FALSE;
    try {
        m_pRecordset->Delete();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    ResetNavState();
    return TRUE;
}

// --- Cascades ------------------------------------------------------------------------

BOOL CDBData::ExecuteChildSql(bool bDelete)
{
    CType* pKey = GetKeyField();
    // A numeric key goes as a value: the statements of a table's children
    // then read the same for every record and run without being parsed again.
    const LONG nKey = KeyValue();
    const std::string key = nKey != EMPTY_LONG ? std::string("Param0")
                            : pKey             ? pKey->GetSqlText()
                                               : std::string("NULL");
    if (!bDelete) {
        BOOL bWithout = TRUE;
        if (!ChildrenWithoutKey(bWithout))
            return FALSE;
        if (!bWithout)
            return TRUE;
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        CDBData* pChild = GetStorageData(m_children[i]);
        CType* pChildKey = m_childKeys[i];
        if (!pChild || !pChildKey || !pChild->m_pDatabase)
            continue;
        const std::string table = pChild->GetTableName();
        const std::string fk = pChildKey->GetFieldName();
        // Giving the key to the rows without one costs the engine a
        // temporary table of those rows even when there are none (the column
        // it sets is the one that finds them), and most children of a new
        // record have none: a seek tells first.
        BOOL bWithout = TRUE;
        if (!bDelete && !pChild->m_pDatabase->FindsRow("SELECT " + fk + " FROM " + table + " WHERE " + fk + " IS NULL",
                                                       {}, bWithout))
            return FALSE;
        if (!bWithout)
            continue;
        const std::string sql = bDelete ? "DELETE FROM " + table + " WHERE " + fk + "=" + key
                                        : "UPDATE " + table + " SET " + fk + "=" + key + " WHERE " + fk + " IS NULL";
        if (!(nKey != EMPTY_LONG ? pChild->m_pDatabase->ExecuteSQL(sql, {CDaoValue(static_cast<long>(nKey))})
                                 : pChild->m_pDatabase->ExecuteSQL(sql)))
            return FALSE;
    }
    return TRUE;
}

// Whether any child table holds rows without a parent key: one statement
// asks every child of the same file (a record has up to ten), each of its
// parts a seek in the child's index. Children in other files are not asked
// here: the answer is then yes, and each child is asked on its own.
BOOL CDBData::ChildrenWithoutKey(BOOL& bWithout)
{
    bWithout = FALSE;
    CDBDatabase* pDatabase = nullptr;
    std::string sql;
    for (size_t i = 0; i < m_children.size(); ++i) {
        CDBData* pChild = GetStorageData(m_children[i]);
        CType* pChildKey = m_childKeys[i];
        if (!pChild || !pChildKey || !pChild->m_pDatabase)
            continue;
        if (pDatabase && pChild->m_pDatabase != pDatabase) {
            bWithout = TRUE;
            return TRUE;
        }
        pDatabase = pChild->m_pDatabase;
        const std::string fk = pChildKey->GetFieldName();
        sql += (sql.empty() ? "SELECT " : " UNION ALL SELECT ") + fk + " FROM " + pChild->GetTableName() + " WHERE " +
               fk + " IS NULL";
    }
    return !pDatabase || pDatabase->FindsRow(sql, {}, bWithout);
}

BOOL CDBData::UpdateChildKeys()
{
    if (m_pSync && m_pSync->KeyValue() != KeyValue())
        return FALSE;
    return ExecuteChildSql(false);
}

BOOL CDBData::DeleteChildren()
{
    return ExecuteChildSql(true);
}

// --- Memory mode -------------------------------------------------------------------------

BOOL CDBData::LoadToMemory()
{
    auto rows = std::make_unique<CDBRowList>();
    if (m_pSpareRows)
        rows->TakeSparesOf(*m_pSpareRows, nullptr, KEPT_SPARE_ROWS);
    if (!MoveFirst())
        return FALSE;
    while (!IsEOF()) {
        rows->Append(this);
        if (!MoveNext())
            return FALSE;
    }
    ReuseRows(std::exchange(m_pRows, std::move(rows)));
    m_nMemState = DBMEM_IDLE;
    return TRUE;
}

BOOL CDBData::SaveMemoryRows()
{
    if (!m_pRows)
        return FALSE;
    m_nMemState = DBMEM_NONE;
    auto fail = [this]() {
        m_nMemState = DBMEM_IDLE;
        return FALSE;
    };
    if (!MoveFirst())
        return fail();
    while (!IsEOF()) {
        if (!Delete() || !MoveFirst())
            return fail();
    }
    return InsertMemoryRows();
}

BOOL CDBData::AddMemoryRows(long nSkippedKeys)
{
    if (!m_pRows)
        return FALSE;
    // The skipped numbers go into the first row's key: it is the key the
    // row would get after the skip, and the database counts on from it.
    long nFirstKey = 0;
    if (nSkippedKeys > 0 && m_pRows->GetCount() > 0 && IsAutoNumber() &&
        !m_pDatabase->NextAutoNumber(GetTableName(), nSkippedKeys, nFirstKey))
        return FALSE;
    m_nMemState = DBMEM_NONE;
    return InsertMemoryRows(nFirstKey);
}

BOOL CDBData::InsertMemoryRows(long nFirstKey)
{
    auto fail = [this]() {
        m_nMemState = DBMEM_IDLE;
        return FALSE;
    };
    const std::size_t nRows = m_pRows->GetCount();
    std::size_t nRow = 0;
    for (m_pRows->MoveFirst(); !m_pRows->IsAtEnd(); m_pRows->MoveNext()) {
        if (!AddNew())
            return fail();
        // The memory keys were temporary: the database assigns new ones.
        m_pRows->LoadCurrent(this, TRUE);
        if (nRow == 0 && nFirstKey > 0) {
            if (auto* pKey = TypeFamily<CBaseNum>(GetKeyField()))
                pKey->SetValue(static_cast<LONG>(nFirstKey));
        }
        // A row before the last is not read back into the fields: the next
        // row's values take its place at once. The last one is, as Update
        // leaves every new row; a record with a partner always is, since
        // the partner takes the new key from it.
        if (++nRow < nRows && !m_pSync && m_pRecordset) {
            try {
                m_pRecordset->Update();
            } catch (const CDaoException& e) {
                Report(e);
                CancelUpdate();
                return fail();
            }
            ResetNavState();
            continue;
        }
        if (!Update()) {
            CancelUpdate();
            return fail();
        }
    }
    ReuseRows(std::move(m_pRows));
    return TRUE;
}

void CDBData::DiscardMemoryRows()
{
    ReuseRows(std::move(m_pRows));
    m_nMemState = DBMEM_NONE;
}

void CDBData::UseMemoryRows(std::unique_ptr<CDBRowList> pRows)
{
    if (m_pSpareRows)
        pRows->TakeSparesOf(*m_pSpareRows, nullptr, KEPT_SPARE_ROWS);
    ReuseRows(std::exchange(m_pRows, std::move(pRows)));
    m_pRows->MoveFirst();
    m_nMemState = DBMEM_IDLE;
}

void CDBData::UseMemoryRowsCopy(const CDBRowList& rows)
{
    auto pRows = std::make_unique<CDBRowList>();
    if (m_pSpareRows)
        pRows->TakeSparesOf(*m_pSpareRows, nullptr, KEPT_SPARE_ROWS);
    pRows->CopyFrom(rows);
    UseMemoryRows(std::move(pRows));
}

void CDBData::ReuseRows(std::unique_ptr<CDBRowList> pRows)
{
    if (!pRows)
        return;
    if (!m_pSpareRows)
        m_pSpareRows = std::make_unique<CDBRowList>();
    m_pSpareRows->TakeRowsOf(*pRows, this, KEPT_SPARE_ROWS);
}

std::unique_ptr<CDBRowList> CDBData::TakeMemoryRows()
{
    m_nMemState = DBMEM_NONE;
    // The rows go; the removed rows stay for the record's next rows.
    if (m_pRows) {
        if (!m_pSpareRows)
            m_pSpareRows = std::make_unique<CDBRowList>();
        m_pSpareRows->TakeSparesOf(*m_pRows, this, KEPT_SPARE_ROWS);
    }
    return std::move(m_pRows);
}

BOOL CDBData::LoadChildrenToMemory()
{
    for (CDBData* pChild : m_children) {
        if (pChild && !GetStorageData(pChild)->LoadToMemory())
            return FALSE;
    }
    return TRUE;
}

BOOL CDBData::SaveChildrenMemoryRows()
{
    for (CDBData* pChild : m_children) {
        if (pChild && !GetStorageData(pChild)->SaveMemoryRows())
            return FALSE;
    }
    return TRUE;
}

void CDBData::DiscardChildrenMemoryRows()
{
    for (CDBData* pChild : m_children) {
        if (pChild)
            GetStorageData(pChild)->DiscardMemoryRows();
    }
}

// --- Registry-backed records ------------------------------------------------------------------

int CDBData::GetRegistryKey(std::string& section) const
{
    const std::string name = GetTableName();
    const size_t nPrefix = std::strlen(REGISTRY_LM_PREFIX);
    int hive = HKEY_CURRENT_USER;
    section = name;
    if (name.compare(0, nPrefix, REGISTRY_LM_PREFIX) == 0) {
        section = name.substr(nPrefix);
        hive = HKEY_LOCAL_MACHINE;
    }
    if (CDBProfileStore* store = GetDBProfileStore())
        store->SetRegistryRoot(hive);
    return hive;
}

namespace {

CDBProfileStore* g_pProfileStore = nullptr;

BOOL ReadProfileText(RegHive hive, const std::string& section, const char* entry, std::string& text)
{
    if (CDBProfileStore* store = GetDBProfileStore()) {
        text = store->GetProfileStringRoot(section.c_str(), entry, nullptr);
        return TRUE;
    }
    return CRegistry::GetString(hive, std::string(ZIRBO_REGISTRY_KEY) + "\\" + section, entry, text) ? TRUE : FALSE;
}

BOOL WriteProfileText(RegHive hive, const std::string& section, const char* entry, const std::string& text)
{
    if (CDBProfileStore* store = GetDBProfileStore())
        return store->WriteProfileStringRoot(section.c_str(), entry, text.c_str());
    return CRegistry::SetString(hive, std::string(ZIRBO_REGISTRY_KEY) + "\\" + section, entry, text) ? TRUE : FALSE;
}

}  // namespace

CDBProfileStore* GetDBProfileStore()
{
    return g_pProfileStore;
}

void SetDBProfileStore(CDBProfileStore* store)
{
    g_pProfileStore = store;
}

BOOL CDBData::LoadFromRegistry()
{
    std::string section;
    const auto hive = static_cast<RegHive>(GetRegistryKey(section));
    for (CType* pField : m_fields) {
        std::string text;
        if (!pField->GetFieldName() || !ReadProfileText(hive, section, pField->GetFieldName(), text))
            text.clear();
        try {
            pField->SetText(text);
        } catch (const CUserException&) {
            pField->SetEmpty();
        }
    }
    return TRUE;
}

BOOL CDBData::SaveToRegistry(BOOL bQuiet)
{
    std::string section;
    const auto hive = static_cast<RegHive>(GetRegistryKey(section));
    for (CType* pField : m_fields) {
        if (!pField->GetFieldName())
            continue;
        const std::string text = pField->IsEmpty() ? pField->FormatEmptyDisplay() : pField->FormatPlain();
        if (!WriteProfileText(hive, section, pField->GetFieldName(), text)) {
            if (!bQuiet)
                MessageBoxF(MB_ICONERROR, "Fehler beim Schreiben der Registry!\n\nSie benötigen evtl. "
                                          "Administrator-Rechte, um diese Funktion auszuführen ...");
            return FALSE;
        }
    }
    return TRUE;
}

// --- Clipboard -------------------------------------------------------------------------------------

std::string CDBData::GetAllRecordsText(BOOL bCrLf)
{
    std::string text;
    if (!MoveFirst())
        return {};
    while (!IsEOF()) {
        text += GetRecordText();
        text += bCrLf ? std::string("\r\n") : std::string(1, PART_SEPARATOR);
        if (!MoveNext())
            return {};
    }
    return text;
}

std::string CDBData::GetChildrenClipboardText()
{
    std::string text;
    for (CDBData* pChild : m_children) {
        CDBData* pStorage = GetStorageData(pChild);
        if (!pStorage)
            continue;
        text += pStorage->GetTableName();
        text += PART_SEPARATOR;
        text += pStorage->GetHeaderText();
        text += PART_SEPARATOR;
        text += pStorage->GetAllRecordsText(FALSE);
        text += PART_SEPARATOR;
    }
    return text;
}

void CDBData::CopyToClipboard(CWnd*, BOOL bAllRecords)
{
    const std::string header = GetHeaderText();
    const std::string values = GetRecordText();
    std::string text = AfxGetAppName();
    for (const std::string& part : {std::string(GetTableName()), header, values}) {
        text += PART_SEPARATOR;
        text += part;
    }
    text += PART_SEPARATOR;
    text += GetChildrenClipboardText();
    const std::string plain = header + "\r\n" + (bAllRecords ? GetAllRecordsText(TRUE) : values + "\r\n");

    std::string data(1, static_cast<char>(SumChars(text.c_str())));
    data += text;
    Host& host = GetHost();
    host.SetClipboard(AfxGetAppName(), data);
    host.SetClipboard(CLIPBOARD_TEXT, plain);
}

BOOL CDBData::CanPaste(CWnd*)
{
    const std::optional<std::string> data = GetHost().GetClipboard(AfxGetAppName());
    if (!data || data->empty())
        return FALSE;
    const std::string text = data->substr(1);
    if (static_cast<BYTE>((*data)[0]) != SumChars(text.c_str()))
        return FALSE;
    std::string prefix = AfxGetAppName();
    for (const std::string& part : {std::string(GetTableName()), GetHeaderText()}) {
        prefix += PART_SEPARATOR;
        prefix += part;
    }
    prefix += PART_SEPARATOR;
    return text.compare(0, prefix.size(), prefix) == 0 ? TRUE : FALSE;
}

BOOL CDBData::PasteFromClipboard(CWnd* pWnd)
{
    if (!CanPaste(pWnd))
        return FALSE;
    const std::vector<std::string> parts = Split(GetHost().GetClipboard(AfxGetAppName())->substr(1), PART_SEPARATOR);
    if (parts.size() < 4 || !SetFieldsFromText(parts[3], parts[2]))
        return FALSE;
    size_t n = 4;
    for (size_t i = 0; i < m_children.size(); ++i) {
        CDBData* pChild = GetStorageData(m_children[i]);
        if (!pChild)
            continue;
        if (n + 1 >= parts.size() || parts[n] != pChild->GetTableName())
            return FALSE;
        const std::string& header = parts[n + 1];
        for (n += 2; n < parts.size() && !parts[n].empty(); ++n) {
            if (!pChild->AddNew())
                return FALSE;
            if (!pChild->SetFieldsFromText(parts[n], header)) {
                pChild->CancelUpdate();
                return FALSE;
            }
            // The parent's key comes with UpdateChildKeys once it is saved.
            if (m_childKeys[i])
                m_childKeys[i]->SetEmpty();
            if (!pChild->Update())
                return FALSE;
        }
        ++n;  // the empty part that ends this child's rows
    }
    return TRUE;
}

BOOL CDBData::SetFieldsFromText(const std::string& values, const std::string& header)
{
    const std::vector<std::string> names = Split(header, '\t');
    const std::vector<std::string> texts = Split(values, '\t');
    for (size_t i = 0; i < m_fields.size(); ++i) {
        CType* pField = m_fields[i];
        if ((i == 0 && IsAutoNumber()) || !pField->GetFieldName())
            continue;
        if (i >= names.size() || names[i] != pField->GetFieldName())
            return FALSE;
        try {
            pField->SetText(i < texts.size() ? texts[i] : std::string());
        } catch (const CUserException&) {
            return FALSE;
        }
    }
    return TRUE;
}

void CopyTextToClipboard(CWnd*, const std::string& text)
{
    GetHost().SetClipboard(CLIPBOARD_TEXT, text);
}
