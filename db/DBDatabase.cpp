/*
 * Turns the exceptions of the DAO database classes into a message box and a BOOL, so callers such
 * as CDBData need no try block of their own. SQL goes through RunReported, which stores the
 * changed-row count, or -1 after an error, in m_nAffected; later calls overwrite it, so a count
 * needed afterwards must be read at once. Errors pass from ReportDaoException through
 * BuildDaoErrorText to a table of German texts, whose placeholders are filled from the engine's
 * description. Text import loads a staging table in one transaction, then runs the caller's
 * statements in a second one that the user confirms or discards. Transactions act on m_pWorkspace,
 * which is a private workspace when the constructor got a name and could create it.
 */
#include "db/DBDatabase.h"

#include "platform/dao/DaoTextFile.h"
#include "platform/os/AtomicWriter.h"
#include "platform/os/LibraryLoader.h"
#include "platform/ui/MessageQueue.h"
#include "util/AppLog.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"

#include <cerrno>
#include <cstdio>

namespace {

struct DaoErrorTextRow {
    long nError;
    // How many quoted words the description must supply, not how many the text shows: the highest
    // index used plus one. Error 3260 has 2 because its text uses only %1: from "locked by user
    // 'admin' on machine 'PC1'" the words are admin and PC1, and PC1 is shown.
    int nPlaceholders;
    const char* pszText;
};

// The Jet errors a user can cause, with the words of the description that
// the text shows.
const DaoErrorTextRow kDaoErrorTexts[] = {
    {4098, 0, "Die Datenbank enthält fehlerhafte Datendefinitionen!"},
    {3265, 0, "Die Datenbank enthält fehlerhafte Datendefinitionen!"},
    {3200, 1,
     "Datensatz kann nicht geändert bzw. gelöscht werden, da Datensätze in der Datenbank existieren, die sich auf diesen beziehen (%0)!"},
    {3051, 1, "Datei '%0' konnte nicht geöffnet werden!"},
    {3022, 0, "Datensatz existiert bereits!"},
    {3011, 1, "Objekt '%0' konnte nicht gefunden werden!"},
    {3024, 1, "Datei '%0' konnte nicht gefunden werden!"},
    {3045, 1, "Datei '%0' konnte nicht geöffnet werden, da sie bereits auf einem anderen Rechner verwendet wird!"},
    {3260, 2, "Die Daten sind zur Zeit auf Rechner '%1' gesperrt!"},
    {3261, 3, "Die Daten sind zur Zeit auf Rechner '%2' gesperrt (%0)!"},
    {3167, 0, "Datensatz wurde bereits gelöscht!"},
    {3356, 2, "Datenbank kann nicht exklusiv geöffnet werden, da sie bereits auf Rechner '%1' geöffnet ist!"},
    {3031, 0, "Fehlerhaftes Kennwort beim Öffnen der Datenbank!"},
    // What the file itself and its medium cause: the engine's English words
    // never reach the user.
    {3343, 1, "Die Datei '%0' ist keine Datenbank dieses Programms (unbekanntes Datenbankformat)!"},
    {3049, 1,
     "Die Datenbank '%0' ist beschädigt und kann nicht geöffnet werden!\nVersuchen Sie, die Datenbank zu "
     "reparieren, oder stellen Sie eine Sicherung wieder her."},
    {3044, 1, "Der Ordner der Datei '%0' existiert nicht!"},
    {3027, 0,
     "Die Datenbank ist schreibgeschützt: Änderungen können nicht gespeichert werden!\nHeben Sie den "
     "Schreibschutz der Datei auf und öffnen Sie sie erneut."},
    {3043, 0, "Fehler beim Lesen oder Schreiben der Datenbank-Datei (Datenträger- oder Netzwerkfehler)!"},
    {3183, 0, "Auf dem Datenträger ist nicht genug Platz, um den Vorgang abzuschließen!"},
};

// Recordsets keep one read of the file open across the moves of a command;
// it ends when the program is back in its message loop, so that no other
// workstation waits longer than one command to write.
void ReleaseReadsInTheMessageLoop()
{
    // A function-local static is initialised once per process, so the hook is added a single time
    // however many databases are constructed.
    static const bool bHooked = [] {
        CMessageQueue::Get().AddLoopHook(&DaoReleaseReads);
        return true;
    }();
    (void)bHooked;
}

}  // namespace

