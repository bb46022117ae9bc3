#include "tests/reports/PrintedReportFixture.h"

#include "payroll/AutoAbrechnung.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/PdfTools.h"

#include <cstring>
#include <filesystem>
#include <sstream>

std::string N(long long n)
{
    return std::to_string(n);
}

std::string Euro(long long cents)
{
    return EuroText(cents);
}

std::string OneBlank(const std::string& text)
{
    return SingleBlanks(text);
}

WordBox FindWord(const std::string& file, const std::string& word)
{
    const std::string boxes = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + file + "' -");
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
        const size_t text = line.find('>');
        if (line.find("<word ") == std::string::npos || text == std::string::npos ||
            line.compare(text + 1, word.size() + 7, word + "</word>") != 0)
            continue;
        const auto Attribute = [&line](const char* name) {
            const size_t at = line.find(std::string(name) + "=\"");
            return at == std::string::npos ? 0.0 : std::stod(line.substr(at + std::strlen(name) + 2));
        };
        return {true, Attribute("xMin"), Attribute("xMax")};
    }
    return {};
}

void PrintedReportTest::PayMonths(const std::vector<LONG>& employments, int first, int last)
{
    std::vector<LONG> selection;
    for (LONG employment : employments)
        selection.push_back(-(employment + 1));
    for (int month = first; month <= last; ++month) {
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
    }
}

std::string PrintedReportTest::PrintFromMenu(const std::vector<std::string>& item, const std::string& name,
                                             bool landscape)
{
    Sql("UPDATE Optionen SET Preview = 0");
    App().LoadOptions();
    EXPECT_TRUE(Driver().IsMenuItemEnabled(item)) << item.back();
    const std::string file = Driver().DataFolder() + "/" + name;
    CPrintDialogData data;
    data.bPrintToFile = true;
    data.printerName = "PDF";
    data.bLandscape = landscape;
    ui.Host().AnswerPrintDialog(data);
    ui.Host().AnswerFileDialog(file);
    const std::string before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem(item)) << item.back();
    Driver().Pump();
    EXPECT_EQ(Messages(), before);
    return std::filesystem::exists(file) ? file : std::string();
}

std::string PrintedReportTest::PdfText(const std::string& file)
{
    return OneBlank(CommandOutput("pdftotext -layout '" + file + "' -"));
}

void PrintedReportTest::Screenshot(const std::string& file, const std::string& name, int dpi)
{
    const std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    CommandOutput("pdftoppm -png -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile '" + file + "' '" +
                  (shots / name).string() + "'");
}

std::string PrintedReportTest::PageText(const std::string& file, int page)
{
    return OneBlank(CommandOutput("pdftotext -layout -f " + N(page) + " -l " + N(page) + " '" + file + "' -"));
}

LONG PrintedReportTest::EmployeeOf(LONG employment)
{
    return std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(employment)));
}

void PrintedReportTest::TickAllRows(int& offered)
{
    // The record selection of a print run.
    constexpr UINT kSelection = 183;
    ui.OnDialog(kSelection, [this, &offered](CDialog& d) {
        offered = dynamic_cast<CListCtrl*>(d.GetDlgItem(1040))->GetItemCount();
        ui.Click(d, 1332);  // "&Alle"
        ui.Pump();
        ui.PressOK(d);
    });
}
