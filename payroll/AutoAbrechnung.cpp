#include "payroll/AutoAbrechnung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Aufrollung.h"
#include "payroll/AufrollungAuftrag.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/ECardGebuehr.h"
#include "payroll/Folgeabrechnungen.h"
#include "payroll/Geringfuegig.h"
#include "payroll/Grundlagen.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/PfaendungAbrechnung.h"
#include "payroll/Spalten.h"
#include "payroll/StandardLohnarten.h"
#include "payroll/TableIds.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

// One employment's turn: the new record from its basis to the rows tied to it.
BOOL RechneAb(LONG einAustrittNr, const CDateTime& periode, CProgressGuard& guard, std::vector<LONG>& neue)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    if (!SeekEinAustritt(einAustrittNr, FALSE, periode) || !abr->AddNew())
        return FALSE;
    if (!abr->FilterChildren() || !dn->Edit()) {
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

    BOOL ok = CopyGrundlagenFromStamm(FALSE) && CreateStandardLohnarten(TRUE, FALSE) &&
              CalcAndSaveAbrechnung(guard, ABRMODUS_AUTOMATIK, FALSE, FALSE, TRUE);
    if (ok) {
        const LONG nr = LeseSchluessel(abr, "AbrechnungNr");
        neue.push_back(nr);
        ok = abr->UpdateChildKeys() && SetKScheinAbrechnungNr(nr) && SetECardAbrechnungNr(nr) &&
             SetOrigAbrechnungNrUEL(nr) && SetPfaendungAbrechnungNr(nr) && UpdateAbmeldungEntgelt(abr) &&
             UpdateAufrollungen();
    } else {
        const CDBRecordset* rs = abr->GetRecordset();
        if (rs && rs->IsAddingNew())
            abr->CancelUpdate();
    }
    dn->CancelUpdate();
    return ok;
}

}  // namespace

BOOL AbrechnenAlle(const std::vector<LONG>& auswahl)
{
    const CDateTime periode = LohnApp().GetPeriod();
    CDBDatabase* db = GetAbrechnungDatabase();
    std::vector<LONG> neue;
    // Nothing of a run that is rolled back may stay behind: neither the
    // marks of its rows nor retro-calculations its records queued.
    auto zurueck = [&]() {
        db->Rollback();
        VergissMarkierungen();
        std::erase_if(AufrollungAuftraege(), [&](const TAufrollungAuftrag& e) {
            return e.AbrechnungNr == EMPTY_LONG || std::find(neue.begin(), neue.end(), e.AbrechnungNr) != neue.end();
        });
        return FALSE;
    };

    CProgressGuard guard(nullptr, TRUE);
    guard.ShowProgressBar(static_cast<int>(auswahl.size()));
    if (!db->BeginTrans())
        return FALSE;
    for (LONG nummer : auswahl) {
        if (!RechneAb(-1 - nummer, periode, guard, neue))
            return zurueck();
    }
    guard.End();
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "%lu Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?",
                    static_cast<unsigned long>(auswahl.size())) != IDYES)
        return zurueck();
    CProgressGuard pruefung;
    if (!CheckGeringfuegigMonat(pruefung) || !LohnApp().IncrementDataCounter())
        return zurueck();
    if (!db->CommitTrans())
        return zurueck();
    return TRUE;
}
