// The automatic payroll of a whole employer in one run: ZIRBO_BENCH_DIENSTNEHMER
// salaried employees (default 10,000), each with the salary as automatic wage
// type, calculated and saved in one transaction; beside it, in the same run,
// the storage work of that run done by a bare engine program.
//
// The bare side does what a program must do at the least to store the same
// results: per payroll record, it reads by key every master row that the
// record's rows name through the file's relations (the employment, the
// employee, the establishment, the municipality, the fund account and fund,
// the wage types of the lines, and the rows these name in turn) and the
// employee's automatic wage types and dependants, then inserts the record's
// rows (the record, its partner row, its lines, its mBGM rows, ...); at the
// end it updates the rows the run changed (the change counter). The rows
// come from what the run really stored: every row of the run's file after the
// seeded file's last row is an insert, every older row that differs is an
// update. Both sides start from the same seeded file, work in one
// transaction, commit with the engine's default durability and use the
// program's own connection settings; the bare side checks at the end that
// its file holds exactly the rows of the run's file.
//
// The two sides take turns, five each, and the closing table of `make
// bench` shows each side's median turn and the least and the median ratio of
// the pairs of turns, once in CPU time and once in wall time (every turn's
// times are in the benchmark's label). The machine is shared: under load the
// wall times swing with the other work, and the CPU times tell what each
// side costs.
//
// A third row times the check after an open of a file whose company asks
// for the housing-contribution correction (every payroll record from 2019
// on recalculated once): on the file of the run's first turn, each turn
// beside the run's turn, as the cost per record of each.
#include "app/AppDocument.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/FollowUpServices.h"
#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoEngine.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/PayrollSeed.h"
#include "tests/support/AppDriver.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/FakeDocument.h"
#include "tests/support/FollowUpServicesOff.h"
#include "tests/support/SchemaFixture.h"
#include "util/AppLog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

long Dienstnehmerzahl()
{
    const char* text = std::getenv("ZIRBO_BENCH_DIENSTNEHMER");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : 10000;
}

std::string N(long long n)
{
    return std::to_string(n);
}

// 10000 as "10,000".
std::string Tausender(long long n)
{
    std::string text = N(n);
    for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3)
        text.insert(static_cast<size_t>(i), ",");
    return text;
}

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

