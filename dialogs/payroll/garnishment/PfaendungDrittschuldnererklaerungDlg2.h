// CPfaendungDrittschuldnererklaerungDlg2: page 283 "Drittschuldnererklärung
// II": question 7 with the employer's cost reimbursement, who receives it,
// the company data and the district court. The cost options name their
// amounts by the garnishment date (35 and 25 euro from 2017, before 25 and
// 15 euro plus 20 % VAT); the reimbursement follows date, option and VAT
// box at once. Without another recipient the page shows the company and its
// paying account as recipient.
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungDrittschuldnererklaerungDlg2 : public CDBPageDlg {
public:
    CPfaendungDrittschuldnererklaerungDlg2(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL CanClose() override;

    void ComputeKostenersatz();
    void UpdateKostenLabels();
    void OnKosten();
    void OnAndererBezieher();
    void OnKostenersatzKontoart();

private:
    BOOL ParseDatumOfDaten();

    bool m_bShowing = false;
};
