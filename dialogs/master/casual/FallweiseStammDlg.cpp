/*
 * Turns what the user picks in the calendar and the list into framework commands on runs,
 * cancellations and payroll records. A handler stores its command in m_nCommand before it calls
 * NewRecord, EditRecord or DeleteRecord, because the overridden hooks and EditRecordDialog read
 * that field to choose what to do. Commands on another table swap it in with SetListData and put
 * the previous list data back afterwards. Once a command has ended, the day list is queried again
 * and UpdateControls leads to RefreshDayList, which rebuilds m_monat. Day colours, button states
 * and pay totals are derived from m_monat, so it has to be rebuilt before they are read.
 */
#include "dialogs/master/casual/FallweiseStammDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/StornoAvisoAnAbmeldungDlg.h"
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "calc/LohnCalc.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/EntgeltVerteilung.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <algorithm>

namespace {

// Bits of the Dienstverh column, tested with & because one value can carry both: 160 is 128 + 32,
// a casual engagement that is also "geringfügig".
constexpr LONG kFallweiseBit = 32;
constexpr LONG kGeringfuegigBit = 128;
// The calendar's selection is not limited while no run is open.
constexpr int kUnbegrenzt = 31;

// Fills the date part alone; time and weekday stay zero from the value initialisation.
SYSTEMTIME ToSystemTime(const CDateTime& d)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(d.m_nYear);
    st.wMonth = d.m_nMonth;
    st.wDay = d.m_nDay;
    return st;
}

}  // namespace

// Keeps the pointer to the operations, not a copy, so the opener's object has to outlive the
// dialog. It may be null, and its members may be empty; both are tested before each call.
CFallweiseStammDlg::CFallweiseStammDlg(CDBData* pVFallweise, CWnd* pParent, const CFallweiseAbrechnung* pAbrechnung)
    : CDBDlg(pVFallweise, pParent, TRUE, TRUE, FALSE), m_pAbrechnung(pAbrechnung)
{
    HandleCommand(IDC_FW_EINTRITT, BN_CLICKED, [this] { OnEintrittAnlegen(); });
    HandleCommand(IDC_FW_AUSTRITT, BN_CLICKED, [this] { OnAustrittEingeben(); });
    HandleCommand(IDC_FW_STORNO_NEU, BN_CLICKED, [this] { OnStornoAnlegen(); });
    HandleCommand(IDC_FW_STORNO_BEARB, BN_CLICKED, [this] { OnStornoBearbeiten(); });
    HandleCommand(IDC_FW_STORNO_LOESCH, BN_CLICKED, [this] { OnStornoLoeschen(); });
    // New and edit share one handler, because OnAbrechnung decides from the payroll numbers of the
    // selected row which of the two applies.
    HandleCommand(IDC_FW_ABR_NEU, BN_CLICKED, [this] { OnAbrechnung(); });
    HandleCommand(IDC_FW_ABR_BEARB, BN_CLICKED, [this] { OnAbrechnung(); });
    HandleCommand(IDC_FW_ABR_LOESCH, BN_CLICKED, [this] { OnAbrechnungLoeschen(); });
    HandleCommand(IDC_FW_VERTEILEN, BN_CLICKED, [this] { OnEntgeltVerteilen(); });
    // The button id is captured by value, as the loop variable is gone when the click arrives.
    for (UINT nButton : {IDC_FW_EXPORT_ANM, IDC_FW_EXPORT_STORNO, IDC_FW_EXPORT_ANABM})
        HandleCommand(nButton, BN_CLICKED, [this, nButton] { OnExport(nButton); });
    HandleCommand(IDC_FW_DIENSTNEHMER, BN_CLICKED, [this] { OnEditEmployee(); });
    HandleNotify(IDC_FW_KALENDER, MCN_SELCHANGE, [this](NMHDR*) -> LRESULT {
        OnCalendarSelChange();
        return 0;
    });
}

// FALSE tells Windows that the focus is already set; with TRUE it would move the focus from the
// list to the first control in the tab order.
BOOL CFallweiseStammDlg::OnInitDialog()
{
    CDBDlg::OnInitDialog();
    GotoControl(IDC_DB_LIST);
    return FALSE;
}

