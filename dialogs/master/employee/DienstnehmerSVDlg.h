// CDienstnehmerSVDlg: tab page 176 "Sozialversicherung" of the employee
// record dialog: the insurer account, the employment kind, worker or
// salaried, apprenticeship, the contribution group, the social-insurance
// number and the chamber and fund levies.
//
// Which choices exist comes from the statutory data at the page's reference
// date (the payroll month, or 1 January 2019 in conversion mode): the
// employment kinds of the insurer type, the groups of an employment kind and
// the kind's properties decide which controls are enabled and which values
// are forced. The page ticks and unticks boxes; the record takes them at the
// next data exchange.
//
// The payroll record's calculation-basis page derives from this page: it
// works on a payroll record of another month and replaces the virtual hooks
// below, so that every rule here runs on its record too.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

#include "values/DateTime.h"

#include <string>

class CDienstnehmerSVDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerSVDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& referenceDate, BOOL bMBGM);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL IsRecordShown(CDBData* pLookup) override;

    // ---- hooks the calculation-basis page replaces ----
    virtual void OnPVHalb();
    virtual void OnPVEntfallDNA();
    virtual void EnableInsurerControls(BOOL bEnable);
    virtual void UpdateArbeitsUeberlassung() {}
    virtual void AfterLevyDefaults() {}
    // The fund type behind the chosen account; FALSE when account or fund
    // cannot be found.
    virtual BOOL LoadKassaTyp();
    virtual BOOL GetKU();
    virtual BOOL GetIE();
    virtual BOOL GetAKU();
    virtual BOOL GetWFF();
    virtual void UpdateUBahnSt();

    // ---- the rules, run by the controls and by the record dialog ----
    void OnSelchangeKrankenkasse();
    void OnSelchangeDienstverh();
    void FillDienstverhCombo();
    void UpdateSVControls();
    void FillSVGruppeCombos();
    void DeriveBeschaeftigungsgruppe();
    void UpdateECardControl();
    void OnAK();
    void OnAKU();
    void OnWFF();

protected:
    BOOL HasAccount();
    BOOL IsLevyAllowed();
    // The month the rules of the kind's properties are judged in: the
    // payroll month (on a payroll record its own month).
    virtual CDateTime GetRuleMonth();

    CDateTime m_referenceDate;
    BOOL m_bMBGM;
    std::string m_groupColumn;
    // Set by the calculation-basis page: a second group combo (1111) kept in
    // step with the first.
    std::string m_secondGroupColumn;
    LONG m_nKassaTyp = 0;

private:
    // The groups of the employment kind at the date: those that fit the
    // employment (bFiltered; the settlement groups with bSettlement) or all.
    void FillGroupCombo(UINT nCtrlId, const CDateTime& date, BOOL bFiltered, BOOL bSettlement);
    void AddEmptyEntry(UINT nCtrlId, const char* pszColumn);
    // Selects the row of the key, else the fallback row (else the first).
    void SelectKey(UINT nCtrlId, LONG nKey, int nFallbackRow);
    LONG StoredGroup(const char* pszColumn);
};
