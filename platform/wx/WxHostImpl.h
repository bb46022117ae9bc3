// The inside of the wx host, shared by the files of the presenter: the
// widget of every model window, and the guard that keeps the host's own
// writes into widgets from coming back as input.
#pragma once

#include "platform/wx/WxHost.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

#include "platform/ui/WinUser.h"
#include "platform/wx/WxToolkit.h"

#include <wx/cmndata.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class CListCtrl;
class CFrameWnd;
class CPreviewFrame;
class CTabCtrl;
class CWxPreviewWindow;
class CToolBar;
class CMenu;
class wxDialog;
class wxFileDialog;
class wxFrame;
class wxMenu;
class wxNotebook;
class wxComboBox;
class wxListBox;
class wxListCtrl;
class wxRadioButton;
class wxSpinButton;
class wxStaticBitmap;
class wxTextCtrl;
class CWxDatePicker;
class CWxMonthGrid;

// Texts cross between the program (UTF-8) and the toolkit here.
inline wxString W(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

inline std::string U(const wxString& text)
{
    return std::string(text.utf8_str());
}

inline wxDateTime ToWx(const SYSTEMTIME& st)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(st.wDay), static_cast<wxDateTime::Month>(st.wMonth - 1),
                      static_cast<int>(st.wYear));
}

inline SYSTEMTIME FromWx(const wxDateTime& dt)
{
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(dt.GetYear());
    st.wMonth = static_cast<WORD>(dt.GetMonth() + 1);
    st.wDay = static_cast<WORD>(dt.GetDay());
    return st;
}

// wxComboBox derives from wxChoice on some ports: a choice is a wxChoice
// that is not a combo box.
inline wxChoice* AsChoice(wxWindow* w)
{
    return dynamic_cast<wxComboBox*>(w) ? nullptr : dynamic_cast<wxChoice*>(w);
}

// The virtual key of a wx key code; 0 for keys the dialogs have no rule for.
inline int VirtualKey(int key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return key;
    if (key >= WXK_F1 && key <= WXK_F12)
        return VK_F1 + (key - WXK_F1);
    switch (key) {
    case WXK_BACK:
        return VK_BACK;
    case WXK_TAB:
        return VK_TAB;
    case WXK_SPACE:
        return VK_SPACE;
    case WXK_PAGEUP:
        return VK_PRIOR;
    case WXK_PAGEDOWN:
        return VK_NEXT;
    case WXK_END:
        return VK_END;
    case WXK_HOME:
        return VK_HOME;
    case WXK_LEFT:
        return VK_LEFT;
    case WXK_UP:
        return VK_UP;
    case WXK_RIGHT:
        return VK_RIGHT;
    case WXK_DOWN:
        return VK_DOWN;
    case WXK_INSERT:
        return VK_INSERT;
    case WXK_DELETE:
        return VK_DELETE;
    default:
        return 0;
    }
}

// Dialog controls as compact as on the desktop the templates were made for
// (once, when the toolkit starts).
void UseCompactControls();
// The widths of texts in a font as the toolkit measured them, by the font's
// description and the text.
using TextWidths = std::unordered_map<std::string, int>;
// A list view's columns on the screen at least as wide as their heading and
// the texts of their first rows need (the model keeps its widths).
void WidenColumnsToContent(wxListCtrl& list, const CListCtrl& view, TextWidths& widths);
// The width a list view's column needs on the screen for its heading and the
// texts of its first rows (a search lists thousands), with the cell's
// margins and the heading's sort mark; `widths` keeps the texts measured.
int ColumnNeed(const wxWindow& list, const CListCtrl& view, int column, TextWidths& widths);

// The command event a widget raises on the user's input.
inline void RaiseCommand(wxWindow* widget, wxEventType type, int value)
{
    wxCommandEvent ev(type, widget->GetId());
    ev.SetEventObject(widget);
    ev.SetInt(value);
    widget->ProcessWindowEvent(ev);
}

// While the host writes into widgets, widget events are not input.
class CSyncGuard {
public:
    explicit CSyncGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~CSyncGuard() { --m_depth; }

private:
    int& m_depth;
};

