// The consent task dialog before a remote-maintenance session with the
// zirbo hotline: the launcher asks it when it is started on its own. The
// hotline's telephone number and the page on data protection are values of
// the installation ("HotlineTelefon", "DatenschutzAdresse").
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/ui/Host.h"

#include <string>

inline constexpr const char* REMOTE_SUPPORT_TITLE = "zirbo Hotline Remote-Unterstützung";
inline constexpr int ID_REMOTE_SUPPORT_YES = 1;
inline constexpr int ID_REMOTE_SUPPORT_NO = 2;

class CRemoteSupportTaskDialog {
public:
    CRemoteSupportTaskDialog(const std::string& phone, const std::string& privacyAddress);
    // Reads both from the installation's values.
    CRemoteSupportTaskDialog();

    // Runs without a parent window; the id of the chosen button (any other
    // value when the dialog was closed).
    int DoModal() const;
    const TaskDialogDesc& GetDesc() const { return m_desc; }

    // Opens the page with the desktop's opener; only a web address is
    // opened. FALSE after telling the user why not.
    static BOOL OpenLink(const std::string& address);

private:
    TaskDialogDesc m_desc;
};
