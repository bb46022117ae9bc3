// The user list and the user's record dialog, opened from "B&enutzer..." of
// the program started headless on a new employer's database: who may create,
// edit and delete which user, the enable rules of the record dialog, the
// password change with its refusals, Cancel, and a second user with
// restricted rights who logs in and finds the commands the rights allow.
#include "app/AnmeldungDlg.h"
#include "app/Login.h"
#include "app/QDLohnApp.h"
#include "dialogs/master/users/BenutzerStammDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/CommandRights.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The template ids under which the tests wait for the two dialogs: the list is opened from the
// menu, the record from the list's new and edit buttons.
enum : UINT { IDD_BENUTZER_LIST = 250, IDD_BENUTZER = 249 };

// Fixture that drives the program through its menu and dialogs and checks the outcome in the
// database with SQL. The helpers build on each other: EditUser opens the list through InUserList,
// finds the row with SelectUser and clicks edit, while the test supplies what happens in the
// record dialog.
class UsersDialogTest : public MainViewTest {
protected:
    void SetUp() override
    {
        // The base must come first, because the next line asks the running program who is logged
        // in.
        MainViewTest::SetUp();
        admin = App().GetUserNr();
    }

    // A user who is not an administrator; password null: none.
    LONG AddUser(const std::string& name, const char* password, int rechte = 0)
    {
        // Holds the two SQL values for hash and salt together, since a hash can only be checked
        // with the salt it was made with. Without a password both columns are NULL.
        std::string values = "NULL, NULL";
        if (password) {
            const std::string salt = MakePasswordSalt();
            values = "'" + HashPasswordHex(password, salt) + "', '" + salt + "'";
        }
        Sql("INSERT INTO Benutzer (Name, Kennwort, Salz, Admin, Rechte, RechteEinAustritt, RechteVerwaltung) "
            "VALUES ('" +
            name + "', " + values + ", 0, " + std::to_string(rechte) + ", 0, 0)");
        // Relies on the row just inserted having the highest number in the table.
        return std::stol(Value("SELECT MAX(BenutzerNr) FROM Benutzer"));
    }
    // Switches the user by loading the rights directly, without the login dialog and without a
    // password. Only the last test goes through the real login.
    void LogInAs(LONG user) { App().LoadUserRights(user); }
    // Writes the password past the dialog, as a hash with its salt in the column Salz. A user
    // whose password was saved by the dialog has an empty Salz instead, as the password test
    // checks.
    void SetPassword(LONG user, const std::string& password)
    {
        const std::string salt = MakePasswordSalt();
        Sql("UPDATE Benutzer SET Kennwort = '" + HashPasswordHex(password, salt) + "', Salz = '" + salt +
            "' WHERE BenutzerNr = " + std::to_string(user));
    }
    // Asks MatchesPassword with the stored hash and salt, so it serves both the passwords written
    // by the helpers above and those saved by the dialog.
    bool HasPassword(LONG user, const std::string& password)
    {
        const std::string where = " FROM Benutzer WHERE BenutzerNr = " + std::to_string(user);
        return MatchesPassword(password, Value("SELECT Kennwort" + where), Value("SELECT Salz" + where));
    }
    // A snapshot of the table for comparing before and after: one line for each column, with the
    // users' values joined by '|'. IFNULL is needed because GROUP_CONCAT skips NULL: with two
    // users of whom the second has no password, the line would hold one value instead of "hash|-",
    // and a value that becomes NULL could not be told from a missing row.
    std::string Users()
    {
        std::string text;
        for (const char* column :
             {"BenutzerNr", "Name", "Kennwort", "Salz", "Admin", "Rechte", "RechteEinAustritt", "RechteVerwaltung"})
            text += Value("SELECT GROUP_CONCAT(IFNULL(" + std::string(column) + ", '-'), '|') FROM Benutzer") + "\n";
        return text;
    }

