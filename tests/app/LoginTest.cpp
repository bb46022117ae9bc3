// The login of a user: password digests and salts, the password rule with
// and without a master password, the login dialog's start-up rule and its
// focus, the unattended login of the command line, and the user remembered
// per file.
#include "app/AnmeldungDlg.h"
#include "app/Login.h"
#include "app/data/MainWindowResources.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TypePtr.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ComboBox.h"
#include "tests/app/AppTestHome.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <set>

namespace {

struct User {
    const char* name;
    const char* password;  // null: no password
};

// An employer database with the given users, its live users record and the
// hives of a fresh home.
class LoginFixture {
public:
    explicit LoginFixture(const std::vector<User>& staff, const std::string& file = "Firma.zirbo")
        : path(home.File(file))
    {
        RegisterMainWindowResources();
        CopyFullSchemaDatabase(path);
        EXPECT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        EXPECT_TRUE(db.ExecuteSQL("DELETE FROM Benutzer"));
        for (const User& u : staff) {
            std::string salt = MakePasswordSalt();
            std::string digest = u.password ? "'" + HashPasswordHex(u.password, salt) + "'" : "NULL";
            EXPECT_TRUE(db.ExecuteSQL("INSERT INTO Benutzer (Name, Kennwort, Salz, Admin, Rechte) VALUES ('" +
                                      std::string(u.name) + "', " + digest + ", '" + salt + "', FALSE, 0)"));
        }
        users = std::make_unique<CDBData>(249, &db);
    }
    ~LoginFixture()
    {
        users.reset();
        db.Close();
    }

    LONG NumberOf(const char* name)
    {
        for (BOOL ok = users->MoveFirst(); ok && !users->IsEOF(); ok = users->MoveNext())
            if (CTypePtr<CBaseText>(users.get(), "Name").GetValue() == name)
                return CTypePtr<CKey>(users.get(), "BenutzerNr");
        return -1;
    }

