// The tool dialogs from the program's own menus: the commands are no longer
// greyed once the payroll dialogs are registered, and each opens its dialog
// through the main view; deleting old payroll records asks for the year in
// its dialog.
#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "document/MainDoc.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "document/MainDocTemplate.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "util/Files.h"

#include <gtest/gtest.h>

namespace {

// Starts the program on a fresh copy of the new employer database, so the tests go through the
// real main view and document. That database has no employees or payroll records, which the
// expected messages rely on.
class ToolCommandsTest : public ::testing::Test {
protected:
    // The order matters: database file, data folder and arguments have to be in place before
    // Start, and the messages are pumped before the document is checked for its open database. A
    // failed assertion here keeps the test body from running.
    void SetUp() override
    {
        const std::string path = files.File("Tischlerei Berger.zirbo");
        CopyNewEmployerDatabase(path);
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        // Taken before the move below, which hands the template over to the driver and leaves
        // docTemplate empty.
        pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        CreateFolderPath(app->DataFolder());
        app->SetArguments({path});
        ASSERT_TRUE(app->Start());
        app->Pump();
        ASSERT_TRUE(pTemplate->GetDocument()->IsDatabaseOpen());
        // Drops whatever the start reported, so that a test can expect an empty message list or
        // judge the last message as its own.
        ui.ClearMessages();
    }
    void TearDown() override
    {
        // The program is stopped and destroyed before the problems are collected, so those that
        // arise during shutdown fail the test as well.
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        for (const std::string& problem : ui.Host().Problems())
            ADD_FAILURE() << problem;
    }
    // Usable between SetUp, which has asserted that the database is open, and the reset of app in
    // TearDown.
    CDBDatabase& Db() { return *pTemplate->GetDocument()->GetDatabase(); }

    CHeadlessDriver ui;
    CTempFolder files;
    std::unique_ptr<CAppDriver> app;
    // Not owned; it must not be used once app is reset.
    CMainDocTemplate* pTemplate = nullptr;
};

TEST_F(ToolCommandsTest, TheMenuCommandsOpenTheirDialogs)
{
    // A path of menu captions from the menu bar down to the item, written with their ampersands
    // and dots.
    const std::vector<std::string> checkError = {"E&xtras", "&Fehlerbehebung..."};
    const std::vector<std::string> query = {"&Datei", "Datenbankwartung", "Datenbank-Abfrage..."};
    ASSERT_TRUE(app->IsMenuItemEnabled(checkError));
    ASSERT_TRUE(app->IsMenuItemEnabled(query));

    // Proves that the handler really ran; the result of ChooseMenuItem is checked separately.
    bool shown = false;
    ui.OnDialog(DBID_CHECKERROR, [&](CDialog& d) {
        shown = true;
        ui.PressOK(d);
    });
    EXPECT_TRUE(app->ChooseMenuItem(checkError));
    EXPECT_TRUE(shown);

    // The password has to be stored before the dialog is used, and the handler types the same one.
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DBAbfrageKennwort", "geheim"));
    ui.OnDialog(DBID_ABFRAGE, [&](CDialog& d) {
        ui.Type(d, IDC_ABFRAGE_SQL, "UPDATE Firma SET Bezeichnung = 'Berger KG'");
        ui.Type(d, IDC_ABFRAGE_KENNWORT, "geheim");
        ui.AnswerNextMessageBox(IDYES);
        ui.PressOK(d);
        // OK runs the statement but leaves the dialog open for another one, so Cancel is needed to
        // close it.
        ui.PressCancel(d);
    });
    EXPECT_TRUE(app->ChooseMenuItem(query));
    // The question names the one changed record before the change is kept; the Yes set in the
    // handler keeps it, as the SELECT below confirms.
    EXPECT_EQ(ui.LastMessage(), "OK! Anzahl Datensätze: 1\n\nSollen die Änderungen übernommen werden?");
    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, "SELECT Bezeichnung FROM Firma");
    EXPECT_EQ(rs.GetFieldValue(0).AsText(), "Berger KG");

    // Collecting the titles in a vector checks two things at once: the right dialog opened, and it
    // opened exactly once.
    std::vector<std::string> listed;
    ui.OnDialog(IDD_SCHNELLDRUCK, [&](CDialog& d) {
        listed.push_back(d.GetWindowText());
        ui.PressCancel(d);
    });
    app->SendCommand(ID_SCHNELLDRUCK);
    EXPECT_EQ(listed, std::vector<std::string>{"Schnelldruck"});
}

// The deletion of past years asks through the dialog the payroll dialogs
// registered with it.
TEST_F(ToolCommandsTest, TheYearOfTheDeletionIsChosenInItsDialog)
{
    CJahrLoeschenAnzeige anzeige;
    ui.OnDialog(IDD_JAHR_LOESCHEN, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Abrechnungen löschen");
        ui.Select(d, IDC_JAHR_LOESCHEN_JAHR, "2020");
        ui.PressOK(d);
    });
    // Starts at 0, outside the offered range 2015 to 2024, so 2020 can come only from the
    // selection in the dialog.
    UINT jahr = 0;
    EXPECT_EQ(anzeige.Zeige(2015, 2024, jahr), IDOK);
    EXPECT_EQ(jahr, 2020u);
}

// The employee administration and the take-over of the heavy-labour periods
// are no longer greyed; without an active employee the administration says
// so, and without payroll records the take-over finds nothing.
TEST_F(ToolCommandsTest, TheAdministrationCommands)
{
    const std::vector<std::string> verwaltung = {"&Abrechnung", "Dienstnehmer - &Verwaltung..."};
    const std::vector<std::string> uebernehmen = {"E&xtras", "Schwerarbeitszeiten übernehmen"};
    ASSERT_TRUE(app->IsMenuItemEnabled(verwaltung));
    ASSERT_TRUE(app->IsMenuItemEnabled(uebernehmen));
    EXPECT_TRUE(app->ChooseMenuItem(verwaltung));
    EXPECT_EQ(ui.LastMessage(), "Es sind keine aktiven Dienstnehmer vorhanden!");
    // The take-over asks before it searches; without this Yes it would not get as far as the
    // message expected below.
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(app->ChooseMenuItem(uebernehmen));
    EXPECT_EQ(ui.LastMessage(), "Im aktuellen Jahr sind keine Abrechnungen mit Schwerarbeitszeiten vorhanden!");
}

TEST_F(ToolCommandsTest, TheMBGMConversionOpensFromItsCommand)
{
    const std::vector<std::string> umstellung = {"E&xtras", "mBGM-Umstellung..."};
    ASSERT_TRUE(app->IsMenuItemEnabled(umstellung));
    // Stays empty if the dialog does not open, so the comparison below fails in that case too.
    std::string title;
    // Its check list prints (tests/reports/CheckListTest.cpp); closed, it
    // prints nothing.
    ui.OnDialog(IDD_MBGM_UMSTELLUNG, [&](CDialog& d) {
        title = d.GetWindowText();
        ui.PressCancel(d);
    });
    EXPECT_TRUE(app->ChooseMenuItem(umstellung));
    EXPECT_EQ(title, "mBGM-Umstellung");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
