/*
 * Keeps a progress window open during a print job and carries the user's cancel back to it. The
 * messages let through by ContinuePrinting can run OnCancel, which sets the flag and destroys the
 * window; the flag outlives the window until the next Open.
 */
#include "reports/PrintingDialogEx.h"

#include "platform/ui/Afx.h"
#include "reports/data/ReportDialogTemplates.h"
#include "util/ProgressGuard.h"
#include "util/StatusDlg.h"

#include <cstdio>

CPrintingDialogEx::CPrintingDialogEx(CWnd* pParent) : CDialog(IDD_PRINTING, pParent), m_pParent(pParent) {}

CPrintingDialogEx::~CPrintingDialogEx()
{
    DestroyWindow();
}

BOOL CPrintingDialogEx::Open(const std::string& document, const std::string& printer, const std::string& where)
{
    RegisterReportDialogTemplates();
    m_bUserAbort = FALSE;
    if (!Create(IDD_PRINTING, m_pParent))
        return FALSE;
    // The texts need the controls, which exist only after Create.
    SetDlgItemText(IDC_PRINT_DOCUMENT, document);
    SetDlgItemText(IDC_PRINT_PRINTER, printer);
    SetDlgItemText(IDC_PRINT_PORT, where);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CPrintingDialogEx::Close()
{
    DestroyWindow();
}

BOOL CPrintingDialogEx::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(AfxGetAppName());
    CenterOverParent(*this, m_pParent);
    return TRUE;
}

void CPrintingDialogEx::SetPage(UINT nPage)
{
    char text[32];
    std::snprintf(text, sizeof text, "Seite %u", nPage);
    SetDlgItemText(IDC_PRINT_PAGE, text);
}

BOOL CPrintingDialogEx::ContinuePrinting()
{
    if (!m_bUserAbort)
        PumpWaitingMessages();
    // Read again here because the messages just handled may have set the flag.
    return !m_bUserAbort;
}

void CPrintingDialogEx::OnCancel()
{
    m_bUserAbort = TRUE;
    DestroyWindow();
}
