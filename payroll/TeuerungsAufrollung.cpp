/*
 * Creates retro-calculation records for the employees a run's query returns, then recalculates
 * those records and the current month's record. Two entry points start the same run class with
 * different settings. Starte checks the period, reads the rows, asks for confirmation and hands
 * each row to Bearbeite, which skips it, lists it or has Verarbeite work it. Verarbeite uses the
 * shared live Abrechnung object, so it has to be repositioned between steps, and up to two
 * transactions one after the other. The count of open transactions lets Bearbeite undo what a
 * failed step left uncommitted. The collected names end up in the closing summary.
 */
#include "payroll/TeuerungsAufrollung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Aufrollung.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MonatsTage.h"
#include "payroll/Spalten.h"
#include "payroll/TeuerungsLauf.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "util/VersionInfo.h"
#include "values/FormatSafe.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The values equal the Windows ids IDYES and IDNO; Starte compares the pressed button with kJa.
inline constexpr int kJa = 6;
inline constexpr int kNein = 7;

// Packs year and month into one number that compares in calendar order and ignores the day: 1 May
// 2022 gives 202205, which is below 202301.
int JahrMonatTeuerung(const CDateTime& d)
{
    return d.m_nYear * 100 + d.m_nMonth;
}

// The run's task dialog: its explanation behind the expander, as plain text
// with bullets (the host shows no markup).
TaskDialogDesc Dialog(const TTeuerungsLauf& lauf, const std::string& anweisung)
{
    TaskDialogDesc d;
    d.windowTitle = lauf.pszTitel;
    d.mainInstruction = anweisung;
    d.mainIcon = MB_ICONINFORMATION;
    d.allowCancel = true;
    // These settings suit the plain notices. Starte overrides buttons, default and cancelling when
    // it turns the dialog into the confirmation question.
    d.defaultButton = IDOK;
    d.width = 380;
    d.collapsedControlText = "Erläuterungen für die Voraussetzungen anzeigen";
    d.expandedControlText = "Erläuterungen für die Voraussetzungen ausblenden";
    std::string text = std::string(lauf.pszEinleitung) + "\n\nDie Voraussetzungen dafür sind:\n";
    for (const char* v : lauf.Voraussetzungen)
        text += std::string("•\t") + v + "\n";
    text += "\nFür folgende Dienstnehmer werden keine Aufrollungen erstellt:\n";
    for (const char* a : lauf.Ausnahmen)
        text += std::string("•\t") + a + "\n";
    text += "\nDiese Funktion kann beliebig oft aufgerufen werden. Bestehende Aufrollungen werden nicht verändert. Für "
            "Dienstnehmer, die nicht aufgerollt werden können, wird eine Fehlermeldung ausgegeben. In diesem Fall "
            "beheben Sie bitte die Fehlerursache und rufen Sie die Funktion erneut auf. Die erstellten Aufrollungen "
            "können Sie in der Manuellen Abrechnung kontrollieren.";
    d.expandedInformation = text;
    return d;
}

int Zeige(const TaskDialogDesc& d)
{
    return GetHost().TaskDialog(AfxGetMainWnd(), d).button;
}

// One row of the run's query: a record of the current month.
struct TZeile {
    LONG EinAustrittNr = 0;
    LONG AbrechnungNr = 0;
    LONG Aufrollungen = 0;
    // Filled only in the premium run; the other run's query is not asked for this column.
    CDateTime StartMonat;
};

// The retro-calculation records made in the month for the employment, in
// month order.
BOOL AufrollungenDesMonats(CDBDatabase* db, const CDateTime& monat, LONG einAustrittNr, std::vector<LONG>& nummern,
                           CDateTime* ersterMonat = nullptr)
{
    CAbfrage q(DBID_VAUFROLLUNG, db);
    CTypePtr<CSDate>(q.Get(), 0) = monat;
    CTypePtr<CKey>(q.Get(), 1) = einAustrittNr;
    nummern.clear();
    return q.JedeZeile([&]() {
        LONG nr = 0;
        if (!q.Lese("AbrechnungNr", nr))
            return FALSE;
        // The list is still empty only on the first row, so ersterMonat takes the earliest month,
        // provided the query delivers month order. Without rows it stays untouched, and callers
        // must test nummern before using it.
        if (nummern.empty() && ersterMonat && !q.Lese("Monat", *ersterMonat))
            return FALSE;
        nummern.push_back(nr);
        return TRUE;
    });
}

std::string AnzeigetextTeuerung(CDBData* record)
{
    std::string text;
    record->GetDisplayText(text, FALSE, FALSE);
    return text;
}

