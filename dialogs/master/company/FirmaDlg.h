// CFirmaDlg: the employer's own particulars (the single row of Firma,
// template 192 "Firma bearbeiten") on eight pages. Opened with the search
// flag (command 40213, when the stored tax office is not among the built-in
// ones) it starts the tax-office search once, as soon as it shows.
//
// The save check runs nine steps in order: the DVR number, the tax-office
// and tax number of the company and of the tax adviser, the adviser's DVR
// number (asked for when an adviser is named), and, only when a sender
// account for the tax office is chosen, the tax office's bank connection:
// bank code and account number, or IBAN and BIC (the BIC may stay empty
// with the "SEPA Rulebook" option), and the IBAN's check digits.
#pragma once

#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"

#include <string>

// The DVR number: empty or digits only; anything else asks whether to keep
// it (No is the default). TRUE to accept.
BOOL CheckDVRNr(const std::string& text);

class CFirmaDlg : public CDBDlg {
public:
    CFirmaDlg(CDBData* pRecord, CWnd* pParent, BOOL bSearch);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;
    // The dialog stands in its final place: the search of command 40213.
    void OnFirstShown() override;

private:
    BOOL CheckFABank();

    BOOL m_bSearch;
    BOOL m_bSearched = FALSE;
};

// Page 259 "Finanzamt": the tax office, chosen from the built-in ones.
class CFirmaFADlg : public CDBPageDlg {
public:
    CFirmaFADlg(CDBData* pRecord, CWndDBExt* pOwner);
    BOOL InitDialog() override;
    void OnSearchFinanzamt();
};

// Page 262 "Bank Finanzamt": account number and bank code, or IBAN and BIC.
class CFirmaFABankDlg : public CDBPageDlg {
public:
    CFirmaFABankDlg(CDBData* pRecord, CWndDBExt* pOwner);
    BOOL InitDialog() override;
    void OnKontoArt();
};

// Page 260 "Steuerberater": the adviser's particulars only with a name.
class CFirmaBeraterDlg : public CDBPageDlg {
public:
    CFirmaBeraterDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void OnBezeichnungChange();
};

// Page 313 "Sozialversicherung".
class CFirmaSVDlg : public CDBPageDlg {
public:
    CFirmaSVDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void OnGeringfMonatlich();
};

// Page 299 "Auslandsüberweisung": the country by ISO code.
class CFirmaEDIDlg : public CDBPageDlg {
public:
    CFirmaEDIDlg(CDBData* pRecord, CWndDBExt* pOwner);
    BOOL InitDialog() override;
};
