#include "reports/fields/MeldungQuelle.h"

namespace {

// A registration query: its data id, the date that chooses and orders its
// periods (newest first) and the second date of the selection list, both
// columns of EinAustritt, and the condition on the period E.
struct CMeldungQuery {
    WORD nDataId;
    const char* pszDatum;
    const char* pszDatum2;
    const char* pszBedingung;
};
// clang-format off
const CMeldungQuery kMeldungQueries[] = {
    {65190, "Eintritt",        "AnmeldungExportAm",       "E.Eintritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND (NZ(Param1, 0) = 0 OR E.AnmeldungExportAm IS NULL)"},
    {65189, "Austritt",        "AbmeldungExportAm",       "E.Austritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND (NZ(Param1, 0) = 0 OR E.AbmeldungExportAm IS NULL)"},
    {65188, "Aenderung",       "AenderungBis",            "E.Aenderung >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1)"},
    {65186, "Eintritt",        "EintrittHistorie",        "NZ(E.EintrittHistorieAktiv, 0) <> 0 AND E.Eintritt <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, 0)"},
    {65187, "Entgeltanspruch", "EntgeltAnspruchHistorie", "NZ(E.EntgeltAnspruchHistorieAktiv, 0) <> 0 AND E.Entgeltanspruch <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, 0)"},
};
// clang-format on

}  // namespace

std::string MeldungQuelle(WORD nDataId)
{
    for (const CMeldungQuery& q : kMeldungQueries) {
        if (q.nDataId != nDataId)
            continue;
        const std::string datum = q.pszDatum;
        // The keys in the stored query's order. The limit keeps the order:
        // the engine drops the ORDER BY of a subquery that is joined, unless
        // it is limited. The cross join reads the keys first, so the rows
        // come in their order.
        const std::string keys = "SELECT E.EinAustrittNr FROM EinAustritt AS E INNER JOIN Dienstnehmer AS D ON "
                                 "E.DienstnehmerNr = D.DienstnehmerNr WHERE " +
                                 std::string(q.pszBedingung) + " ORDER BY E." + datum +
                                 " DESC, D.DNSortNr, D.Nr, E.EinAustrittNr LIMIT -1";
        // The whole row (H.*), none of its columns left empty: every one of
        // their names is read somewhere in the program, some through tables
        // of names (the header's employer and adviser columns, which the
        // common fields read from the first row), so no column is safely
        // unread.
        return "SELECT H.EinAustrittNr AS ListeNr, H." + datum + " AS ListeDatum1, H." + q.pszDatum2 +
               " AS ListeDatum2, H.* FROM (" + keys +
               ") AS S CROSS JOIN VAnmeldungHilfe AS H ON H.EinAustrittNr = S.EinAustrittNr";
    }
    return std::string();
}
