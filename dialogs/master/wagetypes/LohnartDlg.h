// CLohnartDlg: the list of the wage types (form record and template 228
// "Lohnart-Stamm bearbeiten"), preferred wage types first. New, Edit and
// Delete read the basic wage types again first, so that the record dialog
// offers the current ones.
//
// A new wage type starts with the defaults of a current, taxable and
// insurable wage: SV, MV and LSt "laufend", the eight assessment bases of
// gross pay, employer levies, municipal tax, annual sixth, average pay,
// union dues and works-council levy, "beide", 100,00 %, automatic
// aliquotation and payroll priority 100. A pasted copy keeps the copied
// values but is never write-protected.
//
// When an edit changes the default value (kind, percentage, fixed value or
// input kind) to one with a formula, the user is asked whether the
// employees' automatic lines of the wage type take the new default; the
// update (AutoLohnartUpdate.h) runs in the edit's transaction, and its
// failure makes the whole edit fail.
#pragma once

#include "dialogs/master/MasterListDlg.h"

class CLohnartDlg : public CMasterListDlg {
public:
    CLohnartDlg(CDBData* pForm, CWnd* pParent);

    BOOL EditRecordDialog() override;
    void OnNewRecord() override;
    void OnEditRecord() override;
    void OnDeleteRecord() override;

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;

private:
    void RequeryGrundlohnarten();
};

// The values of a new wage type.
void SetNewLohnartDefaults(CDBData* pLohnart);
