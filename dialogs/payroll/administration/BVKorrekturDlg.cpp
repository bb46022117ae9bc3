/*
 * Lets the user correct payroll records affected by a severance-fund (BV) change, in a list dialog
 * with a display and a change mode. RunBVKorrektur drives it: it checks for affected records, asks
 * for the mode, fills the list and shows the dialog, again after each completed correction until
 * none is left. Inside the dialog, marked rows become BVKorrekturEntry values, which RunCorrection
 * checks, writes and recalculates in one transaction. The result ID_BVKORREKTUR_DURCHGEFUEHRT
 * links the two halves: the dialog closes with it only after a commit, and only it starts another
 * pass.
 */
#include "dialogs/payroll/administration/BVKorrekturDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "payroll/Abfrage.h"
#include "payroll/Monatsabschluss.h"
#include "platform/ui/Host.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <map>

namespace {

constexpr UINT kSuche = 1721;
constexpr UINT kListe = 1040;
// Only the layout in InitDialog uses kAlle and kKeine. The marking handlers are bound to
// kAlleBefehl and kKeineBefehl, so changing one pair does not change the other.
constexpr UINT kAlle = 1332;
constexpr UINT kKeine = 1333;
constexpr UINT kAlleBefehl = 1987;
constexpr UINT kKeineBefehl = 1988;
constexpr UINT kStornoExport = 4182;
constexpr UINT kExport = 4183;
// The selectors of the two exports: their runs keep the employees with a
// severance-fund correction of the month.
constexpr int kSelectorStornoExport = 65209;
constexpr int kSelectorExport = 65210;
// These two ids serve as commands that the dialog posts to itself from OnFirstShown, so they must
// not collide with the id of a control.
constexpr UINT kWarnungAufrollung = 4184;
constexpr UINT kWarnungNichtFallweise = 4185;
constexpr UINT kAnzahl = 1876;
constexpr UINT kDurchfuehren = 1128;
constexpr UINT kProgramIcon = 128;

// Columns of the list, as query VBVKorrektur gives them.
constexpr int kSpalteNachname = 2;
constexpr int kSpalteVorname = 3;
constexpr int kSpalteStatus = 10;
const char* const kBVKorrekturOffen = "Offen";

const char* const kFehlerZeilen = "Fehler beim Ermitteln der selektierten Zeilen!";

// Reads a column as text whatever it holds: FilterRecord uses it for names and the status as well
// as for numbers.
std::string Zahl(const CAbfrage& zeile, const char* spalte)
{
    std::string text;
    zeile.Lese(spalte, text);
    return text;
}

// An empty date becomes an empty string, so a record without a leaving date keeps a blank column
// instead of a formatted null date.
std::string Datum(const CAbfrage& zeile, const char* spalte)
{
    CDateTime datum;
    zeile.Lese(spalte, datum);
    return datum.IsEmpty() ? std::string() : datum.FormatDate();
}

std::string Monat(const CAbfrage& zeile)
{
    CDateTime datum;
    zeile.Lese("Monat", datum);
    return datum.IsEmpty() ? std::string() : datum.FormatMonthYearDot();
}

// Gives null when the control is missing or is not a list control, which is why the callers test
// the result before using it.
CListCtrl* ListeVon(CWnd& dlg)
{
    return dynamic_cast<CListCtrl*>(dlg.GetDlgItem(kListe));
}

}  // namespace

// Binds the commands while no window exists yet. The handlers capture this, so they may only run
// during the dialog's lifetime.
CAbrechnungBVOGHUmstellungDlg::CAbrechnungBVOGHUmstellungDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, TRUE, TRUE, FALSE)
{
    HandleCommand(kAlleBefehl, BN_CLICKED, [this] { MarkAll(); });
    HandleCommand(kKeineBefehl, BN_CLICKED, [this] { MarkNone(); });
    HandleCommand(kStornoExport, BN_CLICKED,
                  [this] { OnExport(CasualExport::StornoAnAbmeldung, kSelectorStornoExport); });
    HandleCommand(kExport, BN_CLICKED, [this] { OnExport(CasualExport::AnAbmeldung, kSelectorExport); });
    HandleCommand(kWarnungAufrollung, BN_CLICKED, [] {
        MessageBoxF(MB_ICONWARNING, "%s",
                    "Es existieren Abrechnungen mit Aufrollungen. Diese müssen manuell korrigiert werden. \nSie "
                    "sind im Statusfeld mit \"Aufr.!\" gekennzeichnet.");
    });
    HandleCommand(kWarnungNichtFallweise, BN_CLICKED, [] {
        MessageBoxF(MB_ICONWARNING, "%s",
                    "Es existieren zu korrigierende, jedoch nicht fallweise Abrechnungen. Diese müssen manuell "
                    "korrigiert werden. \nSie sind im Statusfeld mit \"n. fallw.!\" gekennzeichnet.");
    });
    BindResizableDialog(*this, m_resize);
}

