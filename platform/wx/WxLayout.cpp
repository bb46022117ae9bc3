// What the toolkit needs of each control (the layout measures the model's
// controls with it) and the insets of tab pages.
#include "platform/wx/WxHostImpl.h"

#include "platform/wx/WxDatePicker.h"
#include "platform/wx/WxMonthGrid.h"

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

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The toolkit's controls at the height of a dialog on the desktop the
// templates were made for: the default theme's generous inner margins
// would make a page of thirty fields taller than a notebook's screen.
constexpr const char kCompactControls[] =
    "button { min-height: 0; padding-top: 2px; padding-bottom: 2px; }\n"
    "entry, spinbutton, combobox button { min-height: 0; padding-top: 1px; padding-bottom: 1px; }\n"
    "entry { padding-left: 3px; padding-right: 3px; }\n"
    "checkbutton, radiobutton { padding-top: 1px; padding-bottom: 1px; }\n"
    "notebook > header > tabs > tab { min-height: 0; padding-top: 3px; padding-bottom: 3px; }\n";

// The sample a control is measured on: the kinds whose size does not depend
// on their text (an edit, a combo box) are measured once, the first time a
// dialog asks for one.
std::string SampleKey(const std::string& className, DWORD style)
{
    if (className == "Edit")
        return (style & ES_MULTILINE) ? "Edit multi" : "Edit";
    if (className == "ComboBox" || className == "ComboLBox")
        return (style & 0x3) == CBS_DROPDOWNLIST ? "ComboBox list" : "ComboBox";
    return className;
}

// The desktop's font at the size of the dialog font the templates were made
// for (9 points), when it is larger: a page of the entry/exit record holds
// seventy fields in three columns, which at a 10-point font are wider than a
// notebook's screen. The family stays the desktop's.
void UseDialogFontSize()
{
    constexpr int kDialogPoints = 9;
    using GetSettings = void* (*)();
    using Property = void (*)(void* object, const char* name, ...);
    using Free = void (*)(void* memory);
    auto getSettings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    auto getProperty = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_get"));
    auto setProperty = reinterpret_cast<Property>(dlsym(RTLD_DEFAULT, "g_object_set"));
    auto release = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    void* settings = getSettings ? getSettings() : nullptr;
    if (!settings || !getProperty || !setProperty || !release)
        return;
    char* name = nullptr;
    getProperty(settings, "gtk-font-name", &name, nullptr);
    const std::string font = name ? name : "";
    release(name);
    // "Family [Style] Size"
    const size_t blank = font.find_last_of(' ');
    if (blank == std::string::npos)
        return;
    const int points = std::atoi(font.c_str() + blank + 1);
    if (points > kDialogPoints)
        setProperty(settings, "gtk-font-name", (font.substr(0, blank + 1) + std::to_string(kDialogPoints)).c_str(),
                    nullptr);
}

}  // namespace

// The style sheet and the font go to the toolkit the program already runs
// on; its functions are looked up in the process, so nothing more is linked.
void UseCompactControls()
{
    UseDialogFontSize();
    using NewProvider = void* (*)();
    using LoadProvider = int (*)(void* provider, const char* data, long length, void** error);
    using DefaultScreen = void* (*)();
    using AddProvider = void (*)(void* screen, void* provider, unsigned priority);
    constexpr unsigned kApplicationPriority = 600;
    auto newProvider = reinterpret_cast<NewProvider>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
    auto loadProvider = reinterpret_cast<LoadProvider>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
    auto defaultScreen = reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
    auto addProvider = reinterpret_cast<AddProvider>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
    void* screen = defaultScreen ? defaultScreen() : nullptr;
    if (!newProvider || !loadProvider || !addProvider || !screen)
        return;
    void* provider = newProvider();
    if (loadProvider(provider, kCompactControls, -1, nullptr))
        addProvider(screen, provider, kApplicationPriority);
}

// The width a list view's column needs on the screen for its heading and the
// texts of its first rows (a search lists thousands), with the cell's
// margins and the heading's sort mark. A text is measured once in a font:
// a list is sized to its texts when it is laid out and again when it is
// filled, and a list opened again shows mostly the same texts. The font is
// asked for once (a widget without a font of its own asks the toolkit's
// theme for its default on every call).
int ColumnNeed(const wxWindow& list, const CListCtrl& view, int column, TextWidths& widths)
{
    constexpr int kMeasuredRows = 200;
    constexpr int kCellMargins = 18;
    constexpr size_t kMostTexts = 50000;  // a long session's searches start over
    const wxFont font = list.GetFont();
    std::string key = std::string(font.GetNativeFontInfoDesc().utf8_str()) + '\t';
    const size_t fontKey = key.size();
    auto width = [&](const std::string& text) {
        key.resize(fontKey);
        key += text;
        auto it = widths.find(key);
        if (it == widths.end()) {
            int x = 0;
            int y = 0;
            list.GetTextExtent(W(text), &x, &y, nullptr, nullptr, &font);
            if (widths.size() >= kMostTexts)
                widths.clear();
            it = widths.emplace(key, x).first;
        }
        return it->second;
    };
    int need = width(view.GetColumn(column)->text);
    const int rows = std::min(view.GetItemCount(), kMeasuredRows);
    for (int i = 0; i < rows; ++i)
        need = std::max(need, width(view.GetItemText(i, column)));
    return need + kCellMargins;
}

