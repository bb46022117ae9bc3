// The notifications of the payroll month ("Benachrichtigungen"):
//
// - CNachrichtDlg: the list of every employee's notifications of the month
//   (form record 236, "&Schließen"), or of the employees chosen for an
//   automatic payroll (form record 158, "&Erstellen" and "&Abbrechen").
// - CAbrechnungNachrichtDlg: the notifications of the employee of a payroll
//   record for its month (form record 153).
// - CNachrichtStammDlg: one stored notification; OK asks before it keeps a
//   date of which nobody will be reminded any more.
//
// The two lists are read-only and close themselves with IDOK when there is
// nothing to show, with a note when the opener asks for one. Their size is
// kept under "UISettings".
#pragma once

#include "forms/DBDlg.h"
#include "platform/ui/ResizeHelper.h"
#include "values/DateTime.h"

class CNachrichtDlg : public CDBDlg {
public:
    CNachrichtDlg(CDBData* pForm, CWnd* pParent, BOOL bLeerHinweis);

    BOOL InitDialog() override;
    void UpdateButtons() override;
    BOOL IsCommandEnabled(UINT nCommand) override;

private:
    BOOL m_bLeerHinweis;
    CResizeHelper m_resize;
};

class CAbrechnungNachrichtDlg : public CDBDlg {
public:
    CAbrechnungNachrichtDlg(CDBData* pForm, CWnd* pParent, const CDateTime& monat, BOOL bLeerHinweis);

    BOOL InitDialog() override;
    void UpdateButtons() override;
    BOOL IsCommandEnabled(UINT nCommand) override;

private:
    CDateTime m_monat;
    BOOL m_bLeerHinweis;
    CResizeHelper m_resize;
};

class CNachrichtStammDlg : public CDBDlg {
public:
    CNachrichtStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL CanClose() override;
};