struct CWxHost::Impl {
    std::map<HWND, wxWindow*> widgets;
    std::map<HWND, wxDialog*> modal;
    // Modal dialogs the toolkit shows that have not yet been active once:
    // the toolkit's own focus in them (its first widget, a notebook's tab)
    // is not the user's and does not move the model's focus.
    std::set<wxWindow*> opening;
    std::map<CPreviewFrame*, CWxPreviewWindow*> previews;
    // The choices of the last print dialog, for the job that follows it.
    std::unique_ptr<wxPrintData> printData;
    std::map<std::string, std::string> privateClipboard;
    int syncing = 0;
    std::atomic<bool> wakePending{false};
    wxTimer timer;
    int busy = 0;
    // The program's message loop while it runs (RunMessageLoop).
    wxGUIEventLoop* mainLoop = nullptr;
    bool idleBound = false;
    // While a window is being brought onto the screen (UpdateWindow) the
    // model's messages wait, as they do under the system's own painting.
    int holdModel = 0;
    // The status bar's texts and the progress bars' positions go to the
    // screen at most ten times a second: the toolkit paints a status text
    // the moment it is set and moves a bar at once, and a long run sets both
    // per record. A change that comes sooner waits (the window that holds
    // it) and is shown with the next change that is due, the next repaint of
    // a window (UpdateWindow), the next pump, or as soon as the toolkit's
    // loop runs again, so the last text and position of a run are on the
    // screen when it ends.
    std::chrono::steady_clock::time_point lastProgress;
    std::vector<std::pair<CWnd*, WindowChange>> heldProgress;
    bool progressFlushPosted = false;
    // True when the change of the window is a status text or a bar's
    // position, which waits or was shown with those waiting.
    bool HoldProgress(CWnd& wnd, WindowChange change);
    void ShowHeldProgress();
    // When PumpWaiting last let the toolkit run.
    std::chrono::steady_clock::time_point lastYield;
    // The last answer to whether Escape is down, and when it was asked.
    std::chrono::steady_clock::time_point escapeAsked;
    bool escapeDown = false;

    // Runs the model's waiting messages; ends the program's loop once a
    // quit was posted.
    void DispatchModel()
    {
        if (holdModel)
            return;
        CMessageQueue& queue = CMessageQueue::Get();
        queue.DispatchWaiting();
        if (mainLoop && queue.IsQuitPosted() && mainLoop->IsRunning())
            mainLoop->Exit(queue.GetQuitCode());
    }

    wxWindow* Widget(const CWnd& wnd) const
    {
        auto it = widgets.find(wnd.GetSafeHwnd());
        return it == widgets.end() ? nullptr : it->second;
    }

    // Builds the widget of a model window under its parent's widget, and
    // those of its children.
    wxWindow* Build(CWnd& wnd, wxWindow* parent, bool modal);
    // The same below a parent being built: a notebook takes its pages in
    // tab order once, after they are built; a page not shown waits.
    wxWindow* BuildTree(CWnd& wnd, wxWindow* parent);
    wxWindow* MakeWidget(CWnd& wnd, wxWindow* parent);
    // Binds the widget's events to its model window, one binder per kind.
    void Bind(CWnd& wnd, wxWindow* widget);
    void BindTopLevel(HWND hwnd, CWnd& wnd, wxWindow* widget);
    void BindDialog(HWND hwnd, CWnd& wnd, wxDialog* dlg);
    void BindInput(HWND hwnd, wxWindow* widget);
    void BindButton(HWND hwnd, wxWindow* widget);
    void BindRadioButton(HWND hwnd, wxRadioButton* radio);
    void BindTextCtrl(HWND hwnd, wxTextCtrl* text);
    void BindChoice(HWND hwnd, wxChoice* choice);
    void BindComboBox(HWND hwnd, wxComboBox* box);
    void BindListBox(HWND hwnd, wxListBox* lb);
    void BindListCtrl(HWND hwnd, wxListCtrl* lc);
    void BindNotebook(HWND hwnd, wxNotebook* nb);
    void BindSpinButton(HWND hwnd, wxSpinButton* sb);
    void BindDatePicker(HWND hwnd, CWxDatePicker* dp);
    void BindMonthGrid(HWND hwnd, CWxMonthGrid* grid);
    void Sync(CWnd& wnd, WindowChange change);
    void SyncItems(CWnd& wnd, wxWindow* widget);
    void SyncState(CWnd& wnd, wxWindow* widget);

