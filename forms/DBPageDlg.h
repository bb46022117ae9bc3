// CDBPageDlg: a tab page of a data dialog, created inside the owner's tab
// control 1028 from the page template the table registry lists, on the
// owner's record. It is a full CDBDlg with its own binding, so bound fields,
// record lists and pages of its own work on it as on a dialog; it never
// closes itself: its OK and Cancel go to the owner.
#pragma once

#include "forms/DBDlg.h"

class CDBPageDlg : public CDBDlg {
public:
    CDBPageDlg(CDBData* pRecord, CWndDBExt* pOwner);

    // Creates the page from the template with that id as a child of the
    // parent (the owner's tab control); the id is also its help id.
    BOOL Create(UINT nTemplateId, CWnd* pParent);
    void OnOK() override;
    void OnCancel() override;
    // Ctrl+Tab switches the owner's pages; Tab and Shift+Tab move through
    // the page and leave it at its ends, to the owner's tab control or to
    // the owner's control after it.
    BOOL OnTabKey(MSG* pMsg) override;

    CWndDBExt* GetOwnerExt() const { return m_pOwnerExt; }

private:
    CWndDBExt* m_pOwnerExt;
};
