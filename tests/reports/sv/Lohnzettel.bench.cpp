// The wage slips of a year for ZIRBO_BENCH_DIENSTNEHMER employees (default
// 10,000), twelve payroll records each: "Export" > "Lohnzettel Finanz (L16)"
// of the program (the preparation of the work tables, the selection list
// with every slip ticked, the file) beside a bare engine program that reads
// the same stored records with one query, sums them per employment and
// writes the same file from the record positions (header, employer, a slip
// per employment, trailer), in the same run. After every pair of turns the
// two files must be the same but for the run's time; the first differing
// record and column stop the benchmark.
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
    return BenchCopy(Employer(), Folder(), name);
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

// The program's file is kept as `kept` (the program's folders go with it).
TBenchZeit ProgramTurn(int turn, const std::string& kept)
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
    fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
    return zeit;
}

// ---- the bare turn ---------------------------------------------------------------------------

// The fields of a fixed-width record, in the file's code page (windows-1252:
// the letters of the names are all Latin-1).
void Text(std::string& out, const std::string& text, size_t width)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size() && n < width; ++i, ++n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size())
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        else
            out += static_cast<char>(c);
    }
    out.append(width - n, ' ');
}

const char* Col(sqlite3_stmt* stmt, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return text ? text : "";
}

// A number in `width` digits, zeros in front.
void Digits(std::string& out, long long n, size_t width)
{
    const std::string digits = std::to_string(n < 0 ? -n : n);
    out.append(width - std::min(width, digits.size()), '0');
    out += digits.substr(digits.size() - std::min(width, digits.size()));
}

// An amount in cents with its sign ("+", "-", or a blank for nothing) and
// ten digits; without `withSign` the ten digits alone.
void Amount(std::string& out, long long cents, bool withSign = true)
{
    if (withSign)
        out += cents < 0 ? '-' : cents > 0 ? '+' : ' ';
    Digits(out, cents, 10);
}

void Blank(std::string& out, size_t width)
{
    out.append(width, ' ');
}

constexpr size_t kLongestRecord = 3500;

void PadTo(std::string& out, size_t start, size_t length)
{
    if (out.size() - start < length)
        out.append(length - (out.size() - start), ' ');
}

// The company: its name, address, numbers and phone.
struct CBareFirma {
    std::string name, plz, ort, strasse, telefon, telefax, mail, faNr, faSteuerNr, dvrNr;
};

CBareFirma ReadFirma(CBareConnection& db)
{
    sqlite3_stmt* stmt = db.Prepare("SELECT Bezeichnung, PLZ, Ort, Strasse, Telefon, Telefax, Mail, FANr, FASteuerNr, "
                                    "DVRNr FROM Firma");
    CBareFirma f;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        f = {Col(stmt, 0), Col(stmt, 1), Col(stmt, 2), Col(stmt, 3), Col(stmt, 4),
             Col(stmt, 5), Col(stmt, 6), Col(stmt, 7), Col(stmt, 8), Col(stmt, 9)};
    sqlite3_finalize(stmt);
    return f;
}

// The head of every record after the first: its kind, its number, the
// insurer's code, the sender's DVR number and "94".
void Head(std::string& out, const char* kind, long long number, const CBareFirma& f)
{
    out += kind;
    Digits(out, number, 7);
    out += "ED";
    Text(out, f.dvrNr, 7);
    out += "94";
}

// The tax office's numbers of the company: its office, its tax number and
// its DVR number.
void TaxNumbers(std::string& out, const CBareFirma& f)
{
    Text(out, f.faNr, 2);
    Text(out, f.faSteuerNr, 7);
    Text(out, f.dvrNr, 7);
}

