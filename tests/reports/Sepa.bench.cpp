// The SEPA transfers (pain.001, "Bank.xml") of January 2026 for an employer
// of ZIRBO_BENCH_DIENSTNEHMER employees (default 10,000): the health
// insurer's contributions ("Export" > "Bank" > "SEPA-Überweisung
// (Krankenkassa)...") and the tax office's levies ("Überweisungen
// (Finanzamt) SEPA..."), each from the menu of the program (for the
// insurer with the contribution groups of the month it computes first)
// beside a bare engine program that sums the same amounts from the same
// payroll records with plain queries and writes the same XML, as the
// program writes a file (a temporary beside the target, synced and
// renamed). Both files must be the same document but for the times of their
// runs. The two sides take turns, five each, on copies of the seeded file;
// the closing table shows each side's median turn and the least and the
// median ratio of the pairs, in CPU time and in wall time.
#include "tests/support/BenchProgram.h"

#include "calc/LohnCalcAbgaben.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "platform/ui/Dialog.h"
#include "reports/ExportFormat.h"
#include "reports/fields/FinanzamtTexts.h"
#include "values/TypeDate.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>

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

constexpr int kTurns = 5;

std::string N(long long n)
{
    return std::to_string(n);
}

const fs::path& Folder()
{
    return BenchFolder("sepa-bench");
}

// January paid for every employee; the company's ordering account, the
// insurer's and the tax office's accounts.
const std::string& Employer()
{
    static std::string path;
    if (path.empty()) {
        path = (Folder() / "Arbeitgeber.zirbo").string();
        BenchSeedEmployer(path, 1, false);
        CBareConnection db(path);
        db.Exec("INSERT INTO BankKonto (Bezeichnung, SEPAIBAN, SEPABIC) VALUES ('Raiffeisen', "
                "'AT483600000000520000', 'RZTIAT22')");
        db.Exec("UPDATE Firma SET FABankKontoNr = (SELECT MAX(BankKontoNr) FROM BankKonto), FASEPAIBAN = "
                "'AT610100000005504037', FASEPABIC = 'BUNDATWW', FASEPAAktiv = -1, FABezeichnung = "
                "'Finanzamt Innsbruck'");
        db.Exec("UPDATE Kassa SET SEPAIBAN = 'AT192011100000005678', SEPABIC = 'GIBAATWWXXX', SEPAAktiv = -1, "
                "BankKontoNr = (SELECT MAX(BankKontoNr) FROM BankKonto)");
    }
    return path;
}

std::string Copy(const std::string& name)
{
    return BenchCopy(Employer(), Folder(), name);
}

// The file with the times of its run blanked: the message id, the creation
// time and the execution date.
std::string WithoutRunTimes(std::string xml)
{
    for (const char* element : {"MsgId", "CreDtTm", "ReqdExctnDt", "PmtInfId"}) {
        const std::string open = std::string("<") + element + ">", close = std::string("</") + element + ">";
        for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
            const size_t end = xml.find(close, at);
            xml.erase(at + open.size(), end - at - open.size());
        }
    }
    return xml;
}

struct TTurn {
    TBenchZeit zeit;
    std::string file;
};

TTurn ProgramTurn(UINT nCommand, int turn)
{
    const std::string path = Copy("Programm" + N(turn) + ".zirbo");
    TTurn result;
    {
        CBenchProgram program(path);
        program.Period(1, 2);
        program.App().App().LoadCompanyCache();
        const std::string file = program.App().App().GetBankXmlPath();
        fs::remove(file);
        program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
        const CBenchUhr uhr;
        program.App().SendCommand(nCommand);
        result.zeit = uhr.Stop();
        result.file = BenchReadAll(file);
        if (result.file.empty())
            throw std::runtime_error("the program wrote no file: " + program.ui.LastMessage());
    }
    fs::remove(path);
    return result;
}

// The parts of a pain.001 document as the program's layouts write them:
// the group header, the payment with its debtor, one transfer, the end.
struct TTransfer {
    std::string reference, creditor, iban, bic, purpose, text;
    long long cents = 0;
};

std::string Column(sqlite3_stmt* stmt, int column)
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Xml(const std::string& text)
{
    std::string out;
    FormatXmlField(text, 50, out);
    return out;
}

