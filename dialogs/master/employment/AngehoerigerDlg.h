// An employee's dependants and their family-bonus periods: the page
// "Angehörige" (173) of the employee record dialog with the list of
// dependants, the dependant record dialog (template 154) with its page
// "Familienbonus" (406), the family-bonus record dialog (405) and the check
// of the family-bonus periods.
//
// A dependant chosen as partner or youngest child for the tax credit, or
// named by a payroll record, cannot be deleted. Family-bonus periods cover
// whole months from January 2019 on and do not overlap.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"

#include "values/DateTime.h"
#include "values/Type.h"

#include <string>

// Page 173: the list of the employee's dependants.
class CDienstnehmerAngehoerigerDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerAngehoerigerDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDienstnehmerPageDlg(pRecord, pOwner) {}

    BOOL InitDialog() override;
    void OnNewRecord() override;
    void OnEditRecord() override;
    void OnDeleteRecord() override;
    BOOL CanDeleteRecord() override;
    BOOL EditRecordDialog() override;

private:
    // The tax page shows the partner or child of the changed dependants.
    void RefreshTaxCredit();

    LONG m_nGatteAtOpen = EMPTY_LONG;
};

// Template 154: one dependant with the family-bonus page.
class CAngehoerigerStammDlg : public CDBDlg {
public:
    CAngehoerigerStammDlg(CDBData* pRecord, CWnd* pParent, LONG nDienstnehmerNr);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;

private:
    void OnBefreit();
    BOOL Refuse(UINT nCtrlId);
    BOOL CheckOnePartner();

    LONG m_nDienstnehmerNr;
};

// Page 406: the family-bonus periods of the dependant.
class CAngehoerigerStammFamilienbonusDlg : public CDBPageDlg {
public:
    CAngehoerigerStammFamilienbonusDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

    CDBData* GetListData(CType* pListField) override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL EditRecordDialog() override;
};

// Template 405: one family-bonus period.
class CFamilienbonusDlg : public CDBDlg {
public:
    CFamilienbonusDlg(CDBData* pRecord, CWnd* pParent, LONG nAngehoerigerNr);

    BOOL InitDialog() override;
    BOOL CanClose() override;

private:
    LONG m_nAngehoerigerNr;
};

// The family-bonus rows of one dependant (the rows of page 406, saved or
// added while the dependant's dialog is open; a row numbered -1 is left
// out), checked against the birth date and against each other. The first
// problem shows its error box and gives FALSE; rows that cannot be read
// give FALSE without a message of their own.
BOOL CheckFamilienbonusPeriods(CDBData* pRows, const CDateTime& birthDate);
