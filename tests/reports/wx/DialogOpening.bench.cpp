// The opening of the program's dialogs on the real toolkit, each beside a
// bare toolkit program that shows the same thing: the program as `make run`
// starts it (the wx host, the main view, a file of a small employer: six
// salaried employees with dependants and their payroll of January to June,
// the months before June closed), under the X server of the run
// (`xvfb-run -a`).
//
// Each row times one dialog from the command (the menu command, the list's
// "Bearbeiten", the preview's "Drucken…", the recent file) to the dialog on
// the screen and the toolkit idle: its window mapped, its first drawing done
// and nothing left to do. The bare side is a toolkit program without window
// model and database layer:
// - a data dialog: a wx dialog with the same widgets in the same places with
//   the same texts, items, list rows and tabs, taken from the program's
//   dialog as it was shown (the widgets it had built then);
// - the print dialog: the toolkit's print dialog shown by wxPrinter for a
//   printout, with the main window as parent, as the program shows it;
// - the file dialog: the toolkit's file dialog on the data folder with the
//   program's filter;
// - opening a file: a bare connection on the same file with the program's
//   settings checks the file's password, reads the version, the user, the
//   company and the options, and a bare main window takes the title, menu
//   bar and status texts the program's main window shows for it.
// The two sides take turns (program, bare, program, ...), five each; the
// closing table of `make bench` shows per dialog the median CPU time of each
// side and the least and the median ratio of the pairs (the wall times and
// every turn's figures are in the benchmark's counters and label). The
// machine may be shared: the CPU time of a turn is what that turn cost,
// whatever else runs.
//
// ZIRBO_BENCH_DIALOGS=<text> keeps the rows whose name holds the text (for
// profiling one dialog), ZIRBO_BENCH_TURNS=<n> takes n turns a side,
// ZIRBO_BENCH_MARKS prints when each timed turn starts and ends (the
// program's and the bare side's in turn).
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/Monatsabschluss.h"
#include "platform/dao/DaoEngine.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/wx/WxHost.h"
#include "platform/wx/WxPreview.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/wx/WxDriver.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <glib-object.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int Turns()
{
    const char* text = std::getenv("ZIRBO_BENCH_TURNS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 5;
}

bool Wanted(const std::string& measure)
{
    const char* only = std::getenv("ZIRBO_BENCH_DIALOGS");
    return !only || measure.find(only) != std::string::npos;
}
constexpr UINT kExit = 57665;  // "Datei → Beenden"
const char* const kGoal = "<= 2x, < 500 ms";
// Every wait of the run ends: a window or a state of the program that does
// not come within this time fails the benchmark (GiveUp).
constexpr int kWaitLimitMs = 60000;

std::string N(long long n)
{
    return std::to_string(n);
}

// What the run waited for in vain, with the program's dialog on top, on
// the error output; the benchmark ends at once with a failure (its
// windows, modal or not, would keep any orderly end waiting).
[[noreturn]] void GiveUp(const std::string& what)
{
    std::string top = "none";
    if (CDialog* dlg = CMessageQueue::Get().GetTopModal())
        top = "\"" + dlg->GetWindowText() + "\" (template " + std::to_string(dlg->GetTemplateId()) + ")";
    std::fprintf(stderr, "bench_reports_wx: FAILED: %s did not come within %d s; the program's top dialog: %s\n",
                 what.c_str(), kWaitLimitMs / 1000, top.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// ---- the toolkit below wx --------------------------------------------------------------------
//
// The few functions of the toolkit's own library the bench calls, looked up
// in the process (the library is loaded with wx; its headers are not needed).

template <class F>
F Gtk(const char* name)
{
    auto f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    if (!f)
        throw std::runtime_error(std::string("no ") + name);
    return f;
}

bool IsToplevelWindow(GObject* object)
{
    constexpr int kToplevel = 0;  // GTK_WINDOW_TOPLEVEL
    static const GType windowType = Gtk<GType (*)()>("gtk_window_get_type")();
    static const auto kind = Gtk<int (*)(void*)>("gtk_window_get_window_type");
    return G_TYPE_CHECK_INSTANCE_TYPE(object, windowType) && kind(object) == kToplevel;
}

std::string WindowTitle(void* window)
{
    static const auto title = Gtk<const char* (*)(void*)>("gtk_window_get_title");
    const char* text = title(window);
    return text ? text : "";
}

// The toolkit's own dialogs (print, file) answer "Abbrechen".
void CancelToolkitDialog(void* window)
{
    constexpr int kCancel = -6;  // GTK_RESPONSE_CANCEL
    static const auto respond = Gtk<void (*)(void*, int)>("gtk_dialog_response");
    respond(window, kCancel);
}

// ---- the screen ------------------------------------------------------------------------------
//
// A turn ends when the window it waits for (the first top-level window
// mapped since the turn began whose title starts with the expected text, or
// the main window) has drawn itself once and the toolkit then has nothing
// left to do: an idle call below the priority of every event, redraw and
// idle handler of the toolkit and of wx runs only then.

// With ZIRBO_BENCH_MARKS set, the start and the end of each timed stretch
// (program, bare, program, ...) on the monotonic clock (`perf record -k
// CLOCK_MONOTONIC` gives its samples the same times), to pick a profile's
// samples of the turns. Never inlined: `valgrind --tool=callgrind
// --dump-before='*::Mark(char const*)'` writes a profile at every mark, so
// that every second profile holds one turn.
[[gnu::noinline]] void Mark(const char* what)
{
    if (!std::getenv("ZIRBO_BENCH_MARKS"))
        return;
    const double now = BenchSeconds(std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(stderr, "zirbo-bench %s %.6f\n", what, now);
}

struct CWatch {
    bool armed = false;
    bool ready = true;  // drawings count (not while the trigger still runs)
    std::string title;
    void* window = nullptr;
    bool drawn = false;
    CBenchUhr uhr;
    std::function<void(TBenchZeit)> done;
    unsigned serial = 0;  // tells the watches apart for their time limit
};
CWatch g_watch;

gboolean OnIdleAfterDrawing(gpointer)
{
    if (g_watch.armed && g_watch.drawn) {
        g_watch.armed = false;
        Mark("end");
        const TBenchZeit t = g_watch.uhr.Stop();
        auto done = std::move(g_watch.done);
        done(t);
    }
    return G_SOURCE_REMOVE;
}

gboolean OnDrawn(void* widget, void*, gpointer)
{
    if (g_watch.armed && g_watch.ready && widget == g_watch.window && !g_watch.drawn) {
        g_watch.drawn = true;
        g_idle_add_full(G_PRIORITY_LOW + 10, OnIdleAfterDrawing, nullptr, nullptr);
    }
    return FALSE;
}

gboolean OnMapped(GSignalInvocationHint*, guint, const GValue* params, gpointer)
{
    GObject* object = static_cast<GObject*>(g_value_get_object(&params[0]));
    if (!IsToplevelWindow(object))
        return TRUE;
    if (!g_object_get_data(object, "zirbo-bench")) {
        g_object_set_data(object, "zirbo-bench", GINT_TO_POINTER(1));
        g_signal_connect_after(object, "draw", G_CALLBACK(OnDrawn), nullptr);
    }
    if (g_watch.armed && !g_watch.window && !g_watch.title.empty() && WindowTitle(object).starts_with(g_watch.title))
        g_watch.window = object;
    return TRUE;
}

void WatchTheScreen()
{
    static const bool hooked = [] {
        const GType widgetType = Gtk<GType (*)()>("gtk_widget_get_type")();
        g_signal_add_emission_hook(g_signal_lookup("map", widgetType), 0, OnMapped, nullptr, nullptr);
        return true;
    }();
    (void)hooked;
}

void After(int ms, std::function<void()> fn);

// The watch just armed gives up when its window is not on the screen,
// drawn, within the time limit.
void LimitWatch(const std::string& what)
{
    static unsigned s_serial = 0;
    const unsigned serial = ++s_serial;
    g_watch.serial = serial;
    After(kWaitLimitMs, [serial, what] {
        if (g_watch.armed && g_watch.serial == serial)
            GiveUp(what);
    });
}

// Starts the clock, runs trigger() and calls done with the time once the
// window with the title is on the screen, drawn, and the toolkit idle.
void TimeWindow(const std::string& title, const std::function<void()>& trigger, std::function<void(TBenchZeit)> done)
{
    g_watch = CWatch{};
    g_watch.title = title;
    g_watch.done = std::move(done);
    g_watch.armed = true;
    LimitWatch("the window \"" + title + "\"");
    Mark("start");
    trigger();
}

// The same for a window already shown: its next drawing after trigger()
// (which runs its command to the end) counts.
void TimeRedrawing(void* window, const std::function<void()>& trigger, std::function<void(TBenchZeit)> done)
{
    g_watch = CWatch{};
    g_watch.window = window;
    g_watch.ready = false;
    g_watch.done = std::move(done);
    g_watch.armed = true;
    LimitWatch("the redrawing of a shown window");
    Mark("start");
    trigger();
    g_watch.ready = true;
}

// fn from the toolkit's loop (whichever loop runs), after ms.
void After(int ms, std::function<void()> fn)
{
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, static_cast<guint>(ms),
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(fn)),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// fn once cond holds (looked at every 10 ms; only between timed stretches);
// what the run waits for gives up after the time limit.
void When(std::function<bool()> cond, std::function<void()> fn, std::string what = "a state of the program",
          std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now())
{
    After(10, [cond = std::move(cond), fn = std::move(fn), what = std::move(what), since]() mutable {
        if (cond())
            fn();
        else if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(kWaitLimitMs))
            GiveUp(what);
        else
            When(std::move(cond), std::move(fn), std::move(what), since);
    });
}

wxWindow* WxWindowOf(void* gtkWindow)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetHandle() == gtkWindow)
            return w;
    return nullptr;
}

// The program's main window: the first frame with a menu bar.
wxFrame* ProgramMainWindow()
{
    static wxFrame* main = nullptr;
    if (!main)
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxFrame*>(w); frame && frame->GetMenuBar() && !main)
                main = frame;
    return main;
}

