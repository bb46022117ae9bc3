// The mBGM runs from the menu: their preconditions, the data file of a paid
// month record by record, the marking of what it sent, and the cancellation
// that the payroll record dialog starts on a reported record.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/PrintedReportFixture.h"
#include "util/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT kMbgmExportCommand = 41656;
constexpr UINT kStornoExport = 41657;
constexpr UINT kMbgmSelection = 404;
constexpr UINT kPrintSelection = 403;
constexpr UINT kListSelection = 183;

constexpr const char* kBefore2019 = "Die monatliche Beitragsgrundlagenmeldung (mBGM) steht erst ab dem Jahr 2019 zur "
                                    "Verfügung. Bitte verwenden Sie vor 2019 die Beitragsnachweisung!";
constexpr const char* kNotClosed =
    "Der Monatsabschluss ist noch nicht durchgeführt. Bitte führen Sie diesen durch, bevor Sie die monatliche "
    "Beitragsgrundlagenmeldung (mBGM) exportieren.\r\n\r\nMöchten Sie dennoch fortfahren?";
constexpr const char* kMbgmNoDVR =
    "Die Export-Datei kann nicht erstellt werden, da keine DVR-Nr in den Firma-Stammdaten eingegeben wurde!";

class MbgmRunTest : public PrintedReportTest {
protected:
    // January 2026 paid by the automatic payroll for Huber Anna (and, with
    // bSecond, for Berger Max, with his further values and, when given, his
    // monthly salary in cents).
    void PayJanuary(bool bSecond = false, const TRecordValues& second = {}, long long secondSalary = 0)
    {
        std::vector<LONG> keys{-(SeedEmployee("1", {{"SVNr", "1234150585"}}) + 1)};
        if (bSecond) {
            TRecordValues values{{"SVNr", "4321150585"}, {"Nachname", "Berger"}, {"Vorname", "Max"}};
            values.insert(values.end(), second.begin(), second.end());
            const LONG berger = SeedEmployee("2", values);
            keys.push_back(-(berger + 1));
            if (secondSalary)
                Sql("UPDATE AutoLohnart SET Betrag = " + std::to_string(secondSalary) +
                    " WHERE DienstnehmerNr = "
                    "(SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " +
                    std::to_string(berger) + ")");
        }
        Sql("UPDATE Kassa SET KassaNrExp = '19', KassaTyp = 0");
        Sql("UPDATE Firma SET DVRNr = '0123456'");
        if (CDBData* firma = FindDBData(DBID_FIRMA))
            firma->MoveFirst();
        App().LoadCompanyCache();
        SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(keys)) << Messages();
        ASSERT_NE(Value("SELECT COUNT(*) FROM AbrmBGMZeile"), "0") << Messages();
        ui.ClearMessages();
    }
    // The selection of the run ticks everything and confirms.
    void ConfirmSelection(UINT nDialog = kMbgmSelection)
    {
        ui.OnDialog(nDialog, [this](CDialog& d) {
            m_selections.push_back(d.GetWindowText());
            ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            ui.Pump();
            ui.PressOK(d);
        });
    }
    std::vector<std::string> m_selections;
};

// Before 2019 nothing runs; an open month asks first (No ends the run); an
// export needs the DVR number.
TEST_F(MbgmRunTest, TheRunRefusesWhatItsPreconditionsDoNotAllow)
{
    SeedEmployee("1");
    const std::string file = App().GetGkkdfuTxtPath();

    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    Driver().SendCommand(kMbgmExportCommand);
    EXPECT_EQ(Messages(), std::string(kBefore2019) + "\n");
    ui.ClearMessages();

    SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
    ui.AnswerNextMessageBox(IDNO);
    Driver().SendCommand(kMbgmExportCommand);
    EXPECT_EQ(Messages(), std::string(kNotClosed) + "\n");
    ui.ClearMessages();

    ui.AnswerNextMessageBox(IDYES);
    Driver().SendCommand(kMbgmExportCommand);
    EXPECT_EQ(Messages(), std::string(kNotClosed) + "\n" + kMbgmNoDVR + "\n");
    EXPECT_FALSE(FileExists(file));
}

