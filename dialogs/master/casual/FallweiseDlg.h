// CFallweiseDlg: "Fallweise (tageweise) Beschäftigte - Verwaltung" (form
// record 301), the casual workers of the payroll month with the number of
// their runs and payroll records. It only edits: "&Bearbeiten" opens the
// worker's month (CFallweiseStammDlg), whose commands each run in their own
// transaction; "&Dienstnehmer bearbeiten" opens the employee record. The two
// check boxes keep only the workers with runs, or those not yet billed for
// every run.
#pragma once

#include "forms/DBDlg.h"

struct CDialogRequest;
struct CFallweiseAbrechnung;

class CFallweiseDlg : public CDBDlg {
public:
    // pAbrechnung: the payroll operations of the month dialog, null when
    // the opener has none (its payroll commands then stay disabled).
    CFallweiseDlg(CDBData* pForm, CWnd* pParent, const CFallweiseAbrechnung* pAbrechnung);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL CanModifyList() override;
    void UpdateButtons() override;
    BOOL EditRecordDialog() override;
    BOOL HasContextMenu() override { return FALSE; }
    void OnNewRecord() override {}
    void OnDeleteRecord() override {}

    void OnFilterChanged();
    void OnEditEmployee();

private:
    const CFallweiseAbrechnung* m_pAbrechnung;
    BOOL m_bEditEmployee = FALSE;
};

// Runs the list on the request's form record (command 40306).
INT_PTR RunFallweiseDlg(const CDialogRequest& request, const CFallweiseAbrechnung* pAbrechnung);
