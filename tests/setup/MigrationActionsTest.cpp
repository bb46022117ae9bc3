// The installer actions that carry the older product's data over: the
// sample database and the user's settings sections with the rule of the
// backup file.
#include "platform/msi/MsiSession.h"
#include "setup/SetupActions.h"
#include "tests/setup/SetupFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An installer session that keeps its log lines and properties.
class CRecordingSession : public IMsiSession {
public:
    // The record is formatted on arrival, so a test compares finished log text and no reference to
    // the record outlives the call. The kind of message is not kept.
    int ProcessMessage(INSTALLMESSAGE kind, const CMsiRecord& record) override
    {
        lines.push_back(record.FormatText());
        return 1;
    }
    BOOL SetProperty(const std::string& name, const std::string& value) override
    {
        properties[name] = value;
        return TRUE;
    }
    // A property that was never set reads as an empty string. The lookup goes through count() and
    // at() because operator[] would insert an entry and is not available in a const method.
    std::string GetProperty(const std::string& name) const override
    {
        return properties.count(name) ? properties.at(name) : std::string();
    }
    // The lines stay in order of arrival; the tests rely on that when they use an index, front()
    // or back().
    std::vector<std::string> lines;
    std::map<std::string, std::string> properties;
};

constexpr const char* kOldSettings = "Software\\Brindelwerk\\qd-lohn\\Settings";
constexpr const char* kNewSettings = "Software\\Brindelwerk\\zirbo\\Settings";

class MigrationActionsTest : public SetupTest {
protected:
    // Both folders lie below the "home" folder that SetupTest sets as ZIRBO_HOME, so the actions
    // find them without being told a path.
    std::string DataFolder() const { return Path("home/data"); }
    std::string OldFolder() const { return Path("home/qd-lohn"); }
    // A value that is not there comes back as the marker "(fehlt)", so one EXPECT_EQ covers both
    // "has this text" and "was not written". The marker must therefore never be used as real test
    // data.
    std::string NewValue(const std::string& name) const
    {
        RegValue value;
        return CRegistry::GetValue(HKEY_CURRENT_USER, kNewSettings, name, value) ? value.data : "(fehlt)";
    }
};

// The rule of the backup file: the old "BakFile" becomes the configured
// backup file only when "QueryBakFile" is exactly "N" and the path is not on
// the floppy drive; neither old value is copied under its own name.
TEST_F(MigrationActionsTest, TheBackupFileSettingsBecomeTheNewOnes)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, RegValue>> old;
        std::string configured;  // "(fehlt)" when not written
        std::string use;
        // What the new section holds under the old name "BakFile" afterwards.
        std::string bakFileCopy;
    };
    // The value "N" is matched by case but the name is not: "n" leaves the backup file
    // unconfigured, while "querybakfile" with "N" configures it. A "BakFile" that is a number
    // takes no part in the rule, so it is copied under its own name like an ordinary setting.
    const Case cases[] = {
        {"no old settings", {}, "(fehlt)", "N", "(fehlt)"},
        {"floppy drive",
         {{"QueryBakFile", RegValue::String("N")}, {"BakFile", RegValue::String("a:\\sicherung")}},
         "(fehlt)",
         "N",
         "(fehlt)"},
        {"lower-case n",
         {{"QueryBakFile", RegValue::String("n")}, {"BakFile", RegValue::String("D:\\daten")}},
         "(fehlt)",
         "N",
         "(fehlt)"},
        {"a configured file",
         {{"BakFile", RegValue::String("D:\\Sicherung\\daten")}, {"querybakfile", RegValue::String("N")}},
         "D:\\Sicherung\\daten",
         "J",
         "(fehlt)"},
        {"BakFile not a text", {{"BakFile", RegValue::Dword(7)}}, "(fehlt)", "N", RegValue::Dword(7).data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings of the case before must go first: otherwise "D:\\Sicherung\\daten" from the
        // fourth case would still be there in the fifth, which expects no configured file.
        fs::remove_all(Path("home/config"));
        // The opposite of what most cases expect is set beforehand, so an "N" afterwards proves
        // that the action wrote it and did not merely leave the value alone.
        ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kNewSettings, "UseConfiguredBackupFile", "J"));
        for (const auto& [name, value] : c.old)
            ASSERT_TRUE(CRegistry::SetValue(HKEY_CURRENT_USER, kOldSettings, name, value));
        CRecordingSession session;
        EXPECT_EQ(CopyRegUserData(&session), 0u);
        EXPECT_EQ(NewValue("ConfiguredBackupFile"), c.configured);
        EXPECT_EQ(NewValue("UseConfiguredBackupFile"), c.use);
        EXPECT_EQ(NewValue("BakFile"), c.bakFileCopy);
        EXPECT_EQ(NewValue("QueryBakFile"), "(fehlt)");
        // The new sections are expected in every case, even in the first one, where no old key
        // exists.
        for (const char* section : {"PrinterSettings", "Recent File List", "Settings", "UISettings", "User"})
            EXPECT_TRUE(CRegistry::KeyExists(HKEY_CURRENT_USER,
                                             std::string("Software\\Brindelwerk\\zirbo\\") + section));
    }
}

