#include "payroll/NeueAbrechnung.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "payroll/AufrollungAuftrag.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/ECardGebuehr.h"
#include "payroll/Folgeabrechnungen.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/PfaendungAbrechnung.h"
#include "payroll/Spalten.h"

#include <algorithm>

BOOL BeginneNeueAbrechnung(LONG einAustrittNr, const CDateTime& periode)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    if (!SeekEinAustritt(einAustrittNr, FALSE, periode) || !abr->AddNew())
        return FALSE;
    // The employee is held in edit while his record is made, and the edit is
    // cancelled at the end: no step of a new record writes the employee. An
    // automatic run leaves the edit out: inside its transaction nobody else
    // changes the row the seek has just loaded, so the edit's reload and the
    // cancel's would both load that row again.
    const BOOL halten = !CLaufKontext::Aktiv();
    if (!abr->FilterChildren() || (halten && !FindLiveRecord(DBID_DIENSTNEHMER)->Edit())) {
        abr->CancelUpdate();
        return FALSE;
    }
    CDateTime heute;
    heute.SetNow();
    heute.ClearTime();
    SchreibeZahl(abr, "EinAustrittNr", einAustrittNr);
    SchreibeDatum(abr, "Monat", periode);
    SchreibeZahl(abr, "TETage", 0);
    SchreibeDatum(abr, "Datum", heute);
    return TRUE;
}

BOOL BindeNeueAbrechnung(std::vector<LONG>& neue)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    const LONG nr = ReadKey(abr, "AbrechnungNr");
    neue.push_back(nr);
    return abr->UpdateChildKeys() && SetKScheinAbrechnungNr(nr) && SetECardAbrechnungNr(nr) &&
           SetOrigAbrechnungNrUEL(nr) && SetPfaendungAbrechnungNr(nr) && UpdateAbmeldungEntgelt(abr);
}

void EndeNeueAbrechnung()
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    const CDBRecordset* rs = abr->GetRecordset();
    if (rs && rs->IsAddingNew())
        abr->CancelUpdate();
    FindLiveRecord(DBID_DIENSTNEHMER)->CancelUpdate();
}

BOOL VerwirfLauf(CDBDatabase* db, const std::vector<LONG>& neue)
{
    db->Rollback();
    VergissMarkierungen();
    std::erase_if(AufrollungAuftraege(), [&](const TAufrollungAuftrag& e) {
        return e.AbrechnungNr == EMPTY_LONG || std::find(neue.begin(), neue.end(), e.AbrechnungNr) != neue.end();
    });
    return FALSE;
}
