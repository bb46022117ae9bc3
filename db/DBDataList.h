// CDBDataList: the process-wide list of live CDBData records, singly linked
// through the records themselves, in construction order (new records are
// appended at the end). It owns nothing; records unlink themselves when
// they are destroyed. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;

class CDBDataList {
public:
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
    CDBData* m_pHead = nullptr;
    CDBData* m_pCursor = nullptr;
};

// The list of the process.
CDBDataList& GetDBDataList();
// The n-th live record of a table on the process-wide list.
CDBData* FindDBData(WORD nTableId, BYTE n = 0);
