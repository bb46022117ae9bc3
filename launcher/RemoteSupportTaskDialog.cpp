/*
 * Builds the consent question as a task dialog description, shows it through the current host and
 * opens the link in its footer. The constructor fills the whole description, so DoModal only
 * passes it on. A click on the link comes back through onLink into OpenLink, which checks the
 * address before it starts the opener.
 */
#include "launcher/RemoteSupportTaskDialog.h"

#include "platform/os/Spawn.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"

#include <cerrno>
#include <cstdio>

namespace {

std::string InstallationValue(const char* name)
{
    std::string value;
    CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, name, value);
    return value;
}

}  // namespace

CRemoteSupportTaskDialog::CRemoteSupportTaskDialog()
    : CRemoteSupportTaskDialog(InstallationValue("HotlineTelefon"), InstallationValue("DatenschutzAdresse"))
{
}

CRemoteSupportTaskDialog::CRemoteSupportTaskDialog(const std::string& phone, const std::string& privacyAddress)
{
    m_desc.windowTitle = REMOTE_SUPPORT_TITLE;
    m_desc.mainIcon = MB_ICONINFORMATION;
    m_desc.mainInstruction = "Einrichten einer Fernwartungssitzung mit der zirbo Hotline";
    m_desc.content = "Mit Hilfe dieser Funktion können Sie eine Fernwartungssitzung mit der zirbo Holine "
                     "herstellen.\nBitte wenden Sie sich dazu telefonisch an die zirbo Hotline unter der "
                     "Nummer\n\n" +
                     phone + ",\n\ndamit die Verbindungsdaten abgeklärt werden können.";
    // Without an address the word stays plain text, so the footer offers no link that leads
    // nowhere.
    const std::string link = privacyAddress.empty() ? std::string("hier")
                                                    : "<a href=\"" + privacyAddress + "\">hier</a>";
    m_desc.footer =
        "Genaue Informationen über Datenschutz und Datensicherheit sowie übertragene Daten finden Sie " + link + ".";
    // OpenLink is static, so the callback captures nothing and stays valid in a copy of the
    // description that outlives this object. Its result can be dropped because it has already told
    // the user of a failure.
    m_desc.onLink = [](const std::string& address) { OpenLink(address); };
    m_desc.commandLinks = true;
    m_desc.buttons = {{ID_REMOTE_SUPPORT_YES, "Ja, den Verbindungsaufbau starten"},
                      {ID_REMOTE_SUPPORT_NO, "Nein, keine Verbindung aufbauen"}};
    m_desc.defaultButton = ID_REMOTE_SUPPORT_YES;
    // Closing the dialog gives neither button's id, so a caller must compare with
    // ID_REMOTE_SUPPORT_YES and take everything else as a refusal.
    m_desc.allowCancel = true;
    m_desc.width = 250;
}

int CRemoteSupportTaskDialog::DoModal() const
{
    return GetHost().TaskDialog(nullptr, m_desc).button;
}

BOOL CRemoteSupportTaskDialog::OpenLink(const std::string& address)
{
    // The address is a value of the installation: it opens only as a web
    // page, never as a program or a local file.
    if (!IsWebAddress(address)) {
        AfxMessageBox("Die Adresse '" + address +
                          "' wird nicht geöffnet: es können nur Web-Adressen (http oder https) geöffnet werden!",
                      MB_ICONERROR);
        return FALSE;
    }
    pid_t pid = 0;
    const int error = OpenWithProgram(address, std::string(), pid);
    if (error == 0)
        return TRUE;
    char code[16];
    // Error 2 becomes 0x00000002: ten characters and the terminator, which fit into the 16 bytes.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(error));
    AfxMessageBox("Beim Öffnen der URL '" + address + "' ist der Fehler " + code + " aufgetreten!", MB_ICONERROR);
    return FALSE;
}
