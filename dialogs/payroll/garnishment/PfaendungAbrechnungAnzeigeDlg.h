// CPfaendungAbrechnungAnzeigeDlg: page 278 "Abrechnung" of the garnishment
// record: the settlement rows the payroll runs wrote for the garnishment.
// The clerk marks a row paid to the creditor ("&Bezahlt", a toggle that
// moves the garnishment's paid amount and closes the garnishment once the
// claim is paid, current maintenance aside) or marks an unpaid row for
// payment ("&Vormerken"). The rows are written at once, inside the
// transaction of the employee's garnishment list.
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungAbrechnungAnzeigeDlg : public CDBPageDlg {
public:
    CPfaendungAbrechnungAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    // The rows themselves, not the form that lists them.
    CDBData* GetListData(CType* pListField) override;
    BOOL CanNewRecord() override { return FALSE; }
    BOOL CanEditRecord() override { return FALSE; }
    BOOL CanDeleteRecord() override { return FALSE; }
    void UpdateButtons() override {}

    void OnSelectionChanged();
    void OnBezahlt();
    void OnVormerken();

private:
    // The live settlement row of the selected list row in edit mode; null
    // when there is none.
    CDBData* EditSelectedRow();
};
