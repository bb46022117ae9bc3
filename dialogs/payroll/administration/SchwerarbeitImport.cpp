/*
 * Condenses a stream of monthly records into periods and stores them in place of the old ones. One
 * open period is held in a CPeriode while the query is read: a fitting month extends it, any other
 * month makes Schreibe store it and begins the next. This works only if the query delivers the
 * months of an employee in ascending order. The old rows are deleted just after the query has
 * proved not to be empty and before the first new one is written, so a failure further on relies
 * on the caller's rollback to bring them back.
 */
#include "dialogs/payroll/administration/SchwerarbeitImport.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

constexpr WORD kSchwerarbeit = 297;
constexpr WORD kVGetSchwerarbeitMonate = 65332;

// One period as it grows month by month.
struct CPeriode {
    LONG nDienstnehmer = 0;
    LONG nArt = 0;
    CDateTime erster;
    CDateTime letzter;
    // The month after letzter, the latest one that still continues the period without a gap.
    CDateTime naechster;

    void Beginne(LONG dienstnehmer, LONG art, const CDateTime& monat)
    {
        nDienstnehmer = dienstnehmer;
        nArt = art;
        erster = monat;
        Verlaengere(monat);
    }
    // Safe to repeat for the same month: a second record of January leaves letzter at January and
    // naechster at February.
    void Verlaengere(const CDateTime& monat)
    {
        letzter = monat;
        naechster = monat;
        naechster.AddMonths(1);
    }
};

BOOL Schreibe(CDBData& schwerarbeit, const CPeriode& periode)
{
    if (!schwerarbeit.AddNew())
        return FALSE;
    // The end is widened on a copy from the month's date to its last day, so a period whose last
    // month is April ends on the 30th.
    CDateTime bis = periode.letzter;
    bis.m_nDay = static_cast<WORD>(bis.GetDaysInMonth());
    CTypePtr<CKey>(&schwerarbeit, "DienstnehmerNr") = periode.nDienstnehmer;
    CTypePtr<CKey>(&schwerarbeit, "TaetigkeitArt") = periode.nArt;
    CTypePtr<CSDate>(&schwerarbeit, "TaetigkeitVon") = periode.erster;
    CTypePtr<CSDate>(&schwerarbeit, "TaetigkeitBis") = bis;
    if (!schwerarbeit.Update()) {
        // Drops the pending new record, so the cursor is not left in the middle of an insert.
        schwerarbeit.CancelUpdate();
        return FALSE;
    }
    return TRUE;
}

// The year is judged by the start of a period alone. With bAlle set, the employee number is
// ignored.
BOOL LoescheJahr(CDBDatabase* pDatabase, LONG nDienstnehmerNr, BOOL bAlle, int nJahr)
{
    // Numbers only: the year and the employee's key.
    const std::string sql =
        bAlle ? FormatSafe("DELETE FROM Schwerarbeit WHERE YEAR(TaetigkeitVon) = %d", nJahr)
              : FormatSafe("DELETE FROM Schwerarbeit WHERE YEAR(TaetigkeitVon) = %d AND DienstnehmerNr = %ld", nJahr,
                           static_cast<long>(nDienstnehmerNr));
    return pDatabase->ExecuteSQL(sql);
}

}  // namespace

BOOL ImportSchwerarbeitFromAbrechnungen(CDBDatabase* pDatabase, LONG nDienstnehmerNr, BOOL bAlleDienstnehmer)
{
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Wenn Sie diese Funktion ausführen, werden die bisherigen Einträge dieses Jahres gelöscht "
                    "und\ndie Daten aus den Abrechnungen neu übernommen!\n\nWollen Sie die Daten neu übernehmen?") !=
        IDYES)
        return TRUE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime period = pApp ? pApp->GetPeriod() : CDateTime();
    CAbfrage monate(kVGetSchwerarbeitMonate, pDatabase);
    // The key is 0 when all employees are wanted; the flag in parameter 2 tells the query which
    // case applies.
    CTypePtr<CKey>(monate.Get(), 0) = bAlleDienstnehmer ? 0 : nDienstnehmerNr;
    CTypePtr<CSDate>(monate.Get(), 1) = period;
    CTypePtr<CBool>(monate.Get(), 2) = bAlleDienstnehmer;
    if (!monate.Open())
        return FALSE;
    // Must come before the deletion: without new months, the periods already stored stay as they
    // are.
    if (monate.IsEOF()) {
        MessageBoxF(MB_ICONINFORMATION, "Im aktuellen Jahr sind keine Abrechnungen mit Schwerarbeitszeiten vorhanden!");
        return TRUE;
    }
    if (!LoescheJahr(pDatabase, nDienstnehmerNr, bAlleDienstnehmer, period.m_nYear))
        return FALSE;
    CDBData schwerarbeit(kSchwerarbeit, pDatabase);
    if (!schwerarbeit.Open())
        return FALSE;
    CPeriode offen;
    bool bErste = true;
    while (!monate.IsEOF()) {
        LONG dienstnehmer = 0;
        LONG art = 0;
        CDateTime monat;
        if (!monate.Lese("DienstnehmerNr", dienstnehmer) || !monate.Lese("SchwerarbeitTaetigkeit", art) ||
            !monate.Lese("Monat", monat))
            return FALSE;
        if (bErste) {
            offen.Beginne(dienstnehmer, art, monat);
            // With January and February taken, naechster is March: a March record extends the
            // period, an April record is later than naechster and starts a new one. A second
            // record for February with the same kind also lands here and changes nothing.
            bErste = false;
        } else if (art == offen.nArt && dienstnehmer == offen.nDienstnehmer && !(monat > offen.naechster)) {
            offen.Verlaengere(monat);
        } else {
            if (!Schreibe(schwerarbeit, offen))
                return FALSE;
            // Reached with the same employee and month only when the kind differs. The test has to
            // precede Beginne, which overwrites the period it compares with. The notice does not
            // stop the import.
            if (monat == offen.letzter && dienstnehmer == offen.nDienstnehmer) {
                std::string nachname;
                std::string vorname;
                if (!monate.Lese("Nachname", nachname) || !monate.Lese("Vorname", vorname))
                    return FALSE;
                MessageBoxF(MB_ICONINFORMATION,
                            "Beim Dienstnehmer %s %s sind im Monat %s mehrere Abrechnung mit unterschiedlichen "
                            "Tätigkeiten vorhanden.\nBitte überarbeiten Sie die Einträge für diesen Dienstnehmer "
                            "manuell!",
                            nachname.c_str(), vorname.c_str(), monat.FormatMonthName(TRUE).c_str());
            }
            offen.Beginne(dienstnehmer, art, monat);
        }
        if (!monate.MoveNext())
            return FALSE;
    }
    // The loop stores a period only when the next one begins, so the last is still open here. The
    // check for an empty query guarantees that there is one.
    if (!Schreibe(schwerarbeit, offen))
        return FALSE;
    MessageBoxF(MB_ICONINFORMATION, "Die Daten wurden erfolgreich aus den Abrechnungen übernommen!");
    return TRUE;
}