// The clerk's month: January paid, the mBGM exported from the menu (file
// written, lines marked); then the record of the employee is opened, the
// lock offers the cancellation, "Die &mBGM zuvor stornieren" sends it, and
// the record opens for editing. Cancelling the record keeps the
// cancellation marked: its file has gone out.
TEST_F(MbgmRunTest, TheExportWritesTheFileMarksTheLinesAndTheRecordDialogCancelsIt)
{
    PayJanuary();
    const std::string file = App().GetGkkdfuTxtPath();
    ConfirmSelection();
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    Driver().SendCommand(kMbgmExportCommand);
    ASSERT_TRUE(FileExists(file)) << Messages();
    EXPECT_EQ(m_selections, std::vector<std::string>{"mBGM exportieren"});

    const std::vector<std::string> lines = CrlfLines(ReadFile(file));
    const std::string lineCount = Value("SELECT COUNT(*) FROM AbrmBGMZeile");
    // Header, package header, the lines, package end, trailer.
    ASSERT_EQ(lines.size(), std::stoul(lineCount) + 4) << ReadFile(file);
    const std::string& header = lines[0];
    EXPECT_EQ(header.size(), 326u);
    EXPECT_EQ(header.substr(0, 9), "000000001");
    EXPECT_EQ(header.substr(11, 7), "0123456");
    EXPECT_EQ(header.substr(18, 2), "19");
    EXPECT_EQ(header.substr(22, 2), "MB");
    EXPECT_EQ(header.substr(24, 6), "000000");
    EXPECT_EQ(header.substr(149, 2), "02");
    EXPECT_EQ(header.substr(241, 5), "2.1  ");
    const std::string& package = lines[1];
    EXPECT_EQ(package.size(), 305u);
    EXPECT_EQ(package.substr(0, 9), "PS0000002");
    EXPECT_EQ(package.substr(20, 5), "Paket");
    EXPECT_EQ(package.substr(60, 10), "123456    ");
    EXPECT_EQ(package.substr(281, 6), "012026");
    EXPECT_EQ(package.substr(299, 6), "000001");
    const std::string& employee = lines[2];
    EXPECT_EQ(employee.size(), 326u);
    EXPECT_EQ(employee.substr(0, 2), "G1");
    EXPECT_EQ(employee.substr(20, 6), "mBGMTA");
    EXPECT_EQ(employee.substr(140, 10), "1234150585");
    EXPECT_EQ(employee.substr(150, 5), "Huber");
    EXPECT_EQ(employee.substr(220, 4), "Anna");
    const std::string& end = lines[lines.size() - 2];
    EXPECT_EQ(end.size(), 305u);
    EXPECT_EQ(end.substr(0, 2), "PE");
    EXPECT_EQ(end.substr(20, 40), package.substr(20, 40));
    EXPECT_EQ(end.substr(281, 24), package.substr(281, 24));
    const std::string& trailer = lines.back();
    EXPECT_EQ(trailer.size(), 326u);
    const std::string count = std::string(7 - std::to_string(lines.size()).size(), '0') + std::to_string(lines.size());
    EXPECT_EQ(trailer.substr(0, 9), "99" + count);
    for (size_t i = 3; i + 2 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].size() == 42u || lines[i].size() == 41u || lines[i].size() == 44u ||
                    lines[i].size() == 33u)
            << i << ": " << lines[i];

    // Every line of the record now points to the one message sent.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung WHERE StorniertAm IS NULL"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrmBGMZeile WHERE mBGMMeldungNr IS NULL"), "0");
    ui.ClearMessages();

    // The record is locked; cancelling it first sends the storno file and
    // opens the record for editing.
    std::string title;
    bool editable = false;
    ConfirmSelection();
    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        ui.Select(list, IDC_DB_LIST, 0);
        ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
            title = rec.GetWindowText();
            editable = rec.GetDlgItem(IDOK) != nullptr;
            ui.PressCancel(rec);
        });
        ui.AnswerNextTaskDialog(TaskDialogResult{6, 0, false});
        ui.AnswerNextMessageBox(IDYES);  // the file of the first export is overwritten
        ui.Click(list, IDC_DB_EDIT);
        ui.PressOK(list);
    });
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    EXPECT_EQ(m_selections, (std::vector<std::string>{"mBGM exportieren", "Storno-mBGM exportieren"})) << Messages();
    EXPECT_TRUE(editable) << title << Messages();
    const std::vector<std::string> storno = CrlfLines(ReadFile(file));
    ASSERT_EQ(storno.size(), 5u) << ReadFile(file);
    EXPECT_EQ(storno[2].substr(0, 2), "R1") << ReadFile(file) << Messages();
    EXPECT_EQ(storno[2].substr(20, 8), "StmBGMTA");
    EXPECT_EQ(storno[2].substr(60, 6), "mBGMTA");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung WHERE StorniertAm IS NOT NULL"), "1") << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMPaket WHERE Storno <> 0"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1");
}

