// The data of a print job as the framework's print loop keeps it: the
// print dialog's choices (printer, page range, copies, collation, print to
// file) and the print information that the view's print handlers read and
// set (preview or printing, direct printing without a dialog, the page
// being printed, the page range the document has, the drawing area and the
// preview's page description).
#pragma once

#include "platform/ui/WinUser.h"

#include <string>

struct CPrintDialogData {
    UINT nMinPage = 1;
    UINT nMaxPage = 0xFFFF;
    UINT nFromPage = 1;
    UINT nToPage = 0xFFFF;
    bool bPageRange = false;  // the user chose from and to pages; else all
    UINT nCopies = 1;
    bool bCollate = false;
    bool bPrintToFile = false;
    // The driver makes the copies and collates them (the program prints
    // each page once).
    bool bDriverCopies = true;
    bool bLandscape = false;
    // The toolkit shows its own print dialog when the job starts: printer,
    // page range, copies and a file to print into are chosen there (the
    // fields above are then only its starting values).
    bool bChooseAtPrint = false;
    std::string printerName;
    std::string port;
};

struct CPrintInfo {
    CPrintDialogData dialog;
    BOOL bPreview = FALSE;
    BOOL bDirect = FALSE;  // print without showing the print dialog
    BOOL bContinuePrinting = TRUE;
    UINT nCurPage = 1;
    UINT nNumPreviewPages = 1;
    std::string strPageDesc;  // "Seite %u von %u\nSeiten %u/%u von %u\n"
    CRect rectDraw;

    UINT GetMinPage() const { return dialog.nMinPage; }
    UINT GetMaxPage() const { return dialog.nMaxPage; }
    void SetMinPage(UINT n) { dialog.nMinPage = n; }
    void SetMaxPage(UINT n) { dialog.nMaxPage = n; }
    // The pages to print: the dialog's range, else all.
    UINT GetFromPage() const { return dialog.bPageRange ? dialog.nFromPage : dialog.nMinPage; }
    UINT GetToPage() const { return dialog.bPageRange ? dialog.nToPage : dialog.nMaxPage; }
};