    // Selects the user's row in the list by its key.
    void SelectUser(CDialog& list, LONG user)
    {
        // The row is found by its item data, which holds the user's number, so the sorting of the
        // list does not matter. ASSERT and FAIL leave only this helper; the caller goes on after
        // the failure is recorded.
        auto* rows = dynamic_cast<CListCtrl*>(list.GetDlgItem(IDC_DB_LIST));
        ASSERT_NE(rows, nullptr);
        for (int i = 0; i < rows->GetItemCount(); ++i)
            if (static_cast<LONG>(rows->GetItemData(i)) == user) {
                ui.Select(list, IDC_DB_LIST, i);
                return;
            }
        FAIL() << "user " << user << " not listed";
    }
    // Opens the list from the menu and runs the action in it, then closes it.
    void InUserList(const std::function<void(CDialog&)>& action)
    {
        // Shows that the handler really ran. The expectations of a test sit inside the action, and
        // if the menu opened nothing they would be skipped without a failure.
        bool opened = false;
        // Registered before the menu item is chosen, because choosing it opens the dialog. The
        // list is closed here, so an action must leave it open.
        ui.OnDialog(IDD_BENUTZER_LIST, [&](CDialog& list) {
            opened = true;
            action(list);
            ui.PressOK(list);
        });
        ASSERT_TRUE(Driver().ChooseMenuItem({"&Stammdaten", "B&enutzer..."})) << Messages();
        ASSERT_TRUE(opened);
    }
    // Edits the user in the record dialog with the action.
    void EditUser(LONG user, const std::function<void(CDialog&)>& action)
    {
        // The record dialog opens during the click inside the list's handler, so its action has to
        // be registered beforehand. The action must close the record dialog itself, with OK or
        // Cancel; the list is closed by InUserList afterwards.
        ui.OnDialog(IDD_BENUTZER, action);
        InUserList([&](CDialog& list) {
            SelectUser(list, user);
            ui.Click(list, IDC_DB_EDIT);
        });
    }

    // The number of the user the program started with; the tests use it as the administrator and
    // remove only users with Admin = 0.
    LONG admin = 0;
};

// The control must exist, since its pointer is used unchecked.
bool Enabled(CDialog& dlg, UINT id)
{
    return dlg.GetDlgItem(static_cast<int>(id))->IsWindowEnabled();
}

// ---- the list's permissions ---------------------------------------------------------------------

enum Who { ADMIN, MARIA, MARIA2 };
// Chosen in the list dialog through its new, edit and delete buttons.
enum Command { NEW, EDIT, DELETE };

// One row of the permission table: who is logged in, which button is clicked and which row is
// selected at that moment. For NEW the target only provides a selection, as creating a user
// concerns no existing row.
struct PermissionCase {
    const char* what;
    Who loggedIn;
    Command command;
    Who target;
    const char* refusal;  // "" : allowed
};

// clang-format off
const PermissionCase kPermissionCases[] = {
    {"administrator creates",          ADMIN, NEW,    ADMIN,  ""},
    {"user creates",                   MARIA, NEW,    ADMIN,  "Sie sind nicht berechtigt, Benutzer anzulegen!"},
    {"administrator edits a user",     ADMIN, EDIT,   MARIA2, ""},
    {"user edits himself",             MARIA, EDIT,   MARIA,  ""},
    {"user edits another user",        MARIA, EDIT,   MARIA2, "Sie sind nicht berechtigt, diesen Benutzer zu ändern!"},
    {"user edits the administrator",   MARIA, EDIT,   ADMIN,  "Sie sind nicht berechtigt, diesen Benutzer zu ändern!"},
    {"user deletes",                   MARIA, DELETE, MARIA2, "Sie sind nicht berechtigt, Benutzer zu löschen!"},
    {"user deletes himself",           MARIA, DELETE, MARIA,  "Sie sind nicht berechtigt, Benutzer zu löschen!"},
    {"administrator deletes himself",  ADMIN, DELETE, ADMIN,  "Der Administrator kann nicht gelöscht werden!"},
    {"administrator deletes a user",   ADMIN, DELETE, MARIA2, ""},
};
// clang-format on