BOOL CFallweiseStammDlg::InitDialog()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp)
        return FALSE;
    // The calendar takes the place of its template control.
    if (CWnd* pPlace = GetDlgItem(IDC_FW_KALENDER)) {
        // Position and style have to be read before the placeholder is destroyed. The calendar
        // then takes over its id, so the MCN_SELCHANGE handler registered in the constructor
        // applies to it.
        const CRect rect = pPlace->GetWindowRect();
        const DWORD style = (pPlace->GetStyle() & ~WS_VISIBLE) | WS_CHILD | WS_VISIBLE;
        pPlace->DestroyWindow();
        m_kalender.Create(style, rect, this, IDC_FW_KALENDER);
    }
    m_periodStart = pApp->GetPeriod();
    // The last day of the month, used with m_periodStart to clip calendar ranges. For February
    // 2024 it is the 29th.
    m_periodEnd = CDateTime(m_periodStart.m_nYear, m_periodStart.m_nMonth, m_periodStart.GetDaysInMonth());
    m_kalender.SetMonthGrid(1, 1);
    m_kalender.SetShowNonMonthDays(FALSE);
    m_kalender.SetFirstVisibleMonth(m_periodStart.m_nYear, m_periodStart.m_nMonth);
    m_kalender.SetMaxSelCount(kUnbegrenzt);
    m_kalender.ClearSel();
    // The callback reads m_monat and m_nSelected at the time of drawing, so a change to either
    // becomes visible with the next RedrawDays.
    m_kalender.SetDayMetricsCallback([this](const SYSTEMTIME& day, MonthCalDayLook& look) {
        return GetDayMetrics(day, look);
    });
    if (pApp->IsPeriodClosed())
        SetDlgItemText(IDC_FW_ABR_BEARB, "Abrechnung an&zeigen");
    // The calendar and the period are set up before the base class runs, since hooks and refreshes
    // called from there may already use them.
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The key of the dialog's own row is the worker number. Seeks on the employee table and the
    // presets of new records use it from here on.
    m_nWorker = GetRecord()->KeyValue();
    if (CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT))
        SetPreset(pEinAustritt->FindField("DienstnehmerNr"), m_nWorker);
    UpdateTitle();
    // Until this flag is set RefreshDayList returns at once, so an UpdateControls call earlier in
    // the setup does not work with a worker key that has not been read yet.
    m_bKalenderBereit = TRUE;
    RefreshDayList();
    // Payroll months from 2019 on have no commands for cancellation records; their buttons are
    // hidden, and two export buttons get the wording that fits those months.
    if (pApp->IsPeriodFrom2019()) {
        for (UINT id : {IDC_FW_STORNO_NEU, IDC_FW_STORNO_BEARB, IDC_FW_STORNO_LOESCH, IDC_FW_EXPORT_ANABM})
            if (CWnd* pWnd = GetDlgItem(static_cast<int>(id)))
                pWnd->ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_FW_EXPORT_ANM, "Anmeldung exportieren");
        SetDlgItemText(IDC_FW_EXPORT_STORNO, "Storno-Anmeldung exp.");
    }
    return TRUE;
}

// Leaves the title as it is unless the employee record stands on this worker, as the name shown
// would otherwise belong to somebody else.
void CFallweiseStammDlg::UpdateTitle()
{
    CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pEmployee || !pApp || pEmployee->IsEOF() || pEmployee->KeyValue() != m_nWorker)
        return;
    std::string text;
    pEmployee->GetDisplayText(text, FALSE, TRUE);
    SetWindowText(FormatSafe("Fallweise (tageweise) Beschäftigte - Verwaltung (%s) - [%s]",
                             pApp->GetPeriod().FormatMonthName(TRUE).c_str(), text.c_str()));
}

// The day list hangs on an unnamed lookup field of the dialog's row and is addressed by index, so
// the order of the unnamed fields matters. The result is null when that field is missing.
CDBData* CFallweiseStammDlg::DayList() const
{
    CType* pSlot = GetRecord()->GetUnnamedField(4);
    return pSlot ? pSlot->GetLookupRecord() : nullptr;
}

CDBData* CFallweiseStammDlg::GetListData(CType*)
{
    return FindDBData(DBID_EINAUSTRITT);
}

// "Fallw. Beschäft.": whether the row counts as a casual engagement.
BOOL CFallweiseStammDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const LONG dienstverh = ReadLong(pLookup, "Dienstverh");
    const CDateTime eintritt = ReadDate(pLookup, "Eintritt");
    const CDateTime austritt = ReadDate(pLookup, "Austritt");
    std::string art;
    // A row without employment bits or without an exit date is settled first: it is "Storno" when
    // it has a cancellation number, otherwise the text stays empty, as for a run that is still
    // open.
    if (dienstverh == 0 || austritt.IsEmpty())
        art = ReadLong(pLookup, "StornoAvisoAnAbmeldungNr") != 0 ? "Storno" : "";
    else if ((dienstverh & kFallweiseBit) && ReadLong(pLookup, "NormalAbrechnungNr") == 0 &&
             (IsSameMonth(eintritt, austritt, TRUE) || ReadLong(pLookup, "AbrechnungNr") != 0))
        art = (dienstverh & kGeringfuegigBit) ? "geringfügig" : "vollversichert";
    else
        art = "nicht fallweise";
    // The text goes in front of the column found, which moves that column and those after it one
    // place to the right. If the column is not found, the text is appended as a new last column.
    size_t start = 0, end = 0;
    if (FindTabColumn(text, 2, start, end))
        text.insert(start, art + "\t");
    else
        text += "\t" + art;
    return TRUE;
}

// The question follows the table that is the list data at that moment, so the SetListData swap of
// a payroll delete also selects its text. Cancellations fall through to the base class.
BOOL CFallweiseStammDlg::GetDeleteQuestion(CDBData* pListData, std::string& text)
{
    if (pListData && pListData->GetTableId() == DBID_ABRECHNUNG) {
        text = "Sind Sie sicher, dass Sie die Abrechnung löschen wollen?";
        return TRUE;
    }
    if (pListData && pListData->GetTableId() == DBID_EINAUSTRITT) {
        text = "Sind Sie sicher, dass Sie den Ein-/Austritt löschen wollen?";
        return TRUE;
    }
    return CDBDlg::GetDeleteQuestion(pListData, text);
}

