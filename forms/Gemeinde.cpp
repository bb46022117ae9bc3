/*
 * Serves the municipality list from a constant table and formats a row as its code alone or as a
 * full tab-separated line.
 */
#include "forms/Gemeinde.h"

extern const GEMEINDE_ROW g_Gemeinde[];
extern const int g_nGemeinde;

CGemeinde::CGemeinde() : TKeyedComboTable(g_Gemeinde, g_nGemeinde) {}

std::string CGemeinde::FormatRow(int row)
{
    const GEMEINDE_ROW* r = Row(row);
    return r ? std::to_string(r->nCode) : std::string();
}

// An empty locality number keeps its tab, so an existing row has five columns and the locality
// name stays in the fifth.
std::string CGemeinde::FormatRowAlt(int row)
{
    const GEMEINDE_ROW* r = Row(row);
    if (!r)
        return std::string();
    // A municipality without localities (Vienna) has no locality number (0):
    // it is shown empty.
    const std::string ort = r->nOrt ? std::to_string(r->nOrt) : std::string();
    return std::to_string(r->nCode) + '\t' + std::to_string(r->nPLZ) + '\t' + r->pszName + '\t' + ort + '\t' +
           r->pszOrt;
}
