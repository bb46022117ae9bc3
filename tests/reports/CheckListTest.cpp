// The check lists of the mBGM and the SEPA conversion, printed from their
// dialogs to a PDF, and the quick print running the printouts chosen in it
// as their menu commands.
#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PreviewFrame.h"
#include "reports/DBReport.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/PrintedReportFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

std::vector<std::string> Rows(CDialog& d)
{
    auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row += (c ? "\t" : "") + list.GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

// The printed line of cells: the non-empty ones, one blank apart.
std::string Line(const std::vector<std::string>& cells)
{
    std::string line;
    for (const std::string& cell : cells)
        if (!cell.empty())
            line += (line.empty() ? "" : " ") + cell;
    return line + "\n";
}

class CheckListTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        Sql("UPDATE Optionen SET Preview = 0");
        App().LoadOptions();
    }
    // Anna Huber (1) and Bernd Berger (2): their employments.
    std::pair<LONG, LONG> SeedTwo()
    {
        return {SeedEmployee("1"), SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}})};
    }
    // Sets columns of the employee of the employment.
    void Set(LONG ea, const std::string& assignments)
    {
        Sql("UPDATE Dienstnehmer SET " + assignments +
            " WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " +
            std::to_string(ea) + ")");
    }
    // The PDF's text, its first page kept as a screenshot.
    std::string Text(const std::string& file, const std::string& name)
    {
        EXPECT_TRUE(std::filesystem::exists(file)) << Messages();
        Screenshot(file, name);
        return PdfText(file);
    }
};

// The list prints, per employee, what the dialog showed: the former group,
// the current and the proposed employment group and the hint. After the
// list the dialog opens again; closed, it forgets its entries.
TEST_F(CheckListTest, TheMBGMCheckListPrintsWhatTheDialogShowed)
{
    const auto [huber, berger] = SeedTwo();
    Set(huber, "SVGruppe = 1, Beschaeftigungsgruppe = NULL");
    Set(berger, "SVGruppe = 13, Beschaeftigungsgruppe = 20000006");
    std::vector<std::string> shown;
    bool reopened = false;
    ui.OnDialog(IDD_MBGM_UMSTELLUNG, [&](CDialog& d) {
        shown = Rows(d);
        ui.Click(d, IDC_MBGM_KONTROLLLISTE);
    });
    ui.OnDialog(IDD_MBGM_UMSTELLUNG, [&](CDialog& d) {
        reopened = true;
        ui.PressCancel(d);
    });
    const std::string file = AnswerPrintToPdf("check-list-mbgm.pdf", false);
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "mBGM-Umstellung..."}));
    Driver().Pump();
    const std::string text = Text(file, "print-check-list-mbgm");
    EXPECT_NE(text.find("Kontrollliste für mBGM-Umstellung"), std::string::npos) << text;
    ASSERT_EQ(shown.size(), 2u);
    for (const std::string& row : shown) {
        // Nr, Vorname, Nachname, SV-Gruppe, Umlagen, Gruppe, Vorschlag, Hinweis
        const std::vector<std::string> c = Cells(row);
        ASSERT_EQ(c.size(), 8u) << row;
        EXPECT_FALSE(c[7].empty()) << row;
        EXPECT_NE(text.find(Line({c[0], c[2] + " " + c[1], c[3], c[5], c[6], c[7]})), std::string::npos) << row << "\n"
                                                                                                         << text;
    }
    EXPECT_TRUE(reopened);
    EXPECT_EQ(Messages(), "");
}