// Collects the first count quoted words of the description, then copies templ with %0 to %9
// replaced by them. With too few words it returns FALSE and leaves text untouched, and
// BuildDaoErrorText falls back to its general message.
BOOL FillDaoErrorPlaceholders(std::string& text, const std::string& templ, const std::string& description, int count)
{
    std::vector<std::string> words;
    size_t resume = 0;
    size_t i = 0;
    while (static_cast<int>(words.size()) < count && i < description.size()) {
        // A quote opens a word only at the start, after a space or directly after the previous
        // closing quote. In "Can't open 'a.mdb'" the apostrophe follows an n and is passed over,
        // so the first word is a.mdb and not the text between the apostrophe and the next quote.
        if (description[i] == '\'' && (i == resume || (i > 0 && description[i - 1] == ' '))) {
            const size_t close = description.find('\'', i + 1);
            // An opening quote without a partner ends the search; the count check below then
            // decides whether the words found so far are enough.
            if (close == std::string::npos)
                break;
            words.push_back(description.substr(i + 1, close - i - 1));
            resume = close + 1;
            i = close + 1;
            continue;
        }
        ++i;
    }
    if (static_cast<int>(words.size()) < count)
        return FALSE;
    std::string out;
    for (size_t k = 0; k < templ.size(); ++k) {
        // The placeholder is one digit long, so %10 would read as %1 followed by a 0. A percent
        // sign without a digit after it is copied as it stands.
        if (templ[k] == '%' && k + 1 < templ.size() && templ[k + 1] >= '0' && templ[k + 1] <= '9') {
            const size_t n = static_cast<size_t>(templ[k + 1] - '0');
            // An index beyond the collected words puts nothing in the output, but its two
            // characters are still consumed.
            if (n < words.size())
                out += words[n];
            ++k;
            continue;
        }
        out += templ[k];
    }
    text = out;
    return TRUE;
}

CDBDatabase::CDBDatabase(const char* pszWorkspaceName) : CDaoDatabase(nullptr)
{
    ReleaseReadsInTheMessageLoop();
    if (pszWorkspaceName) {
        // m_pWorkspace is switched over only after both Create and Append have succeeded. If
        // either throws, the private workspace is dropped, m_pWorkspace keeps what the base
        // constructor gave it, and the object is still constructed: the caller learns of the
        // failure only through the message box.
        m_privateWorkspace = std::make_unique<CDaoWorkspace>();
        try {
            m_privateWorkspace->Create(pszWorkspaceName, "admin", "");
            m_privateWorkspace->Append();
            m_pWorkspace = m_privateWorkspace.get();
        } catch (const CDaoException&) {
            MessageBoxF(MB_ICONERROR, "Fehler beim Initialieren des Workspace '%s'!", pszWorkspaceName);
            m_privateWorkspace.reset();
        }
    }
}

CDBDatabase::~CDBDatabase()
{
    // Closing here lets the database go while the members of this class still exist; the base
    // class destructor runs only after they are destroyed.
    Close();
}

// Returns FALSE after showing the error itself, so a caller need not report it again. Both the log
// connection and the redirect must be in place before Open runs.
BOOL CDBDatabase::OpenDatabase(const std::string& path, const std::string& password, BOOL bExclusive, BOOL bReadOnly)
{
    // The log is connected once per process, at the first open. Level 0 becomes an error, 1 an
    // info line and everything else debug; the line is passed as an argument to "%s" because it
    // may contain percent signs.
    static const bool bLogConnected = [] {
        SetLibraryLoaderLog([](int level, const std::string& line) {
            GetAppLog().Log(level == 0   ? CAppLog::LevelError
                            : level == 1 ? CAppLog::LevelInfo
                                         : CAppLog::LevelDebug,
                            "%s", line.c_str());
        });
        return true;
    }();
    (void)bLogConnected;
    // Held in a local so that it lasts until the function returns. As an unnamed temporary it
    // would be destroyed at the end of its own statement, before Open is reached.
    auto redirect = AcquireMSRD3x40Redirect();
    m_bODBC = FALSE;
    try {
        // The connect string gets its ";PWD=" part only when there is a password; otherwise it is
        // left out altogether.
        CDaoDatabase::Open(path, bExclusive, bReadOnly, password.empty() ? std::string() : ";PWD=" + password);
        return TRUE;
    } catch (const CDaoException& e) {
        ReportDaoException(e);
        return FALSE;
    }
}

