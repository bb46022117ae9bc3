/*
 * Runs the database layer on one SQLite connection: it opens and checks the file, turns Jet SQL
 * into engine SQL, executes it and reports failures as CDaoException with Jet numbers. A Jet
 * statement passes through PrepareJet, which translates it and adds the saved queries it names,
 * then through PrepareKept, which reuses a compiled statement from CDaoStreams or makes one;
 * CDaoStatement hands it back when it is released. Close and SchemaChanged raise m_generation, and
 * statements compiled under an older number are finalized instead of kept. Open has to succeed
 * before SQL can be prepared.
 */
#include "platform/dao/DaoEngine.h"

#include "platform/dao/JetSql.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <strings.h>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <type_traits>

std::string DaoUpper(const std::string& s)
{
    std::string u = s;
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Folds byte by byte just as DaoUpper does, so two names are the same here exactly when their
// DaoUpper keys in the maps are equal. It makes no copies.
bool DaoSameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A name that already starts with a bracket is taken as quoted and returned unchanged. Otherwise
// an inner double quote is doubled, so a"b becomes "a""b".
std::string DaoQuoteIdent(const std::string& name)
{
    if (!name.empty() && name.front() == '[')
        return name;
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string DaoQuoteText(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

CDaoValue DaoColumnValue(sqlite3_stmt* stmt, int index)
{
    CDaoValue value;
    DaoReadColumn(stmt, index, value);
    return value;
}

void DaoReadColumn(sqlite3_stmt* stmt, int index, CDaoValue& value)
{
    // The lambda is compiled once per column type, and the type picks the branch. Text goes
    // through AssignText so that a value reused from row to row can keep its string buffer instead
    // of allocating a new one.
    DaoVisitColumn(stmt, index, [&value](auto column) {
        using T = decltype(column);
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            value = CDaoValue();
        else if constexpr (std::is_same_v<T, std::string_view>)
            value.AssignText(column.data(), column.size());
        else
            value = CDaoValue(column);
    });
}

// The caller supplies room for count values; column first + i lands in values[i].
void DaoReadColumns(sqlite3_stmt* stmt, int first, CDaoValue* values, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        DaoReadColumn(stmt, first + static_cast<int>(i), values[i]);
}

namespace {

// The word after "prefix" in an engine message, up to the end.
std::string After(const std::string& msg, const char* prefix)
{
    // An absent prefix and a prefix with nothing after it both give the empty string, which
    // DaoThrowEngineError uses as its test for "not this message".
    const size_t p = msg.find(prefix);
    return p == std::string::npos ? std::string() : msg.substr(p + std::strlen(prefix));
}

// word: in capitals. Asked of every statement a run executes, so without a
// copy of the statement's start.
bool StartsWithWord(const std::string& sql, const char* word)
{
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
        ++i;
    for (; *word; ++word, ++i) {
        if (i == sql.size() || std::toupper(static_cast<unsigned char>(sql[i])) != *word)
            return false;
    }
    return true;
}

}  // namespace

// Shortens a statement for use in an error text. A run of blanks, line breaks and control
// characters becomes one space, and leading ones vanish, because a space is added only behind
// existing output.
std::string DaoStatementStart(const std::string& sql)
{
    constexpr size_t kShown = 60;
    std::string out;
    for (char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
            continue;
        }
        out += c;
        if (out.size() >= kShown) {
            // Cut on a character boundary of the UTF-8 text.
            while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
                out.pop_back();
            // The loop above took the continuation bytes, so the lead byte left alone goes too. A
            // two-byte letter in bytes 59 and 60 leaves 58 bytes, while an ASCII character in byte
            // 60 stays.
            if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0)
                out.pop_back();
            return out + "...";
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string DaoWithStatement(const std::string& description, const std::string& sql)
{
    return description + " (" + DaoStatementStart(sql) + ")";
}

// The folder part is never empty, so it can be passed to stat: "/data/a.mdb" gives "/data" and
// "a.mdb", "/a.mdb" gives "/" and "a.mdb", and a bare "a.mdb" gives "." and "a.mdb".
CDaoPathParts DaoSplitPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

CDaoException DaoNotADatabase(const std::string& path)
{
    return CDaoException(3343, "Unrecognized database format '" + path + "'.");
}

CDaoException DaoCannotOpen(const std::string& path, int error)
{
    if (error == ENOENT || error == ENOTDIR) {
        return CDaoException(3044, "'" + path +
                                       "' is not a valid path.  Make sure that the path name is spelled "
                                       "correctly and that you are connected to the server on which the "
                                       "file resides.");
    }
    return CDaoException(3051, "The Microsoft Jet database engine cannot open the file '" + path +
                                   "'.  It is already opened exclusively by another user, or you need "
                                   "permission to view its data.");
}

// Ends in a throw on every path. With a connection, text and code are read from it, so call this
// before any other SQLite call on db replaces them; with a null db they come from rc alone.
// Trigger messages are tried first, then the result code, and last the message text, since a
// missing table, a missing column and a syntax error all share the general code SQLITE_ERROR.
void DaoThrowEngineError(sqlite3* db, int rc, const std::string& context, const std::string& file)
{
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    // Errors of the file itself name the file, not the statement that met them.
    std::string path = file;
    if (path.empty() && db) {
        const char* name = sqlite3_db_filename(db, "main");
        if (name && *name)
            path = name;
    }
    if (path.empty())
        path = context;
    // Errors raised by the layer's own triggers carry their Jet number.
    if (msg.compare(0, 4, "jet:") == 0) {
        // A trigger message "jet:3200:Some text" gives number 3200, where strtol stops at the
        // second colon, and the description "Some text". Without a second colon the whole message
        // becomes the description.
        const long n = std::strtol(msg.c_str() + 4, nullptr, 10);
        const size_t colon = msg.find(':', 4);
        throw CDaoException(n, colon == std::string::npos ? msg : msg.substr(colon + 1));
    }
    // The low byte is the primary result code and the bits above it tell the variant:
    // SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    switch (code & 0xFF) {
    case SQLITE_CONSTRAINT:
        if (code == SQLITE_CONSTRAINT_NOTNULL) {
            // SQLite's text ends in "failed: Table.Field", so the quoted name contains the table
            // as well as the field.
            throw CDaoException(3314, "The field '" + After(msg, "failed: ") +
                                          "' cannot contain a Null value because the Required property for "
                                          "this field is set to True.  Enter a value in this field.");
        }
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
            throw CDaoException(3022, "The changes you requested to the table were not successful because they "
                                      "would create duplicate values in the index, primary key, or relationship.  "
                                      "Change the data in the field or fields that contain duplicate data, remove "
                                      "the index, or redefine the index to permit duplicate entries and try again.");
        }
        throw CDaoException(3317, "One or more values are prohibited by the validation rule set for the table. (" +
                                      msg + ")");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw CDaoException(3260, "Couldn't update; currently locked by user 'admin' on machine 'unbekannt'.");
    case SQLITE_READONLY:
        throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
    case SQLITE_NOTADB:
        throw DaoNotADatabase(path);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        // These codes bring no errno. EACCES is neither ENOENT nor ENOTDIR, so DaoCannotOpen picks
        // error 3051 rather than the bad path error 3044.
        throw DaoCannotOpen(path, EACCES);
    case SQLITE_CORRUPT:
        throw CDaoException(3049, "Cannot open database '" + path +
                                      "'.  It may not be a database that your application recognizes, or the "
                                      "file may be corrupt.");
    case SQLITE_FULL:
        throw CDaoException(3183, "The query cannot be completed.  There is not enough temporary storage space "
                                  "on the disk to store the query result.");
    case SQLITE_IOERR:
        throw CDaoException(3043, "Disk or network error.");
    default:
        break;
    }
    if (std::string t = After(msg, "no such table: "); !t.empty()) {
        // A schema prefix is cut off, so "main.Orders" is reported as "Orders".
        if (size_t dot = t.find('.'); dot != std::string::npos)
            t = t.substr(dot + 1);
        // Here context has to be the SQL text: dropping a missing table has its own Jet number,
        // 3376, while other uses of a missing table give 3078.
        if (StartsWithWord(context, "DROP"))
            throw CDaoException(3376, "Table '" + t + "' does not exist.");
        throw CDaoException(3078, "The Microsoft Jet database engine cannot find the input table or query '" + t +
                                      "'.  Make sure it exists and that its name is spelled correctly.");
    }
    if (std::string c = After(msg, "no such column: "); !c.empty()) {
        throw CDaoException(3061, "Too few parameters. Expected 1. (unknown name '" + c + "')");
    }
    if (msg.find("already exists") != std::string::npos) {
        if (msg.compare(0, 5, "index") == 0)
            throw CDaoException(3375, "Table already has an index named '" + msg + "'.");
        throw CDaoException(3010, "Table '" + msg + "' already exists.");
    }
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos ||
        msg.find("unrecognized token") != std::string::npos) {
        throw CDaoException(3075, DaoWithStatement("Syntax error in query expression '" + msg + "'.", context));
    }
    throw CDaoException(3000, "Reserved error (" + std::to_string(rc) + "); " + msg + ".");
}

// The statement held so far is released before the members are overwritten, because Release needs
// its own keeper, text, generation and notes. Clearing o.m_stmt leaves the source with nothing to
// release, so the handle has one owner.
CDaoStatement& CDaoStatement::operator=(CDaoStatement&& o) noexcept
{
    if (this != &o) {
        Release();
        m_db = o.m_db;
        m_stmt = o.m_stmt;
        m_keeper = std::move(o.m_keeper);
        m_sql = std::move(o.m_sql);
        m_generation = o.m_generation;
        m_notes = std::move(o.m_notes);
        o.m_stmt = nullptr;
    }
    return *this;
}

CDaoStatement::~CDaoStatement()
{
    Release();
}

// With a keeper the handle goes back to CDaoStreams together with its text and notes; without one
// it is finalized. The null handle afterwards makes a second call do nothing.
void CDaoStatement::Release() noexcept
{
    if (!m_stmt)
        return;
    if (m_keeper) {
        m_keeper->Keep(std::move(m_sql), m_stmt, m_generation, std::move(m_notes));
    } else {
        sqlite3_finalize(m_stmt);
    }
    m_stmt = nullptr;
}

// Takes a statement back. One from an older generation is finalized; any other goes to the front
// of m_kept, which is therefore ordered from the latest returned to the oldest, and the one at the
// back is dropped once more than kMaxKept are held.
void CDaoStreams::Keep(std::string sql, sqlite3_stmt* stmt, unsigned generation, CDaoStatementNotes notes)
{
    std::erase(m_running, stmt);
    if (generation != m_generation) {
        sqlite3_finalize(stmt);
        return;
    }
    // Reset ends the read the statement may still have open. Clearing the bindings matters as
    // well, because BindParams can bind text by pointer, and the caller's string need not outlive
    // this moment.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    m_kept.push_front({std::move(sql), stmt, std::move(notes)});
    // The text was moved into the list node, so the key has to come from there and no longer from
    // sql.
    m_keptBySql.emplace(m_kept.front().sql, m_kept.begin());
    if (m_kept.size() > kMaxKept) {
        const auto oldest = std::prev(m_kept.end());
        // The same SQL can be kept more than once, when two statements with that text were in use
        // together. The entry to erase is the one that points at the oldest node; erasing by text
        // would also lose the others.
        const auto range = m_keptBySql.equal_range(oldest->sql);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == oldest) {
                m_keptBySql.erase(it);
                break;
            }
        }
        sqlite3_finalize(oldest->stmt);
        m_kept.erase(oldest);
    }
}

