/*
 * Reads the month's marginal records with one query, lets Frage turn the totals into a question
 * and a target flag, and on a yes hands the records whose flag differs to Umstellen. Umstellen
 * changes and saves the live payroll and employee records and recalculates the payroll record,
 * while a tab-separated change list grows for the closing dialog. The helpers work on whatever the
 * live records stand on, so the seeks must come first. A FALSE is passed up unchanged; the
 * rollback is left to whoever opened the transaction, which is either CheckGeringfuegigAll or its
 * caller.
 */
#include "payroll/Geringfuegig.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/TypeMoney.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/AenderungDlg.h"
#include "payroll/AenderungText.h"
#include "payroll/Datensatz.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The totals are taken from the first row of the query, the list from all rows. The lowest and
// highest employee number only serve to tell one employee from several: equal numbers mean one.
struct TGeringfuegigMonat {
    LONGLONG Summe = 0;
    LONG AnzahlPauschal = 0;
    LONG AnzahlEinzel = 0;
    LONG MinDienstnehmerNr = 0;
    LONG MaxDienstnehmerNr = 0;
    // Record and its flag.
    std::vector<std::pair<LONG, BOOL>> Abrechnungen;
};

std::string Geld(LONGLONG betrag)
{
    return CTypePtr<CMoney>(betrag).GetText();
}

// A key without a text gives an empty string, because std::string must not be built from a null
// pointer.
std::string Gruppentext(LONG key)
{
    const char* text = GetBeitragsgruppeTextLatest(key);
    return text ? text : "";
}

std::string AnzeigetextGeringfuegig(CDBData* record)
{
    std::string text;
    record->GetDisplayText(text, FALSE, FALSE);
    return text;
}

// The question for the month, empty when there is none; ziel: the flag the
// records shall carry.
std::string Frage(const TGeringfuegigMonat& m, LONGLONG grenze, BOOL& ziel)
{
    // A sum equal to the limit is not above it. With a limit of 600, a sum of 900, employee
    // numbers 4 to 7 and one unflagged record, the second branch sets ziel to TRUE; with a sum of
    // 600 and one flagged record the first sets it to FALSE. A month without rows has zero counts
    // and gives no question.
    const BOOL einer = m.MinDienstnehmerNr == m.MaxDienstnehmerNr;
    const BOOL darueber = m.Summe > grenze;
    if (m.AnzahlPauschal > 0 && (!darueber || einer)) {
        ziel = FALSE;
        // The texts are used as format strings by the caller, so each needs two %s, the sum first
        // and the limit second.
        return darueber ? "Die Summe der Beitragsgrundlagen des geringfügig Beschäftigten (%s) übersteigt zwar das "
                          "1,5-fache der Geringfügigkeitsgrenze (%s), aber es ist nur ein Dienstnehmer betroffen!\n\n"
                          "Soll der pauschalierte Dienstgeberbeitrag bei den betroffenen Abrechnungen automatisch "
                          "deaktiviert werden?"
                        : "Die Summe der Beitragsgrundlagen der geringfügig Beschäftigten (%s) ist geringer als das "
                          "1,5-fache der Geringfügigkeitsgrenze (%s)!\n\nSoll der pauschalierte Dienstgeberbeitrag bei "
                          "den betroffenen Abrechnungen automatisch deaktiviert werden?";
    }
    if (m.AnzahlEinzel > 0 && darueber && !einer) {
        ziel = TRUE;
        return "Die Summe der Beitragsgrundlagen der geringfügig Beschäftigten (%s) übersteigt das 1,5-fache der "
               "Geringfügigkeitsgrenze (%s)!\n\nSoll der pauschalierte Dienstgeberbeitrag bei den betroffenen "
               "Abrechnungen automatisch aktiviert werden?";
    }
    return "";
}

const char* PauschalText(BOOL pauschal)
{
    return pauschal ? "pauschaliert" : "nicht. pausch.";
}

// Before 2019 the flat rate is a matter of the contribution groups.
void SetzeGruppenVor2019(CDBData* abr, const std::string& dn, BOOL ziel, std::string& liste)
{
    const CDateTime monat = ReadDate(abr, "Monat");
    const LONG dnGruppe = ReadKey(abr, "DienstnehmerSVGruppe");
    const LONG svGruppe = ReadKey(abr, "SVGruppe");
    const TBeitragsgruppe* g1 = GetBeitragsgruppeEntryAt(dnGruppe, ziel, monat);
    const TBeitragsgruppe* g2 = GetBeitragsgruppeEntryAt2(dnGruppe, ziel, monat);
    // AVKuerzungLfdGruppe decides first; a 0 there passes on to AVKuerzungSZGruppe, and a 0 there
    // to the employee's own group. With 0, 0 and dnGruppe 5, c becomes 5; if the first column is
    // empty, c stays EMPTY_LONG whatever the second holds.
    LONG c = EMPTY_LONG;
    if (!IsColumnEmpty(abr, "AVKuerzungLfdGruppe")) {
        c = ReadLong(abr, "AVKuerzungLfdGruppe");
        if (c == 0)
            c = IsColumnEmpty(abr, "AVKuerzungSZGruppe") ? EMPTY_LONG : ReadLong(abr, "AVKuerzungSZGruppe");
        if (c == 0)
            c = dnGruppe;
    }
    // A change of SVGruppe goes first and is written here. The second branch only adds a line to
    // the list and leaves the group columns as they are.
    if (g1 && g1->Key != svGruppe) {
        AppendLine(liste, dn + "\t" + Gruppentext(svGruppe) + "\t" + Gruppentext(g1->Key));
        SchreibeZahl(abr, "SVGruppe", g1->Key);
    } else if (g2 && g2->Key != c) {
        std::string alt = Gruppentext(svGruppe);
        if (c != dnGruppe)
            alt += "+" + Gruppentext(c);
        std::string neu = Gruppentext(svGruppe);
        if (g2->Key != dnGruppe)
            neu += "+" + Gruppentext(g2->Key);
        AppendLine(liste, dn + "\t" + alt + "\t" + neu);
    } else {
        // With no group to change, both flags stay untouched, but Umstellen still saves and
        // recalculates.
        return;
    }
    SchreibeFlag(abr, "DienstnehmerPauschalierteDGA", ziel);
    SchreibeFlag(FindLiveRecord(DBID_DIENSTNEHMER), "PauschalierteDGA", ziel);
}