// The sums of the slips, one row per employment: every amount and count the
// tax office's slip carries (EBareSum names their places in the row).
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
    "IFNULL(A.LandarbeiterFreibetragAliquot, 0)",
    "IFNULL(A.PendlerpauschaleAliquot, 0)",
    "IFNULL(A.GWB, 0) + IFNULL(A.BRU, 0) + IFNULL(A.MitgliedsbeitragApotheker, 0)",
    "IFNULL(A.BMGLLStFest, 0) + IFNULL(A.BruttoLSt67_8Frei, 0) + IFNULL(A.SV_BruttoLSt67_3_8, 0) - "
    "IFNULL(X.SVLfdSZLSt124bZ408, 0)",
    "IFNULL(A.BMGLLStFreiSonst, 0) + IFNULL(A.BruttoLSt69, 0)",
    "IFNULL(A.LStLfd, 0) + IFNULL(A.LStSZ, 0) + IFNULL(A.LStFest, 0)",
    "IFNULL(A.LStFest, 0) + IFNULL(A.LSt_BruttoLSt69, 0)",
    "IFNULL(A.BMGLSZTarifLfd, 0)",
    "IFNULL(A.FreibetragAliquot, 0)",
    "IFNULL(A.BMGLLSt26_4, 0)",
    "IFNULL(A.MVUebertragungsbetrag, 0)",
    "IFNULL(A.PendlerEuro, 0)",
    "IFNULL(A.ZS3_1_11A, 0)",
    "IFNULL(A.FamilienbonusPlus, 0)",
    "IFNULL(X.TageLSt26_9, 0)",
    "IFNULL(X.BMGLLSt26_9, 0)",
    "IFNULL(X.BMGLLSt26_5b, 0)",
    "IFNULL(X.BMGLLSt3_1_35, 0)",
    "IFNULL(X.BMGLLSt124bZ408, 0)",
    "IFNULL(X.BMGLLSt4_1_2, 0)",
    "IFNULL(X.BMGLLSt3_1_13b, 0)",
    "IFNULL(X.BMGLLSt15_2_2_00, 0) + IFNULL(X.BMGLLSt15_2_2_15, 0) + IFNULL(X.BMGLLSt15_2_2_20, 0) + "
    "IFNULL(X.BMGLLSt15_2_2_Schn, 0)",
    "IFNULL(X.BMGLLSt15_2_1, 0)",
    "IFNULL(X.BMGLLSt15, 0)",
    "IFNULL(A.FB68_1, 0)",
    "IFNULL(A.FB68_2, 0)",
    "IFNULL(X.BMGLLStFreiZukunftssicherung, 0)",
    "IFNULL(X.BMGLLSt3_1_15b, 0)",
    "IFNULL(X.BMGLLSt3_1_15c, 0)",
    "IFNULL(X.BMGLLSt3_1_16d, 0)",
    "IFNULL(X.BMGLLSt3_1_17b, 0)",
    "IFNULL(A.MARabatt3_1_21, 0)",
    "IFNULL(X.BMGLLSt4_1_3, 0)",
};
enum EBareSum {
    kBrutto,
    kFB68,
    kSZUnterJ6,
    kSVGesamt,
    kSVSZUnterJ6,
    kSV67_3_8,
    kLandarbeiter,
    kPendler,
    kFreiw16,
    kLSt67_3_8,
    kFreiSonst,
    kLStGesamt,
    kLStFest,
    kSZTarif,
    kFreibetrag,
    kLSt26_4,
    kMVUebertrag,
    kPendlerEuro,
    kAushilfe,
    kFamBonus,
    kTage26_9,
    kLSt26_9,
    kLSt26_5b,
    kLSt3_1_35,
    kPraemie,
    kLSt4_1_2,
    kLSt3_1_13b,
    kKfz,
    kWohnraum,
    kSachbezug,
    kFB68_1,
    kFB68_2,
    kZukunft,
    kLSt3_1_15b,
    kLSt3_1_15c,
    kLSt3_1_16d,
    kLSt3_1_17b,
    kRabatt,
    kLSt4_1_3
};
// The columns before the sums.
constexpr int kFirstSum = 12;