std::string Quote(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string Liste(const std::vector<std::string>& namen, const std::map<std::string, std::string>& ersetzt = {})
{
    std::string text;
    for (const auto& name : namen) {
        const auto it = ersetzt.find(name);
        text += (text.empty() ? "" : ", ") + (it != ersetzt.end() ? it->second : Quote(name));
    }
    return text;
}

std::string Text(sqlite3_stmt* stmt, int spalte)
{
    const unsigned char* text = sqlite3_column_text(stmt, spalte);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::vector<std::string> Tabellen(CBareConnection& db)
{
    std::vector<std::string> namen;
    sqlite3_stmt* stmt = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite%' AND name NOT LIKE 'zirbo%' ORDER BY name");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        namen.push_back(Text(stmt, 0));
    sqlite3_finalize(stmt);
    return namen;
}

std::vector<std::string> Spalten(CBareConnection& db, const std::string& tabelle)
{
    std::vector<std::string> namen;
    sqlite3_stmt* stmt = db.Prepare("PRAGMA table_info(" + Quote(tabelle) + ")");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        namen.push_back(Text(stmt, 1));
    sqlite3_finalize(stmt);
    return namen;
}

// ---- the seeded employer ----

struct TVorlage {
    std::string Pfad;
    std::vector<LONG> Auswahl;                     // the VAbrechnung keys of the employments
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
        for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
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

    CBareConnection roh(v.Pfad);
    auto ohne = [&](const std::string& tabelle, const std::string& schluessel) {
        std::vector<std::string> spalten = Spalten(roh, tabelle);
        std::erase(spalten, schluessel);
        return spalten;
    };
    const auto dnZiel = ohne("Dienstnehmer", "DienstnehmerNr");
    const auto eaZiel = ohne("EinAustritt", "EinAustrittNr");
    const auto alZiel = ohne("AutoLohnart", "AutoLohnartNr");
    sqlite3_stmt* dn = roh.Prepare("INSERT INTO Dienstnehmer (" + Liste(dnZiel) + ") SELECT " +
                                   Liste(dnZiel, {{"Nr", "?2"}, {"Vorname", "'Max' || ?2"}}) +
                                   " FROM Dienstnehmer WHERE DienstnehmerNr = ?1");
    sqlite3_stmt* ea =
        roh.Prepare("INSERT INTO EinAustritt (" + Liste(eaZiel) + ") SELECT " +
                    Liste(eaZiel, {{"DienstnehmerNr", "?2"}}) + " FROM EinAustritt WHERE DienstnehmerNr = ?1");
    sqlite3_stmt* al =
        roh.Prepare("INSERT INTO AutoLohnart (" + Liste(alZiel) + ") SELECT " +
                    Liste(alZiel, {{"DienstnehmerNr", "?2"}}) + " FROM AutoLohnart WHERE DienstnehmerNr = ?1");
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
    for (const auto& tabelle : Tabellen(roh))
        v.LetzteZeile[tabelle] = roh.Number("SELECT IFNULL(MAX(rowid), 0) FROM " + Quote(tabelle));
    return v;
}

// ---- the storage work of the run ----

using TWerteZeile = std::vector<CDaoValue>;

// A master row read by key: the table and the column the key is sought in.
struct TLesen {
    std::string Tabelle;
    std::string Spalte;
    CDaoValue Schluessel;
    bool operator<(const TLesen& o) const
    {
        return std::tie(Tabelle, Spalte) < std::tie(o.Tabelle, o.Spalte) ||
               (std::tie(Tabelle, Spalte) == std::tie(o.Tabelle, o.Spalte) &&
                Schluessel.AsText() < o.Schluessel.AsText());
    }
};

struct TSchreiben {
    size_t Tabelle;  // into TArbeit::Tabellen
    long long Rowid;
    TWerteZeile Werte;
};

// One payroll record: the master rows it is made from, then its rows.
struct TEinheit {
    std::vector<TLesen> Lesen;
    std::vector<TSchreiben> Einfuegen;
};

struct TArbeit {
    std::vector<std::string> Tabellen;  // in the order of the relations
    std::vector<std::vector<std::string>> Spalten;
    std::vector<TEinheit> Einheiten;
    std::vector<TSchreiben> Einfuegen;  // rows of no payroll record
    std::vector<TSchreiben> Aendern;
    std::map<std::string, long long> Anzahl;  // counters of the table
};
TArbeit g_arbeit;

// The employee's rows the run takes beside the rows the record names: the
// automatic wage types (its lines) and the dependants (its family bonus).
const char* const kJeDienstnehmer[] = {"AutoLohnart", "Angehoeriger"};

struct TBeziehung {
    std::string Primaer, PrimaerSpalte, Fremd, FremdSpalte;
};

std::vector<TBeziehung> Beziehungen(CBareConnection& db)
{
    std::vector<TBeziehung> b;
    sqlite3_stmt* stmt =
        db.Prepare("SELECT PrimaryTable, PrimaryField, ForeignTable, ForeignField FROM zirbo_Relations");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        b.push_back({Text(stmt, 0), Text(stmt, 1), Text(stmt, 2), Text(stmt, 3)});
    sqlite3_finalize(stmt);
    return b;
}

// The tables in an order in which every table's related rows come first.
std::vector<std::string> InBeziehungsfolge(std::vector<std::string> tabellen, const std::vector<TBeziehung>& bez)
{
    std::vector<std::string> geordnet;
    while (!tabellen.empty()) {
        const auto frei = std::find_if(tabellen.begin(), tabellen.end(), [&](const std::string& t) {
            return std::none_of(bez.begin(), bez.end(), [&](const TBeziehung& b) {
                return b.Fremd == t && b.Primaer != t &&
                       std::find(tabellen.begin(), tabellen.end(), b.Primaer) != tabellen.end();
            });
        });
        if (frei == tabellen.end())
            throw std::runtime_error("the run's tables relate in a circle");
        geordnet.push_back(*frei);
        tabellen.erase(frei);
    }
    return geordnet;
}

TWerteZeile LeseZeile(sqlite3_stmt* stmt)
{
    TWerteZeile zeile;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        zeile.push_back(DaoColumnValue(stmt, i));
    return zeile;
}

// What the run stored, compared with the seeded file, as the bare side's work.
void MerkeArbeit(const std::string& laufPfad)
{
    g_arbeit = TArbeit{};
    CBareConnection lauf(laufPfad);
    lauf.Exec("ATTACH DATABASE '" + Vorlage().Pfad + "' AS vorlage");
    const std::vector<TBeziehung> bez = Beziehungen(lauf);

    std::vector<std::string> geschrieben;
    std::map<std::string, std::vector<std::pair<long long, TWerteZeile>>> neu, geaendert;
    for (const auto& [tabelle, letzte] : Vorlage().LetzteZeile) {
        const std::vector<std::string> spalten = Spalten(lauf, tabelle);
        sqlite3_stmt* stmt = lauf.Prepare("SELECT rowid, " + Liste(spalten) + " FROM " + Quote(tabelle) +
                                          " WHERE rowid > " + N(letzte) + " ORDER BY rowid");
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            TWerteZeile z = LeseZeile(stmt);
            const long long rowid = z.front().AsInt64();
            z.erase(z.begin());
            neu[tabelle].emplace_back(rowid, std::move(z));
        }
        sqlite3_finalize(stmt);
        std::string gleich, auswahl;
        for (const std::string& s : spalten) {
            gleich += (gleich.empty() ? "" : " AND ") + ("m." + Quote(s) + " IS v." + Quote(s));
            auswahl += ", m." + Quote(s);
        }
        stmt = lauf.Prepare("SELECT m.rowid" + auswahl + " FROM main." + Quote(tabelle) + " AS m JOIN vorlage." +
                            Quote(tabelle) + " AS v ON m.rowid = v.rowid WHERE NOT (" + gleich + ") ORDER BY m.rowid");
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            TWerteZeile z = LeseZeile(stmt);
            const long long rowid = z.front().AsInt64();
            z.erase(z.begin());
            geaendert[tabelle].emplace_back(rowid, std::move(z));
        }
        sqlite3_finalize(stmt);
        if (lauf.Number("SELECT COUNT(*) FROM vorlage." + Quote(tabelle) +
                        " WHERE rowid NOT IN (SELECT rowid FROM main." + Quote(tabelle) + ")") != 0)
            throw std::runtime_error("the run deleted rows of " + tabelle + ": the bare side does not delete");
        if (neu.count(tabelle) || geaendert.count(tabelle))
            geschrieben.push_back(tabelle);
    }
    g_arbeit.Tabellen = InBeziehungsfolge(geschrieben, bez);
    for (const std::string& t : g_arbeit.Tabellen)
        g_arbeit.Spalten.push_back(Spalten(lauf, t));

    // A payroll record's rows: the record and every row that names it.
    auto spalteVon = [&](size_t t, const std::string& name) -> int {
        const auto& s = g_arbeit.Spalten[t];
        const auto it = std::find(s.begin(), s.end(), name);
        return it == s.end() ? -1 : static_cast<int>(it - s.begin());
    };
    std::map<long long, size_t> einheitVon;  // AbrechnungNr -> unit
    for (size_t t = 0; t < g_arbeit.Tabellen.size(); ++t) {
        const std::string& tabelle = g_arbeit.Tabellen[t];
        const bool abrechnung = tabelle == "Abrechnung";
        int verweis = abrechnung ? spalteVon(t, "AbrechnungNr") : -1;
        for (const TBeziehung& b : bez)
            if (!abrechnung && b.Fremd == tabelle && b.Primaer == "Abrechnung")
                verweis = spalteVon(t, b.FremdSpalte);
        for (auto& [rowid, werte] : neu[tabelle]) {
            ++g_arbeit.Anzahl["insert_" + tabelle];
            const auto it = verweis >= 0 && !werte[verweis].IsNull() ? einheitVon.find(werte[verweis].AsInt64())
                                                                     : einheitVon.end();
            if (abrechnung) {
                einheitVon[werte[verweis].AsInt64()] = g_arbeit.Einheiten.size();
                g_arbeit.Einheiten.emplace_back();
                g_arbeit.Einheiten.back().Einfuegen.push_back({t, rowid, std::move(werte)});
            } else if (it != einheitVon.end()) {
                g_arbeit.Einheiten[it->second].Einfuegen.push_back({t, rowid, std::move(werte)});
            } else {
                g_arbeit.Einfuegen.push_back({t, rowid, std::move(werte)});
            }
        }
        for (auto& [rowid, werte] : geaendert[tabelle]) {
            ++g_arbeit.Anzahl["update_" + tabelle];
            g_arbeit.Aendern.push_back({t, rowid, std::move(werte)});
        }
    }

    // The master rows of each record: what its rows name through the
    // relations, and what those rows name in turn.
    std::map<std::pair<std::string, std::string>, sqlite3_stmt*> lesen;
    auto zeile = [&](const std::string& tabelle, const std::string& spalte, const CDaoValue& wert,
                     std::vector<TWerteZeile>& zeilen) {
        sqlite3_stmt*& stmt = lesen[{tabelle, spalte}];
        if (!stmt)
            stmt = lauf.Prepare("SELECT * FROM main." + Quote(tabelle) + " WHERE " + Quote(spalte) + " = ?1");
        DaoBind(lauf.Get(), stmt, 1, wert);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            zeilen.push_back(LeseZeile(stmt));
        sqlite3_reset(stmt);
    };
    std::map<std::string, std::vector<std::string>> spaltenVon;
    auto spaltenDer = [&](const std::string& tabelle) -> const std::vector<std::string>& {
        auto& s = spaltenVon[tabelle];
        if (s.empty())
            s = Spalten(lauf, tabelle);
        return s;
    };
    for (TEinheit& e : g_arbeit.Einheiten) {
        std::set<TLesen> gesehen;
        std::vector<std::pair<std::string, TWerteZeile>> offen;
        for (const TSchreiben& s : e.Einfuegen)
            offen.emplace_back(g_arbeit.Tabellen[s.Tabelle], s.Werte);
        while (!offen.empty()) {
            const auto [tabelle, werte] = offen.back();
            offen.pop_back();
            const std::vector<std::string>& spalten = spaltenDer(tabelle);
            for (const TBeziehung& b : bez) {
                if (b.Fremd != tabelle || b.Primaer == "Abrechnung")
                    continue;
                const auto it = std::find(spalten.begin(), spalten.end(), b.FremdSpalte);
                if (it == spalten.end() || werte[static_cast<size_t>(it - spalten.begin())].IsNull())
                    continue;
                TLesen l{b.Primaer, b.PrimaerSpalte, werte[static_cast<size_t>(it - spalten.begin())]};
                if (!gesehen.insert(l).second)
                    continue;
                e.Lesen.push_back(l);
                ++g_arbeit.Anzahl["read_" + l.Tabelle];
                std::vector<TWerteZeile> zeilen;
                zeile(l.Tabelle, l.Spalte, l.Schluessel, zeilen);
                for (TWerteZeile& z : zeilen)
                    offen.emplace_back(l.Tabelle, std::move(z));
                if (l.Tabelle == "Dienstnehmer") {
                    for (const char* je : kJeDienstnehmer) {
                        e.Lesen.push_back({je, "DienstnehmerNr", l.Schluessel});
                        ++g_arbeit.Anzahl[std::string("read_") + je];
                    }
                }
            }
        }
    }
    for (auto& [art, stmt] : lesen)
        sqlite3_finalize(stmt);
}

