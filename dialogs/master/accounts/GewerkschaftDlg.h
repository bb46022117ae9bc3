// The unions: the list CGewerkschaftDlg (form record and template 201
// "Gewerkschaft-Stamm bearbeiten") and the record dialog
// CGewerkschaftStammDlg (template 202 "Gewerkschaft bearbeiten") with the
// payroll parameters, the bank page and the bookkeeping account. Its bank
// connection is checked whether or not a sender account is chosen: each
// pair filled both or not at all.
#pragma once

#include "dialogs/master/MasterListDlg.h"

class CGewerkschaftDlg : public CMasterListDlg {
public:
    CGewerkschaftDlg(CDBData* pForm, CWnd* pParent);

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CGewerkschaftStammDlg : public CDBDlg {
public:
    CGewerkschaftStammDlg(CDBData* pRecord, CWnd* pParent);
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;
};
