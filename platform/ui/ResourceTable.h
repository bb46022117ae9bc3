// The program's resources of one kind (menus, accelerator tables, toolbars),
// registered once by id at start-up like the entries of a resource script;
// a later registration of the same id replaces the earlier one.
#pragma once

#include "platform/base/WinTypes.h"

#include <map>

template <class T>
std::map<UINT, T>& ResourceTable()
{
    static std::map<UINT, T> table;
    return table;
}

template <class T>
void RegisterResource(UINT id, const T& resource)
{
    ResourceTable<T>()[id] = resource;
}

// The resource of the id, or null.
template <class T>
const T* FindResource(UINT id)
{
    auto it = ResourceTable<T>().find(id);
    return it == ResourceTable<T>().end() ? nullptr : &it->second;
}