// Asks the payroll layer just for the payroll delete command. Deleting a run carries
// IDC_FW_LOESCHEN and a cancellation IDC_FW_STORNO_LOESCH, so neither gets here.
BOOL CFallweiseStammDlg::CanDeleteRecord()
{
    if (m_nCommand == IDC_FW_ABR_LOESCH && m_pAbrechnung && m_pAbrechnung->canDelete)
        return m_pAbrechnung->canDelete(GetListDataRecord());
    return TRUE;
}

// Lets the payroll layer remove what depends on the payroll record before the record itself goes;
// its result is passed on to the framework.
BOOL CFallweiseStammDlg::OnBeforeDelete()
{
    if (m_nCommand == IDC_FW_ABR_LOESCH && m_pAbrechnung && m_pAbrechnung->deleteDependents)
        return m_pAbrechnung->deleteDependents(GetListDataRecord());
    return TRUE;
}

// Covers new payroll records too, because OnAbrechnung sets IDC_FW_ABR_BEARB for adding as well as
// for editing.
BOOL CFallweiseStammDlg::OnBeforeSave()
{
    if (m_nCommand == IDC_FW_ABR_BEARB && m_pAbrechnung && m_pAbrechnung->linkMarkedRows)
        return m_pAbrechnung->linkMarkedRows(GetListDataRecord());
    return TRUE;
}

BOOL CFallweiseStammDlg::OnAfterSave()
{
    if (m_nCommand == IDC_FW_ABR_BEARB && m_pAbrechnung && m_pAbrechnung->afterSave)
        return m_pAbrechnung->afterSave(GetListDataRecord());
    return TRUE;
}

// The handlers of the payroll commands and of the cancellations positioned
// the data themselves; the others lock the employee row and leave the row
// to the framework.
BOOL CFallweiseStammDlg::SelectListRecord(CListWrapper&, int&, BOOL& bFound)
{
    // The employee is not a row of the list, so it is sought by the worker number instead of the
    // list selection.
    if (m_nCommand == IDC_FW_DIENSTNEHMER) {
        bFound = GetListDataRecord() && GetListDataRecord()->SeekKey(m_nWorker);
        return TRUE;
    }
    CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
    bFound = pEmployee && pEmployee->Edit();
    switch (m_nCommand) {
    case IDC_FW_ABR_BEARB:
    case IDC_FW_ABR_LOESCH:
    case IDC_FW_VERTEILEN:
    case IDC_FW_STORNO_BEARB:
    case IDC_FW_STORNO_LOESCH:
        return TRUE;
    default:
        return FALSE;
    }
}

// The refresh comes after the base class, so that the enabled states set by RefreshDayList are the
// ones that remain.
void CFallweiseStammDlg::UpdateControls(BOOL bMoveFocus)
{
    CDBDlg::UpdateControls(bMoveFocus);
    RefreshDayList();
}

void CFallweiseStammDlg::RefreshDayList()
{
    CDBData* pList = DayList();
    // While a command runs the counter is above zero and the refresh is skipped; RunCommand makes
    // up for it once the counter is down again.
    if (m_nRefreshSuppressed > 0 || !m_bKalenderBereit || !pList)
        return;
    // A finished command can have ended the edit state of the employee row. It is sought and put
    // into edit again here, which keeps the row locked between commands.
    if (CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER)) {
        const CDBRecordset* rs = pEmployee->GetRecordset();
        if (rs && !rs->IsEditing() && pEmployee->SeekKey(m_nWorker))
            pEmployee->Edit();
    }
    CListWrapper list = GetRecordList();
    const int nRow = list.GetCurSel();
    // The key is read again from the list at each refresh, so m_nSelected follows the row that is
    // selected now, or becomes EMPTY_LONG without one.
    m_nSelected = nRow == -1 ? EMPTY_LONG : list.GetItemData(nRow);
    std::vector<TFallweiseZeile> zeilen;
    if (!pList->MoveFirst())
        return;
    // The loop moves the day list to its end. Code that needs the selected row afterwards has to
    // position it again, which is what FindSelectedRow does. A failed move leaves the method with
    // the previous m_monat and counts still in place.
    while (!pList->IsEOF()) {
        TFallweiseZeile z;
        z.einAustrittNr = ReadLong(pList, "EinAustrittNr");
        z.stornoNr = ReadLong(pList, "StornoAvisoAnAbmeldungNr");
        z.von = TagImMonat(ReadDate(pList, "Eintritt"), m_periodStart);
        z.bis = TagImMonat(ReadDate(pList, "Austritt"), m_periodStart);
        z.abrechnungNr = ReadLong(pList, "AbrechnungNr");
        z.normalAbrechnungNr = ReadLong(pList, "NormalAbrechnungNr");
        z.exportiert = !ReadDate(pList, "MindestangabenExportAm").IsEmpty();
        z.brutto = ReadMoney(pList, "SummeBrutto");
        z.netto = ReadMoney(pList, "SummeNetto");
        zeilen.push_back(z);
        if (!pList->MoveNext())
            return;
    }
    m_monat = BaueTagesplan(zeilen, m_periodStart.GetDaysInMonth(), m_nSelected);
    // With an open run the calendar takes a single day, which becomes its exit date; otherwise up
    // to 31 days can be chosen, enough for any month.
    const int maxSel = m_monat.offenerLauf != 0 ? 1 : kUnbegrenzt;
    if (m_kalender.GetMaxSelCount() != maxSel)
        m_kalender.SetMaxSelCount(maxSel);
    m_kalender.RedrawDays();

    int counted = 0, countedWithout = 0, all = 0;
    WORD daySum = 0, dayMax = 0;
    // The counts are taken over together, and just when counting succeeded, so the fields do not
    // mix old and new numbers.
    if (CountEinAustritte(pList, counted, daySum, dayMax, &all, &countedWithout, FALSE)) {
        m_nGezaehlt = counted;
        m_nGezaehltOhneAbrechnung = countedWithout;
        m_nAlle = all;
        m_nTageGesamt = daySum;
        m_nTageLaengster = dayMax;
    }
    UpdateButtons();
    // The states are worked out after m_monat and the counts have been replaced, because
    // IsCommandEnabled reads them from these fields.
    for (UINT id : std::initializer_list<UINT>{
             IDC_FW_EINTRITT, IDC_FW_AUSTRITT, IDC_FW_STORNO_NEU, IDC_FW_STORNO_BEARB, IDC_FW_STORNO_LOESCH,
             IDC_FW_ABR_NEU, IDC_FW_ABR_BEARB, IDC_FW_ABR_LOESCH, IDC_FW_VERTEILEN, IDC_FW_EXPORT_ANM,
             IDC_FW_EXPORT_STORNO, IDC_FW_EXPORT_ANABM, IDC_FW_EINAUSTRITT, IDC_DB_EDIT, IDC_DB_DELETE})
        EnableControl(id, IsCommandEnabled(id));
    SetDlgItemText(IDC_FW_ANZAHL, std::to_string(m_nGezaehlt));
    SetDlgItemText(IDC_FW_LST_LAENGSTER, std::to_string(m_nTageLaengster));
    SetDlgItemText(IDC_FW_LST_GESAMT, std::to_string(m_nTageGesamt));
    SetDlgItemText(IDC_FW_BRUTTO, CTypePtr<CMoney>(m_monat.summeBrutto).GetText());
    SetDlgItemText(IDC_FW_NETTO, CTypePtr<CMoney>(m_monat.summeNetto).GetText());
}

