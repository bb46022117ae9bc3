// CDBDatabase: the program's connection to one employer database file.
//
// Every member catches the database layer's exceptions, reports them through
// ReportDaoException (an error box with a friendly German text for the Jet
// errors a user can cause, the full technical text otherwise) and returns
// FALSE, or -1 for counts; nothing above this class sees a CDaoException
// unless it calls the recordsets directly. Transactions nest (BeginTrans /
// CommitTrans / Rollback) and span every record of the connection.
//
// Every open, compact and creation passes the database password; the file
// keeps only a salted digest of it.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoWorkspace.h"

#include <functional>
#include <memory>
#include <string>

struct CDBIndexDef;
class CProgressGuard;
class CWnd;

// One column of a fixed-width text file (text import and export).
struct CDBTextColumn {
    const char* pszName;
    UINT nWidth;
};

class CDBDatabase : public CDaoDatabase {
public:
    explicit CDBDatabase(const char* pszWorkspaceName = nullptr);
    ~CDBDatabase() override;

    // Connection.
    BOOL OpenDatabase(const std::string& path, const std::string& password, BOOL bExclusive, BOOL bReadOnly = FALSE);
    void Close() override;
    BOOL CreateDatabase(const std::string& path, const std::string& password, int nOptions = 0);
    BOOL NewPassword(const std::string& oldPassword, const std::string& newPassword);
    // Compacts the closed file; TRUE only when every file step succeeded.
    static BOOL Compact(const std::string& path, const std::string& password);
    // Compacts the closed file into a copy and lets change work on the copy
    // (open, change, commit, close); the copy replaces the file only when
    // change returned TRUE, and the file is held exclusively meanwhile. A
    // refused change or any failure leaves the file byte for byte as it was.
    // change reports its own failures.
    static BOOL CompactAndChange(const std::string& path, const std::string& password,
                                 const std::function<BOOL(const std::string& copy)>& change);
    // Always FALSE here: no server connections (recordsets read it).
    BOOL IsODBC() const { return m_bODBC; }

    // Transactions and SQL. A database that can only be read (IsReadOnly)
    // refuses to begin a transaction with error 3027.
    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();
    // Rolls back every transaction still open, innermost first (after a
    // command ended by an error in its middle); the number rolled back.
    int RollbackAll();
    BOOL ExecuteSQL(const std::string& sql);
    // A data statement with the values of Param0, Param1, ... (see
    // CDaoDatabase::ExecuteWithParams); errors are reported as ExecuteSQL's.
    BOOL ExecuteSQL(const std::string& sql, const std::vector<CDaoValue>& params);
    // The same statement once for each row of values
    // (CDaoDatabase::ExecuteWithParamsRows); errors are reported as
    // ExecuteSQL's.
    BOOL ExecuteSQLRows(const std::string& sql, const std::vector<std::vector<CDaoValue>>& rows);
    long GetRecordsAffected() const { return m_nAffected; }
    // Whether a SELECT with the values of Param0, Param1, ... finds a row
    // (CDaoDatabase::FindsRowWithParams); FALSE after reporting an error.
    BOOL FindsRow(const std::string& sql, const std::vector<CDaoValue>& params, BOOL& found);
    BOOL ExecuteSQLCount(const std::string& sql, long& count);
    // The next rows of the AutoNumber table get keys count higher, as if
    // count rows had been added and deleted (CDaoDatabase::SkipAutoNumbers);
    // errors are reported as ExecuteSQL's.
    BOOL SkipAutoNumbers(const std::string& table, long count);
    // The key of the next row after such a skip (CDaoDatabase::NextAutoNumber);
    // errors are reported as ExecuteSQL's.
    BOOL NextAutoNumber(const std::string& table, long count, long& key);
    BOOL DropTable(const std::string& name);

    // Schema steps (defined with the schema extras).
    BOOL CreateTables(BOOL bSeed);
    BOOL CreateIndexes();
    BOOL CreateIndex(const CDBIndexDef& def);
    // An index the file has under that name is left as it is.
    BOOL CreateIndexIfMissing(const CDBIndexDef& def);
    BOOL CreateQueryDef(const char* pszName, const char* pszSql);
    BOOL CreateQueryDefByName(const char* pszName);
    BOOL DropQueryDef(const char* pszName);
    BOOL DropIndexes();
    BOOL DropQueryDefs();
    BOOL DropRelationsAndIndexes();

    // Error report. sql: the statement or label that failed (may be empty).
    static void ReportDaoException(const CDaoException& e, const std::string& sql = "");
    // The text ReportDaoException shows.
    static std::string BuildDaoErrorText(const CDaoException& e, const std::string& sql);
    static BOOL GetDaoErrorText(std::string& text, long errorNumber, const std::string& description);

    // Fixed-width text files (read and written by the layer itself; the file
    // path is never part of an SQL text).
    static BOOL WriteSchemaIni(const std::string& schemaPath, const std::string& fileName,
                               const CDBTextColumn* pColumns, UINT nCount);
    // Replaces the work table with the rows of the file, in one transaction;
    // GetRecordsAffected gives the rows read.
    BOOL ImportTextTable(const std::string& table, const std::string& folder, const std::string& fileName,
                         const CDBTextColumn* pColumns, UINT nCount);
    // Writes the rows of a table or query to the file; a source without rows
    // leaves no file behind. GetRecordsAffected gives the rows written.
    BOOL ExportTextTable(CProgressGuard& progress, const std::string& folder, const std::string& fileName,
                         const std::string& source, const CDBTextColumn* pColumns, UINT nCount);
    // Runs the statements that take over the imported rows in one transaction
    // and commits when the user confirms the summary.
    BOOL ConfirmImport(CProgressGuard& progress, const char* const* ppszStatements, UINT nStatements,
                       const char* pszSummaryFormat);
    BOOL ImportFromTextFile(CWnd* pWnd, const std::string& tableCaption, std::string folder,
                            const std::string& fileName, const CDBTextColumn* pColumns, UINT nCount,
                            const char* const* ppszStatements, UINT nStatements, const char* pszSummaryFormat);
    BOOL ExportToTextFile(CWnd* pWnd, std::string folder, const std::string& fileName, const std::string& source,
                          const CDBTextColumn* pColumns, UINT nCount);

    CDaoWorkspace* GetWorkspace() const { return m_pWorkspace; }

private:
    std::unique_ptr<CDaoWorkspace> m_privateWorkspace;
    BOOL m_bODBC = FALSE;
    long m_nAffected = 0;
};

BOOL FillDaoErrorPlaceholders(std::string& text, const std::string& templ, const std::string& description, int count);

// Always TRUE: the database engine is part of the program.
BOOL CheckDaoEngineRegistered();
// The report of the database engine library the program runs on, one line
// per required library (see the error-check dialog).
std::string GetDllVersionReport();
