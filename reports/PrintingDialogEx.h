// CPrintingDialogEx: the modeless progress of a print job (dialog 300): the
// document, the page being printed, the printer and "auf <port>" or
// "in <file>". Its Cancel button aborts the job: the job's abort check
// (ContinuePrinting) lets waiting messages through and answers FALSE once
// the user cancelled.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

enum : UINT {
    IDD_PRINTING = 300,
    IDC_PRINT_DOCUMENT = 201,
    IDC_PRINT_PRINTER = 202,
    IDC_PRINT_PORT = 203,
    IDC_PRINT_PAGE = 204,
};

class CPrintingDialogEx : public CDialog {
public:
    explicit CPrintingDialogEx(CWnd* pParent);
    ~CPrintingDialogEx() override;

    // Shows the dialog with its texts; the abort flag is cleared.
    BOOL Open(const std::string& document, const std::string& printer, const std::string& where);
    void Close();
    // "Seite %u".
    void SetPage(UINT nPage);
    // The abort procedure: waiting messages run; FALSE once cancelled.
    BOOL ContinuePrinting();
    BOOL IsAborted() const { return m_bUserAbort; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CWnd* m_pParent;
    BOOL m_bUserAbort = FALSE;
};
