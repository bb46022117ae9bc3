// The command line: every argument form as one table (arguments -> flags,
// files, format), the masking of passwords, and the switch rule of this
// platform (absolute paths stay plain arguments).
#include "app/QDLohnAppCommandLineInfo.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs a table of command lines through the application's parser and compares all that it reports
// with the expected row, then checks three static helpers on their own: the switch test, the
// password mask and the syntax text. Each row is parsed with a new application and a new result
// object, so no row can affect the next. Paths in the table use a placeholder that Expand replaces
// with the folder of the test, both in the arguments and in the expected results.
struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments;  // "%D" stands for the test folder
    // True for rejected arguments as well; in the table only the empty command line gives false.
    bool seen;
    bool syntaxError;
    // The path as it was typed: "%D/Firma" is accepted because Firma.zirbo exists, but the
    // extension is not added to the result. A database that is not found leaves this empty.
    const char* databaseFile;
    const char* restoreFile;
    const char* exportTarget;
    const char* user;
    const char* password;
    // 64 after ExportJet4 and 32 otherwise, even without an export. A later /Export sets 64 back
    // to 32.
    int format;
};

// clang-format off
const CommandLineCase kCases[] = {
    {"no arguments", {}, false, false, "", "", "", "", "", 32},
    {"database with its extension", {"%D/Firma.zirbo"}, true, false, "%D/Firma.zirbo", "", "", "", "", 32},
    {"database without extension", {"%D/Firma"}, true, false, "%D/Firma", "", "", "", "", 32},
    {"missing database", {"%D/Fehlt"}, true, true, "", "", "", "", "", 32},
    {"two databases: the second wins", {"%D/Firma", "%D/Zweite.zirbo"}, true, false, "%D/Zweite.zirbo", "", "", "", "", 32},
    {"restore without extension", {"/R:%D/Sicherung"}, true, false, "", "%D/Sicherung", "", "", "", 32},
    {"restore in small letters", {"-r:%D/Sicherung.zirbobackup"}, true, false, "", "%D/Sicherung.zirbobackup", "", "", "", 32},
    {"restore of a missing backup", {"/R:%D/Fehlt"}, true, true, "", "", "", "", "", 32},
    {"restore of a missing backup with extension", {"/R:%D/Fehlt.zirbobackup"}, true, true, "", "", "", "", "", 32},
    {"export with user", {"/Export:%D/Kopie", "/Benutzer:Anna"}, true, false, "", "", "%D/Kopie", "Anna", "", 32},
    {"export with user and password", {"/Export:K", "/Benutzer:Anna", "/Kennwort:geheim"}, true, false, "", "", "K", "Anna", "geheim", 32},
    {"Jet 4 in capitals", {"/EXPORTJET4:K"}, true, false, "", "", "K", "", "", 64},
    {"Jet 3", {"-ExportJet3:K"}, true, false, "", "", "K", "", "", 32},
    {"the later export wins", {"/ExportJet4:A", "/Export:B"}, true, false, "", "", "B", "", "", 32},
    {"empty export target", {"/Export:"}, true, false, "", "", "", "", "", 32},
    {"user before export", {"/Benutzer:Anna", "/Export:K"}, true, true, "", "", "K", "", "", 32},
    {"password without user", {"/Export:K", "/Kennwort:geheim"}, true, true, "", "", "K", "", "", 32},
    {"export without colon", {"/Export"}, true, true, "", "", "", "", "", 32},
    {"unknown switch", {"-Unsinn"}, true, true, "", "", "", "", "", 32},
};
// clang-format on

std::string Expand(const std::string& text, const std::string& folder)
{
    std::string result = text;
    // Each search starts again from the front, so the folder must not contain "%D" itself, or the
    // loop would not end.
    for (size_t at; (at = result.find("%D")) != std::string::npos;)
        result.replace(at, 2, folder);
    return result;
}