// Collects the current state and leaves the decision to IstBefehlAktiv. Apart from the list row
// and the calendar selection, which are read live, the month's figures are those of the last
// RefreshDayList.
BOOL CFallweiseStammDlg::IsCommandEnabled(UINT nCommand)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    TFallweiseStatus s;
    CListWrapper list = GetRecordList();
    s.zeileAktiv = IsRowActive(list, list.GetCurSel());
    // The window handle is tested first, since the framework may ask for a state before the
    // calendar has been created.
    s.kalenderAuswahl = m_kalender.GetSafeHwnd() && m_kalender.HasSel();
    s.abgeschlossen = pApp && pApp->IsPeriodClosed();
    s.ab2019 = pApp && pApp->IsPeriodFrom2019();
    s.gewaehlt = m_nSelected;
    s.gezaehlt = m_nGezaehlt;
    s.gezaehltOhneAbrechnung = m_nGezaehltOhneAbrechnung;
    // What the opener did not hand over stays disabled: the registration
    // exports and the payroll commands without the operations they call.
    switch (nCommand) {
    case IDC_FW_EXPORT_ANM:
    case IDC_FW_EXPORT_STORNO:
    case IDC_FW_EXPORT_ANABM:
        if (!m_pAbrechnung || !m_pAbrechnung->exportieren)
            return FALSE;
        break;
    case IDC_FW_ABR_NEU:
    case IDC_FW_ABR_BEARB:
    case IDC_FW_ABR_LOESCH:
        if (!m_pAbrechnung || !m_pAbrechnung->open)
            return FALSE;
        break;
    case IDC_FW_VERTEILEN:
        if (!m_pAbrechnung || !m_pAbrechnung->verteilen)
            return FALSE;
        break;
    default:
        break;
    }
    return IstBefehlAktiv(nCommand, m_monat, s);
}

// Takes the first enabled command in this order: payroll record, run, cancellation, new run. If
// the payroll command is disabled but the run can be edited, the run opens. The command is posted,
// not sent, so its dialog starts after the list has finished handling the click.
BOOL CFallweiseStammDlg::OnListDblClk()
{
    for (UINT id : {IDC_FW_ABR_BEARB, IDC_FW_BEARBEITEN, IDC_FW_STORNO_BEARB, IDC_FW_EINAUSTRITT})
        if (IsCommandEnabled(id)) {
            PostMessage(WM_COMMAND, id, 0);
            return TRUE;
        }
    return CDBDlg::OnListDblClk();
}

// The Return key follows the same order as the double click, so a change to one list of commands
// belongs in the other too.
BOOL CFallweiseStammDlg::OnListReturn()
{
    for (UINT id : {IDC_FW_ABR_BEARB, IDC_FW_BEARBEITEN, IDC_FW_STORNO_BEARB, IDC_FW_EINAUSTRITT})
        if (IsCommandEnabled(id)) {
            PostMessage(WM_COMMAND, id, 0);
            return TRUE;
        }
    return CDBDlg::OnListReturn();
}

