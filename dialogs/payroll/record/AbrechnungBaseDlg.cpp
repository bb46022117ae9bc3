/*
 * Numbers and guards the rows of the monthly payroll list and runs the checks before an automatic
 * payroll. FilterRecord compares each row with the one before it, so the rows of one employment
 * must follow each other and the numbering must be reset before a new pass. The sign of a row key
 * decides much of the rest: negative stands for an employment without a record, positive for an
 * existing record. In the selection dialog, CanClose agrees only when no chosen key is positive
 * and ShowNotifications has ended with OK.
 */
#include "dialogs/payroll/record/AbrechnungBaseDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "payroll/MonatsTage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"

namespace {

constexpr int NO_EMPLOYMENT_FILTER = 255;
constexpr WORD DBID_VNACHRICHT = 65471;

CQDLohnApp& App()
{
    return *GetQDLohnApp();
}

}  // namespace

// Numbers 5 and 7 give " IN (5,7)"; the separator is empty for the first number only. An empty
// selection gives " IN ()".
std::string FormatInClause(const CNrSelection& selection)
{
    std::string text = " IN (";
    const char* separator = "";
    for (LONG number : selection.m_numbers) {
        text += FormatSafe("%s%ld", separator, static_cast<long>(number));
        separator = ",";
    }
    return text + ")";
}

// ---- CAbrechnungBaseDlg ---------------------------------------------------------------------------

CAbrechnungBaseDlg::CAbrechnungBaseDlg(CDBData* pForm, CWnd* pParent) : CDBDlg(pForm, pParent, TRUE, TRUE, FALSE)
{
    HandleCommand(IDC_ABR_FALLWEISE, BN_CLICKED, [this] { OnShowCasual(); });
}

CAbrechnungBaseDlg::CAbrechnungBaseDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent)
    : CDBDlg(pForm, pSelection, pParent, TRUE)
{
    HandleCommand(IDC_ABR_FALLWEISE, BN_CLICKED, [this] { OnShowCasual(); });
}

void CAbrechnungBaseDlg::InitTitleAndCasualBox(const char* pszTitle)
{
    SetWindowText(FormatSafe("%s (%s%s)", pszTitle, App().GetPeriod().FormatMonthName(TRUE).c_str(),
                             App().GetEmployeeFilterText().c_str()));
    // Under an employment-kind filter the box has no say, since OnShowCasual then asks for casual
    // workers anyway. It is disabled and shows the third state, which needs the BS_AUTO3STATE
    // style first.
    if (App().GetEmployeeFilter().nCode != NO_EMPLOYMENT_FILTER) {
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_ABR_FALLWEISE))) {
            box->EnableWindow(FALSE);
            box->SetButtonStyle(BS_AUTO3STATE);
            box->SetCheck(BST_INDETERMINATE);
        }
    }
    ResetRowNumbering();
}

void CAbrechnungBaseDlg::ResetRowNumbering()
{
    std::string none;
    FilterRecord(nullptr, none);
}

BOOL CAbrechnungBaseDlg::IsRecordShown(CDBData* pLookup)
{
    // The test of a single record also runs through FilterRecord. Without the reset, a record of
    // the employment seen last would count as its next one and get a number.
    ResetRowNumbering();
    return CDBDlg::IsRecordShown(pLookup);
}

BOOL CAbrechnungBaseDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    // A null record is the signal to restart the numbering. No employment has the number -1, so
    // the next row starts at 1.
    if (!pLookup) {
        m_nLastEinAustritt = -1;
        m_nCounter = 1;
        return TRUE;
    }
    const LONG einAustritt = ReadLong(pLookup, "EinAustrittNr");
    // Rows with employments 12, 12, 15 get no suffix, " (2)" and no suffix.
    if (einAustritt == m_nLastEinAustritt) {
        ++m_nCounter;
        text += FormatSafe(" (%u)", m_nCounter);
    } else {
        m_nLastEinAustritt = einAustritt;
        m_nCounter = 1;
    }
    const CTypePtr<CBool> aufrollungen(pLookup, "Aufrollungen");
    if (!aufrollungen.IsEmpty() && aufrollungen)
        text += "\tJa";
    return TRUE;
}

CDBData* CAbrechnungBaseDlg::GetListData(CType*)
{
    return FindDBData(DBID_ABRECHNUNG);
}

void CAbrechnungBaseDlg::OnRecordDeleted(CListWrapper& list, int)
{
    ReloadList(65535, TRUE);
    OnListChanged(list);
}

BOOL CAbrechnungBaseDlg::CanDeleteRecord()
{
    return CanDeleteAbrechnung(GetListDataRecord());
}

void CAbrechnungBaseDlg::OnListChanged(CListWrapper&)
{
    ResetRowNumbering();
}

BOOL CAbrechnungBaseDlg::OnBeforeDelete()
{
    return DeleteAbrechnungDependents(GetListDataRecord());
}

BOOL CAbrechnungBaseDlg::IsRowActive(CListWrapper& list, int nRow)
{
    if (GetSelection())
        return CDBDlg::IsRowActive(list, nRow);
    // Without a selection set, a row is active only if its key is a record number; the range test
    // comes first so that GetItemData sees a valid row.
    return nRow != -1 && nRow < list.GetCount() && list.GetItemData(nRow) > 0;
}

