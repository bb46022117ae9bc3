// The cost centres (form record and template 216 "Kostenstellen-Stamm
// bearbeiten"), edited in the framework's record dialog on template 217
// "Kostenstelle bearbeiten"; and the bookkeeping accounts (form record and
// template 190 "FIBU-Konten-Stamm bearbeiten", the table itself, record
// dialog on template 191 "FIBU-Konto bearbeiten"), whose New and Edit run
// without a transaction of the list. A cost centre or account that other
// records still use is not deleted; the delete counts the references and
// deletes in one transaction.
#pragma once

#include "dialogs/master/MasterListDlg.h"

class CKostenstelleDlg : public CMasterListDlg {
public:
    CKostenstelleDlg(CDBData* pForm, CWnd* pParent);
    BOOL OnBeforeDelete() override;

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CFIBUKontoDlg : public CDBDlg {
public:
    CFIBUKontoDlg(CDBData* pForm, CWnd* pParent);
    void OnDeleteRecord() override;
    void OnEditCut() override;
    BOOL OnBeforeDelete() override;

private:
    // Runs a command that deletes inside a transaction of its own.
    template <class TCommand>
    void InTransaction(TCommand command);
};
