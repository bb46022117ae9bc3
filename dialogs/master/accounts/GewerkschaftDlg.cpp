/*
 * Lists the unions and edits one of them in a modal dialog. CreatePage supplies a special class
 * for the bank page and leaves the others to the base class; CanClose hands its whole decision to
 * CheckPayeeBank.
 */
#include "dialogs/master/accounts/GewerkschaftDlg.h"

#include "db/TableIds.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/PayeeBankDlg.h"

CGewerkschaftDlg::CGewerkschaftDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_GEWERKSCHAFT) {}

INT_PTR CGewerkschaftDlg::RunRecordDialog(CDBData* pRecord)
{
    CGewerkschaftStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

CGewerkschaftStammDlg::CGewerkschaftStammDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
}

CDBPageDlg* CGewerkschaftStammDlg::CreatePage(WORD nPageId)
{
    if (nPageId == IDD_GEWERKSCHAFT_BANK)
        return new CGewerkschaftStammBankDlg(GetRecord(), this);
    return CDBDlg::CreatePage(nPageId);
}

BOOL CGewerkschaftStammDlg::CanClose()
{
    // Both flags are the reverse of those used for funds and municipalities.
    static const TPayeeBankRule kRule{
        FALSE, TRUE, "Bei Angabe einer Kontoverbindung müssen sowohl \"Konto-Nr.\" als auch \"BLZ\" befüllt werden!"};
    return CheckPayeeBank(*this, IDD_GEWERKSCHAFT_BANK, kRule);
}
