#include "forms/Staat.h"

extern const STAAT_ROW g_Staat[];
extern const int g_nStaat;

const char* CStaat::GetText(int row)
{
    return row >= 0 && row < g_nStaat ? g_Staat[row].pszText : nullptr;
}

LONG CStaat::GetKey(int row)
{
    return row >= 0 && row < g_nStaat ? row : -1;
}

int CStaat::GetCount()
{
    return g_nStaat;
}

const STAAT_ROW* CStaat::Find(LONG key)
{
    const int row = FindKey(key);
    return row < 0 ? nullptr : &g_Staat[row];
}

const char* CStaat::FindText(LONG key)
{
    const STAAT_ROW* p = Find(key);
    return p ? p->pszText : "";
}

const char* CStaat::FindCode(LONG key)
{
    const STAAT_ROW* p = Find(key);
    return p ? p->pszCode : "";
}

const char* CStaat::FindIso3(LONG key)
{
    const STAAT_ROW* p = Find(key);
    return p ? p->pszIso3 : "";
}