// The window the program's next dialog stands over: its modal dialog shown
// last, else the main window.
wxWindow* ModalWindow()
{
    wxWindow* modal = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dlg = dynamic_cast<wxDialog*>(w); dlg && dlg->IsModal() && dlg->IsShown())
            modal = dlg;
    return modal ? modal : ProgramMainWindow();
}

// Whether the toolkit window is still on the screen (compared, never read:
// it may be gone).
bool IsOnScreen(void* window)
{
    static const auto toplevels = Gtk<GList* (*)()>("gtk_window_list_toplevels");
    static const auto mapped = Gtk<gboolean (*)(void*)>("gtk_widget_get_mapped");
    GList* list = toplevels();
    bool found = false;
    for (GList* it = list; it && !found; it = it->next)
        found = it->data == window && mapped(it->data);
    g_list_free(list);
    return found;
}

CWxPreviewWindow* ShownPreview()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<CWxPreviewWindow*>(w); preview && preview->IsShown())
            return preview;
    return nullptr;
}

// ---- a bare dialog ---------------------------------------------------------------------------
//
// What a bare program builds: a widget of a kind, its place, texts, items,
// list rows and tabs, and its children; taken from the program's widgets.

struct TBare {
    enum Kind {
        Panel,
        Button,
        Check,
        Radio,
        Box,
        Text,
        Static,
        Choice,
        Combo,
        ListBox,
        List,
        Notebook,
        Spin,
        Date,
        Gauge
    };
    Kind kind = Panel;
    wxRect rect;
    long style = 0;
    wxString label;
    wxArrayString items;
    int selection = -1;
    bool enabled = true;
    bool shown = true;
    int check = 0;
    std::vector<std::pair<wxString, int>> columns;  // a list's headings and widths
    std::vector<std::vector<wxString>> rows;
    std::vector<bool> selected;
    std::vector<wxString> tabs;  // a notebook's; its children are the pages
    std::vector<TBare> children;
};

