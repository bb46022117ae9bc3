// What the tests read of the PDF files the program writes, through
// poppler's tools: a field of pdfinfo and the words of the pages with their
// boxes (pdftotext -bbox), and the output of a shell command.
#pragma once

#include <string>

// The standard output of a command.
std::string CommandOutput(const std::string& command);
// The value of a "Name: value" line of pdfinfo ("Pages", "Title", ...).
std::string PdfInfo(const std::string& file, const std::string& field);
// The pages of the file as pdftotext -bbox gives them (the words with
// their boxes in points), without the document's header: what two prints
// of the same pages share.
std::string PdfBoxes(const std::string& file);
// An amount in cents as the reports print it: "1.234,56", "-0,50".
std::string EuroText(long long cents);
// The text with every run of blanks made one blank (pdftotext -layout
// spaces its columns).
std::string SingleBlanks(const std::string& text);
