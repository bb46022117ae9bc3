#include "forms/Gemeinde.h"

extern const GEMEINDE_ROW g_Gemeinde[];
extern const int g_nGemeinde;

const char* CGemeinde::GetText(int row)
{
    return row >= 0 && row < g_nGemeinde ? g_Gemeinde[row].pszName : nullptr;
}

LONG CGemeinde::GetKey(int row)
{
    return row >= 0 && row < g_nGemeinde ? g_Gemeinde[row].nCode : -1;
}

int CGemeinde::GetCount()
{
    return g_nGemeinde;
}

std::string CGemeinde::FormatRow(int row)
{
    if (row < 0 || row >= g_nGemeinde)
        return std::string();
    return std::to_string(g_Gemeinde[row].nCode);
}

std::string CGemeinde::FormatRowAlt(int row)
{
    if (row < 0 || row >= g_nGemeinde)
        return std::string();
    const GEMEINDE_ROW& r = g_Gemeinde[row];
    return std::to_string(r.nCode) + '\t' + std::to_string(r.nPLZ) + '\t' + r.pszName + '\t' +
           std::to_string(r.nOrt) + '\t' + r.pszOrt;
}
