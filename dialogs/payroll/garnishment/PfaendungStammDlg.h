// CPfaendungStammDlg: one employee's garnishments (template 273 on the
// employee record variant 273). Each row shows the garnishment's claim, what
// has been garnished, the creditor and whether it is closed or inactive;
// below the list the totals of all of them. "&Rang akt." renumbers the
// ranks of the open garnishments. Its list commands run inside the
// transaction of the employee list, which this dialog's OK commits.
#pragma once

#include "forms/DBDlg.h"

class CPfaendungStammDlg : public CDBDlg {
public:
    CPfaendungStammDlg(CDBData* pEmployee, CWnd* pParent);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    // The rows themselves, not the form that lists them.
    CDBData* GetListData(CType* pListField) override;
    void OnListChanged(CListWrapper& list) override;
    BOOL EditRecordDialog() override;

    void OnRangAktualisieren();

private:
    void UpdateTotals();
    LONG EmployeeKey() const;
};
