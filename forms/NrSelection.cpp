/*
 * Answers by linear search whether a record key was marked.
 */
#include "forms/NrSelection.h"

#include <algorithm>

BOOL CNrSelection::Contains(LONG nKey) const
{
    return std::find(m_numbers.begin(), m_numbers.end(), nKey) != m_numbers.end();
}
