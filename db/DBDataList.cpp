#include "db/DBDataList.h"

#include "db/DBData.h"

#include <algorithm>
#include <vector>

// The live records of each table, in the order of the chain. A record's
// table does not change while it lives. Tables are numbered up from the
// bottom and saved queries down from the top of the id range: each end has
// a place per id, so that finding a table's record reads no hash chain.
struct CDBDataList::TTables {
    std::vector<std::vector<CDBData*>> low;
    std::vector<std::vector<CDBData*>> high;

    // The records of the table; null for a table with none so far.
    const std::vector<CDBData*>* Find(WORD nTableId) const
    {
        const auto& side = nTableId < 0x8000 ? low : high;
        const size_t nPlace = Place(nTableId);
        return nPlace < side.size() ? &side[nPlace] : nullptr;
    }
    std::vector<CDBData*>& Records(WORD nTableId)
    {
        auto& side = nTableId < 0x8000 ? low : high;
        const size_t nPlace = Place(nTableId);
        if (nPlace >= side.size())
            side.resize(nPlace + 1);
        return side[nPlace];
    }
    static size_t Place(WORD nTableId) { return nTableId < 0x8000 ? nTableId : 0xFFFF - nTableId; }
};

CDBDataList::CDBDataList() : m_pTables(std::make_unique<TTables>()) {}

CDBDataList::~CDBDataList() = default;

CDBData* CDBDataList::Find(WORD nTableId, BYTE n) const
{
    const std::vector<CDBData*>* records = m_pTables->Find(nTableId);
    return records && n < records->size() ? (*records)[n] : nullptr;
}

CDBData* CDBDataList::GetFirst()
{
    m_pCursor = m_pHead;
    return m_pCursor;
}

CDBData* CDBDataList::GetNext()
{
    if (m_pCursor)
        m_pCursor = m_pCursor->m_pNext;
    return m_pCursor;
}

int CDBDataList::GetCount() const
{
    int n = 0;
    for (CDBData* p = m_pHead; p; p = p->m_pNext)
        ++n;
    return n;
}

BOOL CDBDataList::Contains(const CDBData* pRecord) const
{
    for (CDBData* p = m_pHead; p; p = p->m_pNext) {
        if (p == pRecord)
            return TRUE;
    }
    return FALSE;
}

void CDBDataList::Append(CDBData* pRecord)
{
    pRecord->m_pNext = nullptr;
    CDBData** ppLink = &m_pHead;
    while (*ppLink)
        ppLink = &(*ppLink)->m_pNext;
    *ppLink = pRecord;
    m_pTables->Records(pRecord->GetTableId()).push_back(pRecord);
}

void CDBDataList::Remove(CDBData* pRecord)
{
    for (CDBData** ppLink = &m_pHead; *ppLink; ppLink = &(*ppLink)->m_pNext) {
        if (*ppLink == pRecord) {
            *ppLink = pRecord->m_pNext;
            if (m_pCursor == pRecord)
                m_pCursor = pRecord->m_pNext;
            pRecord->m_pNext = nullptr;
            std::vector<CDBData*>& records = m_pTables->Records(pRecord->GetTableId());
            if (const auto it = std::find(records.begin(), records.end(), pRecord); it != records.end())
                records.erase(it);
            return;
        }
    }
}