BOOL CAbrechnungBVOGHUmstellungDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The anchors need the controls that the base class has set up, hence the call after
    // CDBDlg::InitDialog. Each entry names the corners that a control's top left and bottom right
    // follow: the list grows both ways, the search field only in width, and the buttons keep their
    // size and move.
    InitResizableDialog(*this, m_resize,
                        {{kSuche, kAnchorTopLeft, kAnchorTopRight},
                         {kListe, kAnchorTopLeft, kAnchorBottomRight},
                         {kAlle, kAnchorTopRight, kAnchorTopRight},
                         {kKeine, kAnchorTopRight, kAnchorTopRight},
                         {kExport, kAnchorTopRight, kAnchorTopRight},
                         {kStornoExport, kAnchorTopRight, kAnchorTopRight},
                         {kAnzahl, kAnchorBottomRight, kAnchorBottomRight},
                         {kDurchfuehren, kAnchorBottomRight, kAnchorBottomRight},
                         {IDOK, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

// The first show posts the warnings of the rows that need a manual
// correction, once each.
void CAbrechnungBVOGHUmstellungDlg::OnFirstShown()
{
    // The flag is cleared before posting, so a further call posts nothing. BN_CLICKED is 0, so a
    // WM_COMMAND whose wParam is just the id reaches the handler bound in the constructor. Posting
    // lets this method return before the message box opens.
    if (m_bAufrollungen) {
        m_bAufrollungen = FALSE;
        PostMessage(WM_COMMAND, kWarnungAufrollung, 0);
    }
    if (m_bNichtFallweise) {
        m_bNichtFallweise = FALSE;
        PostMessage(WM_COMMAND, kWarnungNichtFallweise, 0);
    }
}

// Builds the line of one list row from a query record. Without a record the text stays as it is
// and the row is still accepted.
BOOL CAbrechnungBVOGHUmstellungDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const CAbfrage zeile(pLookup);
    // The order fixes the column indexes that Zeilen reads back: counted from 0, Nachname is 2,
    // Vorname 3 and Status 10, the last. A column inserted or moved here needs the kSpalte
    // constants changed too, or the test for "Offen" compares the wrong text.
    text = Zahl(zeile, "DienstnehmerNummer") + "\t" + Zahl(zeile, "Betrieb") + "\t" + Zahl(zeile, "Nachname") + "\t" +
           Zahl(zeile, "Vorname") + "\t" + Datum(zeile, "Eintritt") + "\t" + Datum(zeile, "Austritt") + "\t" +
           Monat(zeile) + "\t" + Zahl(zeile, "SVTage") + "\t" + Zahl(zeile, "BVTage") + "\t" +
           Zahl(zeile, "BVPflichtig") + "\t" + Zahl(zeile, "Status");
    return TRUE;
}

int CAbrechnungBVOGHUmstellungDlg::SelectedCount()
{
    CListCtrl* pList = ListeVon(*this);
    int n = 0;
    for (int i = 0; pList && i < pList->GetItemCount(); ++i)
        n += ListViewIsSelected(pList, i) ? 1 : 0;
    return n;
}

// Starting the correction needs change mode and at least one marked row; the exports need only
// change mode, since they work by selector and not by the marked rows.
void CAbrechnungBVOGHUmstellungDlg::UpdateButtons()
{
    const int n = SelectedCount();
    SetDlgItemText(kAnzahl, std::to_string(n));
    EnableControl(kDurchfuehren, m_bAenderungsmodus && n > 0);
    EnableControl(kStornoExport, m_bAenderungsmodus);
    EnableControl(kExport, m_bAenderungsmodus);
}

BOOL CAbrechnungBVOGHUmstellungDlg::HasContextMenu()
{
    // The context menu is kept for users with all rights; without an application object there is
    // none.
    const CQDLohnApp* app = GetQDLohnApp();
    return app && app->HasAllRights();
}

// The registration exports of the corrected casual employments, in change
// mode; without the main view's exports the program says they are missing.
void CAbrechnungBVOGHUmstellungDlg::OnExport(CasualExport export_, int nSelector)
{
    // Tested here as well as in UpdateButtons, so a command that arrives in display mode by
    // another route than the button does nothing.
    if (!m_bAenderungsmodus)
        return;
    if (m_pRegistry && m_pRegistry->GetCasualExportRun())
        m_pRegistry->GetCasualExportRun()(export_, nSelector);
    else
        MessageBoxF(MB_ICONINFORMATION, "%s", "Dieser Export ist in dieser Version noch nicht verfügbar.");
}

// Copies list rows into plain values, with the record number taken from the item data.
// bCurrentOnly outranks bSelectedOnly: it gives just the current row, whatever else is marked.
// With both FALSE every row is returned.
std::vector<CAbrechnungBVOGHUmstellungDlg::Zeile> CAbrechnungBVOGHUmstellungDlg::Zeilen(BOOL bSelectedOnly,
                                                                                        BOOL bCurrentOnly)
{
    std::vector<Zeile> zeilen;
    CListCtrl* pList = ListeVon(*this);
    if (!pList)
        return zeilen;
    const int nCurrent = bCurrentOnly ? ListViewGetCurSel(pList) : -1;
    for (int i = 0; i < pList->GetItemCount(); ++i) {
        if ((bCurrentOnly && i != nCurrent) || (bSelectedOnly && !bCurrentOnly && !ListViewIsSelected(pList, i)))
            continue;
        zeilen.push_back({static_cast<LONG>(pList->GetItemData(i)), pList->GetItemText(i, kSpalteNachname),
                          pList->GetItemText(i, kSpalteVorname), pList->GetItemText(i, kSpalteStatus)});
    }
    return zeilen;
}

// Turns the chosen rows into correction entries. FALSE means that a row could not be determined or
// read; TRUE with empty entries means that no chosen row was open. The callers show different
// messages for the two, so keep them apart.
BOOL CAbrechnungBVOGHUmstellungDlg::CollectCorrectionRows(BOOL bCurrentOnly, std::vector<BVKorrekturEntry>& entries)
{
    entries.clear();
    CListCtrl* pList = ListeVon(*this);
    if (bCurrentOnly && (!pList || ListViewGetCurSel(pList) < 0))
        return FALSE;
    CDBDatabase* db = GetRecord()->GetDatabase();
    for (const Zeile& zeile : Zeilen(TRUE, bCurrentOnly)) {
        // Rows with another status, such as "Aufr.!" or "n. fallw.!", are passed over without a
        // message. With five rows marked and two of them "Aufr.!", three entries result, and the
        // question in OnEditRecord names three.
        if (zeile.ListeNr <= 0 || zeile.Status != kBVKorrekturOffen)
            continue;
        BVKorrekturEntry entry;
        if (!ReadBVKorrekturEntry(db, zeile.ListeNr, entry))
            return FALSE;
        entries.push_back(entry);
    }
    return TRUE;
}

// An employee's earlier open records must be corrected with the later ones,
// so that the allowances are taken into account in order; open records of
// the same employment may stay behind.
BOOL CAbrechnungBVOGHUmstellungDlg::CheckPartialSelection(const std::vector<BVKorrekturEntry>& entries)
{
    CDBDatabase* db = GetRecord()->GetDatabase();
    std::map<LONG, BVKorrekturEntry> offene;
    std::vector<Zeile> zeilen;
    // Collects the open rows of the whole list that are not in entries. What counts is entries,
    // not the marking: after a double click, other marked rows are treated as left out too.
    for (const Zeile& zeile : Zeilen(FALSE, FALSE)) {
        if (zeile.ListeNr <= 0 || zeile.Status != kBVKorrekturOffen)
            continue;
        const bool gewaehlt = std::any_of(entries.begin(), entries.end(),
                                          [&](const BVKorrekturEntry& e) { return e.ListeNr == zeile.ListeNr; });
        if (gewaehlt)
            continue;
        BVKorrekturEntry entry;
        if (!ReadBVKorrekturEntry(db, zeile.ListeNr, entry))
            return FALSE;
        offene[zeile.ListeNr] = entry;
        zeilen.push_back(zeile);
    }
    for (const BVKorrekturEntry& entry : entries) {
        // Finds the employee's left-out open record with the earliest entry date. The pointer into
        // zeilen stays valid because the vector no longer grows at this point.
        const Zeile* erste = nullptr;
        for (const Zeile& zeile : zeilen) {
            const BVKorrekturEntry& andere = offene[zeile.ListeNr];
            if (andere.DienstnehmerNr == entry.DienstnehmerNr &&
                (!erste || andere.Eintritt < offene[erste->ListeNr].Eintritt))
                erste = &zeile;
        }
        // Only a strictly earlier entry date blocks. If the chosen record has entry date 10 March,
        // a left-out one of 5 March stops the correction, while one of 10 March (the same
        // employment) or 12 March may stay open.
        if (erste && offene[erste->ListeNr].Eintritt < entry.Eintritt) {
            MessageBoxF(MB_ICONWARNING,
                        "Bei teilweiser Selektion müssen auch immer sämtliche vorherige (offene) Abrechnungen eines "
                        "Dienstnehmers selektiert werden, um die Freibeträge korrekt berücksichtigen zu "
                        "können!\n\nErste nicht gewählte aber offene Abrechnung: %s, %s, %s",
                        offene[erste->ListeNr].Eintritt.FormatDate().c_str(), erste->Nachname.c_str(),
                        erste->Vorname.c_str());
            return FALSE;
        }
    }
    return TRUE;
}

// Does the whole correction or nothing: after BeginTrans succeeds, the method ends in either
// Rollback or CommitTrans. TRUE means committed, and only then may the callers close the dialog
// with the result that starts another pass.
BOOL CAbrechnungBVOGHUmstellungDlg::RunCorrection(BOOL bCurrentOnly)
{
    if (!m_bAenderungsmodus)
        return FALSE;
    CProgressGuard guard(nullptr, TRUE);
    CDBDatabase* db = GetRecord()->GetDatabase();
    CAbfrage liste(DBID_VABRECHNUNGLISTE, db);
    // The start date has to be in field 0 before Open. The opened list is later handed to
    // RecalcBVKorrektur.
    CTypePtr<CSDate>(liste.Get(), 0) = kBVKorrekturListeAb;
    if (!liste.Open())
        return FALSE;
    if (!db->BeginTrans()) {
        MessageBoxF(MB_ICONERROR, "%s", "Fehler beim Erstellen der Transaktion!");
        return FALSE;
    }
    // The callers have already collected the rows to validate and count them; they are read again
    // here so that the entries worked on come from inside the transaction.
    std::vector<BVKorrekturEntry> entries;
    BOOL ok = CollectCorrectionRows(bCurrentOnly, entries);
    if (!ok)
        MessageBoxF(MB_ICONERROR, "%s", kFehlerZeilen);
    // The order matters: the selection is checked before the master data is set, and the
    // recalculation comes last. The first step that fails skips the rest and leads to the
    // rollback.
    ok = ok && CheckPartialSelection(entries) && SetBVKorrekturStamm(entries) &&
         RecalcBVKorrektur(liste.Get(), entries, guard);
    guard.End();
    if (!ok) {
        db->Rollback();
        return FALSE;
    }
    return db->CommitTrans();
}

// Corrects all marked open rows after a confirmation. If the correction fails, the dialog stays
// open.
void CAbrechnungBVOGHUmstellungDlg::OnEditRecord()
{
    if (!m_bAenderungsmodus || SelectedCount() == 0)
        return;
    std::vector<BVKorrekturEntry> entries;
    if (!CollectCorrectionRows(FALSE, entries)) {
        MessageBoxF(MB_ICONERROR, "%s", kFehlerZeilen);
        return;
    }
    if (entries.empty()) {
        MessageBoxF(MB_ICONWARNING, "%s",
                    "Es sind keine gültigen Einträge zur Korrektur gewählt. Bitte wählen Sie Zeilen mit Status "
                    "\"Offen\"!");
        return;
    }
    // The second button, No, is the default, so pressing Enter does not start the change.
    const UINT frage = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    const int antwort = entries.size() == 1
                            ? MessageBoxF(frage, "%s", "Möchten Sie die Änderung für die gewählte Abrechnung starten?")
                            : MessageBoxF(frage, "Möchten Sie die Änderung für die gewählten %i Abrechnungen starten?",
                                          static_cast<int>(entries.size()));
    if (antwort == IDYES && RunCorrection(FALSE))
        CloseDialog(ID_BVKORREKTUR_DURCHGEFUEHRT);
}

// Corrects only the current row, through the same steps as OnEditRecord. It returns TRUE on every
// path, also when nothing was done.
BOOL CAbrechnungBVOGHUmstellungDlg::OnListDblClk()
{
    CListCtrl* pList = ListeVon(*this);
    if (!m_bAenderungsmodus || !pList || ListViewGetCurSel(pList) < 0)
        return TRUE;
    std::vector<BVKorrekturEntry> entries;
    if (!CollectCorrectionRows(TRUE, entries)) {
        MessageBoxF(MB_ICONERROR, "%s", kFehlerZeilen);
        return TRUE;
    }
    if (entries.empty()) {
        MessageBoxF(MB_ICONWARNING, "%s",
                    "Es sind keine gültigen Einträge gewählt. Bitte wählen Sie nur Zeilen mit Status \"Offen\"!");
        return TRUE;
    }
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s",
                    "Möchten Sie die Änderung für die gewählte Abrechnung starten?") == IDYES &&
        RunCorrection(TRUE))
        CloseDialog(ID_BVKORREKTUR_DURCHGEFUEHRT);
    return TRUE;
}

