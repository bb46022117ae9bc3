/*
 * Shared groundwork for pages that list an employee's absences: date arithmetic around a reference
 * date, sums of working days over the page's list, and output of the figures. The sums only fill a
 * variable; the page passes it to ShowFigure, which stores and displays it. ReadDueReferenceDate
 * is the gate before a reference date is moved on, and NextReferenceDate gives the new one.
 */
#include "dialogs/payroll/administration/VerwaltungPageDlg.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "util/MessageBox.h"

namespace {

CDateTime PayrollMonth()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : CDateTime();
}

}  // namespace

CDateTime ReferenceYearStart(const CDateTime& stichtag)
{
    // An empty result serves as "no lower limit" when it is passed on to SumWorkingDays.
    if (stichtag.IsEmpty())
        return CDateTime();
    CDateTime start = stichtag;
    start.SubtractMonths(12);
    return start.PlusDays(1);
}

// One month past the month-close boundary: if that is 1 May, reference dates before 1 June count
// as passed.
CDateTime DueReferenceBoundary()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDateTime boundary = pApp ? pApp->GetMonthCloseBoundary() : CDateTime();
    boundary.AddMonths(1);
    return boundary;
}

CDateTime NextReferenceDate(const CDateTime& stichtag)
{
    CDateTime next = stichtag;
    next.AddMonths(12);
    return next;
}

CVerwaltungPageDlg::CVerwaltungPageDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

CDBData* CVerwaltungPageDlg::GetListData(CType* pListField)
{
    return CDBData::GetStorageData(CDBPageDlg::GetListData(pListField));
}

BOOL CVerwaltungPageDlg::SumWorkingDays(DWORD& sum, const CDateTime& from, const CDateTime& to)
{
    return CalcWorkingDays(sum, GetListDataRecord(), from, to);
}

BOOL CVerwaltungPageDlg::SumWorkingDaysOfMonth(DWORD& sum)
{
    return CalcWorkingDaysForPeriod(sum, GetListDataRecord(), PayrollMonth());
}

void CVerwaltungPageDlg::ShowFigure(const char* pszField, LONG nValue, UINT nCtrlId)
{
    // The field must be set before the control is updated, because the control takes its text from
    // the record.
    CTypePtr<CLong>(GetRecord(), pszField) = nValue;
    UpdateControl(FALSE, nCtrlId);
}

void CVerwaltungPageDlg::SetMonthLabel(UINT nCtrlId, const char* pszPrefix)
{
    // A page without this label is left alone. The prefix "Tage" gives "Tage", the name of the
    // payroll month and a colon.
    if (CWnd* pLabel = GetDlgItem(static_cast<int>(nCtrlId)))
        pLabel->SetWindowText(std::string(pszPrefix) + " " + PayrollMonth().FormatMonthName(TRUE) + ":");
}

BOOL CVerwaltungPageDlg::ReadDueReferenceDate(UINT nCtrlId, const char* pszField, CDateTime& date)
{
    // Brings the typed text into the record first, so the date read next is the one on the screen.
    if (!UpdateControl(TRUE, nCtrlId))
        return FALSE;
    date = CTypePtr<CSDate>(GetRecord(), pszField).GetValue();
    if (date.IsEmpty()) {
        ShowControlError("Es muss ein Wert für 'Stichtag' eingegeben sein!", nCtrlId);
        return FALSE;
    }
    // A date on or after the boundary is not refused outright; the user may confirm it. After a No
    // the controls are reset from the record.
    if (!(date < DueReferenceBoundary()) &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Stichtag wurde noch nicht überschritten!\n\nSind Sie sicher, dass Sie trotzdem fortfahren "
                    "wollen?") != IDYES) {
        UpdateControls(FALSE);
        return FALSE;
    }
    return TRUE;
}

void CVerwaltungPageDlg::NoticeAcrossMonthEnd(const char* pszText)
{
    CDBData* pRow = GetListDataRecord();
    const CDateTime von = CTypePtr<CSDate>(pRow, "Von").GetValue();
    const CDateTime bis = CTypePtr<CSDate>(pRow, "Bis").GetValue();
    // An open end gives no notice. The year is compared as well, since January to January of the
    // next year has equal month numbers.
    if (!bis.IsEmpty() && (bis.m_nYear != von.m_nYear || bis.m_nMonth != von.m_nMonth))
        MessageBoxF(MB_ICONINFORMATION, "%s", pszText);
}
