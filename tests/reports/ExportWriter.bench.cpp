// Writing the payroll journal as text (layout 65343) for 100,000 rows
// through the export writer, beside a bare formatted write of the same bytes
// from the same values, in the same run, the two taking turns. The closing
// table of `make bench` shows the writer's time over the bare write's; the
// two files are compared byte by byte first.
#include "reports/ExportLayouts.h"
#include "reports/ExportRun.h"
#include "reports/ExportWriter.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/TempFolder.h"

#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;

const char* const kTextColumns[] = {"BetriebBezeichnung", "Nr", "TitelVorne", "Nachname", "Vorname", "TitelHinten"};
const char* const kMoneyColumns[] = {"Brutto", "SVGesamt", "LStGesamt", "SonstAbzuege", "Netto", "DGASV",
                                     "DB",     "DZ",       "KommSt",    "UBahnSt"};
const char* const kDayColumns[] = {"SVTage", "LStTage"};
const char* const kCostColumns[] = {"LNK", "Kosten"};

// The rows as a recordset holds them: one value object per column, found by
// the column's name.
class JournalRun : public CExportRun {
public:
    JournalRun()
    {
        const char* const names[] = {"Nachname", "Vorname", "Gruber", "Huber", "Wagner"};
        const char* const first[] = {"Anna", "Bernd", "Clara", "Dieter", "Eva"};
        Column("Key");
        for (const char* c : kTextColumns)
            Column(c);
        Column("MonatExport");
        for (const char* c : kMoneyColumns)
            Column(c);
        for (const char* c : kDayColumns)
            Column(c);
        for (const char* c : kCostColumns)
            Column(c);
        m_rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            Row row;
            row.push_back(std::make_shared<CLong>(i + 1));
            row.push_back(std::make_shared<CText>("Tischlerei Maier GmbH"));
            row.push_back(std::make_shared<CText>(std::to_string(i % 500 + 1)));
            row.push_back(std::make_shared<CText>(i % 7 == 0 ? "Mag." : ""));
            row.push_back(std::make_shared<CText>(names[i % 5]));
            row.push_back(std::make_shared<CText>(first[i % 5]));
            row.push_back(std::make_shared<CText>(i % 11 == 0 ? "BSc" : ""));
            row.push_back(std::make_shared<CSDate>(CDateTime(2024, i % 12 + 1, 1)));
            for (size_t m = 0; m < std::size(kMoneyColumns); ++m)
                row.push_back(std::make_shared<CMoney>(static_cast<LONGLONG>(250000 + i * 37 % 100000 + m * 1111)));
            for (size_t d = 0; d < std::size(kDayColumns); ++d)
                row.push_back(std::make_shared<CText>(std::to_string(30 - d)));
            for (size_t c = 0; c < std::size(kCostColumns); ++c)
                row.push_back(std::make_shared<CMoney>(static_cast<LONGLONG>(310000 + i * 13 % 90000 + c * 7)));
            m_rows.push_back(std::move(row));
        }
    }

    using Row = std::vector<std::shared_ptr<CType>>;
    const std::vector<Row>& Rows() const { return m_rows; }
    size_t Index(const char* name) const { return m_index.at(name); }

    BOOL MoveFirst() override { m_nRow = 0; return TRUE; }
    BOOL MoveNext() override { ++m_nRow; return TRUE; }
    BOOL MovePrev() override { --m_nRow; return TRUE; }
    BOOL MoveLast() override { m_nRow = m_rows.size() - 1; return TRUE; }
    BOOL IsEOF() override { return m_nRow >= m_rows.size(); }
    CType* GetKeyField() override { return m_rows[m_nRow][0].get(); }
    CType* GetFieldValue(const char* pszName) override { return m_rows[m_nRow][m_index.at(pszName)].get(); }
    CDateTime GetDateTimeField(const char* pszName) override
    {
        return static_cast<CBaseDate*>(GetFieldValue(pszName))->GetValue();
    }
    BOOL ComputeFieldValue(BOOL) override { return TRUE; }
    BOOL GetFieldOverride(const EXPORTRECORD*) override { return FALSE; }
    BOOL SkipItem() override { return FALSE; }
    BOOL OnRecordStart() override { return TRUE; }
    BOOL OnRecordEnd() override { return TRUE; }
    void OnFileClosed() override {}

