// The Austrian tax offices, one row per office. Generated at build time from
// the tax-office copy in data/at-tax-offices; the copy names number and
// office only, so address and bank columns are empty (0 for numbers) until a
// source for them is added.
#pragma once

#include "forms/ComboTable.h"

#include <string>

struct FINANZAMT_ROW {
    const char* pszName;        // column 0
    WORD nPLZ;                  // column 1
    const char* pszOrt;         // column 2
    const char* pszStrasse;     // column 3
    LONG nFANr;                 // column 4, tax-office number
    const char* pszBank;        // column 5
    LONG nBLZ;                  // column 6
    LONG nKontoNr;              // column 7
    const char* pszBIC;         // column 8
    const char* pszIBAN;        // column 9
    const char* pszEmpfaenger;  // column 10, payee
};

class CFinanzamt : public TComboTable<FINANZAMT_ROW> {
public:
    CFinanzamt();

    // Columns 0, 2, 3, 5, 8, 9 and 10; the empty text for any other column
    // or row.
    const char* GetColumnText(int row, int column);
    // Columns 1, 4, 6 and 7; 0 for any other column or row.
    LONG GetColumnValue(int row, int column);
    // A row of the tax-office search: name, postcode, place, street and
    // number, tab-separated.
    std::string FormatRow(int row);
};

// The first row with the tax-office number, null when none has it.
const FINANZAMT_ROW* FindFinanzamtByNr(LONG nFANr);
