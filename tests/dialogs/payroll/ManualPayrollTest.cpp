// The payroll of the month through the main view, as a clerk does it: the
// manual payroll list with New, Edit and Delete and their questions, the
// payroll record dialog with its lines, and the automatic payroll of the
// rest; the stored records are what the engine computes from them.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/WndDBExt.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Berechnung.h"
#include "payroll/Dienstverhaeltnis.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/StatusBar.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

#include <ctime>
#include <string>

namespace {

// Today's date as the lists show it.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

TEST_F(ManualPayrollTest, TheClerksMonthEndToEnd)
{
    const LONG first = SeedEmployee("1");
    SeedEmployee("2", {{"Nachname", "Berger"}});
    SeedEmployee("3", {{"Nachname", "Moser"}});
    SeedWageTypes();
    ASSERT_TRUE(ui.IsMenuItemEnabled(Frame(), {"&Abrechnung", "&Manuelle Abrechnung..."}));
    ASSERT_TRUE(ui.IsMenuItemEnabled(Frame(), {"&Abrechnung", "&Automatische Abrechnung..."}));

    std::string basisNetto;
    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        EXPECT_EQ(list.GetWindowText(), "Manuelle Abrechnung (März 2026)");
        EXPECT_EQ(Rows(list, IDC_DB_LIST),
                  (std::vector<std::string>{"1|Huber|Anna|01.03.2015|||", "2|Berger|Anna|01.03.2015|||",
                                            "3|Moser|Anna|01.03.2015|||"}));
        EXPECT_FALSE(list.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled());  // a row without record
        ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
            EXPECT_EQ(rec.GetWindowText(), "Abrechnung bearbeiten (März 2026) - [1 Huber Anna 15.05.1985]");
            EXPECT_EQ(Rows(rec, IDC_DB_LIST), (std::vector<std::string>{"9100|Gehalt||||3.000,00"}));
            basisNetto = rec.GetDlgItemText(IDC_ABR_AUSZAHLUNG);
            AddLine(rec, "9200 Überstunden", "150,00");
            AddLine(rec, "9300 Prämie", "500,00");
            EXPECT_EQ(Rows(rec, IDC_DB_LIST),
                      (std::vector<std::string>{"9100|Gehalt||||3.000,00", "9200|Überstunden||||150,00",
                                                "9300|Prämie||||500,00"}));
            EXPECT_EQ(rec.GetDlgItemText(IDC_ABR_BRUTTO), "3.650,00");
            EXPECT_NE(rec.GetDlgItemText(IDC_ABR_AUSZAHLUNG), basisNetto);
            EXPECT_EQ(rec.GetDlgItemText(IDC_ABR_NETTO), Netto(rec));
            ui.OnDialog(IDD_AENDERUNG_ANZEIGE, [&](CDialog& changes) {
                EXPECT_EQ(changes.GetWindowText(), "Änderungen der Abrechnung - [1 Huber Anna 15.05.1985]");
                EXPECT_FALSE(Rows(changes, IDC_AENDERUNG_LISTE).empty());
                ui.PressOK(changes);
            });
            ui.Click(rec, IDC_ABR_AENDERUNGEN);
            ui.PressOK(rec);
        });
        ui.Select(list, IDC_DB_LIST, 0);
        ui.Click(list, IDC_DB_NEW);
        // The record's last change is today.
        EXPECT_EQ(Rows(list, IDC_DB_LIST)[0], "1|Huber|Anna|01.03.2015||" + Today() + "|");
        ui.PressOK(list);
    });
    ASSERT_TRUE(ui.ChooseMenuItem(Frame(), {"&Abrechnung", "&Manuelle Abrechnung..."}));
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrLohnart"), "3");

    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) {
        EXPECT_EQ(sel.GetWindowText(), "Automatische Abrechnung (März 2026)");
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{1, 2}));  // the first has its record
        ui.PressOK(sel);
    });
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(ui.ChooseMenuItem(Frame(), {"&Abrechnung", "&Automatische Abrechnung..."}));
    EXPECT_EQ(Messages(), "2 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?\n"
                          "2 Dienstnehmer automatisch abgerechnet!\n");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "3");
    // Every stored record is what the engine computes from its lines and
    // basis: a new calculation changes nothing.
    for (const std::string& nr : Column("SELECT AbrechnungNr FROM Abrechnung ORDER BY AbrechnungNr"))
        EXPECT_EQ(Recalculated(std::stol(nr)), "") << nr;
    EXPECT_EQ(Column("SELECT Netto FROM Abrechnung WHERE EinAustrittNr <> " + std::to_string(first) + " GROUP BY Netto")
                  .size(),
              1u);
    EXPECT_EQ(Money(Value("SELECT Netto FROM Abrechnung WHERE EinAustrittNr <> " + std::to_string(first))), basisNetto);
}

// Escape in the middle of the automatic payroll of 1,000 employees (while
// the status bar names the 500th) stops the run, and the file is as it was.
TEST_F(ManualPayrollTest, ACancelledAutomaticRunLeavesTheFileAsItWas)
{
    for (int i = 1; i <= 1000; ++i)
        SeedEmployee(std::to_string(i));
    const std::string before = Content();
    int calculated = 0;
    ui.Host().OnWindowChanged([&](CWnd& wnd, WindowChange change) {
        if (change == WindowChange::Text && dynamic_cast<CStatusBar*>(&wnd) &&
            static_cast<CStatusBar&>(wnd).GetPaneText(0).rfind("Berechne Abrechnung", 0) == 0 && ++calculated == 500)
            ui.SetKeyDown(VK_ESCAPE, true);
    });
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) {
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST).size(), 1000u);
        ui.PressOK(sel);
    });
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    ui.Host().OnWindowChanged({});
    ui.SetKeyDown(VK_ESCAPE, false);
    EXPECT_EQ(calculated, 500);
    EXPECT_EQ(Messages(), "Keine Dienstnehmer automatisch abgerechnet!\n");
    EXPECT_EQ(Content(), before);
}

}  // namespace
