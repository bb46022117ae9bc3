/*
 * Builds the shared dialog template once and implements the logging dialog's overrides, which
 * write their log entries before control goes on. Messages pass through WindowProc, which notes a
 * control's command or notify message unless notifications are locked, and then reach the base
 * class. Initialisation and data exchange leave words in a second log, so a test can check their
 * order. Two flags read during an exchange make it write to a control or fail, so a test sets them
 * before the exchange starts.
 */
#include "tests/platform/ui/TestDialogs.h"

#include "platform/ui/DataExchange.h"

// The static local is built on the first call and lives until the program ends, so the reference
// may be kept. The order of the controls matters: a radio group runs from one WS_GROUP control to
// the next, so IDC_ART_A, IDC_ART_B and IDC_ART_C form one group and IDC_ZWEITE_GRUPPE starts
// another.
const DialogTemplate& AllControlsTemplate()
{
    // clang-format off
    static const DialogTemplate tmpl{IDD_ALLES, "Alle Steuerelemente", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 320, 260, {
        {0xFFFF,            "Static",            "&Name:",      SS_LEFT,                                     5,   5,  40,  8},
        {IDC_NAME,          "Edit",              "",            WS_TABSTOP | WS_BORDER,                     50,   5, 100, 12},
        {0xFFFF,            "Static",            "Ort:",        SS_LEFT,                                     5,  20,  40,  8},
        {IDC_ORT,           "Edit",              "",            WS_TABSTOP | WS_BORDER,                     50,  20, 100, 12},
        {IDC_ART_A,         "Button",            "Arbeiter",    BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,  5,  35,  50, 10},
        {IDC_ART_B,         "Button",            "Angestellte", BS_AUTORADIOBUTTON,                         60,  35,  50, 10},
        {IDC_ART_C,         "Button",            "Lehrlinge",   BS_AUTORADIOBUTTON,                        115,  35,  50, 10},
        {IDC_ZWEITE_GRUPPE, "Button",            "Extra",       BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 170,  35,  50, 10},
        {IDC_AKTIV,         "Button",            "Aktiv",       BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,     5,  50,  50, 10},
        {IDC_DREI,          "Button",            "Teilweise",   BS_AUTO3STATE | WS_TABSTOP,                 60,  50,  60, 10},
        {IDC_KASSE,         "ComboBox",          "",            CBS_DROPDOWNLIST | WS_TABSTOP,             130,  50, 100, 60},
        {IDC_LISTE,         "ListBox",           "",            LBS_NOTIFY | LBS_EXTENDEDSEL | WS_TABSTOP,   5,  65,  80,  50},
        {IDC_ANSICHT,       "SysListView32",     "",            LVS_REPORT | WS_TABSTOP,                    90,  65, 150,  50},
        {IDC_REITER,        "SysTabControl32",   "",            WS_TABSTOP,                                  5, 120, 150,  40},
        {IDC_ANZAHL,        "Edit",              "",            WS_TABSTOP | WS_BORDER,                    160, 120,  30, 12},
        {IDC_DREHER,        "msctls_updown32",   "",            UDS_SETBUDDYINT,                           190, 120,  10, 12},
        {IDC_DATUM,         "SysDateTimePick32", "",            DTS_SHOWNONE | WS_TABSTOP,                 210, 120,  70, 12},
        {IDC_KALENDER,      "SysMonthCal32",     "",            MCS_MULTISELECT,                           160, 140, 120, 80},
        {IDC_BALKEN,        "msctls_progress32", "",            0,                                           5, 225, 150, 10},
        {IDC_WEITER,        "Button",            "&Weiter",     WS_TABSTOP,                                130, 240,  50, 14},
        {IDOK,              "Button",            "OK",          BS_DEFPUSHBUTTON | WS_TABSTOP,             190, 240,  50, 14},
        {IDCANCEL,          "Button",            "Abbrechen",   WS_TABSTOP,                                250, 240,  50, 14},
    }};
    // clang-format on
    return tmpl;
}

LRESULT CLoggingDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lock silences only the log; the message still goes to the base class.
    if (!IsNotifyLocked()) {
        // A control's command carries its window handle in lParam; one from a menu or accelerator
        // has zero there and is left out.
        if (message == WM_COMMAND && lParam)
            notices.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (message == WM_NOTIFY) {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            notices.push_back({static_cast<UINT>(hdr->idFrom), hdr->code});
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CLoggingDialog::OnInitDialog()
{
    // Logged ahead of the base call, so an exchange started by the base class appears after
    // "init".
    events.push_back("init");
    return CDialog::OnInitDialog();
}

void CLoggingDialog::DoDataExchange(CDataExchange* dx)
{
    events.push_back(dx->m_bSaveAndValidate ? "save" : "load");
    if (changeNameInExchange && GetDlgItem(IDC_NAME))
        GetDlgItem(IDC_NAME)->SetWindowText("aus dem Austausch");
    // Only the saving direction fails, so loading the dialog still works with the flag set.
    // IDC_ORT is prepared first to be the control the failure refers to.
    if (failExchange && dx->m_bSaveAndValidate) {
        dx->PrepareEditCtrl(IDC_ORT);
        dx->Fail();
    }
}
