/*
 * Builds the task dialog shown after a successful export and keeps the user's choice in the
 * settings. The constructor composes the texts, adds the radio buttons and settles the
 * preselection, for which a usable stored letter outranks the caller's default. DoModal shows the
 * description as it stands by then, so the setters take effect only before it. The selected action
 * can be read after IDOK, and carrying it out is left to the caller.
 */
#include "document/ExportTaskDialog.h"

#include "app/DBWinApp.h"
#include "values/FormatSafe.h"
#include "platform/ui/Afx.h"

namespace {

constexpr UINT kExportIcon = 136;

// Settings hold a letter instead of the button id; both the reading and the writing go through
// this table.
struct ActionLetter {
    int nAction;
    char cLetter;
};

// clang-format off
const ActionLetter kActionLetters[] = {
    {IDC_EXPORT_ACTION_TRANSFER,  'E'},
    {IDC_EXPORT_ACTION_COPY_PATH, 'C'},
    {IDC_EXPORT_ACTION_SHOW_FILE, 'X'},
    {IDC_EXPORT_ACTION_NONE,      'N'},
};
// clang-format on

std::string ReadSetting(const std::string& name)
{
    // Without an application object the result is empty, the same as for a value never stored, so
    // the caller's default action stands.
    CDBWinApp* pApp = GetDBWinApp();
    return pApp ? pApp->GetProfileStringRoot("Settings", name.c_str(), "") : std::string();
}

void WriteSetting(const std::string& name, const std::string& value)
{
    if (CDBWinApp* pApp = GetDBWinApp())
        pApp->WriteProfileStringRoot("Settings", name.c_str(), value.c_str());
}

}  // namespace

CExportTaskDialog::CExportTaskDialog(CWnd* pParent, const std::string& kind, int defaultAction,
                                     const std::string& adjective, const std::string& groupText,
                                     const std::string& filePath, BOOL transferOption, BOOL protocolWritten,
                                     const std::string& protocolFolder, const std::string& protocolName,
                                     const std::string& protocolError)
    : m_pParent(pParent),
      m_valueName("ExportAction" + kind),
      m_bTransferOption(transferOption),
      m_nDefaultAction(defaultAction)
{
    // At most one of the two notes is filled. Success goes inside the sentence, before the
    // exclamation mark ("... erstellt und im Verzeichnis ..."), and a failure follows after it;
    // without a protocol folder both stay empty.
    std::string noteA, noteB;
    if (!protocolFolder.empty()) {
        if (protocolWritten)
            noteA = FormatSafe(" und im Verzeichnis '%s' protokolliert", protocolFolder.c_str());
        else if (!protocolError.empty())
            noteB = FormatSafe("\r\n%s", protocolError.c_str());
        else
            noteB = FormatSafe(" Bei der Protokollierung unter dem Namen '%s' ist ein Fehler aufgetreten.",
                               protocolName.c_str());
    }
    m_dialog.mainIcon = kExportIcon;
    m_dialog.windowTitle = AfxGetAppName();
    m_dialog.mainInstruction = "Datei erfolgreich exportiert";
    m_dialog.content = FormatSafe(
        "Die Datei '%s' wurde erfolgreich erstellt%s!%s\r\n\r\nBitte wählen Sie eine der folgenden Optionen:",
        filePath.c_str(), noteA.c_str(), noteB.c_str());

    if (m_bTransferOption)
        m_dialog.radioButtons.push_back(
            {IDC_EXPORT_ACTION_TRANSFER,
             FormatSafe("ELDA-Übertragungsprogramm starten und die %s Datei zur SV übertragen", adjective.c_str())});
    // The text appends an "n" to the adjective for the German case ending: "neue" gives "neuen
    // Datei" here but stays "neue Datei" in the transfer option.
    m_dialog.radioButtons.push_back({IDC_EXPORT_ACTION_COPY_PATH,
                                     FormatSafe("Dateiname der %sn Datei in die Zwischenablage kopieren",
                                                adjective.c_str())});
    m_dialog.radioButtons.push_back({IDC_EXPORT_ACTION_SHOW_FILE,
                                     FormatSafe("Dateimanager öffnen und zur %sn Datei springen", adjective.c_str())});
    m_dialog.radioButtons.push_back({IDC_EXPORT_ACTION_NONE, "Keine weitere Aktion durchführen"});

    const std::string stored = ReadSetting(m_valueName);
    if (!stored.empty()) {
        // Only the first character counts, and an unknown letter changes nothing. A stored 'E' is
        // ignored where the transfer is not offered, because its radio button does not exist then.
        for (const ActionLetter& entry : kActionLetters) {
            if (entry.cLetter == stored[0] && (entry.nAction != IDC_EXPORT_ACTION_TRANSFER || m_bTransferOption))
                m_nDefaultAction = entry.nAction;
        }
    }
    m_dialog.defaultRadio = m_nDefaultAction;
    // Only the preselected action keeps the box ticked: another one is kept
    // for next time only when the user ticks the box again.
    m_dialog.onRadioClick = [defaultAction = m_nDefaultAction](int radio, bool& verified) {
        verified = radio == defaultAction;
    };
    m_dialog.verificationText =
        FormatSafe("Diese Einstellung speichern und für weitere %s verwenden", groupText.c_str());
    m_dialog.verificationChecked = true;
    m_dialog.commonButtons = {IDOK};
    m_dialog.allowCancel = true;
    m_dialog.width = 300;
}

INT_PTR CExportTaskDialog::DoModal()
{
    const TaskDialogResult result = GetHost().TaskDialog(m_pParent, m_dialog);
    // Any way out other than OK leaves the stored setting and m_nSelected untouched.
    if (result.button != IDOK)
        return IDCANCEL;
    m_nSelected = result.radio;
    // With the box unticked the choice applies this once, and an earlier stored letter stays in
    // force.
    if (result.verified) {
        for (const ActionLetter& entry : kActionLetters) {
            if (entry.nAction == m_nSelected)
                WriteSetting(m_valueName, std::string(1, entry.cLetter));
        }
    }
    return IDOK;
}
