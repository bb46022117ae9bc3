// Which commands of the main menu the view enables, by the state of the
// program and the rights of the logged-in user, and that a command posted
// past its greyed menu item does nothing without the right and says why.
#include "app/QDLohnApp.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"

namespace {

using MainViewEnablingTest = MainViewTest;

// The commands of the table: the first ones the program carries out today
// (the print of the work and earnings confirmation, 40405, among them), the
// last one (a print run, 40448) it does not, so it stays greyed whatever the
// rules permit. The print commands are rows of the print table, by number.
const UINT kCommands[] = {ID_NEW_DATABASE,
                          ID_CALCULATOR,
                          ID_FILTER_WORKERS,
                          ID_BENUTZER,
                          ID_DIENSTNEHMER,
                          ID_VERWALTUNG,
                          ID_LOHNARTEN,
                          ID_AUTOMATISCHE_ABRECHNUNG,
                          ID_MONATSABSCHLUSS,
                          ID_EXPORT_ACCESS97,
                          ID_PFAENDUNG,
                          ID_CHECK_FOR_UPDATES,
                          40405,
                          40448};
constexpr size_t kCarriedOut = 13;

TEST_F(MainViewEnablingTest, CommandsAreEnabledByDatabaseStateAndRights)
{
    for (UINT dialog : std::initializer_list<UINT>{DBID_DIENSTNEHMER_STAMM, DBID_BENUTZER_STAMM, IDD_VERWALTUNG_LISTE,
                                                   IDD_LOHNART_LISTE, DBID_ABRECHNUNG_LISTE})
        RecordDialog(dialog);
    struct Case {
        const char* user;
        bool open;
        int rechte;
        bool einAustritt;
        bool verwaltung;
        const char* permitted;  // per command of kCommands: 1 permitted, 0 not
    };
    // clang-format off
    const Case cases[] = {
        {"all rights",                true,  0, false, false, "11111111111111"},
        {"export rights",             true,  2, false, false, "11110000010100"},
        {"entry and exit",            true,  1, true,  false, "11111000000110"},
        {"employee administration",   true,  1, false, true,  "11110100000101"},
        {"no rights",                 true,  1, false, false, "11110000000100"},
        {"entry/exit with all rights", true, 0, true,  true,  "11111111111111"},
        {"without a database",        false, 0, false, false, "11100000000100"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        if (c.open)
            SetRights(c.rechte, c.einAustritt, c.verwaltung);
        else
            Driver().SendCommand(ID_CLOSE_DATABASE);
        ASSERT_EQ(Doc().IsDatabaseOpen(), c.open);
        const CCommandState state = View().GetCommandState();
        for (size_t i = 0; i < std::size(kCommands); ++i) {
            const UINT id = kCommands[i];
            const bool permitted = c.permitted[i] == '1';
            EXPECT_EQ(IsCommandPermitted(FindCommandRight(id), state) != FALSE, permitted) << id;
            EXPECT_EQ(Frame().IsCommandEnabled(id) != FALSE, permitted && i < kCarriedOut) << id;
        }
    }
}

// The menu shows what the frame enables: a master-data dialog that is not
// registered stays greyed, and is enabled once it is.
TEST_F(MainViewEnablingTest, AMenuItemIsGreyedUntilItsDialogIsRegistered)
{
    // Every command has its dialog by now: the information payroll's is
    // taken away for the test.
    View().GetDialogRegistry().Unregister(DBID_INFOABRECHNUNG);
    const std::vector<std::string> info{"&Abrechnung", "&Informationsabrechnung..."};
    EXPECT_FALSE(Driver().IsMenuItemEnabled(info));
    RecordDialog(DBID_INFOABRECHNUNG, 0, IDCANCEL);
    EXPECT_TRUE(Driver().IsMenuItemEnabled(info));
    EXPECT_TRUE(Driver().ChooseMenuItem(info));
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].nDialogId, UINT{DBID_INFOABRECHNUNG});
}

TEST_F(MainViewEnablingTest, APostedCommandWithoutTheRightDoesNothingAndSaysWhy)
{
    RecordDialog(IDD_LOHNART_LISTE);
    RecordDialog(DBID_ABRECHNUNG_LISTE);
    SetRights(1, true, false);
    Driver().PostCommand(ID_LOHNARTEN);
    Driver().PostCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    Driver().Pump();
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(Messages(), "Der Benutzer 'Administrator' darf diesen Menüpunkt nicht ausführen: dafür sind alle "
                          "Rechte nötig!\n"
                          "Der Benutzer 'Administrator' darf diesen Menüpunkt nicht ausführen: dafür sind alle "
                          "Rechte nötig!\n");

    // A greyed accelerator is not even sent.
    ui.ClearMessages();
    Frame().SetFocus();
    ui.SetKeyDown(VK_CONTROL, true);
    ui.Press('L');
    ui.SetKeyDown(VK_CONTROL, false);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(Messages(), "");

    Driver().SendCommand(ID_CLOSE_DATABASE);
    ui.ClearMessages();
    Driver().PostCommand(ID_MONATSABSCHLUSS);
    Driver().Pump();
    EXPECT_EQ(Messages(), "Dieser Menüpunkt steht erst zur Verfügung, wenn eine Datenbank geöffnet ist!\n");
}

// The commands that the social-insurance and payment folders add to the
// program's view are greyed while their layout's data query is missing
// from the file; an export command posted anyway does nothing.
TEST_F(MainViewEnablingTest, TheAddedCommandsAreGreyedWithoutTheirData)
{
    struct Case {
        UINT command;
        WORD run;  // its report or export in the payroll month
        bool export_;
    };
    const Case cases[] = {
        {41597, 65171, false},  // the tax wage slip
        {41608, 65379, false},  // the service charge
        {41575, 65190, true},   // the registration
        {41620, 65334, true},   // the heavy-labour report
        {41644, 65228, true},   // the employees' SEPA transfer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(View().IsCommandEnabled(c.command));
        const CDBTableDesc* data = CTableRegistry::Find(View().GetDataId(c.run));
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(Db().DropQueryDef(data->pszName));
        EXPECT_FALSE(View().IsCommandEnabled(c.command));
        if (c.export_) {
            Driver().PostCommand(c.command);
            Driver().Pump();
            EXPECT_EQ(Messages(), "");
            EXPECT_TRUE(ui.Host().TaskDialogs().empty());
        }
    }
}

}  // namespace