// Deleting a reported record: "Die &mBGM stornieren und die Abrechnung
// danach löschen" sends the cancellation of that employee alone (the
// selection opens with the name in its search), then the record is deleted;
// the cancellation stays marked whether the clerk confirms the delete or not.
TEST_F(MbgmRunTest, DeletingAReportedRecordCancelsItsEmployeesMessageFirst)
{
    PayJanuary(true);
    const std::string file = App().GetGkkdfuTxtPath();
    ConfirmSelection();
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    Driver().SendCommand(kMbgmExportCommand);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung WHERE StorniertAm IS NULL"), "2") << Messages();
    ui.ClearMessages();
    const std::string huber = "SELECT COUNT(*) FROM Abrechnung JOIN EinAustritt USING (EinAustrittNr) JOIN "
                              "Dienstnehmer USING (DienstnehmerNr) WHERE Dienstnehmer.Nachname = 'Huber'";
    const std::string huberNr = Value("SELECT AbrechnungNr FROM Abrechnung JOIN EinAustritt USING (EinAustrittNr) "
                                      "JOIN Dienstnehmer USING (DienstnehmerNr) WHERE Dienstnehmer.Nachname = 'Huber'");
    const std::string cancelled = "SELECT COUNT(*) FROM mBGMMeldung WHERE StorniertAm IS NOT NULL";

    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Sql("UPDATE mBGMMeldung SET StorniertAm = NULL");
        std::filesystem::remove(file);
        std::string search;
        int shown = -1;
        ui.OnDialog(kMbgmSelection, [&](CDialog& d) {
            search = d.GetDlgItem(IDC_DB_SEARCH)->GetWindowText();
            shown = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount();
            ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            ui.Pump();
            ui.PressOK(d);
        });
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            CListCtrl& rows = *dynamic_cast<CListCtrl*>(list.GetDlgItem(IDC_DB_LIST));
            int row = 0;
            while (row < rows.GetItemCount() && std::to_string(rows.GetItemData(row)) != huberNr)
                ++row;
            ui.Select(list, IDC_DB_LIST, row);
            ui.AnswerNextTaskDialog(TaskDialogResult{6, 0, false});
            ui.AnswerNextMessageBox(confirm ? IDYES : IDNO);  // "Sind Sie sicher, ..."
            ui.Click(list, IDC_DB_DELETE);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        EXPECT_EQ(search, "Huber Anna") << Messages();
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(FileExists(file)) << Messages();
        EXPECT_EQ(Value(cancelled), "1") << Messages();
        EXPECT_EQ(Value(cancelled + " AND mBGMMeldungNr IN (SELECT mBGMMeldungNr FROM AbrmBGMZeile JOIN Abrechnung "
                                    "USING (AbrechnungNr) JOIN EinAustritt USING (EinAustrittNr) JOIN Dienstnehmer "
                                    "USING (DienstnehmerNr) WHERE Dienstnehmer.Nachname = 'Berger')"),
                  "0");
        EXPECT_EQ(Value(huber), confirm ? "0" : "1") << Messages();
        EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), confirm ? "1" : "2");
        ui.ClearMessages();
    }
}

// The storno command sends the cancellation of what was sent, without the
// question about the month close, and marks the message cancelled.
TEST_F(MbgmRunTest, TheStornoCommandCancelsWhatWasSent)
{
    PayJanuary();
    ConfirmSelection();
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    Driver().SendCommand(kMbgmExportCommand);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung"), "1") << Messages();
    ui.ClearMessages();

    ConfirmSelection();
    ui.AnswerNextMessageBox(IDYES);  // the file of the first export is overwritten
    Driver().SendCommand(kStornoExport);
    EXPECT_EQ(m_selections, (std::vector<std::string>{"mBGM exportieren", "Storno-mBGM exportieren"}));
    EXPECT_EQ(Messages().find(kNotClosed), std::string::npos) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung WHERE StorniertAm IS NOT NULL"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMPaket WHERE Storno <> 0"), "1");
}

