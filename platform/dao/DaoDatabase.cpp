/*
 * Presents one SQLite file as a Jet-style database: callers pass Jet SQL and get Jet error
 * numbers, while the engine object does the translating and running. Open and Create both go
 * through OpenFile, which attaches the object to its workspace, and Close undoes that. Saved
 * queries and relations are rows in zirbo_ tables inside the file. A relation is also four
 * triggers that enforce it, so row and triggers have to be made and removed together. The
 * compaction functions near the end use an engine of their own on a file that no other connection
 * may hold.
 */
#include "platform/dao/DaoDatabase.h"

#include "platform/dao/DaoEngine.h"
#include "platform/dao/DaoWorkspace.h"
#include "platform/dao/JetSql.h"
#include "platform/os/AtomicWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// Returns the exception instead of throwing it, so the throw stays visible at each call. It serves
// both an index past the end and an unknown name.
CDaoException ItemNotFound()
{
    return CDaoException(3265, "Item not found in this collection.");
}

// ";PWD=secret;..." -> "secret"
std::string PasswordOf(const std::string& connect)
{
    // The upper-case copy only locates the key; the value is cut from the original text, so the
    // password keeps its case. This needs DaoUpper to leave byte positions unchanged.
    const std::string u = DaoUpper(connect);
    const size_t p = u.find("PWD=");
    if (p == std::string::npos)
        return {};
    // For ";PWD=abc;X" p is 1, start is 5 and end is 8, which gives the three characters "abc".
    // Without a closing semicolon the rest of the text is taken.
    const size_t start = p + 4;
    const size_t end = connect.find(';', start);
    return connect.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string TriggerName(const std::string& relation, const char* suffix)
{
    // CreateRelation and DeleteRelation both build their names here and must keep doing so, or
    // triggers would outlive their relation. Quoting comes after the joining, so a relation name
    // with blanks still gives one identifier.
    return DaoQuoteIdent("zirbo_rel_" + relation + suffix);
}

// Process-wide and not guarded by a lock. An empty function tests false and is skipped.
std::function<void()> g_beforeReplace;

// Removes what killed writers left beside the file: compacted copies,
// restored, new and exported files with their journals (TemporaryFile.h).
void RemoveStaleTemporaries(const std::string& path)
{
    OsRemoveStaleTemporaries(DaoSplitPath(path).folder);
}

}  // namespace

// The engine object exists from the start, merely closed, so IsOpen can ask it at any time. The
// workspace is held by plain pointer and not owned; it must outlive an open database, because
// Close calls Detach on it.
CDaoDatabase::CDaoDatabase(CDaoWorkspace* pWorkspace)
    : m_pWorkspace(pWorkspace ? pWorkspace : &CDaoWorkspace::GetDefault()), m_engine(new CDaoEngine)
{
}

CDaoDatabase::~CDaoDatabase()
{
    // An exception leaving a destructor would end the program, so a failure to close is dropped
    // here. Code that needs to know about it calls Close itself first. From a destructor the call
    // reaches this class's Close, not an override.
    try {
        Close();
    } catch (...) {
    }
}

CDaoEngine& CDaoDatabase::Engine() const
{
    return *m_engine;
}

BOOL CDaoDatabase::IsOpen() const
{
    return m_engine->IsOpen();
}

BOOL CDaoDatabase::IsReadOnly() const
{
    return m_engine->IsOpen() && m_engine->IsReadOnly();
}

void CDaoDatabase::OpenFile(const std::string& path, BOOL bExclusive, BOOL bReadOnly, const std::string& password,
                            BOOL bCreate)
{
    // Closing first lets one object be used for several files in turn. If the new file then fails
    // to open, the previous one is already closed.
    Close();
    m_engine->Open(path, bExclusive, bReadOnly, bCreate);
    // The digest lies in the file, so the password can be checked only after the engine has opened
    // it. On a mismatch the engine is closed directly: the workspace has not been told of this
    // database yet, so there is nothing to detach. A file just created has no password to check.
    if (!bCreate && !m_engine->CheckPassword(password)) {
        m_engine->Close();
        throw CDaoException(3031, "Not a valid password.");
    }
    // Comes after the password check, so a refused open removes nothing; a read-only open leaves
    // the folder alone as well.
    if (!bReadOnly)
        RemoveStaleTemporaries(path);
    m_strName = path;
    // Attaching is the last step, so the workspace only learns of databases that opened
    // completely.
    m_pWorkspace->Attach(this);
}

