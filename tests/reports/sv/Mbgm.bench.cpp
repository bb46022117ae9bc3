// The monthly contribution-basis report (mBGM) of January 2026 for
// ZIRBO_BENCH_DIENSTNEHMER employees (default 10,000): "Export" >
// "Krankenkasse" > "Monatliche Beitragsgrundlagenmeldung (mBGM)..." of the
// program (the checks, the work tables, the selection list with every
// message ticked, the file, the marking of what was sent) beside a bare
// engine program that does the same work at the least: it reads the
// month's unreported lines with their employees and insurers in one query,
// cuts them into packages and messages, writes the same file (a temporary
// beside the target, synced and renamed, as the program writes it) and
// stores the packages, messages and details sent and the message on the
// payroll lines, in one transaction.
//
// Both files must be the same but for the run's clock (the creation time of
// the headers and the time stamps of the references), and both sides must
// have stored the same number of packages, messages, details and marked
// lines. The two sides take turns, five each, on copies of the seeded file;
// the closing table shows each side's median turn and the least and the
// median ratio of the pairs, in CPU time and in wall time.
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
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ProgramTurn sends this command as the menu entry would, so the timed run takes the program's own
// way through the export.
constexpr UINT kExportMbgm = 41656;
// The dialog on which ProgramTurn hangs its handler for ticking the rows and pressing OK.
constexpr UINT kMbgmSelection = 404;
constexpr int kTurns = 5;

std::string N(long long n)
{
    return std::to_string(n);
}

const fs::path& Folder()
{
    return BenchFolder("mbgm-bench");
}

// January paid for every employee, with the mBGM lines of the records.
const std::string& Employer()
{
    // Seeded on the first call and kept for the process, so that the turns of both sides start
    // from the same data.
    static std::string path;
    if (path.empty()) {
        path = (Folder() / "Arbeitgeber.zirbo").string();
        BenchSeedEmployer(path, 1, true);
    }
    return path;
}

// A turn needs a copy of its own because the export marks the lines it has sent. A second run on
// the same database would find nothing with mBGMMeldungNr still NULL.
std::string Copy(const std::string& name)
{
    return BenchCopy(Employer(), Folder(), name);
}

// What both sides stored: packages, messages, details and marked lines.
std::string Stored(const std::string& path)
{
    CBareConnection db(path, true);
    // The order must match the label that BM_Mbgm hands over. On the bare side three messages of
    // four lines each, from records not reported before, give "3/3/12/12", since it stores a
    // package row per message.
    return N(db.Number("SELECT COUNT(*) FROM mBGMPaket")) + "/" + N(db.Number("SELECT COUNT(*) FROM mBGMMeldung")) +
           "/" + N(db.Number("SELECT COUNT(*) FROM mBGMDetail")) + "/" +
           N(db.Number("SELECT COUNT(*) FROM AbrmBGMZeile WHERE mBGMMeldungNr IS NOT NULL"));
}

// ---- the program's turn --------------------------------------------------------------------

TBenchSvTurn ProgramTurn(int turn)
{
    const std::string path = Copy("Programm" + N(turn) + ".zirbo");
    TBenchSvTurn result;
    {
        // The block ends the program before Stored opens the same database and counts.
        CBenchProgram program(path);
        program.Period(1, 2);
        const std::string file = program.App().App().GetGkkdfuTxtPath();
        // With the earlier file gone, an empty read further down means that this run wrote
        // nothing. Removing a file that does not exist is no error here.
        fs::remove(file);
        // The handler and the answer below are set up before the command is sent, because the
        // dialogs open while SendCommand is running.
        program.ui.OnDialog(kMbgmSelection, [&program](CDialog& d) {
            program.ui.Click(d, IDC_DB_MARK_ALL);
            program.ui.PressOK(d);
        });
        program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
        // The clock starts after the copying, the program start and the dialog set-up, and stops
        // before the file is read back.
        const CBenchUhr uhr;
        program.App().SendCommand(kExportMbgm);
        result.zeit = uhr.Stop();
        result.file = BenchReadAll(file);
        // A turn without a file throws, so that a failed export cannot pass for a fast one.
        if (result.file.empty())
            throw std::runtime_error("the program wrote no file: " + program.ui.LastMessage());
    }
    result.stored = Stored(path);
    return result;
}

