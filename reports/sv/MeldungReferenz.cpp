#include "reports/sv/MeldungReferenz.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"

namespace {

// The query of the stored references, newest first.
constexpr WORD kVMeldungReferenz = 65175;

}  // namespace

BOOL IsMeldungTypOhneEinAustritt(const std::string& typ)
{
    return typ == "VS" || typ == "AV";
}

BOOL SaveMeldungReferenz(CDBDatabase* pDatabase, LONG nDienstnehmerNr, LONG nEinAustrittNr, const CDateTime& when,
                         const std::string& typ, const std::string& referenz)
{
    if (!pDatabase)
        return FALSE;
    CDBData rows(DBID_MELDUNGREFERENZ, pDatabase);
    if (!rows.Open() || !rows.AddNew())
        return FALSE;
    CTypePtr<CLong>(&rows, "DienstnehmerNr") = nDienstnehmerNr;
    CTypePtr<CLong> einAustritt(&rows, "EinAustrittNr");
    if (IsMeldungTypOhneEinAustritt(typ) || nEinAustrittNr == EMPTY_LONG)
        einAustritt.SetEmpty();
    else
        einAustritt = nEinAustrittNr;
    CTypePtr<CBaseText>(&rows, "Typ") = typ;
    CTypePtr<CSDateTime>(&rows, "Zeitpunkt") = when;
    CTypePtr<CBaseText>(&rows, "Referenz") = referenz;
    if (rows.Update())
        return TRUE;
    rows.CancelUpdate();
    return FALSE;
}

BOOL FindMeldungReferenz(CDBDatabase* pDatabase, const std::string& typ, std::string& referenz,
                         LONG nDienstnehmerNr, LONG nEinAustrittNr)
{
    if (!pDatabase)
        return FALSE;
    CDBData query(kVMeldungReferenz, pDatabase);
    CTypePtr<CLong>(&query, 0) = nDienstnehmerNr;
    CTypePtr<CLong>(&query, 1) = nEinAustrittNr;
    CTypePtr<CBaseText>(&query, 2) = typ;
    CTypePtr<CBaseText>(&query, 3).SetEmpty();
    if (!query.Open() || !query.MoveFirst() || query.IsEOF())
        return FALSE;
    referenz = ReadText(&query, "Referenz");
    return TRUE;
}