private:
    void Column(const char* name) { m_index.emplace(name, m_index.size()); }

    std::unordered_map<std::string_view, size_t> m_index;
    std::vector<Row> m_rows;
    size_t m_nRow = 0;
};

JournalRun& Run()
{
    static JournalRun run;
    return run;
}

// The same bytes written with nothing but fprintf: the heading, padded to
// the record length, then per row
// the quoted texts, the month, the amounts and the days, tab-separated.
void WriteBare(const std::string& path)
{
    JournalRun& run = Run();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    const char* const headings[] = {"BetriebBezeichnung", "MonatExport", "DienstnehmerNr", "TitelVorne", "Nachname",
                                    "Vorname", "TitelHinten", "Brutto", "SVGesamt", "LStGesamt", "SonstAbzuege",
                                    "Netto", "DGASV", "DB", "DZ", "KommSt", "UBahnSt", "SVTage", "LStTage", "LNK",
                                    "Kosten"};
    for (size_t i = 0; i < std::size(headings); ++i)
        std::fprintf(file, i == 0 ? "%-20s" : "\t%-20s", headings[i]);
    // Padded to the length of the data line's fields (484).
    std::fprintf(file, "%44s\r\n", "");
    const size_t text[] = {run.Index("BetriebBezeichnung"), run.Index("Nr"), run.Index("TitelVorne"),
                           run.Index("Nachname"), run.Index("Vorname"), run.Index("TitelHinten")};
    const size_t month = run.Index("MonatExport");
    for (const JournalRun::Row& row : run.Rows()) {
        auto quoted = [&](size_t c) {
            std::fprintf(file, "\"%s\"", static_cast<CBaseText*>(row[c].get())->FormatDisplay().c_str());
        };
        quoted(text[0]);
        const CDateTime& date = static_cast<CBaseDate*>(row[month].get())->GetValue();
        std::fprintf(file, "\t%02u.%02u.%04u", date.m_nDay, date.m_nMonth, static_cast<unsigned>(date.m_nYear));
        for (size_t t = 1; t < std::size(text); ++t) {
            std::fputc('\t', file);
            quoted(text[t]);
        }
        auto amount = [&](const char* name) {
            const LONGLONG raw = static_cast<CBaseMoney*>(row[run.Index(name)].get())->GetValue();
            std::fprintf(file, "\t%lld,%02lld", static_cast<long long>(raw / 100), static_cast<long long>(raw % 100));
        };
        for (const char* c : kMoneyColumns)
            amount(c);
        for (const char* c : kDayColumns)
            std::fprintf(file, "\t%s", row[run.Index(c)]->FormatDisplay().c_str());
        for (const char* c : kCostColumns)
            amount(c);
        std::fputs("\r\n", file);
    }
    std::fclose(file);
}

void WriteWithWriter(const std::string& path)
{
    CExportWriter writer(Run(), *FindExportLayout(65343), path);
    writer.WriteFile(FALSE, FALSE);
}

std::string ReadFile(const std::string& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

double Seconds(void (*write)(const std::string&), const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    write(path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PayrollJournalText(benchmark::State& state)
{
    // A folder of this run's own, gone with its files when the run ends.
    static const CTempFolder folder;
    const std::string writerPath = folder.File("writer.txt");
    const std::string barePath = folder.File("bare.txt");
    Run();
    WriteWithWriter(writerPath);
    WriteBare(barePath);
    if (ReadFile(writerPath) != ReadFile(barePath)) {
        state.SkipWithError(("the writer's file and the bare file differ: " + writerPath + ", " + barePath).c_str());
        return;
    }
    CBenchTurns turns;
    for (auto _ : state)
        turns.Take([&] { return Seconds(WriteWithWriter, writerPath); }, [&] { return Seconds(WriteBare, barePath); });
    state.SetLabel("turns in ms, writer/bare: " + turns.Text());
    state.SetBytesProcessed(static_cast<int64_t>(fs::file_size(writerPath)) * state.iterations());
    BenchTableRow("payroll journal of 100,000 rows as text through the export writer", turns, "<= 3x");
}

}  // namespace

// The iterations are the turns.
BENCHMARK(PayrollJournalText)->Unit(benchmark::kMillisecond)->Iterations(5);