TBare Snapshot(wxWindow* w)
{
    TBare b;
    b.rect = w->IsTopLevel() ? wxRect(wxPoint(), w->GetClientSize()) : w->GetRect();
    b.style = w->GetWindowStyleFlag();
    b.enabled = w->IsThisEnabled();
    b.shown = w->IsShown();
    b.label = w->GetLabel();
    if (auto* nb = dynamic_cast<wxNotebook*>(w)) {
        b.kind = TBare::Notebook;
        for (size_t i = 0; i < nb->GetPageCount(); ++i) {
            b.tabs.push_back(nb->GetPageText(i));
            b.children.push_back(Snapshot(nb->GetPage(i)));
            b.children.back().shown = true;  // the notebook shows its pages itself
        }
        b.selection = nb->GetSelection();
        return b;
    }
    if (auto* list = dynamic_cast<wxListCtrl*>(w)) {
        b.kind = TBare::List;
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(c, column);
            b.columns.emplace_back(column.GetText(), list->GetColumnWidth(c));
        }
        for (long i = 0; i < list->GetItemCount(); ++i) {
            b.rows.emplace_back();
            for (int c = 0; c < list->GetColumnCount(); ++c)
                b.rows.back().push_back(list->GetItemText(i, c));
            b.selected.push_back(list->GetItemState(i, wxLIST_STATE_SELECTED) != 0);
        }
    } else if (auto* date = dynamic_cast<wxComboCtrl*>(w)) {
        b.kind = TBare::Date;  // the program's date picker
        b.label = date->GetValue();
    } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        b.kind = TBare::Combo;
        b.items = combo->GetStrings();
        b.label = combo->GetValue();
    } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
        b.kind = TBare::Choice;
        b.items = choice->GetStrings();
        b.selection = choice->GetSelection();
    } else if (auto* listBox = dynamic_cast<wxListBox*>(w)) {
        b.kind = TBare::ListBox;
        b.items = listBox->GetStrings();
    } else if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
        b.kind = TBare::Text;
        b.label = text->GetValue();
    } else if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        b.kind = TBare::Check;
        b.check = check->Get3StateValue();
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        b.kind = TBare::Radio;
        b.check = radio->GetValue();
    } else if (dynamic_cast<wxStaticBox*>(w)) {
        b.kind = TBare::Box;
    } else if (dynamic_cast<wxButton*>(w)) {
        b.kind = TBare::Button;
    } else if (dynamic_cast<wxStaticText*>(w)) {
        b.kind = TBare::Static;
    } else if (dynamic_cast<wxSpinButton*>(w)) {
        b.kind = TBare::Spin;
    } else if (dynamic_cast<wxGauge*>(w)) {
        b.kind = TBare::Gauge;
    } else {
        for (wxWindow* child : w->GetChildren())
            if (!child->IsTopLevel())
                b.children.push_back(Snapshot(child));
    }
    return b;
}

