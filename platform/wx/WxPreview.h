// The print preview on the toolkit: a frame with the preview's tool bar
// (print, next and previous page, one or two pages, zoom in and out, close),
// the pages on a grey ground and the page text in the status bar. Buttons
// run the model's commands; the window manager's close button closes the
// preview. The pages are the model's images, drawn again when the page,
// the zoom or the window's size changes.
#pragma once

#include "platform/ui/PreviewFrame.h"

#include <wx/frame.h>

#include <map>

class wxButton;
class wxScrolledWindow;

class CWxPreviewWindow : public wxFrame {
public:
    CWxPreviewWindow(wxWindow* parent, CPreviewFrame& preview);

    // The model changed: buttons, status text and pages follow it.
    void Sync();
    // The button of a tool-bar command (null when there is none).
    wxButton* Button(UINT id) const;
    // The pages' area.
    wxScrolledWindow* Pages() const { return m_pages; }

private:
    void PaintPages();
    // The width in pixels at which a page is shown now.
    int PageWidth() const;

    CPreviewFrame& m_preview;
    std::map<UINT, wxButton*> m_buttons;
    wxScrolledWindow* m_pages = nullptr;
};
