// CAbrechnungGrundlagenDlg: the calculation basis of one payroll record
// (template 141 "Berechnungsgrundlagen bearbeiten"): the copy of the
// employee's data the record was calculated with, on eight pages. The
// dialog writes nothing itself: it edits the record object of the payroll
// record dialog, which recalculates and saves the record after IDOK.
//
// Its only way out is "&Schließen" (and Escape, which takes the same path,
// the template having no IDCANCEL): the save check runs and keeps the
// dialog open on the first refusal, on the page and control concerned.
// Read-only, every control is disabled and "&Schließen" ends with IDCANCEL
// without a check.
//
// Opened after a failed calculation, the error code (2 to 13) names the page
// and control of the input that caused it; codes 14 and 15 run the save
// check at once.
#pragma once

#include "forms/DBDlg.h"

class CDialogRegistry;

class CAbrechnungGrundlagenDlg : public CDBDlg {
public:
    CAbrechnungGrundlagenDlg(CDBData* pRecord, CWnd* pParent, BYTE nFehlercode, BOOL bKoStAusLohnarten,
                             BOOL bNurAnzeigen);

    BOOL OnInitDialog() override;
    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;

    void OnNeuKopieren();

private:
    // The refusal's page and control; FALSE.
    BOOL Refuse(WORD nPageId, UINT nCtrlId);
    BOOL RefuseWithError(WORD nPageId, UINT nCtrlId, const char* pszText);
    BOOL CheckPendlerpauschale();
    BOOL CheckBank();
    // The dependent controls after the pages showed the record's values.
    void RefreshPages(BOOL bNachKopie);

    BYTE m_nFehlercode;
    BOOL m_bKoStAusLohnarten;
    BOOL m_bNurAnzeigen;
};

// The page and control that an error code of the calculation (2 to 13)
// names; FALSE for any other code.
BOOL GrundlagenFehlerZiel(BYTE nFehlercode, WORD& nPageId, UINT& nCtrlId);

// Registers the calculation basis (141) and the non-wage labour costs (149)
// for the payroll record dialog: both take the record of the request, its
// parent (the payroll record dialog, whose calculation tells whether the
// cost centres come from the wage-type lines), the error code as nMode and
// read-only as bFlag.
void RegisterBasisDialogs(CDialogRegistry& registry);