// ---- the bare turn ---------------------------------------------------------------------------


// One line of the month, as the query gives it.
struct TLine {
    // The line number picks the row that a detail is copied from; the record number is what the
    // marking goes by, and one record can have several lines.
    long long line, record, employee, account, kassaTyp;
    // Nachname and vorname are held in the file's code page and serve the file alone; the details
    // take the names from the database row.
    std::string satzart, group, nachname, vorname, svnr, dgKonto, kassaNr, gruppe, gruppeErg, verrechbTyp, posTyp,
        grundlage;
    long long von, bis, verrechbBetrag, posProz, posBetrag;
    bool keOderUe, leer;
    // Set by the grouping.
    size_t package = 0, message = 0;
};

// The order carries the grouping, which just compares a line with the one before: account,
// employee and group must each stand together. Within a group the lines with SortId 0 come first,
// then the others by record and SortId: record 7 with SortId 3 sorts as 703, ahead of record 8
// with SortId 1 as 801. This holds while SortId stays below 100. The reading loop takes the
// columns by position, so a column added or moved here must be moved there too.
constexpr const char* kBareQuery =
    "SELECT Z.AbrmBGMZeileNr, Z.AbrechnungNr, D.DienstnehmerNr, A.KassaDGKontoNr, KA.KassaTyp, Z.Satzart, "
    "Z.GroupInfo, Z.Nachname, Z.Vorname, D.SVNr, K.DGKontoNr, KA.KassaNrExp, Z.BeschaeftigtenGruppe, "
    "Z.BeschaeftigtenGruppeErg, Z.VerrechbTyp, Z.VerrechPosTyp, Z.Verrechnungsgrundlage, Z.Von, Z.Bis, "
    "Z.VerrechbBetrag, Z.VerrechPosProz, Z.VerrechPosBetrag, Z.KEoderUE, Z.LeererTarifblock "
    "FROM AbrmBGMZeile AS Z INNER JOIN Abrechnung AS A ON Z.AbrechnungNr = A.AbrechnungNr "
    "INNER JOIN EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr "
    "INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr "
    "INNER JOIN KassaDGKonto AS K ON A.KassaDGKontoNr = K.KassaDGKontoNr "
    "INNER JOIN Kassa AS KA ON K.KassaNr = KA.KassaNr "
    "WHERE Z.mBGMMeldungNr IS NULL AND A.Monat = '2026-01-01' AND A.AufgerolltMonat IS NULL "
    "ORDER BY A.KassaDGKontoNr, A.Monat, D.DienstnehmerNr, Z.GroupInfo, "
    "CASE WHEN Z.SortId = 0 THEN 0 ELSE 100 * Z.AbrechnungNr + Z.SortId END, Z.AbrmBGMZeileNr";

// The counts are complete before the file is begun, because the package's opening record already
// states them.
struct TPackage {
    std::string reference;
    long long messages = 0, positions = 0;
    size_t firstLine = 0;
};
struct TMessage {
    std::string reference;
    // The sum of the message's "VP" amounts. It goes into the employee record, which is written
    // ahead of those lines.
    long long positions = 0;
};

// The sender block the files carry: the company and the program.
struct TSender {
    std::string firma, plz, ort, strasse, telefon, mail, dvr, swid;
};

