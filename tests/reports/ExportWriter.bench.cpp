// Writing the payroll journal as text (layout 65343) for ZIRBO_BENCH_ZEILEN
// rows (default 100,000) through the export writer, beside a bare write of
// the same bytes from the same values, in the same run, the two taking
// turns. The bare side does what a program must do at the least: it finds
// the value columns once, reads each value where it lies, formats the
// numbers with std::to_chars, writes a line at a time, and, as the writer,
// writes a temporary beside the target that is synced and renamed. The
// closing table of `make bench` shows the writer's CPU time over the bare
// write's (and the wall times beside it); the two files are compared byte
// by byte first.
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

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

const long kRows = BenchSize("ZIRBO_BENCH_ZEILEN", 100000);

const char* const kTextColumns[] = {"BetriebBezeichnung", "Nr", "TitelVorne", "Nachname", "Vorname", "TitelHinten"};
const char* const kMoneyColumns[] = {"Brutto", "SVGesamt", "LStGesamt", "SonstAbzuege", "Netto",
                                     "DGASV",  "DB",       "DZ",        "KommSt",       "UBahnSt"};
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
        m_rows.reserve(static_cast<size_t>(kRows));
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

    BOOL MoveFirst() override
    {
        m_nRow = 0;
        return TRUE;
    }
    BOOL MoveNext() override
    {
        ++m_nRow;
        return TRUE;
    }
    BOOL MovePrev() override
    {
        --m_nRow;
        return TRUE;
    }
    BOOL MoveLast() override
    {
        m_nRow = m_rows.size() - 1;
        return TRUE;
    }
    BOOL IsEOF() override { return m_nRow >= m_rows.size(); }
    CType* GetKeyField() override { return m_rows[m_nRow][0].get(); }
    // As a record object finds a field: by the address of the name the
    // layout gives, found by its text the first time.
    CType* GetFieldValue(const char* pszName) override
    {
        auto known = m_known.find(pszName);
        if (known == m_known.end())
            known = m_known.emplace(pszName, m_index.at(pszName)).first;
        return m_rows[m_nRow][known->second].get();
    }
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
    std::unordered_map<const char*, size_t> m_known;
    std::vector<Row> m_rows;
    size_t m_nRow = 0;
};

JournalRun& Run()
{
    static JournalRun run;
    return run;
}

// The same bytes, written directly: the heading, padded to the record
// length, then per row the quoted texts, the month, the amounts and the
// days, tab-separated; each line goes out in one write to a temporary file
// that is synced and renamed at the end.
void WriteBare(const std::string& path)
{
    JournalRun& run = Run();
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    const char* const headings[] = {"BetriebBezeichnung",
                                    "MonatExport",
                                    "DienstnehmerNr",
                                    "TitelVorne",
                                    "Nachname",
                                    "Vorname",
                                    "TitelHinten",
                                    "Brutto",
                                    "SVGesamt",
                                    "LStGesamt",
                                    "SonstAbzuege",
                                    "Netto",
                                    "DGASV",
                                    "DB",
                                    "DZ",
                                    "KommSt",
                                    "UBahnSt",
                                    "SVTage",
                                    "LStTage",
                                    "LNK",
                                    "Kosten"};
    std::string line;
    for (size_t i = 0; i < std::size(headings); ++i) {
        if (i)
            line += '\t';
        line += headings[i];
        line.append(20 - std::strlen(headings[i]), ' ');
    }
    // Padded to the length of the data line's fields (484).
    line.append(44, ' ');
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
    const size_t text[] = {run.Index("BetriebBezeichnung"), run.Index("Nr"),      run.Index("TitelVorne"),
                           run.Index("Nachname"),           run.Index("Vorname"), run.Index("TitelHinten")};
    const size_t month = run.Index("MonatExport");
    size_t money[std::size(kMoneyColumns)], days[std::size(kDayColumns)], cost[std::size(kCostColumns)];
    for (size_t c = 0; c < std::size(kMoneyColumns); ++c)
        money[c] = run.Index(kMoneyColumns[c]);
    for (size_t c = 0; c < std::size(kDayColumns); ++c)
        days[c] = run.Index(kDayColumns[c]);
    for (size_t c = 0; c < std::size(kCostColumns); ++c)
        cost[c] = run.Index(kCostColumns[c]);
    char number[32];
    const auto digits = [&](long long value, int width) {
        const auto [end, ec] = std::to_chars(number, number + sizeof number, value);
        line.append(static_cast<size_t>(std::max<long>(0, width - (end - number))), '0');
        line.append(number, end);
    };
    const auto amount = [&](size_t c, const JournalRun::Row& row) {
        const LONGLONG raw = static_cast<CBaseMoney*>(row[c].get())->GetValue();
        line += '\t';
        digits(raw / 100, 1);
        line += ',';
        digits(raw % 100, 2);
    };
    for (const JournalRun::Row& row : run.Rows()) {
        line.clear();
        const auto quoted = [&](size_t c) {
            line += '"';
            line += static_cast<CBaseText*>(row[c].get())->GetValue();
            line += '"';
        };
        quoted(text[0]);
        const CDateTime& date = static_cast<CBaseDate*>(row[month].get())->GetValue();
        line += '\t';
        digits(date.m_nDay, 2);
        line += '.';
        digits(date.m_nMonth, 2);
        line += '.';
        digits(date.m_nYear, 4);
        for (size_t t = 1; t < std::size(text); ++t) {
            line += '\t';
            quoted(text[t]);
        }
        for (size_t c : money)
            amount(c, row);
        for (size_t c : days) {
            line += '\t';
            line += static_cast<CBaseText*>(row[c].get())->GetValue();
        }
        for (size_t c : cost)
            amount(c, row);
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
    std::rename(temporary.c_str(), path.c_str());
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

TBenchZeit Timed(void (*write)(const std::string&), const std::string& path)
{
    const CBenchUhr uhr;
    write(path);
    return uhr.Stop();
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
    CBenchTimes turns;
    for (auto _ : state) {
        turns.Take([&] { return Timed(WriteWithWriter, writerPath); }, [&] { return Timed(WriteBare, barePath); });
    }
    state.SetLabel("turns in ms, writer/bare: " + turns.Text());
    state.SetBytesProcessed(static_cast<int64_t>(fs::file_size(writerPath)) * state.iterations());
    BenchTableRows("payroll journal of " + std::to_string(kRows) + " rows as text through the export writer", turns,
                   "<= 2x");
}

}  // namespace

// The iterations are the turns.
BENCHMARK(PayrollJournalText)->Unit(benchmark::kMillisecond)->Iterations(7);
