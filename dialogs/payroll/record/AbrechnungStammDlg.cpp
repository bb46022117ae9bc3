/*
 * Edits one payroll record with its wage-type lines and keeps the shown results in step with them.
 * One calculation object, m_calc, lives as long as the dialog: InitDialog loads it, and the list,
 * garnishment, changes and short-time work commands all read or refresh it. After a change to a
 * line the extra deduction rows are taken out, the base class updates the list, and Recalculate
 * calculates, refills the list and puts the rows back. A failed step leaves its text in
 * m_calc.FehlerText, which CanClose checks before the record may be saved. In read-only mode
 * InitDialog skips the calculation and the editing commands are disabled.
 */
#include "dialogs/payroll/record/AbrechnungStammDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/wagetypes/LohnartCalcDlg.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungUebersichtDlg.h"
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"
#include "dialogs/payroll/record/AenderungDlg.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "payroll/Aufrollung.h"
#include "payroll/Berechnung.h"
#include "payroll/COV19Lohnarten.h"
#include "payroll/Dienstverhaeltnis.h"
#include "platform/ui/ListCtrl.h"
#include "util/AppLog.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"

#include <vector>

// The text must not begin with a carriage return: CanClose would then offer it as a question that
// can be answered with yes, instead of refusing to close.
const char* const kBerechnungsFehler =
    "Berechnung kann aufgrund eines vorhergehenden Fehlers nicht gespeichert werden!";

namespace {

constexpr UINT IDD_ABR_NACHRICHTEN = 153;
// Columns count from 0 by the tabs before them, so column 1 starts after the first tab of the row
// text.
constexpr int kSpalteBezeichnung = 1;
constexpr int kSpalteSatz = 3;
// The number of wage-tax days of a full month; amounts are scaled between this and the record's
// own day count.
constexpr LONG kAbrechnungStammTage = 30;

CQDLohnApp& AppAbrechnungStamm()
{
    return *GetQDLohnApp();
}

std::string GeldText(LONGLONG betrag)
{
    return CTypePtr<CMoney>(betrag).GetText();
}

// Appends to one column of a tab-separated row; nothing when the row has
// fewer columns.
void AnSpalte(std::string& text, int spalte, const std::string& zusatz)
{
    // Example: for "a\tb\tc", column 1 and "!", pos moves to 2 behind the first tab, the next tab
    // is found at 3, and the row becomes "a\tb!\tc". The last column has no closing tab, so there
    // the addition goes to the end of the text.
    size_t pos = 0;
    for (int i = 0; i < spalte; ++i) {
        pos = text.find('\t', pos);
        if (pos == std::string::npos)
            return;
        ++pos;
    }
    const size_t ende = text.find('\t', pos);
    text.insert(ende == std::string::npos ? text.size() : ende, zusatz);
}

CListCtrl* StammListe(CWnd& dlg)
{
    // Null when the control is missing or is no list control; the callers test for it before they
    // touch a row.
    return dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
}

// One deduction row: the label and the amount of the record's fields.
struct TAbzugZeile {
    const char* label;
    const char* feld1;
    const char* feld2;  // added to the first, or null
    // TRUE limits the row to months before 2019. From 2019 on ShowOptionalResults shows KSG in a
    // result field of its own instead.
    bool nurVor2019;
};

// clang-format off
const TAbzugZeile kAbzugZeilen[] = {
    {"Krankenscheingebühr",              "KSG",                nullptr,   true},
    {"E-Card Gebühr",                    "ECardGebuehr",       nullptr,   false},
    {"Gewerkschaftsbeitrag",             "GWB",                nullptr,   false},
    {"Betriebsratsumlage",               "BRU",                nullptr,   false},
    {"Ärztekammerumlage",                "AKU",                "WFF",     false},
    {"Pfändung",                         "GepfaendeterBetrag", nullptr,   false},
    {"Kostenersatz Drittschuldnererkl.", "Kostenersatz",       nullptr,   false},
    {"Spesen Pfändung",                  "SpesenLfd",          nullptr,   false},
    {"Krankenscheingebühr (Aufr.)",      "AufrKSG",            nullptr,   true},
    {"E-Card Gebühr (Aufr.)",            "AufrECardGebuehr",   nullptr,   false},
    {"Gewerkschaftsbeitrag (Aufr.)",     "AufrGWB",            nullptr,   false},
    {"Betriebsratsumlage (Aufr.)",       "AufrBRU",            nullptr,   false},
    {"Ärztekammerumlage (Aufr.)",        "AufrAKU",            "AufrWFF", false},
};
// clang-format on

// CAbrechnungLohnartDlg: the line dialog of a payroll record, the wage-type
// line dialog with the record's context.
class CAbrechnungLohnartDlg : public CLohnartCalcDlg {
public:
    // pCalc and pNetto point into the payroll dialog, which has to outlive this one. Through
    // pNetto the line dialog hands back whether the line was entered as a net amount.
    CAbrechnungLohnartDlg(CDBData* pLine, CWnd* pParent, BYTE nAngestellter, BOOL bCovid, BOOL bAustritt,
                          const CAbrechnungCalc* pCalc, BOOL* pNetto)
        : CLohnartCalcDlg(pLine, pParent, nAngestellter, LINE_ABRECHNUNG, bCovid, bAustritt, pCalc, pNetto)
    {
    }
};

}  // namespace

// Turns the stored share of an amount into its full-month value for editing. With 10 days a stored
// 500 becomes 500 * 30 / 10 = 1500. A day count of 0 returns the amount unchanged, which also
// keeps 0 from becoming the divisor.
LONGLONG AliquotAnzeige(LONGLONG betrag, LONG lstTage)
{
    if (lstTage == 0 || lstTage == kAbrechnungStammTage)
        return betrag;
    return MulDivRound64NoThrow(betrag, kAbrechnungStammTage, lstTage, 0, ROUND_COMMERCIAL);
}

