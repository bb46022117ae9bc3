#include "forms/ISOStaat.h"

extern const ISOSTAAT_ROW g_ISOStaat[];
extern const int g_nISOStaat;

const char* CISOStaat::GetText(int row)
{
    return row >= 0 && row < g_nISOStaat ? g_ISOStaat[row].pszText : nullptr;
}

LONG CISOStaat::GetKey(int row)
{
    return row >= 0 && row < g_nISOStaat ? g_ISOStaat[row].nKey : -1;
}

int CISOStaat::GetCount()
{
    return g_nISOStaat;
}

const char* CISOStaat::FindCode(LONG key)
{
    const int row = FindKey(key);
    return row < 0 ? "" : g_ISOStaat[row].pszCode;
}
