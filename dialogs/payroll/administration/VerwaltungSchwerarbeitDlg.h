// CVerwaltungSchwerarbeitDlg: page 298 "Schwerarbeitszeiten" of the
// employee administration: the employee's heavy-labour periods (kind, Von,
// Bis), edited through CSchwerarbeitStammDlg, and "Übernehmen", which
// builds this year's periods of the employee anew from the payroll records
// in a transaction of its own inside the dialog's.
#pragma once

#include "dialogs/payroll/administration/VerwaltungPageDlg.h"

class CVerwaltungSchwerarbeitDlg : public CVerwaltungPageDlg {
public:
    CVerwaltungSchwerarbeitDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL EditRecordDialog() override;

private:
    void OnUebernehmen();
};
