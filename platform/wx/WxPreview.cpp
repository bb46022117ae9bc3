/*
 * Shows a CPreviewFrame in a window of its own: a row of buttons sends command ids to the model's
 * OnCommand, and the window keeps no page or zoom state itself. Sync reads the model back into the
 * buttons, the status text and the size of the scrolled area, then asks for a repaint. PaintPages
 * fetches the page images from the model while painting. Both take their width from PageWidth, so
 * the scrolled area fits the pages drawn in it. Once the model is no longer open, neither asks it
 * for pages.
 */
#include "platform/wx/WxPreview.h"

#include "platform/ui/WinApp.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

constexpr int kMargin = 16;
// The window's first size: it fits a 1280 × 700 screen with its title bar.
const wxSize kPreviewSize(1000, 650);

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and the top byte is dropped:
// 0x00FF8000 becomes the bytes 255, 128, 0. The buffer is sized from width and height but the loop
// runs over the pixels, so there must be no more than width times height of them.
wxBitmap ToBitmap(const CPageImage& image)
{
    wxImage picture(image.width, image.height);
    unsigned char* rgb = picture.GetData();
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rgb[3 * i] = static_cast<unsigned char>((p >> 16) & 0xFF);
        rgb[3 * i + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<unsigned char>(p & 0xFF);
    }
    return wxBitmap(picture);
}

}  // namespace

CWxPreviewWindow::CWxPreviewWindow(wxWindow* parent, CPreviewFrame& preview)
    : wxFrame(parent, wxID_ANY, W(preview.GetTitle()), wxDefaultPosition, kPreviewSize), m_preview(preview)
{
    auto* bar = new wxPanel(this);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [id, label] : CPreviewFrame::GetToolBar()) {
        auto* button = new wxButton(bar, wxID_ANY, W(label));
        // A lambda cannot capture a structured binding before C++20, so the id is copied into a
        // plain variable.
        const UINT command = id;
        button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { m_preview.OnCommand(command); });
        row->Add(button, 0, wxALL, 4);
        m_buttons[id] = button;
    }
    bar->SetSizer(row);

    m_pages = new wxScrolledWindow(this, wxID_ANY);
    // wxAutoBufferedPaintDC in PaintPages requires this style.
    m_pages->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pages->SetScrollRate(16, 16);
    m_pages->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPages(); });
    // The page width depends on the client area at all zoom steps, so a resize recalculates it.
    // Skip leaves the scrolled window's own size handling in place.
    m_pages->Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
        Sync();
        ev.Skip();
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(bar, 0, wxEXPAND);
    column->Add(m_pages, 1, wxEXPAND);
    SetSizer(column);
    CreateStatusBar(1);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& ev) {
        // The model closes the preview; the host then destroys this window.
        ev.Veto();
        m_preview.OnCommand(AFX_ID_PREVIEW_CLOSE);
    });
    Sync();
}

wxButton* CWxPreviewWindow::Button(UINT id) const
{
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

// With an area of 1000 × 650, one page and paper of 210 × 297, byHeight is 618 * 210 / 297 = 436
// and byWidth is 968, so zoom 0 gives 436, zoom 1 gives 968 and zoom 2 gives 1452. The number of
// pages is a divisor and must not be 0.
int CWxPreviewWindow::PageWidth() const
{
    const wxSize area = m_pages->GetClientSize();
    const SIZE paper = m_preview.GetPaperSize();
    const int pages = m_preview.GetPagesShown();
    // Zoom 0: the whole page (or both) in the window; 1: the width; 2: half again.
    const int byHeight =
        paper.cy > 0 ? static_cast<int>(static_cast<long long>(area.y - 2 * kMargin) * paper.cx / paper.cy) : 0;
    const int byWidth = (area.x - (pages + 1) * kMargin) / pages;
    int width = m_preview.GetZoom() == 0 ? std::min(byHeight, byWidth) : byWidth;
    if (m_preview.GetZoom() == 2)
        width = width * 3 / 2;
    // A tiny window makes both widths negative, and paper without a height makes byHeight 0; the
    // floor keeps the width usable.
    return std::max(width, 50);
}

void CWxPreviewWindow::Sync()
{
    if (!m_preview.IsOpen())
        return;
    for (const auto& [id, button] : m_buttons)
        button->Enable(m_preview.CanCommand(id) != FALSE);
    if (wxButton* pages = Button(AFX_ID_PREVIEW_NUMPAGE))
        pages->SetLabel(W(m_preview.GetNumPageLabel()));
    SetStatusText(W(m_preview.GetStatusText()));
    const SIZE paper = m_preview.GetPaperSize();
    const int width = PageWidth();
    const int height = paper.cx > 0 ? static_cast<int>(static_cast<long long>(width) * paper.cy / paper.cx) : width;
    const int pages = m_preview.GetPagesShown();
    // One margin more than there are pages: two pages of 476 need 952 + 48 = 1000 pixels.
    m_pages->SetVirtualSize(pages * width + (pages + 1) * kMargin, height + 2 * kMargin);
    m_pages->Refresh(false);
}

void CWxPreviewWindow::PaintPages()
{
    wxAutoBufferedPaintDC dc(m_pages);
    // Moves the origin by the scroll position, so the drawing below uses coordinates of the whole
    // virtual area.
    m_pages->DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
    dc.Clear();
    if (!m_preview.IsOpen())
        return;
    const int width = PageWidth();
    // The pages stand in the middle of the window when it is wider.
    const int pages = m_preview.GetPagesShown();
    const int total = pages * width + (pages - 1) * kMargin;
    // One page of 436 in a client width of 1000 starts at 282; when the pages are wider than the
    // window they start at the margin and are scrolled.
    int x = std::max(kMargin, (m_pages->GetClientSize().x - total) / 2);
    for (int i = 0; i < pages; ++i) {
        const int page = m_preview.GetPage() + i;
        // With two pages shown and the last page current, the second place stays grey.
        if (page > m_preview.GetPageCount())
            break;
        CPageImage image;
        // The program draws the page: a handler entered from the loop.
        if (!AfxCallHandler([&] { return m_preview.RenderPage(page, width, image); }, false))
            break;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x - 1, kMargin - 1, image.width + 2, image.height + 2);
        dc.DrawBitmap(ToBitmap(image), x, kMargin);
        x += image.width + kMargin;
    }
}
