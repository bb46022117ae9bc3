// CMbgmTotals: the totals of the mBGM rows that the file and the list
// print beside a row: the messages (employee rows) and the position sum of
// every package, and the sum of the positions that follow each row up to
// the next employee row (a message's position total). One pass over the
// data source gives them all, at the first field that asks; the data
// source is then put back on the row it stood on, by its bookmark. A run
// keeps one in its context, so that the fields of every row read them
// instead of walking the rows again.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDBData;

class CMbgmTotals {
public:
    // Counts the rows of the data source unless that is done; FALSE when a
    // move fails (the record has reported it; the next call tries again).
    BOOL Count(CDBData* pData);

    // The employee rows ("DN") and the positions ("VP", "XP") of the
    // package with this reference.
    LONG Messages(const std::string& package) const;
    LONGLONG Positions(const std::string& package) const;
    // The positions after the row of the bookmark up to the next employee
    // row; FALSE for a bookmark the pass did not see.
    BOOL PositionsAfter(long long bookmark, LONGLONG& nSum) const;

private:
    struct Package {
        LONG nMessages = 0;
        LONGLONG nPositions = 0;
    };
    BOOL m_bCounted = FALSE;
    std::unordered_map<std::string, Package> m_packages;
    // Per row in the data source's order: its bookmark and the positions
    // after it.
    std::vector<std::pair<long long, LONGLONG>> m_after;
};