std::string Amount(long long cents)
{
    return N(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + N(cents % 100);
}

std::string Document(const std::string& paymentId, const std::string& company, const std::string& iban,
                     const std::string& bic, const std::vector<TTransfer>& transfers)
{
    long long sum = 0;
    for (const TTransfer& t : transfers)
        sum += t.cents;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
                      "pain.001.001.03\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><CstmrCdtTrfInitn>"
                      "<GrpHdr><MsgId></MsgId><CreDtTm></CreDtTm><NbOfTxs>" +
                      N(static_cast<long long>(transfers.size())) + "</NbOfTxs><CtrlSum>" + Amount(sum) +
                      "</CtrlSum><InitgPty><Nm>" + Xml(company) + "</Nm></InitgPty></GrpHdr><PmtInf><PmtInfId>" +
                      paymentId +
                      "</PmtInfId><PmtMtd>TRF</PmtMtd><PmtTpInf><SvcLvl><Cd>SEPA</Cd></SvcLvl></PmtTpInf>"
                      "<ReqdExctnDt></ReqdExctnDt><Dbtr><Nm>" +
                      Xml(company) + "</Nm></Dbtr><DbtrAcct><Id><IBAN>" + Xml(iban) +
                      "</IBAN></Id></DbtrAcct><DbtrAgt><FinInstnId><BIC>" + bic + "</BIC></FinInstnId></DbtrAgt>";
    for (const TTransfer& t : transfers)
        xml += "<CdtTrfTxInf><PmtId><EndToEndId>" + Xml(t.reference).substr(0, 35) +
               "</EndToEndId></PmtId><Amt><InstdAmt Ccy=\"EUR\">" + Amount(t.cents) +
               "</InstdAmt></Amt><CdtrAgt><FinInstnId><BIC>" + t.bic + "</BIC></FinInstnId></CdtrAgt><Cdtr><Nm>" +
               Xml(t.creditor) + "</Nm></Cdtr><CdtrAcct><Id><IBAN>" + Xml(t.iban) + "</IBAN></Id></CdtrAcct>" +
               t.purpose + "<RmtInf><Ustrd>" + t.text + "</Ustrd></RmtInf></CdtTrfTxInf>";
    return xml + "</PmtInf></CstmrCdtTrfInitn></Document>";
}

// The month's records with their sign: the month's own (+1), the
// recalculated ones booked into it (+1) and those they replace (-1).
const char* const kMonthRows =
    "SELECT 1 AS F, A.* FROM Abrechnung AS A WHERE A.Monat = '2026-01-01' AND A.AufrollungAbrechnungNr IS NULL "
    "UNION ALL SELECT 1, A.* FROM Abrechnung AS A WHERE A.AufrollungMonat = '2026-01-01' "
    "UNION ALL SELECT -1, A.* FROM Abrechnung AS A WHERE A.AufgerolltMonat = '2026-01-01'";

// The insurer's transfers: one per contribution account, the complete
// contributions of its records.
std::string BareKassa(CBareConnection& db)
{
    std::vector<TTransfer> transfers;
    std::string company, iban, bic;
    sqlite3_stmt* stmt = db.Prepare(
        std::string("SELECT F.Bezeichnung, B.SEPAIBAN, B.SEPABIC, K.Bezeichnung, K.SEPAIBAN, K.SEPABIC, K.KassaNrExp, "
                    "KD.DGKontoNr, S.Summe FROM (SELECT R.KassaDGKontoNr, SUM(R.F * (NZ(R.SVLfd, 0) + NZ(R.SVSZ, 0) + "
                    "NZ(R.DGASV, 0) + NZ(R.ECardGebuehr, 0))) AS Summe FROM (") +
        kMonthRows +
        ") AS R GROUP BY R.KassaDGKontoNr) AS S INNER JOIN KassaDGKonto AS KD ON S.KassaDGKontoNr = "
        "KD.KassaDGKontoNr INNER JOIN Kassa AS K ON KD.KassaNr = K.KassaNr LEFT JOIN BankKonto AS B ON K.BankKontoNr = "
        "B.BankKontoNr, Firma AS F WHERE NZ(K.SEPAAktiv, 0) <> 0 ORDER BY S.KassaDGKontoNr");
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        company = Column(stmt, 0);
        iban = Column(stmt, 1);
        bic = Column(stmt, 2);
        transfers.push_back({FormatKassaZahlungsreferenz(Column(stmt, 6), Column(stmt, 7)), Column(stmt, 3),
                             Column(stmt, 4), Column(stmt, 5), "",
                             Xml("SV-Beiträge") + ", " + Xml("Beitragskonto-Nr: " + Column(stmt, 7)),
                             sqlite3_column_int64(stmt, 8)});
    }
    sqlite3_finalize(stmt);
    return Document("KRANKENKASSA", company, iban, bic, transfers);
}