wxWindow* BuildBare(const TBare& b, wxWindow* parent)
{
    const wxPoint pos = b.rect.GetPosition();
    const wxSize size = b.rect.GetSize();
    wxWindow* w = nullptr;
    switch (b.kind) {
    case TBare::Panel:
        w = new wxPanel(parent, wxID_ANY, pos, size);
        break;
    case TBare::Button:
        w = new wxButton(parent, wxID_ANY, b.label, pos, size);
        break;
    case TBare::Check: {
        auto* check = new wxCheckBox(parent, wxID_ANY, b.label, pos, size,
                                     b.style & (wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER));
        check->Set3StateValue(static_cast<wxCheckBoxState>(b.check));
        w = check;
        break;
    }
    case TBare::Radio: {
        auto* radio = new wxRadioButton(parent, wxID_ANY, b.label, pos, size, b.style & wxRB_GROUP);
        if (b.check)
            radio->SetValue(true);
        w = radio;
        break;
    }
    case TBare::Box:
        w = new wxStaticBox(parent, wxID_ANY, b.label, pos, size);
        break;
    case TBare::Text:
        w = new wxTextCtrl(parent, wxID_ANY, b.label, pos, size,
                           b.style & (wxTE_MULTILINE | wxTE_PASSWORD | wxTE_READONLY));
        break;
    case TBare::Static:
        w = new wxStaticText(parent, wxID_ANY, b.label, pos, size, wxST_NO_AUTORESIZE);
        break;
    case TBare::Choice: {
        auto* choice = new wxChoice(parent, wxID_ANY, pos, wxSize(size.x, -1), b.items);
        choice->SetSelection(b.selection);
        w = choice;
        break;
    }
    case TBare::Combo:
        w = new wxComboBox(parent, wxID_ANY, b.label, pos, wxSize(size.x, -1), b.items);
        break;
    case TBare::ListBox:
        w = new wxListBox(parent, wxID_ANY, pos, size, b.items);
        break;
    case TBare::List: {
        auto* list = new wxListCtrl(parent, wxID_ANY, pos, size, wxLC_REPORT | (b.style & wxLC_SINGLE_SEL));
        for (size_t c = 0; c < b.columns.size(); ++c)
            list->InsertColumn(static_cast<long>(c), b.columns[c].first, wxLIST_FORMAT_LEFT, b.columns[c].second);
        for (size_t i = 0; i < b.rows.size(); ++i) {
            const long row = static_cast<long>(i);
            list->InsertItem(row, b.rows[i].empty() ? wxString() : b.rows[i][0]);
            for (size_t c = 1; c < b.rows[i].size(); ++c)
                list->SetItem(row, static_cast<int>(c), b.rows[i][c]);
            if (b.selected[i])
                list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
        w = list;
        break;
    }
    case TBare::Notebook: {
        auto* nb = new wxNotebook(parent, wxID_ANY, pos, size);
        for (size_t i = 0; i < b.children.size(); ++i)
            nb->AddPage(BuildBare(b.children[i], nb), b.tabs[i], static_cast<int>(i) == b.selection);
        w = nb;
        break;
    }
    case TBare::Spin:
        w = new wxSpinButton(parent, wxID_ANY, pos, size, b.style & (wxSP_HORIZONTAL | wxSP_VERTICAL));
        break;
    case TBare::Date: {
        wxDateTime date;
        date.ParseFormat(b.label, "%d.%m.%Y");
        w = new wxDatePickerCtrl(parent, wxID_ANY, date, pos, wxSize(size.x, -1), wxDP_DROPDOWN | wxDP_ALLOWNONE);
        break;
    }
    case TBare::Gauge:
        w = new wxGauge(parent, wxID_ANY, 100, pos, size);
        break;
    }
    if (!b.enabled)
        w->Enable(false);
    if (!b.shown)
        w->Hide();
    if (b.kind != TBare::Notebook)
        for (const TBare& child : b.children)
            BuildBare(child, w);
    return w;
}

// One turn of a bare dialog: built and shown modally (over the program's
// window that is active now, as the program's dialog is) until the watch
// sees it drawn and the toolkit idle.
TBenchZeit BareDialog(const TBare& dialog, wxWindow* parent)
{
    TBenchZeit result;
    g_watch = CWatch{};
    g_watch.title = std::string(dialog.label.utf8_str());
    Mark("start");
    auto* dlg = new wxDialog(parent, wxID_ANY, dialog.label, wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_DIALOG_STYLE | (dialog.style & wxRESIZE_BORDER));
    g_watch.done = [&result, dlg](TBenchZeit t) {
        result = t;
        dlg->EndModal(wxID_CANCEL);
    };
    g_watch.armed = true;
    LimitWatch("the bare dialog \"" + g_watch.title + "\"");
    dlg->SetClientSize(dialog.rect.GetSize());
    for (const TBare& child : dialog.children)
        BuildBare(child, dlg);
    dlg->ShowModal();
    dlg->Destroy();
    return result;
}

// ---- the bare print and file dialogs ---------------------------------------------------------

class CBarePrintout : public wxPrintout {
public:
    explicit CBarePrintout(int pages) : wxPrintout("Auszahlungsnachweis"), m_pages(pages) {}
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override
    {
        *minPage = *fromPage = 1;
        *maxPage = *toPage = m_pages;
    }
    bool HasPage(int page) override { return page >= 1 && page <= m_pages; }
    bool OnPrintPage(int) override { return true; }

private:
    int m_pages;
};

// Arms the watch for a toolkit dialog with the title: its time goes to
// result, and the dialog is answered with "Abbrechen" once it is on the
// screen.
void WatchToolkitDialog(const std::string& title, TBenchZeit& result)
{
    g_watch = CWatch{};
    g_watch.title = title;
    Mark("start");
    g_watch.done = [&result](TBenchZeit t) {
        result = t;
        void* window = g_watch.window;
        After(10, [window] { CancelToolkitDialog(window); });
    };
    g_watch.armed = true;
    LimitWatch("the bare side's toolkit dialog \"" + title + "\"");
}

// The print dialog as wxPrinter shows it for a printout.
TBenchZeit BarePrintDialog(const std::string& title, wxWindow* parent)
{
    TBenchZeit result;
    WatchToolkitDialog(title, result);
    wxPrintDialogData data;
    data.EnablePageNumbers(true);
    data.EnablePrintToFile(true);
    wxPrinter printer(&data);
    CBarePrintout printout(3);
    printer.Print(parent, &printout, true);
    return result;
}

TBenchZeit BareFileDialog(const std::string& title, const std::string& folder, wxWindow* parent)
{
    TBenchZeit result;
    WatchToolkitDialog(title, result);
    wxFileDialog dlg(parent, wxString::FromUTF8(title.c_str()), wxString::FromUTF8(folder.c_str()), wxEmptyString,
                     "zirbo Datenbanken (*.zirbo, *.qdl)|*.zirbo;*.qdl|Alle Dateien (*.*)|*.*",
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dlg.ShowModal();
    return result;
}

// ---- the bare open of a file -----------------------------------------------------------------

struct TBareMenu {
    wxString label;
    std::vector<std::pair<wxString, bool>> items;  // label (empty: separator), enabled
    std::vector<TBareMenu> popups;                 // the items that open a popup, in order
    std::vector<int> order;                        // per item: -1 a plain item, else its popup
};

TBareMenu SnapshotMenu(const wxString& label, wxMenu* menu)
{
    TBareMenu m;
    m.label = label;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu()) {
            m.order.push_back(static_cast<int>(m.popups.size()));
            m.popups.push_back(SnapshotMenu(item->GetItemLabel(), item->GetSubMenu()));
        } else {
            m.order.push_back(-1);
            m.items.emplace_back(item->IsSeparator() ? wxString() : item->GetItemLabel(), item->IsEnabled());
        }
    }
    return m;
}