// The bare side's file holds the same rows as the run's in every table the
// run wrote.
std::string Vergleiche(const std::string& rohPfad, const std::string& laufPfad)
{
    CBareConnection roh(rohPfad);
    roh.Exec("ATTACH DATABASE '" + laufPfad + "' AS lauf");
    for (const std::string& t : g_arbeit.Tabellen) {
        const std::string q = Quote(t);
        if (roh.Number("SELECT COUNT(*) FROM (SELECT rowid, * FROM main." + q + " EXCEPT SELECT rowid, * FROM lauf." +
                       q + ")") != 0 ||
            roh.Number("SELECT COUNT(*) FROM (SELECT rowid, * FROM lauf." + q + " EXCEPT SELECT rowid, * FROM main." +
                       q + ")") != 0)
            return "the bare side's rows of " + t + " differ from the run's";
    }
    return "";
}

// ---- the two sides ----

// The run and its storage work take turns, each turn on a fresh copy of the
// seeded file, and each pair of turns gives a ratio. The machine is shared:
// turns taken in alternation meet the same changes of load.
constexpr int kRunden = 5;

// One automatic payroll over every employment of the seeded employer.
TBenchZeit Lauf(CHeadlessHost& host, const std::string& pfad)
{
    BenchCopyFile(Vorlage().Pfad, pfad);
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

    const CBenchUhr uhr;
    const BOOL ok = AbrechnenAlle(Vorlage().Auswahl);
    const TBenchZeit zeit = uhr.Stop();

    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    RegisterMainDoc(nullptr, nullptr);
    db.Close();
    if (!ok)
        throw std::runtime_error("the run failed: " + (host.Messages().empty() ? "" : host.Messages().back().text));
    return zeit;
}