// The reverse of AliquotAnzeige: with 10 days an entered 1500 is stored as 1500 * 10 / 30 = 500.
// Both functions must treat 0 and 30 days alike, or an amount would change just by being opened
// and saved.
LONGLONG AliquotSpeichern(LONGLONG betrag, LONG lstTage)
{
    if (lstTage == 0 || lstTage == kAbrechnungStammTage)
        return betrag;
    return MulDivRound64NoThrow(betrag, lstTage, kAbrechnungStammTage, 0, ROUND_COMMERCIAL);
}

// Called for each list row through FilterRecord. It changes only the row's text, but it moves the
// live Lohnart record to the line's wage type.
BOOL FormatAbrLohnartRow(CDBData* pLine, std::string& text, BOOL bCovid)
{
    const CType* bemerkung = pLine->FindField("Bemerkung");
    if (bemerkung && !bemerkung->IsEmpty())
        AnSpalte(text, kSpalteBezeichnung, " " + bemerkung->GetDisplayText());
    // The retro-calculation mark comes first: a line with both flags shows only "(Aufr.)".
    if (ReadFlag(pLine, "Aufrollung"))
        AnSpalte(text, kSpalteBezeichnung, " (Aufr.)");
    else if (bCovid && ReadFlag(pLine, "COV19InnerhalbBruttoGarantie"))
        AnSpalte(text, kSpalteBezeichnung, " (in Bg.)");
    CDBData* lohnart = FindDBData(DBID_LOHNART);
    // The extra tab pushes everything behind column 3 one column to the right, so the amount of a
    // pay line moves from column 4 to 5. Deductions keep column 4, where AddDeductionRows puts its
    // amounts too.
    if (lohnart && lohnart->SeekKey(ReadLong(pLine, "LohnartNr")) && !ReadFlag(lohnart, "Abzug"))
        AnSpalte(text, kSpalteSatz, "\t");
    return TRUE;
}

// ---- CAbrechnungStammDlg ------------------------------------------------------------------------------

CAbrechnungStammDlg::CAbrechnungStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bReadOnly,
                                         const CDialogRegistry* pRegistry)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_bReadOnly(bReadOnly),
      m_pRegistry(pRegistry),
      m_calc(ABRMODUS_ABRECHNUNG_DLG)
{
    HandleCommand(IDC_ABR_GRUNDLAGEN, BN_CLICKED, [this] { OnGrundlagen(); });
    HandleCommand(IDC_ABR_LNK, BN_CLICKED, [this] { OnLNK(); });
    HandleCommand(IDC_ABR_NACHRICHTEN, BN_CLICKED, [this] { OnNachrichten(); });
    HandleCommand(IDC_ABR_AENDERUNGEN, BN_CLICKED, [this] { OnAenderungen(); });
    HandleCommand(IDC_ABR_PFAENDUNG, BN_CLICKED, [this] { OnPfaendung(); });
    HandleCommand(IDC_ABR_COVID, BN_CLICKED, [this] { OnCOV19Kurzarbeit(); });
    BindResizableDialog(*this, m_resize);
}

