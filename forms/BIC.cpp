/*
 * Serves the generated bank table by row, turning the null that Row gives outside it into null
 * text or code 0.
 */
#include "forms/BIC.h"

extern const BIC_ROW g_BIC[];
extern const int g_nBIC;

CBIC::CBIC() : TComboTable(g_BIC, g_nBIC) {}

const char* CBIC::GetColumnText(int row, int column)
{
    const BIC_ROW* r = Row(row);
    if (!r)
        return nullptr;
    return column == 2 ? r->pszName : column == 3 ? r->pszOrt : r->pszBIC;
}

LONG CBIC::GetBLZ(int row)
{
    const BIC_ROW* r = Row(row);
    return r ? r->nBLZ : 0;
}
