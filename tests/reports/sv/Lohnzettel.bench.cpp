// The wage slips of a year for ZIRBO_BENCH_DIENSTNEHMER employees (default
// 10,000), twelve payroll records each: "Export" > "Lohnzettel Finanz (L16)"
// of the program (the preparation of the work tables, the selection list
// with every slip ticked, the file) beside a bare engine program that reads
// the same stored records, sums them per employment and writes the same four
// records per slip (header, employer, slip, trailer) of the same lengths, in
// the same run.
//
// The employer: one employee paid by the automatic payroll from January to
// December 2026, then copied with its employment and its records in the
// engine. The two sides take turns, five each, on copies of that file; the
// closing table shows each side's median turn and the least and the median
// ratio of the pairs, in CPU time and in wall time.
#include "tests/support/BenchProgram.h"

#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kExportFA = 41597;
constexpr UINT kExportSelection = 315;

long Employees()
{
    return BenchEmployees();
}

std::string N(long long n)
{
    return std::to_string(n);
}

const fs::path& Folder()
{
    return BenchFolder("l16-bench");
}

// The seeded employer: one employee paid for the year, copied.
const std::string& Employer()
{
    static std::string path;
    if (path.empty()) {
        path = (Folder() / "Arbeitgeber.zirbo").string();
        BenchSeedEmployer(path, 12, false);
    }
    return path;
}

