// CWxHost: start and end of the toolkit, the life of the widgets of model
// windows, modal loops and the program's message loop, and the host's small
// services (clipboard, keys, clock, busy cursor, screen). The widgets
// themselves are made and kept in step in WxWidgets.cpp.
#include "platform/wx/WxHostImpl.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <string>

CWxHost::Impl* CWxHost::Impl::s_live = nullptr;

namespace {

// The toolkit's own texts, month and day names and the pickers' calendars
// are German whatever the system's locale, where the system has a German
// locale (Austrian first). Numbers stay in the program's own hands: the C
// library keeps the plain number format.
void UseGermanLocale()
{
    static wxLocale* s_locale = nullptr;
    if (s_locale)
        return;
    for (int language : {wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_GERMAN}) {
        if (wxLocale::IsAvailable(language)) {
            s_locale = new wxLocale(language);
            break;
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

namespace {

std::function<void(const std::string&)>& AssertionLog()
{
    static std::function<void(const std::string&)> log;
    return log;
}

// The toolkit's own checks never show their dialog: what failed goes to the
// log the program connected.
void OnToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                        const wxString& message)
{
    std::string text =
        "Assertion " + U(condition) + " in " + U(function) + " (" + U(file) + ":" + std::to_string(line) + ")";
    if (!message.empty())
        text += ": " + U(message);
    if (AssertionLog())
        AssertionLog()(text);
    else
        std::fprintf(stderr, "zirbo: %s\n", text.c_str());
}

}  // namespace

void SetToolkitAssertionLog(std::function<void(const std::string& text)> log)
{
    AssertionLog() = std::move(log);
}

BOOL WxInitialize(int& argc, char** argv)
{
    wxSetAssertHandler(&OnToolkitAssertion);
    if (!wxTheApp) {
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv))
            return FALSE;
        if (!wxTheApp->CallOnInit())
            return FALSE;
        UseGermanLocale();
    }
    wxInitAllImageHandlers();
    UseCompactControls();
    return TRUE;
}

void WxShutdown()
{
    if (wxTheApp) {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
}

CWxHost::CWxHost() : m(std::make_unique<Impl>())
{
    Impl::s_live = m.get();
    // The model's timers and posted messages run from the toolkit's queue of
    // pending calls (Wake), which every loop of the toolkit serves, the loops
    // of its own modal dialogs (file, colour and font pickers, message boxes)
    // included. The toolkit's clock only wakes that queue: its callback is
    // not entered again while it runs, so a modal dialog opened by a model
    // message dispatched from inside it would stop the model's timers until
    // the dialog closed.
    m->timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Wake(); });
    m->timer.Start(50);
}

CWxHost::~CWxHost()
{
    m->timer.Stop();
    for (auto& [hwnd, widget] : m->widgets)
        if (widget->IsTopLevel())
            widget->Destroy();
    m->widgets.clear();
    if (m->samples)
        m->samples->Destroy();
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();  // deletes the windows destroyed above
    Impl::s_live = nullptr;
}

void CWxHost::WindowCreated(CWnd& wnd)
{
    // A child created under a window that already has widgets gets its own.
    CWnd* parent = wnd.GetParent();
    if (!parent || m->IsDeferred(*parent))
        return;
    if (wxWindow* parentWidget = m->Widget(*parent))
        m->Build(wnd, parentWidget, false);
}

