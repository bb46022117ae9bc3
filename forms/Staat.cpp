/*
 * Looks up a country's texts by key; the three public lookups share Find, whose null result for an
 * unknown key they turn into empty text.
 */
#include "forms/Staat.h"

extern const STAAT_ROW g_Staat[];
extern const int g_nStaat;

CStaat::CStaat() : TKeyedComboTable(g_Staat, g_nStaat) {}

const STAAT_ROW* CStaat::Find(LONG key)
{
    return Row(FindKey(key));
}

const char* CStaat::FindText(LONG key)
{
    const STAAT_ROW* r = Find(key);
    return r ? r->pszText : "";
}

const char* CStaat::FindCode(LONG key)
{
    const STAAT_ROW* r = Find(key);
    return r ? r->pszCode : "";
}

const char* CStaat::FindIso3(LONG key)
{
    const STAAT_ROW* r = Find(key);
    return r ? r->pszIso3 : "";
}
