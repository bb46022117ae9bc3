// The health-insurance funds: the list CKassaDlg (form record and template
// 208 "Krankenkassen-Stamm bearbeiten") and the record dialog CKassaStammDlg
// (template 209 "Krankenkasse bearbeiten") with its pages: the payroll
// parameters (the prescription procedure only for months before 2019), the
// employer's contribution accounts at the fund (rows of their own, saved by
// their own dialog while the fund dialog is open), the bank page and the
// bookkeeping accounts.
//
// A fund is saved only with a consistent bank connection when a sender
// account pays it, and asks when it has no contribution account (a retired
// fund does not ask).
#pragma once

#include "dialogs/master/MasterListDlg.h"
#include "forms/DBPageDlg.h"

#include <string>

class CKassaDlg : public CMasterListDlg {
public:
    CKassaDlg(CDBData* pForm, CWnd* pParent);

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CKassaStammDlg : public CDBDlg {
public:
    CKassaStammDlg(CDBData* pRecord, CWnd* pParent);
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;
};

// Page 210 "Abrechnungsparameter".
class CKassaStammAbrechnungsparameter : public CDBPageDlg {
public:
    CKassaStammAbrechnungsparameter(CDBData* pRecord, CWndDBExt* pOwner);
    BOOL InitDialog() override;
};

// Page 255 "Beitragskontonummer": the list of the fund's contribution
// accounts.
class CKassaStammKassaDGKontoDlg : public CDBPageDlg {
public:
    CKassaStammKassaDGKontoDlg(CDBData* pRecord, CWndDBExt* pOwner);
    // The contribution accounts themselves, not the page's form record.
    CDBData* GetListData(CType* pListField) override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
};

// The 12-character payment reference of a contribution account: "01" for
// export number "11", "11" for "15", else "00", then the account number's
// digits padded to ten; of a longer result its last twelve characters.
std::string FormatKassaZahlungsreferenz(const std::string& kassaNrExp, const std::string& dgKontoNr);