TEST_F(UsersDialogTest, ListCommandsFollowThePermissionTable)
{
    for (const PermissionCase& c : kPermissionCases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the administrator and two fresh users, so a user deleted by one
        // case is there again for the next. The numbers may differ from case to case, which is why
        // keys is built inside the loop.
        Sql("DELETE FROM Benutzer WHERE Admin = 0");
        // The order must be that of the enum Who, whose values serve as the index: ADMIN is 0,
        // MARIA is 1, and MARIA2, the user named Martin, is 2.
        const LONG keys[] = {admin, AddUser("Maria", nullptr), AddUser("Martin", nullptr)};
        LogInAs(keys[c.loggedIn]);
        // Taken after the users are created and before the command runs, so that a difference
        // comes from the command alone.
        const std::string before = Users();
        bool recordOpened = false;
        ui.ClearMessages();
        // A handler is registered only where the record dialog is expected. It cancels at once,
        // because the case is about being let in, not about saving.
        if (c.command != DELETE && !*c.refusal)
            ui.OnDialog(IDD_BENUTZER, [&](CDialog& dlg) {
                recordOpened = true;
                ui.PressCancel(dlg);
            });
        // Only a permitted deletion asks for confirmation; the refused ones show their message
        // instead.
        if (c.command == DELETE && !*c.refusal)
            ui.AnswerNextMessageBox(IDYES);
        InUserList([&](CDialog& list) {
            SelectUser(list, keys[c.target]);
            ui.Click(list, c.command == NEW ? IDC_DB_NEW : c.command == EDIT ? IDC_DB_EDIT : IDC_DB_DELETE);
        });
        if (*c.refusal) {
            // Compares all the messages shown, so a refusal followed by a further message fails as
            // well.
            EXPECT_EQ(Messages(), std::string(c.refusal) + "\n");
            // Protects the call to back() below, which is undefined on an empty list.
            ASSERT_FALSE(ui.Messages().empty());
            EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONINFORMATION));
            EXPECT_EQ(Users(), before);
        } else if (c.command == DELETE) {
            EXPECT_EQ(Value("SELECT COUNT(*) FROM Benutzer WHERE BenutzerNr = " + std::to_string(keys[c.target])), "0");
        } else {
            // For NEW and EDIT alike the dialog must have opened, and cancelling it must leave the
            // table as it was: a cancelled new user adds no row.
            EXPECT_TRUE(recordOpened);
            EXPECT_EQ(Users(), before);
        }
    }
}

// ---- the record dialog's enable rules ---------------------------------------------------------------

