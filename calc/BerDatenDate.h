// The parts of a date that the period data look at.
#pragma once

#include "values/DateTime.h"

inline int BerDatenJahr(const CDateTime& date)
{
    return date.m_nYear;
}
inline int BerDatenMonat(const CDateTime& date)
{
    return date.m_nMonth;
}
inline int BerDatenTag(const CDateTime& date)
{
    return date.m_nDay;
}
