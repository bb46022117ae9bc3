// The main window's parts on the toolkit: the frame's menu bar (built from
// the model's menu, its popups brought up to date through the model's
// command-update route as they open), the toolbar with the program's own
// pictures, the accelerators (the model's table has the key first), the
// prompts of highlighted items in the status bar, and the windows that draw
// themselves (the status-bar panes, the splash picture) with their mouse
// input, mouse capture and tool tips.
#include "platform/wx/WxHostImpl.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"
#include "platform/wx/WxPaint.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/renderer.h>
#include <wx/toolbar.h>

#include <cstring>

namespace {

// The toolkit parses the shortcut after the tab with English key names and
// shows it in the user's language again ("Strg+D").
wxString ToWxLabel(const std::string& text)
{
    static const std::pair<const char*, const char*> keys[] = {
        {"Strg+", "Ctrl+"}, {"Umschalt+", "Shift+"}, {"Entf", "Del"}, {"Einfg", "Ins"}, {"Leertaste", "Space"},
    };
    // Only the part after the tab is translated. In "Entfernen\tEntf" the label keeps its word,
    // although it contains a key name too, and the result is "Entfernen\tDel". A label without a
    // tab passes through unchanged.
    size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return W(text);
    std::string shortcut = text.substr(tab + 1);
    // Each name is replaced once, wherever it stands in the shortcut, so combinations work:
    // "Strg+Umschalt+D" becomes "Ctrl+D" with "Shift+" still between the two, that is
    // "Ctrl+Shift+D".
    for (const auto& [german, english] : keys)
        if (size_t at = shortcut.find(german); at != std::string::npos)
            shortcut.replace(at, std::strlen(german), english);
    return W(text.substr(0, tab + 1) + shortcut);
}

// The virtual key of a key event, 0 for keys accelerators never use.
int ToVirtualKey(int code)
{
    // Letters and digits have the same code on both sides, the upper-case ASCII value, and need no
    // table.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    // The function keys are consecutive on both sides, so the distance from F1 carries over:
    // WXK_F3 is 2 past WXK_F1 and gives VK_F1 + 2.
    if (code >= WXK_F1 && code <= WXK_F12)
        return VK_F1 + (code - WXK_F1);
    switch (code) {
    case WXK_RETURN:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_DELETE:
        return VK_DELETE;
    case WXK_SPACE:
        return VK_SPACE;
    default:
        return 0;
    }
}

// The picture of a toolbar button on a transparent square.
wxBitmap RenderButton(const CToolBar& bar, int index)
{
    int size = bar.GetButtonSize();
    wxImage image(size, size);
    image.InitAlpha();
    // InitAlpha makes the image opaque. Zeroing the alpha bytes, one for each pixel, makes it
    // transparent wherever the button draws nothing.
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(size) * static_cast<size_t>(size));
    {
        // The drawing reaches the image when the graphics context is destroyed, so this block has
        // to end before the bitmap is made from the image.
        wxGCDC dc(wxGraphicsContext::Create(image));
        CPaintDC picture(CRect(0, 0, size, size));
        // The button is first recorded in the model's paint context and then replayed on the
        // toolkit's, the same route WM_PAINT takes for the windows that draw themselves.
        bar.DrawButton(index, picture, CRect(0, 0, size, size));
        ReplayPaint(picture, dc);
    }
    return wxBitmap(image);
}

// Two arrow buttons, left and right, over the whole window of `size`.
void PaintArrowPair(wxWindow& window, wxDC& dc, wxSize size)
{
    // With an odd width the right button takes the spare pixel: 15 gives 7 on the left and 8 on
    // the right, leaving no gap.
    int half = size.x / 2;
    int flags = window.IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
    for (int side = 0; side < 2; ++side) {
        wxRect button(side * half, 0, side ? size.x - half : half, size.y);
        wxRendererNative::Get().DrawPushButton(&window, dc, button, flags);
        int cx = button.x + button.width / 2;
        int cy = button.y + button.height / 2;
        // The arrow scales with the shorter side but its half height never falls below 2. A button
        // of 8 by 16 gives h = 2 and a tip of +2 on the right, -2 on the left; the sign of the tip
        // alone mirrors the triangle.
        int h = std::max(2, std::min(button.width, button.height) / 4);
        int tip = side ? h / 2 + 1 : -h / 2 - 1;  // the point looks right, then left
        wxPoint points[3] = {wxPoint(cx - tip, cy - h), wxPoint(cx + tip, cy), wxPoint(cx - tip, cy + h)};
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(window.GetForegroundColour()));
        dc.DrawPolygon(3, points);
    }
}