// The two failure values differ only in the summary list the employee's name goes to; both lead to
// the same rollback.
enum TErgebnis { ERLEDIGT, FEHLER, AUFROLLUNG_FEHLER };

class CTeuerungsLauf {
public:
    CTeuerungsLauf(const TTeuerungsLauf& lauf, BOOL praemie) : m_lauf(lauf), m_bPraemie(praemie) {}
    void Starte();

private:
    BOOL MonatErlaubt(const CDateTime& monat) const;
    BOOL LeseZeilen(std::vector<TZeile>& zeilen);
    // One row of the query: the employment is worked, skipped or listed.
    void Bearbeite(const TZeile& z, CProgressGuard& guard);
    TErgebnis Verarbeite(const TZeile& z, const std::string& name, CProgressGuard& guard);
    BOOL Beginne();
    BOOL Bestaetige();
    void Zusammenfassung() const;

    const TTeuerungsLauf& m_lauf;
    BOOL m_bPraemie;
    CDBDatabase* m_pDb = nullptr;
    CDateTime m_monat;
    // Employment of the row handled last; -1 stands for none yet.
    LONG m_nLetztesDienstverhaeltnis = -1;
    std::set<LONG> m_mehrfachGemeldet;
    LONG m_nAnzahl = 0;
    // Transactions begun by Beginne and not yet committed by Bestaetige. Bearbeite rolls back this
    // many after a failure, so Verarbeite may return at any point without cleaning up.
    int m_nOffen = 0;
    // The lists of the summary, each name on a line of its own.
    std::string m_fehler, m_aufrollungFehler, m_manuell, m_mehrfach;
};

BOOL CTeuerungsLauf::MonatErlaubt(const CDateTime& monat) const
{
    const int jm = JahrMonatTeuerung(monat);
    // Holding Shift at the moment of the check swaps in the run's other upper limit. Both ends of
    // the range are inclusive.
    const int letzter = IsKeyDownAsync(VK_SHIFT) ? m_lauf.nLetzterMonatMitUmschalt : m_lauf.nLetzterMonat;
    return jm >= m_lauf.nErsterMonat && jm <= letzter;
}

BOOL CTeuerungsLauf::LeseZeilen(std::vector<TZeile>& zeilen)
{
    CAbfrage q(m_lauf.nAbfrage, m_pDb);
    CTypePtr<CSDate>(q.Get(), 0) = m_monat;
    return q.JedeZeile([&]() {
        TZeile z;
        if (!q.Lese("EinAustrittNr", z.EinAustrittNr) || !q.Lese("AbrechnungNr", z.AbrechnungNr) ||
            !q.LeseFlag("Aufrollungen", z.Aufrollungen) || (m_bPraemie && !q.Lese("StartMonat", z.StartMonat)))
            return FALSE;
        zeilen.push_back(z);
        return TRUE;
    });
}

BOOL CTeuerungsLauf::Beginne()
{
    if (!m_pDb->BeginTrans())
        return FALSE;
    ++m_nOffen;
    return TRUE;
}

BOOL CTeuerungsLauf::Bestaetige()
{
    // A failed commit leaves the count unchanged, so the transaction still counts as open and is
    // rolled back by Bearbeite.
    if (!m_pDb->CommitTrans())
        return FALSE;
    --m_nOffen;
    return TRUE;
}

void CTeuerungsLauf::Starte()
{
    CQDLohnApp& app = LohnApp();
    if (app.IsPeriodClosed()) {
        MessageBoxF(MB_ICONINFORMATION, "Das aktuelle Monat ist schreibgeschützt!\n\nEs kann daher keine automatische "
                                        "Aufrollung durchgeführt werden ...");
        return;
    }
    m_monat = app.GetPeriod();
    if (!MonatErlaubt(m_monat)) {
        Zeige(Dialog(m_lauf, m_lauf.pszAbweisung));
        return;
    }
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Ermittle Daten für die Aufrollungen ...");
    m_pDb = GetAbrechnungDatabase();
    // The rows are read before the run changes the records they come from.
    std::vector<TZeile> zeilen;
    if (!LeseZeilen(zeilen))
        return;
    if (zeilen.empty()) {
        Zeige(Dialog(m_lauf, m_lauf.pszKeineDienstnehmer));
        return;
    }
    TaskDialogDesc frage = Dialog(m_lauf, m_lauf.pszFrage);
    frage.content = "Bitte fahren Sie nur fort, wenn Sie unmittelbar vor dem ersten Aufruf dieser Funktion eine "
                    "Sicherung der Datenbank angelegt haben, da es keine Möglichkeit gibt, diese Funktion rückgängig "
                    "zu machen!";
    frage.buttons = {{kJa, "&Ja"}, {kNein, "&Nein"}};
    // No is the default and cancelling is off, so an accidental Enter does not start the run; any
    // answer but kJa ends it before a record is changed.
    frage.defaultButton = kNein;
    frage.allowCancel = false;
    if (Zeige(frage) != kJa)
        return;

    guard.ShowProgressBar(static_cast<int>(zeilen.size()));
    for (const TZeile& z : zeilen) {
        Bearbeite(z, guard);
        // Ending here skips the summary. Employees worked so far keep their records, since each
        // one is committed within its own Verarbeite call.
        if (!guard.Step())
            return;
    }
    guard.SetStatusText("Erstellung der Aufrollungen abgeschlossen ...");
    Zusammenfassung();
}

