// Countries by ISO 3166-1 alpha-2 code, for bank and address data ("ISOCode"
// of the company and of bank accounts): display text "name (AF)", in German
// order of the names, keys from 2 on. Generated at build time from the
// country copy in data/countries.
#pragma once

#include "forms/ComboTable.h"

struct ISOSTAAT_ROW {
    const char* pszText;  // "name (alpha-2)"
    const char* pszCode;  // ISO 3166-1 alpha-2
    LONG nKey;
};

class CISOStaat : public TKeyedComboTable<ISOSTAAT_ROW, &ISOSTAAT_ROW::pszText, &ISOSTAAT_ROW::nKey> {
public:
    CISOStaat();

    // The alpha-2 code of a key; the empty text for an unknown or empty key.
    const char* FindCode(LONG key);
};