void CDBDatabase::Close()
{
    // An error while closing is reported but not passed on. The destructor depends on this, since
    // an exception leaving a destructor would end the program.
    try {
        CDaoDatabase::Close();
    } catch (const CDaoException& e) {
        ReportDaoException(e);
    }
}

BOOL CDBDatabase::CreateDatabase(const std::string& path, const std::string& password, int nOptions)
{
    CProgressGuard progress;
    progress.SetStatusText("Erstelle Datenbank '%s' ...", path.c_str());
    // An existing file of that name is replaced.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        // A file that was not there (ENOENT) is no error. Any other failure to remove it stops
        // here, before Create is tried.
        MessageBoxF(MB_ICONERROR, "Datei '%s' konnte nicht gelöscht werden!", path.c_str());
        return FALSE;
    }
    try {
        CDaoDatabase::Create(path, dbLangGeneral, nOptions);
    } catch (const CDaoException& e) {
        ReportDaoException(e);
        return FALSE;
    }
    // The password is set in a second step after the file has been created; the result is then
    // that of NewPassword, which reports its own error.
    if (!password.empty())
        return NewPassword("", password);
    return TRUE;
}

BOOL CDBDatabase::NewPassword(const std::string& oldPassword, const std::string& newPassword)
{
    try {
        SetPassword(oldPassword, newPassword);
        return TRUE;
    } catch (const CDaoException& e) {
        ReportDaoException(e);
        return FALSE;
    }
}

BOOL CDBDatabase::Compact(const std::string& path, const std::string& password)
{
    // The copy is written beside the file and replaces it atomically; a
    // failure at any step leaves the original as it was.
    try {
        DaoCompactDatabase(path, password);
        return TRUE;
    } catch (const CDaoException& e) {
        // "COMPACT" is no SQL: it takes the place of the statement in the general error text and
        // shows which operation failed. The transaction, import and export calls use such words
        // too.
        ReportDaoException(e, "COMPACT");
        return FALSE;
    }
}

// The callback receives the path of the copy. A false result of DaoCompactAndChange gives FALSE
// without a message from here, so a callback that refuses has to tell the user why itself; only an
// exception is reported here.
BOOL CDBDatabase::CompactAndChange(const std::string& path, const std::string& password,
                                   const std::function<BOOL(const std::string& copy)>& change)
{
    try {
        return DaoCompactAndChange(path, password, [&change](const std::string& copy) { return change(copy) != FALSE; })
                   ? TRUE
                   : FALSE;
    } catch (const CDaoException& e) {
        ReportDaoException(e, "COMPACT");
        return FALSE;
    }
}

BOOL CDBDatabase::BeginTrans()
{
    // The read-only exception is thrown inside this try so that it takes the same way as an engine
    // error: the catch below reports it, and code 3027 finds its German text in kDaoErrorTexts.
    try {
        // Every change of more than one row runs in a transaction: in a
        // database that can only be read it is refused before its first
        // step, once, instead of row by row.
        if (IsReadOnly())
            throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
        m_pWorkspace->BeginTrans();
        return TRUE;
    } catch (const CDaoException& e) {
        ReportDaoException(e, "BEGINTRANS");
        return FALSE;
    }
}

BOOL CDBDatabase::CommitTrans()
{
    try {
        m_pWorkspace->CommitTrans();
        return TRUE;
    } catch (const CDaoException& e) {
        ReportDaoException(e, "COMMITTRANS");
        return FALSE;
    }
}

BOOL CDBDatabase::Rollback()
{
    try {
        m_pWorkspace->Rollback();
        return TRUE;
    } catch (const CDaoException& e) {
        ReportDaoException(e, "ROLLBACK");
        return FALSE;
    }
}

// Undoes every open nesting level and returns how many were undone: 2 for a transaction begun
// inside another.
int CDBDatabase::RollbackAll()
{
    int count = 0;
    // The result of Rollback belongs to the condition: a rollback that fails may leave the depth
    // unchanged, and the loop would then repeat the same error message without end.
    while (m_pWorkspace && m_pWorkspace->GetTransactionDepth() > 0 && Rollback())
        ++count;
    return count;
}