void CWxHost::WindowDestroyed(CWnd& wnd)
{
    std::erase_if(m->heldProgress, [&wnd](const auto& held) { return held.first == &wnd; });
    auto it = m->widgets.find(wnd.GetSafeHwnd());
    if (it == m->widgets.end())
        return;
    wxWindow* widget = it->second;
    // Children's widgets go with their parent's.
    std::vector<HWND> gone;
    for (auto& [hwnd, w] : m->widgets)
        for (wxWindow* p = w; p; p = p->GetParent())
            if (p == widget) {
                gone.push_back(hwnd);
                break;
            }
    for (HWND hwnd : gone) {
        m->widgets.erase(hwnd);
        m->deferredPages.erase(hwnd);
    }
    if (widget->IsTopLevel()) {
        widget->Destroy();
        return;
    }
    if (auto* frame = dynamic_cast<wxFrame*>(widget->GetParent()); frame && frame->GetStatusBar() == widget)
        frame->SetStatusBar(nullptr);
    if (auto* nb = dynamic_cast<wxNotebook*>(widget->GetParent())) {
        // A page leaves its notebook before it goes.
        CSyncGuard guard(m->syncing);
        const int index = nb->FindPage(widget);
        if (index != wxNOT_FOUND)
            nb->RemovePage(static_cast<size_t>(index));
    }
    if (auto* nb = dynamic_cast<wxNotebook*>(widget))
        m->placeholders.erase(nb);
    delete widget;
}

bool CWxHost::Impl::HoldProgress(CWnd& wnd, WindowChange change)
{
    const bool progress = (change == WindowChange::Text && dynamic_cast<CStatusBar*>(&wnd)) ||
                          (change == WindowChange::State && dynamic_cast<CProgressCtrl*>(&wnd));
    if (!progress)
        return false;
    if (std::find(heldProgress.begin(), heldProgress.end(), std::make_pair(&wnd, change)) == heldProgress.end())
        heldProgress.emplace_back(&wnd, change);
    if (std::chrono::steady_clock::now() - lastProgress >= std::chrono::milliseconds(100)) {
        ShowHeldProgress();
        return true;
    }
    if (!progressFlushPosted && wxTheApp) {
        progressFlushPosted = true;
        Impl* impl = this;
        wxTheApp->CallAfter([impl] {
            if (Impl::s_live != impl)
                return;
            impl->progressFlushPosted = false;
            impl->ShowHeldProgress();
        });
    }
    return true;
}

void CWxHost::Impl::ShowHeldProgress()
{
    if (heldProgress.empty())
        return;
    std::vector<std::pair<CWnd*, WindowChange>> due;
    due.swap(heldProgress);
    lastProgress = std::chrono::steady_clock::now();
    for (const auto& [wnd, change] : due)
        Sync(*wnd, change);
}

void CWxHost::WindowChanged(CWnd& wnd, WindowChange change)
{
    if (m->HoldProgress(wnd, change))
        return;
    if (change == WindowChange::Visibility && (wnd.GetStyle() & WS_VISIBLE))
        m->BuildDeferredPage(wnd);
    if (change == WindowChange::Paint) {
        if (wxWindow* widget = m->Widget(wnd))
            widget->Refresh(false);
        return;
    }
    if (change == WindowChange::Capture) {
        m->SyncCapture(wnd);
        return;
    }
    if (change == WindowChange::Menu) {
        auto* frame = dynamic_cast<CFrameWnd*>(&wnd);
        if (auto* widget = dynamic_cast<wxFrame*>(m->Widget(wnd)); frame && widget)
            m->BuildMenuBar(*frame, widget);
        return;
    }
    if (change == WindowChange::Visibility && !wnd.GetParent() && (wnd.GetStyle() & WS_VISIBLE) && !m->Widget(wnd)) {
        // A modeless top-level window gets its widgets when first shown.
        CDialog* owner = CMessageQueue::Get().GetTopModal();
        wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
        auto* dlg = dynamic_cast<CDialog*>(&wnd);
        if (dlg && dlg->IsModal())
            return;  // RunModal builds it
        wxWindow* widget = m->Build(wnd, parent, false);
        widget->Show();
        return;
    }
    m->Sync(wnd, change);
    if (change == WindowChange::Visibility && !wnd.GetParent())
        if (wxWindow* widget = m->Widget(wnd))
            widget->Show((wnd.GetStyle() & WS_VISIBLE) != 0);
}

