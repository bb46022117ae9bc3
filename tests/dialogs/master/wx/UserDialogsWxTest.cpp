// The user list and the user's record dialog on the wx host: each saved as a
// screenshot, and no two visible controls may overlap and none may be
// clipped, as the model placed them and as the toolkit did.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterDialogs.h"
#include "dialogs/master/users/BenutzerDlg.h"
#include "dialogs/master/users/BenutzerStammDlg.h"
#include "forms/DialogRegistry.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the user list and one user's record modally on a new employer's database that holds one
// extra user. In both tests the handler of the first showing takes the pictures, checks the layout
// and clicks the closing button, so the result of DoModalEx tells which button ended the dialog.
// The record is opened for editing and cancelled afterwards.
class UserDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        // The registry ends with SetUp; the tests build their dialogs directly and do not ask it
        // for them.
        CDialogRegistry registry;
        RegisterMasterDialogs(registry);
        path = home.File("Firma.zirbo");
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        // TheUsersRecord finds this user by its name, so the two texts have to match.
        ASSERT_TRUE(db.ExecuteSQL("INSERT INTO Benutzer (Name, Admin, Rechte, RechteEinAustritt, RechteVerwaltung) "
                                  "VALUES ('Lohnbüro', 0, 1, -1, 0)"));
    }
    void TearDown() override
    {
        db.Close();
        CWxTest::TearDown();
    }
    void Inspect(CWnd& dlg, const std::string& shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot)));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }

    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

TEST_F(UserDialogsOnWx, TheUserList)
{
    CDBData form(DBID_BENUTZER_STAMM, &db);
    CBenutzerDlg dlg(&form, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(dlg, "benutzer-liste.png");
        Wx().UserClick(*dlg.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
}

TEST_F(UserDialogsOnWx, TheUsersRecord)
{
    CDBData user(DBID_BENUTZER, &db);
    ASSERT_TRUE(user.MoveFirst());
    // The key is not known, so the rows are walked by name. IsEOF is tested first, so no name is
    // read behind the last row.
    while (!user.IsEOF() && CTypePtr<CBaseText>(&user, "Name").GetValue() != "Lohnbüro")
        ASSERT_TRUE(user.MoveNext());
    ASSERT_FALSE(user.IsEOF());
    ASSERT_TRUE(user.Edit());
    CBenutzerStammDlg dlg(&user, nullptr, FALSE);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(dlg, "benutzer-bearbeiten.png");
        // The same dialog is checked a second time in the state this button leaves it in.
        Wx().UserClick(*dlg.GetDlgItem(IDC_BENUTZER_KENNWORT_AENDERN));
        Inspect(dlg, "benutzer-kennwort-aendern.png");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    user.CancelUpdate();
}

}  // namespace