// The arrow pair's picture, drawn once for its size, state and colour: the
// toolkit's button takes a millisecond to draw, and the pair in the status
// bar is drawn again with the bar whenever a long run moves its progress
// bar, ten times a second.
class CArrowPairPicture {
public:
    void Paint(wxWindow& window, wxDC& dc)
    {
        const wxSize size = window.GetClientSize();
        if (size.x <= 0 || size.y <= 0)
            return;
        const bool enabled = window.IsEnabled();
        const wxColour colour = window.GetForegroundColour();
        // Everything the drawing depends on is compared here. A new property used by
        // PaintArrowPair must join this test and the members below, or an outdated picture stays
        // on screen. On the first call the bitmap is not valid yet, so the members' starting
        // values do not matter.
        if (!m_picture.IsOk() || size != m_size || enabled != m_enabled || colour != m_colour) {
            wxImage image(size.x, size.y);
            image.InitAlpha();
            std::memset(image.GetAlpha(), 0, static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
            {
                // The context must be gone before the bitmap is made, since it writes its result
                // into the image as it ends.
                wxGCDC picture(wxGraphicsContext::Create(image));
                PaintArrowPair(window, picture, size);
            }
            m_picture = wxBitmap(image);
            m_size = size;
            m_enabled = enabled;
            m_colour = colour;
        }
        dc.DrawBitmap(m_picture, 0, 0, true);
    }

private:
    wxBitmap m_picture;
    wxSize m_size;
    bool m_enabled = true;
    wxColour m_colour;
};

// Copies the id, flags and text of one item; a submenu has to be fetched separately through
// GetSubMenu. The position is not checked, so callers keep it between 0 and the item count less
// one.
CMenu::Item ItemOf(const CMenu& menu, int position)
{
    CMenu::Item copy;
    const CMenu::Item& item = menu.GetItems()[static_cast<size_t>(position)];
    copy.id = item.id;
    copy.flags = item.flags;
    copy.text = item.text;
    return copy;
}

}  // namespace

// Gives each model command one toolkit id and returns the same one on later calls, so the menu
// bar, toolbar and popup menus share it. Both maps are filled together, which lets ModelCommandId
// find the way back.
int CWxHost::Impl::WxCommandId(UINT modelId)
{
    auto it = wxCommandIds.find(modelId);
    if (it != wxCommandIds.end())
        return it->second;
    // The map's size serves as the counter: the first command gets 20000, the second 20001. It is
    // read before the insertion, and removing single entries from the map would make ids repeat.
    int id = 20000 + static_cast<int>(wxCommandIds.size());
    wxCommandIds[modelId] = id;
    modelCommandIds[id] = modelId;
    return id;
}

// The answer 0 stands for an id that WxCommandId never handed out; the menu handler drops such
// events, and the highlight handler reports them as a popup.
UINT CWxHost::Impl::ModelCommandId(int wxId) const
{
    auto it = modelCommandIds.find(wxId);
    return it == modelCommandIds.end() ? 0 : it->second;
}

// Makes the widget for the window classes handled here and returns null for others, leaving the
// choice to the caller. The class name decides, and for the up-down control also the horizontal
// style.
wxWindow* CWxHost::Impl::MakeMainWindowWidget(CWnd& wnd, wxWindow* parent)
{
    CRect r = wnd.GetWindowRect();
    if (wnd.GetClassName() == "ToolbarWindow32") {
        long style = wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER;
        // A toolbar made through the frame is placed by the frame and kept out of its client area;
        // under another parent it is an ordinary child at the model's position.
        if (auto* frame = dynamic_cast<wxFrame*>(parent))
            return frame->CreateToolBar(style);
        return new wxToolBar(parent, wxID_ANY, wxPoint(r.left, r.top), wxDefaultSize, style);
    }
    // A small horizontal up-down control (the year arrows of the status
    // bar): two arrow buttons side by side, drawn here, since the toolkit's
    // spin button needs far more room than such a control has.
    if (wnd.GetClassName() == "msctls_updown32" && (wnd.GetStyle() & UDS_HORZ)) {
        auto* arrows = new wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                                    wxFULL_REPAINT_ON_RESIZE);
        // This style stops the toolkit from erasing the background before each paint event, so the
        // paint handler has to cover the area itself.
        arrows->SetBackgroundStyle(wxBG_STYLE_PAINT);
        return arrows;
    }
    if (wnd.GetClassName() == "AfxWnd") {
        auto* window = new wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                                    wxFULL_REPAINT_ON_RESIZE);
        window->SetBackgroundStyle(wxBG_STYLE_PAINT);
        return window;
    }
    return nullptr;
}