// Lends a kept statement out by removing it from both the list and the index, so two users never
// share one handle. A second request for the same text meanwhile finds another copy or gets null,
// and the caller then compiles its own. Notes are moved to the caller, or dropped if it passes
// none.
sqlite3_stmt* CDaoStreams::Take(const std::string& sql, bool running, CDaoStatementNotes* notes)
{
    const auto it = m_keptBySql.find(sql);
    if (it == m_keptBySql.end())
        return nullptr;
    sqlite3_stmt* stmt = it->second->stmt;
    if (notes)
        *notes = std::move(it->second->notes);
    m_kept.erase(it->second);
    m_keptBySql.erase(it);
    if (running)
        m_running.push_back(stmt);
    return stmt;
}

// Finalizes the idle statements only. Those still lent out carry the old number and are finalized
// by Keep when they come back.
void CDaoStreams::NewGeneration(unsigned generation)
{
    for (const KeptStatement& kept : m_kept)
        sqlite3_finalize(kept.stmt);
    m_kept.clear();
    m_keptBySql.clear();
    m_generation = generation;
}

// With kept set, SQLite stores just the pointer to a text, so the caller's value must stay alive
// and unchanged until the statement is reset and its bindings are cleared or replaced. Otherwise
// SQLite makes its own copy.
void DaoBind(sqlite3* db, sqlite3_stmt* stmt, int index, const CDaoValue& v, bool kept)
{
    int rc;
    if (v.IsNull())
        rc = sqlite3_bind_null(stmt, index);
    else if (v.IsInteger())
        rc = sqlite3_bind_int64(stmt, index, v.AsInt64());
    else if (v.IsReal())
        rc = sqlite3_bind_double(stmt, index, v.AsDouble());
    else {
        const std::string* s = v.TextPtr();
        rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()),
                               kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        DaoThrowEngineError(db, rc, "");
}