wxMenu* BuildMenu(const TBareMenu& m)
{
    auto* menu = new wxMenu;
    size_t item = 0;
    for (int entry : m.order) {
        if (entry >= 0) {
            menu->AppendSubMenu(BuildMenu(m.popups[static_cast<size_t>(entry)]),
                                m.popups[static_cast<size_t>(entry)].label);
        } else if (m.items[item].first.empty()) {
            menu->AppendSeparator();
            ++item;
        } else {
            wxMenuItem* added = menu->Append(wxID_ANY, m.items[item].first);
            added->Enable(m.items[item].second);
            ++item;
        }
    }
    return menu;
}

// What the program's main window shows for an open file.
struct TBareMainWindow {
    wxString title;
    std::vector<TBareMenu> menus;
    std::vector<wxString> status;
};

TBareMainWindow SnapshotMainWindow(wxFrame* frame)
{
    TBareMainWindow w;
    w.title = frame->GetTitle();
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        w.menus.push_back(SnapshotMenu(bar->GetMenuLabel(i), bar->GetMenu(i)));
    if (wxStatusBar* status = frame->GetStatusBar())
        for (int i = 0; i < status->GetFieldsCount(); ++i)
            w.status.push_back(status->GetStatusText(i));
    return w;
}

// The rows a program needs to show an open file: the file's password, its
// version, the user, the company (name and payroll month) and the options.
void BareReadFile(CBareConnection& db)
{
    sqlite3_stmt* stmt = db.Prepare("SELECT Name, Value FROM zirbo_Meta WHERE Name IN ('PwdSalt', 'PwdDigest')");
    std::string salt, digest;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const unsigned char* value = sqlite3_column_text(stmt, 1);
        (name == "PwdSalt" ? salt : digest) = value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(stmt);
    if (!digest.empty() && DaoPasswordDigest(salt, kFixturePassword) != digest)
        throw std::runtime_error("the bare side's password does not open the file");
    for (const char* sql :
         {"SELECT * FROM Version", "SELECT * FROM Benutzer", "SELECT * FROM Firma", "SELECT * FROM Optionen"}) {
        stmt = db.Prepare(sql);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_finalize(stmt);
    }
}

// ---- the program -----------------------------------------------------------------------------

// The wx host of the program, with the message boxes answered (Yes, OK) and
// kept: a box would otherwise wait for a user.
class CBenchHost : public CWxHost {
public:
    int MessageBox(CWnd*, const std::string& text, const std::string&, UINT type, UINT) override
    {
        messages.push_back(text);
        const UINT buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    std::vector<std::string> messages;
};

// The small employer of the file: one establishment in Graz, the insurer's
// account, six salaried employees with a child each and the salary as their
// automatic wage type.
void SeedEmployer(const std::string& path)
{
    CDBDatabase db;
    if (!db.OpenDatabase(path, kFixturePassword, FALSE))
        throw std::runtime_error("no bench file");
    const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Graz"}, {"Bundesland", "5"}});
    const LONG betrieb = InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", N(gemeinde)}});
    const LONG kassa = InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
    const LONG konto =
        InsertRecord(db, DBID_KASSADGKONTO,
                     {{"Bezeichnung", "ÖGK Steiermark"}, {"DGKontoNr", "123456"}, {"KassaNr", N(kassa)}});
    LONG gehalt = 0;
    {
        CDBData lohnart(DBID_LOHNART, &db);
        for (BOOL ok = lohnart.MoveFirst(); ok && !lohnart.IsEOF() && !gehalt; ok = lohnart.MoveNext())
            if (lohnart.FindField("Nr")->FormatPlain() == "100")
                gehalt = static_cast<LONG>(std::stol(lohnart.FindField("LohnartNr")->FormatPlain()));
    }
    if (!gehalt)
        throw std::runtime_error("no wage type 100 in the new file");
    const char* const names[] = {"Huber", "Berger", "Gruber", "Wagner", "Pichler", "Moser"};
    for (int i = 0; i < 6; ++i) {
        const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                     {{"Nr", N(i + 1)},
                                      {"Nachname", names[i]},
                                      {"Vorname", "Anna"},
                                      {"Geburtsdatum", "15.05.1985"},
                                      {"BetriebNr", N(betrieb)},
                                      {"GemeindeArbeitsstaetteNr", N(gemeinde)},
                                      {"KassaDGKontoNr", N(konto)},
                                      {"Strasse", "Hauptstraße"},
                                      {"Hausnummer", "5"},
                                      {"PLZ", "8010"},
                                      {"Ort", "Graz"},
                                      {"Staat", "1"},
                                      {"Angestellter", "1"},
                                      {"Monatsentgelt", "3000,00"},
                                      {"SVGruppe", "20000007"},
                                      {"Beschaeftigungsgruppe", "20000007"},
                                      {"AutoAbrechnung", "J"},
                                      {"SZAnspruch", "J"},
                                      {"DB", "J"},
                                      {"DZ", "1"},
                                      {"KommSt", "J"},
                                      {"LStTyp", "0"}});
        InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", N(dn)}, {"Eintritt", "01.03.2015"}});
        TRecordValues wage = {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(gehalt)}, {"Betrag", "3000,00"}};
        for (const char* month : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
            wage.push_back({month, "J"});
        InsertRecord(db, DBID_AUTOLOHNART, wage);
        InsertRecord(db, DBID_ANGEHOERIGER,
                     {{"DienstnehmerNr", N(dn)},
                      {"Nachname", names[i]},
                      {"Vorname", "Lena"},
                      {"Grad", "1"},
                      {"Geburtsdatum", "12.04.2015"}});
    }
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    db.Close();
}

