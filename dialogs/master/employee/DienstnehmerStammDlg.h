// CDienstnehmerStammDlg: the record dialog of one employee (template 170,
// "Dienstnehmer bearbeiten"), the row of table Dienstnehmer its caller has
// positioned (edit) or added (new), with its eleven tab pages. It saves
// nothing itself: OK reads every page into the record and runs the save
// check, the central validation of an employee's master data, and the
// caller writes the record.
//
// The save check runs its steps in a fixed order; the first refusal has
// shown its message, moves the focus to the page and control concerned and
// keeps the dialog open. A step whose control is on none of the pages does
// not run (a page of another layout may leave it out).
//
// A user without all rights sees only the personal-data page and can change
// nothing there but the employment periods.
//
// Conversion mode (the mBGM conversion tool): the employment group is
// required whatever the payroll month, and the dependants are not counted.
#pragma once

#include "forms/DBDlg.h"

#include "values/DateTime.h"

class CComboData;
class CDialogRegistry;

class CDienstnehmerStammDlg : public CDBDlg {
public:
    CDienstnehmerStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bConversion,
                          const CDialogRegistry* pRegistry = nullptr);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanShowPage(WORD nPageId) override;
    BOOL CanClose() override;

    BOOL IsNewRecord() const;
    // The registry the pages open dialogs of other layers through; may be null.
    const CDialogRegistry* GetRegistry() const { return m_pRegistry; }
    // A new establishment (or force): the new-business period and the
    // workplace municipality come from the establishment.
    void OnBetriebChanged(BOOL bForce);
    // The U-Bahn tax exemption of the tax page follows birth date,
    // disability, establishment and workplace municipality; the pages call
    // this whenever one of them changes (bChanged: it did change).
    void UpdateUBahnStExemption(BOOL bChanged);

private:
    void OnChangeGeburtsdatum();
    void OnEditBetrieb();
    void OnSelchangeGemeinde();
    void OnEditGemeinde();
    void LockForRestrictedUser();
    void FillTitles(UINT nCtrlId, CComboData&& titles);
    // A new employee starts with the first real entry of a page's list.
    static void SelectSecondEntry(CWnd& page, UINT nCtrlId);

    // ---- the save check, in its order ----
    BOOL CheckNamesAndAddress();        // steps 1 to 4
    BOOL CheckBirthDateAndSVNr();       // 5, 6
    BOOL CheckPeriods();                // 7
    BOOL CheckBeschaeftigungsgruppe();  // 8
    BOOL CheckBankData();               // 9
    BOOL CheckSepaIban();               // 9.3, the check digits
    BOOL CheckTaxOffice();              // 10
    BOOL CheckAutoLohnarten();          // 11
    BOOL CheckAuszahlungstag();         // 12
    void TakeDZ();                      // 13
    BOOL CheckPendlerpauschale();       // 14
    BOOL CheckAbsetzbetrag();           // 15, 16
    BOOL CountUnterhaltspflichtige();   // 17
    BOOL CheckFixbetraege();            // 18, 19
    BOOL CheckPensionOptions();         // 20
    BOOL CheckBetriebAndShares();       // 21, 22
    BOOL CheckAusgereiht();             // 23

    // Whether the page shows the control (the step needs it).
    BOOL HasPageControl(WORD nPageId, UINT nCtrlId);
    // Error box, focus to the page's control, FALSE.
    BOOL RefuseWithError(WORD nPageId, UINT nCtrlId, const char* pszText);
    // Focus to the page's control (the dialog's own control for page 0), FALSE.
    BOOL Refuse(WORD nPageId, UINT nCtrlId);
    // The rows of a page's list (employment periods, wage-type lines, shares).
    CDBData* PageRows(WORD nPageId);
    CDateTime GetPeriod() const;

    BOOL m_bConversion;
    const CDialogRegistry* m_pRegistry;
};
