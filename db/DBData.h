// CDBData: the generic record object. One object per open table, query or
// form record, built from nothing but a table id of the registry: one typed
// field value per field descriptor, a CDBRecordset on the table or query, the
// related records its key fields refer to, its child tables and, for the
// payroll table, the 1:1 sync partner that holds the overflow columns.
//
// Sharing: every live record is on the process-wide CDBDataList in
// construction order. Related records and children are taken from that list
// when a record of their table already lives, each holding one reference.
// Because a child's key field refers back to its parent, and a related
// record's own relations and children may lead back to the record that holds
// it (the cash office's account rows), records hold references on each other
// in rings. A record is therefore deleted when its count drops to 0 or when
// no reference left on it comes from outside such a ring: every reference is
// then held by records that only it keeps alive. Each record knows how many
// of its references other records hold; the rest are callers' (the owner of
// a record it constructed, a holder through GetOrCreate), and a record with
// one of those is never deleted by a release. Records a caller constructs are
// deleted by their owner, or released by it as its one reference; records
// obtained through GetOrCreate are released.
//
// Failures: every member that touches the database catches CDaoException,
// shows it through CDBDatabase::ReportDaoException and returns FALSE (-1 for
// the record count). Jet error 3021 (no current record) counts as an empty
// result of MoveFirst, MoveLast and of index selection. Nothing throws except
// CType::Parse inside SetText, which the members here catch where a text may
// be bad (registry load, paste).
//
// Key values are 32-bit; the empty marker 1246576928 stands for NULL wherever
// a key is passed or compared.
//
// Memory mode (kind-0 records always, stored tables on request): the rows
// live in a CDBRowList and AddNew/Edit/Update/Delete work on it; the rows are
// written back in one go by SaveMemoryRows.
//
// User-interface thread only: the list, the sync pair and the registry walk
// are process-wide and unlocked.
#pragma once

#include "db/StoredSlot.h"
#include "db/TableDesc.h"
#include "db/TableIds.h"
#include "platform/base/WinTypes.h"
#include "values/Type.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CType;
class CDBDatabase;
class CDBRecordset;
class CDBRowList;
class CDaoFieldExchange;
class CDaoException;
class CDaoValue;
class CWnd;

// Memory states.
enum : BYTE {
    DBMEM_NONE = 0,  // database mode
    DBMEM_IDLE = 1,
    DBMEM_ADDING = 2,
    DBMEM_EDITING = 3,
};

class CDBData {
public:
    // database null: a pure value record without recordset. parentRecord,
    // when given, is the related record of every field that refers to its
    // table (without a reference); parentTableId is passed on to the related
    // records built here.
    CDBData(WORD nTableId, CDBDatabase* pDatabase, WORD nParentTableId = DB_NO_ID, CDBData* pParent = nullptr);
    virtual ~CDBData();
    CDBData(const CDBData&) = delete;
    CDBData& operator=(const CDBData&) = delete;

    // --- Construction and sharing -----------------------------------------
    // The first live record of the table (one reference more unless it is
    // pAsker itself), or a new record.
    static CDBData* GetOrCreate(WORD nTableId, CDBDatabase* pDatabase, WORD nParentTableId = DB_NO_ID,
                                CDBData* pAsker = nullptr);
    // Drops one reference of a caller; deletes the record at count 0 or when
    // only records it keeps alive still hold it, with them. A record that is
    // not on the list is left alone.
    static void Release(CDBData* pRecord);
    static void SetSyncTables(WORD nTableId, WORD nPartnerId);
    static void GetSyncTables(WORD& nTableId, WORD& nPartnerId);
    short GetRefCount() const { return m_nRefCount; }
    const std::string& GetTitle() const { return m_strTitle; }
    CDBData* GetSyncPartner() const { return m_pSync.get(); }
    CDBDatabase* GetDatabase() const { return m_pDatabase; }
    CDBRecordset* GetRecordset() const { return m_pRecordset.get(); }

    // --- Registry and descriptor ------------------------------------------
    const char* GetTableName() const;
    // The statement the record's recordset opens in place of its table or
    // stored query, with the same parameters and columns by name (a run
    // that reads the query's rows a cheaper way); empty: the table or query.
    void SetSource(std::string sql) { m_strSource = std::move(sql); }
    const char* GetSource() const { return m_strSource.empty() ? GetTableName() : m_strSource.c_str(); }
    const CDBTableDesc* GetTableDesc() const { return m_pDesc; }
    WORD GetTableId() const { return m_pDesc ? m_pDesc->nId : DB_NO_ID; }
    BOOL IsBaseTable() const;
    BOOL IsAutoNumber() const { return m_pDesc && m_pDesc->bAutoNumber; }
    static WORD GetFirstTableId();
    static WORD GetNextTableId();