void CDaoDatabase::Open(const std::string& path, BOOL bExclusive, BOOL bReadOnly, const std::string& connect)
{
    OpenFile(path, bExclusive, bReadOnly, PasswordOf(connect), FALSE);
    m_strConnect = connect;
}

// The locale and the options are accepted but ignored. The new file is opened shared and writable.
void CDaoDatabase::Create(const std::string& path, const std::string&, int)
{
    OpenFile(path, FALSE, FALSE, "", TRUE);
    m_strConnect.clear();
}

void CDaoDatabase::Close()
{
    // Closing a closed database does nothing, which is why OpenFile and the destructor can call
    // this unconditionally.
    if (!m_engine->IsOpen())
        return;
    m_pWorkspace->Detach(this);
    m_engine->Close();
    m_strName.clear();
}

// The options are ignored. A DROP TABLE first clears the layer's own records about the table and
// then runs like other statements; a copy of a stored table goes to CopyIntoFile; everything else
// goes straight to the engine.
void CDaoDatabase::Execute(const std::string& sql, int)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // Reset before anything can fail, so that after an exception the count reads 0 and not the
    // result of an earlier statement.
    m_nRecordsAffected = 0;
    // Dropping a table takes its relations with it.
    const std::string translated = TranslateJetSql(sql);
    const std::string u = DaoUpper(translated);
    // The prefix is 11 characters long. From DROP TABLE "Orders"; the rest is "Orders"; with its
    // quotes, then the semicolon goes, then the quotes, leaving the bare name for the lookups
    // below.
    if (u.compare(0, 11, "DROP TABLE ") == 0) {
        std::string name = translated.substr(11);
        while (!name.empty() && (name.back() == ' ' || name.back() == ';'))
            name.pop_back();
        if (name.size() > 2 && (name.front() == '"' || name.front() == '['))
            name = name.substr(1, name.size() - 2);
        // SQLite drops only the triggers that sit on the dropped table itself. Those on the other
        // side of a relation would stay and query a table that is gone, making later writes there
        // fail.
        CDaoStatement rel = m_engine->Prepare(
            "SELECT Name FROM zirbo_Relations WHERE PrimaryTable = ?1 COLLATE NOCASE OR ForeignTable = ?1 COLLATE NOCASE");
        rel.Bind(1, CDaoValue(name));
        // The names are collected before the first delete, because DeleteRelation removes rows
        // from the very table this query is reading.
        std::vector<std::string> names;
        while (rel.Step())
            names.push_back(rel.Column(0).AsText());
        for (const std::string& r : names)
            DeleteRelation(r);
        // These rows are plain data to SQLite and would survive the table, to be found again by a
        // new table of the same name.
        CDaoStatement idx = m_engine->Prepare("DELETE FROM zirbo_Indexes WHERE TableName = ?1 COLLATE NOCASE");
        idx.Bind(1, CDaoValue(name));
        idx.Step();
    }
    // Works from the caller's Jet text, not from the translated one. Only a stored table takes the
    // branch below; a copy from any other source is left to ExecuteJet.
    const CJetTranslation t = TranslateJetStatement(sql);
    if (!t.copySource.empty() && m_engine->IsTable(t.copySource)) {
        // A table copied into another file keeps its column types.
        CopyIntoFile(t.attachPath, t.copyTarget, t.copySource);
        // CopyIntoFile returns no count, so the rows of the source are counted instead; the copy
        // takes every one of them.
        CDaoStatement n =
            m_engine->Prepare("SELECT count(*) FROM " + DaoQuoteIdent(m_engine->FindTable(t.copySource)->name));
        n.Step();
        m_nRecordsAffected = static_cast<long>(n.Column(0).AsInt64());
        return;
    }
    m_nRecordsAffected = m_engine->ExecuteJet(sql, {});
}

