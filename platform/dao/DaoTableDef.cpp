/*
 * Defines, reads and alters one stored table by building SQL and running it through the database's
 * engine. m_bNew separates two states: after Create, fields only collect in m_fields until Append
 * writes them as one CREATE TABLE; after Open or Append the table exists and m_fields is a copy of
 * the engine's schema. The index methods keep nothing here and look the table up by name on each
 * call, so they need a stored table. Methods that change the schema call SchemaChanged after their
 * SQL and before the table is read again.
 */
#include "platform/dao/DaoTableDef.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoEngine.h"

CDaoTableDef::CDaoTableDef(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// Touches no database: a name that is already taken comes to light only in Append. The two unnamed
// parameters are ignored.
void CDaoTableDef::Create(const std::string& name, long lAttributes, const std::string&, const std::string&)
{
    m_strName = name;
    m_lAttributes = lAttributes;
    m_fields.clear();
    m_bNew = TRUE;
    m_bOpen = TRUE;
}

void CDaoTableDef::Open(const std::string& name)
{
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    const CDaoTableInfo* info = m_pDatabase->Engine().FindTable(name);
    if (!info)
        throw CDaoException(3265, "Item not found in this collection.");
    // Takes the spelling from the schema entry, not from the argument, so later SQL and lookups
    // use the stored name.
    m_strName = info->name;
    // Attributes are derived, not stored: a value passed to Create is not seen again after Open,
    // which yields dbSystemObject or 0.
    m_lAttributes = m_pDatabase->Engine().IsSystemTable(info->name) ? static_cast<long>(dbSystemObject) : 0L;
    m_bNew = FALSE;
    m_bOpen = TRUE;
    LoadFields();
}

void CDaoTableDef::Close()
{
    m_bOpen = FALSE;
    m_fields.clear();
}

void CDaoTableDef::CreateField(const CDaoFieldInfo& info)
{
    // On a stored table the column is added at once, and only name, type and size of info are
    // used. The reload then replaces m_fields with what the engine reports, ordinal positions
    // included.
    if (!m_bNew) {
        // A field added to an existing table.
        m_pDatabase->Engine().Exec("ALTER TABLE " + DaoQuoteIdent(m_strName) + " ADD COLUMN " +
                                   DaoQuoteIdent(info.m_strName) + " " +
                                   DaoDeclType(info.m_nType, info.m_lSize, false) + DaoColumnDefault(info.m_nType));
        m_pDatabase->Engine().SchemaChanged();
        LoadFields();
        return;
    }
    m_fields.push_back(info);
}

void CDaoTableDef::Append()
{
    // Makes a second Append, or one on an opened table, do nothing.
    if (!m_bNew)
        return;
    if (m_pDatabase->Engine().IsTable(m_strName)) {
        throw CDaoException(3010, "Table '" + m_strName + "' already exists.");
    }
    std::string sql = "CREATE TABLE " + DaoQuoteIdent(m_strName) + " (";
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const CDaoFieldInfo& f = m_fields[i];
        // DaoDeclType returns the whole "INTEGER PRIMARY KEY AUTOINCREMENT" for such a field,
        // whatever its type and size, so neither a default nor NOT NULL is added. An AutoNumber ID
        // and a required text Name of size 40 give, quoting aside, "ID INTEGER PRIMARY KEY
        // AUTOINCREMENT, Name TEXT(40) COLLATE DE NOT NULL".
        const bool autoInc = (f.m_lAttributes & dbAutoIncrField) != 0;
        sql += (i ? ", " : "") + DaoQuoteIdent(f.m_strName) + " " + DaoDeclType(f.m_nType, f.m_lSize, autoInc);
        if (!autoInc)
            sql += DaoColumnDefault(f.m_nType);
        if (f.m_bRequired && !autoInc)
            sql += " NOT NULL";
    }
    sql += ")";
    m_pDatabase->Engine().Exec(sql);
    m_pDatabase->Engine().SchemaChanged();
    // Cleared only after the statement ran: if Exec throws, the definition is still new and keeps
    // its collected fields.
    m_bNew = FALSE;
    LoadFields();
}

// Rebuilds m_fields from the schema. A table that is not found leaves the list empty without an
// error, unlike Open.
void CDaoTableDef::LoadFields()
{
    m_fields.clear();
    const CDaoTableInfo* info = m_pDatabase->Engine().FindTable(m_strName);
    if (!info)
        return;
    short pos = 0;
    for (const CDaoColumnDef& c : info->columns) {
        CDaoFieldInfo f;
        f.m_strName = c.name;
        // The declared type carries the field type and size: "TEXT(40)" reads back as dbText with
        // size 40, "LONG INTEGER" as dbLong with size 0.
        f.m_nType = DaoFieldType(c.declType, &f.m_lSize);
        // Both conditions are needed, since an INTEGER PRIMARY KEY without AUTOINCREMENT is also
        // the row number but no AutoNumber.
        if (c.rowidAlias && info->autoIncrement)
            f.m_lAttributes |= dbAutoIncrField;
        // A row number is never NULL, so its column counts as required even without NOT NULL.
        f.m_bRequired = c.notNull || c.rowidAlias;
        f.m_nOrdinalPosition = pos++;
        m_fields.push_back(f);
    }
}

short CDaoTableDef::GetFieldCount()
{
    return static_cast<short>(m_fields.size());
}

