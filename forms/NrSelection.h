// CNrSelection: the record numbers a selection list hands back to the one
// that opened it (for a payroll run, a report, a bulk operation): the keys
// of the marked records, how many rows the list showed, and whether the
// user took them all (every row shown selected and no search text).
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CNrSelection {
public:
    std::vector<LONG> m_numbers;
    UINT m_nShown = 0;
    BOOL m_bAll = FALSE;

    UINT GetCount() const { return static_cast<UINT>(m_numbers.size()); }
    BOOL Contains(LONG nKey) const;
};
