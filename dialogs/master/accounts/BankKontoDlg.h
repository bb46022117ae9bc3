// The employer's bank accounts: the list CBankKontoDlg (form record and
// template 160 "Bankkonten-Stamm bearbeiten") and the record dialog
// CBankKontoStammDlg (template 161 "Bankkonten bearbeiten").
//
// The bank's identification for electronic payments ("EDI-Kennung") follows
// from the bank code: typing a known Austrian bank code fills it at once
// from the built-in bank directory (the bank's own identification where the
// program knows it, else its BIC); "..." looks it up on request and says
// when the code is unknown.
//
// An account needs IBAN and BIC or account number and bank code; IBAN and
// BIC go together even with the "SEPA Rulebook" option. An account that
// other records still use is not deleted.
#pragma once

#include "dialogs/master/MasterListDlg.h"

#include <optional>
#include <string>

// The identification of the bank with the code, empty when the directory
// does not know it.
std::optional<std::string> FindBankIdentification(LONG nBLZ);

class CBankKontoDlg : public CMasterListDlg {
public:
    CBankKontoDlg(CDBData* pForm, CWnd* pParent);
    BOOL OnBeforeDelete() override;

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CBankKontoStammDlg : public CDBDlg {
public:
    CBankKontoStammDlg(CDBData* pRecord, CWnd* pParent);
    BOOL CanClose() override;
    void OnBLZChange();
    void OnFindEDIBank();

private:
    // The bank code as typed, empty when the text is no whole number.
    std::optional<LONG> TypedBLZ();
};
