/*
 * One walk over the rows fills two containers, and the getters then answer from memory. Count has
 * to return TRUE before their answers mean anything: a pass that broke off can leave part of the
 * packages behind and no list of the following positions. A later Count starts from empty
 * containers, and after a success it returns at once.
 */
#include "reports/MbgmTotals.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"

#include <algorithm>

namespace {

BOOL IsPositionMbgmTotals(const std::string& satzart)
{
    return satzart == "VP" || satzart == "XP";
}

}  // namespace

BOOL CMbgmTotals::Count(CDBData* pData)
{
    if (m_bCounted)
        return TRUE;
    long long here = 0;
    // The walk moves the caller's record, so its place is kept first.
    if (!pData->GetBookmark(here))
        return FALSE;
    m_packages.clear();
    m_after.clear();
    // Each row's kind, position amount and bookmark; only the columns
    // counted are loaded on the way.
    struct Row {
        long long bookmark;
        bool bEmployee;
        LONGLONG nPosition;
    };
    std::vector<Row> rows;
    pData->BeginLoadOnly({pData->FindField("Satzart"), pData->FindField("Paketreferenzwert"),
                          pData->FindField("VerrechPosBetrag")});
    BOOL bMoved = pData->MoveFirst();
    while (bMoved && !pData->IsEOF()) {
        Row row{0, false, 0};
        if (!pData->GetBookmark(row.bookmark)) {
            bMoved = FALSE;
            break;
        }
        const std::string satzart = ReadText(pData, "Satzart");
        row.bEmployee = satzart == "DN";
        if (IsPositionMbgmTotals(satzart))
            row.nPosition = ReadMoney(pData, "VerrechPosBetrag");
        // A row that adds nothing makes no entry; the getters answer 0 for an unknown package
        // anyway.
        if (row.bEmployee || row.nPosition != 0) {
            Package& package = m_packages[ReadText(pData, "Paketreferenzwert")];
            package.nMessages += row.bEmployee ? 1 : 0;
            package.nPositions += row.nPosition;
        }
        rows.push_back(row);
        bMoved = pData->MoveNext();
    }
    // The loop leaves by break rather than by return, so the column limit is lifted after a failed
    // move too.
    pData->EndLoadOnly();
    // The way back is tried even when the walk failed.
    if (!pData->MoveToBookmark(here) || !bMoved)
        return FALSE;
    // From the last row back: a row's sum is what follows it up to the next
    // employee row.
    m_after.resize(rows.size());
    LONGLONG nFollowing = 0;
    // The rows DN, VP 10, XP 5, DN, VP 7 get the sums 15, 5, 0, 7, 0.
    for (size_t i = rows.size(); i-- > 0;) {
        m_after[i] = {rows[i].bookmark, nFollowing};
        nFollowing = rows[i].bEmployee ? 0 : nFollowing + rows[i].nPosition;
    }
    // Sorted by bookmark for the binary search in PositionsAfter.
    std::sort(m_after.begin(), m_after.end());
    m_bCounted = TRUE;
    return TRUE;
}

LONG CMbgmTotals::Messages(const std::string& package) const
{
    const auto it = m_packages.find(package);
    return it == m_packages.end() ? 0 : it->second.nMessages;
}

LONGLONG CMbgmTotals::Positions(const std::string& package) const
{
    const auto it = m_packages.find(package);
    return it == m_packages.end() ? 0 : it->second.nPositions;
}

BOOL CMbgmTotals::PositionsAfter(long long bookmark, LONGLONG& nSum) const
{
    // Only the bookmarks are compared; the zero beside the wanted one plays no part.
    const auto it = std::lower_bound(m_after.begin(), m_after.end(), std::make_pair(bookmark, LONGLONG{0}),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it == m_after.end() || it->first != bookmark)
        return FALSE;
    nSum = it->second;
    return TRUE;
}
