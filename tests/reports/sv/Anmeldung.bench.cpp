// The registrations ("Anmeldung", the reduced ELDA record "M3") of
// ZIRBO_BENCH_DIENSTNEHMER employees (default 10,000) who all start on
// 02.03.2026: "Export" > "Krankenkasse" > "Anmeldung..." of the program (the
// selection list with every period ticked, the file with a new reference per
// message stored as it is written, the follow-up, the marking of the
// periods as registered) beside a bare engine program that does the same
// work at the least: one query of the periods with their employees and
// insurers, the same file (a temporary beside the target, synced and
// renamed), then the references and the marks stored in one transaction.
//
// Both files must be the same but for the run's clock (the creation time in
// the header and the time stamps of the references), and both sides must
// have stored as many references and marks. The two sides take turns, five
// each, on copies of the seeded file; the closing table shows each side's
// median turn and the least and the median ratio of the pairs, in CPU time
// and in wall time (a registration run used to save each reference in a
// transaction of its own, with a disk sync each).
#include "tests/support/BenchProgram.h"
#include "tests/support/BenchRecord.h"
#include "tests/support/SvFileClock.h"

#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kRegistrationSelection = 315;
constexpr int kTurns = 5;

std::string N(long long n)
{
    return std::to_string(n);
}

const fs::path& Folder()
{
    return BenchFolder("anmeldung-bench");
}

// The employer with its employees, none registered, all starting on
// 02.03.2026.
const std::string& Employer()
{
    static std::string path;
    if (path.empty()) {
        path = (Folder() / "Arbeitgeber.zirbo").string();
        BenchSeedEmployer(path, 0, false);
        CBareConnection db(path);
        db.Exec("UPDATE EinAustritt SET Eintritt = '2026-03-02'");
    }
    return path;
}

std::string Copy(const std::string& name)
{
    return BenchCopy(Employer(), Folder(), name);
}

// What a run stored: the references and the registered periods.
std::string Stored(const std::string& path)
{
    CBareConnection db(path, true);
    return N(db.Number("SELECT COUNT(*) FROM MeldungReferenz WHERE Typ = 'M3'")) + "/" +
           N(db.Number("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL"));
}

TBenchSvTurn ProgramTurn(int turn)
{
    const std::string path = Copy("Programm" + N(turn) + ".zirbo");
    TBenchSvTurn result;
    {
        CBenchProgram program(path);
        program.Period(3, 3);
        const std::string file = program.App().App().GetGkkdfuTxtPath();
        fs::remove(file);
        program.ui.OnDialog(kRegistrationSelection, [&program](CDialog& d) {
            program.ui.Click(d, IDC_DB_MARK_ALL);
            program.ui.PressOK(d);
        });
        program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
        program.ui.AnswerNextTaskDialog(TaskDialogResult{IDOK, 0, false});      // mark the periods
        const CBenchUhr uhr;
        if (!program.App().ChooseMenuItem({"&Export", "&Krankenkasse", "Anmeldung..."}))
            throw std::runtime_error("no menu item Anmeldung");
        result.zeit = uhr.Stop();
        result.file = BenchReadAll(file);
        if (result.file.empty())
            throw std::runtime_error("the program wrote no file: " + program.ui.LastMessage());
    }
    result.stored = Stored(path);
    return result;
}


constexpr const char* kBareQuery =
    "SELECT E.EinAustrittNr, D.DienstnehmerNr, D.Nachname, D.Vorname, D.SVNr, E.Eintritt, E.MVVon, D.Lehrling, "
    "D.Angestellter, IFNULL(D.Dienstverh, 0) & 128, D.Dienstverh, K.DGKontoNr, KA.KassaNrExp "
    "FROM EinAustritt AS E INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr "
    "INNER JOIN KassaDGKonto AS K ON D.KassaDGKontoNr = K.KassaDGKontoNr INNER JOIN Kassa AS KA ON K.KassaNr = "
    "KA.KassaNr WHERE E.Eintritt >= '2026-03-01' AND E.AnmeldungExportAm IS NULL "
    "ORDER BY E.Eintritt DESC, D.DNSortNr, D.Nr, E.EinAustrittNr";

