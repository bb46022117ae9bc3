// CPreviewFrame: the print preview of a print job. It shows one or two pages
// at a zoom, with the commands of its tool bar: print, next and previous
// page, one or two pages, zoom in and out, close. The host presents it (a
// window of the toolkit; without a display nothing is shown) and calls the
// commands on the user's input; tests call them directly.
//
// The pages come from the derived class, which renders a page into an
// image at a width in pixels; the status text is the page description of
// the print info ("Seite %u von %u\nSeiten %u/%u von %u\n": the first line
// for one page shown, the second for two).
//
// A preview is open from Open until Close; Close ends it (OnClosed) and the
// host's window goes. User-interface thread only.
#pragma once

#include "platform/ui/WinUser.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture of a page: rows of 32-bit pixels 0x00RRGGBB.
struct CPageImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The commands of the preview tool bar.
enum : UINT {
    AFX_ID_PREVIEW_CLOSE = 0xE300,
    AFX_ID_PREVIEW_NUMPAGE = 0xE301,
    AFX_ID_PREVIEW_NEXT = 0xE302,
    AFX_ID_PREVIEW_PREV = 0xE303,
    AFX_ID_PREVIEW_PRINT = 0xE304,
    AFX_ID_PREVIEW_ZOOMIN = 0xE305,
    AFX_ID_PREVIEW_ZOOMOUT = 0xE306,
};

class CPreviewFrame {
public:
    CPreviewFrame() = default;
    virtual ~CPreviewFrame();
    CPreviewFrame(const CPreviewFrame&) = delete;
    CPreviewFrame& operator=(const CPreviewFrame&) = delete;

    // ---- what the derived class supplies ----------------------------------------
    virtual int GetPageCount() = 0;
    // The paper's proportions (any unit).
    virtual SIZE GetPaperSize() = 0;
    // Draws page nPage (from 1) into an image of the width.
    virtual bool RenderPage(int nPage, int nWidth, CPageImage& image) = 0;
    virtual std::string GetPageDescription() = 0;
    // The tool bar's print command; the default closes the preview.
    virtual void OnPreviewPrint();
    // The preview has ended (closed or printed).
    virtual void OnClosed() {}

    // ---- the preview ----------------------------------------------------------------
    // Shows the preview with the title at page 1.
    void Open(const std::string& title);
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetTitle() const { return m_strTitle; }
    // Runs a tool-bar command; FALSE when it is not one or not possible now,
    // or when it failed: the user's command is a handler entered from the
    // loop (see AfxCallHandler).
    BOOL OnCommand(UINT nId);
    BOOL CanCommand(UINT nId) const;
    void Close();

    int GetPage() const { return m_nPage; }
    int GetPagesShown() const { return m_nPagesShown; }
    // Zoom steps: 0 the whole page, 1 and 2 larger.
    int GetZoom() const { return m_nZoom; }
    std::string GetStatusText();
    // The labels of the tool bar's buttons, in their order with their ids.
    static const std::vector<std::pair<UINT, std::string>>& GetToolBar();
    // The label of the pages button now ("&Zwei Seiten" or "&Eine Seite").
    std::string GetNumPageLabel() const;

private:
    BOOL RunCommand(UINT nId);
    void Changed();

    std::string m_strTitle;
    BOOL m_bOpen = FALSE;
    int m_nPage = 1;
    int m_nPagesShown = 1;
    int m_nZoom = 0;
};