void CWxHost::Impl::BindFrame(CFrameWnd& frame, wxFrame* widget)
{
    // The handlers keep the handle, not the frame's address, and look the frame up at each event.
    // When the lookup gives nothing, they leave the model alone.
    HWND hwnd = frame.GetSafeHwnd();
    auto model = [hwnd]() { return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hwnd)); };
    // The model shows the prompts of highlighted items itself.
    widget->SetStatusBarPane(-1);
    widget->Bind(wxEVT_MENU, [this, model](wxCommandEvent& ev) {
        UINT id = ModelCommandId(ev.GetId());
        if (CFrameWnd* f = model(); f && Input() && id)
            f->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    });
    widget->Bind(wxEVT_MENU_OPEN, [this, model](wxMenuEvent& ev) {
        CFrameWnd* f = model();
        auto it = menuModels.find(ev.GetMenu());
        if (!f || !Alive() || it == menuModels.end())
            return;
        // The model must update its items before they are copied below, because enabling, marks
        // and texts are all read from the popup afterwards.
        f->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(it->second));
        CSyncGuard guard(syncing);
        const CMenu& popup = *it->second;
        wxMenu* menu = ev.GetMenu();
        // Items are paired by position alone, so both menus must keep the same order, separators
        // included. The loop stops at the shorter one: with 7 model items and 5 shown, only
        // positions 0 to 4 are updated.
        for (int i = 0; i < popup.GetMenuItemCount() && i < static_cast<int>(menu->GetMenuItemCount()); ++i) {
            CMenu::Item item = ItemOf(popup, i);
            wxMenuItem* wxItem = menu->FindItemByPosition(static_cast<size_t>(i));
            if (item.flags & (MF_SEPARATOR | MF_POPUP))
                continue;
            bool checked = (item.flags & MF_CHECKED) != 0;
            if (checked && !wxItem->IsCheckable()) {
                // A mark needs a checkable item: the item is made anew.
                menu->Destroy(wxItem);
                wxItem = menu->Insert(static_cast<size_t>(i), WxCommandId(item.id), ToWxLabel(item.text), wxEmptyString,
                                      wxITEM_CHECK);
            }
            wxItem->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            // An item that was made checkable stays so, and losing its mark later only clears the
            // check. Plain items are left out because the toolkit does not allow Check on them.
            if (wxItem->IsCheckable())
                wxItem->Check(checked);
            if (wxItem->GetItemLabel() != ToWxLabel(item.text))
                wxItem->SetItemLabel(ToWxLabel(item.text));
        }
    });
    widget->Bind(wxEVT_MENU_HIGHLIGHT, [this, model](wxMenuEvent& ev) {
        CFrameWnd* f = model();
        if (!f || !Input() || !f->GetMenu())
            return;
        UINT id = ModelCommandId(ev.GetMenuId());
        // The state 0xFFFFFFFF means that the menu has no such command. An id unknown to the
        // model, as for the title of a submenu, gets the same value and is reported with MF_POPUP,
        // not as a command.
        UINT state = id == 0 ? 0xFFFFFFFF : f->GetMenu()->GetMenuState(id, MF_BYCOMMAND);
        UINT flags = state == 0xFFFFFFFF ? MF_POPUP : MF_STRING;
        f->SendMessage(WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                       reinterpret_cast<LPARAM>(f->GetMenu()));
    });
    widget->Bind(wxEVT_MENU_CLOSE, [this, model](wxMenuEvent&) {
        // Flags of 0xFFFF with a null menu are the platform's signal that the menu has closed,
        // which lets the model take the prompt away again.
        if (CFrameWnd* f = model(); f && Input())
            f->SendMessage(WM_MENUSELECT, MAKEWPARAM(0xFFFF, 0xFFFF), 0);
    });
    // This event arrives before the focused control sees the key. A key the model accepts ends
    // here without Skip, so it is not handled twice; the rest go on to the toolkit.
    widget->Bind(wxEVT_CHAR_HOOK, [this, model](wxKeyEvent& ev) {
        CFrameWnd* f = model();
        int vk = ToVirtualKey(ev.GetKeyCode());
        if (f && Input() && vk) {
            // With Alt held the key travels as WM_SYSKEYDOWN, as on the platform, so Alt+F4
            // arrives as that message with VK_F4.
            MSG msg{f->GetSafeHwnd(), ev.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), 0};
            if (PreTranslateInput(*f, msg))
                return;
        }
        ev.Skip();
    });
    widget->Bind(wxEVT_SIZE, [this, model, widget](wxSizeEvent& ev) {
        // Skipping lets the frame's own size handling run as well, whichever way this handler
        // ends.
        ev.Skip();
        CFrameWnd* f = model();
        if (!f || !Alive())
            return;
        // The width is that of the client area, while the height is that of the whole frame. The
        // comparison below has to use the same pair, or equal sizes would look different.
        int width = widget->GetClientSize().x;
        int height = widget->GetSize().y;
        // A new size reaches the frame as WM_SIZE through MoveWindow; the same
        // size is laid out again all the same.
        const CRect r = f->GetWindowRect();
        if (r.Width() != width || r.Height() != height)
            f->MoveWindow(CRect(0, 0, width, height));
        else
            f->SendMessage(WM_SIZE, 0, MAKELPARAM(width, height));
    });
    BuildMenuBar(frame, widget);
}