[[gnu::noinline]] TBenchZeit BareTurn(int turn, std::string& fileText, std::string& stored)
{
    const std::string path = Copy("Roh" + N(turn) + ".zirbo");
    const std::string target = (Folder() / ("Roh" + N(turn) + ".txt")).string();
    CBareConnection db(path);
    CBenchCp1252 cp1252;
    const CBenchUhr uhr;
    const auto Col = [](sqlite3_stmt* stmt, int i) {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[80], when[80];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::snprintf(when, sizeof when, "%02d%02d%04d%02d%02d%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                  local.tm_hour, local.tm_min, local.tm_sec);
    const std::string zeitpunkt = std::string(stamp).replace(10, 1, " ");

    db.Exec("BEGIN");
    std::string firma, plz, ort, strasse, telefon, mail, dvr;
    {
        sqlite3_stmt* row = db.Prepare("SELECT Bezeichnung, PLZ, Ort, Strasse, Telefon, Mail, DVRNr FROM Firma");
        if (sqlite3_step(row) == SQLITE_ROW) {
            firma = cp1252(Col(row, 0));
            plz = Col(row, 1);
            ort = cp1252(Col(row, 2));
            strasse = cp1252(Col(row, 3));
            telefon = Col(row, 4);
            mail = Col(row, 5);
            dvr = Col(row, 6);
        }
        sqlite3_finalize(row);
    }
    const std::string swid = "zirbo " + CQDLohnApp::GetVersionText() + ", , ";

    std::string out;
    const CBenchRecord r{out};
    long long counter = 1;
    std::string kassaNr;
    sqlite3_stmt* query = db.Prepare(kBareQuery);
    sqlite3_stmt* referenz = db.Prepare("INSERT INTO MeldungReferenz (DienstnehmerNr, EinAustrittNr, Typ, Zeitpunkt, "
                                        "Referenz) VALUES (?1, ?2, 'M3', ?3, ?4)");
    sqlite3_stmt* markiere = db.Prepare("UPDATE EinAustritt SET AnmeldungExportAm = ?1 WHERE EinAustrittNr = ?2");
    const auto Step = [&db](sqlite3_stmt* stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db.Get()));
        sqlite3_reset(stmt);
    };
    std::vector<long long> periods;
    while (sqlite3_step(query) == SQLITE_ROW) {
        if (out.empty()) {
            // The header, with the first row's insurer.
            kassaNr = Col(query, 12);
            out += "00";
            r.Digits(1, 7);
            r.Text("ED", 2);
            r.RightZeros(dvr, 7);
            r.RightZeros(kassaNr, 2);
            out += "DMVR000000";
            out += when;
            r.Text(firma, 45);
            r.Text("A", 3);
            r.Text(plz, 7);
            r.Text(ort, 20);
            r.Text(strasse, 30);
            out += "02";
            r.Text(telefon, 20);
            r.Text(swid, 70);
            r.Text("2.1", 5);
            r.End(0, 768);
        }
        const long long einAustritt = sqlite3_column_int64(query, 0);
        const long long dienstnehmer = sqlite3_column_int64(query, 1);
        const std::string ref = "An_" + std::string(stamp) + "_DN" + N(dienstnehmer) + "_EA" + N(einAustritt);
        const std::string svnr = Col(query, 4);
        const size_t start = out.size();
        out += "M3";
        r.Digits(++counter, 7);
        r.Text("ED", 2);
        r.RightZeros(dvr, 7);
        r.RightZeros(Col(query, 12), 2);
        r.Alnum(ref, 40);
        r.Text("", 40);
        r.Alnum(Col(query, 11), 10);
        r.Text(firma, 70);
        r.Text(telefon, 50);
        r.Text(mail, 60);
        r.Text("", 24);
        r.Text(svnr.substr(0, 4), 4);
        r.Text((svnr.size() >= 10 ? svnr.substr(4, 6) : std::string("000000")) + "00000000", 14);
        r.Text("", 40);
        r.Text(cp1252(Col(query, 2)), 70);
        r.Text(cp1252(Col(query, 3)), 70);
        r.Date(Col(query, 5));
        out += "0000000000000000";
        const bool lehrling = sqlite3_column_int64(query, 7) != 0;
        const bool angestellter = sqlite3_column_int64(query, 8) == 1;
        out += lehrling ? (angestellter ? "04" : "03") : (angestellter ? "02" : "01");
        out += sqlite3_column_int64(query, 9) != 0 ? 'J' : 'N';
        const long long kind = sqlite3_column_int64(query, 10);
        out += kind == 64 || kind == 65 || kind == 192 ? 'J' : 'N';
        out += "0000000000";
        r.Text("", 20);
        out += "00000000000000000000000000000000";  // notice and compensation periods
        r.Date(Col(query, 6));
        out += "00000000";
        r.End(start, 768);
        sqlite3_bind_int64(referenz, 1, dienstnehmer);
        sqlite3_bind_int64(referenz, 2, einAustritt);
        sqlite3_bind_text(referenz, 3, zeitpunkt.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(referenz, 4, ref.c_str(), -1, SQLITE_TRANSIENT);
        Step(referenz);
        periods.push_back(einAustritt);
    }
    sqlite3_finalize(query);
    const size_t start = out.size();
    out += "99";
    r.Digits(++counter, 7);
    r.Text("ED", 2);
    r.RightZeros(dvr, 7);
    r.RightZeros(kassaNr, 2);
    r.Digits(counter, 6);
    r.Text("", 6);
    r.Text(mail, 60);
    r.End(start, 768);
    // A temporary beside the target, synced, then renamed; then the periods
    // marked as registered.
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        throw std::runtime_error("the bare file was not written");
    for (long long period : periods) {
        sqlite3_bind_text(markiere, 1, zeitpunkt.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(markiere, 2, period);
        Step(markiere);
    }
    sqlite3_finalize(referenz);
    sqlite3_finalize(markiere);
    db.Exec("COMMIT");
    const TBenchZeit zeit = uhr.Stop();
    fileText = BenchReadAll(target);
    stored = Stored(path);
    return zeit;
}

void BM_Anmeldung(benchmark::State& state)
{
    BenchCompareSvFiles(state, kTurns, Folder(), "anmeldung", ProgramTurn, BareTurn, "references/marks",
                        "Registrations (Anmeldung) of " + N(BenchEmployees()) + " employees, file and marking");
}

}  // namespace

BENCHMARK(BM_Anmeldung)->Iterations(1)->Unit(benchmark::kMillisecond);