    // --- Fields ------------------------------------------------------------
    CType* GetFirstField();
    CType* GetNextField();
    CType* GetKeyField() const;
    // The key as a 32-bit value; the empty marker when the key is empty.
    LONG KeyValue() const;
    // Exact, case-sensitive; synced fields under the partner's column name.
    // (inline: the field found last by the same name text answers at once,
    // and the calculation asks hundreds of times per employee.)
    CType* FindField(const char* pszName) const
    {
        if (pszName && !m_recentFields.empty()) {
            const RecentField* pSet = RecentSet(pszName);
            for (int i = 0; i < 2; ++i) {
                // The same text as the field's own name needs no comparing:
                // callers mostly name a field by the descriptor's literal.
                const RecentField& recent = pSet[i];
                if (recent.pszName == pszName &&
                    (recent.pszFieldName == pszName || std::strcmp(recent.pszFieldName, pszName) == 0))
                    return recent.pField;
            }
        }
        return FindFieldMissed(pszName);
    }
    // The places of the field names of a table (see m_pFieldPlaces).
    struct FieldNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using FieldPlaceMap = std::unordered_map<std::string, size_t, FieldNameHash, std::equal_to<>>;
    CType* FindFieldByCtrlId(WORD nCtrlId) const;
    CType* GetUnnamedField(int n) const;
    int GetUnnamedFieldCount() const;
    WORD GetFieldCount() const { return static_cast<WORD>(m_fields.size()); }
    // The field at a 0-based index, or null.
    CType* GetField(int nIndex) const
    {
        return nIndex < 0 || static_cast<size_t>(nIndex) >= m_fields.size() ? nullptr
                                                                            : m_fields[static_cast<size_t>(nIndex)];
    }
    CDBData* GetFieldRelation(const char* pszName) const;
    CDBData* GetFirstFieldRelation() const;
    // A form record's storage record (the related record of its first
    // field); any other record itself.
    static CDBData* GetStorageData(CDBData* pRecord);
    void ClearFields();
    void CopyFieldValues(CDBData* pSource);
    BOOL AreFieldsValid() const;

    // --- Children and list columns -----------------------------------------
    CDBData* GetFirstChild();
    CDBData* GetNextChild();
    CType* GetChildKeyField() const;
    CDBData* FindChild(WORD nTableId);
    WORD GetChildCount() const { return static_cast<WORD>(m_children.size()); }
    BOOL HasListColumns() const { return m_nListColumns > 0; }
    const CDBListColumn* GetFirstListColumn();
    const CDBListColumn* GetNextListColumn();

    // --- Texts ---------------------------------------------------------------
    // mode 3 prefixes an archived record ("ausgereiht" = "J") with "~".
    void GetDisplayText(std::string& text, BOOL bListMode, BOOL bBlankSeparator, int nMode = 0);
    std::string GetHeaderText() const;
    std::string GetRecordText() const;

    // The record field exchange the recordset forwards.
    void DoFieldExchange(CDaoFieldExchange* pFX);

    // --- Open, close, moves --------------------------------------------------
    BOOL Open();
    void Close();
    BOOL IsOpen() const;
    BOOL Requery();
    BOOL MoveFirst();
    BOOL MoveNext();
    BOOL MovePrev();
    BOOL MoveLast();
    // The key in the column of the row after the current one (the empty key
    // marker when empty), read without loading the record's fields there: the
    // record stays on its row as it was. bRow is FALSE after the last row.
    // FALSE when a move fails (reported).
    BOOL PeekNextKey(const char* pszColumn, LONG& nKey, BOOL& bRow);
    // The key in the column of each row a walk from MoveFirst to the end
    // visits (the empty key marker when empty), read without loading the
    // record's fields where the recordset holds its rows; the record stays
    // on its row then, else the walk leaves it at the end. FALSE when a
    // move or read fails (reported).
    BOOL ReadKeyOfEachRow(const char* pszColumn, std::vector<LONG>& keys);
    BOOL IsEOF();
    BOOL IsBOF();
    BOOL IsOnRecord();
    // A walk over the rows that reads a few of the record's fields only (a
    // count before the rows are written): until EndLoadOnly a move loads
    // those fields alone, and the others keep what they held. A field that
    // shares its column with others is loaded all the same. EndLoadOnly
    // loads the current row whole again when a move came in between.
    void BeginLoadOnly(const std::vector<const CType*>& fields);
    void EndLoadOnly();
    long GetRecordCount();
    BOOL SaveBookmark();
    BOOL RestoreBookmark();
    // The current row's bookmark, and the move back to a row by it (a walk
    // that must return to where it started keeps its own): FALSE off a row,
    // in memory mode and when the move fails (reported).
    BOOL GetBookmark(long long& bookmark);
    BOOL MoveToBookmark(long long bookmark);
    BOOL FindFirst(const std::string& filter);
    BOOL FindFirstOrError(const std::string& filter);