void CWxHost::Impl::BuildMenuBar(CFrameWnd& frame, wxFrame* widget)
{
    CSyncGuard guard(syncing);
    wxMenuBar* old = widget->GetMenuBar();
    // The keys of this map are the popups of the old bar, which is deleted further down, so they
    // have to go before new ones are entered.
    menuModels.clear();
    CMenu* model = frame.GetMenu();
    if (!model) {
        widget->SetMenuBar(nullptr);
        delete old;
        return;
    }
    // Builds one popup and its popups, remembering which model menu each shows.
    std::function<wxMenu*(CMenu&)> build = [&](CMenu& popup) {
        auto* menu = new wxMenu;
        // The map holds plain addresses of the model's popups. They must outlive their entries, so
        // a replaced model menu needs this bar built again before one of its popups opens.
        menuModels[menu] = &popup;
        // Each model item yields exactly one toolkit item, separators and submenus included. The
        // update on opening relies on this, since it matches items by position.
        for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
            CMenu::Item item = ItemOf(popup, i);
            if (item.flags & MF_SEPARATOR)
                menu->AppendSeparator();
            else if (CMenu* sub = popup.GetSubMenu(i))
                menu->AppendSubMenu(build(*sub), ToWxLabel(item.text));
            else
                menu->Append(WxCommandId(item.id), ToWxLabel(item.text), wxEmptyString,
                             (item.flags & MF_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
        }
        return menu;
    };
    auto* bar = new wxMenuBar;
    // Only entries with a popup reach the bar; a plain command at the top level is passed over.
    for (int i = 0; i < model->GetMenuItemCount(); ++i)
        if (CMenu* popup = model->GetSubMenu(i))
            bar->Append(build(*popup), ToWxLabel(model->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION)));
    widget->SetMenuBar(bar);
    // The old bar is deleted only after the frame has received the new one, so the frame never
    // refers to a deleted bar.
    delete old;
}

