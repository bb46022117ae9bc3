// The record objects a test leaves on the process-wide list. Records built
// alone around an employee or a fund keep each other alive: the fund has
// the list of its contribution accounts as a child, and each account refers
// back to the fund. Left on the list they would reach the next test's
// closed database, so a test deletes what it added.
#pragma once

#include <set>

class CDBData;

class CLeftoverRecords {
public:
    // Remembers the records alive now.
    CLeftoverRecords();
    // Deletes every record added since.
    void Delete();

private:
    std::set<CDBData*> m_before;
};
