// The master-data, payroll and administration commands: each reaches its
// dialog with the record the dialog is built on and the parameters of the
// list query it prepared; records edited in a dialog are stored on OK only,
// and the caches follow; accelerators and toolbar buttons run the same
// handlers as the menu.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TypePtr.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/info/InfoIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "platform/ui/ToolBar.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"

namespace {

using MainViewCommandsTest = MainViewTest;

// The status-bar filter on workers of employment kind 64 with short-time
// work: G 1, V 64, K TRUE.
void FilterWorkersOfKind64(CQDLohnApp& app)
{
    // The reference writes straight into the program's own filter; a copy would leave the commands
    // running with the old one.
    CEmployeeFilter& filter = app.GetEmployeeFilter();
    // A group of 0 turns up as 1 in the parameters expected below, as in "N|1|64|J"; the code 64
    // and the short-time flag, as J, follow it.
    filter.nGroup = 0;
    filter.nIndex = 3;
    filter.nCode = 64;
    filter.nKurzarbeit = 1;
}

TEST_F(MainViewCommandsTest, EachCommandReachesItsDialogWithItsListQueryParameters)
{
    // This employee matches the filter in group, kind and short-time work. The next one, of kind
    // 32 and not marked for automatic payroll, gives the casual workers' command somebody to list.
    const LONG worker = SeedEmployee("1", {{"Angestellter", "0"}, {"Dienstverh", "64"}, {"COV19Kurzarbeit", "J"}});
    SeedEmployee("2", {{"Angestellter", "0"}, {"Dienstverh", "32"}, {"AutoAbrechnung", "N"}});
    // The SQL goes past the program, so the options have to be loaded again before any command can
    // see the change.
    Sql("UPDATE Optionen SET StichtagMeldung = -1");
    App().LoadOptions();
    FilterWorkersOfKind64(App());
    struct Case {
        UINT command;
        UINT dialog;
        // 0 where the command prepares no list query; the expected parameters are then empty.
        WORD listQuery;
        // The query's parameters in order with a bar between them, so "01.03.2026|J|||" is five
        // values of which the last three are empty.
        const char* params;
        int mode;
        // Tells apart commands that share a dialog: ID_FIRMA and ID_FIRMA_FINANZAMT both open 192,
        // and only the second sets it.
        BOOL flag;
    };
    // clang-format off
    const Case cases[] = {
        {ID_DIENSTNEHMER,            169, 65451, "N|1|64|J",                  0, FALSE},
        {ID_LOHNARTEN,               228, 65448, "N",                         0, FALSE},
        {ID_BETRIEBE,                162, 65237, "N",                         0, FALSE},
        {ID_KRANKENKASSEN,           208, 65235, "N",                         0, FALSE},
        {ID_GEMEINDEN,               196, 65236, "N",                         0, FALSE},
        {ID_GEWERKSCHAFTEN,          201, 65234, "N",                         0, FALSE},
        {ID_BANKKONTEN,              160, 65232, "N",                         0, FALSE},
        {ID_FIBUKONTEN,              190, 0,     "",                          0, FALSE},
        {ID_KOSTENSTELLEN,           216, 65238, "N",                         0, FALSE},
        {ID_BENUTZER,                250, 0,     "",                          0, FALSE},
        {ID_VERWALTUNG,              218, 65457, "01.03.2026|1|64",           0, FALSE},
        {ID_PFAENDUNG,               272, 65378, "01.03.2026|1|64",           0, FALSE},
        {ID_BENACHRICHTIGUNGEN,      236, 65471, "01.03.2026|J|||",           1, FALSE},
        {ID_FIRMA,                   192, 0,     "",                          0, FALSE},
        {ID_FIRMA_FINANZAMT,         192, 0,     "",                          0, TRUE},
        {ID_INFOABRECHNUNG,          207, 0,     "",                          0, FALSE},
        {ID_FEHLERBEHEBUNG,          167, 0,     "",                          0, FALSE},
        {ID_OPTIONEN,                238, 0,     "",                          0, FALSE},
        {ID_EINSTELLUNGEN,           239, 0,     "",                          0, FALSE},
        {ID_PAGE_SETUP,              244, 0,     "",                          0, FALSE},
        {ID_DATABASE_QUERY,          411, 0,     "",                          0, FALSE},
        {ID_MANUELLE_ABRECHNUNG,     140, 65527, "01.03.2026|1|J|64|J",       0, FALSE},
        {ID_AUTOMATISCHE_ABRECHNUNG, 140, 65527, "01.03.2026|1|J|64|J",       0, FALSE},
        {ID_FALLWEISE,               301, 302,   "01.03.2026|1|N|N||",        0, FALSE},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Calls add up across commands, so the list is emptied for the check on exactly one call
        // to count this command alone.
        m_calls.clear();
        // Registered anew on every pass because some dialogs serve two commands. The answer is
        // Cancel, so the automatic payroll stops after its dialog and asks nothing.
        RecordDialog(c.dialog, c.listQuery, IDCANCEL);
        Driver().SendCommand(c.command);
        ASSERT_EQ(m_calls.size(), 1u) << Messages();
        EXPECT_EQ(m_calls[0].nDialogId, c.dialog);
        // The record a dialog is built on carries the dialog's own number, so one value checks
        // both.
        EXPECT_EQ(m_calls[0].nRecordId, c.dialog);
        EXPECT_EQ(m_calls[0].params, c.params);
        EXPECT_EQ(m_calls[0].nMode, c.mode);
        EXPECT_EQ(m_calls[0].bFlag, c.flag);
        // Only the automatic payroll hands over a selection: the employees
        // marked for it without a record of the month.
        EXPECT_EQ(m_calls[0].bSelection, c.command == ID_AUTOMATISCHE_ABRECHNUNG);
        if (m_calls[0].bSelection) {
            // An employee without a payroll record is handed over as the negative of the number
            // plus one: employment 7 would appear as -8. The second employee must not appear.
            EXPECT_EQ(m_calls[0].selection, (std::vector<LONG>{-(worker + 1)}));
        }
    }
    // Messages are not cleared inside the loop, so this covers every command of the table.
    EXPECT_EQ(Messages(), "");
}

TEST_F(MainViewCommandsTest, ListsThatNeedActiveEmployeesSayWhenThereAreNone)
{
    // The dialogs are registered although none may open: an empty call list then shows that the
    // commands stopped by themselves, not that a dialog was lacking. Four are enough for five
    // commands, as 140 serves both payroll commands.
    for (UINT dialog : {218u, 272u, 140u, 301u})
        RecordDialog(dialog);
    for (UINT command : {ID_VERWALTUNG, ID_PFAENDUNG, ID_MANUELLE_ABRECHNUNG, ID_AUTOMATISCHE_ABRECHNUNG})
        Driver().SendCommand(command);
    // With this group the message speaks of casual salaried employees, which sets the fifth line
    // apart from the four before it.
    App().GetEmployeeFilter().nGroup = 1;
    Driver().SendCommand(ID_FALLWEISE);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(Messages(), "Es sind keine aktiven Dienstnehmer vorhanden!\n"
                          "Es sind keine aktiven Dienstnehmer vorhanden!\n"
                          "Es sind keine aktiven Dienstnehmer vorhanden!\n"
                          "Es sind keine aktiven Dienstnehmer vorhanden!\n"
                          "Es sind keine aktiven fallweisen Angestellten vorhanden!\n");
}

// The company, the options and the information payroll are edited in place:
// OK stores the record and reloads the cache, Cancel leaves both as they
// were.
TEST_F(MainViewCommandsTest, RecordsEditedInADialogAreStoredOnOkOnly)
{
    auto editing = [this](UINT dialog, const TRecordValues& values, INT_PTR answer) {
        View().GetDialogRegistry().Register(dialog, [values, answer](const CDialogRequest& r) {
            // The record is filled whatever the answer, so after Cancel it is the command that has
            // to drop the changed values.
            FillRecord(r.pRecord, values);
            return answer;
        });
    };
    editing(192, {{"Bezeichnung", "Tischlerei Moser"}}, IDCANCEL);
    Driver().SendCommand(ID_FIRMA);
    EXPECT_EQ(Value("SELECT Bezeichnung FROM Firma"), "Musterfirma");
    editing(192, {{"Bezeichnung", "Tischlerei Moser"}}, IDOK);
    Driver().SendCommand(ID_FIRMA);
    EXPECT_EQ(Value("SELECT Bezeichnung FROM Firma"), "Tischlerei Moser");
    EXPECT_EQ(App().GetCompanyName(), "Tischlerei Moser");
    // The window title is read only after pending messages have run. The file name in brackets
    // stays, since only the company was renamed.
    Driver().Pump();
    EXPECT_EQ(Frame().GetWindowText(), "Tischlerei Moser - [Tischlerei Berger.zirbo] - zirbo");

    // Preview has to be on at the start, or the checks after Cancel and OK would prove nothing.
    ASSERT_TRUE(App().IsPreview());
    editing(238, {{"Preview", "N"}}, IDCANCEL);
    Driver().SendCommand(ID_OPTIONEN);
    EXPECT_TRUE(App().IsPreview());
    editing(238, {{"Preview", "N"}}, IDOK);
    Driver().SendCommand(ID_OPTIONEN);
    EXPECT_FALSE(App().IsPreview());
    // The "N" given to the record reads back from the table as 0.
    EXPECT_EQ(Value("SELECT Preview FROM Optionen"), "0");

    // The first information payroll adds its row; the next edits it.
    SeedEmployee("1");
    ASSERT_EQ(Value("SELECT COUNT(*) FROM InfoAbrechnung"), "0");
    // One registration serves both commands below. The workplace number is taken from an existing
    // row.
    editing(207, {{"DienstnehmerName", "Probe"}, {"BetriebNr", Value("SELECT MIN(BetriebNr) FROM Betrieb")}}, IDOK);
    Driver().SendCommand(ID_INFOABRECHNUNG);
    // If the second command added a row instead of editing the first, the count would be 2.
    Driver().SendCommand(ID_INFOABRECHNUNG);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM InfoAbrechnung"), "1");
    EXPECT_EQ(Messages(), "");
}

// The casual workers are administered without the employment-kind filter,
// which is selected again afterwards.
TEST_F(MainViewCommandsTest, TheCasualWorkersDialogShowsWithoutTheEmploymentKindFilter)
{
    SeedEmployee("2", {{"Dienstverh", "32"}});
    FilterWorkersOfKind64(App());
    // Replaces the group 0 just set by the helper; the kind filter at index 3 stays selected.
    App().GetEmployeeFilter().nGroup = 2;
    // -1 is neither of the two expected indexes, so a dialog that never opens fails the check
    // below.
    int indexWhileOpen = -1;
    // Capturing by reference works here because the command runs the handler before the local
    // variable goes out of scope.
    View().GetDialogRegistry().Register(301, [&](const CDialogRequest&) {
        indexWhileOpen = App().GetEmployeeFilter().nIndex;
        return IDOK;
    });
    Driver().SendCommand(ID_FALLWEISE);
    // While the dialog is open, index 255 stands for no kind filter; afterwards the earlier 3 must
    // be back.
    EXPECT_EQ(indexWhileOpen, 255);
    EXPECT_EQ(App().GetEmployeeFilter().nIndex, 3);
}

TEST_F(MainViewCommandsTest, AcceleratorsAndToolbarButtonsRunTheMenusHandlers)
{
    SeedEmployee("1");
    struct Case {
        char key;     // with Ctrl, 0 for none
        UINT button;  // the toolbar's command, 0 for none
        UINT dialog;
        // Ctrl+A and Ctrl+M open the same payroll list, and only this value shows which of the two
        // handlers ran.
        bool selection;
    };
    // clang-format off
    const Case cases[] = {
        {'A', ID_AUTOMATISCHE_ABRECHNUNG, IDD_ABRECHNUNG_LISTE,   true},
        {'D', ID_DIENSTNEHMER,            IDD_DIENSTNEHMER_LISTE, false},
        {'F', 0,                          IDD_FALLWEISE_LISTE,    false},
        {'G', 0,                          IDD_PFAENDUNG_LISTE,    false},
        {'I', 0,                          IDD_INFOABRECHNUNG,     false},
        {'L', ID_LOHNARTEN,               IDD_LOHNART_LISTE,      false},
        {'M', ID_MANUELLE_ABRECHNUNG,     IDD_ABRECHNUNG_LISTE,   false},
        {'V', ID_VERWALTUNG,              IDD_VERWALTUNG_LISTE,   false},
        {0,   ID_BENACHRICHTIGUNGEN,      IDD_NACHRICHTEN,        false},
    };
    // clang-format on
    SeedEmployee("2", {{"Dienstverh", "32"}});
    for (const Case& c : cases)
        RecordDialog(c.dialog, 0, IDCANCEL);
    CToolBar* toolbar = Frame().GetToolBars().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        if (c.key) {
            m_calls.clear();
            Frame().SetFocus();
            // Ctrl is held only around the key press; left down, it would carry over into the
            // toolbar click and the next row.
            ui.SetKeyDown(VK_CONTROL, true);
            ui.Press(c.key);
            ui.SetKeyDown(VK_CONTROL, false);
            ASSERT_EQ(m_calls.size(), 1u) << Messages();
            EXPECT_EQ(m_calls[0].nDialogId, c.dialog);
            EXPECT_EQ(m_calls[0].bSelection, c.selection);
        }
        if (c.button) {
            // Without emptying the list again, the call made by the key would still be there and
            // the count would be 2.
            m_calls.clear();
            Driver().Pump();  // the idle pass brings the buttons up to date
            // The toolbar clicks by position, so the command is first turned into its button's
            // index.
            EXPECT_TRUE(toolbar->ClickButton(toolbar->CommandToIndex(c.button)));
            ASSERT_EQ(m_calls.size(), 1u) << Messages();
            EXPECT_EQ(m_calls[0].nDialogId, c.dialog);
            EXPECT_EQ(m_calls[0].bSelection, c.selection);
        }
    }
}

}  // namespace
