// Test support for the file operations of the document: a stand-in for the
// document over a real file, and employer databases of an older schema
// version, made from the new-employer fixture by undoing the schema steps
// from the current version down.
#pragma once

#include "db/DBDatabase.h"
#include "document/DocumentFile.h"

#include <functional>
#include <map>
#include <string>

class CTestDocumentFile : public CDocumentFile {
public:
    explicit CTestDocumentFile(std::string path) : m_path(std::move(path)) {}

    CDBDatabase& GetDBDatabase() override { return m_db; }
    std::string GetDatabasePath() const override { return m_path; }
    void SetDatabasePath(const std::string& path) override { m_path = path; }
    std::string GetDatabasePassword() const override;
    BOOL IsDatabaseOpen() override { return m_db.IsOpen(); }
    void CloseDatabase() override;
    void RememberPath() override { ++m_nRemembered; }
    // Opens the file and runs the version check; the login is the test's
    // (m_login, or anyone).
    BOOL OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password, BOOL noQuestion) override;

    std::function<BOOL(long userNr, const char* user, const char* password)> m_login;
    int m_nRemembered = 0;
    int m_nClosed = 0;
    int m_nOpened = 0;

private:
    std::string m_path;
    CDBDatabase m_db;
};

// A copy of the new-employer fixture at `path` brought back to schema
// version nVersion (195 to 215): without saved queries, relations and
// indexes (the upgrade re-creates them), with the columns, tables and
// default wage types of the later versions removed and the columns those
// versions dropped added again.
void MakeOldDatabase(const std::string& path, DWORD nVersion);

// The file's schema, each table with its columns and indexes in name order,
// for comparing a file that grew by upgrades with a new one.
std::string DescribeSchemaSorted(CDaoDatabase& db);
// Inserts a row with every required column at the zero of its type (dates
// 1 January 2019) except the values given as Jet SQL literals.
void InsertRow(CDBDatabase& db, const std::string& table, const std::map<std::string, std::string>& values);

// The file's bytes.
std::string ReadFileBytes(const std::string& path);
// The stored schema version, -1 when there is none.
long ReadVersion(const std::string& path);