BOOL CFallweiseStammDlg::GetDayMetrics(const SYSTEMTIME& day, MonthCalDayLook& look) const
{
    // The colours are indexed directly by the day of the month, so days outside the payroll month
    // or outside 1 to 31 are turned away before the access.
    if (day.wYear != m_periodStart.m_nYear || day.wMonth != m_periodStart.m_nMonth || day.wDay < 1 || day.wDay > 31)
        return FALSE;
    const auto farben = TagesFarben(m_monat.tage, m_nSelected);
    look.background = farben[day.wDay].hintergrund;
    look.bold = farben[day.wDay].fett;
    return TRUE;
}

// Both dates are emptied first, so they can be used even after FALSE; EditStornoDialog relies on
// this and does not look at the result.
BOOL CFallweiseStammDlg::CalendarRange(CDateTime& von, CDateTime& bis) const
{
    von = CDateTime();
    bis = CDateTime();
    SYSTEMTIME a, b;
    if (!m_kalender.GetSafeHwnd() || !m_kalender.GetSelRange(a, b))
        return FALSE;
    von = CDateTime(a.wYear, a.wMonth, a.wDay);
    bis = CDateTime(b.wYear, b.wMonth, b.wDay);
    return TRUE;
}

// m_nSelected changes just when the row exists, so a failed search leaves the list and the field
// in agreement.
BOOL CFallweiseStammDlg::SelectRow(LONG nKey)
{
    CListWrapper list = GetRecordList();
    const int nRow = list.FindItemData(nKey);
    if (nRow == -1)
        return FALSE;
    list.SetCurSel(nRow);
    m_nSelected = nKey;
    return TRUE;
}

void CFallweiseStammDlg::OnCalendarSelChange()
{
    CDateTime von, bis;
    if (!CalendarRange(von, bis))
        return;
    // The range has been copied into von and bis before this, because clearing removes it from the
    // calendar. From here on a selection exists again only if one of the branches below sets it.
    m_kalender.ClearSel();
    const int tage = m_periodStart.GetDaysInMonth();
    const TKalenderWahl w =
        WerteAuswahlAus(m_monat, m_nSelected, TagImMonat(von, m_periodStart), TagImMonat(bis, m_periodStart), tage);
    if (!w.nurAktualisieren) {
        if (w.listeLeeren)
            if (auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST)))
                for (int i = pList->GetNextItem(-1, LVNI_SELECTED); i >= 0; i = pList->GetNextItem(-1, LVNI_SELECTED))
                    pList->SetItemState(i, 0, LVIS_SELECTED);
        if (w.zeileWaehlen || w.listeLeeren)
            SelectRow(w.schluessel);
        if (!w.listeLeeren) {
            // The user's range is put back, clipped to the payroll month: in March, 28 February to
            // 3 March becomes 1 to 3 March.
            m_kalender.SetSelection(ToSystemTime(von < m_periodStart ? m_periodStart : von),
                                    ToSystemTime(bis > m_periodEnd ? m_periodEnd : bis));
        } else if (w.auswahl) {
            // After the list was cleared, the days come from the evaluation, not from the user's
            // range, and are plain day numbers of the payroll month.
            m_kalender.SetSelection(ToSystemTime(CDateTime(m_periodStart.m_nYear, m_periodStart.m_nMonth, w.von)),
                                    ToSystemTime(CDateTime(m_periodStart.m_nYear, m_periodStart.m_nMonth, w.bis)));
        }
    }
    // Runs in each case, even when nothing but an update was asked for, since the selected row
    // decides colours and buttons.
    RefreshDayList();
}

// Evaluates the remaining calendar range again after a record was added, because its days may now
// belong to the new row.
void CFallweiseStammDlg::ReapplyCalendarSelection()
{
    if (m_kalender.GetSafeHwnd() && m_kalender.HasSel())
        OnCalendarSelChange();
}

// The order matters: the command id is set before the framework calls the hooks, the row is noted
// before the list can change, and the refresh follows after the counter has gone down, as it would
// be skipped otherwise. A counter instead of a flag lets suppressed sections nest.
void CFallweiseStammDlg::RunCommand(UINT nCommand, const std::function<void()>& command)
{
    m_nCommand = nCommand;
    const int nRow = GetRecordList().GetCurSel();
    ++m_nRefreshSuppressed;
    command();
    m_nRefreshSuppressed = std::max(0, m_nRefreshSuppressed - 1);
    RefreshAfterCommand(nRow);
}

void CFallweiseStammDlg::RefreshAfterCommand(int nRow)
{
    if (CDBData* pList = DayList())
        pList->Requery();
    ReloadListKeepSelection(TRUE);
    CListWrapper list = GetRecordList();
    // The row number is limited to the new length. If the last of five rows (index 4) was deleted,
    // four remain and min(4, 3) selects index 3. With nRow at -1 the selection made by the reload
    // stays.
    if (nRow >= 0 && list.GetCount() > 0)
        list.SetCurSel(std::min(nRow, list.GetCount() - 1));
    UpdateControls(TRUE);
}

// With this command EditRecordDialog fills entry and exit from the calendar range.
void CFallweiseStammDlg::OnNewRecord()
{
    m_nCommand = IDC_FW_EINAUSTRITT;
    NewRecord();
    ReapplyCalendarSelection();
}