std::string Copy(const std::string& name)
{
    const fs::path copy = Folder() / name;
    fs::copy_file(Employer(), copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

size_t LineCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// The file's records: its header and the employer's, a slip per employee
// and the closing record.
size_t RecordCount()
{
    return static_cast<size_t>(Employees()) + 3;
}

// ---- the program's turn --------------------------------------------------------------------

TBenchZeit ProgramTurn(int turn)
{
    CBenchProgram program(Copy("Programm" + N(turn) + ".zirbo"));
    program.Period(12, 12);
    const std::string file = program.App().App().GetGkkdfuTxtPath();
    program.ui.OnDialog(kExportSelection, [&program](CDialog& d) {
        program.ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
        program.ui.PressOK(d);
    });
    program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
    program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // not recorded
    const CBenchUhr uhr;
    program.App().SendCommand(kExportFA);
    const TBenchZeit zeit = uhr.Stop();
    if (LineCount(file) != RecordCount())
        throw std::runtime_error("the program wrote " + N(LineCount(file)) + " records");
    return zeit;
}

// ---- the bare turn ---------------------------------------------------------------------------

// A field of a fixed-width record: an amount with its sign in 11 places.
void Amount(std::string& out, long long cents)
{
    char text[24];
    std::snprintf(text, sizeof text, "%c%010lld", cents < 0 ? '-' : cents > 0 ? '+' : ' ',
                  cents < 0 ? -cents : cents);
    out += text;
}

void Text(std::string& out, const char* text, size_t width)
{
    const std::string value = text ? text : "";
    out += value.substr(0, width) + std::string(width - std::min(width, value.size()), ' ');
}

void Pad(std::string& out, size_t start, size_t length)
{
    if (out.size() - start < length)
        out.append(length - (out.size() - start), ' ');
}

// The sums of the slips, one row per employment, as the tax office's slip
// reports them.
// The sums of the slips, one row per employment: every amount and count the
// tax office's slip carries.
const char* const kBareSums[] = {
    "IFNULL(A.BruttoGesamt, 0) - IFNULL(A.BMGLLSt26_4, 0) - IFNULL(A.BMGLLSt26_7, 0) - IFNULL(A.BMGLLSt26_Sonst, 0) - "
    "IFNULL(X.BMGLLSt26_5b, 0) - IFNULL(X.BMGLLSt26_9, 0) - IFNULL(A.ApothekerKU, 0) - "
    "IFNULL(A.MitgliedsbeitragApotheker, 0)",
    "IFNULL(A.FB68_1, 0) + IFNULL(A.FB68_2, 0) + IFNULL(A.FB68_6, 0)",
    "IFNULL(A.BruttoLStSZUnterJ6, 0)",
    "IFNULL(A.SVLfd, 0) + IFNULL(A.SVSZ, 0) + IFNULL(A.AKU, 0) + IFNULL(A.WFF, 0) + IFNULL(A.SV_LSt67_8c, 0) + "
    "IFNULL(A.ECardGebuehr, 0) + IFNULL(A.ApothekerKU, 0)",
    "IFNULL(A.BruttoLStSZUnterJ6, 0) - IFNULL(A.BMGLLStSZAkt, 0)",
    "IFNULL(A.SV_BruttoLSt67_3_8, 0) + IFNULL(A.SV_BruttoLSt69, 0)",
    "IFNULL(A.LandarbeiterFreibetragAliquot, 0)", "IFNULL(A.PendlerpauschaleAliquot, 0)",
    "IFNULL(A.GWB, 0) + IFNULL(A.BRU, 0) + IFNULL(A.MitgliedsbeitragApotheker, 0)",
    "IFNULL(A.BMGLLStFest, 0) + IFNULL(A.BruttoLSt67_8Frei, 0) + IFNULL(A.SV_BruttoLSt67_3_8, 0) - "
    "IFNULL(X.SVLfdSZLSt124bZ408, 0)",
    "IFNULL(A.BMGLLStFreiSonst, 0) + IFNULL(A.BruttoLSt69, 0)",
    "IFNULL(A.LStLfd, 0) + IFNULL(A.LStSZ, 0) + IFNULL(A.LStFest, 0)",
    "IFNULL(A.LStFest, 0) + IFNULL(A.LSt_BruttoLSt69, 0)", "IFNULL(A.BMGLSZTarifLfd, 0)",
    "IFNULL(A.FreibetragAliquot, 0)", "IFNULL(A.BMGLLSt26_4, 0)", "IFNULL(A.MVUebertragungsbetrag, 0)",
    "IFNULL(A.PendlerEuro, 0)", "IFNULL(A.ZS3_1_11A, 0)", "IFNULL(A.FamilienbonusPlus, 0)", "IFNULL(X.TageLSt26_9, 0)",
    "IFNULL(X.BMGLLSt26_9, 0)", "IFNULL(X.BMGLLSt26_5b, 0)", "IFNULL(X.BMGLLSt3_1_35, 0)",
    "IFNULL(X.BMGLLSt124bZ408, 0)", "IFNULL(X.BMGLLSt4_1_2, 0)", "IFNULL(X.BMGLLSt3_1_13b, 0)",
    "IFNULL(X.BMGLLSt15_2_2_00, 0) + IFNULL(X.BMGLLSt15_2_2_15, 0) + IFNULL(X.BMGLLSt15_2_2_20, 0) + "
    "IFNULL(X.BMGLLSt15_2_2_Schn, 0)",
    "IFNULL(X.BMGLLSt15_2_1, 0)", "IFNULL(X.BMGLLSt15, 0)", "IFNULL(A.FB68_1, 0)", "IFNULL(A.FB68_2, 0)",
    "IFNULL(X.BMGLLStFreiZukunftssicherung, 0)", "IFNULL(X.BMGLLSt3_1_15b, 0)", "IFNULL(X.BMGLLSt3_1_15c, 0)",
    "IFNULL(X.BMGLLSt3_1_16d, 0)", "IFNULL(X.BMGLLSt3_1_17b, 0)", "IFNULL(A.MARabatt3_1_21, 0)",
    "IFNULL(X.BMGLLSt4_1_3, 0)",
};

std::string BareQuery()
{
    std::string sums;
    for (const char* sum : kBareSums)
        sums += ", SUM(" + std::string(sum) + ")";
    return "SELECT E.EinAustrittNr, D.Nachname || ' ' || D.Vorname, D.SVNr, MIN(E.Eintritt), MAX(E.Austritt), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 2097152) % 2 = 1 THEN A.Monat END), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 4194304) % 2 = 1 THEN A.Monat END)" + sums +
           " FROM ((Abrechnung AS A INNER JOIN AbrechnungEx AS X ON A.AbrechnungNr = X.AbrechnungNr) INNER JOIN "
           "EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr) INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
           "D.DienstnehmerNr WHERE A.Monat >= '2026-01-01' AND A.Monat <= '2026-12-31' AND A.AufgerolltMonat IS NULL "
           "AND A.LStTyp IS NOT NULL GROUP BY E.EinAustrittNr ORDER BY D.Nachname, D.Vorname, D.Nr";
}

// Not inlined, so that a profiler can count the bare side's turns apart
// (callgrind --toggle-collect).
[[gnu::noinline]] TBenchZeit BareTurn(int turn)
{
    const std::string file = (Folder() / ("Roh" + N(turn) + ".txt")).string();
    CBareConnection db(Copy("Roh" + N(turn) + ".zirbo"));
    const CBenchUhr uhr;
    db.Exec("BEGIN");
    sqlite3_stmt* stmt = db.Prepare(BareQuery());
    std::string out;
    size_t start = out.size();
    out += "00";
    Text(out, "1", 7);
    Text(out, "940123456", 244 - 9);
    Pad(out, start, 3500);
    out += "\r\n";
    out += "I1";
    Text(out, "0123456", 1098);
    out += "\r\n";
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto Col = [stmt](int i) { return reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)); };
        start = out.size();
        out += "L1";
        Text(out, Col(0), 200);
        Text(out, Col(1), 37);
        Text(out, Col(2), 10);
        Text(out, Col(3), 10);
        Text(out, Col(4), 10);
        for (int i = 5; i < 7; ++i) {  // the months of transport and company car
            char months[8];
            std::snprintf(months, sizeof months, "%02lld", sqlite3_column_int64(stmt, i) % 100);
            out += months;
        }
        for (int i = 7; i < sqlite3_column_count(stmt); ++i)
            Amount(out, sqlite3_column_int64(stmt, i));
        Pad(out, start, 3500);
        out += "\r\n";
    }
    sqlite3_finalize(stmt);
    start = out.size();
    out += "99";
    Text(out, "3", 90);
    Pad(out, start, 3500);
    out += "\r\n";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size())
        throw std::runtime_error("the bare file was not written");
    std::fclose(f);
    db.Exec("COMMIT");
    const TBenchZeit zeit = uhr.Stop();
    if (LineCount(file) != RecordCount())
        throw std::runtime_error("the bare side wrote " + N(LineCount(file)) + " records");
    return zeit;
}

void BM_Lohnzettel(benchmark::State& state)
{
    Employer();
    CBenchTurns cpu;
    CBenchTurns wall;
    for (auto _ : state) {
        for (int turn = 0; turn < 5; ++turn) {
            const TBenchZeit program = ProgramTurn(turn);
            const TBenchZeit bare = BareTurn(turn);
            cpu.Add(program.Cpu, bare.Cpu);
            wall.Add(program.Wand, bare.Wand);
        }
    }
    state.SetLabel("CPU turns in ms, program/bare: " + cpu.Text());
    const std::string what = "Wage slips (L16) of " + N(Employees()) + " employees, preparation and file: ";
    BenchTableRow(what + "CPU time", cpu, "<= 2x");
    BenchTableRow(what + "wall time", wall, "<= 2x");
}

}  // namespace

BENCHMARK(BM_Lohnzettel)->Iterations(1)->Unit(benchmark::kMillisecond);
