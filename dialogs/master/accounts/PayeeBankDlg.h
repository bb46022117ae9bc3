// The bank page of a payee: the employer's account that pays it (1102) and
// the payee's bank connection, either account number and bank code (radio
// "Konto-Nr.:") or IBAN and BIC (radio "IBAN:"); only the chosen pair is
// open. A new municipality or union starts on "IBAN:"; a new fund starts
// without a choice, which counts as "Konto-Nr.:".
#pragma once

#include "forms/DBPageDlg.h"

class CPayeeBankDlg : public CDBPageDlg {
public:
    BOOL InitDialog() override;
    void OnKontoArt();

protected:
    // bNewIsSEPA: a new record starts on "IBAN:".
    CPayeeBankDlg(CDBData* pRecord, CWndDBExt* pOwner, BOOL bNewIsSEPA);

private:
    void ApplyKontoArt();

    BOOL m_bNewIsSEPA;
};

// Page 211 of the fund.
class CKassaStammBankDlg : public CPayeeBankDlg {
public:
    CKassaStammBankDlg(CDBData* pRecord, CWndDBExt* pOwner) : CPayeeBankDlg(pRecord, pOwner, FALSE) {}
};

// Page 199 of the municipality.
class CGemeindeStammBankDlg : public CPayeeBankDlg {
public:
    CGemeindeStammBankDlg(CDBData* pRecord, CWndDBExt* pOwner) : CPayeeBankDlg(pRecord, pOwner, TRUE) {}
};

// Page 204 of the union.
class CGewerkschaftStammBankDlg : public CPayeeBankDlg {
public:
    CGewerkschaftStammBankDlg(CDBData* pRecord, CWndDBExt* pOwner) : CPayeeBankDlg(pRecord, pOwner, TRUE) {}
};

// The save check of a payee's bank connection on its page (the first
// failing step refuses with its message and focus):
// - with "Konto-Nr.:" account number and bank code must both be filled
//   (with bBothOrNone: or both empty), else the message pszKontoMessage;
// - with "IBAN:" IBAN and BIC must both be filled (with bBothOrNone: or
//   both empty) unless the option "SEPA Rulebook" is set;
// - an IBAN with wrong check digits asks.
// With bOnlyWithSender nothing is checked while no sender account is chosen.
struct TPayeeBankRule {
    BOOL bOnlyWithSender;
    BOOL bBothOrNone;
    const char* pszKontoMessage;
};
BOOL CheckPayeeBank(CWndDBExt& dialog, WORD nPageId, const TPayeeBankRule& rule);