// Differs from OnNewRecord by the command id: EditRecordDialog then takes the entry date from the
// calendar and leaves the exit fields alone.
void CFallweiseStammDlg::OnEintrittAnlegen()
{
    m_nCommand = IDC_FW_EINTRITT;
    NewRecord();
    ReapplyCalendarSelection();
}

void CFallweiseStammDlg::OnAustrittEingeben()
{
    if (m_monat.offenerLauf == 0)
        return;
    // EditRecord works on the selected row, so the open run is selected first if the user stands
    // on another one. If it is not in the list, nothing is edited.
    if (m_nSelected != m_monat.offenerLauf && !SelectRow(m_monat.offenerLauf))
        return;
    RunCommand(IDC_FW_AUSTRITT, [this] { EditRecord(); });
}

void CFallweiseStammDlg::OnEditRecord()
{
    CDBData* pList = DayList();
    if (!pList || !m_monat.laufGewaehlt)
        return;
    RunCommand(IDC_FW_BEARBEITEN, [this] { EditRecord(); });
}

// IDC_FW_LOESCHEN marks the delete of a run, so the payroll hooks for deleting are not called.
void CFallweiseStammDlg::OnDeleteRecord()
{
    if (!m_monat.laufGewaehlt)
        return;
    RunCommand(IDC_FW_LOESCHEN, [this] { DeleteRecord(); });
}

// The item data of a list row holds ListeNr. On success the day list stands on that row, and the
// callers read its cancellation and payroll numbers from there.
BOOL CFallweiseStammDlg::FindSelectedRow(int& nRow)
{
    CListWrapper list = GetRecordList();
    nRow = list.GetCurSel();
    CDBData* pList = DayList();
    if (nRow == -1 || !pList)
        return FALSE;
    return pList->FindFirstOrError(FormatSafe("ListeNr=%ld", static_cast<long>(list.GetItemData(nRow))));
}

void CFallweiseStammDlg::OnStornoAnlegen()
{
    CDBData* pStorno = FindDBData(DBID_STORNOAVISOANABMELDUNG);
    if (!pStorno)
        return;
    m_nCommand = IDC_FW_STORNO_NEU;
    CDBData* pListData = GetListDataRecord();
    SetListData(pStorno);
    SetPreset(pStorno->FindField("DienstnehmerNr"), m_nWorker);
    // The steps of RunCommand are written out here because the list data has to be put back
    // between the command and the refresh.
    ++m_nRefreshSuppressed;
    NewRecord();
    m_nRefreshSuppressed = std::max(0, m_nRefreshSuppressed - 1);
    SetListData(pListData);
    // Set again after the swap, so that the next new run gets this worker's number.
    if (CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT))
        SetPreset(pEinAustritt->FindField("DienstnehmerNr"), m_nWorker);
    if (CDBData* pList = DayList())
        pList->Requery();
    ReloadListKeepSelection(TRUE);
    GotoControl(IDC_DB_LIST);
    UpdateControls(TRUE);
    ReapplyCalendarSelection();
}

void CFallweiseStammDlg::OnStornoBearbeiten()
{
    RunOnStorno(IDC_FW_STORNO_BEARB, [this] { EditRecord(); });
}

void CFallweiseStammDlg::OnStornoLoeschen()
{
    RunOnStorno(IDC_FW_STORNO_LOESCH, [this] { DeleteRecord(); });
}

void CFallweiseStammDlg::RunOnStorno(UINT nCommand, const std::function<void()>& command)
{
    m_nCommand = nCommand;
    int nRow = -1;
    if (!FindSelectedRow(nRow))
        return;
    CDBData* pStorno = FindDBData(DBID_STORNOAVISOANABMELDUNG);
    const LONG nStorno = ReadLong(DayList(), "StornoAvisoAnAbmeldungNr");
    // Zero means the selected row is a run and not a cancellation. SeekKey places the record here,
    // which is why SelectListRecord reports these commands as already positioned.
    if (nStorno == 0 || !pStorno || !pStorno->SeekKey(nStorno))
        return;
    CDBData* pListData = GetListDataRecord();
    SetListData(pStorno);
    SetPreset(pStorno->FindField("DienstnehmerNr"), m_nWorker);
    RunCommand(nCommand, command);
    SetListData(pListData);
    if (CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT))
        SetPreset(pEinAustritt->FindField("DienstnehmerNr"), m_nWorker);
}

void CFallweiseStammDlg::OnAbrechnung()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    int nRow = -1;
    if (!pApp || !m_monat.laufGewaehlt || !FindSelectedRow(nRow))
        return;
    CDBData* pList = DayList();
    const LONG nRun = ReadLong(pList, "EinAustrittNr");
    const LONG nCasual = ReadLong(pList, "AbrechnungNr");
    const LONG nNormal = ReadLong(pList, "NormalAbrechnungNr");
    // A run has a new payroll record coming if it has neither a casual nor a normal one. Otherwise
    // the casual number wins: with casual 0 and normal 17, record 17 is opened.
    const BOOL bNew = nCasual == 0 && nNormal == 0;
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    // The employment record is moved to the run first, so that it matches the payroll record the
    // dialog works on.
    if (nRun == 0 || !pAbrechnung || !SeekEinAustritt(nRun, TRUE, pApp->GetPeriod()))
        return;
    if (!bNew && !pAbrechnung->SeekKey(nCasual != 0 ? nCasual : nNormal))
        return;
    CDBData* pListData = GetListDataRecord();
    // Set for adding too, so that EditRecordDialog opens the payroll dialog and both save hooks
    // run.
    m_nCommand = IDC_FW_ABR_BEARB;
    SetListData(pAbrechnung);
    if (bNew) {
        SetPreset(pAbrechnung->FindField("EinAustrittNr"), nRun);
        NewRecord();
    } else {
        EditRecord();
    }
    // The employment table is the list data again before the refresh reloads the list.
    SetListData(pListData);
    if (CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT))
        SetPreset(pEinAustritt->FindField("DienstnehmerNr"), m_nWorker);
    RefreshAfterCommand(nRow);
}

