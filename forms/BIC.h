// The Austrian banks by BIC, sorted by BIC; several rows may share a bank
// code and a BIC may stand for several bank codes. Generated at build time
// from the bank copy in data/at-banks. BICs are written with 8
// characters when they name the head office (the branch code "XXX" dropped).
#pragma once

#include "forms/ComboTable.h"

struct BIC_ROW {
    const char* pszBIC;
    LONG nBLZ;
    const char* pszName;
    const char* pszOrt;
};

class CBIC : public TComboTable<BIC_ROW> {
public:
    CBIC();

    // Column 2 the bank's name, 3 its place, any other the BIC; null for a
    // row outside the table.
    const char* GetColumnText(int row, int column);
    // The bank code of the row, 0 outside the table.
    LONG GetBLZ(int row);
};
