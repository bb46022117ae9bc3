// CDienstnehmerSonstigesDlg: page 333 "Sonstiges" of the employee record
// dialog: the reference number that overrides the newest one for the
// insurance-number request export, and COVID-19 short-time work: its start
// (not before 1 March 2020) and the contribution bases before it, proposed
// from the regular payroll of the month before the start, and a gross basis
// the save reminds the user of.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerSonstigesDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerSonstigesDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL CanClose() override;

private:
    void OnChooseReferenzVSNrAnf();
    // The start of short-time work and the bases before it, from the check
    // box (bFromDate FALSE) or from leaving the start date.
    void CalcCOV19BMGLVorKurzarbeit(BOOL bFromDate);
    // The regular payroll of the month before the start: its social-
    // insurance and BV bases (the latest retro-calculation's when greater
    // than 0); both 0 unless there is exactly one such record.
    void FindBasesBefore(const CDateTime& start, LONGLONG& sv, LONGLONG& bv);
    // A proposed basis replaces the column unless the user's value stands.
    void ProposeBasis(const char* pszField, UINT nCtrlId, LONGLONG basis, BOOL bStartUnchanged);
};