TEST_F(UsersDialogTest, NameAndRightsAreTheAdministratorsOnOtherUsers)
{
    // Restricted (Rechte 1) with one of the two single rights set; -1 is the stored form of true.
    // Without the restriction the two boxes would be disabled for the administrator too, and the
    // first case could not show them enabled.
    const LONG maria = AddUser("Maria", "alt1", 1);
    Sql("UPDATE Benutzer SET RechteEinAustritt = -1 WHERE BenutzerNr = " + std::to_string(maria));
    // The three flags give the expected state of the name, of the three radio buttons and of the
    // two single rights. Name and radios differ only for the administrator's own record: the name
    // may be changed there, but not the rights.
    struct Case {
        const char* what;
        LONG* loggedIn;
        const LONG* edited;
        bool name, radios, restricted;
    };
    // A copy that is not const, because loggedIn is a pointer to a plain LONG and maria is const.
    LONG mariaKey = maria;
    // clang-format off
    const Case cases[] = {
        {"administrator on a restricted user", &admin,    &mariaKey, true,  true,  true},
        {"administrator on himself",           &admin,    &admin,    true,  false, false},
        {"user on himself",                    &mariaKey, &mariaKey, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogInAs(*c.loggedIn);
        EditUser(*c.edited, [&](CDialog& dlg) {
            EXPECT_EQ(Enabled(dlg, IDC_BENUTZER_NAME), c.name);
            for (UINT id : {IDC_BENUTZER_ALLE, IDC_BENUTZER_BESCHRAENKT, IDC_BENUTZER_NUR_EXPORT})
                EXPECT_EQ(Enabled(dlg, id), c.radios) << id;
            // Follows the logged-in user and not only the stored rights: Maria's record has Rechte
            // 1 in the first and the third case, yet she finds the boxes disabled in her own
            // record.
            for (UINT id : {IDC_BENUTZER_EINAUSTRITT, IDC_BENUTZER_VERWALTUNG})
                EXPECT_EQ(Enabled(dlg, id), c.restricted) << id;
            // An existing user: the password edits wait for "Kennwort ändern".
            EXPECT_EQ(dlg.GetDlgItemText(IDC_BENUTZER_KENNWORT_AENDERN), "Kennwort ändern");
            EXPECT_TRUE(Enabled(dlg, IDC_BENUTZER_KENNWORT_AENDERN));
            for (UINT id : {IDC_BENUTZER_KENNWORT_ALT, IDC_BENUTZER_KENNWORT_NEU, IDC_BENUTZER_BESTAETIGUNG})
                EXPECT_FALSE(Enabled(dlg, id)) << id;
            // The box switches the three password edits on and off at once, without saving.
            ui.SetCheck(dlg, IDC_BENUTZER_KENNWORT_AENDERN, BST_CHECKED);
            for (UINT id : {IDC_BENUTZER_KENNWORT_ALT, IDC_BENUTZER_KENNWORT_NEU, IDC_BENUTZER_BESTAETIGUNG})
                EXPECT_TRUE(Enabled(dlg, id)) << id;
            ui.SetCheck(dlg, IDC_BENUTZER_KENNWORT_AENDERN, BST_UNCHECKED);
            EXPECT_FALSE(Enabled(dlg, IDC_BENUTZER_KENNWORT_NEU));
            ui.PressCancel(dlg);
        });
    }
}

TEST_F(UsersDialogTest, OnlyRestrictedRightsOfferTheTwoRights)
{
    // Starts with both single rights set, so that the clearing by the radio buttons can be seen.
    // The administrator stays logged in, since only he may change them.
    const LONG maria = AddUser("Maria", nullptr, 1);
    Sql("UPDATE Benutzer SET RechteEinAustritt = -1, RechteVerwaltung = -1 WHERE BenutzerNr = " +
        std::to_string(maria));
    EditUser(maria, [&](CDialog& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BENUTZER_EINAUSTRITT), static_cast<UINT>(BST_CHECKED));
        // Each of the two other choices must both disable and clear the boxes. Going back to the
        // restricted choice enables them again but does not bring back the ticks, so after the
        // second round both are still clear.
        for (UINT radio : {IDC_BENUTZER_ALLE, IDC_BENUTZER_NUR_EXPORT}) {
            ui.Click(dlg, static_cast<int>(radio));
            for (UINT id : {IDC_BENUTZER_EINAUSTRITT, IDC_BENUTZER_VERWALTUNG}) {
                EXPECT_FALSE(Enabled(dlg, id)) << radio;
                EXPECT_EQ(dlg.IsDlgButtonChecked(static_cast<int>(id)), static_cast<UINT>(BST_UNCHECKED)) << radio;
            }
            ui.Click(dlg, IDC_BENUTZER_BESCHRAENKT);
            EXPECT_TRUE(Enabled(dlg, IDC_BENUTZER_EINAUSTRITT)) << radio;
            EXPECT_TRUE(Enabled(dlg, IDC_BENUTZER_VERWALTUNG)) << radio;
        }
        // Only this right is ticked again. The stored values therefore go from -1 and -1 to 0 for
        // RechteEinAustritt and -1 for RechteVerwaltung, while Rechte ends at 1, the restricted
        // choice.
        ui.SetCheck(dlg, IDC_BENUTZER_VERWALTUNG, BST_CHECKED);
        ui.PressOK(dlg);
    });
    const std::string where = " FROM Benutzer WHERE BenutzerNr = " + std::to_string(maria);
    EXPECT_EQ(Value("SELECT Rechte" + where), "1");
    EXPECT_EQ(Value("SELECT RechteEinAustritt" + where), "0");
    EXPECT_EQ(Value("SELECT RechteVerwaltung" + where), "-1");
}