void CDaoStatement::Bind(int index, const CDaoValue& v)
{
    DaoBind(m_db, m_stmt, index, v);
}

// Fills the parameters named :PARAM<n> from params[n], counting from 0. If :PARAM1 appears in the
// SQL before :PARAM0, slot 1 gets params[1] and slot 2 gets params[0]. The slot numbers are worked
// out once and kept in m_notes, which travel with the statement through Keep and Take.
void CDaoStatement::BindParams(const std::vector<CDaoValue>& params, bool kept)
{
    std::vector<int>& numbers = m_notes.paramNumbers;
    if (numbers.empty()) {
        const int n = sqlite3_bind_parameter_count(m_stmt);
        // -1 marks a parameter with another name or none; the loop below passes over it and leaves
        // its binding alone.
        numbers.assign(static_cast<size_t>(n), -1);
        for (int i = 1; i <= n; ++i) {
            const char* name = sqlite3_bind_parameter_name(m_stmt, i);
            if (name && strncasecmp(name, ":PARAM", 6) == 0)
                numbers[static_cast<size_t>(i - 1)] = static_cast<int>(std::strtoul(name + 6, nullptr, 10));
        }
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        if (number < 0)
            continue;
        // Numbers start at 0, so :PARAM2 with two values given reports "Expected 3".
        if (static_cast<size_t>(number) >= params.size()) {
            // As Jet: a parameter without value is an error, not a NULL.
            throw CDaoException(3061, "Too few parameters. Expected " + std::to_string(number + 1) + ".");
        }
        DaoBind(m_db, m_stmt, static_cast<int>(i + 1), params[static_cast<size_t>(number)], kept);
    }
}

// True means a row is ready for Column, false that the statement has finished. A failed statement
// is reset before the exception leaves, so it does not go on holding a lock.
bool CDaoStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error text first: resetting the statement replaces it.
    try {
        DaoThrowEngineError(m_db, rc, sqlite3_sql(m_stmt) ? sqlite3_sql(m_stmt) : "");
    } catch (...) {
        sqlite3_reset(m_stmt);
        throw;
    }
}

// The bindings go too, so a caller that runs the statement again must bind its values anew.
void CDaoStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

CDaoValue CDaoStatement::Column(int index) const
{
    return DaoColumnValue(m_stmt, index);
}

CDaoEngine::~CDaoEngine()
{
    Close();
}

namespace {

// The databases open on each thread, for DaoReleaseReads. Never destroyed,
// so that a database closed while the program ends still finds it.
struct OpenEngine {
    CDaoEngine* engine;
    std::thread::id thread;
};
struct OpenEngines {
    std::mutex lock;
    std::vector<OpenEngine> list;
};
OpenEngines& Opened()
{
    static OpenEngines* opened = new OpenEngines;
    return *opened;
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CDaoException FileNotFound(const std::string& path)
{
    return CDaoException(3024, "Could not find file '" + path + "'.");
}

// The layer's own tables: a file without all of them is not one of ours.
constexpr const char* kSystemTableCount =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('zirbo_Meta', 'zirbo_QueryDefs', "
    "'zirbo_Relations', 'zirbo_Indexes')";

}  // namespace

// Any file held before is closed first, even if the new one then fails to open. Once m_db is set,
// every failure goes through the catch block and Close, so the object is left either fully open or
// closed. Only a completed open is entered in the list that DaoReleaseReads walks.
void CDaoEngine::Open(const std::string& path, bool exclusive, bool readOnly, bool create)
{
    Close();
    CheckPath(path, create);
    // Without SQLITE_OPEN_CREATE the engine never makes a file; CheckPath has already created it
    // where that is wanted. NOMUTEX switches off SQLite's own locking of the connection, so two
    // threads must not use it at the same time.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed.
        // The error is then built from rc, as there is no connection left to ask.
        sqlite3_close(db);
        DaoThrowEngineError(nullptr, rc, path, path);
    }
    m_db = db;
    m_path = path;
    // From here on rc may be an extended code, which is why the comparisons below mask it with
    // 0xFF.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    DaoRegisterFunctions(m_db);
    try {
        if (exclusive) {
            Exec("PRAGMA locking_mode=EXCLUSIVE");
            sqlite3_busy_timeout(m_db, 200);
            rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(m_db, 2000);
            if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED) {
                throw CDaoException(3045, "Could not use '" + path + "'; file already in use.");
            }
            // A file that can only be read is held by the reads alone: it
            // opens for reading, and says so (IsReadOnly).
            if ((rc & 0xFF) == SQLITE_READONLY) {
                if (!sqlite3_get_autocommit(m_db))
                    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                m_bWriteRefused = true;
            } else if (rc != SQLITE_OK) {
                DaoThrowEngineError(m_db, rc, path, path);
            }
        }
        // A first read tells a foreign file, and a file held exclusively
        // elsewhere. Nothing is written before the file is known as ours.
        sqlite3_busy_timeout(m_db, 500);
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(m_db, kSystemTableCount, -1, &probe, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(probe);
        // A new, still empty file counts 0 and is let through by the create branch; an existing
        // one must count 4. A further system table has to be added to kSystemTableCount, to
        // CreateSystemTables and to that 4 together.
        const int systemTables = rc == SQLITE_ROW ? sqlite3_column_int(probe, 0) : 0;
        sqlite3_finalize(probe);
        sqlite3_busy_timeout(m_db, 2000);
        if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED) {
            throw CDaoException(3045, "Could not use '" + path + "'; file already in use.");
        }
        if (rc != SQLITE_ROW)
            DaoThrowEngineError(m_db, rc, path, path);
        if (create) {
            CreateSystemTables();
        } else if (systemTables != 4) {
            throw DaoNotADatabase(path);
        } else if (!readOnly) {
            DiscardDeadJournal(exclusive);
            // An exclusive open would keep the probe's journal while it
            // holds the file; there the header alone tells (IsReadOnly).
            m_bWriteRefused = m_bWriteRefused || (!exclusive && !ProbeWrite());
        }
        // Only now: these read the file's schema.
        for (const char* pragma : kDaoConnectionPragmas)
            Exec(pragma);
    } catch (...) {
        Close();
        throw;
    }
    OpenEngines& opened = Opened();
    std::lock_guard<std::mutex> lock(opened.lock);
    opened.list.push_back({this, std::this_thread::get_id()});
}

