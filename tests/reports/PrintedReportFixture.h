// The program with employees paid by the automatic payroll and their
// reports printed from the menu "Druck" to PDF files, read back with
// pdftotext; the amounts written as the reports show them.
#pragma once

#include "tests/reports/MainViewFixture.h"

#include <string>
#include <vector>

// A number as text.
std::string N(long long n);
// An amount in cents as the reports show it: "1.234,56", "-98,70".
std::string Euro(long long cents);
// The text with every run of blanks made one blank (pdftotext's columns).
std::string OneBlank(const std::string& text);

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
    // Chooses the menu item with the print dialog answered "to a PDF file"
    // (landscape as asked) and the file dialog with `name` in the data
    // folder; no message may appear. The path of the file, "" when no file
    // was written.
    std::string PrintFromMenu(const std::vector<std::string>& item, const std::string& name,
                              bool landscape = true);
    // The text of the PDF, blanks folded.
    static std::string PdfText(const std::string& file);
    // Page 1 of the PDF as build/screenshots/<name>.png.
    static void Screenshot(const std::string& file, const std::string& name, int dpi = 80);
    // The text of one page of the PDF, blanks folded.
    static std::string PageText(const std::string& file, int page);
    // The employee of an employment.
    LONG EmployeeOf(LONG employment);
    // Answers the next record selection of a print run: every row ticked,
    // confirmed; `offered` gets the number of rows it listed.
    void TickAllRows(int& offered);
};
