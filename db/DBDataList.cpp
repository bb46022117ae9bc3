#include "db/DBDataList.h"

#include "db/DBData.h"

CDBData* CDBDataList::Find(WORD nTableId, BYTE n) const
{
    for (CDBData* p = m_pHead; p; p = p->m_pNext) {
        if (p->GetTableId() == nTableId && n-- == 0)
            return p;
    }
    return nullptr;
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
}

void CDBDataList::Remove(CDBData* pRecord)
{
    for (CDBData** ppLink = &m_pHead; *ppLink; ppLink = &(*ppLink)->m_pNext) {
        if (*ppLink == pRecord) {
            *ppLink = pRecord->m_pNext;
            if (m_pCursor == pRecord)
                m_pCursor = pRecord->m_pNext;
            pRecord->m_pNext = nullptr;
            return;
        }
    }
}
