// The payroll record dialog and its line list: the deduction rows the
// calculation adds before and after 2019, lines pro-rated to the wage-tax
// days, a cancelled line dialog that leaves the record as it was; the
// comparison of the mBGM state around a retro-calculation.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/WndDBExt.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

// Read-only, so that the stored amounts stand as they are: a closed month.
TEST_F(ManualPayrollTest, TheDeductionRowsFollowTheMonth)
{
    const TRecordValues amounts = {{"KSG", "1,00"},
                                   {"ECardGebuehr", "2,00"},
                                   {"GWB", "3,00"},
                                   {"BRU", "4,00"},
                                   {"AKU", "5,00"},
                                   {"WFF", "0,50"},
                                   {"GepfaendeterBetrag", "6,00"},
                                   {"Kostenersatz", "7,00"},
                                   {"SpesenLfd", "8,00"},
                                   {"AufrKSG", "9,00"},
                                   {"AufrBRU", "10,00"}};
    struct Case {
        CDateTime month;
        const char* seeded;
        std::vector<std::string> deductions;
    };
    const std::vector<std::string> common = {"|E-Card Gebühr|||2,00|",      "|Gewerkschaftsbeitrag|||3,00|",
                                             "|Betriebsratsumlage|||4,00|", "|Ärztekammerumlage|||5,50|",
                                             "|Pfändung|||6,00|",           "|Kostenersatz Drittschuldnererkl.|||7,00|",
                                             "|Spesen Pfändung|||8,00|"};
    std::vector<std::string> before2019 = {"|Krankenscheingebühr|||1,00|"};
    before2019.insert(before2019.end(), common.begin(), common.end());
    before2019.push_back("|Krankenscheingebühr (Aufr.)|||9,00|");
    before2019.push_back("|Betriebsratsumlage (Aufr.)|||10,00|");
    std::vector<std::string> from2019 = common;
    from2019.push_back("|Betriebsratsumlage (Aufr.)|||10,00|");
    const Case cases[] = {
        {CDateTime(2018, 12, 1), "01.12.2018", before2019},
        {CDateTime(2019, 1, 1), "01.01.2019", from2019},
    };
    const LONG huber = SeedEmployee("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seeded);
        DeleteRecords();
        const LONG nr = SeedRecord(huber, c.seeded, amounts);
        InsertRecord(Db(), DBID_ABRLOHNART,
                     {{"AbrechnungNr", S(nr)},
                      {"LohnartNr", Value("SELECT LohnartNr FROM Lohnart WHERE Nr = '9100'")},
                      {"Betrag", "3000,00"}});
        SetPeriod(c.month, CDateTime(2026, 3, 1));
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
                std::vector<std::string> rows = Rows(rec, IDC_DB_LIST);
                ASSERT_FALSE(rows.empty());
                EXPECT_EQ(rows[0], "9100|Gehalt||||3.000,00");
                rows.erase(rows.begin());
                EXPECT_EQ(rows, c.deductions);
                // The deduction rows are no lines: neither Edit nor Delete.
                ui.Select(rec, IDC_DB_LIST, 1);
                EXPECT_FALSE(rec.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled());
                ui.PressCancel(rec);
            });
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    }
}

// An employee from 17 March has 15 wage-tax days: a line marked "autom.
// aliquotieren" is entered for the full month and stored pro-rated; the
// line dialog shows it for the full month again, and Cancel there leaves
// the line and the record's results as they were.
TEST_F(ManualPayrollTest, AliquotedLinesAndACancelledLineDialog)
{
    SeedEmployee("1", {});
    Sql("UPDATE EinAustritt SET Eintritt = '2026-03-17'");
    SeedWageTypes();
    std::string brutto;
    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        ui.Select(list, IDC_DB_LIST, 0);
        ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
            EXPECT_EQ(rec.GetDlgItemText(IDC_ABR_LSTTAGE), "15");
            ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& line) {
                ui.Select(line, IDC_LINE_LOHNART, "9300 Prämie");
                ui.Type(line, IDC_LINE_BETRAG, "1000,00");
                ui.SetCheck(line, IDC_LINE_AUTOALIQUOT, BST_CHECKED);
                ui.PressOK(line);
            });
            ui.Click(rec, IDC_DB_NEW);
            EXPECT_EQ(Rows(rec, IDC_DB_LIST)[1], "9300|Prämie||||500,00");
            brutto = rec.GetDlgItemText(IDC_ABR_BRUTTO);
            ui.Select(rec, IDC_DB_LIST, 1);
            ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& line) {
                EXPECT_EQ(line.GetDlgItemText(IDC_LINE_BETRAG), "1000,00");
                ui.Type(line, IDC_LINE_BETRAG, "4000,00");
                ui.PressCancel(line);
            });
            ui.Click(rec, IDC_DB_EDIT);
            EXPECT_EQ(Rows(rec, IDC_DB_LIST)[1], "9300|Prämie||||500,00");
            EXPECT_EQ(rec.GetDlgItemText(IDC_ABR_BRUTTO), brutto);
            ui.PressOK(rec);
        });
        ui.Click(list, IDC_DB_NEW);
        ui.PressOK(list);
    });
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    EXPECT_EQ(Money(Value("SELECT Betrag FROM AbrLohnart WHERE autoaliquot <> 0")), "500,00");
    EXPECT_EQ(Money(Value("SELECT Brutto FROM Abrechnung")), brutto);
}

TEST(AliquotTest, TheLineDialogShowsTheFullMonth)
{
    struct Case {
        LONGLONG stored;
        LONG days;
        LONGLONG shown;
    };
    const Case cases[] = {
        {5000000, 15, 10000000},  // 500,00 at 15 days is 1000,00 a month
        {5000000, 30, 5000000},
        {5000000, 0, 5000000},
        {1000000, 7, 4285714},  // halves away from zero on the last unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AliquotAnzeige(c.stored, c.days), c.shown) << c.days;
        if (c.days == 15 || c.days == 0 || c.days == 30) {
            EXPECT_EQ(AliquotSpeichern(c.shown, c.days), c.stored) << c.days;
        }
    }
}

// The mBGM state of an employment's retro-calculations before and after:
// only a month that lost or changed its message number, or a month more or
// less, is a change.
TEST(MBGMStatusTest, AMonthThatOnlyGainedANumberIsNoChange)
{
    const CDateTime jan(2026, 1, 1);
    const CDateTime feb(2026, 2, 1);
    struct Case {
        const char* name;
        std::vector<TMBGMStatus> before;
        std::vector<TMBGMStatus> after;
        BOOL changed;
    };
    const Case cases[] = {
        {"same", {{jan, 5}, {feb, 0}}, {{feb, 0}, {jan, 5}}, FALSE},
        {"gained a number", {{jan, 0}}, {{jan, 7}}, FALSE},
        {"other number", {{jan, 5}}, {{jan, 6}}, TRUE},
        {"lost its number", {{jan, 5}}, {{jan, 0}}, TRUE},
        {"a month more", {{jan, 5}}, {{jan, 5}, {feb, 0}}, TRUE},
        {"another month", {{jan, 5}}, {{feb, 5}}, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasMBGMStatusChanged(c.before, c.after), c.changed) << c.name;

    std::vector<TMBGMStatus> status;
    AddMBGMStatus(status, jan, 5);
    AddMBGMStatus(status, feb, 0);
    AddMBGMStatus(status, jan, 9);  // the newer number of the month
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].meldungNr, 9);
}