// The order matters: the record is calculated first, then the base class sets up the dialog with
// it, and only then can deduction rows and optional results be added to what is shown.
BOOL CAbrechnungStammDlg::InitDialog()
{
    CDBData* record = GetRecord();
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    CDBData* einAustritt = FindDBData(DBID_EINAUSTRITT);
    const BOOL aufrollung = ReadLong(record, "AufrollungAbrechnungNr") != 0;
    std::string name;
    if (dienstnehmer)
        dienstnehmer->GetDisplayText(name, FALSE, TRUE);
    const std::string art = aufrollung
                                ? "Aufrollung für " + CTypePtr<CSDate>(record, "Monat").GetValue().FormatMonthName(TRUE)
                                : std::string("Abrechnung");
    SetWindowText(FormatSafe("%s %s (%s) - [%s]", art.c_str(), m_bReadOnly ? "anzeigen" : "bearbeiten",
                             AppAbrechnungStamm().GetPeriod().FormatMonthName(TRUE).c_str(), name.c_str()));
    // The mode has to be set before Load and the first calculation below, as the constructor
    // assumed an ordinary record.
    if (aufrollung)
        m_calc.Modus = ABRMODUS_ABRECHNUNG_DLG + 1;

    // Without the OK button and the calculation a record that is only shown keeps its stored
    // values. m_calc stays as constructed here, so the three commands that work with its results
    // are disabled.
    if (m_bReadOnly) {
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->DestroyWindow();
        SetDlgItemText(IDCANCEL, "&Schließen");
        for (UINT id : {IDC_ABR_AENDERUNGEN, IDC_ABR_PFAENDUNG, IDC_ABR_COVID})
            EnableControl(id, FALSE);
    } else {
        // The dialog does not open when loading or calculating fails. An error that the
        // calculation reports by its status is different: ShowCalcError shows it and the dialog
        // carries on.
        if (!m_calc.Load(TRUE) || !DoBerechnung(&m_calc, -1, -1, FALSE))
            return FALSE;
        ShowCalcError();
        if (!ReloadAbrechnung(record))
            return FALSE;
        // Set only after the first calculation, so it takes effect from the next one on.
        m_calc.VergleichGespeichert = 1;
        CDateTime monat = CTypePtr<CSDate>(record, "Monat").GetValue();
        monat.SetFirstDayOfMonth();
        const LONG dienstverh = ReadLong(record, "Dienstverh");
        if (einAustritt && (dienstverh & 32) == 0 && ReadLong(record, "Pendlerpauschale") != 0) {
            // Dates are compared by the first day of their month: an entry on 17 March and a
            // record of March both become 1 March. An empty date gives a default value instead of
            // a month.
            auto ersterTag = [&](const char* feld) {
                CTypePtr<CSDate> datum(einAustritt, feld);
                if (datum.IsEmpty())
                    return CDateTime();
                CDateTime tag = datum.GetValue();
                tag.SetFirstDayOfMonth();
                return tag;
            };
            // The entry is tested first, so someone who enters on 3 March and leaves on 20 March
            // is reported as entered.
            const char* wort = ersterTag("Eintritt") == monat   ? "eingetreten"
                               : ersterTag("Austritt") == monat ? "ausgetreten"
                                                                : nullptr;
            if (wort)
                MessageBoxF(MB_ICONINFORMATION,
                            "Dieser Dienstnehmer ist in diesem Monat %s und hat Anspruch auf eine Pendlerpauschale. "
                            "Bitte prüfen Sie in den Berechnungsgrundlagen im Registerblatt Abgaben, ob das Ausmaß "
                            "der Pendlerpauschale angepasst werden muss.",
                            wort);
        }
    }
    // Both the flag and a start date are required. The value must be known before the base class
    // initialises, because FilterRecord uses it for the row texts.
    m_bCovid = dienstnehmer && ReadFlag(dienstnehmer, "COV19Kurzarbeit") &&
               !CTypePtr<CSDate>(dienstnehmer, "COV19BeginnKurzarbeit").IsEmpty();
    m_bAustritt = einAustritt && !CTypePtr<CSDate>(einAustritt, "Austritt").IsEmpty();
    if (CWnd* covid = GetDlgItem(IDC_ABR_COVID))
        covid->ShowWindow(m_bCovid ? SW_SHOW : SW_HIDE);

    SetInitialSort(0, FALSE);
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The dialog is laid out from its template's order: at any size the
    // layout places every control, the list taking the height and the
    // results their columns' width, so no control is anchored on its own
    // (an anchored list would grow over the wage-tax column beside it).
    InitResizableDialog(*this, m_resize, {});
    AddDeductionRows();
    ShowOptionalResults();
    // A button whose dialog the registry cannot run is disabled, so the user is not left with a
    // click that does nothing.
    for (const auto& [button, dialog] :
         {std::pair{IDC_ABR_GRUNDLAGEN, IDD_ABRECHNUNG_GRUNDLAGEN}, std::pair{IDC_ABR_LNK, IDD_ABRECHNUNG_LNK}})
        if (!m_pRegistry || !m_pRegistry->IsRegistered(dialog))
            EnableControl(button, FALSE);
    if (aufrollung)
        EnableControl(IDC_ABR_PFAENDUNG, FALSE);

    // With status 14 ShowCalcError has already posted IDCANCEL, so the dialog is about to close
    // and the messages are left out.
    if (m_calc.Status != 14) {
        CDBData form(IDD_ABR_NACHRICHTEN, record->GetDatabase());
        CAbrechnungNachrichtDlg nachrichten(&form, this, CTypePtr<CSDate>(record, "Monat").GetValue(), FALSE);
        nachrichten.DoModalEx();
    }
    const CDBRecordset* rs = record->GetRecordset();
    // The changes open by themselves only for a record in edit state and only when there are some;
    // otherwise OnAenderungen would greet the user with its "no changes" box.
    if (!m_bReadOnly && !m_calc.AenderungText.empty() && rs && rs->IsEditing())
        OnAenderungen();
    return TRUE;
}

BOOL CAbrechnungStammDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    return !pLookup || FormatAbrLohnartRow(pLookup, text, m_bCovid);
}

CDBData* CAbrechnungStammDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}

// Prepares the selected line for a command. Rows without a positive line number, such as the
// deduction rows, give bFound FALSE. The result is TRUE even then, so the caller has to look at
// bFound.
BOOL CAbrechnungStammDlg::SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound)
{
    CDBData* line = GetListDataRecord();
    nRow = list.GetCurSel();
    const LONG key = nRow == -1 ? 0 : list.GetItemData(nRow);
    bFound = key > 0 && line && line->SeekKey(key);
    if (!bFound)
        return TRUE;
    // The calculation is run for this line before it is edited. The line is then sought again,
    // because the caller needs the cursor on it whatever the calculation did with it.
    if (!DoBerechnung(&m_calc, -1, key, FALSE) || !line->SeekKey(key)) {
        m_calc.FehlerText = kBerechnungsFehler;
        bFound = FALSE;
    }
    return TRUE;
}

// Deduction rows stand for no record, so they have to be gone before the base class touches the
// list; Recalculate brings them back with the new amounts. The edit and delete handlers below keep
// the same order.
void CAbrechnungStammDlg::OnRecordAdded(CListWrapper& list)
{
    GetAppLog().Info("UpdateListAddNew - begin");
    // m_bNettoZeile was set by the line dialog in EditRecordDialog. Such a line gets a calculation
    // under its own number first, ahead of the general one in Recalculate.
    if (m_bNettoZeile)
        DoBerechnung(&m_calc, ReadLong(GetListDataRecord(), "AbrLohnartNr"), -1, FALSE);
    RemoveDeductionRows();
    CDBDlg::OnRecordAdded(list);
    Recalculate();
    GetAppLog().Info("UpdateListAddNew - end");
}

