// The record object of a table for one task of the application: the live
// record of the table when one lives (the document keeps its records open
// while a database is open), otherwise a new one on the main database,
// opened for the task and released after it. Invalid when neither exists.
#pragma once

#include "db/DBData.h"

class CDBDatabase;

class CLiveRecord {
public:
    explicit CLiveRecord(WORD tableId);
    CLiveRecord(WORD tableId, CDBDatabase* database);
    ~CLiveRecord();
    CLiveRecord(const CLiveRecord&) = delete;
    CLiveRecord& operator=(const CLiveRecord&) = delete;

    explicit operator bool() const { return m_pRecord != nullptr; }
    CDBData* operator->() const { return m_pRecord; }
    CDBData* Get() const { return m_pRecord; }

private:
    CDBData* m_pRecord = nullptr;
    bool m_bOwned = false;
    bool m_bOpened = false;
};