INT_PTR CWxHost::RunModal(CDialog& dlg)
{
    CWnd* owner = dlg.GetOwner();
    wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
    auto* widget = dynamic_cast<wxDialog*>(m->Build(dlg, parent, true));
    if (!widget)
        return dlg.GetResult();
    HWND hwnd = dlg.GetSafeHwnd();
    m->modal[hwnd] = widget;
    CMessageQueue::Get().DispatchWaiting();
    if (!dlg.IsEnded()) {
        // The control the dialog focused while it opened (before it had
        // widgets) takes the keyboard once the toolkit shows the dialog, and
        // again whenever the dialog becomes active: the toolkit then puts it
        // on a widget of its own choice (the first one, a notebook's tab),
        // even before it reports the activation. Until the dialog was active
        // once, the toolkit's focus does not move the model's; afterwards
        // the model's focus follows the user's.
        Impl* impl = m.get();
        m->opening.insert(widget);
        auto activated = std::make_shared<bool>(false);
        const auto focusModel = [impl, hwnd, widget, activated] {
            if (Impl::s_live != impl)
                return;
            if (*activated)
                impl->opening.erase(widget);
            CWnd* shown = CWnd::FromHandle(hwnd);
            CWnd* focus = CWnd::GetFocus();
            if (!shown || !focus || !shown->IsChild(focus))
                return;
            if (wxWindow* w = impl->Widget(*focus); w && wxWindow::FindFocus() != w)
                w->SetFocus();
        };
        widget->Bind(wxEVT_ACTIVATE, [widget, focusModel, activated](wxActivateEvent& ev) {
            ev.Skip();
            if (!ev.GetActive())
                return;
            *activated = true;
            widget->CallAfter(focusModel);
        });
        // Shown, the dialog takes the keyboard from its owner, as a window
        // manager gives it to a new dialog (without one, the keys would go
        // on to the owner, which the dialog blocks).
        widget->CallAfter([widget, focusModel] {
            widget->Raise();
            focusModel();
        });
        widget->ShowModal();
    }
    m->opening.erase(widget);
    m->modal.erase(hwnd);
    return dlg.GetResult();
}

void CWxHost::EndModal(CDialog& dlg, INT_PTR result)
{
    auto it = m->modal.find(dlg.GetSafeHwnd());
    if (it != m->modal.end() && it->second->IsModal())
        it->second->EndModal(static_cast<int>(result));
}

void CWxHost::Wake()
{
    if (!wxTheApp || m->wakePending.exchange(true))
        return;
    Impl* impl = m.get();
    wxTheApp->CallAfter([impl] {
        if (Impl::s_live != impl)
            return;
        impl->wakePending = false;
        impl->DispatchModel();
    });
}

int CWxHost::RunMessageLoop()
{
    if (!wxTheApp)
        return Host::RunMessageLoop();
    Impl* impl = m.get();
    if (!m->idleBound) {
        // The application's idle work runs when the toolkit has no more events.
        wxTheApp->Bind(wxEVT_IDLE, [impl](wxIdleEvent& ev) {
            ev.Skip();
            if (Impl::s_live == impl && impl->mainLoop)
                CMessageQueue::Get().Idle();
        });
        m->idleBound = true;
    }
    wxGUIEventLoop loop;
    m->mainLoop = &loop;
    m->DispatchModel();
    if (!CMessageQueue::Get().IsQuitPosted())
        loop.Run();
    m->mainLoop = nullptr;
    return CMessageQueue::Get().GetQuitCode();
}

void CWxHost::PumpWaiting()
{
    m->ShowHeldProgress();
    // A long run pumps with every record (the backup every 512 bytes): the
    // toolkit looks for the user's input at most every 20 ms, which keeps a
    // click on Cancel prompt; the model's messages go at once.
    // What fails meanwhile ends the waiting handler, not the toolkit's loop.
    AfxWaitIn([this] {
        const auto now = std::chrono::steady_clock::now();
        if (wxTheApp && now - m->lastYield >= std::chrono::milliseconds(20)) {
            m->lastYield = now;
            wxTheApp->Yield(true);
        }
        CMessageQueue::Get().DispatchWaiting();
    });
}

