/*
 * Holds the state of a print preview (page, pages shown, zoom) and runs its tool bar commands.
 * OnCommand enters RunCommand through AfxCallHandler, and RunCommand asks CanCommand first, which
 * keeps page and zoom in range, so the steps themselves do not check. A changed view is reported
 * to the host.
 */
#include "platform/ui/PreviewFrame.h"

#include "platform/ui/Host.h"
#include "platform/ui/WinApp.h"

#include <cstdio>

CPreviewFrame::~CPreviewFrame()
{
    // Does not go through Close: in a destructor the virtual OnClosed would no longer reach the
    // derived class.
    if (m_bOpen)
        GetHost().ClosePreview(*this);
}

void CPreviewFrame::OnPreviewPrint()
{
    Close();
}

void CPreviewFrame::Open(const std::string& title)
{
    m_strTitle = title;
    m_nPage = 1;
    m_nPagesShown = 1;
    m_nZoom = 0;
    // Set before the host is told, because CanCommand refuses every command until then.
    m_bOpen = TRUE;
    GetHost().ShowPreview(*this);
}

const std::vector<std::pair<UINT, std::string>>& CPreviewFrame::GetToolBar()
{
    // clang-format off
    static const std::vector<std::pair<UINT, std::string>> bar = {
        {AFX_ID_PREVIEW_PRINT,   "&Drucken..."},
        {AFX_ID_PREVIEW_NEXT,    "&Nächste Seite"},
        {AFX_ID_PREVIEW_PREV,    "&Vorherige Seite"},
        {AFX_ID_PREVIEW_NUMPAGE, "&Zwei Seiten"},
        {AFX_ID_PREVIEW_ZOOMIN,  "Ver&größern"},
        {AFX_ID_PREVIEW_ZOOMOUT, "Ver&kleinern"},
        {AFX_ID_PREVIEW_CLOSE,   "&Schließen"},
    };
    // clang-format on
    return bar;
}

std::string CPreviewFrame::GetNumPageLabel() const
{
    // Names what a press will do, not what is shown now.
    return m_nPagesShown == 2 ? "&Eine Seite" : "&Zwei Seiten";
}

BOOL CPreviewFrame::CanCommand(UINT nId) const
{
    if (!m_bOpen)
        return FALSE;
    CPreviewFrame& self = const_cast<CPreviewFrame&>(*this);
    switch (nId) {
    case AFX_ID_PREVIEW_NEXT:
        // Compares the last page shown: with 5 pages, two at a time, page 3 can go on (4 < 5) but
        // page 4 cannot (5 < 5).
        return m_nPage + m_nPagesShown - 1 < self.GetPageCount();
    case AFX_ID_PREVIEW_PREV:
        return m_nPage > 1;
    case AFX_ID_PREVIEW_NUMPAGE:
        // Stays possible while two pages are shown, so the way back to one remains even if the
        // count falls to 1.
        return self.GetPageCount() > 1 || m_nPagesShown == 2;
    case AFX_ID_PREVIEW_ZOOMIN:
        return m_nZoom < 2;
    case AFX_ID_PREVIEW_ZOOMOUT:
        return m_nZoom > 0;
    case AFX_ID_PREVIEW_PRINT:
    case AFX_ID_PREVIEW_CLOSE:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPreviewFrame::OnCommand(UINT nId)
{
    return AfxCallHandler([&] { return RunCommand(nId); }, FALSE);
}

BOOL CPreviewFrame::RunCommand(UINT nId)
{
    if (!CanCommand(nId))
        return FALSE;
    switch (nId) {
    case AFX_ID_PREVIEW_NEXT:
        ++m_nPage;
        break;
    case AFX_ID_PREVIEW_PREV:
        --m_nPage;
        break;
    case AFX_ID_PREVIEW_NUMPAGE:
        m_nPagesShown = m_nPagesShown == 1 ? 2 : 1;
        // Going to two pages on the last one steps back to fill both places: page 5 of 5 becomes 4
        // and 5. Page 1 stays, as there is no page 0.
        if (m_nPagesShown == 2 && m_nPage > 1 && m_nPage + 1 > GetPageCount())
            --m_nPage;
        break;
    case AFX_ID_PREVIEW_ZOOMIN:
        ++m_nZoom;
        break;
    case AFX_ID_PREVIEW_ZOOMOUT:
        --m_nZoom;
        break;
    case AFX_ID_PREVIEW_PRINT:
        // Print and close return without Changed, as by default both end the preview.
        OnPreviewPrint();
        return TRUE;
    case AFX_ID_PREVIEW_CLOSE:
        Close();
        return TRUE;
    default:
        return FALSE;
    }
    Changed();
    return TRUE;
}

void CPreviewFrame::Close()
{
    if (!m_bOpen)
        return;
    // Cleared first, so a Close called again from the host or OnClosed returns at the check above.
    m_bOpen = FALSE;
    GetHost().ClosePreview(*this);
    OnClosed();
}

void CPreviewFrame::Changed()
{
    GetHost().PreviewChanged(*this);
}

std::string CPreviewFrame::GetStatusText()
{
    // The description's first line for one page, its second for two.
    const std::string description = GetPageDescription();
    const size_t newline = description.find('\n');
    std::string pattern = m_nPagesShown == 2 && newline != std::string::npos ? description.substr(newline + 1)
                                                                             : description.substr(0, newline);
    // Drops whatever follows the chosen line, including a closing newline.
    if (const size_t end = pattern.find('\n'); end != std::string::npos)
        pattern.resize(end);
    char buf[128];
    // The line for two pages is used only while the second page exists.
    if (m_nPagesShown == 2 && m_nPage + 1 <= GetPageCount())
        std::snprintf(buf, sizeof buf, pattern.c_str(), static_cast<unsigned>(m_nPage),
                      static_cast<unsigned>(m_nPage + 1));
    else
        std::snprintf(buf, sizeof buf, description.substr(0, newline).c_str(), static_cast<unsigned>(m_nPage));
    return buf;
}
