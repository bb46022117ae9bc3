// CDienstnehmerAbgabenDlg: tab page 177 "Abgaben" of the employee record
// dialog: wage-tax kind, commuter allowance, tax-office numbers, tax-free
// amount, the sole-earner or single-parent credit with its partner or child,
// the employer levies (DB, DZ, municipal tax, U-Bahn tax with the reason of
// an exemption), union fee, works-council levy and the new-business period.
//
// The payroll record's calculation-basis page for taxes derives from it: it
// passes its own month and works-council column and replaces the three hooks.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

#include "values/DateTime.h"

#include <string>

class CDienstnehmerAbgabenDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerAbgabenDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period, const char* pszBRUColumn);

    BOOL InitDialog() override;

    // ---- hooks the calculation-basis page replaces ----
    virtual void UpdateUBahnStControls(BOOL bFocus);
    virtual void EnableGWBFixBetrag(BOOL bEnable);
    virtual void EnableBRUFixBetrag(BOOL bEnable);

    // Whether the U-Bahn tax applies at the workplace, and with force the
    // reason of an exemption from the employee's data.
    void UpdateUBahnStExemption(BOOL bForce);
    void OnSelchangeLStTyp();
    void OnSelchangePendlerpauschale();
    void OnAbsetzbetrag();
    void OnSelchangeGewerkschaft();
    void OnGWBFix();
    void OnBetriebsratsumlage();
    void OnBRUFix();
    void OnEditGewerkschaft();
    // After the master data were copied into a payroll record.
    void RefreshAfterCopy();

protected:
    // The workplace municipality: 1 in Vienna or none, 0 elsewhere, -1 when
    // it cannot be looked up.
    int WorkplaceInVienna();
    // Focus to the control when the user works on this page.
    void FocusIfShown(UINT nCtrlId);

    CDateTime m_period;
    std::string m_bruColumn;
};
