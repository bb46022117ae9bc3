/*
 * Presents rows of a table, query or statement one at a time and writes changes back. Open builds
 * one of two cursors, a table cursor or a result cursor, and the moves and seeks drive it. When
 * they reach a row they pass through Moved, which drops a pending edit and loads the bound values
 * through the overridable DoFieldExchange. AddNew and Edit fill the buffer m_edit, which then
 * answers column reads in place of the cursor's row until Update writes it or CancelUpdate drops
 * it. m_state and m_nEditMode together decide which calls are allowed and where values come from.
 */
#include "platform/dao/DaoRecordset.h"

#include "platform/dao/DaoCursor.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/JetSql.h"

namespace {

CDaoException NoCurrentRecord()
{
    return CDaoException(3021, "No current record.");
}
CDaoException NotSupported()
{
    return CDaoException(3251, "Operation is not supported for this type of object.");
}

}  // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// An exception leaving a destructor would end the program, so one from Close is swallowed. The
// call reaches this class's Close even if a derived class overrides it.
CDaoRecordset::~CDaoRecordset()
{
    try {
        Close();
    } catch (...) {
    }
}

BOOL CDaoRecordset::IsOpen() const
{
    return m_cursor != nullptr;
}

std::string CDaoRecordset::GetDefaultSQL()
{
    return {};
}

void CDaoRecordset::DoFieldExchange(CDaoFieldExchange*) {}

void CDaoRecordset::CheckOpen() const
{
    if (!m_cursor)
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
}

// Open calls this after Close and before the new cursor exists, so a DoFieldExchange override must
// not look up columns under BindParam: CheckOpen would throw.
void CDaoRecordset::CollectParams()
{
    CDaoFieldExchange fx(CDaoFieldExchange::BindParam, this);
    DoFieldExchange(&fx);
}

void CDaoRecordset::ExchangeParam(int number, CDaoValue& value)
{
    SetParamValue(number, value);
}

// Close keeps m_params, so a value set before Open or Requery reaches the cursor built there.
// Index 2 on an empty list grows it to three entries.
void CDaoRecordset::SetParamValue(int index, const CDaoValue& value)
{
    if (index < 0)
        throw CDaoException(3265, "Item not found in this collection.");
    if (m_params.size() <= static_cast<size_t>(index))
        m_params.resize(static_cast<size_t>(index) + 1);
    m_params[static_cast<size_t>(index)] = value;
}

void CDaoRecordset::Open(int nOpenType, const std::string& sql, int)
{
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    Close();
    m_strSource = sql.empty() ? GetDefaultSQL() : sql;
    CDaoEngine& engine = m_pDatabase->Engine();
    const CDaoTableInfo* table = engine.FindTable(m_strSource);
    if (nOpenType == AFX_DAO_USE_DEFAULT_TYPE)
        nOpenType = dbOpenDynaset;
    CollectParams();
    // A table cursor is given neither filter nor sort, so m_strFilter and m_strSort have no effect
    // here. A source that is no stored table is refused with 3219.
    if (nOpenType == dbOpenTable) {
        if (!table)
            throw CDaoException(3219, "Invalid operation.");
        auto cursor = std::make_unique<CDaoTableCursor>(engine, *table);
        m_table = cursor.get();
        m_cursor = std::move(cursor);
    } else {
        std::string where, order;
        if (!m_strFilter.empty())
            where = " WHERE " + TranslateJetSql(m_strFilter);
        if (!m_strSort.empty())
            order = " ORDER BY " + TranslateJetSql(m_strSort);
        if (table) {
            m_cursor =
                std::make_unique<CDaoResultCursor>(engine,
                                                   "SELECT rowid, * FROM " + DaoQuoteIdent(table->name) + where + order,
                                                   m_params, nOpenType == dbOpenDynaset, table->name);
        } else {
            const auto& queries = engine.QueryDefs();
            auto q = queries.find(DaoUpper(m_strSource));
            const std::string jet = q != queries.end() ? q->second : m_strSource;
            std::string body = engine.PrepareJet(jet);
            // The query becomes a subselect, so filter and sort work on its result and leave its
            // own clauses alone: a where of " WHERE x > 5" gives SELECT * FROM (body) WHERE x > 5.
            if (!where.empty() || !order.empty())
                body = "SELECT * FROM (" + body + ")" + where + order;
            m_cursor = std::make_unique<CDaoResultCursor>(engine, body, m_params, nOpenType == dbOpenDynaset, "");
        }
    }
    // Reached only once the cursor exists; a throw above leaves the recordset closed with its
    // former open type.
    m_nOpenType = nOpenType;
    m_nEditMode = dbEditNone;
    m_state = m_cursor->First() ? 0 : 1;
    if (m_state == 0)
        LoadBound(CDaoFieldExchange::Fixup);
}

