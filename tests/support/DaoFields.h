// A field of a table the tests build through the DAO layer.
#pragma once

#include "platform/dao/DaoDefs.h"

#include <string>

inline CDaoFieldInfo DaoField(const std::string& name, short nType, long lSize, long lAttributes = 0)
{
    CDaoFieldInfo info;
    info.m_strName = name;
    info.m_nType = nType;
    info.m_lSize = lSize;
    info.m_lAttributes = lAttributes;
    return info;
}