// An open of a copy of the run's file whose company asks for the
// housing-contribution correction, as the program opens a file (the
// document's open with the login, the live records and the checks after
// it), the payroll's recalculation registered as the program registers it at
// start-up. Times the open; the file must then record the correction as
// done. The program's host replaces the bench's for the turn (the caller
// sets its own again). The open runs without a log file, as the payroll's
// turn does (a program without a log formats its lines and drops them): each
// line is written through to the disk, so with the file the turn would time
// the disk's flushes of the recalculation's log lines, not its work.
// ZIRBO_BENCH_LOG set keeps the file, to see what the log costs.
TBenchZeit Nachberechnung(const std::string& laufPfad)
{
    CHeadlessDriver ui;
    auto vorlage = std::make_unique<CMainDocTemplate>();
    CMainDocTemplate* dokumente = vorlage.get();
    CAppDriver programm(ui, std::move(vorlage));
    if (!programm.Start())
        throw std::runtime_error("the program did not start");
    programm.Pump();
    if (!std::getenv("ZIRBO_BENCH_LOG"))
        GetAppLog().CloseFile();
    RegisterFollowUpServices();
    const std::string pfad = programm.DataFolder() + "/Nachberechnung.zirbo";
    BenchCopyFile(laufPfad, pfad);
    {
        // The rows the program's open reads beside the run's (the file's
        // version and options), from a file as the program creates it.
        const std::string neu = programm.DataFolder() + "/Neu.zirbo";
        CopyNewEmployerDatabase(neu);
        CBareConnection datei(pfad);
        datei.Exec("ATTACH DATABASE '" + neu + "' AS neu");
        for (const char* tabelle : {"Version", "Optionen"})
            datei.Exec(std::string("DELETE FROM main.") + tabelle + "; INSERT INTO main." + tabelle +
                       " SELECT * FROM neu." + tabelle);
        datei.Exec("UPDATE Firma SET WFKorrekturErledigt = 0");
    }

    const CBenchUhr uhr;
    const BOOL ok = dokumente->GetDocument()->OpenDatabase(pfad);
    const TBenchZeit zeit = uhr.Stop();

    const std::string meldung = ui.Host().Messages().empty() ? "" : ui.Host().Messages().back().text;
    UnregisterFollowUpServices();
    programm.Stop();
    if (!ok)
        throw std::runtime_error("the open with the recalculation failed: " + meldung);
    if (CBareConnection(pfad, true).Number("SELECT WFKorrekturErledigt FROM Firma") == 0)
        throw std::runtime_error("the open left the correction undone");
    return zeit;
}