// With `items` set the tools are made anew, and their enabled state follows in either case.
// Without it the tools must already exist from an earlier call. The window has to be a CToolBar,
// as the cast does not check it.
void CWxHost::Impl::SyncToolBar(CWnd& wnd, wxWindow* widget, bool items)
{
    auto& bar = static_cast<CToolBar&>(wnd);
    auto* tools = dynamic_cast<wxToolBar*>(widget);
    if (!tools)
        return;
    if (items) {
        tools->ClearTools();
        for (int i = 0; i < bar.GetCount(); ++i) {
            UINT id = bar.GetItemID(i);
            // Id 0 marks a separator, which has no command and no state; the loop below passes
            // over it for the same reason.
            if (id == 0) {
                tools->AddSeparator();
                continue;
            }
            wxString tip = W(GetCommandTip(id));
            tools->AddTool(WxCommandId(id), tip, RenderButton(bar, i), tip);
        }
        // Added tools take effect only after Realize, so it follows the whole loop and comes
        // before the states are set.
        tools->Realize();
    }
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetItemID(i) == 0)
            continue;
        int id = WxCommandId(bar.GetItemID(i));
        bool enabled = (bar.GetButtonState(i) & TBSTATE_ENABLED) != 0;
        // Only a difference is passed on, so repeated calls with an unchanged state do not touch
        // the toolbar.
        if (tools->GetToolEnabled(id) != enabled)
            tools->EnableTool(id, enabled);
    }
}

// Returns true when the widget is fully wired here: a toolbar, a horizontal arrow pair or a window
// that draws itself. For other controls it returns false, having added at most a text colour and
// the parent's tool tips.
bool CWxHost::Impl::BindMainWindowPart(CWnd& wnd, wxWindow* widget)
{
    HWND hwnd = wnd.GetSafeHwnd();
    auto model = [hwnd]() { return CWnd::FromHandle(hwnd); };
    if (auto* tools = dynamic_cast<wxToolBar*>(widget)) {
        tools->Bind(wxEVT_TOOL, [this, model](wxCommandEvent& ev) {
            auto* bar = dynamic_cast<CToolBar*>(model());
            // The click goes through the model's button, found by its command, so the toolkit's
            // tool positions do not matter.
            if (bar && Input())
                bar->ClickButton(bar->CommandToIndex(ModelCommandId(ev.GetId())));
        });
        return true;
    }
    // A static text in the colour its parent asks for (on the picture of a
    // dialog that draws itself).
    if (wnd.GetClassName() == "Static" && wnd.GetParent()) {
        // The parent fills in this structure during the call, which is why a local one will do. It
        // is asked once, when the widget is bound; CLR_NONE leaves the toolkit's colour in place.
        CTLCOLOR color;
        wnd.GetParent()->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&color),
                                     reinterpret_cast<LPARAM>(hwnd));
        if (color.text != CLR_NONE)
            widget->SetForegroundColour(ToWxColour(color.text));
    }
    // Controls on a window that draws itself show its tool tips too.
    CWnd* parent = wnd.GetParent();
    if (parent && parent->GetClassName() == "AfxWnd") {
        HWND parentHwnd = parent->GetSafeHwnd();
        widget->Bind(wxEVT_MOTION, [this, hwnd, parentHwnd, widget](wxMouseEvent& ev) {
            ev.Skip();
            CWnd* child = CWnd::FromHandle(hwnd);
            CWnd* owner = CWnd::FromHandle(parentHwnd);
            if (!child || !owner || !Alive())
                return;
            CRect r = child->GetWindowRect();
            TOOLINFO ti;
            // The mouse position is relative to the child, while the parent tests in its own
            // coordinates. For a child at (40, 10) the point (5, 3) is tested as (45, 13).
            if (owner->ToolHitTest(CPoint(r.left + ev.GetX(), r.top + ev.GetY()), &ti) >= 0) {
                // Setting the tip only when its text changes leaves a tip on display undisturbed
                // while the mouse moves within the same area.
                if (widget->GetToolTipText() != W(ti.text))
                    widget->SetToolTip(W(ti.text));
            } else {
                widget->UnsetToolTip();
            }
        });
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&wnd); spin && (wnd.GetStyle() & UDS_HORZ)) {
        // Handlers have to be copyable, so the picture is shared; it lives as long as the paint
        // handler that holds it.
        auto picture = std::make_shared<CArrowPairPicture>();
        widget->Bind(wxEVT_PAINT, [this, widget, picture](wxPaintEvent&) {
            // The paint context is created even when nothing is drawn: it marks the area as
            // painted, without which the platform would keep sending paint events.
            wxPaintDC dc(widget);
            if (Alive())
                picture->Paint(*widget, dc);
        });
        widget->Bind(wxEVT_LEFT_DOWN, [this, model, widget](wxMouseEvent& ev) {
            auto* s = dynamic_cast<CSpinButtonCtrl*>(model());
            // The dividing line is the one PaintArrowPair uses. At a width of 15, x = 6 is still
            // the left arrow (-1) and x = 7 the right one (+1).
            if (s && Input())
                s->ClickArrow(ev.GetX() < widget->GetClientSize().x / 2 ? -1 : +1);
        });
        return true;
    }
    if (wnd.GetClassName() != "AfxWnd")
        return false;

    widget->Bind(wxEVT_PAINT, [this, model, widget](wxPaintEvent&) {
        wxPaintDC dc(widget);
        CWnd* w = model();
        if (!w || !Alive())
            return;
        wxSize size = widget->GetClientSize();
        CPaintDC picture(CRect(0, 0, size.x, size.y));
        // The model receives the address of the recording context with WM_PAINT and draws into it;
        // nothing reaches the screen until the replay.
        w->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&picture));
        ReplayPaint(picture, dc);
    });
    // Makes a handler for one message. The fixed keys are joined with the left button's current
    // state, so a move during a drag arrives with MK_LBUTTON, and skipping the event keeps the
    // toolkit's own handling, such as setting the focus.
    auto mouse = [this, model](UINT message, WPARAM keys) {
        return [this, model, message, keys](wxMouseEvent& ev) {
            ev.Skip();
            if (CWnd* w = model(); w && Input())
                w->SendMessage(message, keys | (ev.LeftIsDown() ? MK_LBUTTON : 0), MAKELPARAM(ev.GetX(), ev.GetY()));
        };
    };
    widget->Bind(wxEVT_LEFT_DOWN, mouse(WM_LBUTTONDOWN, MK_LBUTTON));
    widget->Bind(wxEVT_LEFT_UP, mouse(WM_LBUTTONUP, 0));
    widget->Bind(wxEVT_LEFT_DCLICK, mouse(WM_LBUTTONDBLCLK, MK_LBUTTON));
    widget->Bind(wxEVT_RIGHT_UP, mouse(WM_RBUTTONUP, 0));
    auto moved = mouse(WM_MOUSEMOVE, 0);
    widget->Bind(wxEVT_MOTION, [this, model, widget, moved](wxMouseEvent& ev) {
        moved(ev);
        // The window is looked up only after the move has been delivered, because the model may
        // have closed it in response.
        CWnd* w = model();
        if (!w || !Alive())
            return;
        TOOLINFO ti;
        if (w->ToolHitTest(CPoint(ev.GetX(), ev.GetY()), &ti) >= 0) {
            if (widget->GetToolTipText() != W(ti.text))
                widget->SetToolTip(W(ti.text));
        } else {
            widget->UnsetToolTip();
        }
    });
    // The toolkit demands this handler from a window that captures the mouse. The model's capture
    // is dropped only if this window still holds it, so another window's capture stays.
    widget->Bind(wxEVT_MOUSE_CAPTURE_LOST, [model](wxMouseCaptureLostEvent&) {
        if (CWnd* w = model(); w && CWnd::GetCapture() == w)
            CWnd::ReleaseCapture();
    });
    return true;
}

