// CPfaendungDlg: "Dienstnehmer-Pfändung" (form record 272), the employees
// with an employment in the payroll month and how many garnishments each
// has. It only edits: "&Bearbeiten" opens the employee's garnishments
// (CPfaendungStammDlg) inside one transaction, which their "&Ok" commits and
// their "&Abbrechen" rolls back.
#pragma once

#include "forms/DBDlg.h"

class CPfaendungDlg : public CDBDlg {
public:
    CPfaendungDlg(CDBData* pForm, CWnd* pParent);

    void OnNewRecord() override {}
    void OnDeleteRecord() override {}
    BOOL InitDialog() override;
    CDBData* GetListData(CType* pListField) override;
    BOOL CanModifyList() override;
    void UpdateButtons() override;
    BOOL EditRecordDialog() override;
    BOOL HasContextMenu() override { return FALSE; }
};