std::string BareQuery()
{
    std::string sums;
    for (const char* sum : kBareSums)
        sums += ", SUM(" + std::string(sum) + ")";
    return "SELECT D.DienstnehmerNr, D.Nachname || ' ' || D.Vorname, D.SVNr, D.Geburtsdatum, MIN(E.Eintritt), "
           "MAX(E.Austritt), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 2097152) % 2 = 1 THEN A.Monat END), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 4194304) % 2 = 1 THEN A.Monat END), "
           "IFNULL(D.TitelVorne, '') || CASE WHEN D.TitelVorne IS NOT NULL AND D.TitelHinten IS NOT NULL THEN ' ' "
           "ELSE '' END || IFNULL(D.TitelHinten, ''), IFNULL(D.Geschlecht, 0), IFNULL(D.Teilzeit, 0), IFNULL(D.Absetzbetrag, 0)" +
           sums +
           " FROM ((Abrechnung AS A INNER JOIN AbrechnungEx AS X ON A.AbrechnungNr = X.AbrechnungNr) INNER JOIN "
           "EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr) INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
           "D.DienstnehmerNr WHERE A.Monat >= '2026-01-01' AND A.Monat <= '2026-12-31' AND A.AufgerolltMonat IS NULL "
           "AND A.LStTyp IS NOT NULL GROUP BY E.EinAustrittNr ORDER BY D.DienstnehmerNr, E.EinAustrittNr";
}

// "DDMM" of a stored date ("YYYY-MM-DD"), `fallback` for none.
std::string DayMonth(const char* date, const char* fallback)
{
    const std::string d = date;
    return d.size() >= 10 && d.compare(0, 4, "2026") == 0 ? d.substr(8, 2) + d.substr(5, 2) : fallback;
}

