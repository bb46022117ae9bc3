// CInfoAbrechnungDlg: the information payroll (template 207), a what-if
// calculation for one fictitious employee-month on the single row of table
// "InfoAbrechnung". Its pages: "Abrechnung" 286 (the master data, the amounts
// and every result), "Sozialversicherung" 284 and "Lohnsteuer" 285.
//
// The dialog works on the row the main view put into edit mode (or into a
// new row when the table is empty); it writes nothing itself and never a
// payroll record: the opener saves the row after IDOK and discards it
// otherwise. It runs without transactions and without the change counter.
//
// A new row starts with the defaults of a salaried employee of the payroll
// month: 30 days each, group 20000007 from 2019 on (200 before), special
// payments twice a year, the usual levies and employer taxes.
#pragma once

#include "forms/DBDlg.h"
#include "values/DateTime.h"

class CInfoAbrechnungDlg : public CDBDlg {
public:
    // The payroll month is the application's; without an application the
    // row's own "Monat".
    CInfoAbrechnungDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;

    const CDateTime& GetPeriod() const { return m_period; }

private:
    void SetNewRowDefaults();

    CDateTime m_period;
};
