// The Austrian municipality directory: one row per locality and postcode of a
// municipality, in the order of the municipality codes, so a code repeats over
// the rows of its localities. Text and key of a row are the municipality's
// name and code. Generated at build time from the municipality copies in
// data/at-municipalities.
#pragma once

#include "forms/ComboTable.h"

#include <string>

struct GEMEINDE_ROW {
    LONG nCode;           // municipality code (Gemeindekennziffer)
    const char* pszName;  // municipality
    WORD nOrt;            // locality number (Ortschaftskennziffer), 0 where there is none
    const char* pszOrt;   // locality
    WORD nPLZ;            // postcode
};

class CGemeinde : public TKeyedComboTable<GEMEINDE_ROW, &GEMEINDE_ROW::pszName, &GEMEINDE_ROW::nCode> {
public:
    CGemeinde();

    // The municipality code as text ("%d").
    std::string FormatRow(int row);
    // A row of the municipality search: code, postcode, municipality,
    // locality number and locality, tab-separated.
    std::string FormatRowAlt(int row);
};