void CWxHost::Impl::BindDialogPicture(CWnd& wnd, wxDialog* widget)
{
    HWND hwnd = wnd.GetSafeHwnd();
    widget->Bind(wxEVT_PAINT, [this, hwnd, widget](wxPaintEvent& ev) {
        CWnd* w = CWnd::FromHandle(hwnd);
        wxSize size = widget->GetClientSize();
        CPaintDC picture(CRect(0, 0, size.x, size.y));
        if (w && Alive())
            w->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&picture));
        // The recording comes first and the paint context only after this test. If the model drew
        // nothing, the toolkit's own handler must still find the area unpainted and create its own
        // context.
        if (picture.GetOps().empty()) {
            ev.Skip();  // the toolkit's own dialog background
            return;
        }
        wxPaintDC dc(widget);
        ReplayPaint(picture, dc);
    });
    // Each handler copies its message, so both bindings can share one body. Only button releases
    // are forwarded, without key flags.
    for (auto [event, message] : {std::pair{wxEVT_LEFT_UP, WM_LBUTTONUP}, std::pair{wxEVT_RIGHT_UP, WM_RBUTTONUP}})
        widget->Bind(event, [this, hwnd, message](wxMouseEvent& ev) {
            ev.Skip();
            if (CWnd* w = CWnd::FromHandle(hwnd); w && Input())
                w->SendMessage(message, 0, MAKELPARAM(ev.GetX(), ev.GetY()));
        });
    widget->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& ev) {
        ev.Skip();
        if (int vk = ToVirtualKey(ev.GetKeyCode()); vk && Input())
            ReleaseKey(vk);
    });
}

