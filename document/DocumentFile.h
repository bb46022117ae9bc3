// What the operations on the database file as a whole (version check and
// upgrade, repair, export, backup and restore) need of the document that
// owns the file: its one connection, the path and password of the file, and
// the document's own steps to close, remember and open it. The program's
// document implements it; tests use a small stand-in over a real file.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBDatabase;

class CDocumentFile {
public:
    virtual ~CDocumentFile() = default;

    // The document's connection; it exists for the document's whole life and
    // is open while a database is open.
    virtual CDBDatabase& GetDBDatabase() = 0;
    virtual std::string GetDatabasePath() const = 0;
    virtual void SetDatabasePath(const std::string& path) = 0;
    // The configured database password that every open, compaction and
    // creation passes.
    virtual std::string GetDatabasePassword() const = 0;

    virtual BOOL IsDatabaseOpen() = 0;
    // Closes the open database and leaves the document in the state without
    // one; nothing happens when none is open.
    virtual void CloseDatabase() = 0;
    // Records the path as the document's own and in the recent-file list.
    virtual void RememberPath() = 0;
    // The document's whole open of the database at its path: the version
    // check, the login (userNr -1 or 0: the login asks, or checks user and
    // password when both are given) and the state of an open database.
    virtual BOOL OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password, BOOL noQuestion) = 0;
};
