// CDBPreviewView: the print preview of a report. Its print command marks
// that the user printed from the preview (the report then stays for the
// print job, which formats it again for the printer) and prints; the
// preview closes once the job has started, and stays when the user cancels
// the print dialog.
#pragma once

#include "platform/gdi/Printer.h"

class CDBView;

class CDBPreviewView : public CPreviewView {
public:
    explicit CDBPreviewView(CDBView& view);

    BOOL IsPrintPressed() const { return m_bPrintPressed; }
    void OnPreviewPrint() override;

private:
    CDBView& m_reportView;
    BOOL m_bPrintPressed = FALSE;
};
