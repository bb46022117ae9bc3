// A record number as the text of a field value or of an SQL statement, as
// the payroll dialog tests seed their records and query them.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

inline std::string S(LONG n)
{
    return std::to_string(n);
}