// The first read has rolled back the journal of a writer killed while its
// pages went into the file. A writer killed before that leaves a journal
// whose header never reached the medium: nothing of it is in the file, and
// the engine would only drop it at the next write. Switching the journal
// mode away and back drops it now, the same way, under the write lock that
// no live writer holds; the journal of a writer still at work stays.
void CDaoEngine::DiscardDeadJournal(bool exclusive)
{
    struct stat st {};
    // No journal beside the file means there is nothing to drop.
    if (::stat((m_path + "-journal").c_str(), &st) != 0)
        return;
    if (exclusive)
        Exec("PRAGMA locking_mode=NORMAL");
    Exec("PRAGMA journal_mode=TRUNCATE");
    Exec("PRAGMA journal_mode=DELETE");
    if (!exclusive)
        return;
    Exec("PRAGMA locking_mode=EXCLUSIVE");
    // The lock was given up for the two journal switches, and another connection may have taken
    // the file since. The lock is therefore taken once more, and failing to get it fails the whole
    // open.
    const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw CDaoException(3045, "Could not use '" + m_path + "'; file already in use.");
}

// Whether the engine may change the file (a shared open). A file whose
// header marks it read-only, and a writable file in a folder where the
// journal cannot be made, are opened like any other and refuse only the
// first change: one change of the file's header that is taken back at once
// finds it out (the journal comes and goes with it). A file that another
// connection is writing right now counts as writable; what fails later says
// so itself.
bool CDaoEngine::ProbeWrite()
{
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return false;
    // No waiting here: if another connection is writing, BEGIN IMMEDIATE returns SQLITE_BUSY at
    // once, and the last line counts that as writable.
    sqlite3_busy_timeout(m_db, 0);
    int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        int version = 0;
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW)
            version = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        // Writing back the number just read still makes the engine start a journal and touch the
        // header, which is the point of the test. Even if the read failed and version stayed 0,
        // the ROLLBACK leaves the file's own number in place.
        rc =
            sqlite3_exec(m_db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(m_db, 2000);
    // SQLITE_READONLY means the file itself refuses, SQLITE_CANTOPEN that the journal could not be
    // created in the folder. Other results do not count as a refusal.
    return (rc & 0xFF) != SQLITE_READONLY && (rc & 0xFF) != SQLITE_CANTOPEN;
}

// What the file system says before the engine sees the file: a missing
// folder, a folder in place of the file, an empty file (which the engine
// would take for an empty database and fill).
void CDaoEngine::CheckPath(const std::string& path, bool create)
{
    if (create) {
        // O_EXCL makes the check and the creation one step, so a file that another process creates
        // at the same moment is reported as existing and not taken over. Mode 0600 gives access to
        // the owner only.
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return;
        }
        if (errno == EEXIST)
            throw CDaoException(3204, "Database already exists.");
        throw DaoCannotOpen(path, errno);
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Saved at once, because IsFolder calls stat again and can overwrite errno.
        const int error = errno;
        // A missing file in an existing folder is error 3024; if the folder is missing too,
        // DaoCannotOpen turns the same ENOENT into 3044.
        if (error == ENOENT && IsFolder(DaoSplitPath(path).folder))
            throw FileNotFound(path);
        throw DaoCannotOpen(path, error);
    }
    if (S_ISDIR(st.st_mode))
        throw FileNotFound(path);
    if (!S_ISREG(st.st_mode) || st.st_size == 0)
        throw DaoNotADatabase(path);
}

// Can be called on an engine that is not open, as Open does at its start. The generation is raised
// before m_executed is dropped, so that statement is finalized on its way back and not kept for a
// file that is gone.
void CDaoEngine::Close()
{
    {
        OpenEngines& opened = Opened();
        std::lock_guard<std::mutex> lock(opened.lock);
        std::erase_if(opened.list, [this](const OpenEngine& e) { return e.engine == this; });
    }
    m_streams->ResetAll();
    ++m_generation;
    m_streams->NewGeneration(m_generation);
    for (auto& [sql, stmt] : m_cache)
        sqlite3_finalize(stmt);
    m_cache.clear();
    m_tables.clear();
    m_queriesLoaded = false;
    m_bWriteRefused = false;
    m_prepared.clear();
    m_queries.clear();
    m_queryNames.clear();
    m_executed = CDaoStatement();
    if (m_db) {
        // The v2 form accepts statements that are still lent out: SQLite frees the connection when
        // the last of them is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void CDaoEngine::CreateSystemTables()
{
    Exec("CREATE TABLE IF NOT EXISTS zirbo_Meta(Name TEXT PRIMARY KEY, Value TEXT)");
    // NOCASE on the key makes two names that differ only in the case of ASCII letters collide, in
    // line with Jet's names, which ignore case.
    Exec("CREATE TABLE IF NOT EXISTS zirbo_QueryDefs(Name TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS zirbo_Relations(Name TEXT PRIMARY KEY COLLATE NOCASE, PrimaryTable TEXT, "
         "ForeignTable TEXT, Attributes INTEGER, PrimaryField TEXT, ForeignField TEXT)");
    Exec("CREATE TABLE IF NOT EXISTS zirbo_Indexes(Name TEXT PRIMARY KEY COLLATE NOCASE, TableName TEXT, "
         "IsPrimary INTEGER, OnRowid INTEGER)");
}

bool CDaoEngine::IsReadOnly() const
{
    // True also for a file opened for writing that refused the lock or the write probe in Open;
    // false while no file is open.
    return m_db && (m_bWriteRefused || sqlite3_db_readonly(m_db, "main") == 1);
}

// Takes several statements separated by semicolons and ignores rows. SQLite's separate copy of the
// message is freed unread, since DaoThrowEngineError takes the text from the connection.
void CDaoEngine::Exec(const std::string& sql)
{
    m_streams->ResetAll();
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        DaoThrowEngineError(m_db, rc, sql);
}

// values[0] goes to parameter 1 and so on. The statement is stepped once, which completes an
// INSERT, UPDATE or DELETE; the result is the number of rows it changed.
long CDaoEngine::Exec(const std::string& sql, const std::vector<CDaoValue>& values)
{
    m_streams->ResetAll();
    CDaoStatement s = PrepareKept(sql);
    for (size_t i = 0; i < values.size(); ++i)
        s.Bind(static_cast<int>(i) + 1, values[i]);
    s.Step();
    return static_cast<long>(sqlite3_changes(m_db));
}

// Follows SQLite's own rules, where the first match wins and the order therefore counts:
// "VARCHAR(50)" gives T, "DOUBLE" gives R, and "DECIMAL" matches none and gives N. "POINT" gives
// I, because it contains INT.
char DaoAffinity(const std::string& declType)
{
    const std::string u = DaoUpper(declType);
    if (u.find("INT") != std::string::npos)
        return 'I';
    if (u.find("CHAR") != std::string::npos || u.find("CLOB") != std::string::npos ||
        u.find("TEXT") != std::string::npos)
        return 'T';
    if (u.empty() || u.find("BLOB") != std::string::npos)
        return 'B';
    if (u.find("REAL") != std::string::npos || u.find("FLOA") != std::string::npos ||
        u.find("DOUB") != std::string::npos)
        return 'R';
    return 'N';
}

namespace {

// A text the engine would take for a number in a numeric column: blanks,
// a sign, digits with a point, an exponent (the engine's own test is no
// wider).
bool ReadsAsNumber(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    auto blanks = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    auto digits = [&] {
        const size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > from;
    };
    blanks();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits();
    if (i < n && text[i] == '.') {
        ++i;
        // digits() stands first so that it always runs and moves i past the decimals; with the
        // operands swapped, "1.5" would stop at the 5 and fail. "5." and ".5" pass, a lone "."
        // does not.
        any = digits() || any;
    }
    if (!any)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent needs at least one digit, so "1e" and "1e+" are no numbers.
        if (!digits())
            return false;
    }
    blanks();
    return i == n;
}

}  // namespace

bool DaoReadsAsNumber(const std::string& text)
{
    return ReadsAsNumber(text);
}

// Works out a column default without running SQL. A null sql means no default and gives NULL.
// False means the text is not a plain literal, such as CURRENT_TIMESTAMP, and the value is then
// not known here.
bool DaoLiteralDefault(const std::string* sql, char affinity, CDaoValue& value)
{
    if (!sql) {
        value = CDaoValue();
        return true;
    }
    const std::string& s = *sql;
    // The quote found from position 1 on must be the last character, so 'abc' is accepted, while
    // 'it''s' with its doubled quote falls through, fails the digit test and returns false.
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'' && s.find('\'', 1) == s.size() - 1)
        return DaoStoredValue(CDaoValue(s.substr(1, s.size() - 2)), affinity, value);
    size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // Eighteen digits always fit in 64 bits, whose largest value has nineteen, so stoll cannot
    // overflow below. An empty text ends here as well; a lone "-" keeps i at 0 and fails the digit
    // test.
    if (i == s.size() || s.size() - i > 18)
        return false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9')
            return false;
    }
    return DaoStoredValue(CDaoValue(static_cast<long long>(std::stoll(s))), affinity, value);
}