void CDaoDatabase::ExecuteWithParams(const std::string& sql, const std::vector<CDaoValue>& params)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    m_nRecordsAffected = 0;
    m_nRecordsAffected = m_engine->ExecuteJet(sql, params);
}

void CDaoDatabase::ExecuteWithParamsRows(const std::string& sql, const std::vector<std::vector<CDaoValue>>& rows)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // The sum is stored only when all rows have run. If one fails, the count reads 0 although the
    // rows before it may stay written.
    m_nRecordsAffected = 0;
    m_nRecordsAffected = m_engine->ExecuteJetRows(sql, rows);
}

BOOL CDaoDatabase::FindsRowWithParams(const std::string& sql, const std::vector<CDaoValue>& params)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    return m_engine->FindsRowJet(sql, params) ? TRUE : FALSE;
}

long CDaoDatabase::NextAutoNumber(const std::string& table, long count)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    const CDaoTableInfo* info = m_engine->FindTable(table);
    // A result of 0 therefore means "no answer", never a key. A count of 0 also ends here, so this
    // cannot be used to ask for the plain next key.
    if (!info || !info->autoIncrement || count <= 0)
        return 0;
    // As SkipAutoNumbers counts: from the larger of the kept counter and the
    // highest key.
    CDaoStatement s = m_engine->PrepareKept("SELECT MAX(IFNULL((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                                            "(SELECT IFNULL(MAX(rowid), 0) FROM " +
                                            DaoQuoteIdent(info->name) + ")) + ?2 + 1");
    // With a counter of 7, a highest key of 9 and a count of 2 the result is 9 + 2 + 1 = 12.
    // SkipAutoNumbers would store 11, after which the engine hands out 12 too; the two formulas
    // must change together.
    s.Bind(1, CDaoValue(info->name));
    s.Bind(2, CDaoValue(count));
    if (!s.Step())
        return 0;
    return static_cast<long>(s.Column(0).AsInt64());
}

CDaoChangeStamp CDaoDatabase::GetChangeStamp() const
{
    // The default stamp is invalid. Two invalid stamps still compare equal, so callers must test
    // IsValid before trusting a match.
    if (!IsOpen())
        return {};
    sqlite3* db = m_engine->Handle();
    // The transaction counter moves at the start and at the end of the outermost level, so it is
    // odd only inside one. A transaction begun by a bare BEGIN leaves it even and gets no stamp.
    // Successive transactions have different odd numbers, so their stamps cannot match.
    if (sqlite3_get_autocommit(db) || m_engine->Transactions() % 2 == 0)
        return {};
    // A rollback (to any level) counts a new generation of the engine, the
    // start and end of the outermost level a transaction; the count of
    // changes covers every write.
    return {m_engine->Generation(), m_engine->Transactions(), static_cast<long long>(sqlite3_total_changes64(db))};
}

void CDaoDatabase::SkipAutoNumbers(const std::string& table, long count)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    const CDaoTableInfo* info = m_engine->FindTable(table);
    if (!info || !info->autoIncrement || count <= 0)
        return;
    // The engine hands out one more than the larger of the counter it keeps
    // for the table and the highest key.
    const std::string highest =
        "MAX(IFNULL(seq, 0), (SELECT IFNULL(MAX(rowid), 0) FROM " + DaoQuoteIdent(info->name) + ")) + ?2";
    const std::vector<CDaoValue> values = {CDaoValue(info->name), CDaoValue(count)};
    // A table that never held a row has no line in sqlite_sequence, so the UPDATE touches nothing
    // and the INSERT adds one. SQLite keeps no unique key on that table, which rules out an
    // upsert. The inner SELECT NULL AS seq supplies the column the shared expression reads, and it
    // counts as 0.
    if (m_engine->Exec("UPDATE sqlite_sequence SET seq = " + highest + " WHERE name = ?1", values) == 0)
        m_engine->Exec("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, " + highest + " FROM (SELECT NULL AS seq)",
                       values);
}

