/*
 * Chooses one row of the mapping table for a former group and its criteria. FindMapping walks the
 * table once, Matches filters the rows, and IsGeneral and IsLandForst decide whether a later match
 * displaces the one held, so the order of the table affects the result.
 */
#include "forms/SVGruppenMappingData.h"

#include <cstring>

extern const SVGRUPPEN_MAPPING_ROW* const g_pSVGruppenMapping;
extern const int g_nSVGruppenMapping;

namespace {

constexpr const char* kLandForst = "Land- und Forstwirtschaft";

bool IsLandForst(const char* pszSonderbereich)
{
    return pszSonderbereich && std::strcmp(pszSonderbereich, kLandForst) == 0;
}

bool IsGeneral(const SVGRUPPEN_MAPPING_ROW& row)
{
    return !row.pszKennung && !row.pszBedingung && !row.pszSonderbereich;
}

bool Matches(const SVGRUPPEN_MAPPING_ROW& row, const char* pszGruppe, const LONG anKriterium[])
{
    // A null group on either side matches nothing.
    if (!row.pszGruppe || !pszGruppe || std::strcmp(row.pszGruppe, pszGruppe) != 0)
        return false;
    // A row asking for 1 rejects an employee's 0, unless abBeliebig is set there.
    for (int i = 0; i < SVGRUPPEN_MAPPING_CRITERIA; ++i)
        if (!row.abBeliebig[i] && row.anKriterium[i] != anKriterium[i])
            return false;
    return true;
}

}  // namespace

CSVGruppenMappingData::CSVGruppenMappingData() : TComboTable(g_pSVGruppenMapping, g_nSVGruppenMapping) {}

const char* CSVGruppenMappingData::GetText(int row)
{
    const SVGRUPPEN_MAPPING_ROW* r = Row(row);
    return r ? r->pszGruppe : nullptr;
}

LONG CSVGruppenMappingData::GetKey(int row)
{
    return Row(row) ? 1 : -1;
}

std::string CSVGruppenMappingData::FormatRow(int row)
{
    const char* text = GetText(row);
    return text ? text : "";
}

BOOL CSVGruppenMappingData::FindMapping(const char* pszGruppe, const LONG anKriterium[SVGRUPPEN_MAPPING_CRITERIA],
                                        BOOL bLandForst, SVGRUPPEN_MAPPING_ROW& out)
{
    const SVGRUPPEN_MAPPING_ROW* pTaken = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        const SVGRUPPEN_MAPPING_ROW& row = *Row(i);
        if (!Matches(row, pszGruppe, anKriterium))
            continue;
        // With bLandForst set, the matches general, branch, general leave the branch row: it
        // displaces the first and withstands the last. With bLandForst clear, the last general row
        // wins.
        if (!pTaken)
            pTaken = &row;
        else if (IsGeneral(row) ? !bLandForst || !IsLandForst(pTaken->pszSonderbereich)
                                : bLandForst && IsLandForst(row.pszSonderbereich))
            pTaken = &row;
    }
    if (!pTaken)
        return FALSE;
    out = *pTaken;
    return TRUE;
}
