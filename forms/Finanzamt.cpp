/*
 * Reads the constant table of tax offices for lists and searches: by row and column, as a
 * tab-separated line, or by office number.
 */
#include "forms/Finanzamt.h"

extern const FINANZAMT_ROW g_Finanzamt[];
extern const int g_nFinanzamt;

// Row checks an index against this count alone, so the count must match the table's real length.
CFinanzamt::CFinanzamt() : TComboTable(g_Finanzamt, g_nFinanzamt) {}

const char* CFinanzamt::GetColumnText(int row, int column)
{
    const FINANZAMT_ROW* r = Row(row);
    // Unlike GetText of the keyed lists, a bad row gives an empty text here, not null.
    if (!r)
        return "";
    switch (column) {
    case 0:
        return r->pszName;
    case 2:
        return r->pszOrt;
    case 3:
        return r->pszStrasse;
    case 5:
        return r->pszBank;
    case 8:
        return r->pszBIC;
    case 9:
        return r->pszIBAN;
    case 10:
        return r->pszEmpfaenger;
    default:
        return "";
    }
}

LONG CFinanzamt::GetColumnValue(int row, int column)
{
    const FINANZAMT_ROW* r = Row(row);
    if (!r)
        return 0;
    switch (column) {
    case 1:
        return r->nPLZ;
    case 4:
        return r->nFANr;
    case 6:
        return r->nBLZ;
    case 7:
        return r->nKontoNr;
    default:
        return 0;
    }
}

std::string CFinanzamt::FormatRow(int row)
{
    const FINANZAMT_ROW* r = Row(row);
    if (!r)
        return std::string();
    // A postcode the directory does not know (0) is shown empty.
    const std::string plz = r->nPLZ ? std::to_string(r->nPLZ) : std::string();
    // The leading std::string makes each + a concatenation instead of pointer arithmetic. Empty
    // columns keep their tabs: name A and number 46 with nothing else give A, four tabs and 46.
    return std::string(r->pszName) + '\t' + plz + '\t' + r->pszOrt + '\t' + r->pszStrasse + '\t' +
           std::to_string(r->nFANr);
}

const FINANZAMT_ROW* FindFinanzamtByNr(LONG nFANr)
{
    // A linear search; the result points into the constant table, so it stays valid and is not to
    // be freed.
    for (int row = 0; row < g_nFinanzamt; ++row)
        if (g_Finanzamt[row].nFANr == nFANr)
            return &g_Finanzamt[row];
    return nullptr;
}
