// The fixture of the social-insurance messages sent from the menu "Export" >
// "Krankenkasse" of the running program, with their records read back by
// layouts written field by field in the tests from the record positions of
// the ELDA formats.
#pragma once

#include "tests/reports/PrintedReportFixture.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A record's fields with their widths, in order; blanks unnamed.
using RecordLayout = std::vector<std::pair<std::string, size_t>>;

// Appends the fields; "*" in a name stands for the numbers first to last,
// the group repeated for each.
void AddFields(RecordLayout& layout, std::initializer_list<std::pair<const char*, size_t>> fields, int first = 0,
               int last = 0);
size_t RecordLength(const RecordLayout& layout);
std::map<std::string, std::string> RecordFields(const std::string& record, const RecordLayout& layout);
std::string Trimmed(const std::string& text);
// The text as a field of type 3 carries it: letters and digits only.
std::string Reduced(const std::string& text);

class SVMessageTest : public PrintedReportTest {
protected:
    void SetUp() override;

    // The data records of the export of the menu entry of "Export" >
    // "Krankenkasse" (every row of the selection list `selection` ticked,
    // 0 when none comes; the follow-up copying the path), after the header
    // "00" with the procedure code; the trailer "99" counts every record;
    // every record has the length.
    std::vector<std::string> Export(const char* entry, const std::string& procedure, size_t length,
                                    UINT selection = 189);

    std::string m_file;
};
