// A template with one control of every kind and a dialog that logs the
// notifications reaching it, shared by the window-model tests.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

enum : UINT {
    IDD_ALLES = 9201,
    IDC_NAME = 1001,
    IDC_ORT = 1002,
    IDC_ART_A = 1010,
    IDC_ART_B = 1011,
    IDC_ART_C = 1012,
    IDC_ZWEITE_GRUPPE = 1013,
    IDC_AKTIV = 1020,
    IDC_DREI = 1021,
    IDC_KASSE = 1030,
    IDC_LISTE = 1031,
    IDC_ANSICHT = 1032,
    IDC_REITER = 1033,
    IDC_ANZAHL = 1034,
    IDC_DREHER = 1035,
    IDC_DATUM = 1036,
    IDC_KALENDER = 1037,
    IDC_BALKEN = 1038,
    IDC_WEITER = 1039
};

const DialogTemplate& AllControlsTemplate();

struct Notice {
    UINT id;
    UINT code;
    // Lets a test compare a notice, or the whole log, with expected id and code pairs.
    bool operator==(const Notice& o) const { return id == o.id && code == o.code; }
};

class CLoggingDialog : public CDialog {
public:
    explicit CLoggingDialog(UINT templateId = IDD_ALLES, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnFirstShown() override { ++firstShown; }
    void DoDataExchange(CDataExchange* dx) override;

    // Control notifications in order of arrival, without those that came while notifications were
    // locked.
    std::vector<Notice> notices;
    // Holds "init", "load" and "save" in the order the calls came.
    std::vector<std::string> events;
    int firstShown = 0;
    // Makes each exchange, loading or saving, set the text of IDC_NAME if that control exists.
    bool changeNameInExchange = false;
    // Makes a saving exchange fail at IDC_ORT.
    bool failExchange = false;
};
