/*
 * Preselects bookkeeping accounts for a new garnishment from the program options. Each entry of a
 * small table pairs a combo box with an options column, and the account found is selected and then
 * stored in the record.
 */
#include "dialogs/payroll/garnishment/PfaendungFIBUDlg.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "forms/ListWrapper.h"
#include "values/Type.h"

namespace {

struct TStandardKonto {
    UINT nCtrlId;
    const char* pszOption;
};
// clang-format off
constexpr TStandardKonto kStandardKonten[] = {
    {IDC_PF_FIBU_KE,        "StandardKEFibuKontoNr"},
    {IDC_PF_FIBU_KE_STEUER, "StandardKESteuerFibuKontoNr"},
    {IDC_PF_FIBU_SPESEN,    "StandardSpesenLfdFibuKontoNr"},
};
// clang-format on

}  // namespace

BOOL CPfaendungFIBUDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    if (!IsNewPfaendung(GetRecord()))
        return TRUE;
    CDBData* pOptionen = FindDBData(DBID_OPTIONEN);
    // Missing options are no error: the page opens without preselected accounts.
    if (!pOptionen || !pOptionen->Open() || !pOptionen->MoveFirst() || pOptionen->IsEOF())
        return TRUE;
    for (const TStandardKonto& konto : kStandardKonten) {
        // An empty list has no row to select, so its column is left alone.
        CListWrapper combo(GetDlgItem(static_cast<int>(konto.nCtrlId)), CTRL_COMBOBOX);
        if (combo.GetCount() == 0)
            continue;
        const int row = combo.FindItemData(CTypePtr<CKey>(pOptionen, konto.pszOption).GetValue());
        combo.SetCurSel(row < 0 ? 0 : row);
        // Selecting a row from code sends no change notification, so the choice has to be read
        // into the record explicitly.
        UpdateControl(TRUE, konto.nCtrlId);
    }
    return TRUE;
}
