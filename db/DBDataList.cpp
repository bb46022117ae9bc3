#include "db/DBDataList.h"

#include "db/DBData.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

// The live records of each table, in the order of the chain. A record's
// table does not change while it lives.
struct CDBDataList::TTables {
    std::unordered_map<WORD, std::vector<CDBData*>> byId;
};

CDBDataList::CDBDataList() : m_pTables(std::make_unique<TTables>()) {}

CDBDataList::~CDBDataList() = default;

CDBData* CDBDataList::Find(WORD nTableId, BYTE n) const
{
    const auto it = m_pTables->byId.find(nTableId);
    if (it == m_pTables->byId.end() || n >= it->second.size())
        return nullptr;
    return it->second[n];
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
    m_pTables->byId[pRecord->GetTableId()].push_back(pRecord);
}

void CDBDataList::Remove(CDBData* pRecord)
{
    for (CDBData** ppLink = &m_pHead; *ppLink; ppLink = &(*ppLink)->m_pNext) {
        if (*ppLink == pRecord) {
            *ppLink = pRecord->m_pNext;
            if (m_pCursor == pRecord)
                m_pCursor = pRecord->m_pNext;
            pRecord->m_pNext = nullptr;
            std::vector<CDBData*>& records = m_pTables->byId[pRecord->GetTableId()];
            if (const auto it = std::find(records.begin(), records.end(), pRecord); it != records.end())
                records.erase(it);
            return;
        }
    }
}