void CDaoDatabase::SetPassword(const std::string& oldPassword, const std::string& newPassword)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // The old password is asked for again even though the file is already open.
    if (!m_engine->CheckPassword(oldPassword))
        throw CDaoException(3031, "Not a valid password.");
    m_engine->StorePassword(newPassword);
}

short CDaoDatabase::GetTableDefCount()
{
    // In LIKE an underscore matches any character, hence the escape: a table named "sqliteX" is
    // still counted. GetTableDefInfo must use the same filter, so that indexes from 0 to count - 1
    // all find a table.
    CDaoStatement s = m_engine->Prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    s.Step();
    return static_cast<short>(s.Column(0).AsInt64());
}

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info)
{
    CDaoStatement s = m_engine->Prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name COLLATE NOCASE LIMIT 1 OFFSET ?1");
    // The index is a position in name order, so creating or dropping a table can shift the ones
    // after it. Callers that drop tables while walking the list have to allow for that.
    s.Bind(1, CDaoValue(index));
    if (!s.Step())
        throw ItemNotFound();
    info = CDaoTableDefInfo();
    info.m_strName = s.Column(0).AsText();
    info.m_lAttributes = m_engine->IsSystemTable(info.m_strName) ? static_cast<long>(dbSystemObject) : 0L;
}

BOOL CDaoDatabase::HasTableDef(const std::string& name)
{
    return m_engine->IsTable(name) ? TRUE : FALSE;
}

short CDaoDatabase::GetQueryDefCount()
{
    return static_cast<short>(m_engine->QueryDefs().size());
}

void CDaoDatabase::GetQueryDefInfo(int index, CDaoQueryDefInfo& info)
{
    // Numbered by rowid, not by name; deleting a query moves the later ones down by one.
    CDaoStatement s = m_engine->Prepare("SELECT Name, SQL FROM zirbo_QueryDefs ORDER BY rowid LIMIT 1 OFFSET ?1");
    s.Bind(1, CDaoValue(index));
    if (!s.Step())
        throw ItemNotFound();
    info.m_strName = s.Column(0).AsText();
    info.m_strSQL = s.Column(1).AsText();
}

void CDaoDatabase::GetQueryDefInfo(const std::string& name, CDaoQueryDefInfo& info)
{
    const auto& q = m_engine->QueryDefs();
    // The map is keyed by upper-case name and holds only the SQL, so the stored spelling is
    // fetched separately.
    auto it = q.find(DaoUpper(name));
    if (it == q.end())
        throw ItemNotFound();
    info.m_strName = m_engine->QueryDefName(DaoUpper(name));
    info.m_strSQL = it->second;
}

void CDaoDatabase::CreateQueryDef(const std::string& name, const std::string& sql)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // Queries and tables share one set of names, so a clash with either is refused.
    if (m_engine->QueryDefs().count(DaoUpper(name)) || m_engine->IsTable(name)) {
        throw CDaoException(3012, "Object '" + name + "' already exists.");
    }
    CDaoStatement s = m_engine->Prepare("INSERT INTO zirbo_QueryDefs(Name, SQL) VALUES (?1, ?2)");
    s.Bind(1, CDaoValue(name));
    s.Bind(2, CDaoValue(sql));
    s.Step();
    // QueryDefs() returns a map held by the engine, so the engine must be told when the table
    // behind it changes.
    m_engine->SchemaChanged();
}

void CDaoDatabase::DeleteQueryDef(const std::string& name)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    CDaoStatement s = m_engine->Prepare("DELETE FROM zirbo_QueryDefs WHERE Name = ?1");
    s.Bind(1, CDaoValue(name));
    s.Step();
    // A DELETE that matches nothing is no error in SQL, so the row count decides. It has to be
    // read before another statement runs on this connection.
    if (sqlite3_changes(m_engine->Handle()) == 0)
        throw ItemNotFound();
    m_engine->SchemaChanged();
}

short CDaoDatabase::GetRelationCount()
{
    CDaoStatement s = m_engine->Prepare("SELECT count(*) FROM zirbo_Relations");
    s.Step();
    return static_cast<short>(s.Column(0).AsInt64());
}