    // --- Indexes and seeks (table-type recordsets) -----------------------------
    BOOL SetSortIndex();
    // Key range: seeks the first row of "FILTER_<table>_<field>" with the
    // value; from then on IsEOF and IsBOF report the end as soon as the
    // field's value differs. pszFieldName is kept by reference.
    BOOL SeekFilter(const char* pszFieldName, LONG nValue);
    BOOL IsFilteredBy(const char* pszFieldName);
    // Whether the record is confined to a key range (SeekFilter).
    BOOL HasKeyRange() const { return RangeActive(); }
    BOOL IsFilteredByValue(const char* pszFieldName, LONG nValue);
    BOOL SeekIndexKey(const std::string& indexName, LONG nKey);
    BOOL SeekIndexKey(const std::string& indexName, const std::string& key);
    // Up to three key values of the index's leading columns.
    BOOL Seek(const std::string& indexName, const char* pszComparison, const std::vector<LONG>& keys);
    BOOL SeekKey(LONG nKey);
    BOOL SeekSortKey(LONG nNumber);
    BOOL SeekSortText(const std::string& text);
    BOOL SeekIndexLong(const std::string& indexName, LONG nNumber);
    BOOL SeekIndex(const std::string& indexName, LONG nKey);
    BOOL GetSeekFound() const { return m_bRangeFound; }

    // --- Filters and children ----------------------------------------------------
    BOOL SetFilter(const std::string& filter, BOOL bForce = FALSE, const std::string& sort = "");
    BOOL ClearFilter(BOOL bForce = FALSE);
    BOOL FilterChildren();

    // --- Navigation state (cached until ResetNavState) ---------------------------
    BOOL UpdateNavState();
    void ResetNavState() { m_bNavValid = FALSE; }
    BOOL HasRecords();
    BOOL CanMovePrev();
    BOOL CanMoveNext();

    // --- Writes ----------------------------------------------------------------------
    BOOL AddNew();
    BOOL Edit();
    BOOL Update();
    BOOL CancelUpdate();
    BOOL Delete();
    BOOL UpdateChildKeys();
    BOOL DeleteChildren();

    // --- Memory mode -------------------------------------------------------------------
    BYTE GetMemoryState() const { return m_nMemState; }
    CDBRowList* GetRowList() const { return m_pRows.get(); }
    BOOL LoadToMemory();
    // Writes the memory rows back in place of the stored rows (those the
    // record's filter selects) and leaves memory mode; AddMemoryRows adds
    // them beside the stored rows, for a caller that knows there are none
    // to replace, after nSkippedKeys AutoNumbers of the table, as if that
    // many rows had been added and deleted before (CDBDatabase::
    // SkipAutoNumbers; with no rows to add nothing is skipped). Each new
    // row gets its AutoNumber from the database; the record stands on the
    // last one. FALSE after a failure (reported), the rows then still in
    // memory mode.
    BOOL SaveMemoryRows();
    BOOL AddMemoryRows(long nSkippedKeys = 0);
    void DiscardMemoryRows();
    // Memory mode with the rows given, the cursor on the first, without the
    // database; and the memory rows taken out, which leaves memory mode
    // (null when the record is not in memory mode).
    void UseMemoryRows(std::unique_ptr<CDBRowList> pRows);
    std::unique_ptr<CDBRowList> TakeMemoryRows();
    // Memory mode with a copy of the rows given, as UseMemoryRows with a
    // clone of them.
    void UseMemoryRowsCopy(const CDBRowList& rows);
    // A row list of this record's fields the caller is done with: its field
    // objects are filled again by the record's next memory rows instead of
    // being made anew (a payroll run makes and stores the same few rows for
    // every employee).
    void ReuseRows(std::unique_ptr<CDBRowList> pRows);
    BOOL LoadChildrenToMemory();
    BOOL SaveChildrenMemoryRows();
    void DiscardChildrenMemoryRows();