void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info)
{
    if (index < 0 || static_cast<size_t>(index) >= m_fields.size()) {
        throw CDaoException(3265, "Item not found in this collection.");
    }
    info = m_fields[static_cast<size_t>(index)];
}

// Checks everything first, then creates the index and, for a primary key, records it in
// zirbo_Indexes. Names are compared regardless of case.
void CDaoTableDef::CreateIndex(const CDaoIndexInfo& info)
{
    CDaoEngine& engine = m_pDatabase->Engine();
    const CDaoTableInfo* table = engine.FindTable(m_strName);
    if (!table)
        throw CDaoException(3265, "Item not found in this collection.");
    for (const CDaoIndexDef& d : table->indexes) {
        if (DaoUpper(d.name) == DaoUpper(info.m_strName)) {
            throw CDaoException(3284, "Index already exists.");
        }
    }
    if (info.m_fields.empty())
        throw CDaoException(3264, "No field defined--cannot append TableDef or Index.");
    // The primary key of an AutoNumber table is the row number itself.
    const bool onRowid = info.m_bPrimary && info.m_fields.size() == 1 && table->rowidAlias >= 0 &&
                         DaoUpper(table->columns[static_cast<size_t>(table->rowidAlias)].name) ==
                             DaoUpper(info.m_fields[0].m_strName);
    // The row number is unique and ordered by itself, so no index is built for it; the key then
    // exists only as a row in zirbo_Indexes.
    if (!onRowid) {
        // A primary key is made UNIQUE even if m_bUnique is not set. A primary index PK on table T
        // over A and B, B descending, gives "CREATE UNIQUE INDEX PK ON T (A, B DESC)", quoting
        // aside.
        std::string sql = std::string("CREATE ") + (info.m_bUnique || info.m_bPrimary ? "UNIQUE " : "") + "INDEX " +
                          DaoQuoteIdent(info.m_strName) + " ON " + DaoQuoteIdent(table->name) + " (";
        for (size_t i = 0; i < info.m_fields.size(); ++i) {
            bool known = false;
            for (const CDaoColumnDef& c : table->columns)
                known = known || DaoUpper(c.name) == DaoUpper(info.m_fields[i].m_strName);
            if (!known) {
                throw CDaoException(3265, "Item not found in this collection. (" + info.m_fields[i].m_strName + ")");
            }
            sql += (i ? ", " : "") + DaoQuoteIdent(info.m_fields[i].m_strName) +
                   (info.m_fields[i].m_bDescending ? " DESC" : "");
        }
        sql += ")";
        engine.Exec(sql);
    }
    // CREATE UNIQUE INDEX cannot mark an index as primary, so that fact is kept in this table.
    // Other indexes get no row.
    if (onRowid || info.m_bPrimary) {
        CDaoStatement s = engine.Prepare(
            "INSERT OR REPLACE INTO zirbo_Indexes(Name, TableName, IsPrimary, OnRowid) VALUES (?1, ?2, ?3, ?4)");
        s.Bind(1, CDaoValue(info.m_strName));
        s.Bind(2, CDaoValue(table->name));
        s.Bind(3, CDaoValue(info.m_bPrimary ? 1 : 0));
        s.Bind(4, CDaoValue(onRowid ? 1 : 0));
        s.Step();
    }
    engine.SchemaChanged();
}

void CDaoTableDef::DeleteIndex(const std::string& name)
{
    CDaoEngine& engine = m_pDatabase->Engine();
    const CDaoTableInfo* table = engine.FindTable(m_strName);
    if (!table)
        throw CDaoException(3265, "Item not found in this collection.");
    for (const CDaoIndexDef& d : table->indexes) {
        if (DaoUpper(d.name) != DaoUpper(name))
            continue;
        // An index on the row number has nothing to drop, only its row in zirbo_Indexes. For an
        // ordinary index the DELETE below simply matches nothing.
        if (!d.onRowid)
            engine.Exec("DROP INDEX " + DaoQuoteIdent(d.name));
        CDaoStatement s = engine.Prepare("DELETE FROM zirbo_Indexes WHERE Name = ?1");
        s.Bind(1, CDaoValue(d.name));
        s.Step();
        engine.SchemaChanged();
        // The loop must not go on after the schema change, because table and d point into the
        // engine's schema information.
        return;
    }
    throw CDaoException(3265, "Item not found in this collection.");
}

// A missing table counts as having no indexes, whereas GetIndexInfo throws 3265 for it.
short CDaoTableDef::GetIndexCount()
{
    const CDaoTableInfo* table = m_pDatabase->Engine().FindTable(m_strName);
    return table ? static_cast<short>(table->indexes.size()) : 0;
}

void CDaoTableDef::GetIndexInfo(int index, CDaoIndexInfo& info)
{
    const CDaoTableInfo* table = m_pDatabase->Engine().FindTable(m_strName);
    if (!table || index < 0 || static_cast<size_t>(index) >= table->indexes.size()) {
        throw CDaoException(3265, "Item not found in this collection.");
    }
    const CDaoIndexDef& d = table->indexes[static_cast<size_t>(index)];
    // Clears what the caller's object held before, so no old value survives in a member not set
    // below.
    info = CDaoIndexInfo();
    info.m_strName = d.name;
    info.m_fields = d.fields;
    info.m_bPrimary = d.primary;
    info.m_bUnique = d.unique;
    // Derived from the primary flag; CreateIndex does not store the m_bRequired it is given.
    info.m_bRequired = d.primary;
}