// nRow was determined while the deduction rows were still in the list. It stays right only because
// they stand below the wage-type lines; rows mixed in between would shift it.
void CAbrechnungStammDlg::OnRecordEdited(CListWrapper& list, int nRow)
{
    GetAppLog().Info("UpdateListEdit - begin");
    if (m_bNettoZeile)
        DoBerechnung(&m_calc, ReadLong(GetListDataRecord(), "AbrLohnartNr"), -1, FALSE);
    RemoveDeductionRows();
    CDBDlg::OnRecordEdited(list, nRow);
    Recalculate();
    GetAppLog().Info("UpdateListEdit - end");
}

// A deleted line needs no net calculation of its own, so only the general recalculation follows.
void CAbrechnungStammDlg::OnRecordDeleted(CListWrapper& list, int nRow)
{
    GetAppLog().Info("UpdateListDelete - begin");
    RemoveDeductionRows();
    CDBDlg::OnRecordDeleted(list, nRow);
    Recalculate();
    GetAppLog().Info("UpdateListDelete - end");
}

void CAbrechnungStammDlg::OnAllRecordsDeleted(CListWrapper& list)
{
    GetAppLog().Info("UpdateListDeleteAll - begin");
    RemoveDeductionRows();
    CDBDlg::OnAllRecordsDeleted(list);
    Recalculate();
    GetAppLog().Info("UpdateListDeleteAll - end");
}

// Only a positive item value is a line number. The markers for deduction and retro-calculation
// rows must therefore never be positive, or those rows could be edited and deleted like ordinary
// lines.
BOOL CAbrechnungStammDlg::IsRowActive(CListWrapper& list, int nRow)
{
    return nRow != -1 && nRow < list.GetCount() && list.GetItemData(nRow) > 0;
}

BOOL CAbrechnungStammDlg::IsCommandEnabled(UINT nCommand)
{
    if (m_bReadOnly && (nCommand == IDC_DB_NEW || nCommand == IDC_DB_EDIT || nCommand == IDC_DB_DELETE ||
                        nCommand == IDC_DB_DELETE_ALL))
        return FALSE;
    return CDBDlg::IsCommandEnabled(nCommand);
}

// Read-only mode needs no test here, because IsCommandEnabled already disables the delete-all
// command.
BOOL CAbrechnungStammDlg::CanDeleteAll()
{
    return TRUE;
}

BOOL CAbrechnungStammDlg::EditRecordDialog()
{
    CDBData* line = GetListDataRecord();
    CDBData* record = GetRecord();
    const LONG lstTage = ReadLong(record, "LStTage");
    CTypePtr<CMoney> betrag(line, "Betrag");
    // An automatically prorated amount is edited as its full-month value: with 15 wage-tax days a
    // stored 750 appears as 1500. The day count was read before the dialog, so both conversions
    // use the same one.
    if (ReadFlag(line, "autoaliquot") && !betrag.IsEmpty())
        betrag = AliquotAnzeige(betrag, lstTage);
    const BYTE angestellter = static_cast<BYTE>(ReadLong(record, "Angestellter"));
    CAbrechnungLohnartDlg dlg(line, this, angestellter, m_bCovid, m_bAustritt, &m_calc, &m_bNettoZeile);
    if (dlg.DoModalEx() != IDOK) {
        // SelectListRecord calculated with this line singled out, so cancelling has to calculate
        // again for the whole record. The number is read before the edit is dropped, since it is
        // needed to find the line again; Edit then restores the state the line was handed over in.
        // A line being added has none of this to undo.
        if (!IsAdding()) {
            const LONG key = ReadLong(line, "AbrLohnartNr");
            line->CancelUpdate();
            if (!DoBerechnung(&m_calc, -1, -1, FALSE) || !line->SeekKey(key) || !line->Edit())
                m_calc.FehlerText = kBerechnungsFehler;
        }
        return FALSE;
    }
    // Flag and amount are tested again because the dialog may have changed them. Only a prorated
    // line without a quantity is scaled back to the record's days.
    if (ReadFlag(line, "autoaliquot") && !betrag.IsEmpty() && CTypePtr<CKey>(line, "Menge").IsEmpty())
        betrag = AliquotSpeichern(betrag, lstTage);
    return TRUE;
}

// Brings results and list up to date after a change. When the calculation fails it stops early:
// the list is not refilled, the deduction rows removed by the caller stay out, and the error text
// keeps CanClose from agreeing.
void CAbrechnungStammDlg::Recalculate()
{
    UpdateListData(TRUE);
    if (!DoBerechnung(&m_calc, -1, -1, FALSE)) {
        m_calc.FehlerText = kBerechnungsFehler;
        return;
    }
    UpdateAllData(FALSE);
    CListWrapper list = GetRecordList();
    FillRecordList(list, 65535, TRUE, FALSE);
    // This has to follow the refill, as it marks and extends the rows that are in the list at that
    // moment. ShowCalcError comes last, so a message appears over current figures.
    AddDeductionRows();
    ShowOptionalResults();
    ShowCalcError();
}