// A column narrower than its heading or texts is widened; when the columns
// then reach beyond the list, those wider than their texts give up their
// spare room, so that no column is pushed out of sight while another has
// room to spare.
void WidenColumnsToContent(wxListCtrl& list, const CListCtrl& view, TextWidths& widths)
{
    std::vector<int> spare(static_cast<size_t>(view.GetColumnCount()), 0);
    int total = 0;
    for (int c = 0; c < view.GetColumnCount(); ++c) {
        if (view.GetColumn(c)->width <= 0)
            continue;
        const int need = ColumnNeed(list, view, c, widths);
        if (need > list.GetColumnWidth(c))
            list.SetColumnWidth(c, need);
        spare[static_cast<size_t>(c)] = list.GetColumnWidth(c) - need;
        total += list.GetColumnWidth(c);
    }
    int over = total - list.GetClientSize().x;
    for (int c = 0; c < view.GetColumnCount() && over > 0 && list.GetClientSize().x > 0; ++c) {
        const int give = std::min(over, spare[static_cast<size_t>(c)]);
        if (give > 0) {
            list.SetColumnWidth(c, list.GetColumnWidth(c) - give);
            over -= give;
        }
    }
}

namespace {

// The samples of the controls whose size does not depend on their text.
struct TFieldSample {
    const char* key;
    wxWindow* (*make)(wxWindow* parent);
};
const TFieldSample kFieldSamples[] = {
    {"Edit", [](wxWindow* p) -> wxWindow* { return new wxTextCtrl(p, wxID_ANY); }},
    {"Edit multi",
     [](wxWindow* p) -> wxWindow* {
         return new wxTextCtrl(p, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
     }},
    {"ComboBox list", [](wxWindow* p) -> wxWindow* { return new wxChoice(p, wxID_ANY); }},
    {"ComboBox", [](wxWindow* p) -> wxWindow* { return new wxComboBox(p, wxID_ANY); }},
    {"SysDateTimePick32",
     [](wxWindow* p) -> wxWindow* {
         return new wxDatePickerCtrl(p, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                     wxDP_DROPDOWN | wxDP_ALLOWNONE);
     }},
    {"SysMonthCal32",
     [](wxWindow* p) -> wxWindow* {
         return new wxGenericCalendarCtrl(p, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                          wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS);
     }},
    {"msctls_updown32",
     [](wxWindow* p) -> wxWindow* {
         return new wxSpinButton(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
     }},
    {"msctls_progress32", [](wxWindow* p) -> wxWindow* { return new wxGauge(p, wxID_ANY, 100); }},
};

bool IsFieldSample(const std::string& key)
{
    return std::any_of(std::begin(kFieldSamples), std::end(kFieldSamples),
                       [&key](const TFieldSample& sample) { return key == sample.key; });
}

// A window that is never shown, with the toolkit's resources of a shown
// one: GTK tells a field's final size (its style's borders and margins, a
// notebook's page) only once the window is realised, and a realised window
// is not yet on the screen. Its function is looked up in the process, as
// the style sheet's are.
void Realise(wxWindow& window)
{
    using Realize = void (*)(void* widget);
    if (auto realize = reinterpret_cast<Realize>(dlsym(RTLD_DEFAULT, "gtk_widget_realize")))
        realize(window.GetHandle());
}

}  // namespace

wxFrame* CWxHost::Impl::Samples()
{
    if (samples || !wxTheApp)
        return samples;
    samples = new wxFrame(nullptr, wxID_ANY, "samples", wxPoint(-10000, -10000), wxSize(400, 300),
                          wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxBORDER_NONE);
    // The average character width as the dialog units count it: the
    // letters of the alphabet in both cases, halved and rounded.
    const wxSize alphabet = samples->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    averageCharWidth = (alphabet.x / 26 + 1) / 2;
    return samples;
}

void CWxHost::Impl::CalibrateFields()
{
    if (fieldsCalibrated || !wxTheApp)
        return;
    fieldsCalibrated = true;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "samples", wxPoint(-10000, -10000), wxSize(400, 300),
                              wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxBORDER_NONE);
    std::vector<std::pair<std::string, wxWindow*>> kinds;
    for (const TFieldSample& sample : kFieldSamples)
        kinds.emplace_back(sample.key, sample.make(frame));
    // A notebook around a page: where the toolkit puts the page.
    auto* nb = new wxNotebook(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* page = new wxPanel(nb);
    nb->AddPage(page, "Seite");
    Realise(*frame);
    // An edit's borders and margins: what it needs beyond a text's width.
    constexpr int kSampleText = 100;
    editChrome = static_cast<wxControl*>(kinds.front().second)->GetSizeFromTextSize(kSampleText).x - kSampleText;
    for (const auto& [key, sample] : kinds)
        if (key == "ComboBox" || key == "ComboBox list")
            comboChrome[key] = static_cast<wxControl*>(sample)->GetSizeFromTextSize(kSampleText).x - kSampleText;
    for (const auto& [key, sample] : kinds) {
        sample->InvalidateBestSize();
        const wxSize best = sample->GetBestSize();
        calibrated[key] = {best.x, best.y};
    }
    const wxRect area = page->GetRect();
    if (area.height > 1)
        tabInsets = {area.x, area.y, 300 - area.GetRight() - 1, 200 - area.GetBottom() - 1};
    frame->Destroy();
}

SIZE CWxHost::Impl::Measure(const std::string& className, DWORD style, const std::string& text)
{
    if (const std::string key = SampleKey(className, style); IsFieldSample(key)) {
        CalibrateFields();
        return calibrated[key];
    }
    const DWORD kind = style & BS_TYPEMASK;
    if (className == "Button" && kind == BS_GROUPBOX) {
        wxStaticBox box(samples, wxID_ANY, W(text));
        int top = 0;
        int other = 0;
        box.GetBordersForSizer(&top, &other);
        const wxSize caption = box.GetTextExtent(W(text));
        return {caption.x + 4 * other, std::max(top, caption.y)};
    }
    wxWindow* sample = nullptr;
    if (className == "Static") {
        sample = Sample("Static", [this] { return new wxStaticText(samples, wxID_ANY, ""); });
    } else if (className == "Button" && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)) {
        // A push button (and a group box) keeps the size of its first text
        // when given another: each is measured on one of its own.
        wxButton button(samples, wxID_ANY, W(text));
        const wxSize best = button.GetBestSize();
        return {best.x, best.y};
    } else if (className == "Button" && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)) {
        sample = Sample("Radio", [this] { return new wxRadioButton(samples, wxID_ANY, ""); });
    } else if (className == "Button") {
        sample = Sample("Check", [this] { return new wxCheckBox(samples, wxID_ANY, ""); });
    }
    if (!sample)
        return {0, 0};
    // The same answer as a fresh control with the text: the label set, the
    // toolkit asked again.
    sample->SetLabel(W(text));
    sample->InvalidateBestSize();
    const wxSize best = sample->GetBestSize();
    return {best.x, best.y};
}