// ---- the procedure of command 41751 -------------------------------------------------------------

namespace {

const char* const kRestlicheSchritte =
    "l) Meldung der An-/Abmeldungen für alle betroffenen Dienstnehmer\nm) Erneute Meldung der Anmeldung für "
    "nicht-fallweise Dienstnehmer\nn) Erneute Meldung der Abmeldung für nicht-fallweise Dienstnehmer\no) Erneut "
    "Monatsabschluss durchführen\np) Meldung der Beitragsnachweisung\nq) Meldung der Beitragsnachweisung für "
    "geringf. Beschäftigte\nr) Meldung der Lohnzettel FA+SV (L16) für alle betroffenen Dienstnehmer";

// The return value tells whether the query worked, and ja carries the answer. On failure ja is
// left unchanged, so test the return value first.
BOOL HatBetroffene(CDBDatabase* db, BOOL& ja)
{
    CAbfrage betroffene(DBID_VBVKORREKTUR_BETROFFENEABR, db);
    long anzahl = 0;
    if (!betroffene.Zaehle(anzahl))
        return FALSE;
    ja = anzahl > 0;
    return TRUE;
}

// 6 for change mode, 7 for display mode, IDCANCEL.
int FrageModus(CWnd* pParent)
{
    TaskDialogDesc dialog;
    dialog.windowTitle = "Wählen Sie zwischen Anzeige- und Änderungsmodus!";
    dialog.mainInstruction = dialog.windowTitle;
    dialog.content = "Bitte starten Sie den Änderungsmodus erst nach Stornierung der entsprechenden "
                     "An-/Abmeldungen, Beitragsnachweisungen und Lohnzetteln!";
    dialog.mainIcon = kProgramIcon;
    dialog.buttons = {{7, "&Anzeigemodus starten"}, {6, "&Änderungsmodus starten"}};
    // Display mode is the default, so change mode has to be chosen deliberately.
    dialog.defaultButton = 7;
    dialog.commandLinks = true;
    dialog.allowCancel = true;
    dialog.width = 250;
    return GetHost().TaskDialog(pParent, dialog).button;
}

// The months from the earliest affected one on must be open; the user may
// undo their close.
BOOL MonateOffen(CDBDatabase* db)
{
    CDateTime minMonat;
    if (!GetBVKorrekturMinMonat(db, minMonat))
        return FALSE;
    CQDLohnApp* app = GetQDLohnApp();
    // With no affected month or no application object there is nothing to reopen, and the months
    // count as open.
    if (minMonat.IsEmpty() || !app)
        return TRUE;
    const CDateTime erster(minMonat.m_nYear, minMonat.m_nMonth, 1);
    // The comparison uses the first day of the month. With an earliest affected date of 17 May,
    // erster is 1 May: a boundary of 1 May passes, one of 1 June leads to the question.
    if (!(app->GetMonthCloseBoundary() > erster))
        return TRUE;
    const std::string monat = erster.FormatMonthName(TRUE);
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Zum Verwenden dieser Funktion dürfen die Monate ab dem %s nicht abgeschlossen sein. Möchten "
                    "Sie den Monatsabschluss bis inkl. %s aufheben?",
                    monat.c_str(), monat.c_str()) != IDYES)
        return FALSE;
    // UndoMonatsabschluss is given no month, so the current period is moved to the earliest
    // affected month first.
    if (!app->SetCurrentPeriod(erster))
        return FALSE;
    UndoMonatsabschluss(TRUE);
    // The boundary is read again to find out whether the months are really open now; if not,
    // change mode is refused.
    return !(app->GetMonthCloseBoundary() > erster);
}

}  // namespace