// Brings the widget's mouse capture in line with the model's. HasCapture is tested in both
// directions because the toolkit objects to capturing twice and to releasing a capture not held;
// calling this again without a change does nothing.
void CWxHost::Impl::SyncCapture(CWnd& wnd)
{
    wxWindow* widget = Widget(wnd);
    if (!widget)
        return;
    bool want = CWnd::GetCapture() == &wnd;
    if (want && !widget->HasCapture())
        widget->CaptureMouse();
    else if (!want && widget->HasCapture())
        widget->ReleaseMouse();
}

// Puts a control belonging to the status bar into the field the toolkit has laid out, not at the
// model's own coordinates. Returns false, with the widget unmoved, if the parent is no status bar
// with a widget or no field matches.
bool CWxHost::Impl::PlaceOverStatusPane(CWnd& wnd, wxWindow* widget)
{
    auto* bar = dynamic_cast<CStatusBar*>(wnd.GetParent());
    auto* statusWidget = bar ? dynamic_cast<wxStatusBar*>(Widget(*bar)) : nullptr;
    if (!statusWidget)
        return false;
    CRect r = wnd.GetWindowRect();
    // The centre chooses the pane, so a control slightly wider than its pane still finds it. One
    // from 200 to 240 has its centre at 220 and belongs to a pane from 180 to 260; a centre at
    // exactly 260 falls to the next pane.
    CPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int pane = 0; pane < bar->GetPaneCount() && pane < statusWidget->GetFieldsCount(); ++pane) {
        CRect item = bar->GetItemRect(pane);
        if (centre.x < item.left || centre.x >= item.right)
            continue;
        wxRect field;
        if (!statusWidget->GetFieldRect(pane, field))
            return false;
        // One pixel on each side stays free for the field's border: a field of 80 by 20 leaves 78
        // by 18 for the control.
        field.Deflate(1);
        if (widget->GetRect() != field)
            widget->SetSize(field);
        return true;
    }
    return false;
}

// Shows the menu at a screen position, waits for the choice and returns the model's command id.
// The result is 0 when the user cancels or the owner has no usable widget, so callers can treat 0
// as no choice.
UINT CWxHost::TrackPopupMenu(CWnd* owner, const CMenu& model, int x, int y)
{
    wxWindow* widget = owner ? m->Widget(*owner) : nullptr;
    if (!widget || !m->Alive())
        return 0;
    wxMenu menu;
    for (int i = 0; i < model.GetMenuItemCount(); ++i) {
        CMenu::Item item = ItemOf(model, i);
        if (item.flags & MF_SEPARATOR) {
            menu.AppendSeparator();
            continue;
        }
        // Submenus are left out here, unlike in the menu bar.
        if (model.GetSubMenu(i))
            continue;
        const wxItemKind kind = (item.flags & MFT_RADIOCHECK) ? wxITEM_RADIO
                                : (item.flags & MF_CHECKED)   ? wxITEM_CHECK
                                                              : wxITEM_NORMAL;
        // Radio items are added as check items, because the toolkit would group neighbouring radio
        // items and keep one of them selected by itself. This way the marks are exactly those of
        // the model.
        wxMenuItem* wxItem = menu.Append(m->WxCommandId(item.id), ToWxLabel(item.text), wxEmptyString,
                                         kind == wxITEM_RADIO ? wxITEM_CHECK : kind);
        wxItem->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (kind != wxITEM_NORMAL)
            wxItem->Check((item.flags & MF_CHECKED) != 0);
    }
    // The selection is returned directly and does not arrive as a menu event, so the frame's
    // command handler does not run for it. The menu is a local object and is needed only until
    // this call returns.
    const int chosen =
        AfxWaitIn([&] { return widget->GetPopupMenuSelectionFromUser(menu, widget->ScreenToClient(wxPoint(x, y))); });
    return chosen == wxID_NONE ? 0 : m->ModelCommandId(chosen);
}
