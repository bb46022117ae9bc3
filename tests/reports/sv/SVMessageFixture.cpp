/*
 * Describes fixed-width records as lists of named widths, cuts lines into fields by them, and
 * drives an export through the program's menu. A layout serves twice: its summed widths are the
 * line length Export checks, and the same widths then slice the returned lines. SetUp must run
 * before Export, as it sets the path Export reads.
 */
#include "tests/reports/sv/SVMessageFixture.h"

#include "util/Files.h"

void AddFields(RecordLayout& layout, std::initializer_list<std::pair<const char*, size_t>> fields, int first, int last)
{
    // Fields "A*", "B*" with 1 to 2 give A1, B1, A2, B2; the default 0 to 0 appends the group
    // once.
    for (int n = first; n <= last; ++n)
        for (const auto& [name, width] : fields) {
            std::string text = name;
            if (const size_t star = text.find('*'); star != std::string::npos)
                text.replace(star, 1, std::to_string(n));
            layout.emplace_back(text, width);
        }
}

size_t RecordLength(const RecordLayout& layout)
{
    size_t length = 0;
    for (const auto& field : layout)
        length += field.second;
    return length;
}

std::map<std::string, std::string> RecordFields(const std::string& record, const RecordLayout& layout)
{
    std::map<std::string, std::string> fields;
    size_t position = 0;
    for (const auto& [name, width] : layout) {
        // Unnamed blanks still advance the position; a repeated name keeps its last value.
        if (!name.empty())
            fields[name] = record.substr(position, width);
        position += width;
    }
    return fields;
}

std::string Trimmed(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Reduced(const std::string& text)
{
    std::string reduced;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            reduced += c;
    return reduced;
}

void SVMessageTest::SetUp()
{
    PrintedReportTest::SetUp();
    Sql("UPDATE Firma SET DVRNr = '0123456'");
    ReloadCompany();
    m_file = App().GetGkkdfuTxtPath();
}

std::vector<std::string> SVMessageTest::Export(const char* entry, const std::string& procedure, size_t length,
                                               UINT selection)
{
    // The follow-up copies the file's path.
    constexpr int kFollowUpCopyPath = 2234;
    // Answers are queued first, because the dialogs come up while the menu command runs.
    if (selection)
        AnswerSelectionWithAll(-1, selection);
    if (FileExists(m_file))
        ui.AnswerNextMessageBox(IDYES);
    ui.AnswerNextTaskDialog({IDOK, kFollowUpCopyPath, false});
    EXPECT_TRUE(Driver().IsMenuItemEnabled({"&Export", "&Krankenkasse", entry})) << entry;
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", entry})) << entry;
    const std::vector<std::string> lines = FileLines(m_file);
    EXPECT_GE(lines.size(), 3u) << Messages();
    // EXPECT_GE does not stop the function, so this return protects front() and the iterator range
    // below.
    if (lines.size() < 3)
        return {};
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), length);
    EXPECT_EQ(lines.front().substr(0, 9), "000000001");
    EXPECT_EQ(lines.front().substr(149, 2), procedure);
    const std::string count = std::to_string(lines.size());
    // Header and trailer count too: three data records make "990000005".
    EXPECT_EQ(lines.back().substr(0, 9), "99" + std::string(7 - count.size(), '0') + count);
    return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
}
