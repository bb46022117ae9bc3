/*
 * Searches and extends the two sum lists of a run. Each search or append moves the cursor of its
 * own list only, and the getters read the pair list's cursor.
 */
#include "reports/fields/ReportSumList.h"

BOOL CReportSumList::FindPair(LONG nKey1, LONG nKey2)
{
    return m_pairs.Find([=](const CReportPairNode& n) { return n.nKey1 == nKey1 && n.nKey2 == nKey2; });
}

CReportPairNode* CReportSumList::AddPair(LONG nKey1, LONG nKey2)
{
    // No check for an existing pair: FindPair stops at the first match and would never reach a
    // duplicate.
    CReportPairNode* node = m_pairs.Append();
    node->nKey1 = nKey1;
    node->nKey2 = nKey2;
    return node;
}

BOOL CReportSumList::FindKeyLarge(LONG nKey)
{
    return m_large.Find([nKey](const CLohnkontoSums& n) { return n.nKey == nKey; });
}

CLohnkontoSums* CReportSumList::AddLarge(LONG nKey)
{
    CLohnkontoSums* node = m_large.Append();
    node->nKey = nKey;
    return node;
}

LONGLONG CReportSumList::GetSum1() const
{
    // A failed FindPair leaves the cursor null, so the sum is 0, not the previous node's.
    return m_pairs.Cursor() ? m_pairs.Cursor()->nSum1 : 0;
}

LONGLONG CReportSumList::GetSum2() const
{
    return m_pairs.Cursor() ? m_pairs.Cursor()->nSum2 : 0;
}

LONGLONG CReportSumList::GetTotal() const
{
    return m_pairs.Cursor() ? m_pairs.Cursor()->nTotal : 0;
}

LONGLONG CReportSumList::GetSum4() const
{
    return m_pairs.Cursor() ? m_pairs.Cursor()->nSum4 : 0;
}
