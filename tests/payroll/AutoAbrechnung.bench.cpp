// The automatic payroll of a whole employer in one run: ZIRBO_BENCH_DIENSTNEHMER
// salaried employees (default 10,000), each with the salary as automatic wage
// type, calculated and saved in one transaction; beside it a bare engine
// inserting exactly the rows the run wrote (payroll records and their
// partner rows, lines, mBGM rows, ...) with prepared statements in one
// transaction, in the same run. "x_bare" is the run's time over the bare
// inserts' time, with the program's connection settings on both sides
// (and once more against the engine's defaults).
//
// Both sides start from the same seeded file and commit with the engine's
// default durability; the bare side has the program's collation and
// functions registered, as the file's indexes need them.
#include "app/AppDocument.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/TableIds.h"
#include "platform/dao/DaoEngine.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/PayrollSeed.h"
#include "tests/support/FakeDocument.h"
#include "tests/support/SchemaFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

double g_laufSeconds = 0;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

long Dienstnehmerzahl()
{
    const char* text = std::getenv("ZIRBO_BENCH_DIENSTNEHMER");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : 10000;
}

std::string N(long long n) { return std::to_string(n); }

fs::path Ordner()
{
    // Kept past the static destructors: the folder goes at exit.
    static const fs::path* ordner = [] {
        auto* p = new fs::path(fs::temp_directory_path() / ("zirbo-payroll-bench-" + N(getpid())));
        fs::create_directories(*p);
        std::atexit([] { fs::remove_all(Ordner()); });
        return p;
    }();
    return *ordner;
}

// ---- the bare engine ----

class CRoh {
public:
    CRoh(const std::string& path, bool wieProgramm)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        DaoRegisterFunctions(m_db);
        // The settings of the program's connections (page cache, temporary
        // data in memory), so both sides keep the same pages in memory; or
        // the engine's own defaults, to show what the settings alone bring.
        if (wieProgramm)
            for (const char* pragma : kDaoConnectionPragmas)
                sqlite3_exec(m_db, pragma, nullptr, nullptr, nullptr);
    }
    ~CRoh() { sqlite3_close(m_db); }
    CRoh(const CRoh&) = delete;
    CRoh& operator=(const CRoh&) = delete;

    void Exec(const std::string& sql)
    {
        char* fehler = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
            const std::string text = fehler ? fehler : "?";
            sqlite3_free(fehler);
            throw std::runtime_error(sql + ": " + text);
        }
    }
    sqlite3_stmt* Prepare(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        return stmt;
    }
    long long Zahl(const std::string& sql)
    {
        sqlite3_stmt* stmt = Prepare(sql);
        const long long n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        return n;
    }
    std::vector<std::string> Tabellen()
    {
        std::vector<std::string> namen;
        sqlite3_stmt* stmt = Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                     "'sqlite%' AND name NOT LIKE 'zirbo%' ORDER BY name");
        while (sqlite3_step(stmt) == SQLITE_ROW)
            namen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return namen;
    }
    std::vector<std::string> Spalten(const std::string& tabelle)
    {
        std::vector<std::string> namen;
        sqlite3_stmt* stmt = Prepare("PRAGMA table_info(\"" + tabelle + "\")");
        while (sqlite3_step(stmt) == SQLITE_ROW)
            namen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
        return namen;
    }
    sqlite3* Get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

std::string Liste(const std::vector<std::string>& namen, const std::map<std::string, std::string>& ersetzt = {})
{
    std::string text;
    for (const auto& name : namen) {
        const auto it = ersetzt.find(name);
        text += (text.empty() ? "" : ", ") + (it != ersetzt.end() ? it->second : "\"" + name + "\"");
    }
    return text;
}

// ---- the seeded employer ----

struct TVorlage {
    std::string Pfad;
    std::vector<LONG> Auswahl;  // the VAbrechnung keys of the employments
    std::map<std::string, long long> LetzteZeile;  // the last rowid per table
};