namespace {

// Runs a statement and gives the rows it changed, or reports its error and
// gives -1.
template <class Run>
long RunReported(const std::string& sql, Run&& run)
{
    // run must return a long that is not negative, because callers read -1 as failure. Calls
    // without a row count return 0L for that reason. The sql argument is used only for the
    // message.
    try {
        return run();
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, sql);
        return -1;
    }
}

}  // namespace

// A statement that changes no rows is still a success: the count is 0 and the test is >= 0.
// Callers who need to know whether something changed must look at the count.
BOOL CDBDatabase::ExecuteSQL(const std::string& sql)
{
    m_nAffected = RunReported(sql, [&] {
        // Without dbFailOnError DAO would skip rows it cannot change and raise no error, and the
        // failure would look like a success with a smaller count.
        Execute(sql, dbFailOnError);
        return CDaoDatabase::GetRecordsAffected();
    });
    return m_nAffected >= 0;
}

// Works like the plain form, with the values passed beside the statement instead of written into
// it. CDBData::ExecuteChildSql, for example, writes Param0 in its SQL and passes the key as the
// single entry.
BOOL CDBDatabase::ExecuteSQL(const std::string& sql, const std::vector<CDaoValue>& params)
{
    m_nAffected = RunReported(sql, [&] {
        ExecuteWithParams(sql, params);
        return CDaoDatabase::GetRecordsAffected();
    });
    return m_nAffected >= 0;
}

// The whole batch is one RunReported call, so a failure gives one message and a count of -1, not
// one message per row.
BOOL CDBDatabase::ExecuteSQLRows(const std::string& sql, const std::vector<std::vector<CDaoValue>>& rows)
{
    m_nAffected = RunReported(sql, [&] {
        ExecuteWithParamsRows(sql, rows);
        return CDaoDatabase::GetRecordsAffected();
    });
    return m_nAffected >= 0;
}

// The return value says whether the query ran, found whether it met a row. found is written only
// on success, so a caller has to test the return value first.
BOOL CDBDatabase::FindsRow(const std::string& sql, const std::vector<CDaoValue>& params, BOOL& found)
{
    return RunReported(sql, [&] {
               found = FindsRowWithParams(sql, params);
               return 0L;
           }) >= 0;
}

BOOL CDBDatabase::SkipAutoNumbers(const std::string& table, long count)
{
    // The table name stands in for the statement, so the general error text shows which table was
    // concerned.
    return RunReported(table, [&] {
               CDaoDatabase::SkipAutoNumbers(table, count);
               return 0L;
           }) >= 0;
}

// key is written only on success. CDBData::AddMemoryRows puts it into the first row it inserts,
// while SkipAutoNumbers hands no key back.
BOOL CDBDatabase::NextAutoNumber(const std::string& table, long count, long& key)
{
    return RunReported(table, [&] {
               key = CDaoDatabase::NextAutoNumber(table, count);
               return 0L;
           }) >= 0;
}

BOOL CDBDatabase::ExecuteSQLCount(const std::string& sql, long& count)
{
    // count keeps its old value when the statement fails.
    if (!ExecuteSQL(sql))
        return FALSE;
    count = GetRecordsAffected();
    return TRUE;
}

BOOL CDBDatabase::DropTable(const std::string& name)
{
    const std::string sql = "DROP TABLE " + name;
    try {
        // Runs Execute directly instead of ExecuteSQL, because ExecuteSQL would report every error
        // before the code could be looked at. As a result m_nAffected is not changed here.
        Execute(sql, dbFailOnError);
        return TRUE;
    } catch (const CDaoException& e) {
        // This one code counts as success and shows no message, so ImportTextTable can go on after
        // it; any other error is reported with the statement.
        if (e.GetJetError() == 3376)
            return TRUE;
        ReportDaoException(e, sql);
        return FALSE;
    }
}

BOOL CDBDatabase::GetDaoErrorText(std::string& text, long errorNumber, const std::string& description)
{
    // The first row with the number decides. If its placeholders cannot be filled the answer is
    // FALSE, the same as for an unknown number, and no text with gaps is shown.
    for (const DaoErrorTextRow& row : kDaoErrorTexts) {
        if (row.nError != errorNumber)
            continue;
        if (row.nPlaceholders == 0) {
            text = row.pszText;
            return TRUE;
        }
        return FillDaoErrorPlaceholders(text, row.pszText, description, row.nPlaceholders);
    }
    return FALSE;
}

