/*
 * Keeps the pay lines and their total in step while the user types. A change of the monthly pay
 * proposes new special payments and then adds up; a change of another line just adds up. Values go
 * from the controls into the record, are computed there, and the results are written back to the
 * controls.
 */
#include "dialogs/master/employee/DienstnehmerAbfertigungDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "values/MulDiv.h"

namespace {

// The five lines of the average monthly pay, control and column.
struct CAbfLine {
    UINT nCtrlId;
    const char* pszField;
};
// clang-format off
constexpr CAbfLine kAbfLines[] = {
    {IDC_DN_ABFMONATSENTGELT,  "AbfMonatsentgelt"},
    {IDC_DN_ABFSONDERZAHLUNG,  "AbfSonderzahlung"},
    {IDC_DN_ABFPROVISION,      "AbfProvision"},
    {IDC_DN_ABFUEBERSTUNDEN,   "AbfUeberstunden"},
    {IDC_DN_ABFSACHBEZUEGE,    "AbfSachbezuege"},
};
// clang-format on

}  // namespace

CDienstnehmerAbfertigungDlg::CDienstnehmerAbfertigungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_DN_ABFMONATSENTGELT, EN_CHANGE, [this] { OnChangeAbfMonatsentgelt(); });
    for (UINT id : {IDC_DN_ABFSONDERZAHLUNG, IDC_DN_ABFPROVISION, IDC_DN_ABFUEBERSTUNDEN, IDC_DN_ABFSACHBEZUEGE})
        HandleCommand(id, EN_CHANGE, [this] { UpdateAbfMonatsentgeltSchnitt(); });
}

void CDienstnehmerAbfertigungDlg::TakeMonatsentgelt()
{
    // The control must show the new pay before OnChangeAbfMonatsentgelt runs, because that reads
    // the control back into the record.
    CTypePtr<CMoney>(GetRecord(), "AbfMonatsentgelt") = CTypePtr<CMoney>(GetRecord(), "Monatsentgelt").GetValue();
    UpdateControl(FALSE, IDC_DN_ABFMONATSENTGELT);
    OnChangeAbfMonatsentgelt();
}

void CDienstnehmerAbfertigungDlg::OnChangeAbfMonatsentgelt()
{
    ReadNamedFieldFromControl(IDC_DN_ABFMONATSENTGELT, "AbfMonatsentgelt");
    // A monthly pay of 2,400.00 proposes 400.00.
    CTypePtr<CMoney>(GetRecord(), "AbfSonderzahlung") =
        MulDivRound64NoThrow(CTypePtr<CMoney>(GetRecord(), "AbfMonatsentgelt"), 1, 6);
    UpdateControl(FALSE, IDC_DN_ABFSONDERZAHLUNG);
    UpdateAbfMonatsentgeltSchnitt();
}

void CDienstnehmerAbfertigungDlg::UpdateAbfMonatsentgeltSchnitt()
{
    LONGLONG sum = 0;
    for (const CAbfLine& line : kAbfLines) {
        ReadNamedFieldFromControl(line.nCtrlId, line.pszField);
        // The lines are added without a division: 2,400.00, 400.00 and a commission of 100.00 give
        // 2,900.00.
        sum += CTypePtr<CMoney>(GetRecord(), line.pszField);
    }
    CTypePtr<CMoney>(GetRecord(), "AbfMonatsentgeltSchnitt") = sum;
    UpdateControl(FALSE, IDC_DN_ABFSCHNITT);
}
