// The values of a settings key, read one by one in their order.
#pragma once

#include "platform/registry/Registry.h"

#include <string>

inline RegValueList RegistryValues(RegHive hive, const std::string& key)
{
    RegValueList values;
    std::string name;
    RegValue value;
    for (DWORD i = 0; CRegistry::EnumValue(hive, key, i, name, value); ++i)
        values.emplace_back(name, value);
    return values;
}