// The bare side: per record the master rows by key, then its rows; the rows
// of no record and the changed rows at the end; one transaction. Kept a
// function of its own, so that a profile of the bench program shows each
// side's cost apart.
[[gnu::noinline]] TBenchZeit Speicherarbeit(const std::string& rohPfad, long long& gelesen)
{
    BenchCopyFile(Vorlage().Pfad, rohPfad);
    CBareConnection roh(rohPfad);
    const CBenchUhr uhr;

    std::map<std::pair<std::string, std::string>, sqlite3_stmt*> lesen;
    std::vector<sqlite3_stmt*> einfuegen, aendern;
    for (size_t t = 0; t < g_arbeit.Tabellen.size(); ++t) {
        const auto& spalten = g_arbeit.Spalten[t];
        std::string fragen;
        for (size_t i = 0; i < spalten.size(); ++i)
            fragen += i ? ", ?" : "?";
        einfuegen.push_back(roh.Prepare("INSERT INTO " + Quote(g_arbeit.Tabellen[t]) + " (" + Liste(spalten) +
                                        ") VALUES (" + fragen + ")"));
        std::string setzen;
        for (const auto& s : spalten)
            setzen += (setzen.empty() ? "" : ", ") + Quote(s) + " = ?";
        aendern.push_back(roh.Prepare("UPDATE " + Quote(g_arbeit.Tabellen[t]) + " SET " + setzen + " WHERE rowid = ?"));
    }
    // An insert gives every column, the key included; an update finds its
    // row by the row's number.
    auto schreibe = [&](sqlite3_stmt* stmt, const TSchreiben& s, bool aendern) {
        int n = 1;
        for (const CDaoValue& w : s.Werte)
            DaoBind(roh.Get(), stmt, n++, w);
        if (aendern)
            sqlite3_bind_int64(stmt, n, s.Rowid);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(g_arbeit.Tabellen[s.Tabelle] + ": " + sqlite3_errmsg(roh.Get()));
        sqlite3_reset(stmt);
    };
    gelesen = 0;
    TWerteZeile zeile;
    roh.Exec("BEGIN");
    for (const TEinheit& e : g_arbeit.Einheiten) {
        for (const TLesen& l : e.Lesen) {
            sqlite3_stmt*& stmt = lesen[{l.Tabelle, l.Spalte}];
            if (!stmt)
                stmt = roh.Prepare("SELECT * FROM " + Quote(l.Tabelle) + " WHERE " + Quote(l.Spalte) + " = ?1");
            DaoBind(roh.Get(), stmt, 1, l.Schluessel);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                zeile.resize(static_cast<size_t>(sqlite3_column_count(stmt)));
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    DaoReadColumn(stmt, i, zeile[static_cast<size_t>(i)]);
                ++gelesen;
            }
            sqlite3_reset(stmt);
        }
        for (const TSchreiben& s : e.Einfuegen)
            schreibe(einfuegen[s.Tabelle], s, false);
    }
    for (const TSchreiben& s : g_arbeit.Einfuegen)
        schreibe(einfuegen[s.Tabelle], s, false);
    for (const TSchreiben& s : g_arbeit.Aendern)
        schreibe(aendern[s.Tabelle], s, true);
    roh.Exec("COMMIT");
    const TBenchZeit zeit = uhr.Stop();

    for (auto& [art, stmt] : lesen)
        sqlite3_finalize(stmt);
    for (sqlite3_stmt* stmt : einfuegen)
        sqlite3_finalize(stmt);
    for (sqlite3_stmt* stmt : aendern)
        sqlite3_finalize(stmt);
    return zeit;
}