    // --- Registry-backed records ------------------------------------------------------
    // "HK_LM:<section>" lives below HKEY_LOCAL_MACHINE, every other name below
    // HKEY_CURRENT_USER, each under the program's key. Returns the hive.
    int GetRegistryKey(std::string& section) const;
    BOOL LoadFromRegistry();
    BOOL SaveToRegistry(BOOL bQuiet = FALSE);

    // --- Clipboard -----------------------------------------------------------------------
    void CopyToClipboard(CWnd* pWnd, BOOL bAllRecords);
    BOOL CanPaste(CWnd* pWnd);
    BOOL PasteFromClipboard(CWnd* pWnd);
    std::string GetAllRecordsText(BOOL bCrLf);
    std::string GetChildrenClipboardText();
    BOOL SetFieldsFromText(const std::string& values, const std::string& header);

    // The shared column host word that CBoolEx fields of this record are bits of.
    LONG* GetSharedLong() { return &m_nSharedLong; }

private:
    friend class CDBDataList;

    void Report(const CDaoException& e, const std::string& what = "") const;
    BOOL SelectIndex(const std::string& indexName);
    BOOL SeekIndexKeyValue(const std::string& indexName, const CDaoValue& key);
    CType* FindFieldByName(const char* pszName) const;
    int SeekFound(const std::string& indexName, const char* pszComparison, const std::vector<CDaoValue>& keys);
    BOOL SeekThroughIndex(const std::string& indexName, const char* pszComparison, const std::vector<CDaoValue>& keys,
                          BOOL bReportMiss);
    BOOL RangeActive() const { return m_pszRangeField != nullptr; }
    // "FILTER_<table>_<field>", made anew only for another field.
    const std::string& FilterIndexName(const char* pszFieldName);
    BOOL RangeEnded() const;
    BOOL SyncPartnerAfterMove();
    BOOL InMemory() const { return m_nMemState != DBMEM_NONE; }
    BOOL ExecuteChildSql(bool bDelete);
    BOOL ChildrenWithoutKey(BOOL& bWithout);
    // The memory rows as new rows (SaveMemoryRows, AddMemoryRows), the
    // first with the key given unless it is 0.
    BOOL InsertMemoryRows(long nFirstKey = 0);
    // Whether the exchange runs on the record's own recordset, whose column
    // positions m_knownColumns then holds (looked up again for a new set of
    // columns); and the position of a field's column, -1 when unknown.
    bool KnowsColumns(const CDaoFieldExchange* pFX);
    int KnownColumn(size_t nField);
    // The field's column named (inline: the exchange of a wide record asks
    // for each field's column every time).
    int KnownColumn(size_t nField, const char* pszColumn)
    {
        KnownColumnAt& known = m_knownColumns[nField];
        return known.pszColumn == pszColumn ? known.nColumn : LookUpColumn(known, pszColumn);
    }
    // Drops a reference that this record's field or child slot held.
    static void ReleaseHeld(CDBData* pRecord);
    void DeleteIfUnheld();
    // The records this one holds a reference on: the related records of its
    // fields (not itself, not its parent record), its children and its sync
    // partner, one entry per reference.
    std::vector<CDBData*> HeldRecords() const;
    // Whether a caller, or a record that this one does not keep alive,
    // still holds it.
    bool IsHeldFromOutside() const;