std::string CDBDatabase::BuildDaoErrorText(const CDaoException& e, const std::string& sql)
{
    // The errors of the class layer are answered first, since they need no engine error record.
    // The rest are looked up by the engine's code, and what has no text there gets the general
    // message with all details.
    switch (e.m_nAfxDaoError) {
    case AFX_DAO_ERROR_ENGINE_INITIALIZATION:
        return "Datenbank-Dateien wurden nicht ordnungsgemäß installiert!\nFühren Sie SETUP aus ...";
    case AFX_DAO_ERROR_DFX_BIND:
        return "Interner Fehler bei Datenbankzugriff (AFX_DAO_ERROR_DFX_BIND)!";
    case AFX_DAO_ERROR_OBJECT_NOT_OPEN:
        return "Interner Fehler bei Datenbankzugriff (AFX_DAO_ERROR_OBJECT_NOT_OPEN)!";
    default:
        break;
    }
    // There may be no error record: the table lookup is then skipped and the general text shows -1
    // for the numbers and "NV" for the strings.
    const CDaoErrorInfo* info = e.GetErrorInfo();
    std::string text;
    if (info && GetDaoErrorText(text, info->m_lErrorCode, info->m_strDescription))
        return text;
    return FormatSafe("Fehler beim Zugriff auf die Datenbank!\nVersuchen Sie, die Datenbank zu reparieren bzw. "
                      "wenden Sie sich bitte an den Hersteller ...\n\nFehlerbeschreibung:\nSCode=0x%X, "
                      "AfxDaoError=0x%X\nFehler-Code=%d, Quelle=%s, Hilfe=%d\nText=%s\nSQL='%s'",
                      static_cast<unsigned>(e.m_scode), static_cast<unsigned>(e.m_nAfxDaoError),
                      info ? static_cast<int>(info->m_lErrorCode) : -1, info ? info->m_strSource.c_str() : "NV",
                      info ? static_cast<int>(info->m_lHelpContext) : -1, info ? info->m_strDescription.c_str() : "NV",
                      sql.empty() ? "NV" : sql.c_str());
}

void CDBDatabase::ReportDaoException(const CDaoException& e, const std::string& sql)
{
    // Descriptions and statements may hold "%": the text is never a format.
    MessageBoxF(MB_ICONERROR, "%s", BuildDaoErrorText(e, sql).c_str());
}

// Describes a fixed-width file without a header row, one line per column, at most 255. A first
// column Name of width 30 gives "Col1=Name Char Width 30"; the numbering starts at 1 although the
// array starts at 0.
BOOL CDBDatabase::WriteSchemaIni(const std::string& schemaPath, const std::string& fileName,
                                 const CDBTextColumn* pColumns, UINT nCount)
{
    std::string text =
        "[" + fileName + "]\r\n" + "ColNameHeader=False\r\n" + "Format=FixedLength\r\n" + "CharacterSet=OEM\r\n";
    for (UINT i = 0; i < nCount && i < 255; ++i)
        text += "Col" + std::to_string(i + 1) + "=" + pColumns[i].pszName + " Char Width " +
                std::to_string(pColumns[i].nWidth) + "\r\n";
    COsAtomicWriter file;
    if (!file.Create(schemaPath, "schema")) {
        MessageBoxF(MB_ICONERROR, "Datei '%s' konnte nicht erstellt werden!", schemaPath.c_str());
        return FALSE;
    }
    // Both steps must succeed: a text that was written but not committed counts as a failure.
    if (!file.Write(text) || !file.Commit()) {
        MessageBoxF(MB_ICONERROR, "Datei '%s' konnte nicht beschrieben werden!", schemaPath.c_str());
        return FALSE;
    }
    return TRUE;
}

namespace {

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // Adds a slash only where one is needed: "data" and "a.txt" give "data/a.txt", "data/" gives
    // the same, and an empty folder leaves the bare file name.
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

std::vector<CDaoTextColumn> TextColumns(const CDBTextColumn* pColumns, UINT nCount)
{
    std::vector<CDaoTextColumn> columns;
    for (UINT i = 0; i < nCount; ++i)
        columns.push_back({pColumns[i].pszName, pColumns[i].nWidth});
    return columns;
}

}  // namespace

