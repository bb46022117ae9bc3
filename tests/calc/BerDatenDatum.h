// The dates of the statutory tables' tests: a day at midnight.
#pragma once

#include "values/DateTime.h"

inline CDateTime D(int y, int m, int d = 1)
{
    return CDateTime(y, m, d, 0, 0, 0, 0);
}