// Uses the same choice between casual and normal number as OnAbrechnung. IDC_FW_ABR_LOESCH then
// makes CanDeleteRecord and OnBeforeDelete consult the payroll layer.
void CFallweiseStammDlg::OnAbrechnungLoeschen()
{
    int nRow = -1;
    if (!m_monat.laufGewaehlt || !FindSelectedRow(nRow))
        return;
    CDBData* pList = DayList();
    const LONG nCasual = ReadLong(pList, "AbrechnungNr");
    const LONG nNormal = ReadLong(pList, "NormalAbrechnungNr");
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    if ((nCasual == 0 && nNormal == 0) || !pAbrechnung || !pAbrechnung->SeekKey(nCasual != 0 ? nCasual : nNormal))
        return;
    CDBData* pListData = GetListDataRecord();
    SetListData(pAbrechnung);
    RunCommand(IDC_FW_ABR_LOESCH, [this] { DeleteRecord(); });
    SetListData(pListData);
}

void CFallweiseStammDlg::OnEntgeltVerteilen()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBData* pList = DayList();
    if (!pApp || !pList)
        return;
    // Asked just when the month already has payroll records. "No" is the default button, so a
    // hasty Return changes nothing.
    if (m_monat.abgerechnet > 0 &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "In diesem Monat wurden bereits Abrechnungen für diesen Dienstnehmer angelegt. Sind Sie sicher, "
                    "dass Sie diese Abrechnungen löschen wollen und ein neues Monatsentgelt verteilen wollen?") !=
            IDYES)
        return;
    m_nCommand = IDC_FW_VERTEILEN;
    int counted = 0, all = 0;
    WORD daySum = 0, dayMax = 0;
    // Without runs or without days there is nothing to spread the pay over, and the command ends
    // before a record is touched.
    if (!CountEinAustritte(pList, counted, daySum, dayMax, &all, nullptr, TRUE) || all == 0 || daySum == 0)
        return;
    m_nTageGesamt = daySum;
    if (!pList->MoveFirst())
        return;
    // Skips rows without an employment number, such as cancellations; the first run found carries
    // the temporary payroll record.
    while (!pList->IsEOF() && ReadLong(pList, "EinAustrittNr") == 0)
        if (!pList->MoveNext())
            return;
    if (pList->IsEOF())
        return;
    const LONG nRun = ReadLong(pList, "EinAustrittNr");
    CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    if (!pAbrechnung || !pEmployee || !SeekEinAustritt(nRun, TRUE, pApp->GetPeriod()) || !pEmployee->Edit())
        return;
    // Lines of an earlier distribution would otherwise pass the count test below and be
    // distributed again, even if the user cancels this time.
    m_verteilung.RemoveAll();
    CDBData* pListData = GetListDataRecord();
    SetListData(pAbrechnung);
    SetPreset(pAbrechnung->FindField("EinAustrittNr"), nRun);
    // Serves to open the distribution dialog on a new payroll record. EditRecordDialog returns
    // FALSE for this command, so the outcome is found in m_verteilung, which stays empty without a
    // confirmed dialog.
    NewRecord();
    SetListData(pListData);
    if (CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT))
        SetPreset(pEinAustritt->FindField("DienstnehmerNr"), m_nWorker);
    if (m_verteilung.GetCount() > 0)
        VerteileEntgelt(pList, m_verteilung);
    pList->Requery();
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}

void CFallweiseStammDlg::OnExport(UINT nButton)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBData* pList = DayList();
    if (!pApp || !pList || !m_pAbrechnung || !m_pAbrechnung->exportieren)
        return;
    // The payroll month takes part in choosing the export, because the same button has another
    // meaning from 2019 on.
    m_pAbrechnung->exportieren(ExportFor(nButton, pApp->IsPeriodFrom2019()));
    pList->Requery();
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}

// The employee table is the list data just for the edit, and SelectListRecord finds the worker by
// key. The title is renewed afterwards because the name may have changed.
void CFallweiseStammDlg::OnEditEmployee()
{
    CDBData* pListData = GetListDataRecord();
    m_nCommand = IDC_FW_DIENSTNEHMER;
    SetListData(FindDBData(DBID_DIENSTNEHMER));
    EditRecord();
    SetListData(pListData);
    UpdateTitle();
}

BOOL CFallweiseStammDlg::IsFallweiseEmployee() const
{
    CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
    return pEmployee && (ReadLong(pEmployee, "Dienstverh") & kFallweiseBit) != 0;
}

CDateTime CFallweiseStammDlg::Geburtsdatum() const
{
    return ReadDate(GetRecord(), "Geburtsdatum");
}