// ---- the password change -------------------------------------------------------------------------

struct PasswordCase {
    // A row describes one attempt: who edits whom, what is stored, what is typed and what must
    // come of it. Whether the dialog closes is read from result, not from refusal: the case
    // "empty, kept protected" has no refusal text, yet its result is null and the dialog stays
    // open.
    const char* what;
    bool byAdmin;        // logged in as the administrator, else as the edited user
    bool editAdmin;      // the administrator's own record is edited
    const char* stored;  // the edited user's password (null: none)
    const char* oldTyped;
    const char* newTyped;
    const char* confirmation;
    int emptyAnswer;      // the answer to the empty-password question (0: not asked)
    const char* refusal;  // "" : saved
    UINT focus;           // the control with the focus after a refusal
    const char* result;   // the password accepted afterwards; "" : none; null: unchanged
};

// Compared with the message word for word, including the blank line between the two sentences.
const char* const kEmptyQuestion = "Die Datenbank ist ungeschützt, wenn Sie kein neues Kennwort eingeben!\n\n"
                                   "Sind Sie sicher, dass Sie trotzdem fortfahren wollen?";

// clang-format off
const PasswordCase kPasswordCases[] = {
    {"own, old password wrong",          false, false, "alt1", "alt2", "neu1", "neu1", 0,    "Das alte Kennwort ist fehlerhaft!",        IDC_BENUTZER_KENNWORT_ALT, nullptr},
    {"own, old password missing",        false, false, "alt1", "",     "neu1", "neu1", 0,    "Das alte Kennwort ist fehlerhaft!",        IDC_BENUTZER_KENNWORT_ALT, nullptr},
    {"own, confirmation differs",        false, false, "alt1", "alt1", "neu1", "neu2", 0,    "Das neue Kennwort muss bestätigt werden!", IDC_BENUTZER_BESTAETIGUNG, nullptr},
    {"own, changed",                     false, false, "alt1", "alt1", "neu1", "neu1", 0,    "",                                         0,                         "neu1"},
    {"own, master password as old",      false, false, "alt1", "Haupt#26", "neu1", "neu1", 0, "",                                       0,                         "neu1"},
    {"own, none yet, no old one asked",  false, false, nullptr, "",    "neu1", "neu1", 0,    "",                                         0,                         "neu1"},
    {"administrator on a user",          true,  false, "alt1", "",     "neu1", "neu1", 0,    "",                                         0,                         "neu1"},
    {"administrator on himself",         true,  true,  "alt1", "",     "neu1", "neu1", 0,    "Das alte Kennwort ist fehlerhaft!",        IDC_BENUTZER_KENNWORT_ALT, nullptr},
    {"administrator himself, old right", true,  true,  "alt1", "alt1", "neu1", "neu1", 0,    "",                                         0,                         "neu1"},
    {"empty, kept protected",            false, false, "alt1", "alt1", "",     "",     IDNO, "",                                         IDC_BENUTZER_KENNWORT_NEU, nullptr},
    {"empty, removed",                   false, false, "alt1", "alt1", "",     "",     IDYES, "",                                        0,                         ""},
};
// clang-format on

