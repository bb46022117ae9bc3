// Countries for nationality and residence. The key is the row number and is
// stored in the employee's and the dependant's records, so the order is
// fixed: "Staatenlos", "(A) Österreich", "(D) Deutschland", then the countries
// of ISO 3166-1 in German order of their names, and last
// "(PAL) Palästina/Westjordanland-Gaza". The table is generated at build time
// from the country copy in forms/data/reference (see SOURCES there).
#pragma once

#include "forms/ComboTable.h"

struct STAAT_ROW {
    const char* pszText;  // display text "(sign) name"
    const char* pszCode;  // country sign, empty for the stateless
    const char* pszIso3;  // ISO 3166-1 alpha-3 code ("stl" for the stateless)
};

class CStaat : public TComboTable<STAAT_ROW> {
public:
    CStaat();
    const char* GetText(int row) override;
    LONG GetKey(int row) override;

    // Display text, country sign and ISO alpha-3 code of a key; each the
    // empty text for an unknown or empty key.
    const char* FindText(LONG key);
    const char* FindCode(LONG key);
    const char* FindIso3(LONG key);

private:
    const STAAT_ROW* Find(LONG key);
};
