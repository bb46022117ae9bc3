/*
 * Fills a task dialog description from the update information in the constructor; DoModal passes
 * it to the host and returns the id of the chosen button. The texts are complete before anything
 * is shown, so GetDescription can be used without opening the dialog.
 */
#include "app/NewVersionDialog.h"

#include "platform/ui/Afx.h"
#include "values/FormatSafe.h"

namespace {

constexpr UINT kApplicationIcon = 128;

}  // namespace

// The parent is stored, not owned, and is first used in DoModal, so it must still exist then.
CNewVersionDialog::CNewVersionDialog(CWnd* pParent, const CUpdateInfo& info) : m_pParent(pParent)
{
    const char* name = AfxGetAppName().c_str();
    m_dialog.windowTitle = FormatSafe("Neue %s Version verfügbar", name);
    m_dialog.mainIcon = kApplicationIcon;
    m_dialog.mainInstruction = FormatSafe("Die neue %s Version %s vom %s ist verfügbar. Wollen Sie jetzt zur "
                                          "Homepage wechseln, um diese herunterzuladen?",
                                          name, info.strVersionNr.c_str(), info.strDate.c_str());
    m_dialog.content = info.strChangesText;
    m_dialog.footer = FormatSafe("Für die Installation der neuen Version muss %s beendet werden!", name);
    m_dialog.footerIcon = MB_ICONINFORMATION;
    m_dialog.buttons = {
        {ID_DOWNLOAD, FormatSafe("&Ja, jetzt zur Homepage wechseln\n%s wird für die Installation beendet", name)},
        {ID_CONTINUE, FormatSafe("&Nein, mit %s weiterarbeiten", name)},
    };
    m_dialog.defaultButton = ID_DOWNLOAD;
    m_dialog.commandLinks = true;
    m_dialog.allowCancel = true;
    m_dialog.width = 250;
}

INT_PTR CNewVersionDialog::DoModal()
{
    return GetHost().TaskDialog(m_pParent, m_dialog).button;
}