TEST_F(UsersDialogTest, PasswordChangeFollowsTheOldPasswordRules)
{
    // Needed by the case that types the master password in place of the old one. It applies to all
    // the cases, so the refusals also show that a wrong old password is still refused while a
    // master password exists.
    ASSERT_TRUE(SetMasterPassword("Haupt#26"));
    for (const PasswordCase& c : kPasswordCases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM Benutzer WHERE Admin = 0");
        // Clears the administrator's password too, because the cases on his own record leave one
        // behind.
        Sql("UPDATE Benutzer SET Kennwort = NULL, Salz = NULL");
        const LONG maria = AddUser("Maria", nullptr);
        // Decided before the password is stored, so that SetPassword writes it for the user whose
        // record is opened. Maria is created without one, which is the state the case with stored
        // = null needs.
        const LONG edited = c.editAdmin ? admin : maria;
        if (c.stored)
            SetPassword(edited, c.stored);
        LogInAs(c.byAdmin ? admin : maria);
        // Kept for the refused cases: setting even the same password again would bring a new salt,
        // so an equal salt shows that nothing was written.
        const std::string saltBefore = Value("SELECT Salz FROM Benutzer WHERE BenutzerNr = " + std::to_string(edited));
        ui.ClearMessages();
        // The answer must wait before OK is pressed, since the question comes up while OK is being
        // handled.
        if (c.emptyAnswer)
            ui.AnswerNextMessageBox(c.emptyAnswer);
        EditUser(edited, [&](CDialog& dlg) {
            // Comes first because the three edits are disabled until the box is ticked.
            ui.SetCheck(dlg, IDC_BENUTZER_KENNWORT_AENDERN, BST_CHECKED);
            ui.Type(dlg, IDC_BENUTZER_KENNWORT_ALT, c.oldTyped);
            ui.Type(dlg, IDC_BENUTZER_KENNWORT_NEU, c.newTyped);
            ui.Type(dlg, IDC_BENUTZER_BESTAETIGUNG, c.confirmation);
            ui.PressOK(dlg);
            // A result that is not null, the empty string included, means that the change was
            // accepted and the dialog has closed. The return skips the checks for a refused
            // attempt and the Cancel.
            if (c.result) {
                EXPECT_TRUE(dlg.IsEnded());
                // Nothing of the typed passwords stays in the controls.
                for (UINT id : {IDC_BENUTZER_KENNWORT_ALT, IDC_BENUTZER_KENNWORT_NEU, IDC_BENUTZER_BESTAETIGUNG})
                    EXPECT_EQ(dlg.GetDlgItemText(static_cast<int>(id)), "") << id;
                return;
            }
            // Refused: the dialog stays open with the entered texts.
            EXPECT_FALSE(dlg.IsEnded());
            // Without a focus window the id counts as 0, which fails, since each refused case
            // names a control.
            const CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, static_cast<int>(c.focus));
            EXPECT_EQ(dlg.GetDlgItemText(IDC_BENUTZER_KENNWORT_NEU), c.newTyped);
            ui.PressCancel(dlg);
        });
        // The expected message is either the refusal or the question; no row of the table has
        // both. For an answer of IDNO refusal is empty, so the question with its line break is all
        // that may be shown.
        std::string shown = *c.refusal ? std::string(c.refusal) + "\n" : std::string();
        if (c.emptyAnswer)
            shown = std::string(kEmptyQuestion) + "\n";
        EXPECT_EQ(Messages(), shown);
        if (*c.refusal) {
            EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONERROR));
        }
        if (c.emptyAnswer) {
            EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONQUESTION));
            // No is the default, so confirming the question with Enter alone does not remove the
            // password.
            EXPECT_EQ(ui.Messages().back().defaultButton, IDNO);
        }
        const std::string where = " FROM Benutzer WHERE BenutzerNr = " + std::to_string(edited);
        // Refused: the old password must still match and the salt must be the same.
        if (!c.result) {
            EXPECT_TRUE(HasPassword(edited, c.stored ? c.stored : ""));
            EXPECT_EQ(Value("SELECT Salz" + where), saltBefore);
        } else if (!*c.result) {
            // Removed: neither a hash nor a salt may stay behind for the user.
            EXPECT_EQ(Value("SELECT Kennwort" + where), "");
            EXPECT_EQ(Value("SELECT Salz" + where), "");
        } else {
            EXPECT_TRUE(HasPassword(edited, c.result));
            // The hash carries a new salt of its own.
            EXPECT_EQ(Value("SELECT Kennwort" + where).rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u);
            EXPECT_EQ(Value("SELECT Salz" + where), "");
            EXPECT_EQ(Value("SELECT Kennwort" + where).find(c.result), std::string::npos);
        }
        // Checked after each case, refused or accepted: the typed new password must not turn up in
        // the log.
        EXPECT_EQ(Driver().LogText().find("neu1"), std::string::npos);
    }
}

