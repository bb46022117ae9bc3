/*
 * Sorts the command-line arguments into file names, an export order and its login, and records
 * whatever it rejects in flags and messages. ParseParam receives one argument at a time, and what
 * earlier arguments left in the members decides whether a later one is accepted. File arguments go
 * through TakeFile, which checks that they exist before they are kept. MaskPassword needs no
 * parsed state, but shares the switch name and the prefix test with ParseParam, so both recognise
 * a password in the same way.
 */
#include "app/QDLohnAppCommandLineInfo.h"

#include "util/Files.h"

namespace {

constexpr const char* kPasswordSwitch = "Kennwort:";

// The value after the prefix when the parameter begins with it (any case).
bool TakePrefix(const std::string& parameter, const char* prefix, std::string& value)
{
    const size_t length = std::char_traits<char>::length(prefix);
    if (parameter.size() < length || !SameNameIgnoringCase(parameter.substr(0, length), prefix))
        return false;
    // "export:Daten" with the prefix "Export:" gives "Daten", and a bare "R:" gives an empty value
    // and still counts as a match.
    value = parameter.substr(length);
    return true;
}

}  // namespace

void CQDLohnAppCommandLineInfo::ParseParam(const char* parameter, BOOL isSwitch, BOOL isLast)
{
    // Set before any check, so a rejected argument counts as a parameter too.
    m_bParameterSeen = TRUE;
    const std::string text = parameter ? parameter : "";
    if (!isSwitch) {
        if (TakeFile(SetDefaultExtension(text, "zirbo"), "Die Datenbank"))
            m_strDatabaseFile = text;
        return;
    }
    std::string value;
    if (TakePrefix(text, "R:", value)) {
        if (TakeFile(SetDefaultExtension(value, "zirbobackup"), "Die Sicherung"))
            m_strRestoreFile = value;
    } else if (TakePrefix(text, "Export:", value) || TakePrefix(text, "ExportJet3:", value)) {
        m_strExportTarget = value;
        m_nExportFormat = 32;
    } else if (TakePrefix(text, "ExportJet4:", value)) {
        m_strExportTarget = value;
        m_nExportFormat = 64;
    } else if (TakePrefix(text, "Benutzer:", value) && !m_strExportTarget.empty()) {
        // The condition enforces the order: without an export target this switch falls through to
        // the error branch, as does a password without a user.
        m_strUser = value;
    } else if (TakePrefix(text, kPasswordSwitch, value) && !m_strUser.empty()) {
        m_strPassword = value;
    } else {
        m_bSyntaxError = TRUE;
        m_bSwitchError = TRUE;
    }
}

BOOL CQDLohnAppCommandLineInfo::TakeFile(const std::string& file, const char* pszWhat)
{
    if (FileExists(file))
        return TRUE;
    // Leaves m_bSwitchError alone, which lets the caller tell an unusable file from a wrong
    // switch.
    m_bSyntaxError = TRUE;
    m_fileProblems.push_back(std::string(pszWhat) + " '" + file + "' " + DescribeUnusableFile(file) + "!");
    return FALSE;
}

std::string CQDLohnAppCommandLineInfo::MaskPassword(const std::string& argument)
{
    if (!IsSwitch(argument))
        return argument;
    std::string value;
    if (!TakePrefix(argument.substr(1), kPasswordSwitch, value))
        return argument;
    // Keeps the switch character and the nine characters of the name as typed: "/kennwort:abc"
    // becomes "/kennwort:***". The three stars are fixed, so the length of the password does not
    // show.
    return argument.substr(0, 1 + std::char_traits<char>::length(kPasswordSwitch)) + "***";
}

const char* CQDLohnAppCommandLineInfo::GetSyntaxText()
{
    return "Es wurden ungültige Kommandozeilenparameter verwendet. Bitte passen Sie die Parameter entsprechend der "
           "unten angeführten Syntax an!\n\n"
           "Syntax:\tzirbo ... öffnet zuletzt geöffnete Datenbank\n"
           "\tzirbo Datenbank[.zirbo] ... öffnet Datenbank.zirbo\n"
           "\tzirbo /R:Sicherung[.zirbobackup] ... stellt Sicherung.zirbobackup wieder her\n"
           "\tzirbo /Export:Export[.mdb] [/Benutzer:Benutzer [/Kennwort:Kennwort]] ... exportiert Daten nach "
           "Export.mdb mittels optionalem Benutzer und Kennwort (Access 95/97-Dateiformat)\n"
           "\tzirbo /ExportJet3:Export[.mdb] [/Benutzer:Benutzer [/Kennwort:Kennwort]] ... exportiert Daten nach "
           "Export.mdb mittels optionalem Benutzer und Kennwort (Access 95/97-Dateiformat)\n"
           "\tzirbo /ExportJet4:Export[.mdb] [/Benutzer:Benutzer [/Kennwort:Kennwort]] ... exportiert Daten nach "
           "Export.mdb mittels optionalem Benutzer und Kennwort (Access 2000/XP/2003-Dateiformat)";
}
