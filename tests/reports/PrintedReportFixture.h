// The program with employees paid by the automatic payroll and their
// reports printed from the menu "Druck" to PDF files, read back with
// pdftotext; the amounts written as the reports show them.
#pragma once

#include "reports/ReportFieldRequest.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"

#include <string>
#include <vector>

// The lines of a text written with CR LF line ends, without them.
std::vector<std::string> CrlfLines(const std::string& text);
// The fields of a line between its separators, an empty last one included
// (none for an empty line).
std::vector<std::string> Split(const std::string& line, char separator);
// A text written in double quotes, without them ("unquoted " and the text
// when it has none).
std::string Unquoted(const std::string& column);

// Where a word stands on page 1 of a PDF (pdftotext -bbox), in points.
struct WordBox {
    bool found = false;
    double xMin = 0, xMax = 0;
};
// The first word of page 1 that equals `word`.
WordBox FindWord(const std::string& file, const std::string& word);

class PrintedReportTest : public MainViewTest {
protected:
    // The employments paid by the automatic payroll for the months `first`
    // to `last` of 2026; the payroll month is `last` afterwards.
    void PayMonths(const std::vector<LONG>& employments, int first, int last);
    // A copy of the payroll record for the month of 2026.
    void CopyRecordToMonth(const std::string& record, int month);
    // Retro-calculations, made in the month of 2026, of the payroll
    // records that `where` (a condition on Abrechnung) chooses: copies that
    // the month carries, with the records' extra rows; the records
    // themselves marked as replaced in that month.
    void RetroCalculate(const std::string& where, int month);
    // The next print dialog is answered "to a PDF file" (landscape as
    // asked) and the file dialog with `name` in the data folder; the path
    // of the file.
    std::string AnswerPrintToPdf(const std::string& name, bool landscape = true);
    // Chooses the menu item with the print dialog answered "to a PDF file"
    // (landscape as asked) and the file dialog with `name` in the data
    // folder; no message may appear but `messages` (each ending "\n"). The
    // path of the file, "" when no file was written.
    std::string PrintFromMenu(const std::vector<std::string>& item, const std::string& name, bool landscape = true,
                              const std::string& messages = "");
    // PrintFromMenu to "<name>.pdf" with page 1 as the screenshot <name>;
    // the text of the PDF, blanks folded ("" and a failure when no file
    // was written).
    std::string PrintToText(const std::vector<std::string>& item, const std::string& name, bool landscape = true,
                            const std::string& messages = "");
    // The next selection list (dialog `dialog`) is answered with "&Alle"
    // and OK; `rows`, unless negative, is how many rows it must offer. A
    // full choice is not offered again after the run: one answer a run.
    void AnswerSelectionWithAll(int rows = -1, UINT dialog = 183);
    // The next selection list (dialog `dialog`) must offer `rows` rows;
    // the row `row` alone is ticked and OK pressed. A partial choice is
    // offered again after the run: that time it is cancelled.
    void AnswerSelectionWithRow(int row, int rows, UINT dialog = 183);
    // Chooses the export of the menu with the follow-up "nothing" and, when
    // a selection dialog is given, every row of its list ticked (`rows`,
    // unless negative, is how many it must offer); the bytes of the file
    // at `path` ("" and a failure when it was not written).
    std::string ExportFromMenu(const std::vector<std::string>& item, const std::string& path, UINT selection = 0,
                               int rows = -1);
    // The text of the PDF, blanks folded.
    static std::string PdfText(const std::string& file);
    // The text of each page of the PDF, blanks folded.
    static std::vector<std::string> PdfPages(const std::string& file);
    // Page 1 of the PDF as build/screenshots/<name>.png; with `pages` more
    // than 1 the first pages as <name>-1.png, <name>-2.png, ...
    static void Screenshot(const std::string& file, const std::string& name, int dpi = 80, int pages = 1);
    // The text of one page of the PDF, blanks folded.
    static std::string PageText(const std::string& file, int page);
    // The employee of an employment.
    LONG EmployeeOf(LONG employment);
    // Answers the next record selection of a print run: every row ticked,
    // confirmed; `offered` gets the number of rows it listed.
    void TickAllRows(int& offered);
    // The company's record and the cache read again, as after its dialog.
    void ReloadCompany();
    // The text of a field of the request's current row as the view answers
    // it for a report; "-" when it leaves the field to the row's column.
    std::string FieldText(REPORTFIELDREQUEST& request, const char* name);
};