    CAppTestHome home;
    std::string path;
    CDBDatabase db;
    std::unique_ptr<CDBData> users;
};

const char* const kMaster = "Haupt#2026";

// A stored password: Argon2id with its version, memory, passes and lanes,
// a salt of 16 bytes and a hash of 32 (in unpadded Base64).
const std::regex kArgon2idHash(R"(\$argon2id\$v=19\$m=65536,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})");

struct LoginCase {
    const char* what;
    std::vector<User> users;
    const char* master;    // the installation's master password; null: none set
    const char* lineName;  // name and password of the command line; null: the dialog
    const char* linePassword;
    const char* pick;         // dialog: the user chosen (null: keep the preselection, "": cancel)
    const char* typed;        // dialog: the typed password
    bool shown;               // the dialog showed
    const char* preselected;  // the user selected when it showed
    const char* loggedIn;     // the user logged in; null: the login failed
    bool wrongPassword;       // "Fehlerhaftes Kennwort!" was shown
};

const std::vector<User> kOne{{"Administrator", nullptr}};
const std::vector<User> kOneWithPassword{{"Chefin", "geheim"}};
const std::vector<User> kTwo{{"Berta", "Lohn2026"}, {"Anna", nullptr}};

// clang-format off
const LoginCase kLoginCases[] = {
    // One user without password: logged in without seeing the dialog.
    {"single user, no password",      kOne,             nullptr, nullptr, nullptr, nullptr, nullptr,    false, nullptr,  "Administrator", false},
    // One user with password: the dialog shows with that user.
    {"single user with password",     kOneWithPassword, nullptr, nullptr, nullptr, nullptr, "geheim",   true,  "Chefin", "Chefin",        false},
    {"single user, wrong password",   kOneWithPassword, nullptr, nullptr, nullptr, nullptr, "Geheim",   true,  "Chefin", nullptr,         true},
    // Several users: the first (by name) is preselected; the dialog shows.
    {"no password, empty entry",      kTwo,             nullptr, nullptr, nullptr, nullptr, "",         true,  "Anna",   "Anna",          false},
    {"no password, any entry refused", kTwo,            nullptr, nullptr, nullptr, nullptr, "x",        true,  "Anna",   nullptr,         true},
    {"password of the chosen user",   kTwo,             nullptr, nullptr, nullptr, "Berta", "Lohn2026", true,  "Anna",   "Berta",         false},
    {"password compared exactly",     kTwo,             nullptr, nullptr, nullptr, "Berta", "lohn2026", true,  "Anna",   nullptr,         true},
    {"empty entry for a password",    kTwo,             nullptr, nullptr, nullptr, "Berta", "",         true,  "Anna",   nullptr,         true},
    {"DB schließen",                  kTwo,             nullptr, nullptr, nullptr, "",      nullptr,    true,  "Anna",   nullptr,         false},
    // The command line: the name in any letter case, the password exactly.
    {"command line",                  kTwo,             nullptr, "BERTA", "Lohn2026", nullptr, nullptr, false, nullptr,  "Berta",         false},
    {"command line, wrong password",  kTwo,             nullptr, "berta", "LOHN2026", nullptr, nullptr, false, nullptr,  nullptr,         false},
    {"command line, unknown user",    kTwo,             nullptr, "Carla", "",         nullptr, nullptr, false, nullptr,  nullptr,         false},
    {"command line, no password",     kTwo,             nullptr, "anna",  "",         nullptr, nullptr, false, nullptr,  "Anna",          false},
    // No master password while none is set; the old built-in one never.
    {"old master password",           kTwo,             nullptr, "Berta", ")|8",      nullptr, nullptr, false, nullptr,  nullptr,         false},
    {"old master in the dialog",      kTwo,             nullptr, nullptr, nullptr, "Berta", ")|8",      true,  "Anna",   nullptr,         true},
    // A set master password opens every user, with or without password.
    {"master, user with password",    kTwo,             kMaster, "Berta", kMaster,    nullptr, nullptr, false, nullptr,  "Berta",         false},
    {"master, user without password", kTwo,             kMaster, "Anna",  kMaster,    nullptr, nullptr, false, nullptr,  "Anna",          false},
    {"master in the dialog",          kTwo,             kMaster, nullptr, nullptr, "Berta", kMaster,    true,  "Anna",   "Berta",         false},
    {"master set, old one refused",   kTwo,             kMaster, "Berta", ")|8",      nullptr, nullptr, false, nullptr,  nullptr,         false},
};
// clang-format on

void Choose(CHeadlessDriver& ui, CDialog& dlg, const char* name)
{
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_ANMELDUNG_BENUTZER));
    ui.Select(dlg, IDC_ANMELDUNG_BENUTZER, combo->FindStringExact(-1, name));
}