// The one place where the framework asks for a dialog, for adding and editing alike; m_nCommand
// tells which. TRUE means that the user confirmed the record.
BOOL CFallweiseStammDlg::EditRecordDialog()
{
    CDBData* pData = GetListDataRecord();
    if (!pData)
        return FALSE;
    switch (m_nCommand) {
    case IDC_FW_DIENSTNEHMER: {
        CDienstnehmerStammDlg dlg(pData, this, FALSE);
        return dlg.DoModalEx() == IDOK;
    }
    case IDC_FW_ABR_BEARB:
        return m_pAbrechnung && m_pAbrechnung->open && m_pAbrechnung->open(IsAdding(), pData, this);
    case IDC_FW_VERTEILEN:
        // A confirmed distribution keeps its lines; the record itself is not kept.
        if (m_pAbrechnung && m_pAbrechnung->verteilen)
            m_pAbrechnung->verteilen(pData, this, m_verteilung, m_nTageGesamt);
        return FALSE;
    case IDC_FW_STORNO_NEU:
    case IDC_FW_STORNO_BEARB:
        return EditStornoDialog(pData);
    // The four run commands leave the switch and share the employment dialog below; they differ in
    // which dates are filled in and which layout is shown.
    case IDC_FW_EINAUSTRITT:
    case IDC_FW_EINTRITT:
    case IDC_FW_AUSTRITT:
    case IDC_FW_BEARBEITEN:
        break;
    default:
        return FALSE;
    }
    CDateTime s, e;
    const BOOL bAuswahl = CalendarRange(s, e);
    // The stored dates are read before the fields are overwritten below, so layout and dialog can
    // compare them with the new ones. A record being added has none.
    const CDateTime eintritt = IsAdding() ? CDateTime() : ReadDate(pData, "Eintritt");
    const CDateTime austritt = IsAdding() ? CDateTime() : ReadDate(pData, "Austritt");
    UINT nFocus = 0;
    if (IsAdding()) {
        InitNewEinAustritt(pData, FindDBData(DBID_DIENSTNEHMER), s);
        if (!s.IsEmpty())
            CTypePtr<CSDate>(pData, "Eintritt") = s;
        nFocus = IDC_EA_EINTRITT;
    }
    // These two commands take the exit from the end of the range; for 5 to 7 March a new run gets
    // entry 5 and exit 7. Without a selection the exit and the pay entitlement date are cleared.
    // For IDC_FW_AUSTRITT the entry stays as stored.
    if (m_nCommand == IDC_FW_EINAUSTRITT || m_nCommand == IDC_FW_AUSTRITT) {
        if (e.IsEmpty()) {
            CTypePtr<CSDate>(pData, "Austritt").SetEmpty();
            CTypePtr<CSDate>(pData, "Entgeltanspruch").SetEmpty();
        } else {
            CTypePtr<CSDate>(pData, "Austritt") = e;
            CTypePtr<CSDate>(pData, "Entgeltanspruch") = e;
            // The end date MVBis follows the exit just when a start date MVVon is present, so no
            // end without a start arises.
            if (!CTypePtr<CSDate>(pData, "MVVon").IsEmpty())
                CTypePtr<CSDate>(pData, "MVBis") = e;
        }
        // With an open run the exit is what is still to be entered, so this replaces the focus on
        // the entry field.
        if (m_monat.offenerLauf != 0)
            nFocus = IDC_EA_AUSTRITT;
    }
    // The layout depends on the command, the calendar range, the stored dates and the worker's
    // casual bit; its value also tells the dialog whether it has a single page.
    const WORD layout =
        EinAustrittLayout(m_nCommand, IsAdding(), bAuswahl, IsFallweiseEmployee(), s, e, eintritt, austritt);
    const BOOL bEinePage = layout == IDD_EINAUSTRITT_FALLWEISE;
    CEinAustrittStammDlg dlg(pData, this, nFocus, bEinePage, Geburtsdatum(), eintritt, austritt);
    return dlg.DoModalEx(layout, layout) == IDOK;
}

// The cancellation's record dialog. A new one takes the calendar's range;
// the dialog gets the dates the row had before, to tell its own stored days
// from those of other cancellations. The corrections of employment periods
// it writes during its save check are committed or rolled back with the
// cancellation, in the command's transaction.
BOOL CFallweiseStammDlg::EditStornoDialog(CDBData* pStorno)
{
    const CDateTime storedVon = ReadDate(pStorno, "StornoVon");
    const CDateTime storedBis = ReadDate(pStorno, "StornoBis");
    if (m_nCommand == IDC_FW_STORNO_NEU) {
        CDateTime von, bis;
        CalendarRange(von, bis);
        // Without a range the fields are emptied explicitly, so a new cancellation starts without
        // dates. An edited one skips this block and keeps its stored days.
        CTypePtr<CSDate> fieldVon(pStorno, "StornoVon");
        CTypePtr<CSDate> fieldBis(pStorno, "StornoBis");
        if (von.IsEmpty())
            fieldVon.SetEmpty();
        else
            fieldVon = von;
        if (bis.IsEmpty())
            fieldBis.SetEmpty();
        else
            fieldBis = bis;
    }
    CStornoAvisoAnAbmeldungDlg dlg(pStorno, this, Geburtsdatum(), storedVon, storedBis);
    return dlg.DoModalEx() == IDOK;
}
