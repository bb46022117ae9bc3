// Countries for nationality and residence. The key is stored in the
// employee's and the dependant's records: "Staatenlos" 0, "(A) Österreich" 1,
// "(D) Deutschland" 2, then the countries of ISO 3166-1 in German order of
// their names, each with its row number as key, and last
// "(PAL) Palästina/Westjordanland-Gaza" under its own key 262. The table is
// generated at build time from the country copy in data/ (see
// SOURCES.md there).
#pragma once

#include "forms/ComboTable.h"

struct STAAT_ROW {
    const char* pszText;  // display text "(sign) name"
    const char* pszCode;  // country sign, empty for the stateless
    const char* pszIso3;  // ISO 3166-1 alpha-3 code ("stl" for the stateless)
    LONG nKey;
};

class CStaat : public TKeyedComboTable<STAAT_ROW, &STAAT_ROW::pszText, &STAAT_ROW::nKey> {
public:
    CStaat();

    // Display text, country sign and ISO alpha-3 code of a key; each the
    // empty text for an unknown or empty key.
    const char* FindText(LONG key);
    const char* FindCode(LONG key);
    const char* FindIso3(LONG key);

private:
    const STAAT_ROW* Find(LONG key);
};