void CDaoDatabase::GetRelationInfo(int index, CDaoRelationInfo& info)
{
    CDaoStatement s = m_engine->Prepare("SELECT Name, PrimaryTable, ForeignTable, Attributes, PrimaryField, "
                                        "ForeignField FROM zirbo_Relations ORDER BY rowid LIMIT 1 OFFSET ?1");
    s.Bind(1, CDaoValue(index));
    if (!s.Step())
        throw ItemNotFound();
    info = CDaoRelationInfo();
    info.m_strName = s.Column(0).AsText();
    info.m_strTable = s.Column(1).AsText();
    info.m_strForeignTable = s.Column(2).AsText();
    info.m_lAttributes = static_cast<long>(s.Column(3).AsInt64());
    // A stored relation has exactly one pair of fields, so one entry is the whole list.
    info.m_fields.push_back({s.Column(4).AsText(), s.Column(5).AsText()});
}

void CDaoDatabase::CreateRelation(const CDaoRelationInfo& info)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // The table has room for a single field pair; relations over several fields, or none, are
    // refused.
    if (info.m_fields.size() != 1)
        throw CDaoException(3367, "Cannot append.  An object with that name already exists in the collection.");
    const CDaoTableInfo* primary = m_engine->FindTable(info.m_strTable);
    const CDaoTableInfo* foreign = m_engine->FindTable(info.m_strForeignTable);
    if (!primary)
        throw CDaoException(3011,
                            "The Microsoft Jet database engine could not find the object '" + info.m_strTable + "'.");
    if (!foreign)
        throw CDaoException(3011, "The Microsoft Jet database engine could not find the object '" +
                                      info.m_strForeignTable + "'.");
    // The spelling the engine has stored is used from here on, not the caller's.
    const std::string P = DaoQuoteIdent(primary->name), F = DaoQuoteIdent(foreign->name);
    const std::string pk = DaoQuoteIdent(info.m_fields[0].m_strName),
                      fk = DaoQuoteIdent(info.m_fields[0].m_strForeignName);
    CDaoStatement s = m_engine->Prepare("INSERT INTO zirbo_Relations(Name, PrimaryTable, ForeignTable, Attributes, "
                                        "PrimaryField, ForeignField) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    s.Bind(1, CDaoValue(info.m_strName));
    s.Bind(2, CDaoValue(primary->name));
    s.Bind(3, CDaoValue(foreign->name));
    s.Bind(4, CDaoValue(info.m_lAttributes));
    s.Bind(5, CDaoValue(info.m_fields[0].m_strName));
    s.Bind(6, CDaoValue(info.m_fields[0].m_strForeignName));
    // The row goes in before the triggers, so a name already taken is noticed before any trigger
    // is created. Jet error 3022, a duplicate key, becomes 3012 here; other errors pass unchanged.
    try {
        s.Step();
    } catch (const CDaoException& e) {
        if (e.GetJetError() == 3022)
            throw CDaoException(3012, "Object '" + info.m_strName + "' already exists.");
        throw;
    }
    // Referential integrity without cascades, as the file's relations demand.
    const std::string needParent = DaoQuoteText("jet:3201:You cannot add or change a record because a related "
                                                "record is required in table '" +
                                                primary->name + "'.");
    // RAISE can carry only text, so the Jet error number travels at the front of the message.
    const std::string hasChildren = DaoQuoteText("jet:3200:The record cannot be deleted or changed because table '" +
                                                 foreign->name + "' includes related records.");
    // NEW and OLD are the row after and before the change, so these conditions work only inside
    // the triggers below.
    const std::string parentMissing = "NOT EXISTS (SELECT 1 FROM " + P + " WHERE " + pk + " = NEW." + fk + ")";
    const std::string childExists = "EXISTS (SELECT 1 FROM " + F + " WHERE " + fk + " = OLD." + pk + ")";
    // A NULL foreign field means "no parent" and is allowed. Without the IS NOT NULL test it would
    // be refused, since NULL equals no key and NOT EXISTS would be true.
    m_engine->Exec("CREATE TRIGGER " + TriggerName(info.m_strName, "_ci") + " BEFORE INSERT ON " + F + " WHEN NEW." +
                   fk + " IS NOT NULL AND " + parentMissing + " BEGIN SELECT RAISE(ABORT, " + needParent + "); END");
    // Fires only when the statement assigns the foreign field; updates of other columns skip the
    // lookup.
    m_engine->Exec("CREATE TRIGGER " + TriggerName(info.m_strName, "_cu") + " BEFORE UPDATE OF " + fk + " ON " + F +
                   " WHEN NEW." + fk + " IS NOT NULL AND " + parentMissing + " BEGIN SELECT RAISE(ABORT, " +
                   needParent + "); END");
    m_engine->Exec("CREATE TRIGGER " + TriggerName(info.m_strName, "_pd") + " BEFORE DELETE ON " + P + " WHEN " +
                   childExists + " BEGIN SELECT RAISE(ABORT, " + hasChildren + "); END");
    // Writing the same key back is allowed even with related records: for key 5, setting 5 passes,
    // while setting 6 fails with 3200 if a child still refers to 5. IS NOT also compares NULLs
    // properly, where <> would yield NULL.
    m_engine->Exec("CREATE TRIGGER " + TriggerName(info.m_strName, "_pu") + " BEFORE UPDATE OF " + pk + " ON " + P +
                   " WHEN NEW." + pk + " IS NOT OLD." + pk + " AND " + childExists + " BEGIN SELECT RAISE(ABORT, " +
                   hasChildren + "); END");
}

