// The quick print: the search over the 115 printouts, the selection buttons,
// the choice "&Drucken" hands on, and the question before more than five.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "dialogs/payroll/tools/SchnellDruckDlg.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/ListWrapper.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"

#include <functional>
#include <set>

namespace {

std::vector<std::string> Titles(const std::string& search)
{
    std::vector<std::string> titles;
    for (const CSchnellDruckZeile* row : FindSchnellDruckZeilen(search))
        titles.push_back(std::to_string(row->nNr) + " " + row->pszTitel);
    return titles;
}

class SchnellDruckDlgTest : public PayrollDialogTest {
protected:
    std::vector<UINT> Run(const std::function<void(CDialog&)>& action)
    {
        CDBData record(IDD_SCHNELLDRUCK, &db);
        CSchnellDruckDlg dlg(&record, nullptr);
        ui.OnDialog(IDD_SCHNELLDRUCK, action);
        dlg.DoModalEx();
        return dlg.GetChosenCommands();
    }
    // Runs the dialog as the main view does; the user selects the first
    // rows of the search and prints. The commands in `missing` have no
    // printout; the others are recorded as run.
    void PrintFirst(const std::string& search, int count, const std::set<UINT>& missing = {})
    {
        CDBData record(IDD_SCHNELLDRUCK, &db);
        ui.OnDialog(IDD_SCHNELLDRUCK, [&](CDialog& d) {
            ui.Type(d, IDC_DB_SEARCH, search);
            for (int i = 0; i < count; ++i)
                ListViewSetSelected(&List(d, IDC_DB_LIST2), i, TRUE);
            ui.Click(d, IDC_SCHNELLDRUCK_DRUCKEN);
        });
        RunSchnellDruck(
            &record, nullptr, [&](UINT nCommand) { return missing.count(nCommand) == 0 ? TRUE : FALSE; },
            [&](UINT nCommand) { run.push_back(nCommand); });
    }
    // The commands of the first rows of the search.
    static std::vector<UINT> Commands(const std::string& search, size_t count)
    {
        std::vector<UINT> commands;
        for (const CSchnellDruckZeile* row : FindSchnellDruckZeilen(search))
            if (commands.size() < count)
                commands.push_back(row->nCommand);
        return commands;
    }

    std::vector<UINT> run;
};

TEST(SchnellDruckTabelle, TheSearchTakesWordsOfTheLineOrWholeNumbers)
{
    EXPECT_EQ(FindSchnellDruckZeilen("").size(), 115u);
    const std::vector<std::string> numbers = {"100 Auszahlungsnachweis", "2700 Finanzamtsabrechnung"};
    EXPECT_EQ(Titles("100,2700"), numbers);
    const std::vector<std::string> l16 = {"5800 Lohnzettel und Beitragsgrundlagennachweis (L16)",
                                          "5800 Lohnzettel (L16) ab 2019"};
    EXPECT_EQ(Titles("5800"), l16);
    // A word in another letter case, anywhere in the title.
    const std::vector<std::string> zahlschein = Titles("zahlschein");
    EXPECT_EQ(zahlschein.size(), 15u);
    for (const std::string& title : zahlschein)
        EXPECT_NE(title.find("Zahlschein"), std::string::npos) << title;
    EXPECT_EQ(Titles("über")[0], "600 Überweisungsliste Dienstnehmer");
    // A number is also found inside the line ("100" in "1000", "1100" ...).
    EXPECT_EQ(Titles("100").size(), 15u);
    EXPECT_TRUE(Titles("gibt es nicht").empty());
}

TEST_F(SchnellDruckDlgTest, TheListFollowsTheSearchAndStartsWithTheFirstRowSelected)
{
    const std::vector<UINT> chosen = Run([&](CDialog& d) {
        EXPECT_EQ(List(d, IDC_DB_LIST2).GetColumnCount(), 2);
        EXPECT_EQ(List(d, IDC_DB_LIST2).GetColumnWidth(0), 50);
        EXPECT_EQ(List(d, IDC_DB_LIST2).GetColumnWidth(1), 350);
        EXPECT_EQ(ListRows(d, IDC_DB_LIST2).size(), 115u);
        EXPECT_EQ(SelectedRows(d, IDC_DB_LIST2), std::vector<int>{0});
        ui.Type(d, IDC_DB_SEARCH, "100,2700");
        const std::vector<std::string> rows = {"100\tAuszahlungsnachweis", "2700\tFinanzamtsabrechnung"};
        EXPECT_EQ(ListRows(d, IDC_DB_LIST2), rows);
        EXPECT_EQ(SelectedRows(d, IDC_DB_LIST2), std::vector<int>{0});
        ui.Click(d, IDC_SCHNELLDRUCK_ALLE);
        EXPECT_EQ(SelectedRows(d, IDC_DB_LIST2), (std::vector<int>{0, 1}));
        ui.Click(d, IDC_SCHNELLDRUCK_KEINE);
        EXPECT_TRUE(SelectedRows(d, IDC_DB_LIST2).empty());
        ui.Click(d, IDC_SCHNELLDRUCK_ALLE);
        ui.Click(d, IDC_SCHNELLDRUCK_DRUCKEN);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(chosen, (std::vector<UINT>{40459, 40432}));
}

TEST_F(SchnellDruckDlgTest, CloseChoosesNothing)
{
    EXPECT_TRUE(Run([&](CDialog& d) {
                    ui.Click(d, IDC_SCHNELLDRUCK_ALLE);
                    ui.PressCancel(d);
                }).empty());
}

// Five printouts run without a question, in list order; six only after a
// Yes.
TEST_F(SchnellDruckDlgTest, MoreThanFivePrintoutsAskFirst)
{
    const std::string question =
        "Sie haben mehr als 5 Ausdrucke ausgewählt und die Verarbeitung kann nicht unterbrochen werden. Möchten Sie "
        "trotzdem fortfahren?";
    PrintFirst("liste", 5);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(run, Commands("liste", 5));
    run.clear();

    ui.AnswerNextMessageBox(IDNO);
    PrintFirst("liste", 6);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{question});
    EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    EXPECT_TRUE(run.empty());
    ui.ClearMessages();

    ui.AnswerNextMessageBox(IDYES);
    PrintFirst("liste", 6);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
    EXPECT_EQ(run, Commands("liste", 6));
}

// Printouts the program does not have yet are named, one or several, and
// the others still run.
TEST_F(SchnellDruckDlgTest, PrintoutsNotThereYetAreNamed)
{
    PrintFirst("5800", 2, {40416, 40547});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Diese Ausdrucke sind in dieser Version noch nicht verfügbar:"
                                                       "\r\n5800 Lohnzettel und Beitragsgrundlagennachweis (L16)"
                                                       "\r\n5800 Lohnzettel (L16) ab 2019"});
    EXPECT_TRUE(run.empty());
    ui.ClearMessages();

    PrintFirst("100,2700", 2, {40432});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Dieser Ausdruck ist in dieser Version noch nicht verfügbar:"
                                                       "\r\n2700 Finanzamtsabrechnung"});
    EXPECT_EQ(run, std::vector<UINT>{40459});
}

}  // namespace