// The list converts every account as the dialog does, with the bank's
// return file the dialog loaded: a derived IBAN and BIC, and the bank's
// status for an account it refused. The accounts the import wrote are no
// longer listed.
TEST_F(CheckListTest, TheSEPACheckListConvertsWithTheBanksReturnFile)
{
    const auto [huber, berger] = SeedTwo();
    Set(huber, "BLZ = '12000', KontoNr = '1234567', SEPABIC = NULL, SEPAIBAN = NULL");
    Set(berger, "BLZ = '99999', KontoNr = '1', SEPABIC = NULL, SEPAIBAN = NULL");
    Sql("UPDATE Gemeinde SET BLZ = '20111', KontoNr = '82345678901', SEPABIC = NULL");
    const std::string path = Driver().DataFolder() + "/rueckgabe.csv";
    std::ofstream(path) << "RTRN;1200000012345678;USRT;2024-05-02;10:00:00;1-1\r\n"
                           "99999;00000000001;TESTATWW;AT049999900000000001;;CMPT\r\n"
                           "12000;1234567;;;;ACNX\r\n";
    std::vector<std::string> shown;
    std::string file;
    ui.OnDialog(IDD_SEPA_UMSTELLUNG, [&](CDialog& d) {
        ui.Click(d, IDC_UMSTELLUNG_ALLE);
        ui.Host().AnswerFileDialog(path);
        ui.Click(d, IDC_SEPA_IMPORT);
        shown = Rows(d);
        file = AnswerPrintToPdf("check-list-sepa.pdf", false);
        ui.Click(d, IDC_SEPA_KONTROLLLISTE);
    });
    ui.OnDialog(IDD_SEPA_UMSTELLUNG, [&](CDialog& d) { ui.PressCancel(d); });
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "SEPA-Umstellung..."}));
    Driver().Pump();
    const std::string text = Text(file, "print-check-list-sepa");
    EXPECT_NE(text.find("Kontrollliste für SEPA-Umstellung"), std::string::npos) << text;
    EXPECT_EQ(text.find("Berger"), std::string::npos) << text;
    EXPECT_NE(text.find("12000 1234567 Import von Bank Konto existiert nicht!\n"), std::string::npos) << text;
    EXPECT_NE(text.find("20111 82345678901"), std::string::npos) << text;
    EXPECT_NE(text.find("AT322011182345678901"), std::string::npos) << text;
    // Every row the dialog showed is printed with the same BIC and IBAN.
    ASSERT_FALSE(shown.empty());
    for (const std::string& row : shown) {
        // Nr, Typ, Name, BLZ, KontoNr, BIC, IBAN
        const std::vector<std::string> c = Cells(row);
        ASSERT_EQ(c.size(), 7u) << row;
        EXPECT_NE(text.find(Line({c[3], c[4], c[5], c[6]})), std::string::npos) << row << "\n" << text;
    }
    // Closed without the list, the dialog forgets the bank's answer.
    std::vector<std::string> again;
    ui.OnDialog(IDD_SEPA_UMSTELLUNG, [&](CDialog& d) {
        again = Rows(d);
        ui.PressCancel(d);
    });
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "SEPA-Umstellung..."}));
    ASSERT_EQ(again.size(), shown.size());
    for (const std::string& row : again)
        EXPECT_EQ(row.find("Import von Bank"), std::string::npos) << row;
}

// The quick print runs each chosen printout as its menu command: the
// establishments' list prints; a printout the open file cannot print (its
// data query is missing) is named.
TEST_F(CheckListTest, TheQuickPrintRunsTheChosenPrintouts)
{
    SeedEmployee("1");
    ASSERT_TRUE(View().IsCommandAvailable(40421));
    Db().DropQueryDef("VArbeitsEntgeltBestaetigungWochenGeld");
    ASSERT_FALSE(View().IsCommandAvailable(40540));
    ui.OnDialog(IDD_SCHNELLDRUCK, [&](CDialog& d) {
        ui.Type(d, IDC_DB_SEARCH, "10500,9300");
        ui.Click(d, IDC_SCHNELLDRUCK_ALLE);
        ui.Click(d, IDC_SCHNELLDRUCK_DRUCKEN);
    });
    const std::string file = AnswerPrintToPdf("quick-print.pdf");
    Driver().SendCommand(ID_SCHNELLDRUCK);
    Driver().Pump();
    const std::string text = Text(file, "print-quick-print");
    EXPECT_NE(text.find("Betriebe - Liste"), std::string::npos) << text;
    EXPECT_NE(text.find("Werkstatt"), std::string::npos) << text;
    EXPECT_EQ(
        Messages(),
        "Dieser Ausdruck ist in dieser Version noch nicht verfügbar:\r\n9300 Arbeits- und Entgeltbestätigung für Wochengeld\n");
}

// With the preview on, the quick print starts each printout only when the
// preview of the one before has been closed; a preview closed in the
// middle of the run lets the run go on with the next printout.
TEST_F(CheckListTest, TheQuickPrintWaitsForEachPreviewToClose)
{
    SeedEmployee("1");
    Sql("UPDATE Optionen SET Preview = -1");
    App().LoadOptions();
    ui.OnDialog(IDD_SCHNELLDRUCK, [&](CDialog& d) {
        ui.Type(d, IDC_DB_SEARCH, "10500,10600");
        ui.Click(d, IDC_SCHNELLDRUCK_ALLE);
        ui.Click(d, IDC_SCHNELLDRUCK_DRUCKEN);
    });
    // The command of the report each preview shows, and the previews open
    // while the user looks at it.
    std::vector<std::pair<WORD, size_t>> seen;
    for (int i = 0; i < 2; ++i)
        ui.Host().OnPreview([&](CPreviewFrame& preview) {
            const std::shared_ptr<CDBReport>& report = View().GetCurrentReport();
            seen.emplace_back(report ? report->GetSubId() : 0, ui.Host().OpenPreviews().size());
            EXPECT_TRUE(preview.OnCommand(AFX_ID_PREVIEW_CLOSE));
        });
    Driver().SendCommand(ID_SCHNELLDRUCK);
    EXPECT_EQ(seen, (std::vector<std::pair<WORD, size_t>>{{40421, 1}, {40443, 1}}));
    EXPECT_TRUE(ui.Host().OpenPreviews().empty());
    EXPECT_EQ(View().GetCurrentReport(), nullptr);
    EXPECT_EQ(ui.Host().PendingAnswers(), 0u);
    EXPECT_TRUE(ui.Host().Problems().empty()) << ui.Host().Problems().front();
    EXPECT_EQ(Messages(), "");
}

}  // namespace
