// CDBDlg: the base of every data dialog, a CDialog with the binding of
// CWndDBExt. Its template is the one whose id is the table id of its record
// (the table registry, the templates and the tab layouts share one id);
// where the program has no template of its own for a stored table or a list
// form, the framework provides one from the table registry (DataTemplates.h).
//
// It routes the dialog's messages to CWndDBExt, decides when the dialog may
// close, and offers the list commands as virtual operations a dialog can
// replace (OnNewRecord ... OnStandard), bound to their fixed command ids.
//
// Closing with OK reads every control of the dialog and of its pages into
// the record (a value that does not parse keeps the dialog open on its page
// and control), asks CanClose of every page and then of the dialog, saves
// the layouts and ends with IDOK; the caller writes the record. Cancel saves
// the layouts and ends with IDCANCEL without reading anything.
//
// The flags, as a rule: record dialogs (one record) none; list dialogs
// transactions and counter tracking; payroll list dialogs also children in
// memory.
#pragma once

#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"

class CDBDlg : public CDialog, public CWndDBExt {
public:
    CDBDlg(CDBData* pRecord, CWnd* pParent, BOOL bTransactions, BOOL bCounterTracking, BOOL bChildrenInMemory);
    // A selection list: marks records of the list into the selection.
    CDBDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent, BOOL bCounterTracking);
    ~CDBDlg() override;

    WORD GetDlgID() override { return static_cast<WORD>(m_templateId); }
    WORD GetHelpID() override { return static_cast<WORD>(m_nHelpId); }

    // ---- CDialog ------------------------------------------------------------
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // ---- its own operations, in their order -----------------------------------
    // Asked before the dialog closes with OK: validation across fields.
    virtual BOOL CanClose();
    virtual void OnNewRecord();
    virtual void OnEditRecord();
    virtual void OnDeleteRecord();
    virtual void OnDeleteAll();
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditCopyAll();
    virtual void OnMarkAll();
    virtual void OnMarkNone();
    virtual void OnStandard();

    // Runs the dialog modally; a template id other than -1 replaces the
    // template (and the help id with it), a help id other than -1 the help id.
    INT_PTR DoModalEx(int nTemplateId = -1, int nHelpId = -1);
    // The OK path; FALSE while the dialog stays open.
    BOOL CloseDialog(INT_PTR nResult);
    // Saves the layouts and ends with the result, without reading anything.
    void EndDialogSaving(INT_PTR nResult);

protected:
    void OnTimer(UINT_PTR nId) override;

    UINT m_nHelpId;

private:
    void BindMessages();
};
