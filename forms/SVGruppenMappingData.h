// The mapping of the former social-insurance groups, with the levies an
// employee pays, to the contribution-basis codes of the monthly reports
// (employment group, supplements, tariff code). The conversion of the former
// groups proposes the row that FindMapping chooses.
//
// No public source of the mapping table exists, so the program carries no
// rows: FindMapping finds nothing and the conversion proposes nothing. A
// table can be given to the constructor.
#pragma once

#include "forms/ComboTable.h"

#include <string>

// The levy criteria of a row, in this order: KU, LK, WF, IE, NB, SW.
inline constexpr int SVGRUPPEN_MAPPING_CRITERIA = 6;

struct SVGRUPPEN_MAPPING_ROW {
    const char* pszGruppe;                         // former group code ("A1", "A3z")
    LONG anKriterium[SVGRUPPEN_MAPPING_CRITERIA];  // the criteria values (0 or 1)
    LONG abBeliebig[SVGRUPPEN_MAPPING_CRITERIA];   // 1: the criterion is not tested
    LONG nReserviert;                              // 0 in every row
    const char* pszKennung;                        // null in most rows (e.g. "08")
    const char* pszBedingung;                      // a further condition, or null
    const char* pszSonderbereich;                  // a special branch, or null
    const char* pszBeschaeftigungsgruppe;          // new group code ("B550")
    const char* pszBeschaeftigungsgruppeText;
    const char* pszErgaenzung;  // supplement codes ("E01E02"), or null
    const char* pszErgaenzungText;
    const char* pszTarif;    // group code and supplements ("B002E01")
    LONG nTarifNummer;       // e.g. 20000124
    const char* pszWeitere;  // further codes ("A09 A11"), or null
    const char* pszWeitereText;
};

class CSVGruppenMappingData : public TComboTable<SVGRUPPEN_MAPPING_ROW> {
public:
    // Over the program's own table.
    CSVGruppenMappingData();
    CSVGruppenMappingData(const SVGRUPPEN_MAPPING_ROW* pRows, int nCount) : TComboTable(pRows, nCount) {}

    // The former group code of the row; key 1 for every row.
    const char* GetText(int row) override;
    LONG GetKey(int row) override;
    // The former group code of the row as a new text.
    virtual std::string FormatRow(int row);

    // The row for a former group and the employee's six levy criteria. Of
    // the rows with that code whose criteria match (or are not tested), the
    // first is taken; a later general row (no text in the identification,
    // condition and branch columns) replaces it unless the employer is in
    // agriculture and forestry and the row taken is that branch's, and a
    // later row of that branch replaces it when the employer is in it.
    // FALSE, with out untouched, when no row matches.
    BOOL FindMapping(const char* pszGruppe, const LONG anKriterium[SVGRUPPEN_MAPPING_CRITERIA], BOOL bLandForst,
                     SVGRUPPEN_MAPPING_ROW& out);
};