// Goes by the thread that opened each database, so connections of other threads are left alone.
// The list stays locked during the calls, which keeps an engine from being closed and removed
// meanwhile.
void DaoReleaseReads()
{
    const std::thread::id self = std::this_thread::get_id();
    OpenEngines& opened = Opened();
    std::lock_guard<std::mutex> lock(opened.lock);
    for (const OpenEngine& e : opened.list) {
        if (e.thread == self)
            e.engine->EndReads();
    }
}

// The result has no keeper, so its statement is finalized on release and never enters the kept
// ones.
CDaoStatement CDaoEngine::Prepare(const std::string& sql)
{
    return CDaoStatement(m_db, PrepareNew(sql));
}

// The caller owns the returned handle, which is never null.
sqlite3_stmt* CDaoEngine::PrepareNew(const std::string& sql)
{
    if (!m_db)
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    // Outside a transaction other SQL ends the reads of running walks, so
    // that a write commits at once and a read sees what others committed.
    if (sqlite3_get_autocommit(m_db))
        EndReads();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        DaoThrowEngineError(m_db, rc, sql);
    }
    // SQLite reports success with a null statement when the text is empty or holds nothing but
    // comments.
    if (!stmt) {
        throw CDaoException(3129, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or "
                                  "'UPDATE'.");
    }
    return stmt;
}

// Looks for a kept statement with exactly this text and compiles one otherwise. Either way the
// result carries the streams and the current generation, so releasing it makes it available again.
// The reused branch has to end the reads itself, which PrepareNew does for a new statement.
CDaoStatement CDaoEngine::PrepareKept(const std::string& sql)
{
    if (!m_db)
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    CDaoStatementNotes notes;
    if (sqlite3_stmt* kept = m_streams->Take(sql, false, &notes)) {
        if (sqlite3_get_autocommit(m_db))
            EndReads();
        return CDaoStatement(m_db, kept, m_streams, sql, m_generation, std::move(notes));
    }
    return CDaoStatement(m_db, PrepareNew(sql), m_streams, sql, m_generation);
}

// The statement belongs to m_cache: callers reset it after use but must not finalize it, and must
// not hold the pointer across SchemaChanged or Close, which finalize it.
sqlite3_stmt* CDaoEngine::Cached(const std::string& sql)
{
    auto it = m_cache.find(sql);
    if (it != m_cache.end())
        return it->second;
    if (!m_db)
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    sqlite3_stmt* stmt = nullptr;
    const int rc =
        sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        DaoThrowEngineError(m_db, rc, sql);
    }
    m_cache.emplace(sql, stmt);
    return stmt;
}

const std::map<std::string, std::string>& CDaoEngine::QueryDefs()
{
    if (!m_queriesLoaded && m_db) {
        // The translated texts contain the saved queries' SQL, so they go together with the
        // queries they were built from.
        m_prepared.clear();
        m_queries.clear();
        m_queryNames.clear();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT Name, SQL FROM zirbo_QueryDefs", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                // Both maps use the upper-case name as key; m_queryNames keeps the spelling as
                // stored, for the names written into the WITH clause.
                m_queries[DaoUpper(name)] = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                m_queryNames[DaoUpper(name)] = name;
            }
        }
        sqlite3_finalize(stmt);
        m_queriesLoaded = true;
    }
    return m_queries;
}

std::string CDaoEngine::QueryDefName(const std::string& upperName)
{
    QueryDefs();
    auto it = m_queryNames.find(upperName);
    return it == m_queryNames.end() ? std::string() : it->second;
}

