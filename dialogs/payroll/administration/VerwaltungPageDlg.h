// CVerwaltungPageDlg: what the pages of the employee administration share.
// Each page lists rows of one table of the dialog's employee (the page's
// memory record binds list 1040 to that table) and keeps figures of the
// administration record (table 219) beside it.
//
// The working-day sums count "Arbeitstage" of the employee's rows whose
// "Von" lies between two dates (CalcWorkingDays); a reference year begins
// one day after the reference date minus 12 months. A reference date is
// due once it is earlier than the month after the first month that is not
// closed.
#pragma once

#include "forms/DBPageDlg.h"
#include "values/DateTime.h"

class CVerwaltungPageDlg : public CDBPageDlg {
public:
    CVerwaltungPageDlg(CDBData* pRecord, CWndDBExt* pOwner);

    // The table the page's memory record refers to, not the memory record.
    CDBData* GetListData(CType* pListField) override;

protected:
    // The sum of the list rows with "Von" from..to (empty: open); FALSE
    // when the rows cannot be read.
    BOOL SumWorkingDays(DWORD& sum, const CDateTime& from, const CDateTime& to);
    // The same over the current payroll month.
    BOOL SumWorkingDaysOfMonth(DWORD& sum);
    // Stores a sum in the field of the administration record and shows it.
    void ShowFigure(const char* pszField, LONG nValue, UINT nCtrlId);
    // The static shows "<prefix> <month> <year>:" of the payroll month.
    void SetMonthLabel(UINT nCtrlId, const char* pszPrefix);
    // The first steps of "Stichtag akt.": the edit read into the date
    // field, an empty date refused, a date not yet due only after Yes.
    // FALSE when the command ends here.
    BOOL ReadDueReferenceDate(UINT nCtrlId, const char* pszField, CDateTime& date);
    // After the period dialog: the notice when Bis lies in another month
    // than Von.
    void NoticeAcrossMonthEnd(const char* pszText);
};

// The first day of the reference year of the date; empty for an empty date.
CDateTime ReferenceYearStart(const CDateTime& stichtag);
// The first day of the month after the first month that is not closed:
// a reference date earlier than this is due.
CDateTime DueReferenceBoundary();
// The date 12 months later (the last day of a shorter month).
CDateTime NextReferenceDate(const CDateTime& stichtag);
