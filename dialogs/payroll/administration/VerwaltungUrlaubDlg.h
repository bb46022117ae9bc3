// CVerwaltungUrlaubDlg: page 179 "Urlaub" of the employee administration:
// the employee's vacations and the figures of the vacation year. With a
// reference date ("Stichtag") the vacation year holds the vacations from
// one day after the reference date minus 12 months on; without one every
// vacation belongs to it.
//
// Used days are the vacation year's working days; available days are the
// rest of the previous year plus the entitlement minus the used days (empty
// values count 0, the result may be negative); the month figure sums the
// vacations of the payroll month. The figures follow every change of the
// list and of the three edits. "&Stichtag akt." starts the next vacation
// year: the reference date moves 12 months on and what is left of the
// entitlement and the rest becomes the new rest. Editing, deleting or
// saving a vacation before the vacation year asks first.
#pragma once

#include "dialogs/payroll/administration/VerwaltungPageDlg.h"

class CVerwaltungUrlaubDlg : public CVerwaltungPageDlg {
public:
    CVerwaltungUrlaubDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL CanEditRecord() override;
    BOOL GetDeleteQuestion(CDBData* pListData, std::string& text) override;
    void OnListChanged(CListWrapper& list) override;
    BOOL EditRecordDialog() override;

    void RecalcUrlaub();
    // Whether the current row of the vacation list lies in the vacation year.
    BOOL IsInCurrentVacationYear();

private:
    void OnFiguresChanged();
    void OnStichtagAkt();
};