// Puts the saved queries a statement uses in front of it as a WITH clause. Names are looked for in
// the Jet text, while the clause goes before the translated one. If the statement reads A, and A
// reads B, the result starts with B and then A, so each query stands after those it uses.
std::string CDaoEngine::ExpandQueries(const std::string& translated, const std::string& jet)
{
    const auto& queries = QueryDefs();
    if (queries.empty())
        return translated;
    std::vector<std::string> order;
    std::set<std::string> done, active;
    std::function<void(const std::string&)> visit = [&](const std::string& text) {
        for (const std::string& ident : JetIdentifiers(text)) {
            const std::string u = DaoUpper(ident);
            auto it = queries.find(u);
            if (it == queries.end() || done.count(u))
                continue;
            // active holds the queries on the path from the statement down to here, so meeting one
            // again is a circle that would recurse without end. A query merely used twice is
            // already in done and was skipped above.
            if (active.count(u))
                throw CDaoException(3000, "Circular reference caused by alias '" + ident + "'.");
            active.insert(u);
            visit(it->second);
            active.erase(u);
            done.insert(u);
            order.push_back(u);
        }
    };
    visit(jet);
    if (order.empty())
        return translated;
    // The engine computes a saved query named twice once, into a copy of all
    // its rows. For one that only picks rows of one table the copy costs more
    // than it saves: each mention reads the table through its indexes
    // instead. Every other saved query (joins, groups, sums) keeps the
    // engine's way and is computed once.
    auto plainSelection = [&](const std::string& text) {
        std::string source;
        // A selection whose source is itself a saved query does not count as plain, as that source
        // may be a costly join or sum.
        return JetSelectsFromOneSource(text, source) && !queries.count(DaoUpper(source));
    };
    std::string with = "WITH ";
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string& text = queries.at(order[i]);
        if (i)
            with += ", ";
        with += DaoQuoteIdent(m_queryNames[order[i]]) + (plainSelection(text) ? " AS NOT MATERIALIZED (" : " AS (") +
                TranslateJetSql(text) + ")";
    }
    return with + " " + translated;
}

std::string CDaoEngine::PrepareJet(const std::string& jet, std::string* attachPath)
{
    // The engine statement depends on the text and the saved queries only;
    // record objects open the same saved queries once per employee of a
    // payroll run. Kept until the saved queries are read again.
    QueryDefs();
    // Must follow the QueryDefs call: reloading the queries clears m_prepared, which would leave
    // this iterator dangling.
    auto known = m_prepared.find(jet);
    if (known == m_prepared.end()) {
        // A plain bound on memory: at 512 texts all are dropped and translated again as they
        // recur.
        if (m_prepared.size() >= 512)
            m_prepared.clear();
        known = m_prepared.emplace(jet, TranslateForEngine(jet)).first;
    }
    if (attachPath)
        *attachPath = known->second.second;
    return known->second.first;
}

// Chooses where the saved queries go. ALTER, DROP and a plain CREATE take no WITH clause and pass
// unchanged; a CREATE that makes a table from a selection gets the clause inside; other statements
// get it in front.
std::pair<std::string, std::string> CDaoEngine::TranslateForEngine(const std::string& jet)
{
    CJetTranslation t = TranslateJetStatement(jet);
    if (StartsWithWord(t.sql, "ALTER") || StartsWithWord(t.sql, "DROP") ||
        (StartsWithWord(t.sql, "CREATE") && !t.createsTable)) {
        return {t.sql, t.attachPath};
    }
    if (t.createsTable) {
        // For "CREATE TABLE X AS SELECT ..." the WITH has to stand behind AS. The cut falls four
        // characters after the match, so head ends with " AS " and body begins at SELECT.
        const size_t as = t.sql.find(" AS ");
        const std::string head = t.sql.substr(0, as + 4);
        const std::string body = t.sql.substr(as + 4);
        return {head + ExpandQueries(body, jet), t.attachPath};
    }
    return {ExpandQueries(t.sql, jet), t.attachPath};
}

void CDaoEngine::AttachTarget(const std::string& path)
{
    // A new target file is created for its owner only; an existing one must
    // be one of ours, and is only looked at here.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    {
        CDaoEngine target;
        // An existing target is opened read-only and a missing one is created with the system
        // tables. The block closes this second connection before ATTACH opens the file again.
        target.Open(path, false, exists, !exists);
    }
    CDaoStatement a = Prepare("ATTACH DATABASE ?1 AS jetext");
    a.Bind(1, CDaoValue(path));
    // Stepped directly and not through Step, so that a failure can pass the target's path and the
    // message names that file instead of the main one.
    const int rc = sqlite3_step(a.get());
    if (rc != SQLITE_DONE)
        DaoThrowEngineError(m_db, rc, "ATTACH DATABASE", path);
}

void CDaoEngine::DetachTarget() noexcept
{
    // The result is ignored because this runs while another exception is on its way, and that one
    // should reach the caller.
    sqlite3_exec(m_db, "DETACH DATABASE jetext", nullptr, nullptr, nullptr);
}

// Returns the number of rows changed, 0 for a statement that only reads. The first branch skips
// translation and lookup when the same text comes again; it needs the same generation and saved
// queries that are still loaded, because a change to either could give the text another meaning.
long CDaoEngine::ExecuteJet(const std::string& jet, const std::vector<CDaoValue>& params)
{
    if (m_executed.get() && m_executedGeneration == m_generation && m_queriesLoaded && jet == m_executedJet) {
        m_streams->ResetAll();
        return StepExecuted(params);
    }
    std::string attach;
    const std::string sql = PrepareJet(jet, &attach);
    m_streams->ResetAll();
    // A statement with values on the file itself stays prepared for the
    // next call with the same text; the one kept before goes back to the
    // kept statements, so that texts that take turns are not prepared anew.
    if (!params.empty() && attach.empty() && !StartsWithWord(sql, "ALTER") && !StartsWithWord(sql, "DROP") &&
        !StartsWithWord(sql, "CREATE")) {
        // The assignment releases the previous statement to the streams, under its own text and
        // generation.
        m_executed = PrepareKept(sql);
        m_executedJet = jet;
        m_executedGeneration = m_generation;
        return StepExecuted(params);
    }
    if (!attach.empty())
        AttachTarget(attach);
    long changes = 0;
    try {
        // A statement on an attached file is not kept: the file goes again.
        CDaoStatement s = attach.empty() ? PrepareKept(sql) : Prepare(sql);
        s.BindParams(params, true);
        s.Step();
        // sqlite3_changes still holds the count of the last INSERT, UPDATE or DELETE after a
        // SELECT, so a reading statement must be answered with 0 here.
        changes = sqlite3_stmt_readonly(s.get()) ? 0 : static_cast<long>(sqlite3_changes(m_db));
    } catch (...) {
        if (!attach.empty())
            DetachTarget();
        throw;
    }
    // The statement ended with the try block; SQLite refuses to detach a file that a statement is
    // still using. Unlike DetachTarget, a failure here is reported.
    if (!attach.empty())
        Exec("DETACH DATABASE jetext");
    // Comes after the statement has run and been released, so everything cached under the old
    // schema is dropped, the statement itself included.
    if (StartsWithWord(sql, "ALTER") || StartsWithWord(sql, "DROP") || StartsWithWord(sql, "CREATE")) {
        SchemaChanged();
    }
    return changes;
}