// The slip of one employment, record `number` of the file, slip `slip`.
void Slip(std::string& out, sqlite3_stmt* stmt, long long number, long long slip, const CBareFirma& f)
{
    const auto Sum = [stmt](int i) { return sqlite3_column_int64(stmt, kFirstSum + i); };
    const size_t start = out.size();
    Head(out, "L1", number, f);
    out += 'L';
    Blank(out, 13);
    TaxNumbers(out, f);
    Blank(out, 1 + 14);  // the run's time
    Text(out, std::to_string(slip) + "," + Col(stmt, 0), 30);
    out += "01";
    Blank(out, 22);
    const std::string eintritt = Col(stmt, 4);
    out += eintritt < "2026-01-01" ? "0101" : DayMonth(eintritt.c_str(), "0101");
    out += DayMonth(Col(stmt, 5), "3112");
    out += "2026";
    out += '3';
    const std::string svnr = Col(stmt, 2), born = Col(stmt, 3);
    Text(out, svnr.substr(0, 4), 4);
    const std::string ddmmyy = born.size() >= 10 ? born.substr(8, 2) + born.substr(5, 2) + born.substr(2, 2) : "";
    Text(out, ddmmyy, 6);
    Text(out, Col(stmt, 1), 37);
    Text(out, Col(stmt, 8), 20);
    Blank(out, 37 + 3 + 10 + 30);  // no address of the employee
    // The gender's marks (female, male, other), then full or part time.
    const long long gender = sqlite3_column_int64(stmt, 9);
    out += gender == 1 ? "J  " : gender == 0 ? " J " : "  J";
    out += sqlite3_column_int64(stmt, 10) != 0 ? " J" : "J ";
    // The single earner's or single parent's credit, around the spouse.
    const long long credit = sqlite3_column_int64(stmt, 11);
    out += credit == 1 ? 'J' : ' ';
    Blank(out, 4 + 6);
    out += credit == 2 ? 'J' : ' ';
    const long long sv = Sum(kSVGesamt) - Sum(kSVSZUnterJ6) - Sum(kSV67_3_8);
    const long long abzuege = Sum(kPendler) + Sum(kAushilfe) + Sum(kFreiw16) + Sum(kLSt3_1_13b) + Sum(kLSt67_3_8) +
                              Sum(kPraemie) + Sum(kLSt3_1_35) + Sum(kFreiSonst);
    const long long bezuege = Sum(kBrutto) + Sum(kSV67_3_8) + Sum(kSVSZUnterJ6) - Sum(kFB68) - Sum(kSZUnterJ6) -
                              Sum(kLandarbeiter) - abzuege - Sum(kSVGesamt);
    for (const long long amount : {Sum(kBrutto), Sum(kFB68), Sum(kSZUnterJ6), Sum(kSVGesamt), Sum(kSVSZUnterJ6),
                                   Sum(kSV67_3_8), sv, Sum(kLandarbeiter)})
        Amount(out, amount);
    Blank(out, 11);
    for (const long long amount : {Sum(kPendler), Sum(kFreiw16), Sum(kLSt67_3_8), Sum(kFreiSonst), abzuege, bezuege,
                                   Sum(kLStGesamt), Sum(kLStFest), Sum(kLStGesamt) - Sum(kLStFest), Sum(kSZTarif)})
        Amount(out, amount);
    Blank(out, 11 + 10);
    Amount(out, Sum(kFreibetrag));
    Blank(out, 11 + 11 + 11 + 15);
    Amount(out, Sum(kLSt26_4));
    Blank(out, 11 + 11 + 11 + 1 + 8);
    TaxNumbers(out, f);
    Blank(out, 2);
    Amount(out, Sum(kMVUebertrag));
    Blank(out, 11 + 12 + 15);
    out += "00";  // no children
    Blank(out, 12 + 11);
    out += 'N';
    Blank(out, 22);
    Digits(out, sqlite3_column_int64(stmt, 6), 2);
    Amount(out, Sum(kPendlerEuro));
    Digits(out, sqlite3_column_int64(stmt, 7), 2);
    Blank(out, 11 + 3);
    out += "+0000000000";
    Amount(out, Sum(kAushilfe));
    out += "N 00";  // no family bonus
    Amount(out, Sum(kFamBonus));
    Digits(out, Sum(kTage26_9), 3);
    for (const long long amount : {Sum(kLSt26_9), Sum(kLSt26_5b), Sum(kLSt3_1_35)})
        Amount(out, amount);
    out += "NN";
    Amount(out, 0);
    Amount(out, Sum(kPraemie));
    Blank(out, 4 + 4 + 1 + 1 + 1 + 10 + 1);
    Amount(out, Sum(kLSt4_1_2));
    Amount(out, Sum(kLSt3_1_13b));
    Text(out, born.size() >= 10 ? born.substr(8, 2) + born.substr(5, 2) + born.substr(0, 4) : "", 8);
    Blank(out, 8);
    out += "00";
    Blank(out, 59);
    Text(
        out,
        "1F65171," + std::string(15, ' ') + "," +
            [slip] {
                std::string serial;
                Digits(serial, slip, 6);
                return serial;
            }(),
        30);
    Blank(out, 19);
    for (const EBareSum sum : {kKfz, kWohnraum, kSachbezug, kFB68_1, kFB68_2, kZukunft, kLSt3_1_15b, kLSt3_1_15c,
                               kLSt3_1_16d, kLSt3_1_17b, kRabatt})
        Amount(out, Sum(sum), false);
    Blank(out, 4 + 10);  // no company car
    Amount(out, Sum(kLSt4_1_2), false);
    Amount(out, Sum(kLSt4_1_3), false);
    PadTo(out, start, kLongestRecord);  // nor children's blocks
    out += "\r\n";
}