TEST_F(UsersDialogTest, CancelLeavesTheUsersUnchanged)
{
    // The administrator is still logged in here, so the entries below would be accepted with OK
    // even without the old password. It is Cancel alone that keeps them from the table.
    const LONG maria = AddUser("Maria", "alt1", 1);
    const std::string before = Users();
    // Compared again after Cancel, so that a write to the counter shows even when the users
    // themselves are unchanged.
    const std::string counter = Value("SELECT DataCounter FROM MultiUser");
    EditUser(maria, [&](CDialog& dlg) {
        ui.Type(dlg, IDC_BENUTZER_NAME, "Marianne");
        ui.Click(dlg, IDC_BENUTZER_ALLE);
        ui.SetCheck(dlg, IDC_BENUTZER_KENNWORT_AENDERN, BST_CHECKED);
        ui.Type(dlg, IDC_BENUTZER_KENNWORT_NEU, "neu1");
        ui.Type(dlg, IDC_BENUTZER_BESTAETIGUNG, "neu1");
        ui.PressCancel(dlg);
        // The typed password is cleared from the control on Cancel too, as it is after a
        // successful OK.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_BENUTZER_KENNWORT_NEU), "");
    });
    EXPECT_EQ(Users(), before);
    EXPECT_EQ(Value("SELECT DataCounter FROM MultiUser"), counter);
    EXPECT_EQ(Messages(), "");
}

// ---- end to end: a second user with restricted rights ---------------------------------------------