// The kept statement is reset whatever happens, so that it holds no read
// and binds no caller's text between calls.
long CDaoEngine::StepExecuted(const std::vector<CDaoValue>& params)
{
    // The destructor also runs when binding fails halfway, for example with error 3061 for the
    // second parameter, so the first value does not stay bound.
    struct ResetAfter {
        CDaoStatement& statement;
        ~ResetAfter() { statement.Reset(); }
    } reset{m_executed};
    m_executed.BindParams(params, true);
    m_executed.Step();
    return sqlite3_stmt_readonly(m_executed.get()) ? 0 : static_cast<long>(sqlite3_changes(m_db));
}

// Compiles once and runs the statement for each row, adding up the changed rows. It opens no
// transaction: if a row fails, the earlier ones stay unless the caller has begun a level and rolls
// it back.
long CDaoEngine::ExecuteJetRows(const std::string& jet, const std::vector<std::vector<CDaoValue>>& rows)
{
    std::string attach;
    const std::string sql = PrepareJet(jet, &attach);
    long changes = 0;
    // A statement on another file or on the schema goes row by row.
    if (!attach.empty() || StartsWithWord(sql, "ALTER") || StartsWithWord(sql, "DROP") ||
        StartsWithWord(sql, "CREATE")) {
        for (const std::vector<CDaoValue>& params : rows)
            changes += ExecuteJet(jet, params);
        return changes;
    }
    m_streams->ResetAll();
    CDaoStatement s = PrepareKept(sql);
    const bool readOnly = sqlite3_stmt_readonly(s.get()) != 0;
    for (const std::vector<CDaoValue>& params : rows) {
        s.BindParams(params, true);
        s.Step();
        if (!readOnly)
            changes += static_cast<long>(sqlite3_changes(m_db));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next row depends on this.
        s.Reset();
    }
    return changes;
}

// Tells whether the selection gives at least one row; only the first is fetched. Statements that
// write are turned away before they are stepped, so nothing is changed by the check.
bool CDaoEngine::FindsRowJet(const std::string& jet, const std::vector<CDaoValue>& params)
{
    std::string attach;
    const std::string sql = PrepareJet(jet, &attach);
    // Made only when it is thrown: the check runs once per child table of
    // every record a payroll run saves.
    auto notSelect = [&jet] {
        return CDaoException(3129, DaoWithStatement("Invalid SQL statement; expected 'SELECT'.", jet));
    };
    if (!attach.empty())
        throw notSelect();
    CDaoStatement s = PrepareKept(sql);
    if (!sqlite3_stmt_readonly(s.get()))
        throw notSelect();
    s.BindParams(params, true);
    return s.Step();
}

// Levels are nested savepoints zt1, zt2 and so on. Outside a transaction SAVEPOINT zt1 starts one,
// so level 1 must be the outermost. m_transactions rises when that level begins and again when it
// ends.
void CDaoEngine::BeginLevel(int level)
{
    Exec("SAVEPOINT zt" + std::to_string(level));
    if (level == 1)
        ++m_transactions;
}

void CDaoEngine::CommitLevel(int level)
{
    // Releasing zt1 is the real commit. If it is refused, Exec throws before the counter moves and
    // the transaction is still open, so the caller can roll it back.
    Exec("RELEASE zt" + std::to_string(level));
    if (level == 1)
        ++m_transactions;
}

void CDaoEngine::RollbackLevel(int level)
{
    const std::string name = "zt" + std::to_string(level);
    m_streams->ResetAll();
    // The outermost level ends the transaction with ROLLBACK: releasing its
    // savepoint would be a commit, which another connection's read lock can
    // refuse (as it refused the commit before), leaving the transaction open.
    const std::string sql = level == 1 ? "ROLLBACK" : "ROLLBACK TO " + name + "; RELEASE " + name;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    // A failure that already ended the whole transaction leaves nothing to undo.
    if (level == 1)
        ++m_transactions;
    // Autocommit being on again means no transaction is left, so the error is passed over; it is
    // thrown only while one is still open.
    if (rc != SQLITE_OK && sqlite3_get_autocommit(m_db) == 0)
        DaoThrowEngineError(m_db, rc, "ROLLBACK");
    // The rollback may have undone created tables or changed queries, so what was cached about
    // them is read again.
    SchemaChanged();
}

// Forgets whatever was derived from the schema or the saved queries; it is rebuilt on demand.
// m_executed may stay, since its older generation keeps ExecuteJet from using it. A pointer got
// from FindTable has to be fetched again afterwards.
void CDaoEngine::SchemaChanged()
{
    m_streams->ResetAll();
    ++m_generation;
    m_streams->NewGeneration(m_generation);
    m_tables.clear();
    m_queriesLoaded = false;
    m_prepared.clear();
    for (auto& [sql, stmt] : m_cache)
        sqlite3_finalize(stmt);
    m_cache.clear();
}

bool CDaoEngine::IsSystemTable(const std::string& name) const
{
    const std::string u = DaoUpper(name);
    return u.compare(0, 6, "ZIRBO_") == 0 || u.compare(0, 7, "SQLITE_") == 0;
}

bool CDaoEngine::IsTable(const std::string& name)
{
    return FindTable(name) != nullptr;
}

