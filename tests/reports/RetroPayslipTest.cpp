// The retro payslip: an employee paid by the automatic payroll for January
// to March 2026 whose months from January are rolled up in March through
// "Aufrollung" of the manual payroll; the payslip of a retro-calculation
// record printed from the menu "Druck" holds the recalculated record's
// amounts, titled with both months.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/ui/Dialog.h"
#include "reports/MainViewCommands.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

namespace {

constexpr WORD kRetroQuery = 65474;
constexpr UINT kRetroWideSelection = 314;

class RetroPayslipTest : public PrintedReportTest {
protected:
    // Anna Huber paid for January to March; in March her months from
    // January are rolled up.
    void PayAndRollUp()
    {
        m_huber = SeedEmployee("7", {{"LStTyp", "0"}});
        PayMonths({m_huber}, 1, 3);
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            ui.OnDialog(IDD_AUFROLLUNG, [&](CDialog& retro) {
                ui.OnDialog(IDD_AUFROLLUNG_MONAT, [&](CDialog& month) {
                    ui.Click(month, IDC_AUFROLLUNG_JAENNER);
                    ui.PressOK(month);
                });
                ui.Click(retro, IDC_DB_NEW);
                ui.PressOK(retro);
            });
            ui.Click(list, IDC_ABR_AUFROLLUNG);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        Driver().Pump();
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE AufrollungMonat = '2026-03-01' AND "
                        "AufrollungAbrechnungNr IS NOT NULL"),
                  "2")
            << Messages();
    }
    long long Retro(int month, const char* column)
    {
        const std::string v = Value(std::string("SELECT ") + column +
                                    " FROM Abrechnung WHERE AufrollungMonat = "
                                    "'2026-03-01' AND AufrollungAbrechnungNr IS NOT NULL AND Monat = '2026-0" +
                                    N(month) + "-01'");
        return v.empty() ? 0 : std::stoll(v);
    }
    LONG m_huber = 0;
};

// The query lists the retro-calculation records made in the month with
// the recalculated month, and their wage-type lines; the month's regular
// records stay out.
TEST_F(RetroPayslipTest, TheQueryListsTheRetroRecordsOfTheMonth)
{
    PayAndRollUp();
    CDBData query(kRetroQuery, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CKey>(&query, 2) = 255;
    ASSERT_TRUE(query.Open()) << Messages();
    std::string lines;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
        lines += ReadText(&query, "Monat") + "|" + ReadText(&query, "LohnartNr") + "|" +
                 ReadText(&query, "Bezeichnung") + "|" + ReadText(&query, "Betrag") + " ";
    EXPECT_EQ(lines, "01.01.2026|9100|Gehalt|3.000,00 01.02.2026|9100|Gehalt|3.000,00 ");
    query.Close();
    // Nothing was rolled up in February.
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 2, 1);
    ASSERT_TRUE(query.Open());
    EXPECT_TRUE(query.IsEOF());
}

// From the menu to a PDF: the retro payslip of January, ticked in the
// selection, titled with the recalculated month and the month of the
// retro-calculation, with the recalculated record's amounts.
TEST_F(RetroPayslipTest, TheRetroPayslipPrintsTheRecalculatedRecordFromTheMenu)
{
    PayAndRollUp();
    Sql("UPDATE Optionen SET PrintKosten = 0, PrintATS = 0, PrintAuszahlungsnachweisTyp = 0");
    AnswerSelectionWithRow(0, 2, kRetroWideSelection);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Auszahlungsnachweis für Aufrollung..."}, "aufrollung.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    const long long brutto = Retro(1, "Brutto");
    const long long sv = Retro(1, "SVGesamt");
    const long long lst = Retro(1, "LStGesamt");
    EXPECT_EQ(brutto, 300000);
    for (const std::string& p :
         {std::string("Auszahlungsnachweis für Jänner 2026 (Aufrollung März 2026)"), std::string("Gehalt"),
          "Brutto: " + Euro(brutto), "SV gesamt: " + Euro(sv), "LSt gesamt: " + Euro(lst),
          "Netto: " + Euro(brutto + sv + lst), "Auszahlungsbetrag: " + Euro(Retro(1, "Netto"))})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    EXPECT_EQ(text.find("Februar 2026"), std::string::npos) << text;

    Screenshot(file, "print-payslip-retro", 100);
}

}  // namespace