void CWxHost::UpdateWindow(CWnd& wnd)
{
    m->ShowHeldProgress();
    wxWindow* widget = m->Widget(wnd);
    if (!wxTheApp || !m->Alive() || !widget || !widget->IsShown())
        return;
    // The window system puts a newly shown window on the screen a moment
    // later: the toolkit's own events (map, size, paint) are let through
    // until it is there, for at most half a second; user input and the
    // model's messages wait. Before the program's loop runs there is no
    // active event loop, so a temporary one does the work.
    std::unique_ptr<wxEventLoopBase> temporary;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = temporary.get();
    }
    wxEventLoopActivator activate(loop);
    ++m->holdModel;
    wxWindow* top = wxGetTopLevelParent(widget);
    const wxLongLong start = wxGetLocalTimeMillis();
    // The program's paint handlers run meanwhile.
    AfxWaitIn([&] {
        while (top && !top->IsShownOnScreen() && wxGetLocalTimeMillis() - start < 500) {
            loop->YieldFor(wxEVT_CATEGORY_UI);
            wxMilliSleep(5);
        }
        widget->Update();
        loop->YieldFor(wxEVT_CATEGORY_UI);
        --m->holdModel;
        Wake();
    });
}

void CWxHost::SetClipboard(const std::string& format, const std::string& data)
{
    if (format != "text") {
        m->privateClipboard[format] = data;
        return;
    }
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(W(data)));
        wxTheClipboard->Close();
    }
}

std::optional<std::string> CWxHost::GetClipboard(const std::string& format)
{
    if (format != "text") {
        auto it = m->privateClipboard.find(format);
        return it == m->privateClipboard.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::string> result;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxTextDataObject data;
            wxTheClipboard->GetData(data);
            result = U(data.GetText());
        }
        wxTheClipboard->Close();
    }
    return result;
}

bool CWxHost::IsKeyDown(int vk)
{
    switch (vk) {
    case VK_ESCAPE: {
        // A long run asks with every record whether Escape is down, and the
        // toolkit asks the X server each time (a round trip): an answer
        // stands for 20 ms, shorter than any key press.
        const auto now = std::chrono::steady_clock::now();
        if (now - m->escapeAsked >= std::chrono::milliseconds(20)) {
            m->escapeAsked = now;
            m->escapeDown = wxGetKeyState(WXK_ESCAPE);
        }
        return m->escapeDown;
    }
    case VK_SHIFT:
        return wxGetKeyState(WXK_SHIFT);
    case VK_CONTROL:
        return wxGetKeyState(WXK_CONTROL);
    case VK_MENU:
        return wxGetKeyState(WXK_ALT);
    case VK_RETURN:
        return wxGetKeyState(WXK_RETURN);
    default:
        return vk >= 'A' && vk <= 'Z' ? wxGetKeyState(static_cast<wxKeyCode>(vk)) : false;
    }
}

ULONGLONG CWxHost::GetTickCount()
{
    using namespace std::chrono;
    return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

SYSTEMTIME CWxHost::GetLocalTime()
{
    CHeadlessHost clock;  // the same reading of the system clock
    return clock.GetLocalTime();
}

void CWxHost::SetBusyCursor(bool busy)
{
    if (busy && m->busy == 0) {
        wxBeginBusyCursor();
        m->busy = 1;
    } else if (!busy && m->busy) {
        wxEndBusyCursor();
        m->busy = 0;
    }
}

CRect CWxHost::GetScreenRect()
{
    wxRect r = wxDisplay(0u).GetGeometry();
    return CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

CRect CWxHost::GetWorkArea()
{
    wxRect r = wxDisplay(0u).GetClientArea();
    return CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

PrinterMetrics CWxHost::GetPrinterMetrics()
{
    return PrinterMetrics{};
}