wxWindow* CWxHost::Impl::Sample(const std::string& kind, const std::function<wxWindow*()>& make)
{
    wxWindow*& sample = textSamples[kind];
    if (!sample)
        sample = make();
    return sample;
}

SIZE CWxHost::MeasureControl(const std::string& className, DWORD style, const std::string& text)
{
    // Lists and tab controls have no natural size of their own; fields take
    // at least the width the model gives them, so that a form keeps room
    // for its values.
    const SIZE model = Host::MeasureControl(className, style, text);
    const bool field = className == "Edit" || className == "ComboBox" || className == "ComboLBox";
    if (!m->Samples() || className == "SysListView32" || className == "ListBox" || className == "SysTabControl32")
        return model;
    // A combo box's room for a text: the text in the dialog font beside the
    // box's button and margins.
    if (className == "ComboBox" || className == "ComboLBox")
        m->CalibrateFields();
    if (const auto chrome = m->comboChrome.find(SampleKey(className, style));
        chrome != m->comboChrome.end() && !text.empty()) {
        const std::string key = "text\t" + chrome->first + "\t" + text;
        auto it = m->measured.find(key);
        if (it == m->measured.end())
            it = m->measured
                     .emplace(key, SIZE{m->samples->GetTextExtent(W(text)).x + chrome->second,
                                        m->calibrated[chrome->first].cy})
                     .first;
        return it->second;
    }
    const std::string key = className + "\t" + std::to_string(style & 0xFFFF) + "\t" + text;
    auto it = m->measured.find(key);
    if (it == m->measured.end()) {
        SIZE size = m->Measure(className, style, text);
        if (size.cx == 0 && size.cy == 0)
            size = model;
        if (field)
            size.cx = std::max(size.cx, model.cx);
        if (className == "Edit" && (style & ES_MULTILINE))
            size.cy = std::max(size.cy, model.cy);
        it = m->measured.emplace(key, size).first;
    }
    return it->second;
}

int CWxHost::MeasureListColumn(const CListCtrl& list, int column)
{
    // The list's own widget measures in its font; before it exists, the
    // samples' window measures in the same one.
    const LVCOLUMNDATA* col = list.GetColumn(column);
    const wxWindow* widget = m->Widget(list) ? m->Widget(list) : m->Samples();
    if (!col || col->width <= 0 || !widget)
        return Host::MeasureListColumn(list, column);
    return ColumnNeed(*widget, list, column, m->listTexts);
}

int CWxHost::GetAverageCharWidth()
{
    m->Samples();
    return m->averageCharWidth > 0 ? m->averageCharWidth : Host::GetAverageCharWidth();
}

int CWxHost::GetEditChrome()
{
    m->CalibrateFields();
    return m->editChrome > 0 ? m->editChrome : Host::GetEditChrome();
}

RECT CWxHost::GetTabPageInsets()
{
    m->CalibrateFields();
    return m->tabInsets.left >= 0 ? m->tabInsets : Host::GetTabPageInsets();
}
