// The program's command line: an optional database file and the switches
// "R:" (restore a backup), "Export:", "ExportJet3:", "ExportJet4:" (write an
// Access copy and end), "Benutzer:" and "Kennwort:" (the login of that copy,
// only in this order after the export target). None of the framework's own
// switches are recognised. The parser never stops the program: what it does
// not accept sets the syntax-error flag. A file argument that names no
// usable file is kept as a message that names the file and the reason; the
// caller shows those, and the syntax only for a switch it does not know or
// one out of order.
//
// The password stays in memory only; it never reaches the log, a message or
// a file.
#pragma once

#include "platform/ui/WinApp.h"

#include <string>
#include <vector>

class CQDLohnAppCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* parameter, BOOL isSwitch, BOOL isLast) override;

    BOOL HasParameters() const { return m_bParameterSeen; }
    BOOL HasSyntaxError() const { return m_bSyntaxError; }
    // A switch the program does not know, or one out of order.
    BOOL HasSwitchError() const { return m_bSwitchError; }
    // The file arguments that name no usable file, each a message naming the
    // file and the reason.
    const std::vector<std::string>& GetFileProblems() const { return m_fileProblems; }
    BOOL HasDatabaseFile() const { return !m_strDatabaseFile.empty(); }
    BOOL HasRestoreFile() const { return !m_strRestoreFile.empty(); }
    BOOL HasExportTarget() const { return !m_strExportTarget.empty(); }
    // TRUE when the export target and the user are both given.
    BOOL HasExportLogin() const { return HasExportTarget() && !m_strUser.empty(); }
    const std::string& GetDatabaseFile() const { return m_strDatabaseFile; }
    const std::string& GetRestoreFile() const { return m_strRestoreFile; }
    const std::string& GetExportTarget() const { return m_strExportTarget; }
    const std::string& GetUser() const { return m_strUser; }
    const std::string& GetPassword() const { return m_strPassword; }
    // 32: Access 95/97 file (Jet 3 format), 64: Access 2000/XP/2003 file.
    int GetExportFormat() const { return m_nExportFormat; }

    // The message shown after a syntax error.
    static const char* GetSyntaxText();
    // The argument with the value of a "Kennwort:" switch replaced by "***";
    // any other argument unchanged.
    static std::string MaskPassword(const std::string& argument);

private:
    // TRUE when the file exists; otherwise keeps why it cannot be used.
    BOOL TakeFile(const std::string& file, const char* pszWhat);

    BOOL m_bParameterSeen = FALSE;
    BOOL m_bSyntaxError = FALSE;
    BOOL m_bSwitchError = FALSE;
    std::vector<std::string> m_fileProblems;
    std::string m_strDatabaseFile;
    std::string m_strRestoreFile;
    std::string m_strExportTarget;
    std::string m_strUser;
    std::string m_strPassword;
    int m_nExportFormat = 32;
};