// The pattern employee of the payroll-run tests (complete master data, the
// salary as automatic wage type of every month, the company row, the change
// counter) without records, then copied row by row in the engine.
const TVorlage& Vorlage()
{
    static TVorlage v;
    if (!v.Pfad.empty())
        return v;
    v.Pfad = (Ordner() / "Vorlage.zirbo").string();
    CopyFullSchemaDatabase(v.Pfad);
    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    LONG dienstnehmer = 0;
    {
        CDBDatabase db;
        if (!db.OpenDatabase(v.Pfad, kFixturePassword, FALSE))
            throw std::runtime_error("no bench file");
        CPayrollSeed seed(db);
        const TMusterAngestellter m = SeedMusterAngestellter(seed);
        dienstnehmer = m.Dienstnehmer;
        seed.Zeile(192, {{"Bezeichnung", "Firma A"},
                         {"Monat", "01.01.2026"},
                         {"Centausgleich", "2"},
                         {"GeringfMonatlich", "N"},
                         {"GeringfMVMonatlich", "J"}});
        const LONG kassa = seed.Zeile(DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        TWerte auto_ = {{"DienstnehmerNr", N(m.Dienstnehmer)}, {"LohnartNr", N(m.Gehalt)}, {"Betrag", "3000,00"}};
        for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August",
                                  "September", "Oktober", "November", "Dezember"})
            auto_.push_back({monat, "J"});
        seed.Zeile(DBID_AUTOLOHNART, auto_);
        bool ok = db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + N(kassa)) &&
                  db.ExecuteSQL("UPDATE Dienstnehmer SET KassaDGKontoNr = " + N(m.Kassa) +
                                ", Beschaeftigungsgruppe = " + N(LohnCalcTest::GRUPPE_ANGESTELLTER) +
                                ", SVGruppe = " + N(LohnCalcTest::GRUPPE_ANGESTELLTER) + ", AutoAbrechnung = -1") &&
                  db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)");
        for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
            ok = ok && db.ExecuteSQL(std::string("DELETE FROM ") + tabelle);
        if (!ok)
            throw std::runtime_error("bench file not seeded");
        while (CDBData* p = GetDBDataList().GetHead())
            delete p;
        db.Close();
    }

    CRoh roh(v.Pfad, true);
    const std::vector<std::string> dnSpalten = roh.Spalten("Dienstnehmer");
    const std::vector<std::string> eaSpalten = roh.Spalten("EinAustritt");
    const std::vector<std::string> alSpalten = roh.Spalten("AutoLohnart");
    auto ohne = [](std::vector<std::string> spalten, const std::string& schluessel) {
        std::erase(spalten, schluessel);
        return spalten;
    };
    const auto dnZiel = ohne(dnSpalten, "DienstnehmerNr");
    const auto eaZiel = ohne(eaSpalten, "EinAustrittNr");
    const auto alZiel = ohne(alSpalten, "AutoLohnartNr");
    sqlite3_stmt* dn = roh.Prepare("INSERT INTO Dienstnehmer (" + Liste(dnZiel) + ") SELECT " +
                                   Liste(dnZiel, {{"Nr", "?2"}, {"Vorname", "'Max' || ?2"}}) +
                                   " FROM Dienstnehmer WHERE DienstnehmerNr = ?1");
    sqlite3_stmt* ea = roh.Prepare("INSERT INTO EinAustritt (" + Liste(eaZiel) + ") SELECT " +
                                   Liste(eaZiel, {{"DienstnehmerNr", "?2"}}) +
                                   " FROM EinAustritt WHERE DienstnehmerNr = ?1");
    sqlite3_stmt* al = roh.Prepare("INSERT INTO AutoLohnart (" + Liste(alZiel) + ") SELECT " +
                                   Liste(alZiel, {{"DienstnehmerNr", "?2"}}) +
                                   " FROM AutoLohnart WHERE DienstnehmerNr = ?1");
    roh.Exec("BEGIN");
    const long n = Dienstnehmerzahl();
    for (long i = 2; i <= n; ++i) {
        sqlite3_bind_int64(dn, 1, dienstnehmer);
        sqlite3_bind_int64(dn, 2, i);
        if (sqlite3_step(dn) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(roh.Get()));
        sqlite3_reset(dn);
        const long long neu = sqlite3_last_insert_rowid(roh.Get());
        for (sqlite3_stmt* stmt : {ea, al}) {
            sqlite3_bind_int64(stmt, 1, dienstnehmer);
            sqlite3_bind_int64(stmt, 2, neu);
            if (sqlite3_step(stmt) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(roh.Get()));
            sqlite3_reset(stmt);
        }
    }
    roh.Exec("COMMIT");
    for (sqlite3_stmt* stmt : {dn, ea, al})
        sqlite3_finalize(stmt);

    sqlite3_stmt* alle = roh.Prepare("SELECT EinAustrittNr FROM EinAustritt ORDER BY EinAustrittNr");
    while (sqlite3_step(alle) == SQLITE_ROW)
        v.Auswahl.push_back(static_cast<LONG>(-1 - sqlite3_column_int64(alle, 0)));
    sqlite3_finalize(alle);
    for (const auto& tabelle : roh.Tabellen())
        v.LetzteZeile[tabelle] = roh.Zahl("SELECT IFNULL(MAX(rowid), 0) FROM \"" + tabelle + "\"");
    return v;
}

