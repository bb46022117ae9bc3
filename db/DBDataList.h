// CDBDataList: the process-wide list of live CDBData records, singly linked
// through the records themselves, in construction order (new records are
// appended at the end). It owns nothing; records unlink themselves when
// they are destroyed. User-interface thread only.
//
// Beside the chain it keeps the records of each table in the same order, so
// that the look-up of a table's record (many per payroll record, with the
// program's hundred-odd live records) goes straight to it instead of
// walking the chain.
#pragma once

#include "platform/base/WinTypes.h"

#include <memory>

class CDBData;

class CDBDataList {
public:
    CDBDataList();
    ~CDBDataList();
    CDBDataList(const CDBDataList&) = delete;
    CDBDataList& operator=(const CDBDataList&) = delete;

    // The n-th (from 0) live record of the table, or null.
    CDBData* Find(WORD nTableId, BYTE n = 0) const;
    CDBData* GetFirst();
    CDBData* GetNext();
    // The head, for walks that must not move the list cursor.
    CDBData* GetHead() const { return m_pHead; }
    int GetCount() const;
    BOOL Contains(const CDBData* pRecord) const;
    void Append(CDBData* pRecord);
    void Remove(CDBData* pRecord);

private:
    struct TTables;

    CDBData* m_pHead = nullptr;
    CDBData* m_pCursor = nullptr;
    std::unique_ptr<TTables> m_pTables;
};

// The list of the process.
CDBDataList& GetDBDataList();
// The n-th live record of a table on the process-wide list.
CDBData* FindDBData(WORD nTableId, BYTE n = 0);