// The automatic payroll of January to June through the program, each month
// closed before the next one.
void RunPayrollToJune(const std::string& path)
{
    constexpr int kMonths = 6;
    std::vector<LONG> employments;
    {
        CBareConnection file(path, true);
        sqlite3_stmt* stmt = file.Prepare("SELECT EinAustrittNr FROM EinAustritt ORDER BY EinAustrittNr");
        while (sqlite3_step(stmt) == SQLITE_ROW)
            employments.push_back(static_cast<LONG>(-1 - sqlite3_column_int64(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    for (int month = 1; month <= kMonths; ++month) {
        GetQDLohnApp()->SetCurrentPeriod(CDateTime(2026, month, 1));
        if (!AbrechnenAlle(employments))
            throw std::runtime_error("the payroll of month " + N(month) + " failed");
        if (month < kMonths && !DoMonatsabschluss(CDateTime(2026, month, 1), TRUE))
            throw std::runtime_error("month " + N(month) + " not closed");
    }
}

// A row of the closing table: the pairs of turns of one dialog.
struct CRow {
    std::string measure;
    CBenchTurns cpu, wall;
};

// The script of the run: steps that each call their continuation when done,
// run from the toolkit's loop (the program's dialogs are modal; a step may
// run inside one).
class CScript {
public:
    using Step = std::function<void(std::function<void()> next)>;
    void Add(Step step) { m_steps.push_back(std::move(step)); }
    void Run()
    {
        if (m_steps.empty())
            return;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step([this] { After(20, [this] { Run(); }); });
    }

private:
    std::deque<Step> m_steps;
};

CDialog* TopDialog()
{
    return CMessageQueue::Get().GetTopModal();
}

// Closes the program's top dialog (as its Cancel path) and goes on once it is gone.
void CloseTop(CScript& script)
{
    script.Add([](std::function<void()> next) {
        CDialog* dlg = TopDialog();
        dlg->PostMessage(WM_CLOSE);
        When([dlg] { return TopDialog() != dlg; }, next, "the end of the dialog \"" + dlg->GetWindowText() + "\"");
    });
}

void SelectFirstRow(CScript& script)
{
    script.Add([](std::function<void()> next) {
        if (auto* list = dynamic_cast<CListCtrl*>(TopDialog()->GetDlgItem(IDC_DB_LIST)))
            list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        next();
    });
}

// Pairs of turns of a data dialog: the program's (the command sent to the
// target, the dialog closed again) and the bare one's.
void DialogTurns(CScript& script, CRow& row, std::function<CWnd*()> target, UINT command, const std::string& title)
{
    auto bare = std::make_shared<TBare>();
    for (int turn = 0; turn < Turns(); ++turn) {
        script.Add([&row, target, command, title, bare](std::function<void()> next) {
            CWnd* to = target();
            TimeWindow(
                title, [to, command] { to->PostMessage(WM_COMMAND, command); },
                [&row, bare, title, next](TBenchZeit program) {
                    if (bare->children.empty())
                        if (wxWindow* shown = WxWindowOf(g_watch.window))
                            *bare = Snapshot(shown);
                    // The bare turn waits until the program's dialog is gone.
                    CDialog* dlg = TopDialog();
                    dlg->PostMessage(WM_CLOSE);
                    When([dlg] { return TopDialog() != dlg; },
                         [&row, bare, program, next] {
                             wxWindow* parent = ModalWindow();
                             After(20, [&row, bare, program, parent, next] {
                                 const TBenchZeit plain = BareDialog(*bare, parent);
                                 row.cpu.Add(program.Cpu, plain.Cpu);
                                 row.wall.Add(program.Wand, plain.Wand);
                                 next();
                             });
                         },
                         "the end of the dialog \"" + title + "\"");
                });
        });
    }
}

// A dialog of a row: what the row calls it, and the start of its title.
struct TDialog {
    const char* what;
    const char* title;
};

using RowMaker = std::function<CRow&(const std::string& measure)>;

std::string Measure(const TDialog& dialog)
{
    return "dialog: " + std::string(dialog.what) + " \"" + dialog.title + "\"";
}

// A list dialog of a menu command and the record dialog of its first row.
void ListAndRecord(CScript& script, const RowMaker& row, CWnd& frame, UINT command, const TDialog& list,
                   const TDialog& record)
{
    if (Wanted(Measure(list)))
        DialogTurns(
            script, row(Measure(list)), [&frame]() -> CWnd* { return &frame; }, command, list.title);
    if (!Wanted(Measure(record)))
        return;
    script.Add([&frame, command](std::function<void()> next) {
        frame.PostMessage(WM_COMMAND, command);
        When([] { return TopDialog() != nullptr; }, next, "the list dialog of a command");
    });
    SelectFirstRow(script);
    DialogTurns(
        script, row(Measure(record)), []() -> CWnd* { return TopDialog(); }, IDC_DB_EDIT, record.title);
    CloseTop(script);
}

void BM_DialogOpening(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_reports_wx";
    static char* argv[] = {name, nullptr};
    UseOwnDesktopFolders();
    // The toolkit's pickers keep their settings in memory (no session bus).
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    if (!std::getenv("DISPLAY") || !WxInitialize(argc, argv)) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    WatchTheScreen();
    std::vector<std::unique_ptr<CRow>> rows;
    RowMaker row = [&rows](const std::string& measure) -> CRow& {
        rows.push_back(std::make_unique<CRow>());
        rows.back()->measure = measure;
        return *rows.back();
    };
    std::string failure;
    for (auto _ : state) {
        CBenchHost host;
        SetHost(&host);
        {
            CProgramRun program;
            program.SetViewMaker(MakeMainView);
            SeedEmployer(program.DatabasePath());
            CScript script;
            const int exitCode = program.Run(
                [](CWnd&) {},
                [&](CMainDoc* doc, CWnd& frame) {
                    try {
                        RunPayrollToJune(program.DatabasePath());
                    } catch (const std::exception& e) {
                        failure = e.what();
                        frame.PostMessage(WM_COMMAND, kExit);
                        return;
                    }
                    host.messages.clear();

                    // The employees, the wage types and the manual payroll of June:
                    // each list, then the record of its first row from its
                    // "Bearbeiten".
                    ListAndRecord(script, row, frame, 40205, {"employee list", "Dienstnehmer-Stamm bearbeiten"},
                                  {"employee record", "Dienstnehmer bearbeiten"});
                    ListAndRecord(script, row, frame, 40201, {"wage-type list", "Lohnart-Stamm bearbeiten"},
                                  {"wage-type record", "Lohnart bearbeiten"});
                    ListAndRecord(script, row, frame, 40303, {"manual payroll list", "Manuelle Abrechnung"},
                                  {"payroll record", "Abrechnung bearbeiten"});

                    // The payslips of June in the preview, whose "Drucken…" shows
                    // the toolkit's print dialog (answered "Abbrechen").
                    const std::string printMeasure = "dialog: print dialog from the preview";
                    CRow& print = row(printMeasure);
                    for (int turn = 0; turn < Turns() && Wanted(printMeasure); ++turn) {
                        script.Add([&frame, &host](std::function<void()> next) {
                            frame.PostMessage(WM_COMMAND, ID_AUSZAHLUNGSNACHWEIS);
                            // The record selection: a clerk marks every
                            // employee ("Alle") and prints ("Drucken", which
                            // the marks enable).
                            When(
                                [&host] {
                                    return TopDialog() && TopDialog()->GetDlgItem(IDC_DB_MARK_ALL) &&
                                           CWxDriver(host).HasWidget(*TopDialog());
                                },
                                [&host, next] {
                                    CDialog* selection = TopDialog();
                                    CWxDriver(host).UserClick(*selection->GetDlgItem(IDC_DB_MARK_ALL));
                                    When(
                                        [selection] {
                                            return TopDialog() != selection ||
                                                   selection->GetDlgItem(IDOK)->IsWindowEnabled();
                                        },
                                        [&host, selection, next] {
                                            if (TopDialog() == selection)
                                                CWxDriver(host).UserClick(*selection->GetDlgItem(IDOK));
                                            When([] { return ShownPreview() != nullptr; }, next,
                                                 "the preview of the payslips");
                                        },
                                        "\"Drucken\" of the record selection enabled after \"Alle\"");
                                },
                                "the payslips' record selection");
                        });
                        script.Add([&print](std::function<void()> next) {
                            wxButton* button = ShownPreview()->Button(AFX_ID_PREVIEW_PRINT);
                            TimeWindow(
                                "Drucken",
                                [button] {
                                    auto* click = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
                                    click->SetEventObject(button);
                                    button->GetEventHandler()->QueueEvent(click);
                                },
                                [&print, next](TBenchZeit program) {
                                    void* window = g_watch.window;
                                    After(10, [window] { CancelToolkitDialog(window); });
                                    // The job ends with the dialog; a preview still
                                    // shown is closed.
                                    When([window] { return !IsOnScreen(window); },
                                         [] {
                                             if (CWxPreviewWindow* preview = ShownPreview())
                                                 preview->Close();
                                         },
                                         "the end of the print dialog");
                                    When([window] { return !IsOnScreen(window) && !ShownPreview() && !TopDialog(); },
                                         [&print, program, next] {
                                             const TBenchZeit plain = BarePrintDialog("Drucken", ProgramMainWindow());
                                             print.cpu.Add(program.Cpu, plain.Cpu);
                                             print.wall.Add(program.Wand, plain.Wand);
                                             When([] { return !TopDialog(); }, next, "the end of the print job");
                                         },
                                         "the end of the print job and its preview");
                                });
                        });
                    }

                    // "Datei → Öffnen…": the file dialog (answered "Abbrechen").
                    const std::string chooserMeasure = "dialog: file dialog of \"Datei -> Öffnen...\"";
                    CRow& chooser = row(chooserMeasure);
                    for (int turn = 0; turn < Turns() && Wanted(chooserMeasure); ++turn)
                        script.Add([&frame, &chooser, doc](std::function<void()> next) {
                            TimeWindow(
                                "Datenbank öffnen", [&frame] { frame.PostMessage(WM_COMMAND, ID_OPEN_DATABASE); },
                                [&chooser, doc, next](TBenchZeit program) {
                                    void* window = g_watch.window;
                                    After(10, [window] { CancelToolkitDialog(window); });
                                    After(200, [&chooser, doc, program, next] {
                                        const std::string folder =
                                            std::filesystem::path(doc->GetDatabasePath()).parent_path().string();
                                        const TBenchZeit plain =
                                            BareFileDialog("Datenbank öffnen", folder, ProgramMainWindow());
                                        chooser.cpu.Add(program.Cpu, plain.Cpu);
                                        chooser.wall.Add(program.Wand, plain.Wand);
                                        After(200, next);
                                    });
                                });
                        });

                    // The file opened again from the recent files (after "Datei →
                    // Schließen") to the main window ready.
                    const std::string openMeasure = "file open: recent file to the main window ready";
                    CRow& open = row(openMeasure);
                    auto mainWindow = std::make_shared<TBareMainWindow>();
                    auto bareFrame = std::make_shared<wxFrame*>(nullptr);
                    for (int turn = 0; turn < Turns() && Wanted(openMeasure); ++turn)
                        script.Add([&frame, &open, doc, mainWindow, bareFrame,
                                    path = program.DatabasePath()](std::function<void()> next) {
                            frame.PostMessage(WM_COMMAND, ID_CLOSE_DATABASE);
                            When([doc] { return !doc->IsDatabaseOpen(); },
                                 [&frame, &open, doc, mainWindow, bareFrame, path, next] {
                                     ProgramMainWindow()->Raise();
                                     TimeRedrawing(
                                         ProgramMainWindow()->GetHandle(),
                                         [&frame] { frame.SendMessage(WM_COMMAND, ID_FILE_MRU_FIRST); },
                                         [&open, doc, mainWindow, bareFrame, path, next](TBenchZeit program) {
                                             if (!doc->IsDatabaseOpen())
                                                 throw std::runtime_error("the file did not open again");
                                             if (mainWindow->menus.empty())
                                                 *mainWindow = SnapshotMainWindow(ProgramMainWindow());
                                             if (!*bareFrame) {
                                                 *bareFrame = new wxFrame(nullptr, wxID_ANY, "zirbo", wxPoint(0, 0),
                                                                          ProgramMainWindow()->GetSize());
                                                 (*bareFrame)
                                                     ->CreateStatusBar(static_cast<int>(mainWindow->status.size()));
                                                 (*bareFrame)->Show();
                                             }
                                             When([bareFrame] { return (*bareFrame)->IsShownOnScreen(); },
                                                  [&open, mainWindow, bareFrame, path, program, next] {
                                                      wxFrame* bare = *bareFrame;
                                                      bare->Raise();
                                                      After(100, [&open, mainWindow, bare, path, program, next] {
                                                          auto file =
                                                              std::make_shared<std::unique_ptr<CBareConnection>>();
                                                          TimeRedrawing(
                                                              bare->GetHandle(),
                                                              [bare, mainWindow, file, path] {
                                                                  *file = std::make_unique<CBareConnection>(path);
                                                                  BareReadFile(**file);
                                                                  bare->SetTitle(mainWindow->title);
                                                                  auto* menus = new wxMenuBar;
                                                                  for (const TBareMenu& menu : mainWindow->menus)
                                                                      menus->Append(BuildMenu(menu), menu.label);
                                                                  bare->SetMenuBar(menus);
                                                                  for (size_t i = 0; i < mainWindow->status.size(); ++i)
                                                                      bare->SetStatusText(mainWindow->status[i],
                                                                                          static_cast<int>(i));
                                                              },
                                                              [&open, program, file, next](TBenchZeit plain) {
                                                                  open.cpu.Add(program.Cpu, plain.Cpu);
                                                                  open.wall.Add(program.Wand, plain.Wand);
                                                                  file->reset();
                                                                  next();
                                                              });
                                                      });
                                                  },
                                                  "the bare main window on the screen");
                                         });
                                 },
                                 "the end of the file after \"Datei -> Schließen\"");
                        });
                    script.Add([bareFrame](std::function<void()> next) {
                        if (*bareFrame)
                            (*bareFrame)->Destroy();
                        next();
                    });
                    script.Add([&frame](std::function<void()>) { frame.PostMessage(WM_COMMAND, kExit); });
                    script.Run();
                });
            if (exitCode != 0 && failure.empty())
                failure = "the program ended with " + N(exitCode);
        }
        SetHost(nullptr);
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    std::string label;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CRow& r = *rows[i];
        if (r.cpu.Count() == 0)
            continue;
        BenchTableRow(r.measure, r.cpu, kGoal);
        state.counters["wall_ms_" + N(static_cast<long long>(i + 1))] = r.wall.MedianProgram() * 1e3;
        state.counters["bare_wall_ms_" + N(static_cast<long long>(i + 1))] = r.wall.MedianBare() * 1e3;
        label += r.measure + ": " + r.cpu.Text() + "; ";
    }
    state.SetLabel("CPU ms, program/bare: " + label);
}

}  // namespace

BENCHMARK(BM_DialogOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