BOOL CAbrechnungBaseDlg::CanDeleteAll()
{
    return TRUE;
}

BOOL CAbrechnungBaseDlg::HasContextMenu()
{
    return FALSE;
}

void CAbrechnungBaseDlg::OnShowCasual()
{
    CDBData* list = FindDBData(DBID_VABRECHNUNG);
    if (!list)
        return;
    const CEmployeeFilter& filter = App().GetEmployeeFilter();
    // A filter forces parameter 2 to TRUE, because the disabled box is never BST_CHECKED, and
    // passes its own code as parameter 3. Without one, the box decides and 255 stands for every
    // kind.
    const BOOL filtered = filter.nCode != NO_EMPLOYMENT_FILTER;
    CTypePtr<CSDate>(list, 0) = App().GetPeriod();
    CTypePtr<CByte>(list, 1) = static_cast<BYTE>(App().MapEmployeeFilterMode());
    CTypePtr<CBool>(list, 2) = filtered || IsDlgButtonChecked(IDC_ABR_FALLWEISE) == BST_CHECKED;
    CTypePtr<CByte>(list, 3) = static_cast<BYTE>(filtered ? filter.nCode : NO_EMPLOYMENT_FILTER);
    CTypePtr<CBool>(list, 4) = filter.nKurzarbeit != 0;
    if (!list->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}

// ---- CAutoAbrechnungDlg ---------------------------------------------------------------------------

CAutoAbrechnungDlg::CAutoAbrechnungDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent)
    : CAbrechnungBaseDlg(pForm, pSelection, pParent)
{
}

// The form record is 140, the template 157.
INT_PTR CAutoAbrechnungDlg::DoModal()
{
    if (GetDlgID() != IDD_AUTO_ABRECHNUNG)
        return DoModalEx(IDD_AUTO_ABRECHNUNG);
    return CAbrechnungBaseDlg::DoModal();
}

BOOL CAutoAbrechnungDlg::InitDialog()
{
    InitTitleAndCasualBox("Automatische Abrechnung");
    return CAbrechnungBaseDlg::InitDialog();
}

BOOL CAutoAbrechnungDlg::CanClose()
{
    CProgressGuard wait;
    CNrSelection* selection = GetSelection();
    if (!selection)
        return FALSE;
    for (LONG number : selection->m_numbers) {
        // Rows without a record have negative keys and may be paid automatically. The first
        // positive key stops the check.
        if (number <= 0)
            continue;
        wait.End();
        MessageBoxF(MB_ICONINFORMATION, "Dienstnehmer wurde bereits manuell abgerechnet und kann daher nicht "
                                        "automatisch abgerechnet werden!");
        CListWrapper list = GetRecordList();
        const int row = list.FindItemData(number);
        if (row != -1) {
            if (auto* ctrl = dynamic_cast<CListCtrl*>(list.GetControl())) {
                // Leaves the refused row as the only selected one, so the clerk sees which
                // employee the message meant.
                for (int i = 0; i < ctrl->GetItemCount(); ++i)
                    ListViewSetSelected(ctrl, i, i == row);
                ListViewSetFocusItem(ctrl, row);
                ListViewEnsureRangeVisible(ctrl, row);
            }
        }
        UpdateControls(TRUE);
        return FALSE;
    }
    wait.End();
    if (!ShowNotifications()) {
        UpdateControls(TRUE);
        return FALSE;
    }
    return TRUE;
}

// The notifications of the chosen employees, filtered by the selection's
// own numbers.
BOOL CAutoAbrechnungDlg::ShowNotifications()
{
    CDBData* nachrichten = FindDBData(DBID_VNACHRICHT);
    if (!nachrichten)
        return FALSE;
    const CDateTime monat = App().GetPeriod();
    CDateTime vorher = monat;
    // For a payroll month of March, the window runs from December to May.
    vorher.SubtractMonths(3);
    CDateTime nachher = monat;
    nachher.AddMonths(2);
    CTypePtr<CSDate>(nachrichten, 0) = monat;
    CTypePtr<CBool>(nachrichten, 1) = App().IsStichtagMeldung();
    CTypePtr<CKey>(nachrichten, 2) = 0;
    CTypePtr<CSDate>(nachrichten, 3) = vorher;
    CTypePtr<CSDate>(nachrichten, 4) = nachher;
    // The selection holds the negative row keys, so the subquery builds the same key: employment
    // 12 becomes -13 and matches IN (-13).
    if (!nachrichten->SetFilter("DienstnehmerNr IN (SELECT DienstnehmerNr FROM EinAustritt WHERE -(EinAustrittNr + 1)" +
                                    FormatInClause(*GetSelection()) + ")",
                                TRUE))
        return FALSE;
    CDBData form(IDD_NACHRICHTEN_MARKIERT, nachrichten->GetDatabase());
    CNachrichtDlg dlg(&form, this, FALSE);
    const INT_PTR result = dlg.DoModalEx();
    // The filter was set on the shared query, so it is removed whatever the dialog returned; the
    // result is kept beforehand.
    nachrichten->ClearFilter(TRUE);
    return result == IDOK;
}