// m_table points into the cursor and m_columnCache holds positions of its columns, so both must go
// with it. m_strSource and m_params stay, as Requery needs them.
void CDaoRecordset::Close()
{
    m_cursor.reset();
    m_table = nullptr;
    m_bHoldLoads = false;
    m_bLoadHeld = false;
    m_columnCache.clear();
    m_nEditMode = dbEditNone;
}

// The index name is read first because Open destroys the cursor holding it. Only a table cursor
// gives a non-empty name, and the same open type builds that kind again, so the static_cast holds.
// The restored index can put another row first, hence the second load.
void CDaoRecordset::Requery()
{
    CheckOpen();
    const std::string filter = m_strFilter, sort = m_strSort;
    const std::string index = GetCurrentIndex();
    Open(m_nOpenType, m_strSource);
    if (!index.empty())
        static_cast<CDaoTableCursor*>(m_cursor.get())->SetIndex(index);
    if (!index.empty() && m_cursor->First()) {
        m_state = 0;
        LoadBound(CDaoFieldExchange::Fixup);
    }
}

void CDaoRecordset::LoadBound(int op)
{
    if (op == CDaoFieldExchange::Fixup)
        m_bLoadHeld = false;
    CDaoFieldExchange fx(static_cast<CDaoFieldExchange::Operation>(op), this);
    DoFieldExchange(&fx);
}

// Records where a move ended; ifNot is 3 for a forward walk and 2 for a backward one. Off a row
// nothing is loaded, so the bound values keep their last contents.
void CDaoRecordset::Moved(bool found, int ifNot)
{
    m_nEditMode = dbEditNone;
    if (found) {
        m_state = 0;
        if (m_bHoldLoads)
            m_bLoadHeld = true;
        else
            LoadBound(CDaoFieldExchange::Fixup);
    } else {
        m_state = ifNot;
    }
}

// m_state: 0 on a row, 1 empty (BOF and EOF), 2 BOF, 3 EOF, 4 current row deleted.
void CDaoRecordset::ReleaseLoads(bool bLoad)
{
    m_bHoldLoads = false;
    if (!m_bLoadHeld)
        return;
    m_bLoadHeld = false;
    // However many moves were held, one load is enough, since only the row now current counts.
    if (bLoad && m_cursor && m_state == 0)
        LoadBound(CDaoFieldExchange::Fixup);
}

void CDaoRecordset::LoadCurrent()
{
    if (m_cursor && m_state == 0)
        LoadBound(CDaoFieldExchange::Fixup);
}

void CDaoRecordset::MoveFirst()
{
    CheckOpen();
    if (!m_cursor->First()) {
        m_state = 1;
        throw NoCurrentRecord();
    }
    Moved(true, 0);
}

void CDaoRecordset::MoveLast()
{
    CheckOpen();
    if (!m_cursor->Last()) {
        m_state = 1;
        throw NoCurrentRecord();
    }
    Moved(true, 0);
}

void CDaoRecordset::MoveNext()
{
    CheckOpen();
    // A deleted row (4) is let through, so a loop can delete and then move on. Over two rows, the
    // second MoveNext after opening gives EOF and the third throws 3021.
    if (m_state == 1 || m_state == 3)
        throw NoCurrentRecord();
    if (m_table && m_state != 2) {
        Moved(m_table->Next(), 3);  // a table's walk, without a virtual call per row
        return;
    }
    Moved(m_state == 2 ? m_cursor->First() : m_cursor->Next(), 3);
}

void CDaoRecordset::MovePrev()
{
    CheckOpen();
    if (m_state == 1 || m_state == 2)
        throw NoCurrentRecord();
    Moved(m_state == 3 ? m_cursor->Last() : m_cursor->Prev(), 2);
}

