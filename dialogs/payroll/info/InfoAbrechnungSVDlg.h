// CInfoAbrechnungSVDlg: page 284 "Sozialversicherung" of the information
// payroll: the employment kind, worker or salaried, apprenticeship, the
// employee's contribution group and the settlement group derived from it,
// the special payments per year, the properties and the levies. Which
// choices exist and which boxes may be ticked follows from the statutory
// data of the payroll month, as on the employee's social-insurance page.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"
#include "values/DateTime.h"

#include <string>

class CInfoAbrechnungSVDlg : public CDienstnehmerPageDlg {
public:
    CInfoAbrechnungSVDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period);

    BOOL InitDialog() override;

    // The levy flags of the row (FALSE when empty).
    virtual BOOL IsKU();
    virtual BOOL IsIE();
    virtual BOOL IsAKU();
    virtual BOOL IsWFF();

    void FillDienstverh();
    void FillSVGruppen();
    void ApplySVGruppe();
    void UpdateDVAControls();
    void UpdatePVControls();
    void OnAK();
    void OnAerzteKU();
    void OnWohlfahrtfonds();
    void OnKeineSV();

private:
    // Reads the control into its field; the handlers stop when it fails.
    BOOL Read(UINT nCtrlId) { return UpdateControl(TRUE, nCtrlId); }
    void OnPVRueckverrechnung();
    void OnPVEntfallDNA();

    CDateTime m_period;
    std::string m_strGruppeField = "DienstnehmerSVGruppe";
    std::string m_strVerrGruppeField = "SVGruppe";
    BOOL m_bNoPVUpdate = FALSE;
    BOOL m_bSVDeaktiviert = FALSE;
};