// Every value of every section is copied with its type and data, however
// long its name or data; values only the new key has stay.
TEST_F(MigrationActionsTest, TheSettingsSectionsAreCopiedWholeAndLogged)
{
    const std::string longName(300, 'L');
    const std::string longData(5000, 'x');
    // The length is given because the data starts with a zero byte; without it the string would
    // end there and be empty.
    const std::string binary("\x00\x01\xFF", 3);
    ASSERT_TRUE(CRegistry::SetValue(HKEY_CURRENT_USER, "Software\\Brindelwerk\\qd-lohn\\UISettings", "Fenster",
                                    RegValue{REG_BINARY, binary}));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\qd-lohn\\Recent File List", longName,
                                     longData));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\qd-lohn\\Recent File List", "File1",
                                     "alt.qdl"));
    // "File1" exists on both sides and the old value has to win; "File2" exists only in the new
    // key and has to survive the copy.
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Recent File List", "File1",
                                     "neu.zirbo"));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Recent File List", "File2",
                                     "bleibt.zirbo"));
    CRecordingSession session;
    CopyRegUserData(&session);

    RegValue value;
    ASSERT_TRUE(CRegistry::GetValue(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\UISettings", "Fenster", value));
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(value, (RegValue{REG_BINARY, binary}));
    std::string text;
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Recent File List", longName,
                                     text));
    EXPECT_EQ(text, longData);
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Recent File List", "File1",
                                     text));
    EXPECT_EQ(text, "alt.qdl");
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Recent File List", "File2",
                                     text));
    EXPECT_EQ(text, "bleibt.zirbo");

    // The log of the section "UISettings", with the steps' codes in its
    // descriptions and every line's own code "-".
    const auto line = [](const std::string& action, const std::string& description) {
        return "Aktion: " + action + ", Beschreibung: \"" + description + "\", Error Code: -";
    };
    // The order matters: the new key is created and closed before the old one is opened. The last
    // line is no failure of the copy: the listing runs until no value is left, so with the single
    // value "Fenster" the second attempt ends it with 259.
    const std::vector<std::string> ui = {
        line("RegKeyCopyValues", "Funktionsbeginn 'Software\\Brindelwerk\\qd-lohn\\UISettings', "
                                 "'Software\\Brindelwerk\\zirbo\\', 'UISettings'"),
        line("RegKeyCopyValues", "Schlüssel 'Software\\Brindelwerk\\zirbo\\', RegCreateKey -> 0"),
        line("RegKeyCopyValues", "Schlüssel 'HKCU\\Software\\Brindelwerk\\zirbo\\UISettings' wurde angelegt!"),
        line("RegKeyCopyValues", "RegCloseKey -> 0"),
        line("RegKeyCopyValues", "Schlüssel 'Software\\Brindelwerk\\qd-lohn\\UISettings', RegOpenKeyEx -> 0"),
        line("RegKeyCopyValues", "Schlüssel 'Fenster' konnte aufgelistet werden!"),
        line("RegKeyCopyValues", "Wert 'HKCU\\Software\\Brindelwerk\\zirbo\\UISettings.Fenster' wurde kopiert!"),
        line("RegKeyCopyValues", "Schlüssel '' konnte nicht aufgelistet werden -> 259"),
    };
    // Only the first line is searched for; the other seven must follow it directly, with no line
    // of another section in between.
    const auto start = std::find(session.lines.begin(), session.lines.end(), ui[0]);
    ASSERT_NE(start, session.lines.end());
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(ui.size())), ui);
    EXPECT_EQ(session.lines.front(), line("LegacyUnInstall - CopyRegUserData", "Start"));
    EXPECT_EQ(session.lines.back(), line("LegacyUnInstall - CopyRegUserData", "Before End"));
    // An old section that is not there: its open fails, nothing is listed.
    EXPECT_NE(std::find(session.lines.begin(), session.lines.end(),
                        line("RegKeyCopyValues",
                             "Schlüssel 'Software\\Brindelwerk\\qd-lohn\\User', RegOpenKeyEx -> 2")),
              session.lines.end());
}

