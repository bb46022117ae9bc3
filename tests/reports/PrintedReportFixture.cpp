/*
 * Supplies the steps that report tests share: filling payroll months, copying and
 * retro-calculating records, answering dialogs, and printing or exporting from the menu. Dialog
 * answers and selection handlers have to be in place before the command that opens the dialogs. A
 * print runs from AnswerPrintToPdf() over the menu item to a PDF, which PdfText(), PdfPages(),
 * PageText() and FindWord() read back through pdftotext. Changes made by SQL reach the application
 * after a reload, done by PrintFromMenu() for the options and by ReloadCompany() for the company.
 * The functions at the top cut exported text into lines and fields.
 */
#include "tests/reports/PrintedReportFixture.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "document/ExportTaskDialog.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/PdfTools.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// Returns the lines that end in CR LF, without the ending. Text after the last CR LF is dropped:
// "a\r\nb" gives just "a", so an export with an unfinished last line comes out one line short.
std::vector<std::string> CrlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Splits without regard to quotes, so a separator inside a quoted column cuts it too. An empty
// line gives no fields.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline() does not report the empty field after a final separator. Adding it keeps the
    // column count right: "a;b;" gives three fields.
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

// Takes the outer quotes off and leaves inner ones as they are. A column without quotes comes back
// with "unquoted " in front, so a comparison with the plain value fails and says why. The length
// check keeps a lone quote from counting as both ends.
std::string Unquoted(const std::string& column)
{
    return column.size() >= 2 && column.front() == '"' && column.back() == '"' ? column.substr(1, column.size() - 2)
                                                                               : "unquoted " + column;
}

// Finds the first exact match on page 1 and returns its left and right edge; without a match the
// box is default-made. The word must be one that pdftotext sees as a single word, so it cannot
// contain a blank.
WordBox FindWord(const std::string& file, const std::string& word)
{
    const std::string boxes = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + file + "' -");
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
        const size_t text = line.find('>');
        // The 7 is the length of "</word>". Comparing the closing tag as well rules out longer
        // words: "Brutto" does not match "Bruttobezug".
        if (line.find("<word ") == std::string::npos || text == std::string::npos ||
            line.compare(text + 1, word.size() + 7, word + "</word>") != 0)
            continue;
        // Skips the name and the two characters =" after it; stod() then reads up to the closing
        // quote. A missing attribute counts as 0.
        const auto Attribute = [&line](const char* name) {
            const size_t at = line.find(std::string(name) + "=\"");
            return at == std::string::npos ? 0.0 : std::stod(line.substr(at + std::strlen(name) + 2));
        };
        return {true, Attribute("xMin"), Attribute("xMax")};
    }
    return {};
}

// Runs the payroll for the months first to last of 2026, both included, in rising order. The
// ASSERT leaves this function on a failure but not the calling test.
void PrintedReportTest::PayMonths(const std::vector<LONG>& employments, int first, int last)
{
    std::vector<LONG> selection;
    // Employments are passed as negative numbers shifted by one: 5 becomes -6, and even 0 would
    // become a negative number, -1.
    for (LONG employment : employments)
        selection.push_back(-(employment + 1));
    for (int month = first; month <= last; ++month) {
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
        // One confirmation per month, queued before the run that asks for it.
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
    }
}

// Copies a payroll record within the table and changes nothing but its month. The key is left out
// so that the database assigns a new one.
void PrintedReportTest::CopyRecordToMonth(const std::string& record, int month)
{
    std::string columns;
    // Each name brings its own comma, so the same string can follow "Monat" in the column list and
    // the date in the SELECT, which keeps the two in the same order.
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG)))
        if (!column.bAutoIncrement && column.strName != "Monat")
            columns += ", " + column.strName;
    char date[32];
    std::snprintf(date, sizeof date, "'2026-%02d-01'", month);
    Sql("INSERT INTO Abrechnung (Monat" + columns + ") SELECT " + date + columns +
        " FROM Abrechnung WHERE AbrechnungNr = " + record);
}