// Replaces the table with the contents of the file and leaves the number of rows read in
// m_nAffected for ConfirmImport. Dropping and loading share one transaction, so a failed import
// brings the previous table back.
BOOL CDBDatabase::ImportTextTable(const std::string& table, const std::string& folder, const std::string& fileName,
                                  const CDBTextColumn* pColumns, UINT nCount)
{
    const std::string schema = JoinPath(folder, "schema.ini");
    if (!BeginTrans())
        return FALSE;
    if (!DropTable(table) || !WriteSchemaIni(schema, fileName, pColumns, nCount)) {
        Rollback();
        return FALSE;
    }
    try {
        m_nAffected = DaoImportFixedWidth(*this, table, JoinPath(folder, fileName), TextColumns(pColumns, nCount));
    } catch (const CDaoException& e) {
        // The schema file is needed only during the import, so it is removed on the error path as
        // well as after success.
        std::remove(schema.c_str());
        ReportDaoException(e, "IMPORT " + fileName);
        Rollback();
        return FALSE;
    }
    std::remove(schema.c_str());
    const long nRows = m_nAffected;
    if (!CommitTrans()) {
        Rollback();
        return FALSE;
    }
    m_nAffected = nRows;
    return TRUE;
}

BOOL CDBDatabase::ExportTextTable(CProgressGuard& progress, const std::string& folder, const std::string& fileName,
                                  const std::string& source, const CDBTextColumn* pColumns, UINT nCount)
{
    // The file replaces one of that name only once complete (the atomic
    // writer of the database layer's text export).
    const std::string target = JoinPath(folder, fileName);
    const std::string schema = JoinPath(folder, "schema.ini");
    if (!WriteSchemaIni(schema, fileName, pColumns, nCount))
        return FALSE;
    long rows = 0;
    // The schema file already exists at this point, so a cancel has to remove it too.
    if (progress.IsCancelled()) {
        std::remove(schema.c_str());
        return FALSE;
    }
    try {
        rows = DaoExportFixedWidth(*this, target, source, TextColumns(pColumns, nCount));
    } catch (const CDaoException& e) {
        std::remove(schema.c_str());
        ReportDaoException(e, "EXPORT " + source);
        return FALSE;
    }
    std::remove(schema.c_str());
    m_nAffected = rows;
    // An export without rows counts as not done: the empty file is removed again and the user is
    // told why.
    if (rows == 0) {
        std::remove(target.c_str());
        MessageBoxF(MB_ICONINFORMATION, "Es sind keine Datensätze für den Export vorhanden!");
        return FALSE;
    }
    return TRUE;
}

// Runs the statements first and asks afterwards, inside the open transaction, so the summary shows
// real counts and No can still undo everything. It must follow ImportTextTable directly, because
// it takes the number of imported rows from the last count.
BOOL CDBDatabase::ConfirmImport(CProgressGuard& progress, const char* const* ppszStatements, UINT nStatements,
                                const char* pszSummaryFormat)
{
    // Read before the loop, since each ExecuteSQL replaces the count.
    const long nRows = GetRecordsAffected();
    if (nRows <= 0) {
        MessageBoxF(MB_ICONINFORMATION, "Import-Datei enthält keine Datensätze!");
        return FALSE;
    }
    if (progress.IsCancelled() || !BeginTrans())
        return FALSE;
    long counts[3] = {0, 0, 0};
    for (UINT i = 0; i < nStatements; ++i) {
        // A failed statement or a Step that answers no undoes the statements already run, so they
        // take effect together or not at all.
        if (!ExecuteSQL(ppszStatements[i]) || !progress.Step()) {
            Rollback();
            return FALSE;
        }
        // Only the first three counts go into the summary; later statements run without being
        // shown.
        if (i < 3)
            counts[i] = GetRecordsAffected();
    }
    char summary[1024];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // pszSummaryFormat may use up to four long values in this order. With 12 rows read and two
    // statements changing 5 and 7 rows, it gets 12, 5, 7 and 0. Text beyond 1023 characters is cut
    // off.
    std::snprintf(summary, sizeof summary, pszSummaryFormat, nRows, counts[0], counts[1], counts[2]);
#pragma GCC diagnostic pop
    // The loop ends only with a Yes: to the first question it commits, to the second it discards.
    // No to both asks the first again. The second button, No, is the default, so pressing Enter
    // neither commits nor discards by accident.
    for (;;) {
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s\n\nWollen Sie die Aktion durchführen?",
                        summary) == IDYES)
            return CommitTrans();
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        "Sind Sie sicher, dass Sie die importierten Daten verwerfen wollen?") == IDYES) {
            Rollback();
            return FALSE;
        }
    }
}