// Runs the correction from the first check to the final message. Each pass queries the affected
// records anew and shows a new dialog. Mode and warnings are settled in the first pass and hold
// for the later ones. A failing query ends the run with IDCANCEL.
INT_PTR RunBVKorrektur(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry)
{
    CDBData* pListe = pForm ? pForm->GetFirstFieldRelation() : nullptr;
    if (!pListe)
        return IDCANCEL;
    CDBDatabase* db = pForm->GetDatabase();
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Die Daten werden geprüft ...");
    // Separates "never anything to correct" from "all done". With no affected records, a count of
    // 0 gives the plain message, while a count of 3, say, gives the list of remaining steps.
    long frueher = 0;
    if (!ZaehleBVKorrektur(db, DBID_VBVKORREKTUR_COUNTREADONLY, frueher))
        return IDCANCEL;
    BOOL ersterDurchlauf = TRUE;
    BOOL aenderung = FALSE;
    for (;;) {
        BOOL betroffen = FALSE;
        if (!HatBetroffene(db, betroffen))
            return IDCANCEL;
        if (!betroffen) {
            guard.End();
            if (frueher == 0) {
                MessageBoxF(MB_ICONINFORMATION, "%s", "Es sind keine betroffenen Abrechnungen vorhanden.");
                return IDCANCEL;
            }
            MessageBoxF(MB_ICONINFORMATION,
                        "Es sind keine betroffenen Abrechnungen mehr vorhanden. Nun können die restlichen Schritte "
                        "erledigt werden:\n\n%s",
                        kRestlicheSchritte);
            return IDCANCEL;
        }
        // Affected records exist now, so if a later pass finds none, the remaining steps are shown
        // even when the count above was 0.
        frueher = 1;
        if (ersterDurchlauf) {
            const int modus = FrageModus(pParent);
            if (modus != 6 && modus != 7)
                return IDCANCEL;
            aenderung = modus == 6;
            // Display mode changes no payroll records, so only change mode needs the months open.
            if (aenderung && !MonateOffen(db))
                return IDCANCEL;
        }
        guard.SetStatusText("Die Daten für den Dialog werden aufbereitet ...");
        if (!FillBVKorrektur(db))
            return IDCANCEL;
        // Counted in the first pass only. Later passes leave both at 0, so the new dialog does not
        // repeat the warnings.
        long aufrollungen = 0;
        long nichtFallweise = 0;
        if (ersterDurchlauf && (!ZaehleBVKorrektur(db, DBID_VBVKORREKTUR_AUFROLLUNGEN, aufrollungen) ||
                                !ZaehleBVKorrektur(db, DBID_VBVKORREKTUR_NICHTFALLWEISE, nichtFallweise)))
            return IDCANCEL;
        // Must follow FillBVKorrektur, or the dialog would list the rows from before the data was
        // prepared.
        if (!pListe->Requery())
            return IDCANCEL;
        guard.End();
        CAbrechnungBVOGHUmstellungDlg dlg(pForm, pParent);
        dlg.m_bAufrollungen = aufrollungen > 0;
        dlg.m_bNichtFallweise = nichtFallweise > 0;
        dlg.m_bAenderungsmodus = aenderung;
        dlg.m_pRegistry = pRegistry;
        const INT_PTR ergebnis = dlg.DoModalEx();
        // Any result other than a completed correction, such as closing the dialog, ends the loop
        // and goes to the caller.
        if (ergebnis != ID_BVKORREKTUR_DURCHGEFUEHRT)
            return ergebnis;
        ersterDurchlauf = FALSE;
        guard.SetStatusText("Die Daten werden geprüft ...");
    }
}