// Works in two passes: it first marks the retro-calculated lines among the filled rows, then adds
// one row for each deduction of the record that is not zero.
void CAbrechnungStammDlg::AddDeductionRows()
{
    CListCtrl* list = StammListe(*this);
    CDBData* line = GetListDataRecord();
    if (!list)
        return;
    list->SetRedraw(FALSE);
    for (int i = 0; i < list->GetItemCount() && line; ++i) {
        const LONG key = static_cast<LONG>(list->GetItemData(i));
        if (key <= 0)
            continue;
        if (!line->SeekKey(key))
            break;
        // The marker overwrites the line number, so the row counts as inactive and its line cannot
        // be reached from the list until the next refill.
        if (ReadFlag(line, "Aufrollung"))
            list->SetItemData(i, ABR_ZEILE_AUFROLLUNG);
    }
    CDBData* record = GetRecord();
    const BOOL vor2019 = CTypePtr<CSDate>(record, "Monat").GetValue().m_nYear < 2019;
    for (const TAbzugZeile& zeile : kAbzugZeilen) {
        if (zeile.nurVor2019 && !vor2019)
            continue;
        // A second field is added where the table names one: AKU 20 and WFF 5 give one row of 25.
        // The test is for not zero, so a negative amount, such as a correction, is shown as well.
        const LONGLONG betrag = ReadMoney(record, zeile.feld1) + (zeile.feld2 ? ReadMoney(record, zeile.feld2) : 0);
        if (betrag != 0)
            ListViewAddRow(list, FormatSafe("\t%s\t\t\t%s", zeile.label, GeldText(betrag).c_str()), ABR_ZEILE_ABZUG);
    }
    // An existing selection is kept; only a list without one gets its first row selected. The
    // buttons depend on the selected row, hence the update at the end.
    if (ListViewGetCurSel(list) == -1 && list->GetItemCount() > 0)
        ListViewSetCurSel(list, 0);
    list->SetRedraw(TRUE);
    UpdateControls(TRUE);
}

void CAbrechnungStammDlg::RemoveDeductionRows()
{
    CListCtrl* list = StammListe(*this);
    if (!list)
        return;
    list->SetRedraw(FALSE);
    // Goes from the last row to the first, so a deletion does not shift rows that are still to be
    // visited. Marked retro-calculation lines are real lines and stay.
    for (int i = list->GetItemCount() - 1; i >= 0; --i)
        if (static_cast<LONG>(list->GetItemData(i)) == ABR_ZEILE_ABZUG)
            list->DeleteItem(i);
    list->SetRedraw(TRUE);
}

void CAbrechnungStammDlg::ShowOptionalResults()
{
    CDBData* record = GetRecord();
    // SVGesamt and LStGesamt are added, so they must carry a minus sign to lower the net: 3000 +
    // (-540) + (-300) - 0 = 2160. EinbehalteneSV is subtracted and has to be positive.
    const LONGLONG netto = ReadMoney(record, "Brutto") + ReadMoney(record, "SVGesamt") +
                           ReadMoney(record, "LStGesamt") - ReadMoney(record, "EinbehalteneSV");
    SetDlgItemText(IDC_ABR_NETTO, GeldText(netto));
    const BOOL ab2019 = CTypePtr<CSDate>(record, "Monat").GetValue().m_nYear >= 2019;
    struct Paar {
        UINT wert;
        UINT label;
        const char* feld;
        BOOL ab2019;
    };
    const Paar paare[] = {
        {1994, 1995, "EinbehalteneSV", FALSE},
        {4223, 4224, "FamilienbonusPlus", FALSE},
        {4233, 4234, "KSGBar", TRUE},
        {4253, 4254, "KSG", TRUE},
    };
    for (const Paar& paar : paare) {
        const CTypePtr<CMoney> wert(record, paar.feld);
        // An empty, zero or negative amount hides the field. The two KSG results also need a month
        // from 2019 on, the counterpart of the deduction row that ends with 2018.
        const BOOL zeigen = !wert.IsEmpty() && wert > 0 && (!paar.ab2019 || ab2019);
        if (zeigen)
            SetDlgItemText(static_cast<int>(paar.wert), GeldText(wert));
        // Value and label are switched together, and in both directions, since an amount can
        // disappear again after a recalculation.
        for (UINT id : {paar.wert, paar.label})
            if (CWnd* ctrl = GetDlgItem(static_cast<int>(id)))
                ctrl->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
    }
}

// Turns the status of the last calculation into an action: 0 does nothing, 1 is a mere message and
// is cleared, 14 and 15 close the dialog, and any other value opens the calculation basis, which
// receives the status as its mode.
void CAbrechnungStammDlg::ShowCalcError()
{
    if (m_calc.Status == 0)
        return;
    if (!m_calc.FehlerText.empty())
        MessageBoxF(MB_ICONERROR, "%s", m_calc.FehlerText.c_str());
    if (m_calc.Status == 1)
        m_calc.Status = 0;
    else if (m_calc.Status == 14 || m_calc.Status == 15)
        PostMessage(WM_COMMAND, IDCANCEL, 0);
    else
        PostMessage(WM_COMMAND, IDC_ABR_GRUNDLAGEN, 0);
}