namespace {

// The folder and file checks of the text import and export.
BOOL CheckTextFileNames(std::string& folder, const std::string& fileName)
{
    if (folder.empty()) {
        MessageBoxF(MB_ICONERROR, "Es muss ein Pfadname angegeben werden!");
        return FALSE;
    }
    if (fileName.empty()) {
        MessageBoxF(MB_ICONERROR, "Es muss ein Dateiname angegeben werden!");
        return FALSE;
    }
    // The folder is changed in place because callers join it and the file name directly for the
    // progress text. JoinPath sees the separator and adds no second one.
    if (folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return TRUE;
}

}  // namespace

// The staging table is committed before ConfirmImport opens its own transaction. Declining
// therefore undoes only the caller's statements; ImportTabelle stays until the next import drops
// it.
BOOL CDBDatabase::ImportFromTextFile(CWnd* pWnd, const std::string& tableCaption, std::string folder,
                                     const std::string& fileName, const CDBTextColumn* pColumns, UINT nCount,
                                     const char* const* ppszStatements, UINT nStatements, const char* pszSummaryFormat)
{
    if (!CheckTextFileNames(folder, fileName))
        return FALSE;
    BOOL bDone = FALSE;
    long nRead = 0;
    {
        // The guard lives in its own block so that the progress display has ended before the
        // closing message appears.
        CProgressGuard progress(pWnd);
        const std::string quoted = "'" + folder + fileName + "'";
        const std::string line3 = "in Tabelle '" + tableCaption + "' ...";
        progress.SetDialogTexts("Importiere Datensätze aus", quoted.c_str(), line3.c_str());
        progress.ShowProgressBar(static_cast<int>(nStatements) + 2);
        progress.SetStatusText("Importiere Datensätze ...");
        if (ImportTextTable("ImportTabelle", folder, fileName, pColumns, nCount)) {
            // Kept now because the statements in ConfirmImport overwrite the count; the closing
            // message names the rows read from the file, not those of the last statement.
            nRead = GetRecordsAffected();
            bDone = ConfirmImport(progress, ppszStatements, nStatements, pszSummaryFormat);
        }
    }
    if (bDone) {
        MessageBoxF(MB_ICONINFORMATION, "%ld Datensätze erfolgreich importiert ...", nRead);
        return TRUE;
    }
    MessageBoxF(MB_ICONINFORMATION, "Keine Datensätze importiert ...");
    return FALSE;
}

BOOL CDBDatabase::ExportToTextFile(CWnd* pWnd, std::string folder, const std::string& fileName,
                                   const std::string& source, const CDBTextColumn* pColumns, UINT nCount)
{
    if (!CheckTextFileNames(folder, fileName))
        return FALSE;
    BOOL bDone = FALSE;
    {
        CProgressGuard progress(pWnd);
        const std::string line2 = "aus Tabelle '" + source + "' in";
        const std::string quoted = "'" + folder + fileName + "' ...";
        progress.SetDialogTexts("Exportiere Datensätze", line2.c_str(), quoted.c_str());
        progress.ShowProgressBar(2);
        progress.SetStatusText("Exportiere Datensätze ...");
        bDone = ExportTextTable(progress, folder, fileName, source, pColumns, nCount);
    }
    if (bDone) {
        // ExportTextTable stored the count and no statement has run since, so it can still be read
        // after the block.
        MessageBoxF(MB_ICONINFORMATION, "%ld Datensätze erfolgreich exportiert ...", GetRecordsAffected());
        return TRUE;
    }
    MessageBoxF(MB_ICONINFORMATION, "Keine Datensätze exportiert ...");
    return FALSE;
}

BOOL CheckDaoEngineRegistered()
{
    // Nothing is looked up: the answer is TRUE in every case.
    return TRUE;
}

std::string GetDllVersionReport()
{
    return DaoEngineVersionReport();
}
