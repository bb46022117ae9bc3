/*
 * Sets the basis AbfMonatsentgelt by the method the option names, then derives the special payment
 * and the average pay from it in one statement over the whole table. RecalcRueckstellungBMGL asks
 * the user, opens the transaction and passes the live Dienstnehmer record to
 * UpdateRueckstellungBMGL, which chooses between a plain UPDATE, LetzterMonat and Schnitt. The
 * basis has to be written first because the derived columns are computed from it. A step that
 * returns FALSE skips the derived statement and leads to the rollback.
 */
#include "payroll/Rueckstellung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/Datensatz.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MonatsTage.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"

#include <string>

namespace {

LONG Option(CDBDatabase* db)
{
    CDBData optionen(DBID_OPTIONEN, db);
    if (!optionen.Open() || !optionen.MoveFirst() || optionen.IsEOF())
        return EMPTY_LONG;
    return ReadKey(&optionen, "RSBMGL");
}

// Changes the row dn stands on, so the callers position dn first: LetzterMonat through
// FindeOderMelde, Schnitt by its own walk.
BOOL SetzeBasis(CDBData* dn, LONGLONG betrag)
{
    return Aendere(dn, [&] { SchreibeGeld(dn, "AbfMonatsentgelt", betrag); });
}

// An employee without a row in the query keeps the old basis. The && chain gives FALSE at the
// first unreadable column, unknown employee or failed write.
BOOL LetzterMonat(CDBData* dn)
{
    CAbfrage q(DBID_VLETZTESMONATSENTGELTRS, dn->GetDatabase());
    return q.JedeZeile([&]() {
        LONG nr = 0;
        LONGLONG entgelt = 0;
        return q.Lese("DienstnehmerNr", nr) && q.Lese("Entgelt", entgelt) &&
               FindeOderMelde(dn, nr, "Der Dienstnehmer (", ")") && SetzeBasis(dn, entgelt);
    });
}

BOOL Schnitt(CDBData* dn, const char* monateSpalte)
{
    const CDateTime stichtag = LohnApp().GetBalanceSheetDateInPeriodYear();
    std::string ohneMonate;
    if (!dn->MoveFirst())
        return FALSE;
    while (!dn->IsEOF()) {
        const LONG n = ReadLong(dn, monateSpalte);
        CAbfrage q(DBID_VSCHNITTRS, dn->GetDatabase());
        // Both parameters must be set before Open; n = 12 passes the date one year before the
        // balance-sheet date.
        CTypePtr<CSDate>(q.Get(), 0) = PlusMonate(stichtag, -n);
        CTypePtr<CKey>(q.Get(), 1) = ReadKey(dn, "DienstnehmerNr");
        if (!q.Open())
            return FALSE;
        if (!q.IsEOF()) {
            LONGLONG entgelt = 0;
            if (!q.Lese("Entgelt", entgelt))
                return FALSE;
            // Testing n first keeps a zero out of the division. The division is a whole-number one
            // and drops the remainder: 10000 over 3 months gives 3333.
            if (n <= 0)
                ohneMonate += "\n" + ReadText(dn, "Nachname") + " " + ReadText(dn, "Vorname") + " (Nr. " +
                              ReadText(dn, "Nr") + ")";
            else if (!SetzeBasis(dn, entgelt / n))
                return FALSE;
        }
        if (!dn->MoveNext())
            return FALSE;
    }
    if (!ohneMonate.empty())
        MessageBoxF(MB_ICONINFORMATION,
                    "Bei folgenden Dienstnehmern ist keine Anzahl der Monate für den Schnitt angegeben; ihre "
                    "Bemessungsgrundlage für die Rückstellungen bleibt unverändert:\n%s",
                    ohneMonate.c_str());
    return TRUE;
}

}  // namespace

BOOL UpdateRueckstellungBMGL(CDBData* dn)
{
    CDBDatabase* db = dn->GetDatabase();
    // Indexed by option - 3, so option 3 reads Schnitt1 and option 5 reads Schnitt3.
    static const char* const kSchnitt[] = {"Schnitt1", "Schnitt2", "Schnitt3"};
    const LONG option = Option(db);
    BOOL ok = TRUE;
    if (option == 1)
        ok = db->ExecuteSQL("UPDATE Dienstnehmer SET AbfMonatsentgelt = Monatsentgelt");
    else if (option == 2)
        ok = LetzterMonat(dn);
    else if (option >= 3 && option <= 5)
        ok = Schnitt(dn, kSchnitt[option - 3]);
    // The sixth counts into the average as the first assignment has just set
    // it: empty exactly when the monthly basis is (a statement's right-hand
    // sides all see the row as it was).
    return ok && db->ExecuteSQL("UPDATE Dienstnehmer SET AbfSonderzahlung = AbfMonatsentgelt / 6, "
                                "AbfMonatsentgeltSchnitt = IIF(AbfMonatsentgelt IS NULL, 0, AbfMonatsentgelt) + "
                                "IIF(AbfMonatsentgelt IS NULL, 0, AbfMonatsentgelt / 6) + IIF(AbfProvision IS NULL, 0, "
                                "AbfProvision) + IIF(AbfUeberstunden IS NULL, 0, AbfUeberstunden) + "
                                "IIF(AbfSachbezuege IS NULL, 0, AbfSachbezuege)");
}

int RecalcRueckstellungBMGL()
{
    // No is the default button, so a hasty Enter changes nothing.
    const int antwort = MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                    "Wollen Sie bei allen Dienstnehmern die Bemessungsgrundlage für die Rückstellungen "
                                    "laut Angaben in Extras - Optionen neu berechnen lassen?");
    if (antwort != IDYES)
        return antwort;
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    CDBDatabase* db = dn->GetDatabase();
    // A failed update and a failed commit both reach the rollback; if the transaction cannot
    // begin, only the error message follows.
    if (db->BeginTrans()) {
        if (UpdateRueckstellungBMGL(dn) && db->CommitTrans())
            return MessageBoxF(MB_ICONINFORMATION,
                               "Die Bemessungsgrundlage für die Rückstellungen wurde bei allen Dienstnehmern neu "
                               "berechnet!");
        db->Rollback();
    }
    return MessageBoxF(MB_ICONERROR,
                       "Es ist ein Fehler bei der Aktualisierung der Bemessungsgrundlage für die Rückstellungen "
                       "aufgetreten!");
}