BOOL CDaoRecordset::IsBOF() const
{
    CheckOpen();
    return m_state == 1 || m_state == 2;
}

BOOL CDaoRecordset::IsEOF() const
{
    CheckOpen();
    return m_state == 1 || m_state == 3;
}

long CDaoRecordset::GetRecordCount()
{
    CheckOpen();
    return m_cursor->Count();
}

void CDaoRecordset::SetCurrentIndex(const std::string& name)
{
    CheckOpen();
    CDaoTableCursor* table = m_table;
    if (!table)
        throw NotSupported();
    table->SetIndex(name);
    m_nEditMode = dbEditNone;
    if (!table->First()) {
        m_state = 1;
        throw NoCurrentRecord();
    }
    Moved(true, 0);
}

// Does not call CheckOpen: a closed recordset, a dynaset or a snapshot gives an empty name, which
// Requery takes as no index to restore.
std::string CDaoRecordset::GetCurrentIndex() const
{
    CDaoTableCursor* table = m_table;
    return table ? table->IndexName() : std::string();
}

BOOL CDaoRecordset::IsCurrentIndex(const std::string& name) const
{
    CDaoTableCursor* table = m_table;
    return table ? table->IndexName() == name : name.empty();
}

BOOL CDaoRecordset::Seek(const char* comparison, const std::vector<CDaoValue>& keys)
{
    CheckOpen();
    CDaoTableCursor* table = m_table;
    if (!table)
        throw NotSupported();
    // A pending edit is dropped even when the seek then finds nothing; a miss returns before
    // Moved, so m_state and the bound values stay.
    m_nEditMode = dbEditNone;
    if (!table->Seek(comparison, keys))
        return FALSE;
    Moved(true, 0);
    return TRUE;
}

BOOL CDaoRecordset::SeekIn(const std::string& index, const char* comparison, const std::vector<CDaoValue>& keys)
{
    CheckOpen();
    CDaoTableCursor* table = m_table;
    if (!table)
        throw NotSupported();
    const bool found = table->SeekIn(index, comparison, keys);
    // Reset only after the seek, so an exception from it leaves a pending edit in place.
    m_nEditMode = dbEditNone;
    if (!found)
        return FALSE;
    Moved(true, 0);
    return TRUE;
}

int CDaoRecordset::SeekWithIndex(const std::string& index, const char* comparison, const std::vector<CDaoValue>& keys)
{
    CheckOpen();
    CDaoTableCursor* table = m_table;
    if (!table)
        throw NotSupported();
    table->SetIndex(index);
    m_nEditMode = dbEditNone;
    bool found = false;
    try {
        found = table->Seek(comparison, keys);
    } catch (...) {
        // Where SetCurrentIndex would have left the recordset.
        try {
            if (table->First())
                Moved(true, 0);
            else
                m_state = 1;
        } catch (...) {
        }
        // Rethrows the seek's own error, since a second failure on the way to the first row was
        // swallowed above.
        throw;
    }
    if (!found && !table->First()) {
        m_state = 1;
        return -1;
    }
    Moved(true, 0);
    return found ? 1 : 0;
}

BOOL CDaoRecordset::Seek(const char* comparison, const CDaoValue& key1)
{
    return Seek(comparison, std::vector<CDaoValue>{key1});
}

BOOL CDaoRecordset::Find(const std::string& filter, int from, int step)
{
    CheckOpen();
    auto* result = dynamic_cast<CDaoResultCursor*>(m_cursor.get());
    if (!result)
        throw NotSupported();
    long start;
    // A nonzero from starts step rows away from the current one, so that row is not matched again:
    // position 5 with step -1 starts at 4.
    if (from == 0)
        start = 0;
    else
        start = result->Position() + step;
    // No match leaves the current row where it was.
    if (!result->Find(filter, start, step))
        return FALSE;
    Moved(true, 0);
    return TRUE;
}

BOOL CDaoRecordset::FindFirst(const std::string& filter)
{
    return Find(filter, 0, 1);
}

CDaoBookmark CDaoRecordset::GetBookmark()
{
    CheckOpen();
    if (m_state != 0)
        throw NoCurrentRecord();
    return m_cursor->Bookmark();
}

