// CAbfrage: a saved query run once for a calculation, through a record
// object of its own on the given database, or the reader of a query record
// that someone else opened (a dialog's list). Inside an automatic run the
// record object of a query on the run's database is one the run keeps
// (CLaufKontext::NimmAbfrage): closed, with empty parameters, as a new one
// would be. The caller sets the parameters
// through handles on the record (CTypePtr by parameter number), opens it and
// reads the columns of the current row by name; NULL reads as 0 (the empty
// date for dates). Every member that fails has shown the database error and
// returns FALSE.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

class CDBData;
class CDBDatabase;
class CLaufKontext;
class CDaoValue;

class CAbfrage {
public:
    CAbfrage(WORD queryId, CDBDatabase* db);
    // Reads the current row of a record it does not own: the result columns
    // of a saved query, which its descriptor need not name.
    explicit CAbfrage(CDBData* query);
    ~CAbfrage();
    CAbfrage(const CAbfrage&) = delete;
    CAbfrage& operator=(const CAbfrage&) = delete;

    CDBData* Get() const { return m_pRecord; }
    BOOL Open();
    // Opens the query and calls lese on every row; FALSE when opening,
    // reading (lese answers FALSE) or moving on fails.
    BOOL JedeZeile(const std::function<BOOL()>& lese);
    // Opens the query, counts its rows and stands on the first row again.
    BOOL Zaehle(long& anzahl);
    BOOL IsEOF() const;
    BOOL MoveNext();
    BOOL Lese(const char* column, LONGLONG& value) const;
    BOOL Lese(const char* column, LONG& value) const;
    BOOL Lese(const char* column, CDateTime& value) const;
    BOOL Lese(const char* column, std::string& value) const;
    // A key column: the empty-key marker for NULL.
    BOOL LeseSchluessel(const char* column, LONG& value) const;
    // A flag column: 1 when set (not NULL and not 0).
    BOOL LeseFlag(const char* column, LONG& value) const;

private:
    BOOL LeseWert(const char* column, CDaoValue& value) const;

    std::unique_ptr<CDBData> m_pQuery;
    CDBData* m_pRecord;
    CLaufKontext* m_pLauf = nullptr;  // the run that lent the record object
};