TEST(CommandLine, EveryArgumentFormGivesItsFlagsFilesAndFormat)
{
    CTempFolder folder;
    // Only these three files exist, and no file is called Fehlt, which the error rows rely on.
    // Each stream is a temporary, so its file is written and closed before the parsing starts.
    for (const char* name : {"Firma.zirbo", "Zweite.zirbo", "Sicherung.zirbobackup"})
        std::ofstream(folder.File(name)) << "x";
    const std::string d = folder.Path().string();
    for (const CommandLineCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(Expand(argument, d));
        CWinApp app("zirbo");
        app.SetCommandLine(arguments);
        CQDLohnAppCommandLineInfo info;
        app.ParseCommandLine(info);
        // The comparison turns the BOOL into a bool, so that any value other than zero matches
        // true.
        EXPECT_EQ(info.HasParameters() != FALSE, c.seen);
        EXPECT_EQ(info.HasSyntaxError() != FALSE, c.syntaxError);
        EXPECT_EQ(info.GetDatabaseFile(), Expand(c.databaseFile, d));
        EXPECT_EQ(info.GetRestoreFile(), Expand(c.restoreFile, d));
        EXPECT_EQ(info.GetExportTarget(), Expand(c.exportTarget, d));
        EXPECT_EQ(info.GetUser(), c.user);
        EXPECT_EQ(info.GetPassword(), c.password);
        EXPECT_EQ(info.GetExportFormat(), c.format);
        // Worked out from the row and not stored in it: a login needs a target and a user but no
        // password. "/Export:%D/Kopie" with Anna has one, "/EXPORTJET4:K" alone has not.
        EXPECT_EQ(info.HasExportLogin() != FALSE, *c.exportTarget != '\0' && *c.user != '\0');
    }
}

// A leading slash is not enough here, since absolute paths begin with one too; it takes a colon as
// well. That is why "/Export" counts as a plain argument, and the table row for it ends in a
// syntax error just as a missing database does.
TEST(CommandLine, SwitchesBeginWithADashOrASlashBeforeAColon)
{
    EXPECT_TRUE(CCommandLineInfo::IsSwitch("-x"));
    EXPECT_TRUE(CCommandLineInfo::IsSwitch("/R:Sicherung"));
    EXPECT_TRUE(CCommandLineInfo::IsSwitch("/Export:/home/anna/Kopie"));
    EXPECT_FALSE(CCommandLineInfo::IsSwitch("/home/anna/Firma.zirbo"));
    EXPECT_FALSE(CCommandLineInfo::IsSwitch("/Export"));
    EXPECT_FALSE(CCommandLineInfo::IsSwitch("Firma"));
}

// The switch is found in capitals or small letters and after a dash or a slash, and keeps its
// spelling. The mask is three stars even for an empty password, so it does not show the length.
// Without a leading dash or slash the text is left as it is.
TEST(CommandLine, PasswordsAreMaskedWhateverTheirSpelling)
{
    EXPECT_EQ(CQDLohnAppCommandLineInfo::MaskPassword("/Kennwort:geheim"), "/Kennwort:***");
    EXPECT_EQ(CQDLohnAppCommandLineInfo::MaskPassword("-KENNWORT:mit Leerzeichen"), "-KENNWORT:***");
    EXPECT_EQ(CQDLohnAppCommandLineInfo::MaskPassword("/Kennwort:"), "/Kennwort:***");
    EXPECT_EQ(CQDLohnAppCommandLineInfo::MaskPassword("/Benutzer:Anna"), "/Benutzer:Anna");
    EXPECT_EQ(CQDLohnAppCommandLineInfo::MaskPassword("Kennwort:geheim"), "Kennwort:geheim");
}

TEST(CommandLine, TheSyntaxTextIsTheProgramsOwn)
{
    const std::string text = CQDLohnAppCommandLineInfo::GetSyntaxText();
    // With start position 0, rfind can match only at the very beginning, so this tests how the
    // text starts.
    EXPECT_EQ(text.rfind("Es wurden ungültige Kommandozeilenparameter verwendet.", 0), 0u);
    EXPECT_NE(text.find("\n\nSyntax:\tzirbo ... öffnet zuletzt geöffnete Datenbank\n\tzirbo Datenbank[.zirbo]"),
              std::string::npos);
    EXPECT_NE(text.find("(Access 2000/XP/2003-Dateiformat)"), std::string::npos);
    EXPECT_EQ(text.back(), ')');
}

}  // namespace
