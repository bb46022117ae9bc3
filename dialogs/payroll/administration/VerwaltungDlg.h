// CVerwaltungDlg: the employee administration (form record 218,
// "Dienstnehmer-Verwaltung"): the employees active in the payroll month
// (query VVerwaltung, set by the opener from the employee filter), each
// opened with "&Bearbeiten" into CVerwaltungStammDlg. There is no New or
// Delete. The Edit command brackets the record dialog and everything its
// pages write with one transaction: "&Ok" commits it, "&Abbrechen" rolls it
// back. The list follows changes of other workstations.
#pragma once

#include "forms/DBDlg.h"

class CVerwaltungDlg : public CDBDlg {
public:
    CVerwaltungDlg(CDBData* pForm, CWnd* pParent);

    BOOL InitDialog() override;
    CDBData* GetListData(CType* pListField) override;
    BOOL CanModifyList() override;
    void UpdateButtons() override;
    BOOL EditRecordDialog() override;
    BOOL HasContextMenu() override { return FALSE; }
    void OnNewRecord() override {}
    void OnDeleteRecord() override {}
};