// The tax office's transfer: the wage tax, DB and DZ of the company's
// records in one payment.
std::string BareFinanzamt(CBareConnection& db)
{
    sqlite3_stmt* stmt = db.Prepare(
        std::string(
            "SELECT F.Bezeichnung, B.SEPAIBAN, B.SEPABIC, F.FABezeichnung, F.FASEPAIBAN, F.FASEPABIC, F.FANr, "
            "F.FASteuerNr, G.Bundesland, S.LSt, S.DB, S.DZ, S.GesamtDB, S.GesamtDZ FROM (SELECT R.BetriebNr, "
            "-SUM(R.F * NZ(R.LStGesamt, 0)) AS LSt, SUM(R.F * NZ(R.BMGLDB, 0)) AS DB, SUM(R.F * NZ(R.BMGLDZ, 0)) "
            "AS DZ, SUM(IIF(R.F = 1 AND R.AufrollungMonat IS NULL, NZ(R.BMGLDB, 0), 0)) AS GesamtDB, "
            "SUM(IIF(R.F = 1 AND R.AufrollungMonat IS NULL, NZ(R.BMGLDZ, 0), 0)) AS GesamtDZ FROM (") +
        kMonthRows +
        ") AS R GROUP BY R.BetriebNr) AS S LEFT JOIN Betrieb AS T ON S.BetriebNr = T.BetriebNr LEFT JOIN Gemeinde AS G "
        "ON T.GemeindeNr = G.GemeindeNr, Firma AS F LEFT JOIN BankKonto AS B ON F.FABankKontoNr = B.BankKontoNr "
        "WHERE NZ(F.FASEPAAktiv, 0) <> 0 ORDER BY S.BetriebNr");
    const CDateTime month(2026, 1, 1);
    std::string company, iban, bic, office, officeIban, officeBic, faNr, steuerNr;
    long long lst = 0, levyDB = 0, levyDZ = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        company = Column(stmt, 0);
        iban = Column(stmt, 1);
        bic = Column(stmt, 2);
        office = Column(stmt, 3);
        officeIban = Column(stmt, 4);
        officeBic = Column(stmt, 5);
        faNr = Column(stmt, 6);
        steuerNr = Column(stmt, 7);
        lst += sqlite3_column_int64(stmt, 9);
        levyDB += CalcDBMitFreibetrag(sqlite3_column_int64(stmt, 10), sqlite3_column_int64(stmt, 12), month, FALSE);
        levyDZ += CalcDZMitFreibetrag(sqlite3_column_int64(stmt, 11), sqlite3_column_int64(stmt, 13),
                                      sqlite3_column_int(stmt, 8), month, FALSE);
    }
    sqlite3_finalize(stmt);
    return Document("FINANZAMT", company, iban, bic,
                    {{FormatFAOrdnungsbegriff(faNr, steuerNr), office, officeIban, officeBic,
                      "<Purp><Cd>TAXS</Cd></Purp>", Xml(FormatFAVerwendungszweck(month, levyDB, levyDZ, lst)),
                      lst + levyDB + levyDZ}});
}

// The bare side: the sums with plain queries, the document in memory, one
// write to a temporary beside the target, synced and renamed.
[[gnu::noinline]] TBenchZeit BareTurn(UINT nCommand, int turn, std::string& fileText)
{
    const std::string path = Copy("Roh" + N(turn) + ".zirbo");
    const std::string target = (Folder() / ("Roh" + N(turn) + ".xml")).string();
    TBenchZeit zeit;
    {
        CBareConnection db(path);
        const CBenchUhr uhr;
        const std::string out = nCommand == 41645 ? BareKassa(db) : BareFinanzamt(db);
        const std::string temporary = target + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size()) || ::fsync(fd) != 0 ||
            ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
            throw std::runtime_error("the bare file was not written");
        zeit = uhr.Stop();
    }
    fileText = BenchReadAll(target);
    fs::remove(path);
    return zeit;
}

void Compare(benchmark::State& state, UINT nCommand, const std::string& what)
{
    CBenchTimes turns;
    std::string programFile, bareFile;
    try {
        Employer();
        for (auto _ : state) {
            for (int turn = 0; turn < kTurns; ++turn) {
                const TTurn program = ProgramTurn(nCommand, turn);
                turns.Add(program.zeit, BareTurn(nCommand, turn, bareFile));
                programFile = program.file;
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (WithoutRunTimes(programFile) != WithoutRunTimes(bareFile)) {
        const std::string name = "sepa-" + N(nCommand);
        std::ofstream(Folder().parent_path() / (name + "-program.xml"), std::ios::binary) << programFile;
        std::ofstream(Folder().parent_path() / (name + "-bare.xml"), std::ios::binary) << bareFile;
        state.SkipWithError(("the files differ (kept as " + name + "-program.xml and " + name +
                             "-bare.xml in the temporary folder)")
                                .c_str());
        return;
    }
    state.SetLabel("turns in ms, program/bare: " + turns.Text());
    BenchTableRows(what + " of " + N(BenchEmployees()) + " employees", turns, "<= 2x");
}

void BM_KassaSepa(benchmark::State& state)
{
    Compare(state, 41645, "SEPA transfer to the health insurer (Bank.xml)");
}

void BM_FinanzamtSepa(benchmark::State& state)
{
    Compare(state, 41647, "SEPA transfer to the tax office (Bank.xml)");
}

}  // namespace

BENCHMARK(BM_KassaSepa)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinanzamtSepa)->Iterations(1)->Unit(benchmark::kMillisecond);
