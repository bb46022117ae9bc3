// The coin list and the cost-centre evaluation by wage type, printed from
// the menu to a PDF: the notes and coins that pay each cash-paid net pay
// and their sums, and every cost-centre share of a wage type with the
// wage type's total on its first row.
#include "app/QDLohnApp.h"
#include "db/TableIds.h"
#include "forms/WndDBExt.h"
#include "reports/DBReportDlg.h"
#include "tests/reports/PrintedReportFixture.h"
#include "platform/ui/ListCtrl.h"
#include "values/TypeDate.h"

namespace {

class CoinListTest : public PrintedReportTest {
protected:
    LONG Employee(LONG ea)
    {
        return std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ea)));
    }

    // Pays March 2026 for the employments.
    void PayMarch(const std::vector<LONG>& employments) { PayMonths(employments, 3, 3); }

    // Prints the menu item to a PDF (landscape) and returns its text; the
    // first page is kept as a screenshot.
    std::string Print(const std::vector<std::string>& item, const std::string& name)
    {
        // Printed at once, and not offered again for the records not ticked.
        Sql("UPDATE Optionen SET PreviewAgain = 0");
        return PrintToText(item, name);
    }
};

// Two employees paid in cash and one by transfer: the cash-paid net pays
// with their notes and coins (a count of 0 left empty), the sums of the
// establishment, and no line for the employee with an account.
TEST_F(CoinListTest, TheCoinListCountsTheNotesAndCoinsOfEveryCashPaidNetPay)
{
    const LONG eins = SeedEmployee("1");
    const LONG zwei = SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
    const LONG drei = SeedEmployee("3", {{"Nachname", "Moser"}, {"Vorname", "Maria"}});
    PayMarch({eins, zwei, drei});
    const auto Record = [this](LONG ea) {
        return "(SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + N(ea) + ")";
    };
    Sql("UPDATE Abrechnung SET Netto = 123456 WHERE AbrechnungNr = " + Record(eins));
    Sql("UPDATE Abrechnung SET Netto = 10001 WHERE AbrechnungNr = " + Record(zwei));
    Sql("UPDATE Abrechnung SET IBAN = 'AT611904300234573201' WHERE AbrechnungNr = " + Record(drei));

    const std::string text = Print({"D&ruck", "&Monatsauswertungen", "Münzliste..."}, "print-coin-list");
    EXPECT_NE(text.find("Münzliste für März 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Werkstatt"), std::string::npos) << text;
    // 500 200 100 50 20 10 5 2 1 0,50 0,20 0,10 0,05 0,02 0,01
    for (const char* line : {"1 Huber Anna 1.234,56 2 1 1 1 2 1 1 1\n", "2 Berger Bernd 100,01 1 1\n",
                             "Summen: 1.334,57 2 1 1 0 1 1 0 2 0 1 0 0 1 0 2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Moser"), std::string::npos) << text;
}

// A wage type of 100,01 and the salary of 3.000,00 split 50/50, then in
// 33,33/33,33/33,34 %: every share row shows its part of the amount and
// the wage type's sum its total.
TEST_F(CoinListTest, TheCostCentreEvaluationShowsEveryShareOfAWageType)
{
    const LONG eins = SeedEmployee("1");
    const LONG praemie =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9300"}, {"Bezeichnung", "Prämie"}, {"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}});
    InsertRecord(
        Db(), DBID_AUTOLOHNART,
        {{"DienstnehmerNr", N(Employee(eins))}, {"LohnartNr", N(praemie)}, {"Betrag", "100,01"}, {"Maerz", "J"}});
    PayMarch({eins});
    const std::string abrechnung = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    std::vector<LONG> kostenstellen;
    for (const char* nr : {"100", "200", "300"})
        kostenstellen.push_back(InsertRecord(Db(), DBID_KOSTENSTELLE,
                                             {{"Nr", nr}, {"Bezeichnung", std::string("Abteilung ") + nr}}));
    for (size_t i = 0; i < 2; ++i)
        Sql("INSERT INTO AbrKoStAnteil (AbrechnungNr, KostenstelleNr, AnteilSatz) VALUES (" + abrechnung + ", " +
            N(kostenstellen[i]) + ", 5000)");

    const std::vector<std::string> item{"D&ruck", "&Jahresauswertungen", "Kostenstellenauswertung nach Lohnarten..."};
    bool offered = false;
    // The one employee of the year is offered and ticked.
    const auto TickAll = [this](CDialog& d) {
        auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
        EXPECT_EQ(list.GetItemCount(), 1);
        for (int i = 0; i < list.GetItemCount(); ++i)
            list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
        ui.Pump();
        ui.PressOK(d);
    };
    ui.OnDialog(IDD_REPORT_MONTHRANGE, [&](CDialog& d) {
        offered = true;
        TickAll(d);
    });
    std::string text = Print(item, "print-cost-centres-by-wage-type");
    EXPECT_TRUE(offered);
    EXPECT_NE(text.find("Kostenstellenauswertung nach Lohnarten"), std::string::npos) << text;
    EXPECT_NE(text.find("März 2026"), std::string::npos) << text;
    // Share rows: the first carries the wage type's total, then the share.
    EXPECT_NE(text.find("Kostenstellenauswertung nach Lohnarten von Jänner 2026 bis Dezember 2026"), std::string::npos)
        << text;
    // Each share is rounded on its own, half a cent up: 50,01 twice.
    for (const char* line : {"9100 Gehalt 100 Abteilung 100 1.500,00\n", "Summe Gehalt 3.000,00\n",
                             "9300 Prämie 100 Abteilung 100 50,01\n", "200 Abteilung 200 50,01\n",
                             "Summe Prämie 100,01\n", "Summe Huber Anna 3.100,01\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    Sql("UPDATE AbrKoStAnteil SET AnteilSatz = 3333");
    Sql("INSERT INTO AbrKoStAnteil (AbrechnungNr, KostenstelleNr, AnteilSatz) VALUES (" + abrechnung + ", " +
        N(kostenstellen[2]) + ", 3334)");
    ui.OnDialog(IDD_REPORT_MONTHRANGE, TickAll);
    text = Print(item, "print-cost-centres-thirds");
    for (const char* line : {"9100 Gehalt 100 Abteilung 100 999,90\n", "300 Abteilung 300 1.000,20\n",
                             "9300 Prämie 100 Abteilung 100 33,33\n", "200 Abteilung 200 33,33\n",
                             "300 Abteilung 300 33,34\n", "Summe Prämie 100,01\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