BOOL CAbrechnungStammDlg::CanClose()
{
    const LONG nr = ReadLong(GetRecord(), "AbrechnungNr");
    const std::string& fehler = m_calc.FehlerText;
    if (!fehler.empty()) {
        GetAppLog().Info("CAbrechnungStammDlg::CanClose(%ld): %s", static_cast<long>(nr), fehler.c_str());
        // A leading carriage return marks an error that the user may override. The text is shown
        // from its second character on, and No is the default. Any other text refuses to close.
        if (fehler[0] == '\r') {
            if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, "%s", fehler.c_str() + 1) != IDYES)
                return FALSE;
        } else {
            MessageBoxF(MB_ICONERROR, "%s", fehler.c_str());
            return FALSE;
        }
    }
    // The save-check flags of the calculation: further records of the
    // employee in the month, AV refund, casual employment longer than a
    // working week, casual days added up, termination levy not yet taken.
    const LONG* flags = m_calc.ErgebnisKennzeichen;  // in this order
    // The order is tied to the flags: the first question belongs to flags[2], the second to
    // flags[3] and the third to flags[4]. A new question needs its place in both.
    const char* const fragen[] = {
        "Eine fallweise Beschäftigung muss kürzer als eine Arbeitswoche sein. Abhängig von Ihrem Arbeitszeitmodell "
        "darf sie daher nicht länger als 4 bis 6 Tage dauern (siehe auch § 471b ASVG).\n\nWollen Sie die Abrechnung "
        "trotzdem speichern?",
        "Bei der fallweisen (tageweisen) Beschäftigung ist zu beachten, dass jeder Tag als eigenständiges "
        "Dienstverhältnis zu betrachten ist. Eine Zusammenrechnung hat daher nicht zu erfolgen (siehe auch "
        "Arbeitsbehelf 2017, Kapitel 5.6.6.).\n\nWollen Sie die Abrechnung trotzdem speichern?",
        "In der Abmeldung für diesen Dienstnehmer wurde ausgewählt, dass die Auflösungsabgabe abgeführt werden soll, "
        "jedoch wurde diese bisher in keiner Abrechnung berücksichtigt!\n\nWollen Sie die Abrechnung trotzdem "
        "speichern?",
    };
    for (int i = 0; i < 3; ++i)
        if (flags[2 + i] && MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, "%s", fragen[i]) != IDYES)
            return FALSE;
    // The refund hint applies from July 2008 on: a period of June 2008 gives FALSE, July 2008
    // gives TRUE.
    const BOOL avMonat = !(AppAbrechnungStamm().GetPeriod() < CDateTime(2008, 7, 1));
    const BOOL weitere = flags[0] != 0;
    const BOOL av = flags[1] != 0 && avMonat;
    // Both reasons share one box, so the user is not told twice to look at the same records. These
    // hints only inform and do not stop the closing.
    if (weitere && av)
        MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im "
                                        "aktuellen Monat, damit die Freibeträge laut § 68 und die Rückverrechnung "
                                        "für die AV-Beiträge korrekt abgerechnet werden können!");
    else if (weitere)
        MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im "
                                        "aktuellen Monat, damit die Freibeträge laut § 68 korrekt abgerechnet werden "
                                        "können!");
    else if (av)
        MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im "
                                        "aktuellen Monat, damit die Rückverrechnung für die AV-Beiträge korrekt "
                                        "berechnet werden kann!");
    GetAppLog().Info("CAbrechnungStammDlg::CanClose(%ld): -> TRUE", static_cast<long>(nr));
    return TRUE;
}

// Does nothing when the dialog is not registered. The result of the run is dropped, so a caller
// that must react to OK has to run the registry itself, as OnGrundlagen does.
void CAbrechnungStammDlg::RunRegistered(UINT nDialogId)
{
    if (!m_pRegistry || !m_pRegistry->IsRegistered(nDialogId))
        return;
    CDialogRequest request;
    request.pRecord = GetRecord();
    request.pParent = this;
    request.nMode = m_calc.Status;
    request.bFlag = m_bReadOnly;
    m_pRegistry->Run(nDialogId, request);
}

// The calculation-basis dialog takes the calculation object from its parent
// (this dialog, GetCalc), the error code as nMode and read-only as bFlag.
void CAbrechnungStammDlg::OnGrundlagen()
{
    GetAppLog().Info("CAbrechnungStammDlg::OnGrundlagen - begin");
    if (m_pRegistry && m_pRegistry->IsRegistered(IDD_ABRECHNUNG_GRUNDLAGEN)) {
        // Kept from before the dialog, because the record holds the new day count once it returns
        // and the prorated lines still rest on the old one.
        const LONG lstTageAlt = ReadLong(GetRecord(), "LStTage");
        CDialogRequest request;
        request.pRecord = GetRecord();
        request.pParent = this;
        request.nMode = m_calc.Status;
        request.bFlag = m_bReadOnly;
        if (m_pRegistry->Run(IDD_ABRECHNUNG_GRUNDLAGEN, request) == IDOK && !m_bReadOnly) {
            RemoveDeductionRows();
            // Lines are adjusted only when the day count really changed, for example from 30 to
            // 15; the adjustment gets the old count, as the new one is already in the record. The
            // recalculation after it runs on every OK, since other basis values may have changed
            // too.
            if (ReadLong(GetRecord(), "LStTage") != lstTageAlt && UpdateAutoAliquot(static_cast<BYTE>(lstTageAlt))) {
                CListWrapper list = GetRecordList();
                FillRecordList(list, 65535, TRUE, FALSE);
            }
            Recalculate();
        }
    }
    UpdateControls(TRUE);
    GetAppLog().Info("CAbrechnungStammDlg::OnGrundlagen - end");
}

// Unlike OnGrundlagen, no recalculation follows; only the state of the controls is refreshed.
void CAbrechnungStammDlg::OnLNK()
{
    RunRegistered(IDD_ABRECHNUNG_LNK);
    UpdateControls(TRUE);
}

void CAbrechnungStammDlg::OnNachrichten()
{
    CDBData form(IDD_ABR_NACHRICHTEN, GetRecord()->GetDatabase());
    CAbrechnungNachrichtDlg dlg(&form, this, CTypePtr<CSDate>(GetRecord(), "Monat").GetValue(), TRUE);
    dlg.DoModalEx();
    UpdateControls(TRUE);
}

void CAbrechnungStammDlg::OnAenderungen()
{
    if (m_calc.AenderungText.empty())
        MessageBoxF(MB_ICONINFORMATION, "Es haben sich keine Änderungen zur gespeicherten Abrechnung ergeben!");
    else
        ZeigeAenderungen(253, m_calc.AenderungText, "", TRUE, this);
    UpdateControls(TRUE);
}