void CDaoRecordset::SetBookmark(CDaoBookmark bookmark)
{
    CheckOpen();
    if (!m_cursor->GoBookmark(bookmark)) {
        throw CDaoException(3167, "Record is deleted.");
    }
    Moved(true, 0);
}

CDaoBookmark CDaoRecordset::GetLastModifiedBookmark() const
{
    CheckOpen();
    if (!m_lastModified)
        throw NoCurrentRecord();
    return m_lastModified;
}

void CDaoRecordset::AddNew()
{
    CheckOpen();
    if (!m_cursor->CanUpdate())
        throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
    // No current row is needed, so adding works on an empty recordset. Buffer and mask must have
    // the column count before values are marked, because positions beyond m_edit are ignored.
    m_nEditMode = dbEditAdd;
    m_edit.assign(m_cursor->Columns().size(), CDaoValue());
    m_dirty.Reset(m_cursor->Columns().size());
    LoadBound(CDaoFieldExchange::SetFieldNull);
}

void CDaoRecordset::Edit()
{
    CheckOpen();
    if (m_state != 0)
        throw NoCurrentRecord();
    if (!m_cursor->CanUpdate())
        throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
    m_nEditMode = dbEditInProgress;
    m_edit = m_cursor->CurrentRow();
    m_dirty.Reset(m_edit.size());
}

void CDaoRecordset::RefreshCurrent()
{
    CheckOpen();
    if (m_state != 0)
        throw NoCurrentRecord();
    if (!m_cursor->Refresh()) {
        m_state = 4;
        throw CDaoException(3167, "Record is deleted.");
    }
    // While editing, ColumnValues serves m_edit, so the buffer must take the row just read before
    // the load below, or the bound values would show the old one.
    if (m_nEditMode == dbEditInProgress)
        m_edit = m_cursor->CurrentRow();
    const int mode = m_nEditMode;
    LoadBound(CDaoFieldExchange::Fixup);
    m_nEditMode = mode;
}

void CDaoRecordset::MarkColumn(int index, const CDaoValue& value)
{
    MarkColumn(index, CDaoValue(value));
}

// Compares with the row as read: a column read as 5 and marked 6 is flagged, and marking it 5
// again removes the flag. A negative index turns into a huge size_t and is ignored like one past
// the end.
void CDaoRecordset::MarkEdited(int index, CDaoValue&& value)
{
    const size_t i = static_cast<size_t>(index);
    if (i >= m_edit.size())
        return;
    // A new row gets only the values set since AddNew; a column still empty
    // takes its default, as a Yes/No column that a record leaves alone must.
    m_dirty.Set(i, m_nEditMode == dbEditAdd ? !value.IsNull() : !(value == m_cursor->CurrentRow()[i]));
    m_edit[i] = std::move(value);
}

void CDaoRecordset::Update()
{
    CheckOpen();
    if (m_nEditMode == dbEditNone)
        throw CDaoException(3020, "Update or CancelUpdate without AddNew or Edit.");
    // This exchange lets the bound values reach m_edit and m_dirty through MarkColumn, so it must
    // come before the write. If it throws, the edit stays open.
    CDaoFieldExchange fx(m_nEditMode == dbEditAdd ? CDaoFieldExchange::MarkForAddNew : CDaoFieldExchange::MarkForEdit,
                         this);
    DoFieldExchange(&fx);
    if (m_nEditMode == dbEditAdd) {
        // The cursor may take the new row's values: they are done with
        // once it is written (AddNew and Edit fill them anew).
        m_lastModified = m_cursor->Insert(std::move(m_edit), m_dirty);
    } else {
        m_cursor->UpdateRow(m_edit, m_dirty);
        m_lastModified = m_cursor->Bookmark();
        // Once the mode is back to none, reads come from the cursor's row instead of m_edit, so
        // that row is read again after the write.
        m_cursor->Refresh();
    }
    m_nEditMode = dbEditNone;
}

void CDaoRecordset::CancelUpdate()
{
    CheckOpen();
    if (m_nEditMode == dbEditNone)
        throw CDaoException(3020, "Update or CancelUpdate without AddNew or Edit.");
    // The mode must go first: while it is set, ColumnValues would hand the abandoned buffer to the
    // load below.
    m_nEditMode = dbEditNone;
    if (m_state == 0)
        LoadBound(CDaoFieldExchange::Fixup);
}

