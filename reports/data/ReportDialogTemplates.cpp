// The templates of the record selections of the runs (183/189 every run,
// 314/315 wider for the registration lists, 403/404 the monthly
// contribution-basis runs with "stornierte", 296 with a month range) and of
// the printing progress (300). Positions in dialog units.
#include "reports/data/ReportDialogTemplates.h"

#include "platform/ui/WinUser.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
// LVS_SHOWSELALWAYS keeps the marked rows visible while the focus is in the search field or on a
// button.
constexpr DWORD kList = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The selection list of a width: search, list, marks, count, OK, Cancel.
DialogTemplate Selection(UINT id, short width, const char* okText)
{
    // The buttons are 64 wide with a margin of 7, hence 71: width 320 puts them at 249 to 313, and
    // the search field and list, 236 wide from 7, end at 243.
    const short right = static_cast<short>(width - 71);
    return DialogTemplate{id, "", kStyle, width, 260, {
        {1721,     "Edit",          "",            kEdit,                         7,     7, static_cast<short>(right - 13), 12},
        {1040,     "SysListView32", "",            kList,                         7,    24, static_cast<short>(right - 13), 208},
        {1332,     "Button",        "&Alle",       WS_TABSTOP,                    right, 24,  64, 19},
        {1333,     "Button",        "&Keine",      WS_TABSTOP,                    right, 46,  64, 19},
        {2440,     "Static",        "ausgewählt:", SS_LEFT,                       7,   241,  45,  8},
        {1876,     "Static",        "",            SS_LEFT,                       54,  241,  80,  8},
        {IDOK,     "Button",        okText,        BS_DEFPUSHBUTTON | WS_TABSTOP, right, 214,  64, 19},
        {IDCANCEL, "Button",        "&Abbrechen",  WS_TABSTOP,                    right, 236,  64, 19},
    }};
}

// Takes the template by value, so the insertion changes a copy. The check box spans 150 to 230 in
// the bottom row, right of the count, which ends at 134.
DialogTemplate WithCancelled(DialogTemplate tmpl)
{
    // Index 6 is the OK button in Selection's item list, so the check box comes after the count
    // and before OK in the tab order. Adding or removing an item ahead of OK there means adjusting
    // this index.
    tmpl.items.insert(tmpl.items.begin() + 6,
                      DialogItem{4209, "Button", "stornierte", BS_AUTOCHECKBOX | WS_TABSTOP, 150, 240, 80, 10});
    return tmpl;
}

DialogTemplate WithMonthRange(DialogTemplate tmpl)
{
    // Search field and list are found by id, so their place in the item list does not matter here;
    // the buttons and the count keep their positions.
    for (DialogItem& item : tmpl.items)
        if (item.id == 1721 || item.id == 1040) {
            item.y = static_cast<short>(item.y + 19);
            // The list gives up in height what it moves down: it goes from 24 to 43 and shrinks
            // from 208 to 189, so its bottom edge stays at 232, above the count.
            if (item.id == 1040)
                item.cy = static_cast<short>(item.cy - 19);
        }
    const std::vector<DialogItem> range = {
        {0xFFFF, "Static",            "Datumsbereich von:", SS_LEFT,    7,   9, 70, 8},
        {2212,   "SysDateTimePick32", "",                   WS_TABSTOP, 80,  7, 60, 12},
        {0xFFFF, "Static",            "bis:",               SS_LEFT,    146, 9, 16, 8},
        {2213,   "SysDateTimePick32", "",                   WS_TABSTOP, 164, 7, 60, 12},
    };
    // In front of the other items, the two date fields come first in the tab order.
    tmpl.items.insert(tmpl.items.begin(), range.begin(), range.end());
    return tmpl;
}

const DialogTemplate g_Selection183 = Selection(183, 320, "&Drucken");
const DialogTemplate g_Selection189 = Selection(189, 320, "&Exportieren");
const DialogTemplate g_Selection314 = Selection(314, 442, "&Drucken");
const DialogTemplate g_Selection315 = Selection(315, 442, "&Exportieren");
const DialogTemplate g_Selection403 = WithCancelled(Selection(403, 524, "&Drucken"));
const DialogTemplate g_Selection404 = WithCancelled(Selection(404, 524, "&Exportieren"));
const DialogTemplate g_Selection296 = WithMonthRange(Selection(296, 320, "&Drucken"));

// The progress of a print job: the document, the page, the printer and its
// port or file.
const DialogTemplate g_Printing300{300, "", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 190, 96, {
    {0xFFFF,   "Static", "Drucken",    SS_CENTER,    7,  7, 176,  8},
    {0xFFFF,   "Static", "Dokument:",  SS_RIGHT,     7, 22,  50,  8},
    {201,      "Static", "",           SS_LEFT,     62, 22, 121,  8},
    {0xFFFF,   "Static", "Seite:",     SS_RIGHT,     7, 34,  50,  8},
    {204,      "Static", "",           SS_LEFT,     62, 34, 121,  8},
    {0xFFFF,   "Static", "Drucker:",   SS_RIGHT,     7, 46,  50,  8},
    {202,      "Static", "",           SS_LEFT,     62, 46, 121,  8},
    {0xFFFF,   "Static", "Anschluss:", SS_RIGHT,     7, 58,  50,  8},
    {203,      "Static", "",           SS_LEFT,     62, 58, 121,  8},
    {IDCANCEL, "Button", "Abbrechen",  WS_TABSTOP,  70, 74,  50, 14},
}};

}  // namespace

void RegisterReportDialogTemplates()
{
    // Passes addresses of namespace-scope objects, which last until the program ends. They are
    // built at run time during static initialization, so call this only after that, not from
    // another file's initializer.
    RegisterDialogTemplates({&g_Selection183, &g_Selection189, &g_Selection314, &g_Selection315, &g_Selection403,
                             &g_Selection404, &g_Selection296, &g_Printing300});
}
