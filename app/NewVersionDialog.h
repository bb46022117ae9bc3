// CNewVersionDialog: the task dialog that announces a newer program version
// with its version, date and change text, and offers to open the download
// page, after which the program ends so that the new version can be
// installed ("Ja", the default), or to go on working ("Nein").
#pragma once

#include "app/UpdateCheck.h"
#include "platform/ui/Host.h"

class CWnd;

class CNewVersionDialog {
public:
    static constexpr int ID_DOWNLOAD = 1;
    static constexpr int ID_CONTINUE = 2;

    CNewVersionDialog(CWnd* pParent, const CUpdateInfo& info);

    // ID_DOWNLOAD, ID_CONTINUE or IDCANCEL (Escape, the close box).
    INT_PTR DoModal();
    const TaskDialogDesc& GetDescription() const { return m_dialog; }

private:
    CWnd* m_pParent;
    TaskDialogDesc m_dialog;
};