// The sample database: six places are looked at; only the old
// "qd-demo.qdl" moves, and only where the new one is not there yet. The new
// data folder is made in any case.
TEST_F(MigrationActionsTest, TheSampleDatabaseIsFoundAndMovedOnlyFromItsOldName)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;  // relative to home/
        const char* found;
        // Whether the old sample leaves its folder and arrives under the new name. Being found is
        // not enough: "qd-demo.zirbo" gives "1" and stays where it is.
        bool moved;
    };
    const Case cases[] = {
        {"no old installation", {}, "0", false},
        {"only qd-demo.zirbo", {"qd-lohn/qd-demo.zirbo"}, "1", false},
        {"the old sample", {"qd-lohn/qd-demo.qdl"}, "1", true},
        {"both samples", {"qd-lohn/qd-demo.qdl", "data/zirbo-demo.zirbo"}, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders go, so that no sample of the previous case is found and CopyDemoDB has to
        // make the data folder itself, even when there is nothing to move.
        fs::remove_all(DataFolder());
        fs::remove_all(OldFolder());
        // Each file holds its own relative path as its text, which later tells which file arrived
        // at the new place.
        for (const std::string& file : c.files)
            Write(Path("home/" + file), file);
        CRecordingSession session;
        EXPECT_EQ(FindDemo(&session), 0u);
        // If the action had not set the property, operator[] would yield an empty string, which
        // differs from "0" as well as from "1".
        EXPECT_EQ(session.properties["DEMOFOUND"], c.found);
        // All six places are logged whether or not a sample turns up, so the search does not stop
        // at the first hit. The count is taken before CopyDemoDB gets the same session, and it
        // guards the indexes below.
        ASSERT_EQ(session.lines.size(), 6u);
        EXPECT_EQ(session.lines[0], "Aktion: FindDemo, Beschreibung: \"" + DataFolder() +
                                        "/qd-demo.qdl -> 0\", "
                                        "Error Code: -");
        // The comparison stops before the result, because that differs: in the second case the
        // file lies in this very place.
        EXPECT_NE(session.lines[5].find("\"" + OldFolder() + "/qd-demo.zirbo -> "), std::string::npos)
            << session.lines[5];

        EXPECT_EQ(CopyDemoDB(&session), 0u);
        EXPECT_TRUE(fs::is_directory(DataFolder()));
        // The old sample remains only where it was laid down and not moved, as in "both samples".
        // The size is tested before files[0] is read, since the first case has no files; a case
        // with the old sample must list it first.
        EXPECT_EQ(fs::exists(OldFolder() + "/qd-demo.qdl"),
                  !c.moved && c.files.size() > 0 && c.files[0] == "qd-lohn/qd-demo.qdl");
        if (c.moved) {
            // The text is the old file's path, so the content came from "qd-demo.qdl" and only the
            // name changed.
            EXPECT_EQ(Read(DataFolder() + "/zirbo-demo.zirbo"), "qd-lohn/qd-demo.qdl");
        }
    }
}

TEST_F(MigrationActionsTest, RegistryLocationsAndBaseNames)
{
    // A backslash at the end of the first part is not doubled, and the value's name follows a dot.
    EXPECT_EQ(FormatRegistryPath(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\", "Settings", "BakFile"),
              "HKCU\\Software\\Brindelwerk\\zirbo\\Settings.BakFile");
    // A backslash at the start is not doubled either, and empty parts leave no separator behind.
    EXPECT_EQ(FormatRegistryPath(HKEY_LOCAL_MACHINE, "\\Software", "", ""), "HKLM\\Software");
    // Both kinds of slash end the folder part, and only the last extension is dropped:
    // "archiv.tar.gz" keeps its ".tar".
    EXPECT_EQ(GetFileBaseName("/daten/qd-lohn/qd-demo.qdl"), "qd-demo");
    EXPECT_EQ(GetFileBaseName("C:\\alt\\archiv.tar.gz"), "archiv.tar");
    EXPECT_EQ(GetFileBaseName("ohne-punkt"), "ohne-punkt");
}

}  // namespace
