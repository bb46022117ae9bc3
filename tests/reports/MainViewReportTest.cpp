// A report started from the main view runs through the program's view: the
// open document's database, the report's data and layout by the view's id
// maps, and the option "Preview" deciding between the preview and printing
// at once. Printing from the preview gives the pages of the direct print.
#include "app/QDLohnApp.h"
#include "reports/DBPreviewView.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/PdfTools.h"
#include "values/TypeBool.h"

#include <filesystem>

namespace {

constexpr WORD kCostCentreList = 65238;

class MainViewReportTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        Sql("DELETE FROM Kostenstelle");
        Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('100', 'Werkstatt', 0)");
        Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('200', 'Büro', 0)");
        Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('300', 'Altes Lager', -1)");
    }

    void SetPreview(bool preview)
    {
        Sql(std::string("UPDATE Optionen SET Preview = ") + (preview ? "-1" : "0"));
        App().LoadOptions();
        ASSERT_EQ(App().IsPreview(), preview ? TRUE : FALSE);
    }

    // The list of the cost centres not retired, as the list command asks
    // for it.
    BOOL RunList()
    {
        CBool withRetired(0);
        CType* params[] = {&withRetired};
        return View().RunReport(kCostCentreList, ID_KOSTENSTELLEN, 1, params, nullptr, FALSE, 0, 0, 0, FALSE);
    }

    void AnswerPrintToFile(const std::string& file)
    {
        CPrintDialogData data;
        data.bPrintToFile = true;
        data.printerName = "PDF";
        ui.Host().AnswerPrintDialog(data);
        ui.Host().AnswerFileDialog(file);
    }
};

TEST_F(MainViewReportTest, TheCostCentreListPrintsAtOnceOrThroughThePreview)
{
    const std::string direct = Driver().DataFolder() + "/direkt.prn";
    const std::string fromPreview = Driver().DataFolder() + "/vorschau.prn";

    SetPreview(false);
    AnswerPrintToFile(direct);
    ASSERT_TRUE(RunList()) << Messages();
    EXPECT_EQ(View().GetPreview(), nullptr);
    EXPECT_EQ(View().GetCurrentReport(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(direct));
    EXPECT_EQ(PdfInfo(direct, "Pages"), "1");
    const std::string text = CommandOutput("pdftotext -layout '" + direct + "' -");
    EXPECT_NE(text.find("Kostenstellen - Liste"), std::string::npos) << text;
    EXPECT_NE(text.find("Werkstatt"), std::string::npos) << text;
    EXPECT_NE(text.find("Büro"), std::string::npos) << text;
    EXPECT_EQ(text.find("Altes Lager"), std::string::npos) << text;

    SetPreview(true);
    ASSERT_TRUE(RunList()) << Messages();
    CDBPreviewView* preview = View().GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsOpen());
    EXPECT_EQ(preview->GetStatusText(), "Seite 1 von 1");
    EXPECT_NE(View().GetCurrentReport(), nullptr);
    AnswerPrintToFile(fromPreview);
    EXPECT_TRUE(preview->OnCommand(AFX_ID_PREVIEW_PRINT));
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(View().GetCurrentReport(), nullptr);
    EXPECT_EQ(PdfBoxes(fromPreview), PdfBoxes(direct));
    EXPECT_TRUE(ui.Host().OpenPreviews().empty());
    EXPECT_EQ(Messages(), "");
}

// Closing the preview ends the run without printing and lets the report go.
TEST_F(MainViewReportTest, ClosingThePreviewEndsTheRun)
{
    SetPreview(true);
    ASSERT_TRUE(RunList()) << Messages();
    CDBPreviewView* preview = View().GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->OnCommand(AFX_ID_PREVIEW_CLOSE));
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(View().GetCurrentReport(), nullptr);
    EXPECT_TRUE(ui.Host().PrintDialogs().empty());
    EXPECT_TRUE(ui.Host().OpenPreviews().empty());
}

}  // namespace
