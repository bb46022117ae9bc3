// Compressing and expanding a 50 MB database file through the backup archive,
// beside gzip -6 on the same file. Throughput is the original size per
// second; "ratio" is the compressed size over the original size. The two
// take turns; the closing table of `make bench` shows the archive's time
// over gzip's.
#include "document/BackupArchive.h"
#include "document/BackupHeader.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class QuietHost : public CBackupArchiveHost {
public:
    void ShowError(const std::string& text) override { errors += text + "\n"; }
    BOOL AskOkCancel(const std::string&) override { return TRUE; }
    void ShowStatus(const std::string&, const std::string&, const std::string&) override {}
    void EndStatus() override {}
    void SetProgressRange(DWORD) override {}
    BOOL StepProgress() override { return TRUE; }
    void PumpWaitingMessages() override {}
    BOOL IsCancelled() override { return FALSE; }
    std::string errors;
};

// A folder of this run's own (two runs at once never meet), which goes with
// everything in it when the run ends.
const fs::path& Folder()
{
    static const CTempFolder folder;
    return folder.Path();
}

// About 50 MB of payroll-like rows with two indexes, made by the sqlite3
// command-line tool; without it, pages of records written here.
const fs::path& Database()
{
    static const fs::path file = [] {
        fs::path db = Folder() / "Firma.zirbo";
        std::string command =
            "sqlite3 '" + db.string() +
            "' \"PRAGMA page_size=4096;"
            " CREATE TABLE Abrechnung(Nr INTEGER PRIMARY KEY, DienstnehmerNr INTEGER, Monat TEXT,"
            " Name TEXT, Strasse TEXT, Brutto INTEGER, SV INTEGER, LSt INTEGER, Netto INTEGER, Text TEXT);"
            " WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 330000)"
            " INSERT INTO Abrechnung SELECT x, x % 850, printf('%04d-%02d-01', 2000 + x % 26, x % 12 + 1),"
            " printf('Mitarbeiter%05d Nachname%03d', x % 850, x % 311), printf('Musterstraße %d/%d', x % 97, x % 7),"
            " (x * 7919) % 900000000, (x * 104729) % 200000000, (x * 1299709) % 150000000,"
            " (x * 15485863) % 600000000, CASE WHEN x % 5 = 0 THEN hex(randomblob(8)) ELSE NULL END FROM c;"
            " CREATE INDEX IDX_Name ON Abrechnung(Name); CREATE INDEX IDX_Monat ON Abrechnung(Monat, DienstnehmerNr);\""
            " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !fs::exists(db)) {
            std::ofstream out(db, std::ios::binary | std::ios::trunc);
            std::string page;
            for (unsigned long n = 0; out.tellp() < 52'428'800; ++n) {
                page = "Mitarbeiter" + std::to_string(n % 850) + "\tMusterstraße " + std::to_string(n % 97) + "\t" +
                       std::to_string((n * 7919) % 900000000) + "\t" + std::to_string((n * 104729) % 200000000) + "\n";
                out << page;
            }
        }
        return db;
    }();
    return file;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return BenchSeconds(std::chrono::steady_clock::now() - start);
}

void Report(benchmark::State& state, std::uintmax_t original, std::uintmax_t compressed)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * original));
    state.counters["MB"] = static_cast<double>(original) / 1e6;
    state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(original);
}

// A shell command's seconds; an empty text when it succeeded.
double RunCommand(const std::string& command, std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        error = "failed: " + command;
    return SecondsSince(start);
}

double Compress(const fs::path& archive, std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    QuietHost host;
    CBackupHeader header;
    header.Clear();
    header.SetSignature();
    CBackupArchive engine(host);
    BOOL ok = engine.OpenSource(Database().string(), header.GetData(), CBackupHeader::kSize) &&
              engine.WriteVolumes(archive.string(), FALSE);
    ok = engine.Close() && ok;
    if (!ok)
        error = host.errors;
    return SecondsSince(start);
}

double Expand(const fs::path& archive, const fs::path& target, std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    QuietHost host;
    CBackupHeader header;
    CBackupArchive engine(host);
    BOOL ok = engine.OpenArchive(archive.string(), header.GetData(), CBackupHeader::kSize) &&
              engine.RestoreVolumes(archive.string(), target.string(), FALSE);
    ok = engine.Close() && ok;
    if (!ok)
        error = host.errors;
    return SecondsSince(start);
}

// The archive's compress and gzip -6 take turns.
void BM_Compress(benchmark::State& state)
{
    const fs::path archive = Folder() / "Firma.zirbobackup";
    const fs::path gz = Folder() / "Firma.zirbo.gz";
    const std::string gzip = "gzip -6 -c '" + Database().string() + "' > '" + gz.string() + "'";
    std::string error;
    CBenchTurns turns;
    for (auto _ : state)
        turns.Take([&] { return Compress(archive, error); }, [&] { return RunCommand(gzip, error); });
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel("turns in ms, archive/gzip: " + turns.Text());
    Report(state, fs::file_size(Database()), fs::file_size(archive));
    BenchTableRow("backup archive of 50 MB: compress (bare: gzip -6)", turns, "<= 7.5x");
}

// The archive's expand and gzip -d take turns; the restored file must equal
// the original.
void BM_Expand(benchmark::State& state)
{
    const fs::path archive = Folder() / "Firma.zirbobackup";
    const fs::path target = Folder() / "Wiederhergestellt.zirbo";
    const fs::path gz = Folder() / "Firma.zirbo.gz";
    if (!fs::exists(archive) || !fs::exists(gz)) {
        state.SkipWithError("no archive: run the compress benchmark first");
        return;
    }
    const std::string gunzip = "gzip -d -c '" + gz.string() + "' > '" + (Folder() / "gunzip.out").string() + "'";
    std::string error;
    CBenchTurns turns;
    for (auto _ : state)
        turns.Take([&] { return Expand(archive, target, error); }, [&] { return RunCommand(gunzip, error); });
    if (error.empty() && std::system(("cmp -s '" + Database().string() + "' '" + target.string() + "'").c_str()) != 0)
        error = "restored file differs";
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel("turns in ms, archive/gzip: " + turns.Text());
    Report(state, fs::file_size(Database()), fs::file_size(archive));
    BenchTableRow("backup archive of 50 MB: expand (bare: gzip -d)", turns, "<= 10x");
}

}  // namespace

// The iterations are the turns.
BENCHMARK(BM_Compress)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Expand)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();