// Returns the cached description of a table, reading it from the file at first use, or null if
// there is no such table. The key is the upper-case name without brackets, so [Orders] and ORDERS
// share one entry.
const CDaoTableInfo* CDaoEngine::FindTable(const std::string& name)
{
    std::string bare = name;
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']')
        bare = bare.substr(1, bare.size() - 2);
    const std::string u = DaoUpper(bare);
    auto it = m_tables.find(u);
    if (it != m_tables.end())
        return it->second.get();
    // Text with one of these characters is answered with null at once, without a query and without
    // an entry in m_tables.
    if (bare.empty() || bare.find_first_of(" (,;") != std::string::npos)
        return nullptr;

    sqlite3_stmt* stmt =
        Cached("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    sqlite3_bind_text(stmt, 1, bare.c_str(), -1, SQLITE_TRANSIENT);
    std::string realName, createSql;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        realName = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const unsigned char* s = sqlite3_column_text(stmt, 1);
        createSql = s ? reinterpret_cast<const char*>(s) : "";
    }
    // Needed because the statement stays in the cache and would otherwise hold its read open. The
    // names were copied first, as SQLite's column pointers end with the reset.
    sqlite3_reset(stmt);
    if (realName.empty()) {
        // Saved queries are opened by name as often as tables: the miss is
        // kept too, until the schema changes.
        m_tables[u] = nullptr;
        return nullptr;
    }

    auto info = std::make_unique<CDaoTableInfo>();
    info->name = realName;
    info->autoIncrement = DaoUpper(createSql).find("AUTOINCREMENT") != std::string::npos;
    {
        CDaoStatement cols = Prepare("PRAGMA table_info(" + DaoQuoteIdent(realName) + ")");
        while (cols.Step()) {
            CDaoColumnDef c;
            c.name = cols.Column(1).AsText();
            c.declType = cols.Column(2).AsText();
            c.notNull = cols.Column(3).AsInt64() != 0;
            // SQLite makes a key column another name for the rowid only if its type is spelled
            // INTEGER; a column declared INT PRIMARY KEY is not one.
            c.rowidAlias = cols.Column(5).AsInt64() == 1 && DaoUpper(c.declType) == "INTEGER";
            c.affinity = DaoAffinity(c.declType);
            const CDaoValue dflt = cols.Column(4);
            // Column 4 is the default as SQL source, with quotes around a text, so it is parsed
            // here and not used as a value. knownDefault stays false for an expression.
            c.knownDefault = DaoLiteralDefault(dflt.IsNull() ? nullptr : dflt.TextPtr(), c.affinity, c.defaultValue);
            if (c.rowidAlias)
                info->rowidAlias = static_cast<int>(info->columns.size());
            info->columns.push_back(c);
        }
    }
    {
        CDaoStatement idx = Prepare("SELECT name, \"unique\", origin FROM pragma_index_list(?1)");
        idx.Bind(1, CDaoValue(realName));
        std::vector<CDaoIndexDef> physical;
        while (idx.Step()) {
            CDaoIndexDef d;
            d.name = idx.Column(0).AsText();
            d.unique = idx.Column(1).AsInt64() != 0;
            // Origin "c" marks an index made by CREATE INDEX; those behind UNIQUE and PRIMARY KEY
            // clauses have other letters.
            if (idx.Column(2).AsText() != "c")
                continue;  // the engine's own indexes
            physical.push_back(d);
        }
        for (CDaoIndexDef& d : physical) {
            CDaoStatement xi = Prepare("SELECT name, \"desc\", key FROM pragma_index_xinfo(?1) ORDER BY seqno");
            xi.Bind(1, CDaoValue(d.name));
            while (xi.Step()) {
                // A key flag of 0 marks extra columns the index merely stores, such as the rowid;
                // an indexed expression has no name. Neither is a field to report.
                if (xi.Column(2).AsInt64() == 0 || xi.Column(0).IsNull())
                    continue;
                d.fields.push_back({xi.Column(0).AsText(), xi.Column(1).AsInt64() != 0 ? TRUE : FALSE});
            }
        }
        CDaoStatement meta = Prepare("SELECT Name, IsPrimary, OnRowid FROM zirbo_Indexes WHERE TableName = ?1 "
                                     "COLLATE NOCASE");
        meta.Bind(1, CDaoValue(realName));
        while (meta.Step()) {
            const std::string n = meta.Column(0).AsText();
            const bool primary = meta.Column(1).AsInt64() != 0;
            // A key carried by the rowid has no index in the file, so an entry is made up from the
            // recorded name and the alias column. The test on rowidAlias protects the lookup into
            // columns that follows.
            if (meta.Column(2).AsInt64() != 0 && info->rowidAlias >= 0) {
                CDaoIndexDef d;
                d.name = n;
                d.unique = d.primary = d.onRowid = true;
                d.fields.push_back({info->columns[static_cast<size_t>(info->rowidAlias)].name, FALSE});
                physical.push_back(d);
                continue;
            }
            for (CDaoIndexDef& d : physical) {
                if (DaoUpper(d.name) == DaoUpper(n))
                    d.primary = primary;
            }
        }
        info->indexes = std::move(physical);
    }
    // Make gets the whole description, so it runs after the columns and indexes are filled in.
    info->shape = CDaoTableShape::Make(*info);
    const CDaoTableInfo* result = info.get();
    m_tables[u] = std::move(info);
    return result;
}

// True means the password fits or the file has none. The stored digest is never reversed: the
// given password is digested with the stored salt and the two texts are compared.
bool CDaoEngine::CheckPassword(const std::string& password)
{
    std::string salt, digest;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT Name, Value FROM zirbo_Meta WHERE Name IN ('PwdSalt', 'PwdDigest')", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        // A file without the layer's tables has no password.
        sqlite3_finalize(stmt);
        return true;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const unsigned char* v = sqlite3_column_text(stmt, 1);
        (name == "PwdSalt" ? salt : digest) = v ? reinterpret_cast<const char*>(v) : "";
    }
    sqlite3_finalize(stmt);
    // A file without password opens with any password, as Jet's did.
    if (digest.empty())
        return true;
    const std::string computed = DaoPasswordDigest(salt, password);
    // Constant-time comparison.
    unsigned diff = computed.size() ^ digest.size();
    // The differences are collected without leaving at the first one, so the time does not tell
    // how many leading characters fit. diff already starts non-zero when the lengths differ, which
    // makes stopping at the shorter text harmless.
    for (size_t i = 0; i < computed.size() && i < digest.size(); ++i) {
        diff |= static_cast<unsigned char>(computed[i] ^ digest[i]);
    }
    return diff == 0;
}

// An empty password deletes both rows, after which CheckPassword accepts any. Otherwise a fresh
// salt is drawn on each call, so the same password gives another digest, and one INSERT writes
// salt and digest together so that they always belong to each other.
void CDaoEngine::StorePassword(const std::string& password)
{
    if (password.empty()) {
        Exec("DELETE FROM zirbo_Meta WHERE Name IN ('PwdSalt', 'PwdDigest')");
        return;
    }
    const std::string salt = DaoRandomSalt();
    CDaoStatement s = Prepare("INSERT OR REPLACE INTO zirbo_Meta(Name, Value) VALUES ('PwdSalt', ?1), "
                              "('PwdDigest', ?2)");
    s.Bind(1, CDaoValue(salt));
    s.Bind(2, CDaoValue(DaoPasswordDigest(salt, password)));
    s.Step();
}