TEST(Passwords, DigestIsSha1OfSaltThenTextInLowercaseHex)
{
    // SHA-1 of "abc" (FIPS 180-1): the empty password's digest is that of the
    // salt alone, and the salt's bytes come before the password's.
    EXPECT_EQ(HashPasswordHex("", "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashPasswordHex("c", "ab"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashPasswordHex("abc", ""), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_NE(HashPasswordHex("geheim", "salz1"), HashPasswordHex("geheim", "salz2"));
}

TEST(Passwords, SaltsAreFortyLowercaseHexDigitsAndNeverRepeat)
{
    const std::regex form("[0-9a-f]{40}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string salt = MakePasswordSalt();
        EXPECT_TRUE(std::regex_match(salt, form)) << salt;
        EXPECT_TRUE(seen.insert(salt).second) << "salt repeated: " << salt;
    }
}

TEST(Passwords, MasterPasswordOnlyWhileOneIsSetAndNeverInTheClear)
{
    CAppTestHome home;
    EXPECT_FALSE(IsMasterPassword(""));
    EXPECT_FALSE(IsMasterPassword(")|8"));
    ASSERT_TRUE(SetMasterPassword(kMaster));
    EXPECT_TRUE(IsMasterPassword(kMaster));
    EXPECT_FALSE(IsMasterPassword(""));
    std::string stored;
    ASSERT_TRUE(CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "MasterKennwort", stored));
    EXPECT_EQ(stored.find(kMaster), std::string::npos);
    EXPECT_TRUE(std::regex_match(stored, kArgon2idHash)) << stored;
    ASSERT_TRUE(SetMasterPassword(""));
    EXPECT_FALSE(IsMasterPassword(kMaster));
}

// A password in the older form (salted SHA-1) is checked that way once and
// stored as an Argon2id hash with its parameters at that login, from the
// dialog and from the command line; a wrong password, the master password
// (itself in the older form, stored anew when it is used) and a file open
// for reading only leave the user's digest as it was. Afterwards the hash
// is checked, and a file whose passwords were all stored anew still logs in.
TEST(Passwords, AnOlderDigestIsStoredAsAHashAtTheUsersNextLogin)
{
    struct Case {
        const char* what;
        const char* typed;
        bool viaDialog;
        bool readOnly;
        bool loggedIn;
        bool userStoredAnew;
    };
    const Case cases[] = {
        {"wrong password", "lohn2026", false, false, false, false},
        {"master password", kMaster, false, false, true, false},
        {"command line", "Lohn2026", false, false, true, true},
        {"dialog", "Lohn2026", true, false, true, true},
        {"file open for reading only", "Lohn2026", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHeadlessDriver ui;
        LoginFixture fx(std::vector<User>{{"Berta", "Lohn2026"}});
        const std::string masterSalt = MakePasswordSalt();
        const std::string oldMaster = HashPasswordHex(kMaster, masterSalt);
        ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "MasterKennwortSalz", masterSalt));
        ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "MasterKennwort", oldMaster));
        const LONG berta = fx.NumberOf("Berta");
        auto stored = [&](const char* column) {
            CDBData users(249, &fx.db);
            EXPECT_TRUE(users.Open() && users.SeekKey(berta));
            return CTypePtr<CBaseText>(&users, column).GetValue();
        };
        const std::string oldDigest = stored("Kennwort");
        if (c.readOnly) {
            fx.users.reset();
            fx.db.Close();
            ASSERT_TRUE(fx.db.OpenDatabase(fx.path, kFixturePassword, FALSE, TRUE));
            fx.users = std::make_unique<CDBData>(249, &fx.db);
        }
        if (c.viaDialog)
            ui.OnDialog(IDD_ANMELDUNG, [&](CDialog& dlg) {
                ui.Type(dlg, IDC_ANMELDUNG_KENNWORT, c.typed);
                ui.PressOK(dlg);
            });
        LONG user = -1;
        EXPECT_EQ(LoginUser(&fx.db, fx.path, c.viaDialog ? nullptr : "Berta", c.viaDialog ? nullptr : c.typed, nullptr,
                            user) != FALSE,
                  c.loggedIn);
        const std::string digest = stored("Kennwort");
        if (c.userStoredAnew) {
            EXPECT_TRUE(std::regex_match(digest, kArgon2idHash)) << digest;
            EXPECT_EQ(stored("Salz"), "");
            EXPECT_TRUE(MatchesPassword("Lohn2026", digest, ""));
            EXPECT_FALSE(MatchesPassword("lohn2026", digest, ""));
            EXPECT_TRUE(LoginUser(&fx.db, fx.path, "Berta", "Lohn2026", nullptr, user));
            EXPECT_EQ(stored("Kennwort"), digest);
        } else {
            EXPECT_EQ(digest, oldDigest);
        }
        std::string master;
        CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "MasterKennwort", master);
        if (std::string(c.typed) == kMaster) {
            EXPECT_TRUE(std::regex_match(master, kArgon2idHash)) << master;
            EXPECT_TRUE(IsMasterPassword(kMaster));
        } else {
            EXPECT_EQ(master, oldMaster);
        }
        EXPECT_EQ(ui.LastMessage().empty(), c.loggedIn) << ui.LastMessage();
    }
}