void CDaoRecordset::Delete()
{
    CheckOpen();
    if (m_state != 0)
        throw NoCurrentRecord();
    if (m_nEditMode != dbEditNone)
        m_nEditMode = dbEditNone;
    m_cursor->DeleteRow();
    // Set after DeleteRow, so a failed delete leaves the row current. From here column reads give
    // 3167 and Edit gives 3021 until a move finds another row.
    m_state = 4;
}

short CDaoRecordset::GetFieldCount() const
{
    CheckOpen();
    return static_cast<short>(m_cursor->Columns().size());
}

int CDaoRecordset::FindColumn(const char* name) const
{
    CheckOpen();
    // Bound values ask with the same name pointers on every exchange; the
    // name is compared again, so a reused address never finds a wrong column.
    auto it = m_columnCache.find(name);
    if (it != m_columnCache.end() && it->second.second == name)
        return it->second.first;
    const int index = m_cursor->FindColumn(name);
    // The text is kept beside the position for the comparison above. Whatever the cursor answered
    // is cached, a name not found included.
    m_columnCache[name] = {index, name};
    return index;
}

std::shared_ptr<const void> CDaoRecordset::ColumnsToken() const
{
    return m_cursor ? std::shared_ptr<const void>(m_cursor->ColumnSet()) : nullptr;
}

const void* CDaoRecordset::ColumnsId() const
{
    return m_cursor ? m_cursor->ColumnSet().get() : nullptr;
}

int CDaoRecordset::FindColumnAt(int n, const char* name) const
{
    CheckOpen();
    return m_cursor->FindColumnAt(static_cast<size_t>(n), name);
}

// The index is not checked here; both GetFieldValue forms check theirs before calling.
const CDaoValue& CDaoRecordset::ColumnValue(int index) const
{
    return ColumnValues()[index];
}

const CDaoValue* CDaoRecordset::ColumnValues() const
{
    // The buffer comes before the tests of m_state, so a new row can be read even when the
    // recordset is empty or past an end.
    if (m_nEditMode != dbEditNone)
        return m_edit.data();
    if (m_state == 4)
        throw CDaoException(3167, "Record is deleted.");
    if (m_state != 0)
        throw NoCurrentRecord();
    return m_cursor->CurrentRow().data();
}

const CDaoCell* CDaoRecordset::PackedCells() const
{
    // Values being edited live in m_edit, which is not packed; null sends the caller to
    // ColumnValues, which also raises the error when there is no row.
    if (m_nEditMode != dbEditNone || m_state != 0 || !m_cursor)
        return nullptr;
    return m_table ? m_table->CurrentCells() : m_cursor->CurrentCells();
}

const CDaoValue* CDaoRecordset::ColumnValuesOf(const std::vector<int>& columns) const
{
    // Edits and missing rows take the full path, for its buffer and its errors.
    if (m_nEditMode != dbEditNone || m_state != 0)
        return ColumnValues();
    return m_cursor->CurrentRowColumns(columns).data();
}

BOOL CDaoRecordset::ColumnOfEachRow(int index, std::vector<CDaoValue>& values) const
{
    CheckOpen();
    if (index < 0 || static_cast<size_t>(index) >= m_cursor->Columns().size()) {
        throw CDaoException(3265, "Item not found in this collection.");
    }
    return m_cursor->ColumnOfEachRow(index, values) ? TRUE : FALSE;
}

CDaoValue CDaoRecordset::GetFieldValue(int index) const
{
    CheckOpen();
    if (index < 0 || static_cast<size_t>(index) >= m_cursor->Columns().size()) {
        throw CDaoException(3265, "Item not found in this collection.");
    }
    return ColumnValue(index);
}

// A name given as a text may live only for the call: it is looked up
// without the cache of name addresses, which it would only fill.
CDaoValue CDaoRecordset::GetFieldValue(const std::string& name) const
{
    CheckOpen();
    const int index = m_cursor->FindColumn(name);
    // A negative position means an unknown name and must not reach the unchecked subscript in
    // ColumnValue.
    if (index < 0)
        throw CDaoException(3265, "Item not found in this collection. (" + name + ")");
    return ColumnValue(index);
}