std::string Kopie(const std::string& name)
{
    const std::string pfad = (Ordner() / name).string();
    fs::copy_file(Vorlage().Pfad, pfad, fs::copy_options::overwrite_existing);
    return pfad;
}

// The rows the run wrote: per table, those after the seeded file's last row.
struct TNeueZeilen {
    std::string Tabelle;
    std::vector<std::string> Spalten;
    std::vector<std::vector<CDaoValue>> Zeilen;
};
std::vector<TNeueZeilen> g_neu;

void MerkeNeueZeilen(const std::string& pfad)
{
    g_neu.clear();
    CRoh roh(pfad, true);
    for (const auto& [tabelle, letzte] : Vorlage().LetzteZeile) {
        TNeueZeilen t{tabelle, roh.Spalten(tabelle), {}};
        sqlite3_stmt* stmt = roh.Prepare("SELECT " + Liste(t.Spalten) + " FROM \"" + tabelle +
                                         "\" WHERE rowid > " + N(letzte) + " ORDER BY rowid");
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<CDaoValue> zeile;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                zeile.push_back(DaoColumnValue(stmt, i));
            t.Zeilen.push_back(std::move(zeile));
        }
        sqlite3_finalize(stmt);
        if (!t.Zeilen.empty())
            g_neu.push_back(std::move(t));
    }
    // A table's related rows must be there before its own: the tables a
    // relation names as primary come first.
    std::vector<std::pair<std::string, std::string>> beziehungen;
    sqlite3_stmt* stmt = roh.Prepare("SELECT PrimaryTable, ForeignTable FROM zirbo_Relations");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        beziehungen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    std::vector<TNeueZeilen> geordnet;
    while (!g_neu.empty()) {
        const auto frei = std::find_if(g_neu.begin(), g_neu.end(), [&](const TNeueZeilen& t) {
            return std::none_of(beziehungen.begin(), beziehungen.end(), [&](const auto& b) {
                return b.second == t.Tabelle && b.first != t.Tabelle &&
                       std::any_of(g_neu.begin(), g_neu.end(), [&](const TNeueZeilen& o) { return o.Tabelle == b.first; });
            });
        });
        if (frei == g_neu.end())
            throw std::runtime_error("the run's tables relate in a circle");
        geordnet.push_back(std::move(*frei));
        g_neu.erase(frei);
    }
    g_neu = std::move(geordnet);
}

// ---- the two sides ----

