#include "forms/BIC.h"

extern const BIC_ROW g_BIC[];
extern const int g_nBIC;

int CBIC::GetCount()
{
    return g_nBIC;
}

const char* CBIC::GetColumnText(int row, int column)
{
    if (row < 0 || row >= g_nBIC)
        return nullptr;
    const BIC_ROW& r = g_BIC[row];
    return column == 2 ? r.pszName : column == 3 ? r.pszOrt : r.pszBIC;
}

LONG CBIC::GetBLZ(int row)
{
    return row >= 0 && row < g_nBIC ? g_BIC[row].nBLZ : 0;
}