void CTeuerungsLauf::Bearbeite(const TZeile& z, CProgressGuard& guard)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    if (!Finde(abr, z.AbrechnungNr) || !SeekEinAustritt(z.EinAustrittNr, FALSE, CDateTime()))
        return;
    const std::string name = AnzeigetextTeuerung(FindLiveRecord(DBID_DIENSTNEHMER));
    const std::string eintrag = "    " + name + "\r\n";
    guard.SetStatusText("Erstelle Aufrollungen von '%s' ...", name.c_str());
    // Compares with the preceding row only, so rows of one employment must be adjacent. With three
    // rows for the same employment the first is worked, the second puts the name on the list, and
    // the third adds nothing because the set already holds the key.
    if (z.EinAustrittNr == m_nLetztesDienstverhaeltnis) {
        if (m_mehrfachGemeldet.insert(z.EinAustrittNr).second)
            m_mehrfach += eintrag;
        return;
    }
    // Set before the check for manual retro-calculations, so further rows of an employment skipped
    // there are still recognised as repeats.
    m_nLetztesDienstverhaeltnis = z.EinAustrittNr;
    if (!m_bPraemie && z.Aufrollungen) {
        m_manuell += eintrag;
        return;
    }
    const TErgebnis ergebnis = Verarbeite(z, name, guard);
    if (ergebnis == ERLEDIGT)
        return;
    // The count is nonzero only if Verarbeite returned between Beginne and Bestaetige; it is back
    // at 0 for the next employee.
    for (; m_nOffen > 0; --m_nOffen)
        m_pDb->Rollback();
    // Verarbeite can fail while its employment filter is still set; left in place, it would
    // restrict the seeks for the next employee.
    abr->ClearFilter();
    (ergebnis == AUFROLLUNG_FEHLER ? m_aufrollungFehler : m_fehler) += eintrag;
}