TEST_F(UsersDialogTest, RestrictedSecondUserLogsInWithTheRightsGiven)
{
    // Registered before the list is opened, because the click on the new button further down
    // brings up this dialog.
    ui.OnDialog(IDD_BENUTZER, [&](CDialog& dlg) {
        // A new user: the password is set, without an old one.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_BENUTZER_KENNWORT_AENDERN), "Kennwort setzen");
        // The box is ticked and locked, so the new password and its confirmation can be typed at
        // once; only the old one stays disabled.
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BENUTZER_KENNWORT_AENDERN), static_cast<UINT>(BST_CHECKED));
        EXPECT_FALSE(Enabled(dlg, IDC_BENUTZER_KENNWORT_AENDERN));
        EXPECT_FALSE(Enabled(dlg, IDC_BENUTZER_KENNWORT_ALT));
        EXPECT_TRUE(Enabled(dlg, IDC_BENUTZER_KENNWORT_NEU));
        ui.Type(dlg, IDC_BENUTZER_NAME, "Lohnbüro");
        // Comes before the single right, whose box is enabled only while the restricted choice is
        // set.
        ui.Click(dlg, IDC_BENUTZER_BESCHRAENKT);
        ui.SetCheck(dlg, IDC_BENUTZER_EINAUSTRITT, BST_CHECKED);
        ui.Type(dlg, IDC_BENUTZER_KENNWORT_NEU, "Lohn#2026");
        ui.Type(dlg, IDC_BENUTZER_BESTAETIGUNG, "Lohn#2026");
        ui.PressOK(dlg);
    });
    InUserList([&](CDialog& list) { ui.Click(list, IDC_DB_NEW); });
    ASSERT_EQ(Messages(), "");
    const std::string user = Value("SELECT BenutzerNr FROM Benutzer WHERE Name = 'Lohnbüro'");
    // An empty value means that no user was saved. The test has to stop here, because the queries
    // below put the number into their SQL and std::stol would throw on an empty text.
    ASSERT_NE(user, "");
    const std::string where = " FROM Benutzer WHERE BenutzerNr = " + user;
    EXPECT_EQ(Value("SELECT Admin" + where), "0");
    EXPECT_EQ(Value("SELECT Rechte" + where), "1");
    // The ticked right is stored as -1 and the other as 0; Rechte 1 alone does not tell which of
    // them was given.
    EXPECT_EQ(Value("SELECT RechteEinAustritt" + where), "-1");
    EXPECT_EQ(Value("SELECT RechteVerwaltung" + where), "0");
    EXPECT_TRUE(HasPassword(std::stol(user), "Lohn#2026"));

    // The administrator gives a password too, and the office logs in anew.
    EditUser(admin, [&](CDialog& dlg) {
        // The old password is left empty: the administrator has none so far, and setting the first
        // one asks for none.
        ui.SetCheck(dlg, IDC_BENUTZER_KENNWORT_AENDERN, BST_CHECKED);
        ui.Type(dlg, IDC_BENUTZER_KENNWORT_NEU, "Chef#1");
        ui.Type(dlg, IDC_BENUTZER_BESTAETIGUNG, "Chef#1");
        ui.PressOK(dlg);
    });
    ASSERT_TRUE(App().HasAllRights());
    // Establishes that the command is available to the administrator in this state of the
    // database. When it is disabled after the login, the cause is the change of user.
    ASSERT_TRUE(Driver().IsMenuItemEnabled({"E&xtras", "&Monatsabschluss..."}));
    // The real login with name and password, so the password saved by the record dialog is tested
    // from end to end, unlike in LogInAs.
    ui.OnDialog(IDD_ANMELDUNG, [&](CDialog& dlg) {
        ui.Select(dlg, IDC_ANMELDUNG_BENUTZER, "Lohnbüro");
        ui.Type(dlg, IDC_ANMELDUNG_KENNWORT, "Lohn#2026");
        ui.PressOK(dlg);
    });
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Datei", "Neuanmeldung/&Sperren..."})) << Messages();
    // Were the login refused, the administrator would still be active, and the checks below would
    // speak about the wrong user.
    ASSERT_EQ(App().GetUserName(), "Lohnbüro") << Messages();
    EXPECT_FALSE(App().HasAllRights());
    EXPECT_TRUE(App().HasRightEinAustritt());
    EXPECT_FALSE(App().HasRightVerwaltung());
    // The rights matrix of the main view: the users list stays open to
    // everyone, the month close needs all rights.
    EXPECT_TRUE(Driver().IsMenuItemEnabled({"&Stammdaten", "B&enutzer..."}));
    EXPECT_FALSE(Driver().IsMenuItemEnabled({"E&xtras", "&Monatsabschluss..."}));
    // Fetched after the login, since the permissions are evaluated against this state and it must
    // belong to the new user.
    const CCommandState state = View().GetCommandState();
    EXPECT_TRUE(IsCommandPermitted(FindCommandRight(ID_DIENSTNEHMER), state));  // entry/exit right
    EXPECT_FALSE(IsCommandPermitted(FindCommandRight(ID_VERWALTUNG), state));
    // One single right opens its own commands only: the right for entry and exit permits neither
    // the administration nor the manual payroll run.
    EXPECT_FALSE(IsCommandPermitted(FindCommandRight(ID_MANUELLE_ABRECHNUNG), state));

    // In the list the office may change only itself.
    ui.ClearMessages();
    // Both clicks are made in one visit to the list, so the first refusal must leave it usable. No
    // handler for the record dialog is registered, because neither click may open one, and the
    // messages are expected in the order of the clicks.
    InUserList([&](CDialog& list) {
        SelectUser(list, admin);
        ui.Click(list, IDC_DB_EDIT);
        ui.Click(list, IDC_DB_NEW);
    });
    EXPECT_EQ(Messages(), "Sie sind nicht berechtigt, diesen Benutzer zu ändern!\n"
                          "Sie sind nicht berechtigt, Benutzer anzulegen!\n");
}

}  // namespace
