// CDienstnehmerPageDlg: the base of the tab pages of the employee record
// dialog. A page works on the dialog's employee record; the list of a page
// shows the rows of the child table its form record refers to (employment
// periods, automatic wage-type lines, notifications, rest periods,
// cost-centre shares), and the list commands write those rows.
#pragma once

#include "forms/DBPageDlg.h"

class CDienstnehmerStammDlg;

class CDienstnehmerPageDlg : public CDBPageDlg {
public:
    CDienstnehmerPageDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

    // The child table's record behind the page's form record.
    CDBData* GetListData(CType* pListField) override;

protected:
    // The employee record dialog that owns the page; null for a page of
    // another owner (the payroll basis).
    CDienstnehmerStammDlg* GetStammDlg() const;
    // Whether the record is a new employee not saved yet.
    BOOL IsNewRecord() const;
    // Whether the page works on a payroll record (the calculation basis).
    BOOL IsPayrollRecord() const;
    // A key, flag (also a bit of a payroll record's flag word) or number of
    // the record; 0 when empty or missing.
    LONG Value(const char* pszColumn) const;
    // Ticks or unticks a box by code, when the page has it.
    void Tick(UINT nCtrlId, BOOL bOn);
};
