/*
 * Looks a key up in the country table and returns that country's code.
 */
#include "forms/ISOStaat.h"

extern const ISOSTAAT_ROW g_ISOStaat[];
extern const int g_nISOStaat;

CISOStaat::CISOStaat() : TKeyedComboTable(g_ISOStaat, g_nISOStaat) {}

const char* CISOStaat::FindCode(LONG key)
{
    const ISOSTAAT_ROW* r = Row(FindKey(key));
    return r ? r->pszCode : "";
}