    std::string m_strTitle;
    std::string m_strSource;  // SetSource
    CDBData* m_pNext = nullptr;
    // The parent record passed to the constructor; its fields hold no
    // reference on it.
    CDBData* m_pParentRecord = nullptr;
    short m_nRefCount = 1;
    // How many of the references other records' fields and child slots hold.
    short m_nHeldByRecords = 0;
    std::unique_ptr<CDBRecordset> m_pRecordset;
    CDBDatabase* m_pDatabase = nullptr;
    const CDBTableDesc* m_pDesc = nullptr;
    std::vector<CType*> m_fields;
    // Where each name was among the fields of the first object of the
    // table: shared by all its objects, checked at every use.
    const FieldPlaceMap* m_pFieldPlaces = nullptr;
    // The calculation names its fields by the same literal texts again and
    // again: the fields found last, by the address of the name asked for,
    // each checked against the field's name at every use. The field's name is
    // kept beside it (a record's fields and their descriptors stay the same
    // while the record lives), so that the check reads neither the field nor
    // its descriptor.
    struct RecentField {
        const char* pszName = nullptr;
        const char* pszFieldName = nullptr;
        CType* pField = nullptr;
    };
    // Room for every field of a wide record four times over (a power of two,
    // at least 256), made at the first look-up; a pair of places per byte of
    // the name's address, as short literal names lie a few bytes apart, so
    // that two names of the same places do not push each other out.
    mutable std::vector<RecentField> m_recentFields;
    // The pair of places of a name's address.
    RecentField* RecentSet(const char* pszName) const
    {
        const size_t nSets = m_recentFields.size() / 2;
        return &m_recentFields[2 * (reinterpret_cast<std::uintptr_t>(pszName) & (nSets - 1))];
    }
    // FindField when the recent fields do not know the name.
    CType* FindFieldMissed(const char* pszName) const;
    // Each field's column position in the recordset's columns, looked up by
    // name once per set of columns (the token keeps that set): the exchange
    // of a wide record then names no column by its text. Kept with the
    // column name it was found for; a field whose name changed is looked up
    // again.
    struct KnownColumnAt {
        const char* pszColumn = nullptr;
        int nColumn = -1;
    };
    int LookUpColumn(KnownColumnAt& known, const char* pszColumn);
    std::shared_ptr<const void> m_pColumnsToken;
    std::vector<KnownColumnAt> m_knownColumns;
    // What a load of a whole row, a new row's emptying and the marking of a
    // row to write do field by field, in the fields' order, made once per set
    // of columns: the fields' kinds are fixed when the record is made, so an
    // exchange of hundreds of fields need not ask each field's description
    // again. Fields without a column of their own (no name, a partner's
    // column) have no step. A field of a column of its own keeps its value's
    // slot.
    struct LoadStep {
        enum Kind : unsigned char { Value, Exchange, SharedFirst, SharedMore };
        CType* pField;
        int nColumn;
        Kind kind;
        CStoredSlot slot;
        size_t nField;  // the field's position (BeginLoadOnly)
    };
    const std::vector<LoadStep>& LoadSteps();
    // Between BeginLoadOnly and EndLoadOnly the fields of the walk alone.
    void LoadRow(CDaoFieldExchange* pFX);
    void LoadStepOf(CDaoFieldExchange* pFX, const LoadStep& step, const CDaoValue* pValues);
    // SetFieldNull and the marking operations by the steps.
    void EmptyRow(CDaoFieldExchange* pFX);
    void MarkRow(CDaoFieldExchange* pFX);
    void SharedStep(CDaoFieldExchange* pFX, const LoadStep& step, BOOL bLoad);
    void ExchangePartnerFields(CDaoFieldExchange* pFX);
    std::vector<LoadStep> m_loadSteps;
    bool m_bLoadStepsMade = false;
    bool m_bSlotsOnly = false;  // every load step has a slot (LoadSteps)
    // The fields a move loads between BeginLoadOnly and EndLoadOnly, by
    // position (empty: every field), and whether a move loaded only them.
    std::vector<bool> m_loadOnly;
    bool m_bLoadedOnly = false;
    // Their load steps and their columns (ascending), found once per walk
    // and column set.
    std::vector<size_t> m_loadOnlySteps;
    std::vector<int> m_loadOnlyColumns;
    bool m_bLoadOnlyWalkMade = false;
    void MakeLoadOnlyWalk();
    std::vector<CDBData*> m_children;
    std::vector<CType*> m_childKeys;
    std::unique_ptr<CDBData> m_pSync;
    // Each field the partner holds, beside the partner's field, in field
    // order: found once, not by name at every exchange.
    std::vector<std::pair<CType*, CType*>> m_syncFields;
    BOOL m_bSyncSuspended = FALSE;
    const CDBListColumn* m_pListColumns = nullptr;
    short m_nListColumns = 0;
    WORD m_nFieldCursor = 0;
    WORD m_nChildCursor = 0;
    WORD m_nListColumnCursor = 0;
    // Navigation state.
    BOOL m_bNavEmpty = FALSE;
    BOOL m_bNavFirst = FALSE;
    BOOL m_bNavLast = FALSE;
    BOOL m_bNavValid = FALSE;
    long long m_bookmark = 0;
    // Key range.
    BOOL m_bRangeFound = FALSE;
    const char* m_pszRangeField = nullptr;
    LONG m_nRangeValue = -1;
    std::string m_strFilterField, m_strFilterIndex;  // FilterIndexName's last
    CType* m_pRangeField = nullptr;
    BYTE m_nMemState = DBMEM_NONE;
    std::unique_ptr<CDBRowList> m_pRows;
    std::unique_ptr<CDBRowList> m_pSpareRows;  // rows done with (ReuseRows), none shown
    LONG m_nSharedLong = EMPTY_LONG;
};

// Puts a text on the clipboard as plain text.
void CopyTextToClipboard(CWnd* pWnd, const std::string& text);