TEST(Login, EveryCaseOfTheLoginAndItsDialog)
{
    for (const LoginCase& c : kLoginCases) {
        SCOPED_TRACE(c.what);
        CHeadlessDriver ui;
        LoginFixture fx(c.users);
        if (c.master) {
            ASSERT_TRUE(SetMasterPassword(c.master));
        }
        std::optional<std::string> preselected;
        int focus = 0;
        if (c.shown)
            ui.OnDialog(IDD_ANMELDUNG, [&](CDialog& dlg) {
                auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_ANMELDUNG_BENUTZER));
                preselected = combo->GetCurSel() >= 0 ? combo->GetLBText(combo->GetCurSel()) : "";
                focus = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
                if (c.pick && !*c.pick) {
                    ui.PressCancel(dlg);
                    return;
                }
                if (c.pick)
                    Choose(ui, dlg, c.pick);
                ui.Type(dlg, IDC_ANMELDUNG_KENNWORT, c.typed);
                ui.PressOK(dlg);
            });
        LONG user = -1;
        BOOL ok = LoginUser(&fx.db, fx.path, c.lineName, c.linePassword, nullptr, user);
        EXPECT_EQ(ok != FALSE, c.loggedIn != nullptr);
        if (c.loggedIn) {
            EXPECT_EQ(user, fx.NumberOf(c.loggedIn));
        }
        EXPECT_EQ(!ui.Host().DialogsRun().empty(), c.shown);
        if (c.preselected) {
            EXPECT_EQ(preselected.value_or("(nicht gezeigt)"), c.preselected);
            // A password typed at once goes into the password field.
            EXPECT_EQ(focus, static_cast<int>(IDC_ANMELDUNG_KENNWORT));
        }
        // A refused login of the command line says so, without telling
        // which part was wrong.
        const std::string refused = c.lineName && !c.loggedIn
                                        ? "Die Anmeldung als Benutzer '" + std::string(c.lineName) +
                                              "' an der Datenbank '" + fx.path +
                                              "' ist fehlgeschlagen: der Benutzer ist nicht bekannt oder das Kennwort "
                                              "ist falsch!"
                                        : "";
        EXPECT_EQ(ui.LastMessage(), c.wrongPassword ? "Fehlerhaftes Kennwort!" : refused);
        if (c.wrongPassword || !refused.empty()) {
            EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
        }
    }
}

TEST(Login, TheUserOfEachFileIsRememberedAndPreselected)
{
    CHeadlessDriver ui;
    const std::vector<User> staff{{"Anna", nullptr}, {"Berta", nullptr}, {"Carla", nullptr}};
    LONG user = 0;
    std::string pathA;
    std::string preselected;
    auto pickAndLogIn = [&](const char* name) {
        ui.OnDialog(IDD_ANMELDUNG, [&, name](CDialog& dlg) {
            auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_ANMELDUNG_BENUTZER));
            preselected = combo->GetLBText(combo->GetCurSel());
            if (name)
                Choose(ui, dlg, name);
            ui.PressOK(dlg);
        });
    };
    LoginFixture a(staff, "A.zirbo");
    pickAndLogIn("Carla");
    ASSERT_TRUE(LoginUser(&a.db, a.path, nullptr, nullptr, nullptr, user));
    EXPECT_EQ(user, a.NumberOf("Carla"));
    EXPECT_EQ(GetRememberedUser(a.path), a.NumberOf("Carla"));
    // Another file of the same home keeps its own user; the command line
    // remembers nothing.
    RememberUser(a.home.File("B.zirbo"), a.NumberOf("Berta"));
    ASSERT_TRUE(LoginUser(&a.db, a.path, "anna", "", nullptr, user));
    EXPECT_EQ(GetRememberedUser(a.path), a.NumberOf("Carla"));
    pickAndLogIn(nullptr);
    ASSERT_TRUE(LoginUser(&a.db, a.path, nullptr, nullptr, nullptr, user));
    EXPECT_EQ(preselected, "Carla");
    EXPECT_EQ(user, a.NumberOf("Carla"));
    EXPECT_EQ(GetRememberedUser(a.home.File("B.zirbo")), a.NumberOf("Berta"));
}

}  // namespace
