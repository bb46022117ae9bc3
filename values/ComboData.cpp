/*
 * Walks a code list row by row and maps keys to texts through the virtual GetKey, GetText and
 * GetCount, whose versions here describe an empty list. GetFirst and GetNext share one cursor per
 * object, so two walks over the same list cannot overlap.
 */
#include "values/ComboData.h"

const char* CComboData::GetFirst(LONG& key)
{
    m_Cursor = 0;
    return GetNext(key);
}

const char* CComboData::GetNext(LONG& key)
{
    // At the end key keeps its former value; only the null result tells.
    if (m_Cursor >= GetCount())
        return nullptr;
    const int row = m_Cursor++;
    key = GetKey(row);
    return GetDisplayText(row);
}

const char* CComboData::GetDisplayText(int row)
{
    return GetText(row);
}

const char* CComboData::GetText(int /*row*/)
{
    return nullptr;
}

LONG CComboData::GetKey(int /*row*/)
{
    return -1;
}

int CComboData::GetCount()
{
    return 0;
}

int CComboData::FindKey(LONG key)
{
    if (key == EMPTY_KEY)
        return -1;
    const int count = GetCount();
    // Lists whose keys are their row numbers answer without a search.
    if (key >= 0 && key < count && GetKey(key) == key)
        return key;
    for (int row = 0; row < count; ++row)
        if (GetKey(row) == key)
            return row;
    return -1;
}

const char* CComboData::GetTextByKey(LONG key)
{
    if (key == EMPTY_KEY)
        return nullptr;
    const int row = FindKey(key);
    return row < 0 ? nullptr : GetText(row);
}