BOOL Umstellen(LONG abrechnungNr, BOOL ziel, CProgressGuard& guard, std::string& liste)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    // Each key is read from the record found just before, so the order of the seeks is fixed; the
    // chain stops at the first miss.
    if (!FindeOderMelde(abr, abrechnungNr, "Die Abrechnung (", ")") ||
        !FindeOderMelde(ea, ReadKey(abr, "EinAustrittNr"), "Das Dienstverhältnis der Abrechnung") ||
        !FindeOderMelde(dn, ReadKey(ea, "DienstnehmerNr"), "Der Dienstnehmer der Abrechnung") || !abr->Edit())
        return FALSE;
    if (!dn->Edit()) {
        // The live record is shared, so its open edit must not outlive a failure.
        abr->CancelUpdate();
        return FALSE;
    }
    const std::string name = AnzeigetextGeringfuegig(dn);
    if (ReadDate(abr, "Monat").m_nYear >= 2019) {
        // Only records whose flag differs from ziel get here, so !ziel is the old state.
        AppendLine(liste, name + "\t" + PauschalText(!ziel) + "\t" + PauschalText(ziel));
        SchreibeFlag(abr, "DienstnehmerPauschalierteDGA", ziel);
        SchreibeFlag(dn, "PauschalierteDGA", ziel);
    } else {
        SetzeGruppenVor2019(abr, name, ziel, liste);
    }
    if (!Speichere(dn)) {
        abr->CancelUpdate();
        return FALSE;
    }
    // If this save fails, the employee is already stored and only the transaction's rollback takes
    // that back. The recalculation follows last, once both records are saved.
    if (!Speichere(abr))
        return FALSE;
    return CalcAndSaveAbrechnung(guard, ABRMODUS_GERINGFUEGIG, FALSE, TRUE, TRUE);
}

}  // namespace

BOOL CheckGeringfuegigMonat(CProgressGuard& guard)
{
    const CDateTime periode = LohnApp().GetPeriod();
    TGeringfuegigMonat m;
    CAbfrage q(DBID_VCHECKGERINGFUEGIG, GetAbrechnungDatabase());
    CTypePtr<CSDate>(q.Get(), 0) = periode;
    BOOL erste = TRUE;
    if (!q.JedeZeile([&]() {
            LONG nr = 0;
            LONG flag = 0;
            if (erste && !(q.Lese("SummeBMGLSVLfd", m.Summe) && q.Lese("AnzahlPauschal", m.AnzahlPauschal) &&
                           q.Lese("AnzahlEinzel", m.AnzahlEinzel) && q.Lese("MinDienstnehmerNr", m.MinDienstnehmerNr) &&
                           q.Lese("MaxDienstnehmerNr", m.MaxDienstnehmerNr)))
                return FALSE;
            erste = FALSE;
            if (!q.Lese("AbrechnungNr", nr) || !q.LeseFlag("DienstnehmerPauschalierteDGA", flag))
                return FALSE;
            m.Abrechnungen.emplace_back(nr, flag != 0);
            return TRUE;
        }))
        return FALSE;

    const LONGLONG grenze = GetGeringfuegigkeitsgrenze15At(periode);
    BOOL ziel = FALSE;
    const std::string frage = Frage(m, grenze, ziel);
    // Periods from 1 April to 31 May 2003 raise no question, whatever the totals.
    if (frage.empty() || (periode >= CDateTime(2003, 4, 1) && periode <= CDateTime(2003, 5, 31)))
        return TRUE;
    // Declining is no failure: TRUE lets the caller keep the month as calculated.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, frage.c_str(), Geld(m.Summe).c_str(),
                    Geld(grenze).c_str()) != IDYES)
        return TRUE;

    std::string liste;
    for (const auto& [nr, flag] : m.Abrechnungen) {
        if (flag != ziel && !Umstellen(nr, ziel, guard, liste))
            return FALSE;
    }
    guard.End();
    return CAenderungDlg(DBID_AENDERUNG_GRUPPEN, liste, "", 0) == IDOK;
}

BOOL CheckGeringfuegigAll(BOOL eigeneTransaktion)
{
    CDBDatabase* db = GetAbrechnungDatabase();
    if (eigeneTransaktion && !db->BeginTrans())
        return FALSE;
    CProgressGuard guard;
    const BOOL ok = CheckGeringfuegigMonat(guard);
    // Within a foreign transaction neither commit nor rollback may happen here; the caller acts on
    // the result.
    if (!eigeneTransaktion)
        return ok;
    if (!ok) {
        db->Rollback();
        return FALSE;
    }
    return db->CommitTrans();
}