void CDaoDatabase::DeleteRelation(const std::string& name)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    CDaoStatement s = m_engine->Prepare("SELECT Name FROM zirbo_Relations WHERE Name = ?1");
    s.Bind(1, CDaoValue(name));
    if (!s.Step())
        throw ItemNotFound();
    // The trigger names were built from the stored name, so that spelling is used to drop them.
    const std::string stored = s.Column(0).AsText();
    // The list must match the four suffixes in CreateRelation. IF EXISTS copes with triggers that
    // are already gone. The row is deleted last, so if a drop fails the relation can still be
    // found and deleted again.
    for (const char* suffix : {"_ci", "_cu", "_pd", "_pu"}) {
        m_engine->Exec("DROP TRIGGER IF EXISTS " + TriggerName(stored, suffix));
    }
    CDaoStatement d = m_engine->Prepare("DELETE FROM zirbo_Relations WHERE Name = ?1");
    d.Bind(1, CDaoValue(stored));
    d.Step();
}

void CDaoDatabase::CopyIntoFile(const std::string& targetPath, const std::string& targetTable,
                                const std::string& sourceSql)
{
    if (!IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // With an empty path nothing is attached and the new table goes into this file.
    const bool attach = !targetPath.empty();
    if (attach)
        m_engine->AttachTarget(targetPath);
    try {
        // sourceSql may be a table name or a query; finding it as a table decides which.
        const CDaoTableInfo* source = m_engine->FindTable(sourceSql);
        const std::string target = (attach ? "jetext." : "main.") + DaoQuoteIdent(targetTable);
        if (source) {
            // Same columns and types as the source table.
            CDaoStatement ddl = m_engine->Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
            ddl.Bind(1, CDaoValue(source->name));
            ddl.Step();
            std::string create = ddl.Column(0).AsText();
            // Everything from the first parenthesis is reused, so only the name changes: CREATE
            // TABLE "A" (x INTEGER) becomes CREATE TABLE jetext."B" (x INTEGER). Constraints
            // inside the parentheses come along; separate indexes and triggers do not.
            const size_t open = create.find('(');
            m_engine->Exec("CREATE TABLE " + target + " " + create.substr(open));
            m_engine->Exec("INSERT INTO " + target + " SELECT * FROM main." + DaoQuoteIdent(source->name));
        } else {
            // CREATE TABLE ... AS derives the columns from the query result, without keys or
            // constraints.
            m_engine->Exec("CREATE TABLE " + target + " AS " + m_engine->PrepareJet(sourceSql));
        }
    } catch (...) {
        // Without this the jetext name would stay taken after a failure and the next copy could
        // not attach its file.
        if (attach)
            m_engine->DetachTarget();
        throw;
    }
    if (attach)
        m_engine->Exec("DETACH DATABASE jetext");
    m_engine->SchemaChanged();
}

void DaoSetCompactBeforeReplace(std::function<void()> hook)
{
    g_beforeReplace = std::move(hook);
}

void DaoCompactDatabase(const std::string& path, const std::string& password)
{
    // Without a change function nothing can refuse, so the result is always true and is not passed
    // on.
    DaoCompactAndChange(path, password, nullptr);
}

bool DaoCompactAndChange(const std::string& given, const std::string& password,
                         const std::function<bool(const std::string& copy)>& change)
{
    // A file reached through a link is compacted where the link points: the
    // rename replaces that file and the link stays.
    std::string path;
    // If the link cannot be resolved the path is used as given, and opening it reports what is
    // wrong.
    if (!OsResolveLinks(given, path))
        path = given;
    // The file stays open exclusively until the copy has replaced it, so that
    // no other workstation writes to it meanwhile.
    CDaoEngine engine;
    engine.Open(path, true, false, false);
    if (!engine.CheckPassword(password))
        throw CDaoException(3031, "Not a valid password.");
    // The copy is made by the program's atomic writer (platform/os/
    // AtomicWriter.h): beside the file and readable by its owner only,
    // whatever the mode of the file; removed unless it replaced the file.
    COsAtomicWriter copy;
    // The copy has to lie beside the file because a rename is atomic only within one file system.
    if (!copy.Create(path, "compact"))
        throw CDaoException(3043, "Disk or network error.");
    CDaoStatement v = engine.Prepare("VACUUM INTO ?1");
    // The path is bound as a value, so quotes in a folder name cannot break the statement. VACUUM
    // INTO accepts an existing target only if it is empty.
    v.Bind(1, CDaoValue(copy.GetTemporaryPath()));
    v.Step();
    // Releases the finished statement before the copy is handed on; a live statement would keep
    // the connection in use.
    v = CDaoStatement();
    // Runs before Finish, so the changes are part of what replaces the file. On refusal the writer
    // goes out of scope uncommitted.
    if (change && !change(copy.GetTemporaryPath()))
        return false;
    if (!copy.Finish())
        throw CDaoException(3043, "Disk or network error.");
    if (g_beforeReplace)
        g_beforeReplace();
    if (!copy.Commit())
        throw CDaoException(3043, "Disk or network error.");
    // Closed only after the replacement: giving up the file earlier would let another workstation
    // write changes that the rename then discards.
    engine.Close();
    return true;
}

std::string DaoEngineVersionReport()
{
    struct Required {
        const char* name;
        unsigned version[4];
    };
    // The engine features the layer relies on (UPDATE ... FROM, DROP COLUMN).
    static const Required kRequired[] = {{"libsqlite3.so.0", {3, 35, 0, 0}}};
    std::string report;
    for (const Required& r : kRequired) {
        char line[512];
        unsigned found[4] = {0, 0, 0, 0};
        // The library reports three numbers, so the fourth stays 0, as in the required version.
        std::sscanf(sqlite3_libversion(), "%u.%u.%u", &found[0], &found[1], &found[2]);
        bool ok = false;
        // The first differing number decides, and equality throughout counts as ok. Found 3.9.1
        // against 3.35.0 stops at 9 < 35 and gives "Warnung", where comparing as text would rank 9
        // higher.
        for (int i = 0; i < 4; ++i) {
            if (found[i] != r.version[i]) {
                ok = found[i] > r.version[i];
                break;
            }
            ok = true;
        }
        Dl_info info{};
        // dladdr names the loaded object that contains the function, so this is the library really
        // in use; "-" stands for no answer.
        const char* path =
            dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info) && info.dli_fname ? info.dli_fname : "-";
        std::snprintf(line, sizeof line, "Datei: %s\tVersion: %u.%u.%u.%u\tVersion: %u.%u.%u.%u\t%s\t%s\n", r.name,
                      r.version[0], r.version[1], r.version[2], r.version[3], found[0], found[1], found[2], found[3],
                      ok ? "ok" : "Warnung", path);
        report += line;
    }
    return report;
}