// Works in passes over lines held in memory: read, group and total, build the file text, write it,
// then store what was sent. Grouping has to be finished before the first record is built, since
// totals stand ahead of the lines they add up. Both output parameters are filled after the clock
// has stopped.
[[gnu::noinline]] TBenchZeit BareTurn(int turn, std::string& fileText, std::string& stored)
{
    const std::string path = Copy("Roh" + N(turn) + ".zirbo");
    const std::string target = (Folder() / ("Roh" + N(turn) + ".txt")).string();
    CBareConnection db(path);
    CBenchCp1252 cp1252;
    const CBenchUhr uhr;
    // Turns a NULL column into an empty string. The text is copied because SQLite's pointer does
    // not outlast the next step of the statement.
    const auto Col = [](sqlite3_stmt* stmt, int i) {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
    // Opened before the first read, so that reading and storing form one transaction. Without it
    // each insert and update would commit by itself, and the disk work would swamp the
    // measurement.
    db.Exec("BEGIN");
    TSender sender;
    {
        sqlite3_stmt* firma = db.Prepare("SELECT Bezeichnung, PLZ, Ort, Strasse, Telefon, Mail, DVRNr FROM Firma");
        // Without a company row the sender stays empty and the run goes on. Names and addresses
        // are converted because record lengths are counted in bytes: "ß" takes two in SQLite's
        // UTF-8 and one in code page 1252.
        if (sqlite3_step(firma) == SQLITE_ROW)
            sender = {cp1252(Col(firma, 0).c_str()),
                      Col(firma, 1),
                      cp1252(Col(firma, 2).c_str()),
                      cp1252(Col(firma, 3).c_str()),
                      Col(firma, 4),
                      Col(firma, 5),
                      Col(firma, 6),
                      "zirbo " + CQDLohnApp::GetVersionText() + ", , "};
        sqlite3_finalize(firma);
    }

    // The lines, their packages (account and month) and messages (employee
    // and group), and the totals the headers and employee records carry.
    std::vector<TLine> lines;
    sqlite3_stmt* query = db.Prepare(kBareQuery);
    while (sqlite3_step(query) == SQLITE_ROW) {
        TLine l;
        l.line = sqlite3_column_int64(query, 0);
        l.record = sqlite3_column_int64(query, 1);
        l.employee = sqlite3_column_int64(query, 2);
        l.account = sqlite3_column_int64(query, 3);
        l.kassaTyp = sqlite3_column_int64(query, 4);
        l.satzart = Col(query, 5);
        l.group = Col(query, 6);
        l.nachname = cp1252(Col(query, 7).c_str());
        l.vorname = cp1252(Col(query, 8).c_str());
        l.svnr = Col(query, 9);
        l.dgKonto = Col(query, 10);
        l.kassaNr = Col(query, 11);
        l.gruppe = Col(query, 12);
        l.gruppeErg = Col(query, 13);
        l.verrechbTyp = Col(query, 14);
        l.posTyp = Col(query, 15);
        l.grundlage = Col(query, 16);
        l.von = sqlite3_column_int64(query, 17);
        l.bis = sqlite3_column_int64(query, 18);
        l.verrechbBetrag = sqlite3_column_int64(query, 19);
        l.posProz = sqlite3_column_int64(query, 20);
        l.posBetrag = sqlite3_column_int64(query, 21);
        // Anything but zero counts as set, -1 as well as 1; a NULL column reads as 0.
        l.keOderUe = sqlite3_column_int64(query, 22) != 0;
        l.leer = sqlite3_column_int64(query, 23) != 0;
        lines.push_back(std::move(l));
    }
    sqlite3_finalize(query);

    // The time is taken once, so the references, the headers and the stored export date agree even
    // if the run crosses a second or midnight.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::vector<TPackage> packages;
    std::vector<TMessage> messages;
    // No account, employee or group yet: the first line differs from these and opens a package
    // and, with it, a message.
    long long account = -1, employee = -1;
    std::string group = "\x01";
    for (size_t i = 0; i < lines.size(); ++i) {
        TLine& l = lines[i];
        const bool newPackage = l.account != account;
        // A new package forces a new message even for the same employee and group. Lines with
        // account/employee 1/5, 1/5, 1/6 and 2/6, all of one group, give two packages and three
        // messages; the last is opened by the change of account alone.
        const bool newMessage = newPackage || l.employee != employee || l.group != group;
        if (newPackage) {
            // The number is that of the messages opened so far, taken before the package's own
            // first message is added. The first package gets 0 and its first message 1; after
            // three messages the next package gets 3 and its first message 4.
            packages.push_back({"Paket_" + std::string(stamp) + "_" + N(static_cast<long long>(messages.size())) + "_" +
                                    l.kassaNr,
                                0, 0, i});
            account = l.account;
        }
        if (newMessage) {
            messages.push_back({"mBGM_" + l.group + "_" + stamp + "_" + N(static_cast<long long>(messages.size()) + 1),
                                0});
            ++packages.back().messages;
            employee = l.employee;
            group = l.group;
        }
        // Indexes rather than pointers, because both vectors can still move their elements as they
        // grow.
        l.package = packages.size() - 1;
        l.message = messages.size() - 1;
        // Other kinds of line leave the totals alone. A negative amount lowers them: 1000 and -200
        // give 800.
        if (l.satzart == "VP") {
            packages.back().positions += l.posBetrag;
            messages.back().positions += l.posBetrag;
        }
    }

    // The file: per package its header, its messages' records, its end.
    std::string out;
    // A rough first size to spare most regrowing; the string still grows if the records need more.
    out.reserve(lines.size() * 64 + 4096);
    // Shared by the lambdas below: Header sets it to 1 and each later record raises it before
    // writing it, so records are numbered without gaps within a package.
    long long counter = 0;
    // Holds a reference to the text, so the direct appends and the calls on r must run in field
    // order.
    const CBenchRecord r{out};
    // Follows the kind and number of each record and takes 11 characters: 2, 7 and 2.
    const auto Envelope = [&](const TLine& l) {
        r.Text("ED", 2);
        r.RightZeros(sender.dvr, 7);
        r.RightZeros(l.kassaNr, 2);
    };
    const auto Header = [&](const TLine& l) {
        const size_t start = out.size();
        counter = 1;
        out += "00";
        r.Digits(counter, 7);
        Envelope(l);
        out += "DMMB000000";
        char when[80];
        std::snprintf(when, sizeof when, "%02d%02d%04d%02d%02d%02d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
        out += when;
        r.Text(sender.firma, 45);
        r.Text("A", 3);
        r.Text(sender.plz, 7);
        r.Text(sender.ort, 20);
        r.Text(sender.strasse, 30);
        // Stands at offset 149, where the registration export test reads the procedure code of its
        // headers.
        out += "02";
        r.Text(sender.telefon, 20);
        r.Text(sender.swid, 70);
        r.Text("2.1", 5);
        // The fields so far take 246 of the 326 characters.
        r.End(start, 326);
    };
    // Writes both ends of a package. With a null kind it opens one, as "PV" or "PS" by the type of
    // insurer; with "PE" it closes it. Both carry the same totals, as the grouping is already
    // done.
    const auto PackageRecord = [&](const TLine& l, const char* kind) {
        const size_t start = out.size();
        const TPackage& p = packages[l.package];
        out += kind ? kind : (l.kassaTyp == 1 ? "PV" : "PS");
        r.Digits(++counter, 7);
        Envelope(l);
        r.Alnum(p.reference, 40);
        r.Alnum(l.dgKonto, 10);
        r.Text(sender.firma, 70);
        r.Blanks(30);
        out += 'N';
        r.Alnum(sender.telefon, 50);
        r.Text(sender.mail, 60);
        // Month and year of the report; they must agree with the month in the query and in the
        // package insert.
        out += "012026";
        r.Signed(p.positions, 12, '+');
        r.Digits(p.messages, 6);
        r.End(start, 0);
    };
    const auto Trailer = [&](const TLine& l) {
        const size_t start = out.size();
        out += "99";
        r.Digits(++counter, 7);
        Envelope(l);
        // The trailer has already counted itself, so this is the number of records from header to
        // trailer. With five line records it is 9: header, opening record, five lines, closing
        // record, trailer.
        r.Digits(counter, 6);
        r.Blanks(6);
        r.Text(sender.mail, 60);
        r.End(start, 326);
    };
    static const std::unordered_map<std::string, std::string> kEmployeeKinds = {
        {"TA", "G1"}, {"TF", "G3"}, {"TK", "G5"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        // The test for the first line also keeps lines[i - 1] within the vector. The closing
        // records take the previous line, because insurer and package are read from the line
        // passed in.
        if (i == 0 || l.package != lines[i - 1].package) {
            if (i) {
                PackageRecord(lines[i - 1], "PE");
                Trailer(lines[i - 1]);
            }
            Header(l);
            PackageRecord(l, nullptr);
        }
        const size_t start = out.size();
        if (l.satzart == "DN") {
            // A group outside the map throws and ends the turn, so no employee record goes out
            // without a kind.
            out += kEmployeeKinds.at(l.group);
            r.Digits(++counter, 7);
            Envelope(l);
            r.Alnum(messages[l.message].reference, 40);
            r.Blanks(80);
            r.Text(l.svnr.substr(0, 4), 4);
            // "1235150585" is split into "1235" and "150585". A number shorter than ten characters
            // leaves the second field blank; the length test also keeps substr from throwing on a
            // start beyond the end.
            r.Text(l.svnr.size() >= 10 ? l.svnr.substr(4, 6) : "", 6);
            r.Text(l.nachname, 70);
            r.Text(l.vorname, 70);
            r.Digits(messages[l.message].positions, 11);
            r.Alnum(l.grundlage, 1);
            r.Blanks(24);
        } else if (l.satzart == "TA" || l.satzart == "TF" || l.satzart == "TK") {
            const char* kinds = l.satzart == "TA" ? "T1T4" : l.satzart == "TF" ? "T2T5" : "T3T6";
            // Each string holds two kinds of two characters, the second for an empty block: "TF"
            // gives "T2", or "T5" when leer is set.
            out.append(kinds + (l.leer ? 2 : 0), 2);
            r.Digits(++counter, 7);
            Envelope(l);
            r.Alnum(l.gruppe, 4);
            r.Alnum(l.gruppeErg, 15);
            r.Digits(l.von, 2);
            // Just "TK" has an end beside its start, and "TF" goes without the flag that follows,
            // so these records differ in length.
            if (l.satzart == "TK")
                r.Digits(l.bis, 2);
            if (l.satzart != "TF")
                out += l.keOderUe ? 'J' : ' ';
        } else if (l.satzart == "VB") {
            out += "BS";
            r.Digits(++counter, 7);
            Envelope(l);
            r.Alnum(l.verrechbTyp, 2);
            r.Digits(l.verrechbBetrag, 11);
        } else if (l.satzart == "VP") {
            out += "V1";
            r.Digits(++counter, 7);
            Envelope(l);
            r.Alnum(l.posTyp, 3);
            // The file carries one more decimal place than the database: 1790 is written as 17900.
            r.Signed(l.posProz * 10, 7, ' ');
            r.Signed(l.posBetrag, 12, ' ');
        } else {
            // A line of another kind writes no record and uses no number, but it still gets its
            // detail row below.
            continue;
        }
        r.End(start, 0);
    }
    // No later line closes the last package, so it is closed here. Without any lines the file is
    // written empty, and back() must not be called.
    if (!lines.empty()) {
        PackageRecord(lines.back(), "PE");
        Trailer(lines.back());
    }
    // A temporary beside the target, synced, then renamed.
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The order of the conditions is the order of the work: the content must be on disk before the
    // rename puts it under the target's name. A short write counts as a failure too.
    if (fd < 0 || ::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        throw std::runtime_error("the bare file was not written");

    // What was sent: a package and a message per message, a detail per
    // line, the message on the payroll lines.
    sqlite3_stmt* paket = db.Prepare("INSERT INTO mBGMPaket (Monat, Paketreferenzwert, GeringfJaehrlich, Storno) "
                                     "VALUES ('2026-01-01', ?1, 0, 0)");
    sqlite3_stmt* meldung =
        db.Prepare("INSERT INTO mBGMMeldung (mBGMPaketNr, mBGMReferenz, ExportAm) VALUES (?1, ?2, ?3)");
    // Most columns are copied inside the database from the row with key ?7, which yields one
    // detail per call. Bound are the message and the values that come from the joined tables.
    sqlite3_stmt* detail = db.Prepare(
        "INSERT INTO mBGMDetail (mBGMMeldungNr, AbrmBGMZeileNr, SortId, DienstnehmerNr, GroupInfo, Satzart, Nachname, "
        "Vorname, SVNr, BeschaeftigtenGruppe, BeschaeftigtenGruppeErg, Von, Bis, KEoderUE, LeererTarifblock, "
        "VerrechbTyp, VerrechbBetrag, VerrechPosTyp, VerrechPosProz, VerrechPosBetrag, Verrechnungsgrundlage, "
        "KassaNrExp, DGKontoNr, KassaTyp) SELECT ?1, Z.AbrmBGMZeileNr, Z.SortId, ?2, Z.GroupInfo, Z.Satzart, "
        "Z.Nachname, Z.Vorname, ?3, Z.BeschaeftigtenGruppe, Z.BeschaeftigtenGruppeErg, Z.Von, Z.Bis, Z.KEoderUE, "
        "Z.LeererTarifblock, Z.VerrechbTyp, Z.VerrechbBetrag, Z.VerrechPosTyp, Z.VerrechPosProz, Z.VerrechPosBetrag, "
        "Z.Verrechnungsgrundlage, ?4, ?5, ?6 FROM AbrmBGMZeile AS Z WHERE Z.AbrmBGMZeileNr = ?7");
    sqlite3_stmt* markiere = db.Prepare("UPDATE AbrmBGMZeile SET mBGMMeldungNr = ?1 WHERE AbrechnungNr = ?2");
    // These statements return no rows, so anything but SQLITE_DONE is an error. The reset makes
    // the statement ready for its next bindings.
    const auto Step = [&db](sqlite3_stmt* stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db.Get()));
        sqlite3_reset(stmt);
    };
    long long meldungNr = 0, lastRecord = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        if (i == 0 || l.message != lines[i - 1].message) {
            // SQLITE_STATIC makes no copy. That works because packages, messages and lines no
            // longer change in this loop. Several messages of one package store its reference
            // several times.
            sqlite3_bind_text(paket, 1, packages[l.package].reference.c_str(), -1, SQLITE_STATIC);
            Step(paket);
            // Must be read before the next insert, which would replace it; the message then points
            // to the package row just stored.
            sqlite3_bind_int64(meldung, 1, sqlite3_last_insert_rowid(db.Get()));
            sqlite3_bind_text(meldung, 2, messages[l.message].reference.c_str(), -1, SQLITE_STATIC);
            // The first ten characters of the stamp are the date without the time.
            sqlite3_bind_text(meldung, 3, stamp, 10, SQLITE_STATIC);
            Step(meldung);
            meldungNr = sqlite3_last_insert_rowid(db.Get());
        }
        // One update marks the whole record, so it is run when the record changes and not for each
        // line. Four lines of record 7 followed by three of record 8 take two updates.
        if (l.record != lastRecord) {
            sqlite3_bind_int64(markiere, 1, meldungNr);
            sqlite3_bind_int64(markiere, 2, l.record);
            Step(markiere);
            lastRecord = l.record;
        }
        sqlite3_bind_int64(detail, 1, meldungNr);
        sqlite3_bind_int64(detail, 2, l.employee);
        sqlite3_bind_text(detail, 3, l.svnr.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(detail, 4, l.kassaNr.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(detail, 5, l.dgKonto.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(detail, 6, l.kassaTyp);
        sqlite3_bind_int64(detail, 7, l.line);
        Step(detail);
    }
    // Finalized while the connection is open, since SQLite does not fully close one that still has
    // statements.
    for (sqlite3_stmt* stmt : {paket, meldung, detail, markiere})
        sqlite3_finalize(stmt);
    // The commit lies within the measured time, so the cost of bringing the rows to disk is
    // included.
    db.Exec("COMMIT");
    const TBenchZeit zeit = uhr.Stop();
    fileText = BenchReadAll(target);
    // Counts through a second connection, which sees the rows because they are committed by now.
    stored = Stored(path);
    return zeit;
}

void BM_Mbgm(benchmark::State& state)
{
    // Hands over both turns as functions, so that the comparison can alternate them and check
    // files and counts against each other.
    BenchCompareSvFiles(state, kTurns, Folder(), "mbgm", ProgramTurn, BareTurn, "packages/messages/details/lines",
                        "mBGM export of " + N(BenchEmployees()) + " employees, checks, file and marking");
}

}  // namespace

// One iteration, because the turns are repeated inside the body; otherwise the library would
// choose its own number of repetitions of the whole comparison.
BENCHMARK(BM_Mbgm)->Iterations(1)->Unit(benchmark::kMillisecond);
