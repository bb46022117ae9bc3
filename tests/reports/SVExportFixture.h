// The program with a paid autumn of 2018 and the files of the social
// insurance written from the menu: the records of the file as the data
// carrier has them (one a line), and their numbers by position.
#pragma once

#include "tests/reports/PrintedReportFixture.h"

#include <string>
#include <vector>

class SVExportTest : public PrintedReportTest {
protected:
    // September to November 2018 paid by the automatic payroll for the
    // employments, with the contribution group of salaried employees, the
    // insurer of the type given and the company's DVR and tax numbers.
    void PayAutumn2018(const std::vector<LONG>& employments, int kassaTyp);
    // Chooses the export with the follow-up "nothing"; the file's records
    // (none when it was not written).
    std::vector<std::string> ExportRecords(const std::vector<std::string>& item);
};

// The number of `width` digits at `at` (0-based) of a record.
long long Digits(const std::string& record, size_t at, size_t width);