void BM_AutomatischeAbrechnung(benchmark::State& state)
{
    CHeadlessHost host;
    SetHost(&host);
    const TVorlage& vorlage = Vorlage();
    std::chrono::steady_clock::duration spent{};
    std::string pfad;
    for (auto _ : state) {
        state.PauseTiming();
        pfad = Kopie("Lauf.zirbo");
        CDBDatabase db;
        if (!db.OpenDatabase(pfad, kFixturePassword, FALSE))
            throw std::runtime_error("no run file");
        CQDLohnApp app;
        app.SetCurrentPeriod(CDateTime(2026, 3, 1));
        {
            CDBData firma(192, &db);
            app.LoadCompanyCache();
        }
        CFakeDocument doc;
        doc.m_pDatabase = &db;
        RegisterMainDoc(nullptr, &doc);
        new CDBData(DBID_ABRECHNUNG, &db);
        new CDBData(DBID_ABRECHNUNG, &db);
        new CDBData(DBID_ABRMBGMZEILE, &db);
        if (!FindDBData(DBID_MBGMCHANGELOG))
            new CDBData(DBID_MBGMCHANGELOG, &db);
        host.AnswerMessageBox(IDYES);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const BOOL ok = AbrechnenAlle(vorlage.Auswahl);
        spent += std::chrono::steady_clock::now() - start;

        state.PauseTiming();
        if (!ok) {
            const std::string letzte = host.Messages().empty() ? "" : host.Messages().back().text;
            state.SkipWithError(("the run failed: " + letzte).c_str());
        }
        while (CDBData* p = GetDBDataList().GetHead())
            delete p;
        RegisterMainDoc(nullptr, nullptr);
        db.Close();
        state.ResumeTiming();
    }
    SetHost(nullptr);
    MerkeNeueZeilen(pfad);
    long long zeilen = 0;
    for (const auto& t : g_neu) {
        zeilen += static_cast<long long>(t.Zeilen.size());
        state.counters["rows_" + t.Tabelle] = static_cast<double>(t.Zeilen.size());
    }
    state.counters["employees"] = static_cast<double>(vorlage.Auswahl.size());
    state.counters["rows"] = static_cast<double>(zeilen);
    const double lauf = Seconds(spent) / static_cast<double>(state.iterations());
    state.counters["ms_per_employee"] = lauf * 1000 / static_cast<double>(vorlage.Auswahl.size());
    g_laufSeconds = lauf;
}

void BM_RoheEinfuegungen(benchmark::State& state)
{
    std::chrono::steady_clock::duration spent{};
    long long zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string pfad = Kopie("Roh.zirbo");
        CRoh roh(pfad, state.range(0) != 0);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        roh.Exec("BEGIN");
        zeilen = 0;
        for (const auto& t : g_neu) {
            std::string fragen;
            for (size_t i = 0; i < t.Spalten.size(); ++i)
                fragen += i ? ", ?" : "?";
            sqlite3_stmt* stmt =
                roh.Prepare("INSERT INTO \"" + t.Tabelle + "\" (" + Liste(t.Spalten) + ") VALUES (" + fragen + ")");
            for (const auto& zeile : t.Zeilen) {
                for (size_t i = 0; i < zeile.size(); ++i)
                    DaoBind(roh.Get(), stmt, static_cast<int>(i + 1), zeile[i]);
                if (sqlite3_step(stmt) != SQLITE_DONE)
                    throw std::runtime_error(t.Tabelle + ": " + sqlite3_errmsg(roh.Get()));
                sqlite3_reset(stmt);
                ++zeilen;
            }
            sqlite3_finalize(stmt);
        }
        roh.Exec("COMMIT");
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["rows"] = static_cast<double>(zeilen);
    if (g_laufSeconds > 0)
        state.counters["x_bare"] = g_laufSeconds / (Seconds(spent) / static_cast<double>(state.iterations()));
}

}  // namespace

// The run first: its file tells the bare side what to insert, and the bare
// side reports the ratio.
BENCHMARK(BM_AutomatischeAbrechnung)->Iterations(1)->Unit(benchmark::kMillisecond);
// wie_programm:1 is the comparison (the program's connection settings on
// both sides); wie_programm:0 inserts with the engine's defaults.
BENCHMARK(BM_RoheEinfuegungen)->ArgName("wie_programm")->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