    // ---- the main window's parts (WxMainWindow.cpp) ----
    // Which model popup each wx menu of a menu bar shows.
    std::map<wxMenu*, CMenu*> menuModels;
    // Command ids of the model (up to 65535) and of the toolkit's menus and
    // tools (below 32767), one for one for the life of the host.
    std::map<UINT, int> wxCommandIds;
    std::map<int, UINT> modelCommandIds;
    int WxCommandId(UINT modelId);
    UINT ModelCommandId(int wxId) const;
    // The widget of a toolbar or of a window that draws itself; null for
    // every other kind.
    wxWindow* MakeMainWindowWidget(CWnd& wnd, wxWindow* parent);
    void BindFrame(CFrameWnd& frame, wxFrame* widget);
    // A toolbar or a window that draws itself; FALSE for every other kind.
    bool BindMainWindowPart(CWnd& wnd, wxWindow* widget);
    // A dialog that draws a picture of itself, and its static texts' colours.
    void BindDialogPicture(CWnd& wnd, wxDialog* widget);
    void BuildMenuBar(CFrameWnd& frame, wxFrame* widget);
    void SyncToolBar(CWnd& wnd, wxWindow* widget, bool items);
    void SyncCapture(CWnd& wnd);
    // A window laid over a status-bar pane sits in that pane's field.
    bool PlaceOverStatusPane(CWnd& wnd, wxWindow* widget);

    // ---- the pickers (WxPickers.cpp) ----
    // The file dialog on screen, while one is, and whether a user's answer
    // to it is being given (the answer lets the toolkit run, which may call
    // for the answer again).
    wxFileDialog* fileDialog = nullptr;
    bool answeringFileDialog = false;

    // ---- the message boxes (WxMessageBoxes.cpp) ----
    // The task dialog on screen, while one is: its radio buttons, buttons
    // and verification box with the program's ids.
    struct ShownTaskDialog {
        wxDialog* dialog = nullptr;
        std::vector<std::pair<wxRadioButton*, int>> radios;
        std::vector<std::pair<wxButton*, int>> buttons;
        wxCheckBox* verify = nullptr;
        std::vector<std::string> icons;  // the kinds of the icons shown, main and footer
    };
    ShownTaskDialog* taskDialog = nullptr;
    // The program's own icon (an SVG picture), empty when it gave none, and
    // the picture of an icon kind for a dialog (null when the toolkit has
    // none); a kind without its picture falls back to the one shown.
    std::vector<unsigned char> programIcon;
    wxStaticBitmap* IconWidget(wxWindow* parent, wxString& art, int size);

    // ---- dialog layout and tab pages (WxHost.cpp) ----
    // The hidden window the samples of each control kind that the layout
    // measures are made in, and what they answered. The window is made when
    // a window is first laid out (the start-up's splash measures its
    // labels), never shown; the kinds whose size does not depend on their
    // text are measured once, the first time a dialog needs one, so the
    // program's start does without them.
    wxFrame* samples = nullptr;
    std::map<std::string, SIZE> measured;
    // The texts of list columns measured so far: a list is sized to its
    // texts whenever it is laid out and filled, mostly the same texts.
    TextWidths listTexts;
    std::map<std::string, SIZE> calibrated;
    RECT tabInsets{-1, -1, -1, -1};
    int averageCharWidth = 0;  // of the dialog font, 0 until the samples' window is made
    int editChrome = 0;        // beside an edit's text, 0 until calibrated
    // Beside a combo box's text, by sample key ("ComboBox", "ComboBox list").
    std::map<std::string, int> comboChrome;
    bool fieldsCalibrated = false;
    // The samples' window, made on first use; null while the toolkit does
    // not run.
    wxFrame* Samples();
    // Measures the kinds whose size does not depend on their text, the
    // chrome of edits and combo boxes and a tab page's insets, once.
    void CalibrateFields();
    SIZE Measure(const std::string& className, DWORD style, const std::string& text);
    // The samples of the labels, check boxes and radio buttons, one of each
    // kind for the life of the host: a text is measured on it with the text
    // set, which answers as a control made for the text does, for a
    // fraction of the work.
    std::map<std::string, wxWindow*> textSamples;
    wxWindow* Sample(const std::string& kind, const std::function<wxWindow*()>& make);
    // The empty pages of tabs that have no page window of the model.
    std::map<wxNotebook*, std::vector<wxWindow*>> placeholders;
    // Tab pages whose controls get their widgets when the page is first
    // shown: a dialog of eleven pages builds the one the user sees, not
    // the hundreds of controls of the others.
    std::set<HWND> deferredPages;
    // Whether the window lies on a page that waits to be shown.
    bool IsDeferred(const CWnd& wnd) const;
    // Builds the widgets of a waiting page's controls.
    void BuildDeferredPage(CWnd& page);
    // A tab page of the model: a dialog inside a tab control, which the
    // notebook sizes and shows itself.
    static bool IsNotebookPage(const CWnd& wnd);
    void SyncPages(CTabCtrl& tab, wxNotebook* nb);

    // Widgets may outlive the host by a moment (the toolkit deletes windows
    // late); their handlers then find no live host and do nothing.
    static Impl* s_live;
    bool Alive() const { return s_live == this; }
    bool Input() const { return Alive() && syncing == 0; }
};