// The printed list from the menu: per message the employee, its reference
// ("(noch nicht exportiert)" before the export) and its lines with their
// kinds; printing stores nothing.
TEST_F(MbgmRunTest, ThePrintedListShowsTheMessagesAndStoresNothing)
{
    PayJanuary();
    ConfirmSelection(kPrintSelection);
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    const std::string text =
        PrintToText({"D&ruck", "&Monatsauswertungen", "Monatliche Beitragsgrundlagenmeldung (mBGM)..."}, "print-mbgm",
                    true, std::string(kNotClosed) + "\n");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(m_selections, std::vector<std::string>{"mBGM drucken"});
    for (const char* present : {"Monatliche Beitragsgrundlagenmeldung (mBGM)", "Huber Anna", "(noch nicht exportiert)",
                                "SVNr: 1234 150585", "DN", "TA", "Gesamtsumme:"})
        EXPECT_NE(text.find(present), std::string::npos) << present << "\n" << text;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrmBGMZeile WHERE mBGMMeldungNr IS NOT NULL"), "0");
}

// The transfer list from the menu: Huber at the seeded insurer and Berger
// at a second one with another salary, January paid. The list prints one
// page per contribution account with its employee and the sum to transfer,
// which is the base and the contributions of the account's mBGM lines of
// the month to the cent; printing stores nothing. A month without records
// gives the no-data message and no file.
TEST_F(MbgmRunTest, TheTransferListGivesEachInsurerTheContributionsOfItsMbgmLines)
{
    const LONG kassa =
        InsertRecord(Db(), DBID_KASSA,
                     {{"Bezeichnung", "BKK Metall"}, {"Strasse", "Hafenstraße 4"}, {"PLZ", "4020"}, {"Ort", "Linz"}});
    const LONG konto =
        InsertRecord(Db(), DBID_KASSADGKONTO,
                     {{"Bezeichnung", "BKK Metall"}, {"DGKontoNr", "654321"}, {"KassaNr", std::to_string(kassa)}});
    PayJanuary(true, {{"KassaDGKontoNr", std::to_string(konto)}}, 245057);
    const std::vector<std::string> item{"D&ruck", "&Monatsauswertungen", "Überweisungsliste mBGM..."};
    ConfirmSelection(kListSelection);
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    const std::string file = PrintFromMenu(item, "mbgm-transfer.pdf", false, std::string(kNotClosed) + "\n");
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(m_selections, std::vector<std::string>{"Überweisungsliste mBGM drucken"});
    Screenshot(file, "print-mbgm-transfer");

    // One page per account with its insurer, its employee and the sum to
    // transfer.
    const std::vector<std::string> pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 2u) << PdfText(file);
    const struct {
        const char* account;
        const char* insurer;
        const char* employee;
        const char* other;
    } accounts[] = {
        {"123456", "ÖGK", "Huber Anna", "Berger Max"},
        {"654321", "BKK Metall", "Berger Max", "Huber Anna"},
    };
    for (const auto& a : accounts) {
        SCOPED_TRACE(a.account);
        const std::string heading = "Beitragskontonummer: " + std::string(a.account);
        const auto page = std::find_if(pages.begin(), pages.end(), [&heading](const std::string& p) {
            return p.find(heading) != std::string::npos;
        });
        ASSERT_NE(page, pages.end());
        // The account's mBGM lines of the month: the base (VB) and the
        // contributions (VP) that the list must show.
        const std::string lines = " FROM (AbrmBGMZeile AS Z INNER JOIN Abrechnung AS A ON Z.AbrechnungNr = "
                                  "A.AbrechnungNr) INNER JOIN KassaDGKonto AS K ON A.KassaDGKontoNr = "
                                  "K.KassaDGKontoNr WHERE A.Monat = '2026-01-01' AND K.DGKontoNr = '" +
                                  std::string(a.account) + "' AND Z.Satzart = ";
        const std::string base = Value("SELECT SUM(Z.VerrechbBetrag)" + lines + "'VB'");
        const std::string contributions = Value("SELECT SUM(Z.VerrechPosBetrag)" + lines + "'VP'");
        ASSERT_FALSE(base.empty() || contributions.empty());
        const long long cents = std::stoll(contributions);
        EXPECT_GT(cents, 0);
        const std::string row = std::string(a.employee) + " " + EuroText(std::stoll(base)) + " " + EuroText(cents);
        for (const std::string& present : {std::string(a.insurer), row, "Summe zu überweisen: " + EuroText(cents)})
            EXPECT_NE(page->find(present), std::string::npos) << present << "\n" << *page;
        EXPECT_EQ(page->find(a.other), std::string::npos) << *page;
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMMeldung"), "0");

    // February has no records.
    ui.ClearMessages();
    std::filesystem::remove(file);
    SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 2, 1));
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    ASSERT_TRUE(Driver().ChooseMenuItem(item)) << Messages();
    Driver().Pump();
    EXPECT_EQ(Messages(), std::string(kNotClosed) + "\nEs sind keine Daten für diesen Bericht vorhanden!\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
