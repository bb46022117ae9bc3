/*
 * Supplies the installed host and the behaviour a host gets when it overrides nothing. Library
 * code reaches the host through GetHost, and the base methods then work on the message queue, on
 * text estimates or on the host's other virtual methods, so one override can change the result of
 * several. The task dialog hooks run through AfxCallHandler, which is given the value to return
 * when a hook fails.
 */
#include "platform/ui/Host.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Not owned: a host must outlive its installation or be taken out with SetHost(nullptr) first.
Host* g_host = nullptr;


}  // namespace

int TaskDialogDesc::CallTimer() const
{
    return onTimer ? AfxCallHandler([this] { return onTimer(); }, int(IDCANCEL)) : 0;
}

BOOL TaskDialogDesc::CallLink(const std::string& address) const
{
    if (!onLink)
        return TRUE;
    return AfxCallHandler(
        [&] {
            onLink(address);
            return TRUE;
        },
        FALSE);
}

BOOL TaskDialogDesc::CallRadioClick(int radio, bool& verified) const
{
    if (!onRadioClick)
        return TRUE;
    return AfxCallHandler(
        [&] {
            onRadioClick(radio, verified);
            return TRUE;
        },
        FALSE);
}

Host& GetHost()
{
    if (g_host)
        return *g_host;
    // Built on the first call that finds no host installed, then kept, so its records and clock
    // carry over when another host comes and goes.
    static CHeadlessHost fallback;
    return fallback;
}

void SetHost(Host* host)
{
    g_host = host;
}

void Host::PumpWaiting()
{
    AfxWaitIn([] { CMessageQueue::Get().DispatchWaiting(); });
}

void Host::WaitForUser(DWORD ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int Host::RunMessageLoop()
{
    CMessageQueue& queue = CMessageQueue::Get();
    while (!queue.IsQuitPosted()) {
        if (queue.DispatchOne())
            continue;
        queue.Idle();
        // Checked after Idle, because idle work may itself post a message or the quit. A timer
        // that is not due yet does not keep the loop alive.
        if (!queue.HasWaiting() && !queue.IsQuitPosted() && queue.TimeToNextTimer() != 0)
            break;
    }
    return queue.GetQuitCode();
}

namespace {

// A character cell of the dialog font as the model counts it (the same cell
// as the dialog units): 7 pixels wide, 15 high. A single "&" marks the
// mnemonic and takes no room; lines are separated by "\n".
SIZE EstimateText(const std::string& text)
{
    LONG width = 0;
    LONG lines = 1;
    LONG line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        // A pair "&&" shows as one "&": "A&&B" counts three cells, 21 pixels, while "A&B" counts
        // two, 14 pixels.
        if (c == '&' && (i + 1 >= text.size() || text[i + 1] != '&'))
            continue;
        if (c == '&')
            ++i;
        // UTF-8 continuation bytes (10xxxxxx) add nothing, so a two-byte "ä" takes one cell.
        if ((c & 0xC0) != 0x80)
            line += kDialogBaseX;
        width = std::max(width, line);
    }
    // The widest line counts, and empty text still has the height of one line.
    return {width, lines * kDialogBaseY};
}

}  // namespace

int Host::GetAverageCharWidth()
{
    return kDialogBaseX;
}

int Host::GetEditChrome()
{
    return kBaseEditChrome;
}

SIZE Host::MeasureControl(const std::string& className, DWORD style, const std::string& text)
{
    const SIZE t = EstimateText(text);
    if (className == "Button") {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            // "Cancel" needs 42 + 24 = 66 pixels and is raised to 75; twelve characters give 108.
            return {std::max<LONG>(t.cx + 24, 75), 25};
        case BS_GROUPBOX:
            return {t.cx + 16, t.cy};
        default:
            return {t.cx + 22, std::max<LONG>(t.cy, 19)};
        }
    }
    if (className == "Edit")
        return (style & ES_MULTILINE) ? SIZE{210, 70} : SIZE{140, 23};
    if (className == "ComboBox" || className == "ComboLBox")
        return text.empty() ? SIZE{160, 25} : SIZE{t.cx + 30, 25};
    if (className == "ListBox")
        return {160, 100};
    if (className == "SysListView32")
        return {300, 240};
    if (className == "SysTabControl32") {
        const RECT insets = GetTabPageInsets();
        // Just the frame around an empty page: 8 by 32 pixels with the default insets.
        return {insets.left + insets.right, insets.top + insets.bottom};
    }
    if (className == "SysDateTimePick32")
        return {110, 23};
    if (className == "SysMonthCal32")
        return {200, 160};
    if (className == "msctls_updown32")
        return {17, 23};
    if (className == "msctls_progress32")
        return {150, 15};
    return t;
}

int Host::MeasureListColumn(const CListCtrl& list, int column)
{
    return list.GetColumnWidth(column);
}

RECT Host::GetTabPageInsets()
{
    return {4, 28, 4, 4};
}

bool Host::PrintDialog(CWnd*, CPrintDialogData& data, bool bReturnDefault)
{
    // Without a dialog: the default printer and the whole document.
    if (!bReturnDefault)
        return false;
    const PrinterMetrics printer = GetPrinterMetrics();
    if (!printer.available)
        return false;
    // Only the printer name is written; the caller's other choices stay as they were.
    data.printerName = printer.name;
    return true;
}

int Host::PrintOnPrinter(CWnd*, const CPrintDialogData&, const std::string&, CPrinterPages&)
{
    return -1;
}
