/*
 * Remembers the last written export file, asks the user what to do with it and runs the chosen
 * action. OnExportFinished stores the path first, because the actions it then dispatches to take
 * no path and read the two members instead. The menu commands work on the same members, so they
 * act on whatever export was stored last. Each command goes through CheckLastExportFile before it
 * touches the file, since the file may have been deleted since the export. The transfer
 * additionally needs the program file to exist and falls back to opening the export's folder.
 */
#include "reports/ExportFollowUp.h"

#include "document/ExportTaskDialog.h"
#include "platform/os/NamedObject.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "platform/ui/Wnd.h"
#include "util/Clipboard.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/Process.h"
#include "util/ProgressGuard.h"

namespace {

// Begins with a blank line because it is inserted between two paragraphs of the dialog's content.
constexpr const char* kReadyForTransfer = "\r\n\r\nDie Datei ist bereit zur Übertragung an die SV.";

// The command line as the messages show it: each argument with blanks or
// quotes in double quotes.
std::string DisplayCommandLine(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty())
            line += ' ';
        // An empty argument is shown as "" so that it stays visible. Quotes inside an argument are
        // not escaped: the result is for reading in a message, while the process gets the vector
        // itself.
        line += arg.find_first_of(" \t\"") == std::string::npos && !arg.empty() ? arg : "\"" + arg + "\"";
    }
    return line;
}

}  // namespace

const EXPORTFOLLOWUPGROUP* FindExportFollowUpGroup(int nKind)
{
    if (nKind == 8 || nKind == 9)
        return nullptr;
    for (int i = 0; i < g_nExportFollowUpGroups; ++i)
        if (g_ExportFollowUpGroups[i].nKind == nKind)
            return &g_ExportFollowUpGroups[i];
    // The last row of the table serves every kind without a row of its own, so it must stay last
    // and the table must not be empty.
    return &g_ExportFollowUpGroups[g_nExportFollowUpGroups - 1];
}

const REGISTRATIONMARK* FindRegistrationMark(WORD nId)
{
    for (int i = 0; i < g_nRegistrationMarks; ++i)
        if (g_RegistrationMarks[i].nId == nId)
            return &g_RegistrationMarks[i];
    return nullptr;
}

// A social-insurance export sets both paths. Any other export leaves the social-insurance path
// alone, so that file can still be transferred after, say, a bank export.
void CExportFollowUp::SetLastExport(BOOL bSocialInsurance, const std::string& path)
{
    m_strLastExport = path;
    if (bSocialInsurance)
        m_strLastSVExport = path;
}

BOOL CExportFollowUp::CheckLastExportFile(BOOL bSocialInsurance)
{
    const std::string& path = GetLastExportPath(bSocialInsurance);
    if (path.empty()) {
        MessageBoxF(MB_ICONINFORMATION, "Bitte exportieren Sie zuerst eine Datei, bevor Sie diese Funktion aufrufen!");
        return FALSE;
    }
    if (!FileExists(path)) {
        MessageBoxF(MB_ICONINFORMATION, "Die letzte exportierte Datei '%s' wurde bereits gelöscht!", path.c_str());
        return FALSE;
    }
    return TRUE;
}

int CExportFollowUp::OnExportFinished(int nKind, BOOL bSuccess, const std::string& path,
                                      const std::string& protocolFolder, BOOL bProtocolResult,
                                      const std::string& copyPath, const std::string& message,
                                      const CTransferProgramSettings& settings, CWnd* pOwner)
{
    const EXPORTFOLLOWUPGROUP* pGroup = FindExportFollowUpGroup(nKind);
    if (!bSuccess || !pGroup)
        return 0;
    // Stored before the dialog opens, so the path stays available to the menu commands even when
    // the dialog is cancelled.
    SetLastExport(nKind == 4, path);
    const std::string heading = pGroup->pszHeading ? pGroup->pszHeading : std::string(pGroup->pszGroup) + "-Exporte";
    // Where the transfer program is not installed (the desktops this
    // program runs on have none), the file is to be sent some other way:
    // the dialog says it is ready and offers its folder.
    const BOOL bTransfer = pGroup->bTransfer && FindFileExists(GetTransferProgram(settings, FALSE));
    const BOOL bSendElsewhere = pGroup->bTransfer && !bTransfer;
    // With no program to start, the preselected action becomes showing the file, whatever the
    // group's own default is.
    const int nDefault = bSendElsewhere ? IDC_EXPORT_ACTION_SHOW_FILE : pGroup->nDefaultAction;
    CExportTaskDialog dialog(pOwner, pGroup->pszGroup, nDefault, "exportierte", heading, path, bTransfer,
                             bProtocolResult, protocolFolder, copyPath, message);
    if (bSendElsewhere) {
        const std::string content = dialog.GetContent();
        // The last blank line separates the closing paragraph from the rest. The note goes in
        // front of it: "A", blank line, "B" becomes "A", the note, "B", each still separated by a
        // blank line. This relies on the content holding at least one blank line.
        const size_t choose = content.rfind("\r\n\r\n");
        dialog.SetContent(content.substr(0, choose) + kReadyForTransfer + content.substr(choose));
    }
    if (dialog.DoModal() != IDOK)
        return 0;
    const int nAction = dialog.GetSelectedRadioButton();
    switch (nAction) {
    case IDC_EXPORT_ACTION_TRANSFER:
        StartSVTransfer(settings);
        break;
    case IDC_EXPORT_ACTION_COPY_PATH:
        OnCopyExportPath();
        break;
    case IDC_EXPORT_ACTION_SHOW_FILE:
        OnShowExportFile();
        break;
    default:
        break;
    }
    // Tells which action was chosen, not whether it succeeded: the handlers return nothing and
    // report their failures themselves.
    return nAction;
}

