// CPfaendungGlaeubigerDlg: page 288 "Gläubiger" of the garnishment record,
// the creditor and his representative with their bank data. While the
// employer pays by transfer (a paying account on page "Daten"), the party
// that receives the money needs complete bank data; an IBAN goes with its
// BIC unless a rulebook option is set, and an IBAN with wrong check digits
// is kept only when the clerk confirms it. This check also covers the IBAN
// of the cost reimbursement's recipient on page 283.
#pragma once

#include "forms/DBPageDlg.h"

struct TBankdaten;

class CPfaendungGlaeubigerDlg : public CDBPageDlg {
public:
    CPfaendungGlaeubigerDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL CanClose() override;

    void OnVertreterUeberweisung();
    void OnGlaeubigerKontoart();
    void OnVertreterKontoart();

private:
    void UpdateVertreterKontoart(BOOL bSepa);
    BOOL Refuse(WORD nPageId, UINT nCtrlId, const char* pszText);
    // The IBAN question of a party; FALSE (focus on the IBAN) unless the
    // clerk keeps it.
    BOOL ConfirmIban(WORD nPageId, UINT nCtrlId, const std::string& iban, const char* pszQuestion);
};

// The bank data of a party by its column prefix ("Glaeubiger", "Vertreter",
// "Kostenersatz").
TBankdaten ReadBankdaten(CDBData* pRecord, const std::string& prefix);
