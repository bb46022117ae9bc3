#include "payroll/EntgeltVerteilung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRowList.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/Geringfuegig.h"
#include "payroll/Grundlagen.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/NeueAbrechnung.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/MulDiv.h"

#include <string>

namespace {

// One row of the employment list, read before anything is deleted.
struct TEinAustritt {
    LONG EinAustrittNr = EMPTY_LONG;
    BOOL MitAustritt = FALSE;
    LONG AbrechnungNr = EMPTY_LONG;
    LONG NormalAbrechnungNr = EMPTY_LONG;
};

BOOL LeseEinAustritte(CDBData* liste, std::vector<TEinAustritt>& einAustritte)
{
    const CAbfrage zeile(liste);
    if (!liste->MoveFirst())
        return FALSE;
    while (!liste->IsEOF()) {
        TEinAustritt e;
        CDateTime austritt;
        if (!zeile.LeseSchluessel("EinAustrittNr", e.EinAustrittNr) || !zeile.Lese("Austritt", austritt) ||
            !zeile.LeseSchluessel("AbrechnungNr", e.AbrechnungNr) ||
            !zeile.LeseSchluessel("NormalAbrechnungNr", e.NormalAbrechnungNr))
            return FALSE;
        e.MitAustritt = !austritt.IsEmpty();
        einAustritte.push_back(e);
        if (!liste->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Deletes a payroll record with its child rows.
BOOL LoescheAbrechnung(CDBData* abr, LONG nr)
{
    if (nr == EMPTY_LONG)
        return TRUE;
    if (!Finde(abr, nr)) {
        MessageBoxF(MB_ICONERROR, "Die Abrechnung %s wurde nicht gefunden!", SchluesselText(nr).c_str());
        return FALSE;
    }
    return abr->DeleteChildren() && abr->Delete();
}

// The new record of one employment with its share of the lines, calculated,
// saved and with the rows tied to it. An employment that cannot even be
// prepared is skipped (TRUE): the database layer has shown why, and the
// check of the totals stops the run when its share was needed.
BOOL VerteileAufEinAustritt(LONG einAustrittNr, CDBRowList& zeilen, WORD gesamtTage, TVerteilungsRest& rest,
                            int& restTage, CProgressGuard& guard, std::vector<LONG>& neue)
{
    if (!BeginneNeueAbrechnung(einAustrittNr, LohnApp().GetPeriod()))
        return TRUE;
    const BOOL ok = CopyGrundlagenFromStamm(FALSE) && VerteileLohnarten(zeilen, gesamtTage, rest, restTage) &&
                    CalcAndSaveAbrechnung(guard, ABRMODUS_FALLWEISE, FALSE, FALSE, TRUE) && BindeNeueAbrechnung(neue);
    EndeNeueAbrechnung();
    return ok;
}

// The entered total or the sum distributed, for the message.
std::string VerteilungsText(LONGLONG wert, BOOL menge)
{
    if (menge)
        return "die Menge " + CTypePtr<CSDec>(static_cast<LONG>(wert)).GetText();
    return CTypePtr<CMoney>(wert).GetText();
}

// The records must carry exactly what was entered: every amount line to the
// cent, every quantity line to its last decimal. An employment that was
// skipped, or days that do not add up to the month's total, leave a share
// that no record received; the run must then not keep anything.
BOOL PruefeVerteilung(const TVerteilungsRest& rest, CDBRowList& zeilen)
{
    // A value record of its own: the live line object stays as the run left it.
    CDBData werte(DBID_ABRLOHNART, nullptr);
    CDBData* zeile = &werte;
    zeilen.MoveFirst();
    for (std::size_t i = 0; !zeilen.IsAtEnd(); ++i, zeilen.MoveNext()) {
        zeilen.LoadCurrent(zeile, FALSE);
        const BOOL menge = !IsColumnEmpty(zeile, "Menge");
        const LONGLONG eingegeben = menge ? ReadLong(zeile, "Menge") : ReadMoney(zeile, "Betrag");
        const LONGLONG verteilt = i < rest.Verteilt.size() ? rest.Verteilt[i] : 0;
        if (verteilt != eingegeben) {
            MessageBoxF(
                MB_ICONERROR,
                "Das Entgelt konnte nicht vollständig verteilt werden: Von Zeile %u der Lohnarten wurde %s "
                "statt %s auf die Abrechnungen verteilt! Jeder Ein-/Austritt des Monats braucht einen Austritt und "
                "eine Abrechnung.\n\nEs wurden keine Abrechnungen geändert.",
                static_cast<unsigned>(i + 1), VerteilungsText(verteilt, menge).c_str(),
                VerteilungsText(eingegeben, menge).c_str());
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

BOOL VerteileLohnarten(CDBRowList& zeilen, WORD gesamtTage, TVerteilungsRest& rest, int& restTage)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* lines = FindLiveRecord(DBID_ABRLOHNART);
    const LONG tage = ReadLong(abr, "LStTage");
    // Signed: days beyond the month's total must not wrap around and pass
    // for a remainder still to come.
    restTage -= tage;
    const BOOL erste = rest.Betrag.empty() && rest.Menge.empty();
    const BOOL letzte = restTage == 0;

    zeilen.MoveFirst();
    for (std::size_t i = 0; !zeilen.IsAtEnd(); ++i, zeilen.MoveNext()) {
        if (!lines->AddNew())
            return FALSE;
        zeilen.LoadCurrent(lines, TRUE);
        KopiereSpalte(lines, abr, "AbrechnungNr");
        const BOOL ohneMenge = IsColumnEmpty(lines, "Menge");
        if (rest.Verteilt.size() <= i)
            rest.Verteilt.push_back(0);
        if (tage != gesamtTage) {
            std::string fehler;
            const BOOL ok = FangeRechenfehler(
                [&] {
                    if (erste) {
                        rest.Betrag.push_back(ohneMenge ? ReadMoney(lines, "Betrag") : 0);
                        rest.Menge.push_back(ohneMenge ? 0 : ReadLong(lines, "Menge"));
                    }
                    if (ohneMenge) {
                        LONGLONG betrag = MulDivRound64(ReadMoney(lines, "Betrag"), tage, gesamtTage);
                        rest.Betrag.at(i) -= betrag;
                        if (letzte)
                            betrag += rest.Betrag[i];
                        SchreibeGeld(lines, "Betrag", betrag);
                    } else {
                        LONG menge = MulDivRound(ReadLong(lines, "Menge"), tage, gesamtTage);
                        rest.Menge.at(i) -= menge;
                        if (letzte)
                            menge = static_cast<LONG>(menge + rest.Menge[i]);
                        SchreibeZahl(lines, "Menge", menge);
                        SchreibeGeld(lines, "Betrag", MulDivRound64(menge, ReadMoney(lines, "Satz"), 1000));
                    }
                },
                fehler);
            if (!ok) {
                lines->CancelUpdate();
                MessageBoxF(MB_ICONERROR, "%s", fehler.c_str());
                return FALSE;
            }
        }
        rest.Verteilt[i] += ohneMenge ? ReadMoney(lines, "Betrag") : ReadLong(lines, "Menge");
        if (!Speichere(lines))
            return FALSE;
    }
    ClearAufrollungSummen(abr);
    return TRUE;
}

BOOL VerteileEntgelt(CDBData* einAustritte, CDBRowList& zeilen)
{
    int anzahl = 0;
    WORD gesamtTage = 0, laengste = 0;
    if (!CountEinAustritte(einAustritte, anzahl, gesamtTage, laengste, nullptr, nullptr, TRUE))
        return FALSE;

    CProgressGuard guard(nullptr, TRUE);
    guard.ShowProgressBar(anzahl);
    std::vector<TEinAustritt> liste;
    CDBDatabase* db = GetAbrechnungDatabase();
    if (!LeseEinAustritte(einAustritte, liste) || !db->BeginTrans())
        return FALSE;
    std::vector<LONG> neue;
    auto zurueck = [&]() { return VerwirfLauf(db, neue); };

    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    for (const TEinAustritt& e : liste) {
        if (!LoescheAbrechnung(abr, e.AbrechnungNr) || !LoescheAbrechnung(abr, e.NormalAbrechnungNr))
            return zurueck();
    }

    TVerteilungsRest rest;
    int restTage = gesamtTage;
    for (const TEinAustritt& e : liste) {
        if (e.EinAustrittNr == EMPTY_LONG || !e.MitAustritt)
            continue;
        if (!VerteileAufEinAustritt(e.EinAustrittNr, zeilen, gesamtTage, rest, restTage, guard, neue))
            return zurueck();
    }
    if (!PruefeVerteilung(rest, zeilen))
        return zurueck();
    guard.End();

    CProgressGuard pruefung;
    if (!CheckGeringfuegigMonat(pruefung) || !LohnApp().IncrementDataCounter() || !db->CommitTrans())
        return zurueck();
    return TRUE;
}