// Not inlined, so that a profiler can count the bare side's turns apart
// (callgrind --toggle-collect).
[[gnu::noinline]] TBenchZeit BareTurn(int turn, const std::string& file)
{
    CBareConnection db(Copy("Roh" + N(turn) + ".zirbo"));
    const CBenchUhr uhr;
    db.Exec("BEGIN");
    const CBareFirma f = ReadFirma(db);
    std::string slips;
    long long count = 0;
    sqlite3_stmt* stmt = db.Prepare(BareQuery());
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++count;
        Slip(slips, stmt, count + 2, count, f);
    }
    sqlite3_finalize(stmt);
    std::string out;
    out += "00";
    Digits(out, 1, 7);
    out += "ED";
    Text(out, f.dvrNr, 7);
    out += "94DMLF000000";
    Blank(out, 14);
    Text(out, f.name, 45);
    Text(out, "A", 3);
    Text(out, f.plz, 7);
    Text(out, f.ort, 20);
    Text(out, f.strasse, 30);
    out += "28";
    Text(out, f.telefon, 20);
    // The software's name, version and date, as the program names itself.
    Text(out, "zirbo Version 3.70.01 / 16.01.2026, ,", 70);
    Text(out, "2.1", 5);
    PadTo(out, 0, kLongestRecord);
    out += "\r\n";
    Head(out, "I1", 2, f);
    out += 'I';
    Blank(out, 13);
    TaxNumbers(out, f);
    TaxNumbers(out, f);
    out += "LZ";
    Blank(out, 14);
    out += "03";
    Text(out, f.name, 37);
    Blank(out, 20);
    Text(out, f.strasse, 37);
    Text(out, "A", 3);
    Text(out, f.plz, 10);
    Text(out, f.ort, 30);
    Blank(out, 11);
    out += "2026";
    Digits(out, count, 7);
    Digits(out, count, 7);
    Text(out, f.telefon, 16);
    Text(out, f.telefax, 16);
    Blank(out, 818);
    out += "\r\n";
    out += slips;
    const size_t start = out.size();
    Head(out, "99", count + 3, f);
    Digits(out, count + 3, 6);
    Blank(out, 6);
    Text(out, f.mail, 60);
    PadTo(out, start, kLongestRecord);
    out += "\r\n";
    FILE* target = std::fopen(file.c_str(), "wb");
    if (!target || std::fwrite(out.data(), 1, out.size(), target) != out.size())
        throw std::runtime_error("the bare file was not written");
    std::fclose(target);
    db.Exec("COMMIT");
    return uhr.Stop();
}

// The places of the run's time in each kind of record: from, length.
struct CRunTime {
    const char* kind;
    size_t from, length;
};
const CRunTime kRunTimes[] = {
    {"00", 30, 14}, {"I1", 68, 14}, {"L1", 51, 14}, {"L1", 1008, 15},  // in the tax office's reference
};

std::vector<std::string> Records(const std::string& path)
{
    std::vector<std::string> records;
    const std::string text = BenchReadAll(path);
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        end = end == std::string::npos ? text.size() : end + 2;
        std::string record = text.substr(at, end - at);
        for (const CRunTime& t : kRunTimes)
            if (record.compare(0, 2, t.kind) == 0 && record.size() >= t.from + t.length)
                record.replace(t.from, t.length, t.length, '#');
        records.push_back(std::move(record));
        at = end;
    }
    return records;
}

// Both files the same but for the run's time, else the first difference.
void Compare(const std::string& program, const std::string& bare)
{
    const std::vector<std::string> a = Records(program), b = Records(bare);
    for (size_t r = 0; r < std::max(a.size(), b.size()); ++r) {
        const std::string& x = r < a.size() ? a[r] : std::string();
        const std::string& y = r < b.size() ? b[r] : std::string();
        if (x == y)
            continue;
        size_t c = 0;
        while (c < x.size() && c < y.size() && x[c] == y[c])
            ++c;
        throw std::runtime_error("the files differ in record " + N(static_cast<long long>(r + 1)) + ", column " +
                                 N(static_cast<long long>(c + 1)) + ": program \"" + x.substr(c, 20) + "\", bare \"" +
                                 y.substr(c, 20) + "\"");
    }
}

void BM_Lohnzettel(benchmark::State& state)
{
    Employer();
    CBenchTurns cpu;
    CBenchTurns wall;
    const std::string programFile = (Folder() / "Programm.txt").string();
    const std::string bareFile = (Folder() / "Roh.txt").string();
    for (auto _ : state) {
        for (int turn = 0; turn < 5; ++turn) {
            const TBenchZeit program = ProgramTurn(turn, programFile);
            const TBenchZeit bare = BareTurn(turn, bareFile);
            Compare(programFile, bareFile);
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