// Imitates a retro-calculation in 2026 without calculating: the matching records are copied with
// the same amounts, the copies point to their originals, and the originals are marked as replaced.
// A second call with the same condition finds nothing more to copy.
void PrintedReportTest::RetroCalculate(const std::string& where, int month)
{
    char date[32];
    std::snprintf(date, sizeof date, "'2026-%02d-01'", month);
    // Originals are records that neither correct another one nor have been corrected. The brackets
    // keep an OR in the caller's condition from getting round these two tests.
    const std::string original = "AufrollungAbrechnungNr IS NULL AND AufgerolltMonat IS NULL AND (" + where + ")";
    std::string columns;
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG)))
        if (!column.bAutoIncrement && column.strName != "AufrollungMonat" && column.strName != "AufrollungAbrechnungNr")
            columns += ", " + column.strName;
    Sql("INSERT INTO Abrechnung (AufrollungMonat, AufrollungAbrechnungNr" + columns + ") SELECT " + date +
        ", AbrechnungNr" + columns + " FROM Abrechnung WHERE " + original);
    std::string extra;
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNGEX)))
        if (!column.bAutoIncrement && column.strName != "AbrechnungNr")
            extra += ", " + column.strName;
    // The copies have new numbers, so their extra rows are found through the number of the
    // original. Copies that already have such a row, for example from an earlier call, are passed
    // over.
    Sql("INSERT INTO AbrechnungEx (AbrechnungNr" + extra + ") SELECT A.AbrechnungNr" + extra +
        " FROM Abrechnung AS A INNER JOIN AbrechnungEx AS X ON A.AufrollungAbrechnungNr = X.AbrechnungNr WHERE "
        "A.AbrechnungNr NOT IN (SELECT AbrechnungNr FROM AbrechnungEx)");
    // Has to come last: once the mark is set, the condition for originals no longer matches, and
    // the copy above would find nothing. The new copies are not marked, since they refer to an
    // original.
    Sql("UPDATE Abrechnung SET AufgerolltMonat = " + std::string(date) + " WHERE " + original);
}

// Prints nothing itself. It queues the answers for the print dialog and the file dialog and
// returns the path where the PDF will be, so call it right before the command.
std::string PrintedReportTest::AnswerPrintToPdf(const std::string& name, bool landscape)
{
    const std::string file = Driver().DataFolder() + "/" + name;
    CPrintDialogData data;
    data.bPrintToFile = true;
    data.printerName = "PDF";
    data.bLandscape = landscape;
    ui.Host().AnswerPrintDialog(data);
    ui.Host().AnswerFileDialog(file);
    return file;
}

// Prints with the preview switched off and returns the path of the PDF, or an empty string if none
// was made. The messages expected are those the print adds; earlier ones are set aside by
// comparing with the text from before.
std::string PrintedReportTest::PrintFromMenu(const std::vector<std::string>& item, const std::string& name,
                                             bool landscape, const std::string& messages)
{
    Sql("UPDATE Optionen SET Preview = 0");
    App().LoadOptions();
    EXPECT_TRUE(Driver().IsMenuItemEnabled(item)) << item.back();
    const std::string file = AnswerPrintToPdf(name, landscape);
    const std::string before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem(item)) << item.back();
    Driver().Pump();
    EXPECT_EQ(Messages(), before + messages);
    return std::filesystem::exists(file) ? file : std::string();
}

std::string PrintedReportTest::PrintToText(const std::vector<std::string>& item, const std::string& name,
                                           bool landscape, const std::string& messages)
{
    const std::string file = PrintFromMenu(item, name + ".pdf", landscape, messages);
    EXPECT_FALSE(file.empty()) << item.back() << "\n" << Messages();
    // Ends here without a file, so that the PDF tools are not started on a path that does not
    // exist.
    if (file.empty())
        return "";
    Screenshot(file, name);
    return PdfText(file);
}

// The handler runs later, when the dialog opens, and therefore holds rows by value. A negative
// count skips the check of the number of rows.
void PrintedReportTest::AnswerSelectionWithAll(int rows, UINT dialog)
{
    ui.OnDialog(dialog, [this, rows](CDialog& d) {
        if (rows >= 0) {
            EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount(), rows);
        }
        ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
        ui.Pump();
        ui.PressOK(d);
    });
}