// Shows the text left by the last calculation and calculates nothing itself.
void CAbrechnungStammDlg::OnPfaendung()
{
    if (m_calc.PfaendungText.empty()) {
        MessageBoxF(MB_ICONINFORMATION, "Es wurden keine Pfändungen bei dieser Abrechnung berücksichtigt!");
    } else {
        CDBData form(IDD_PFAENDUNG_UEBERSICHT, GetRecord()->GetDatabase());
        CPfaendungUebersichtDlg dlg(&form, this, m_calc.PfaendungText);
        dlg.DoModalEx();
    }
    UpdateControls(TRUE);
}

// ---- COVID-19 short-time work ---------------------------------------------------------------------

namespace {

// The wage types of the three COVID-19 groups: the last of each group, 0
// when the group has none. FALSE when the wage types cannot be read.
BOOL FindeCOV19Lohnarten(CDBDatabase* db, LONG (&lohnarten)[3])
{
    using TGruppe =
        BOOL (*)(const CTypePtr<CByte>&, const CTypePtr<CByte>&, const CTypePtr<CByte>&, const CTypePtr<CBool>&);
    const TGruppe gruppen[3] = {IsCOV19Gruppe1, IsCOV19Gruppe2, IsCOV19Gruppe3};
    // Cleared before the table is read, so a group without a match stays at 0, which
    // ApplyCOV19GroupLine takes as nothing to do.
    std::fill(std::begin(lohnarten), std::end(lohnarten), 0);
    // A separate cursor, so scanning the whole table does not move the live Lohnart record that
    // the list rows use.
    CDBData lohnart(DBID_LOHNART, db);
    if (!lohnart.Open() || !lohnart.MoveFirst())
        return FALSE;
    while (!lohnart.IsEOF()) {
        const CTypePtr<CByte> sv(&lohnart, "SV");
        const CTypePtr<CByte> mv(&lohnart, "MV");
        const CTypePtr<CByte> lst(&lohnart, "LSt");
        const CTypePtr<CBool> keineBasis(&lohnart, "COV19KeineBasis");
        for (int i = 0; i < 3; ++i)
            if (gruppen[i](sv, mv, lst, keineBasis))
                lohnarten[i] = lohnart.KeyValue();
        if (!lohnart.MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL IstBasisLohnart(CDBData* lohnart)
{
    // An empty field counts as 0, so a wage type with gaps is still judged.
    const auto art = [lohnart](const char* name) {
        const CTypePtr<CByte> field(lohnart, name);
        return static_cast<BYTE>(field.IsEmpty() ? 0 : field.GetValue());
    };
    // The order here is SV, LSt, MV, while the group checks above take SV, MV, LSt. All are bytes,
    // so the compiler would not notice a mix-up.
    return IsCOV19BasisLohnart(art("SV"), art("LSt"), art("MV"), ReadFlag(lohnart, "COV19KeineBasis"));
}

}  // namespace

// Offers to mark the first line of a COVID-19 basis wage type as inside the
// gross guarantee and recalculates the record with it. FALSE when a step
// failed (the error text is set).
BOOL CAbrechnungStammDlg::MarkiereErsteBasisLohnart()
{
    // TRUE also covers the cases in which nothing was marked: no basis line was found, or the user
    // said no.
    CDBData* line = GetListDataRecord();
    CDBData* lohnart = FindDBData(DBID_LOHNART);
    if (!line || !lohnart || !line->MoveFirst())
        return FALSE;
    for (; !line->IsEOF(); line->MoveNext()) {
        if (!lohnart->SeekKey(ReadLong(line, "LohnartNr")))
            return FALSE;
        if (!IstBasisLohnart(lohnart))
            continue;
        std::string name;
        lohnart->GetDisplayText(name, FALSE, TRUE);
        // Only the first basis line is offered, and the loop ends with either answer. With two or
        // more own wage types the question adds that others may have to be marked by hand.
        if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                        "Sie haben keine Lohnarten mit der Option 'Innerhalb Covid-KUA Bruttogarantie' markiert. Um "
                        "eine korrekte Covid-KUA-Abrechnung erstellen zu können, muss bei mindestens einer Lohnart die "
                        "Option gesetzt sein. Soll die Option für die erste laufende Lohnart '%s' automatisch gesetzt "
                        "werden?%s",
                        name.c_str(),
                        m_calc.AnzahlEigeneLohnarten >= 2
                            ? "\n\nBitte beachten Sie, dass die Option bei anderen Lohnarten u.U. selbst setzen müssen!"
                            : "") != IDYES)
            return TRUE;
        if (!line->Edit())
            return FALSE;
        CTypePtr<CBool>(line, "COV19InnerhalbBruttoGarantie") = TRUE;
        // The calculation runs again at once, so that the count of guaranteed lines in m_calc
        // includes the new mark before the assistant opens.
        return line->Update() && DoBerechnung(&m_calc, -1, -1, TRUE);
    }
    return TRUE;
}

BOOL CAbrechnungStammDlg::ApplyCOV19GroupLine(const std::vector<LONG>& zeilen, LONG& geaendert, LONGLONG betrag,
                                              LONG lohnartNr)
{
    // Without a wage type for the group nothing is touched, not even lines that already exist.
    if (lohnartNr == 0)
        return TRUE;
    CDBData* line = GetListDataRecord();
    // Remembers only the first line added or changed across all groups, for the list to go to
    // afterwards. Deletions leave it as it is.
    const auto gemerkt = [&] {
        if (geaendert == 0)
            geaendert = line->KeyValue();
        return TRUE;
    };
    BOOL ok = line != nullptr;
    if (ok && zeilen.empty() && betrag > 0) {
        ok = line->AddNew();
        if (ok) {
            CTypePtr<CKey>(line, "AbrechnungNr") = GetRecord()->KeyValue();
            CTypePtr<CKey>(line, "LohnartNr") = lohnartNr;
            CTypePtr<CMoney>(line, "Betrag") = betrag;
            // The flags are written out as FALSE; with autoaliquot set, for instance,
            // EditRecordDialog would scale the assistant's finished amount.
            for (const char* flag : {"autoaliquot", "Aufrollung", "Summiert", "COV19InnerhalbBruttoGarantie"})
                CTypePtr<CBool>(line, flag) = FALSE;
            ok = line->Update() && gemerkt();
        }
    }
    for (size_t i = 0; ok && i < zeilen.size(); ++i) {
        ok = line->SeekKey(zeilen[i]);
        if (!ok)
            break;
        if (i == 0 && betrag > 0) {
            CTypePtr<CMoney> zeilenBetrag(line, "Betrag");
            // A line that already has the right amount is not written again and does not count as
            // changed.
            if (!zeilenBetrag.IsEmpty() && zeilenBetrag.GetValue() == betrag)
                continue;
            ok = line->Edit();
            if (ok) {
                zeilenBetrag = betrag;
                ok = line->Update() && gemerkt();
            }
        } else {
            ok = line->Delete();
        }
    }
    if (!ok)
        m_calc.FehlerText = kBerechnungsFehler;
    return ok;
}

void CAbrechnungStammDlg::OnCOV19Kurzarbeit()
{
    if (m_bReadOnly)
        return;
    GetAppLog().Info("CAbrechnungStammDlg::OnCOV19Kurzarbeit - begin");
    // Calculated afresh, because the line counts tested below must match the lines as they are
    // now.
    if (!DoBerechnung(&m_calc, -1, -1, TRUE)) {
        m_calc.FehlerText = kBerechnungsFehler;
        return;
    }
    if (m_calc.AnzahlEigeneLohnarten == 0) {
        MessageBoxF(MB_ICONINFORMATION, "Bitte fügen Sie zuerst Lohnarten mit der Option 'Innerhalb Covid-KUA "
                                        "Bruttogarantie' in die Abrechnung ein.");
    } else {
        // The offer is made only when basis lines exist and none is marked. Declining it is no
        // failure, so the assistant still opens.
        if (m_calc.AnzahlCOV19Basis > 0 && m_calc.AnzahlCOV19Garantie == 0 && !MarkiereErsteBasisLohnart()) {
            m_calc.FehlerText = kBerechnungsFehler;
            return;
        }
        if (!RunCOV19Assistent())
            return;
    }
    UpdateControls(TRUE);
    // Runs after a cancelled assistant too, since a line may already have been marked before it
    // opened.
    Recalculate();
    GetAppLog().Info("CAbrechnungStammDlg::OnCOV19Kurzarbeit - end");
}

// The assistant, and after its IDOK the lines of the three groups. FALSE
// when a step failed and the command ends at once.
BOOL CAbrechnungStammDlg::RunCOV19Assistent()
{
    CDBData* record = GetRecord();
    CDBData form(IDD_COV19_KURZARBEIT, record->GetDatabase());
    CCOV19KurzarbeitDlg dlg(&form, this, record, &m_calc);
    if (dlg.DoModalEx() != IDOK)
        return TRUE;
    // The warning speaks of missing marked lines, and so does its condition:
    // without a line inside the guarantee there is nothing the support
    // could top up.
    if (m_calc.AnzahlCOV19Garantie == 0) {
        MessageBoxF(MB_ICONWARNING,
                    "Es können keine Covid-KUA-Lohnarten automatisch in die Abrechnung eingefügt werden, da es keine "
                    "Lohnarten mit der Option 'Innerhalb Covid-KUA Bruttogarantie' gibt. Bitte bearbeiten Sie mind. "
                    "eine der Lohnarten und setzen Sie die Option.");
        return TRUE;
    }
    LONG lohnarten[3];
    if (!FindeCOV19Lohnarten(record->GetDatabase(), lohnarten)) {
        m_calc.FehlerText = kBerechnungsFehler;
        return FALSE;
    }
    // The calculation's line lists, copied: a line added below changes nothing in them.
    const std::vector<LONG> gruppen[3] = {m_calc.COV19LohnartenGruppe1, m_calc.COV19LohnartenGruppe2,
                                          m_calc.COV19LohnartenGruppe3};
    // The order must match gruppen and lohnarten, as one index picks lines, amount and wage type
    // together.
    const LONGLONG betraege[3] = {dlg.ErgebnisUnterstuetzung, dlg.ErgebnisErhoehungSV, dlg.ErgebnisErhoehungBV};
    LONG geaendert = 0;
    for (int i = 0; i < 3; ++i)
        ApplyCOV19GroupLine(gruppen[i], geaendert, betraege[i], lohnarten[i]);
    // Stays 0 when lines were only deleted or nothing changed; there is then no line to go to, and
    // the Recalculate in the calling command refills the list.
    if (geaendert != 0)
        ReloadList(geaendert, TRUE);
    return TRUE;
}

// The dialog and its calculation object live only for this call, so the caller learns the outcome
// from the returned button and the record alone.
INT_PTR RunAbrechnungStammDlg(CDBData* pAbrechnung, CWnd* pParent, BOOL bReadOnly, const CDialogRegistry* pRegistry)
{
    CAbrechnungStammDlg dlg(pAbrechnung, pParent, bReadOnly, pRegistry);
    return dlg.DoModalEx();
}
