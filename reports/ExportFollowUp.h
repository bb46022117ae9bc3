// CExportFollowUp: what happens after an export file has been written. It
// remembers the last export file (and the last social-insurance data file),
// offers the follow-up actions in the export task dialog with the choice
// remembered per group of exports, and carries out the commands that work
// on the last export: copy its path, show it in its folder, hand the
// social-insurance file to the transfer program.
//
// The transfer program starts with an argument vector, never through a
// shell: its path is one argument whatever it holds, the option text is
// split into arguments by blanks and double quotes, nothing in it is
// expanded. Where the transfer program is not installed (the desktops this
// program runs on have none) the dialog says that the file is ready to be
// sent and offers its folder instead.
//
// The view owns one; the paths are not saved and start empty. User-
// interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CWnd;

// A group of exports in the follow-up (the table in data/ExportFollowUps.cpp).
struct EXPORTFOLLOWUPGROUP {
    int nKind;
    const char* pszGroup;    // the name of the remembered choice: "ExportAction" + group
    const char* pszHeading;  // null: the group followed by "-Exporte"
    int nDefaultAction;
    BOOL bTransfer;  // the transfer program is offered
};

extern const EXPORTFOLLOWUPGROUP g_ExportFollowUpGroups[];
extern const int g_nExportFollowUpGroups;
// The group of the kind ("Sonstige" for any kind the table does not name);
// null for the kinds without follow-up (8 and 9).
const EXPORTFOLLOWUPGROUP* FindExportFollowUpGroup(int nKind);

// A registration run whose employment periods can be marked as reported
// (the table in data/RegistrationMarks.cpp).
struct REGISTRATIONMARK {
    WORD nId;
    const char* pszRegistrations;  // "Anmeldungen", "Storno-Abmeldungen", ...
    BOOL bCancel;                  // cancellations clear the mark
    const char* pszColumn;         // the column of "EinAustritt"
};

extern const REGISTRATIONMARK g_RegistrationMarks[];
extern const int g_nRegistrationMarks;
// The row of the run, null for the runs that are no registrations.
const REGISTRATIONMARK* FindRegistrationMark(WORD nId);

// The settings of the social-insurance transfer programs.
struct CTransferProgramSettings {
    std::string strFolder;  // option "ExportSVProgDir"
    BYTE nType = 0;         // option "ExportSVProgTyp": non-zero ELDAWIN, else GKKBATCH and GKK
    std::string strParam;   // option "ExportSVProgParam"
};

class CExportFollowUp {
public:
    CExportFollowUp() = default;

    void SetLastExport(BOOL bSocialInsurance, const std::string& path);
    const std::string& GetLastExportPath(BOOL bSocialInsurance) const
    {
        return bSocialInsurance ? m_strLastSVExport : m_strLastExport;
    }
    // TRUE when the last export (or social-insurance export) is known and
    // its file still exists; otherwise says why.
    BOOL CheckLastExportFile(BOOL bSocialInsurance);

    // After every export run: for a written file of a kind with follow-up,
    // remembers it, asks what to do next and does it. Returns the action
    // carried out (2233 to 2236), 0 when there was none.
    int OnExportFinished(int nKind, BOOL bSuccess, const std::string& path, const std::string& protocolFolder,
                         BOOL bProtocolResult, const std::string& copyPath, const std::string& message,
                         const CTransferProgramSettings& settings, CWnd* pOwner);

    // Command 41636: the last export's path to the clipboard.
    void OnCopyExportPath();
    // Command 41635: the last export's folder in the file manager.
    void OnShowExportFile();
    // Command 41541: asks, then transfers the last social-insurance file.
    void OnSVTransfer(const CTransferProgramSettings& settings);
    // Hands the last social-insurance file to the transfer program; the
    // full transfer program is waited for while the messages go on.
    void StartSVTransfer(const CTransferProgramSettings& settings);
    // Command 41542: starts the dialog program, not waited for.
    void OnStartELDADialog(const CTransferProgramSettings& settings);

    // The program of a transfer (bDialog FALSE) or of the dialog program.
    static std::string GetTransferProgram(const CTransferProgramSettings& settings, BOOL bDialog);
    // The arguments of the transfer of the file: ELDAWIN with the option
    // text and the switches /k /d /s before the file, GKKBATCH with "salkm"
    // and the file.
    static std::vector<std::string> GetTransferArguments(const CTransferProgramSettings& settings,
                                                         const std::string& file);

private:
    std::string m_strLastExport;
    std::string m_strLastSVExport;
};
