// CKoStAnteilStammDlg: the record dialog of one cost-centre share (template
// 215, "Kostenstellen-Anteil bearbeiten"), of an employee (KoStAnteil) or
// of a payroll record (AbrKoStAnteil). A share of 0 % is refused; that the
// shares add up to 100,00 % is checked when their owner is saved.
#pragma once

#include "forms/DBDlg.h"

class CKoStAnteilStammDlg : public CDBDlg {
public:
    CKoStAnteilStammDlg(CDBData* pShare, CWnd* pParent) : CDBDlg(pShare, pParent, FALSE, FALSE, FALSE) {}

    BOOL CanClose() override;
};
