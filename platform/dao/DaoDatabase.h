// One employer database file. The file is opened through the engine behind
// this layer; the rest of the program sees tables, indexes, relations, saved
// queries, recordsets and Jet SQL.
//
// Storage rules: text columns compare and sort case-insensitively and
// German-aware; dates are ISO text; money is the integer count of
// ten-thousandths; booleans are 0/-1; NULL stands for every empty value.
// Every SQL text goes through TranslateJetSql first, so callers write Jet SQL.
// The database password is checked on open against a salted digest kept in
// the file; new files are created readable for their owner only.
// Every member throws CDaoException on failure.
#pragma once

#include "platform/dao/DaoDefs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDaoWorkspace;
class CDaoEngine;

// The file as one connection sees it inside a transaction: two valid equal
// stamps mean that nothing was written through the connection, rolled back or
// committed in between, so a read made then gives what it gave before (no
// other connection can change the file under a transaction). Outside a
// transaction no stamp is valid, nor in one not begun through the
// workspace's levels.
struct CDaoChangeStamp {
    unsigned generation = 0;
    unsigned long long transaction = 0;
    long long changes = -1;
    bool IsValid() const { return changes >= 0; }
    bool operator==(const CDaoChangeStamp&) const = default;
};

class CDaoDatabase {
public:
    explicit CDaoDatabase(CDaoWorkspace* pWorkspace = nullptr);
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;
    virtual ~CDaoDatabase();

    // connect: empty or ";PWD=<password>". A wrong password is Jet error 3031,
    // a missing file or a folder 3024, a missing folder 3044, a file that is
    // not one of ours (an empty one included) 3343 and stays untouched, a
    // file without read permission 3051, a damaged file 3049, a file held
    // exclusively elsewhere (or, for exclusive, open elsewhere) 3045. Every
    // one names the file. Opening for writing removes the temporary files
    // that killed processes left in the file's folder (TemporaryFile.h).
    virtual void Open(const std::string& path, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      const std::string& connect = "");
    // Creates a new, empty file (mode 0600); an existing file is error 3204,
    // a missing folder 3044. Only creation writes the layer's own tables.
    virtual void Create(const std::string& path, const std::string& locale = dbLangGeneral, int nOptions = 0);
    virtual void Close();
    BOOL IsOpen() const;
    // TRUE for a file open for reading only, or one the engine cannot write
    // (its header marks it read-only; its folder takes no journal): every
    // change is error 3027.
    BOOL IsReadOnly() const;
    const std::string& GetName() const { return m_strName; }

    // Runs one statement; with dbFailOnError (the program's only use) a
    // statement that fails on any row changes nothing.
    virtual void Execute(const std::string& sql, int nOptions = dbFailOnError);
    // One data statement (INSERT, UPDATE, DELETE) with the values of
    // Param0, Param1, ...: the same text runs again without being parsed
    // again, whatever the values.
    void ExecuteWithParams(const std::string& sql, const std::vector<CDaoValue>& params);
    // The same statement once for each row of values, in their order; the
    // rows affected are added up. A row that fails stops the rest (the rows
    // before it stay written, as after so many ExecuteWithParams).
    void ExecuteWithParamsRows(const std::string& sql, const std::vector<std::vector<CDaoValue>>& rows);
    long GetRecordsAffected() const { return m_nRecordsAffected; }
    // Whether a SELECT with the values of Param0, Param1, ... finds a row;
    // like ExecuteWithParams, the same text runs again without being parsed
    // again. Any other statement is error 3129 and runs not.
    BOOL FindsRowWithParams(const std::string& sql, const std::vector<CDaoValue>& params);
    // The next rows added to the AutoNumber table get keys count higher, as
    // if count rows had been added and deleted again (a table whose keys
    // are taken again after a delete, or no such table: nothing changes).
    // Inside the caller's transaction.
    void SkipAutoNumbers(const std::string& table, long count);
    // The key the next row added to the AutoNumber table gets after
    // SkipAutoNumbers(table, count): a row added with it as its key leaves
    // the table as the skip and an added row would. 0 when the skip changes
    // nothing (see there).
    long NextAutoNumber(const std::string& table, long count);
    // The state of the file now (see CDaoChangeStamp).
    CDaoChangeStamp GetChangeStamp() const;

    // Changes the database password (3031 when the old one is wrong).
    void SetPassword(const std::string& oldPassword, const std::string& newPassword);

    // Table definitions (system tables carry dbSystemObject).
    short GetTableDefCount();
    void GetTableDefInfo(int index, CDaoTableDefInfo& info);
    BOOL HasTableDef(const std::string& name);

    // Saved queries, kept in the file.
    short GetQueryDefCount();
    void GetQueryDefInfo(int index, CDaoQueryDefInfo& info);
    void GetQueryDefInfo(const std::string& name, CDaoQueryDefInfo& info);  // 3265 when missing
    void CreateQueryDef(const std::string& name, const std::string& sql);   // 3012 when it exists
    void DeleteQueryDef(const std::string& name);                           // 3265 when missing

    // Relations: referential integrity without cascades.
    short GetRelationCount();
    void GetRelationInfo(int index, CDaoRelationInfo& info);
    void CreateRelation(const CDaoRelationInfo& info);  // 3012 when the name exists
    void DeleteRelation(const std::string& name);       // 3265 when missing

    // Copies the rows of sourceSql into a new table of another database file
    // (created when missing; empty: this file); the file's path never becomes
    // SQL text. A stored table as source keeps its column types.
    void CopyIntoFile(const std::string& targetPath, const std::string& targetTable, const std::string& sourceSql);

    CDaoWorkspace* m_pWorkspace;

    // The engine connection; only the layer's own classes use it.
    CDaoEngine& Engine() const;

private:
    void OpenFile(const std::string& path, BOOL bExclusive, BOOL bReadOnly, const std::string& password, BOOL bCreate);

    std::unique_ptr<CDaoEngine> m_engine;
    std::string m_strName;
    std::string m_strConnect;
    long m_nRecordsAffected = 0;
};

// Compacts the closed file at path in place: the copy is written beside the
// file and replaces it in one atomic rename, so a failure at any step leaves
// the original untouched. The compacted file is its owner's only (0600),
// whatever the mode of the file it replaces. 3031 when the password is
// wrong. The leftovers of killed processes in the folder go first.
void DaoCompactDatabase(const std::string& path, const std::string& password);

// The compaction with a change in the middle: the compacted copy is handed
// to change (which opens, changes and closes it again) while the file itself
// stays open exclusively, and it replaces the file only when change returns
// true. Otherwise, and after any failure, the file is left byte for byte as
// it was and the copy is removed; false when change refused.
bool DaoCompactAndChange(const std::string& path, const std::string& password,
                         const std::function<bool(const std::string& copy)>& change);

// Table-type recordsets keep one read of the file running across the
// consecutive moves of one command; it holds off other workstations' writes
// until it ends. Any write or other SQL on the database ends it, and the
// program calls this whenever it is back in its message loop: it ends the
// reads of every database the calling thread opened. The recordsets go on
// from their current row.
void DaoReleaseReads();

// The report of the engine library the program runs on: one line per required
// library with its required and found version, "ok" or "Warnung", and the
// path it was loaded from.
std::string DaoEngineVersionReport();

// Test seam: runs right before the compacted copy replaces the original. A
// hook that throws stands for a full disk, one that kills the process for a
// crash at the worst moment; an empty one removes it.
void DaoSetCompactBeforeReplace(std::function<void()> hook);