void CExportFollowUp::OnCopyExportPath()
{
    if (!CheckLastExportFile(FALSE))
        return;
    if (!CopyToClipboardFormat(kClipboardPlainText, m_strLastExport))
        MessageBoxF(MB_ICONERROR, "%s",
                    "Beim Kopieren des Pfades der zuletzt exportierten Datei ist ein Fehler aufgetreten!");
}

void CExportFollowUp::OnShowExportFile()
{
    if (!CheckLastExportFile(FALSE))
        return;
    // The desktop's opener shows the folder that holds the file.
    CProcess process;
    if (!process.ShellExecute(AfxGetMainWnd(), nullptr, GetParentFolder(m_strLastExport), nullptr))
        MessageBoxF(MB_ICONERROR,
                    "Beim Anzeigen der zuletzt exportierten Datei im Dateimanager ist ein Fehler aufgetreten!");
}

void CExportFollowUp::OnSVTransfer(const CTransferProgramSettings& settings)
{
    if (!CheckLastExportFile(TRUE))
        return;
    // "No" is the default button, so pressing Enter by habit does not send the file.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Wollen Sie die Datei '%s' zur SV übertragen?",
                    m_strLastSVExport.c_str()) == IDYES)
        StartSVTransfer(settings);
}

std::string CExportFollowUp::GetTransferProgram(const CTransferProgramSettings& settings, BOOL bDialog)
{
    // The dialog flag matters only for type 0; any other type uses one program for both purposes.
    const char* pszProgram = settings.nType != 0 ? "ELDAWIN.EXE" : (bDialog ? "GKK.EXE" : "GKKBATCH.EXE");
    return EnsureTrailingBackslash(settings.strFolder) + pszProgram;
}

std::vector<std::string> CExportFollowUp::GetTransferArguments(const CTransferProgramSettings& settings,
                                                               const std::string& file)
{
    std::vector<std::string> args{GetTransferProgram(settings, FALSE)};
    // The option text is used only for a non-zero type, ahead of the fixed switches. With the text
    // "/x /y" the vector is program, /x, /y, /k, /d, /s, file; for type 0 it is program, salkm,
    // file.
    if (settings.nType != 0) {
        for (std::string& arg : SplitCommandLine(settings.strParam))
            args.push_back(std::move(arg));
        for (const char* pszSwitch : {"/k", "/d", "/s"})
            args.emplace_back(pszSwitch);
    } else {
        args.emplace_back("salkm");
    }
    args.push_back(file);
    return args;
}

void CExportFollowUp::StartSVTransfer(const CTransferProgramSettings& settings)
{
    // Checked here as well as in OnSVTransfer, because OnExportFinished calls this method directly
    // and the file can vanish while a question is open.
    if (!CheckLastExportFile(TRUE))
        return;
    const std::string program = GetTransferProgram(settings, FALSE);
    if (!FindFileExists(program)) {
        // The transfer program exists for Windows only: the folder of the
        // file is offered in its place.
        if (MessageBoxF(MB_YESNO | MB_ICONERROR,
                        "Die Datei '%s' existiert nicht! Bitte überprüfen Sie in den Optionen die Einstellungen für "
                        "das Datenübertragungsprogramm der SV.\n\nMöchten Sie stattdessen das Verzeichnis der Datei "
                        "'%s' öffnen?",
                        program.c_str(), m_strLastSVExport.c_str()) == IDYES) {
            // OnShowExportFile works on m_strLastExport only, so the social-insurance path is put
            // there for the call and the general path is restored afterwards.
            const std::string last = m_strLastExport;
            m_strLastExport = m_strLastSVExport;
            OnShowExportFile();
            m_strLastExport = last;
        }
        return;
    }
    const std::vector<std::string> args = GetTransferArguments(settings, m_strLastSVExport);
    CProcess process;
    if (!process.CreateArgs(args)) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Starten der Datei '%s' (Kommandozeile: '%s')!", program.c_str(),
                    DisplayCommandLine(args).c_str());
        return;
    }
    // Type 0 is started and left to run on its own.
    if (settings.nType == 0)
        return;
    // The full transfer program is waited for; the window keeps painting
    // but takes no input meanwhile.
    CWnd* pMain = AfxGetMainWnd();
    // Messages are pumped during the wait, so without disabling the window the user could start
    // another command, even a second transfer, from inside this one.
    if (pMain)
        pMain->EnableWindow(FALSE);
    {
        CProgressGuard guard(nullptr, FALSE);
        guard.SetStatusText("Warte auf Ende der Übertragung ...");
        // Waits in slices of 100 ms and handles pending messages between them. Any result other
        // than a timeout ends the loop, including a failed wait.
        while (process.Wait(100) == WAIT_TIMEOUT)
            PumpWaitingMessages();
    }
    if (pMain)
        pMain->EnableWindow(TRUE);
}

void CExportFollowUp::OnStartELDADialog(const CTransferProgramSettings& settings)
{
    const std::string program = GetTransferProgram(settings, TRUE);
    if (!FindFileExists(program)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' existiert nicht!", program.c_str());
        return;
    }
    std::vector<std::string> args{program};
    // The reverse of GetTransferArguments: here the option text is passed only for type 0, and a
    // non-zero type starts the program without arguments.
    if (settings.nType == 0)
        for (std::string& arg : SplitCommandLine(settings.strParam))
            args.push_back(std::move(arg));
    CProcess process;
    if (!process.CreateArgs(args, EnsureTrailingBackslash(settings.strFolder).c_str()))
        MessageBoxF(MB_ICONERROR, "Fehler beim Starten der Datei '%s' (Kommandozeile: '%s')!", program.c_str(),
                    DisplayCommandLine(args).c_str());
}