// The turns' times in ms, "CPU/wall" each.
std::string Millisekunden(const std::vector<TBenchZeit>& zeiten)
{
    std::string text;
    for (const TBenchZeit& z : zeiten)
        text += (text.empty() ? "" : " ") + N(std::llround(z.Cpu * 1000)) + "/" + N(std::llround(z.Wand * 1000));
    return text;
}

// The pairs of two sides' turns in one kind of time, each divided by a
// count of records.
CBenchTurns Paare(const std::vector<TBenchZeit>& programm, const std::vector<TBenchZeit>& roh, double TBenchZeit::*art,
                  double jeRecords = 1)
{
    CBenchTurns paare;
    for (size_t i = 0; i < programm.size() && i < roh.size(); ++i)
        paare.Add(programm[i].*art / jeRecords, roh[i].*art / jeRecords);
    return paare;
}

// The run's first turn tells the bare side what to do; then the two take
// turns. The bare side's file must hold exactly the rows of the run's. The
// recalculation of the first turn's file follows each turn.
void BM_AutomatischeAbrechnung(benchmark::State& state)
{
    CHeadlessHost host;
    SetHost(&host);
    const TVorlage& vorlage = Vorlage();
    const std::string ersterLauf = (Ordner() / "Lauf1.zirbo").string();
    const std::string lauf = (Ordner() / "Lauf.zirbo").string();
    const std::string rohPfad = (Ordner() / "Roh.zirbo").string();
    std::vector<TBenchZeit> laeufe, rohe, nachberechnungen;
    long long gelesen = 0;
    for (auto _ : state) {
        try {
            for (int runde = 0; runde < kRunden; ++runde) {
                laeufe.push_back(Lauf(host, runde == 0 ? ersterLauf : lauf));
                if (runde == 0)
                    MerkeArbeit(ersterLauf);
                rohe.push_back(Speicherarbeit(rohPfad, gelesen));
                nachberechnungen.push_back(Nachberechnung(ersterLauf));
                SetHost(&host);
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            SetHost(nullptr);
            return;
        }
    }
    SetHost(nullptr);
    if (const std::string fehler = Vergleiche(rohPfad, ersterLauf); !fehler.empty()) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    const double anzahl = static_cast<double>(vorlage.Auswahl.size());
    for (const auto& [was, n] : g_arbeit.Anzahl)
        state.counters[was] = static_cast<double>(n);
    state.counters["employees"] = anzahl;
    state.counters["rows_read_bare"] = static_cast<double>(gelesen);
    const CBenchTurns cpu = Paare(laeufe, rohe, &TBenchZeit::Cpu);
    state.counters["cpu_ms_per_employee"] = cpu.MedianProgram() * 1000 / anzahl;
    state.SetLabel("turns in ms CPU/wall, run: " + Millisekunden(laeufe) + "; bare: " + Millisekunden(rohe) +
                   "; recalculation: " + Millisekunden(nachberechnungen));
    const std::string was =
        "automatic payroll of " + Tausender(static_cast<long long>(anzahl)) + " employees (bare: its storage work), ";
    BenchTableRow(was + "CPU time", cpu, "<= 2x");
    BenchTableRow(was + "wall time", Paare(laeufe, rohe, &TBenchZeit::Wand), "<= 2x (quiet machine)");
    BenchTableRow("open with the recalculation of every record, per record, CPU time (bare: the automatic payroll)",
                  Paare(nachberechnungen, laeufe, &TBenchZeit::Cpu, anzahl), "<= 2x");
}

}  // namespace

BENCHMARK(BM_AutomatischeAbrechnung)->Iterations(1)->Unit(benchmark::kMillisecond);