void PrintedReportTest::AnswerSelectionWithRow(int row, int rows, UINT dialog)
{
    ui.OnDialog(dialog, [this, row, rows](CDialog& d) {
        EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount(), rows);
        ui.Select(d, IDC_DB_LIST, row);
        ui.Pump();
        ui.PressOK(d);
    });
    // A choice of fewer rows than shown can bring the list back after the print; this second
    // handler then closes it.
    ui.OnDialog(dialog, [this](CDialog& d) { ui.PressCancel(d); });
}

std::string PrintedReportTest::ExportFromMenu(const std::vector<std::string>& item, const std::string& path,
                                              UINT selection, int rows)
{
    // An export left from before would pass the check for the file below, so it is removed first.
    std::filesystem::remove(path);
    // A selection of 0 means that the item shows no selection list, and no handler is set up.
    if (selection)
        AnswerSelectionWithAll(rows, selection);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    EXPECT_TRUE(Driver().IsMenuItemEnabled(item)) << item.back();
    EXPECT_TRUE(Driver().ChooseMenuItem(item));
    EXPECT_TRUE(std::filesystem::exists(path)) << item.back() << "\n" << Messages();
    return ReadFile(path);
}

std::string PrintedReportTest::PdfText(const std::string& file)
{
    return OneBlank(CommandOutput("pdftotext -layout '" + file + "' -"));
}

// pdftotext ends a page with a form feed, and the text is cut there: "A\fB\f" gives two pages, not
// three, because the loop stops at the end of the text. A blank page between others stays as an
// entry, so the index still matches the page number less one.
std::vector<std::string> PrintedReportTest::PdfPages(const std::string& file)
{
    const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
    std::vector<std::string> pages;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\f', start);
        if (end == std::string::npos)
            end = text.size();
        pages.push_back(OneBlank(text.substr(start, end - start)));
    }
    return pages;
}

// One page gives a picture named exactly as passed in; with more pages pdftoppm adds the page
// number to each name.
void PrintedReportTest::Screenshot(const std::string& file, const std::string& name, int dpi, int pages)
{
    const std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    CommandOutput("pdftoppm -png -r " + std::to_string(dpi) + " -f 1 -l " + std::to_string(pages) +
                  (pages == 1 ? " -singlefile '" : " '") + file + "' '" + (shots / name).string() + "'");
}

std::string PrintedReportTest::PageText(const std::string& file, int page)
{
    return OneBlank(CommandOutput("pdftotext -layout -f " + N(page) + " -l " + N(page) + " '" + file + "' -"));
}

// Needed because the seeding and payroll helpers work with employment numbers. stol() throws if
// the query's text does not start with a number.
LONG PrintedReportTest::EmployeeOf(LONG employment)
{
    return std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(employment)));
}

// Writes the number of rows into the caller's variable when the dialog opens, not before. The
// variable is held by reference and has to outlive the print.
void PrintedReportTest::TickAllRows(int& offered)
{
    // The record selection of a print run.
    constexpr UINT kSelection = 183;
    ui.OnDialog(kSelection, [this, &offered](CDialog& d) {
        offered = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount();
        ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
        ui.Pump();
        ui.PressOK(d);
    });
}

// For use after the company was changed by SQL. The record set is read again before the cache is
// loaded; if it is not open, the cache is loaded all the same.
void PrintedReportTest::ReloadCompany()
{
    if (CDBData* firma = FindDBData(DBID_FIRMA)) {
        firma->Requery();
        firma->MoveFirst();
    }
    App().LoadCompanyCache();
}

std::string PrintedReportTest::FieldText(REPORTFIELDREQUEST& request, const char* name)
{
    request.pszFieldName = name;
    request.pszFullFieldName = name;
    // Clears the result of an earlier request, so a field the view does not fill gives "-" and not
    // the text of the field asked before.
    request.SetValue(nullptr);
    if (!View().GetFieldValue(&request) || !request.GetValue())
        return "-";
    return request.GetValue()->GetDisplayText();
}