// Works one employment in two transactions: the first creates the missing retro-calculation
// records, the second recalculates them and updates the current record. Expects the live
// Abrechnung object to stand on the row's record, as Bearbeite leaves it.
TErgebnis CTeuerungsLauf::Verarbeite(const TZeile& z, const std::string& name, CProgressGuard& guard)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    const LONG ea = z.EinAustrittNr;
    CDateTime von(2022, 1, 1);
    // The range ends with the month before the current one. In the premium run existing records
    // shorten it: with a start in March and the earliest record in June, March to May are created;
    // if the earliest is March, bis becomes February and creation is skipped.
    CDateTime bis = PlusMonate(m_monat, -1);
    std::vector<LONG> aufrollungen;
    BOOL zuruecksetzen = FALSE;
    if (m_bPraemie) {
        if (z.StartMonat > von)
            von = z.StartMonat;
        CDateTime erste;
        if (!AufrollungenDesMonats(m_pDb, m_monat, ea, aufrollungen, &erste))
            return FEHLER;
        // Retro-calculations already made this month keep their months.
        if (!aufrollungen.empty())
            bis = PlusMonate(erste, -1);
        // Has to be read now, while abr still stands on the current record; the loop below moves
        // it to the retro-calculation records.
        zuruecksetzen = z.Aufrollungen && ReadMoney(abr, "BMGLSVSZ") != 0;
    }

    if (!m_bPraemie || JahrMonatTeuerung(bis) >= JahrMonatTeuerung(von)) {
        if (!Beginne() || !Aendere(abr, [&] { SchreibeFlag(abr, "Aufrollungen", TRUE); }) ||
            !abr->SeekFilter("EinAustrittNr", ea))
            return FEHLER;
        // The result is kept until the filter is cleared, so that the filter is removed whether or
        // not creation succeeded.
        const BOOL angelegt = CreateAufrollungen(von, bis, nullptr, &m_monat);
        if (!abr->ClearFilter())
            return FEHLER;
        // Records half written are never kept: the employee is rolled back
        // and listed, and a later run takes it up again.
        if (!angelegt)
            return m_bPraemie ? AUFROLLUNG_FEHLER : FEHLER;
        // Commits the new records on their own; a failure in the recalculation below no longer
        // undoes them.
        if (!Bestaetige())
            return FEHLER;
    }

    // Read again because the list must now include the records just created; the function empties
    // the vector first.
    if (!AufrollungenDesMonats(m_pDb, m_monat, ea, aufrollungen) || !Beginne())
        return FEHLER;
    for (LONG nr : aufrollungen) {
        if (!Finde(abr, nr))
            return FEHLER;
        if (zuruecksetzen && !IsColumnEmpty(abr, "J6Korrektur") &&
            !Aendere(abr, [&] { SetzeLeer(abr, "J6Korrektur"); }))
            return FEHLER;
        if (!CalcAndSaveAbrechnung(guard, ABRMODUS_ENTLASTUNG_2022, FALSE, FALSE, FALSE))
            return FEHLER;
    }
    guard.SetStatusText("Aktualisiere Abrechnung von '%s' ...", name.c_str());
    // The order matters: the loop left abr on a retro-calculation record, so Finde must return to
    // the current one before the mark is written. The commit comes last, so the mark is stored
    // together with the recalculated values or not at all.
    if (!CalcAufrollung(von, z.AbrechnungNr, nullptr) || !Finde(abr, z.AbrechnungNr) ||
        !Aendere(abr, [&] { SchreibeZahl(abr, "AbrMarkiert", m_lauf.nMarke); }) || !Bestaetige())
        return FEHLER;
    // Reached only after the commit, so the number in the summary covers completed employees only.
    ++m_nAnzahl;
    return ERLEDIGT;
}

void CTeuerungsLauf::Zusammenfassung() const
{
    if (m_fehler.empty() && m_aufrollungFehler.empty() && m_manuell.empty() && m_mehrfach.empty()) {
        // The run's success text serves as the format string and receives the count as a long, so
        // its placeholder has to match.
        MessageBoxF(MB_ICONINFORMATION, m_lauf.pszErfolg, static_cast<long>(m_nAnzahl));
        return;
    }
    std::string text =
        FormatSafe("Das Anlegen der Aufrollungen wurde für %ld Dienstnehmer erfolgreich durchgeführt!\r\n",
                   static_cast<long>(m_nAnzahl));
    // clang-format off
    const std::pair<const char*, const std::string*> listen[] = {
        {"\r\nBei folgenden Dienstnehmern wurden Fehler während der Verarbeitung festgestellt:\r\n", &m_fehler},
        {"\r\nBei folgenden Dienstnehmern traten Fehler bei der automatischen Aufrollung auf:\r\n", &m_aufrollungFehler},
        {"\r\nBei folgenden Dienstnehmern wurden zuvor bereits manuelle Aufrollungen angelegt:\r\n", &m_manuell},
        {"\r\nBei folgenden Dienstnehmern wurden mehrfache Abrechnungen im aktuellen Monat gefunden:\r\n", &m_mehrfach},
    };
    // clang-format on
    for (const auto& [ueberschrift, liste] : listen)
        if (!liste->empty())
            text += ueberschrift + *liste + "\r\n";
    text += "\r\nBitte überprüfen Sie die Aufrollungen der angeführten Dienstnehmer und führen Sie einen "
            "Monatsabschluss durch, bevor Sie Auszahlungsnachweise drucken oder Exporte durchführen!";
    // Passed as an argument rather than as the format, since a percent sign in an employee's name
    // would otherwise be read as a placeholder.
    MessageBoxF(MB_ICONINFORMATION, "%s", text.c_str());
}

}  // namespace

// The temporary object lives for one run, so counters and name lists start empty on each call.
// TRUE selects the premium rules: start month per row, and existing retro-calculations are
// completed.
void CreateTEPAufrollungen()
{
    CTeuerungsLauf(g_TeuerungsLaeufe[TEUERUNG_PRAEMIE], TRUE).Starte();
}

// With FALSE the range starts in January 2022 for everyone, and employees whose current record
// already carries retro-calculations are listed instead of worked.
void CreateTEPAufrollungenFaBo()
{
    CTeuerungsLauf(g_TeuerungsLaeufe[TEUERUNG_FABO], FALSE).Starte();
}
