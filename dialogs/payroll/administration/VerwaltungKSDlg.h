// CVerwaltungKSDlg: page 180 "Krankenstand" of the employee administration:
// the employee's sick leaves with the working days of all of them, of the
// reference year (from one day after the reference date minus 12 months;
// all without a reference date) and of the payroll month. The figures
// follow every change of the list and of the reference date.
// "&Stichtag akt." moves the reference date 12 months on; nothing is
// carried over. Start of service is kept but not used here.
#pragma once

#include "dialogs/payroll/administration/VerwaltungPageDlg.h"

class CVerwaltungKSDlg : public CVerwaltungPageDlg {
public:
    CVerwaltungKSDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnListChanged(CListWrapper& list) override;
    BOOL EditRecordDialog() override;

    void RecalcKrankenstand();

private:
    void OnStichtagChanged();
    void OnStichtagAkt();
};
