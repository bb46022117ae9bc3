#include "payroll/AutoAbrechnung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Aufrollung.h"
#include "payroll/Datensatz.h"
#include "payroll/Geringfuegig.h"
#include "payroll/Grundlagen.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MBGMCheck.h"
#include "payroll/NeueAbrechnung.h"
#include "payroll/Spalten.h"
#include "payroll/StandardLohnarten.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <string>

namespace {

// The lines of the new record that came out without an amount (an automatic
// wage type saved without one, or whose default value is nothing for the
// employee), as "<employee>: <wage type>": the run pays them 0,00, and the
// user is told whom before deciding whether to keep the records.
BOOL MerkeZeilenOhneBetrag(CDBData* zeilen, std::vector<std::string>& ohneBetrag)
{
    CDBData* lohnart = FindLiveRecord(DBID_LOHNART);
    if (!zeilen->MoveFirst())
        return FALSE;
    while (!zeilen->IsEOF()) {
        if (IsColumnEmpty(zeilen, "Betrag") || ReadMoney(zeilen, "Betrag") == 0) {
            const LONG lohnartNr = ReadKey(zeilen, "LohnartNr");
            const std::string name = Finde(lohnart, lohnartNr)
                                         ? ReadText(lohnart, "Nr") + " " + ReadText(lohnart, "Bezeichnung")
                                         : SchluesselText(lohnartNr);
            ohneBetrag.push_back(DienstnehmerText() + ": " + name);
        }
        if (!zeilen->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// One employment's turn: the new record from its basis to the rows tied to it.
// Its wage-type lines and mBGM rows are kept by the run until the record is
// saved.
BOOL RechneAb(CLaufKontext& lauf, LONG einAustrittNr, const CDateTime& periode, CProgressGuard& guard,
              std::vector<LONG>& neue, std::vector<std::string>& ohneBetrag)
{
    if (!BeginneNeueAbrechnung(einAustrittNr, periode))
        return FALSE;
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    lauf.MBGMZeilen().Beginne();
    const BOOL ok = lauf.HalteZeilen(zeilen) && CopyGrundlagenFromStamm(FALSE) &&
                    CreateStandardLohnarten(TRUE, FALSE) && MerkeZeilenOhneBetrag(zeilen, ohneBetrag) &&
                    CalcAndSaveAbrechnung(guard, ABRMODUS_AUTOMATIK, FALSE, FALSE, TRUE) &&
                    lauf.SchreibeZeilen(zeilen, ReadKey(FindLiveRecord(DBID_ABRECHNUNG), "AbrechnungNr")) &&
                    lauf.MBGMZeilen().Schreibe(FindLiveRecord(DBID_ABRMBGMZEILE),
                                               ReadKey(FindLiveRecord(DBID_ABRECHNUNG), "AbrechnungNr")) &&
                    BindeNeueAbrechnung(neue) && UpdateAufrollungen();
    lauf.VerwirfZeilen(zeilen);
    EndeNeueAbrechnung();
    return ok;
}

// All employments of the selection. What the run learns on the way lives
// only as long as this loop: it is gone before the run commits or rolls
// back.
BOOL RechneAlle(const std::vector<LONG>& auswahl, CDBDatabase* db, const CDateTime& periode, CProgressGuard& guard,
                std::vector<LONG>& neue, std::vector<std::string>& ohneBetrag)
{
    CLaufKontext lauf(db, auswahl.size());
    for (LONG nummer : auswahl) {
        if (!RechneAb(lauf, -1 - nummer, periode, guard, neue, ohneBetrag))
            return FALSE;
    }
    return TRUE;
}

void ZeigeZeilenOhneBetrag(const std::vector<std::string>& ohneBetrag)
{
    if (ohneBetrag.empty())
        return;
    std::string liste;
    for (const std::string& zeile : ohneBetrag)
        liste += "\n" + zeile;
    MessageBoxF(MB_OK | MB_ICONWARNING,
                "Folgende Lohnarten werden ohne Betrag (0,00) abgerechnet:\n%s\n\nBitte prüfen Sie die "
                "automatischen Lohnarten dieser Dienstnehmer.",
                liste.c_str());
}

}  // namespace

BOOL AbrechnenAlle(const std::vector<LONG>& auswahl)
{
    const CDateTime periode = LohnApp().GetPeriod();
    CDBDatabase* db = GetAbrechnungDatabase();
    std::vector<LONG> neue;
    std::vector<std::string> ohneBetrag;
    auto zurueck = [&]() { return VerwirfLauf(db, neue); };

    CProgressGuard guard(nullptr, TRUE);
    guard.ShowProgressBar(static_cast<int>(auswahl.size()));
    if (!db->BeginTrans())
        return FALSE;
    if (!RechneAlle(auswahl, db, periode, guard, neue, ohneBetrag))
        return zurueck();
    guard.End();
    ZeigeZeilenOhneBetrag(ohneBetrag);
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
