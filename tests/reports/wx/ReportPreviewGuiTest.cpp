// The print preview on the real toolkit: a two-page list of accounts (the
// cost-centre list's layout over the accounts table) opens in its window,
// is paged to page 2 by the tool bar's button and saved as a screenshot;
// printing from the preview to a file gives the pages of the direct run.
// The print and file dialogs answer as a user choosing "print to file"; in
// the last tests the user does so in the toolkit's own print dialog, the
// last of them on the payslip of a month of the running program. The quick
// print of the running program shows its printouts' previews one after the
// other, as the user closes them.
#include "app/QDLohnApp.h"
#include "document/MainDoc.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/FrameWnd.h"
#include "db/TableIds.h"
#include "reports/DBPreviewView.h"
#include "reports/DBReportDlg.h"
#include "reports/DBReport.h"
#include "reports/DBView.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr WORD kCostCentreList = 65238;

// The wx host with the print and file dialogs answered: print to a file,
// the next of the given paths.
class CPrintToFileHost : public CWxHost {
public:
    std::deque<std::string> files;

    bool PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault) override
    {
        if (bReturnDefault)
            return CWxHost::PrintDialog(owner, data, true);
        data.bPrintToFile = true;
        data.printerName = "PDF";
        return true;
    }
    std::optional<std::string> PromptFileName(CWnd*, const FileDialogDesc&) override
    {
        if (files.empty())
            return std::nullopt;
        std::string file = files.front();
        files.pop_front();
        return file;
    }
};

class CAccountsView : public CDBView {
public:
    CAccountsView(CDBDatabase& db, CDocument* document, BOOL preview) : CDBView(document), m_db(db), m_preview(preview)
    {
    }
    BOOL UsePrintPreview(WORD) override { return m_preview; }
    CDBDatabase* GetReportDatabase(WORD) override { return &m_db; }
    WORD GetDataId(WORD) override { return DBID_FIBUKONTO; }
    BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest) override
    {
        if (std::string(pRequest->pszFieldName) != "Firma")
            return FALSE;
        pRequest->SetValue(new CText(std::string("Muster GmbH")));
        return TRUE;
    }

private:
    CDBDatabase& m_db;
    BOOL m_preview;
};

class ReportPreviewOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        SetHost(nullptr);
        auto scripted = std::make_unique<CPrintToFileHost>();
        printHost = scripted.get();
        host = std::move(scripted);
        SetHost(host.get());
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        // Accounts enough for two pages.
        for (int i = 0; i < 60; ++i)
            ASSERT_TRUE(db.ExecuteSQL("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('9" + std::to_string(100 + i) +
                                      "', 'Konto " + std::to_string(i) + "')"));
    }
    void TearDown() override
    {
        db.Close();
        CWxTest::TearDown();
    }

    CTempFolder home;
    CDBDatabase db;
    CDocument document;
    std::string path;
    CPrintToFileHost* printHost = nullptr;
};

// A user in the toolkit's print dialog: picks the printer "Print to File",
// names the file in the file chooser the "File" button opens, and presses
// "Print" (clicking where they stand in the dialog's window).
// The script for bash, with the file in $FILE.
constexpr const char* kChooseFileInThePrintDialog = R"(
set -e
find() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
w=$(find '^(Print|Drucken)$'); [ -n "$w" ] || exit 2
eval $(xdotool getwindowgeometry --shell $w); PX=$X; PY=$Y; PW=$WIDTH; PH=$HEIGHT
click() { xdotool windowraise $w; sleep 0.2; xdotool mousemove $1 $2 click 1; }
click $((PX+83)) $((PY+65)); sleep 0.5
click $((PX+165)) $((PY+256))
f=$(find '^(Select a filename|Dateinamen? auswählen)$'); [ -n "$f" ] || exit 3
sleep 0.5
eval $(xdotool getwindowgeometry --shell $f)
xdotool windowraise $f; xdotool mousemove $((X+WIDTH/2)) $((Y+15)); timeout 10 xdotool windowfocus --sync $f || true
xdotool key ctrl+a; xdotool type --delay 10 "$FILE"
sleep 0.3; xdotool key Return; sleep 0.5
# A busy machine closes the file chooser late: "Print" only after it is gone.
for i in $(seq 50); do xdotool search --onlyvisible --name '^(Select a filename|Dateinamen? auswählen)$' >/dev/null 2>&1 || break; sleep 0.2; done
click $((PX+PW-60)) $((PY+PH-30))
)";

// "Drucken..." of the preview, with the user in the toolkit's print dialog
// choosing the file; what went wrong, empty when nothing did.
std::string PrintFromPreviewIntoFile(CWxHost& host, CDBPreviewView& preview, const std::string& file)
{
    ::setenv("FILE", file.c_str(), 1);
    ::setenv("ZIRBO_PRINT_USER", kChooseFileInThePrintDialog, 1);
    int driven = -1;
    std::thread user([&] { driven = std::system("bash -c \"$ZIRBO_PRINT_USER\""); });
    const bool pressed = CWxDriver(host).UserPreviewCommand(preview, AFX_ID_PREVIEW_PRINT);
    user.join();
    if (!pressed)
        return "Drucken... der Vorschau nicht gedrückt";
    if (driven != 0)
        return "Druckdialog nicht bedient (" + std::to_string(driven) + ")";
    // The toolkit hands the job to its file printer once the dialog has
    // gone, and a busy machine writes the file a little later.
    for (int i = 0; i < 100 && !std::filesystem::exists(file); ++i) {
        CWxDriver(host).Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::string();
}

TEST_F(ReportPreviewOnWx, PreviewPagedToPageTwoAndPrintedToAFile)
{
    const std::string direct = home.File("direkt.prn");
    const std::string fromPreview = home.File("vorschau.prn");
    {
        CAccountsView view(db, &document, FALSE);
        printHost->files.push_back(direct);
        ASSERT_TRUE(view.RunReport(kCostCentreList, 0, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE));
    }
    ASSERT_TRUE(std::filesystem::exists(direct));

    CAccountsView view(db, &document, TRUE);
    ASSERT_TRUE(view.RunReport(kCostCentreList, 0, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE));
    CDBPreviewView* preview = view.GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(Wx().HasPreviewWindow(*preview));
    Wx().Pump();
    EXPECT_EQ(Wx().PreviewStatusText(*preview), "Seite 1 von 2");
    EXPECT_FALSE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_PREV));  // disabled on page 1
    ASSERT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetPage(), 2);
    EXPECT_EQ(Wx().PreviewStatusText(*preview), "Seite 2 von 2");
    EXPECT_TRUE(Wx().SavePreviewScreenshot(*preview, Screenshot("report-preview-page2.png")));

    printHost->files.push_back(fromPreview);
    ASSERT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_PRINT));
    EXPECT_FALSE(Wx().HasPreviewWindow(*preview));
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    const std::string pages = PdfBoxes(direct);
    ASSERT_NE(pages.find("<page"), std::string::npos);
    EXPECT_EQ(PdfBoxes(fromPreview), pages);
}

// "Drucken..." of the preview that the user cancels (no file named for the
// print into a file) leaves the preview with its report as it was; the print
// that starts closes it. The document's title, which names the print job
// while the run lasts, is the database's again once the run is over, closed
// or printed.
TEST_F(ReportPreviewOnWx, ACancelledPrintKeepsThePreviewAndTheTitleComesBack)
{
    document.SetTitle("Firma.zirbo");
    const std::string file = home.File("vorschau.prn");
    {
        CAccountsView view(db, &document, TRUE);
        ASSERT_TRUE(view.RunReport(kCostCentreList, 0, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE));
        ASSERT_NE(view.GetPreview(), nullptr);
        EXPECT_NE(document.GetTitle(), "Firma.zirbo");
        ASSERT_TRUE(Wx().UserPreviewCommand(*view.GetPreview(), AFX_ID_PREVIEW_CLOSE));
        EXPECT_EQ(document.GetTitle(), "Firma.zirbo");
    }
    CAccountsView view(db, &document, TRUE);
    ASSERT_TRUE(view.RunReport(kCostCentreList, 0, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE));
    CDBPreviewView* preview = view.GetPreview();
    ASSERT_NE(preview, nullptr);
    Wx().Pump();
    ASSERT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_PRINT));
    EXPECT_TRUE(Wx().HasPreviewWindow(*preview));
    EXPECT_NE(view.GetCurrentReport(), nullptr);
    EXPECT_FALSE(preview->IsPrintPressed());
    ASSERT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(Wx().PreviewStatusText(*preview), "Seite 2 von 2");

    printHost->files.push_back(file);
    ASSERT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_PRINT));
    EXPECT_FALSE(Wx().HasPreviewWindow(*preview));
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    EXPECT_EQ(document.GetTitle(), "Firma.zirbo");
}

// "Drucken..." of the preview shows the toolkit's print dialog; printing to
// a file there writes the pages, text included, into the file the user
// named, and the report is gone afterwards.
TEST_F(ReportPreviewOnWx, PrintingToAFileInTheToolkitsDialogWritesTheFile)
{
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool fehlt: Der Test bedient den Druckdialog damit";
    SetHost(nullptr);
    host.reset();
    host = std::make_unique<CWxHost>();
    SetHost(host.get());
    const std::string file = home.File("Kostenstellen ä.pdf");

    CAccountsView view(db, &document, TRUE);
    ASSERT_TRUE(view.RunReport(kCostCentreList, 0, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE));
    CDBPreviewView* preview = view.GetPreview();
    ASSERT_NE(preview, nullptr);
    Wx().Pump();
    ASSERT_EQ(PrintFromPreviewIntoFile(*host, *preview, file), "");
    EXPECT_FALSE(Wx().HasPreviewWindow(*preview));
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    const std::string text = CommandOutput("pdftotext '" + file + "' -");
    EXPECT_NE(text.find("Muster GmbH"), std::string::npos) << text;
    EXPECT_NE(text.find("Konto 59"), std::string::npos) << text;
}

// The wx host of a clerk who answers every question of the program with
// Yes (OK where there is no Yes).
class CYesHost : public CWxHost {
public:
    int MessageBox(CWnd*, const std::string& text, const std::string&, UINT type, UINT) override
    {
        messages += text + "\n";
        const UINT buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    std::string messages;
};

// The test's wx host becomes a clerk who answers Yes.
CYesHost* UseClerkWhoSaysYes(std::unique_ptr<CWxHost>& host)
{
    SetHost(nullptr);
    host.reset();
    auto yes = std::make_unique<CYesHost>();
    CYesHost* clerk = yes.get();
    host = std::move(yes);
    SetHost(host.get());
    return clerk;
}

// An employee with the salary 3000,00 as automatic line of every month, in
// the program's file; the key of her employment.
LONG SeedSalariedEmployee(const std::string& path)
{
    CDBDatabase db;
    EXPECT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    const auto n = [](LONG v) { return std::to_string(v); };
    const LONG gemeinde =
        InsertRecord(db, DBID_GEMEINDE,
                     {{"Bezeichnung", "Innsbruck"}, {"Bundesland", n(LohnCalcTest::BUNDESLAND_TIROL)}});
    const LONG betrieb = InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", n(gemeinde)}});
    const LONG kassa = InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
    const LONG konto = InsertRecord(db, DBID_KASSADGKONTO,
                                    {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}, {"KassaNr", n(kassa)}});
    const LONG gehalt = InsertRecord(db, DBID_LOHNART,
                                     {{"Nr", "9100"},
                                      {"Bezeichnung", "Gehalt"},
                                      {"SV", "1"},
                                      {"LSt", "1"},
                                      {"Brutto", "J"},
                                      {"DB", "J"},
                                      {"DZ", "J"},
                                      {"KommSt", "J"},
                                      {"J6", "J"},
                                      {"SZAliquot", "1"}});
    const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                 {{"Nr", "7"},
                                  {"Nachname", "Huber"},
                                  {"Vorname", "Anna"},
                                  {"Geburtsdatum", "15.05.1985"},
                                  {"BetriebNr", n(betrieb)},
                                  {"GemeindeArbeitsstaetteNr", n(gemeinde)},
                                  {"KassaDGKontoNr", n(konto)},
                                  {"Beschaeftigungsgruppe", n(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                  {"SVGruppe", n(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                  {"Angestellter", "1"},
                                  {"LStTyp", "0"},
                                  {"AutoAbrechnung", "J"}});
    TRecordValues salary = {{"DienstnehmerNr", n(dn)}, {"LohnartNr", n(gehalt)}, {"Betrag", "3000,00"}};
    for (const char* month : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        salary.push_back({month, "J"});
    InsertRecord(db, DBID_AUTOLOHNART, salary);
    const LONG einAustritt =
        InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", n(dn)}, {"Eintritt", "01.03.2015"}, {"Gesetz", "2"}});
    db.Close();
    return einAustritt;
}

// The payslips of the month paid by the automatic payroll, from the menu
// "Druck" into the preview; its "Drucken..." shows the toolkit's print
// dialog, and printing into a file there writes the payslip with its net
// pay.
TEST_F(ReportPreviewOnWx, ThePayslipPrintedIntoAFileInTheToolkitsDialogHoldsTheNetPay)
{
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0)
        << "xdotool fehlt: Der Test bedient den Druckdialog damit";
    CYesHost* clerk = UseClerkWhoSaysYes(host);
    const std::string file = home.File("Auszahlungsnachweis.pdf");
    CProgramRun program;
    program.SetViewMaker(MakeMainView);
    const LONG einAustritt = SeedSalariedEmployee(program.DatabasePath());
    std::string netto;
    const int exitCode = program.Run([](CWnd&) {},
                                     [&](CMainDoc* doc, CWnd& frame) {
                                         ASSERT_TRUE(doc && doc->IsDatabaseOpen());
                                         ASSERT_TRUE(AbrechnenAlle({-1 - einAustritt})) << clerk->messages;
                                         CDaoRecordset rs(doc->GetDatabase());
                                         rs.Open(dbOpenSnapshot, "SELECT Netto FROM Abrechnung");
                                         ASSERT_FALSE(rs.IsEOF());
                                         netto = EuroText(std::stoll(rs.GetFieldValue(0).AsText()));
                                         rs.Close();
                                         frame.SendMessage(WM_COMMAND, ID_AUSZAHLUNGSNACHWEIS);
                                         Wx().Pump();
                                         CDBPreviewView* preview = GetMainView()->GetPreview();
                                         ASSERT_TRUE(preview && Wx().HasPreviewWindow(*preview)) << clerk->messages;
                                         EXPECT_EQ(PrintFromPreviewIntoFile(*host, *preview, file), "");
                                         frame.PostMessage(WM_CLOSE);
                                     });
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(file)) << clerk->messages;
    const std::string text = CommandOutput("pdftotext '" + file + "' -");
    EXPECT_NE(text.find("Auszahlungsnachweis"), std::string::npos) << text;
    EXPECT_NE(text.find("Anna Huber"), std::string::npos) << text;
    ASSERT_FALSE(netto.empty());
    EXPECT_NE(text.find(netto), std::string::npos) << netto << "\n" << text;
}

// The quick print of two lists with the preview on: the user picks them in
// the dialog and closes each preview in its window; the second list shows
// only after the first preview was closed, and the command returns once
// both are over.
TEST_F(ReportPreviewOnWx, TheQuickPrintShowsEachPreviewAfterTheOneBeforeWasClosed)
{
    CYesHost* clerk = UseClerkWhoSaysYes(host);
    CProgramRun program;
    program.SetViewMaker(MakeMainView);
    SeedSalariedEmployee(program.DatabasePath());
    std::vector<WORD> shown;
    bool returned = false;
    const int exitCode =
        program.Run([](CWnd&) {},
                    [&](CMainDoc* doc, CWnd& frame) {
                        ASSERT_TRUE(doc && doc->IsDatabaseOpen());
                        // The user, from a timer of a window of the test: in the dialog,
                        // then in each preview as it comes up.
                        CTestFrame user;
                        ASSERT_TRUE(user.Create("Benutzer", CRect(0, 0, 10, 10)));
                        bool chosen = false;
                        bool acting = false;  // the user's acts pump the messages: no second tick meanwhile
                        WORD seen = 0;
                        user.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
                            if (acting)
                                return 0;
                            CDialog* modal = CMessageQueue::Get().GetTopModal();
                            if (!chosen) {
                                if (!modal || modal->GetTemplateId() != IDD_SCHNELLDRUCK || !Wx().HasWidget(*modal))
                                    return 0;
                                EXPECT_TRUE(Wx().UserType(*modal->GetDlgItem(IDC_DB_SEARCH), "10500,10600"));
                                EXPECT_TRUE(Wx().UserClick(*modal->GetDlgItem(IDC_SCHNELLDRUCK_ALLE)));
                                chosen = true;
                                EXPECT_TRUE(Wx().UserClick(*modal->GetDlgItem(IDC_SCHNELLDRUCK_DRUCKEN)));
                                return 0;
                            }
                            CMainView* view = GetMainView();
                            CDBPreviewView* preview = view ? view->GetPreview() : nullptr;
                            if (!preview || !preview->IsOpen() || !Wx().HasPreviewWindow(*preview))
                                return 0;
                            // The user looks at a preview a moment after it came up.
                            const WORD command = view->GetCurrentReport() ? view->GetCurrentReport()->GetSubId() : 0;
                            if (command != seen) {
                                seen = command;
                                return 0;
                            }
                            shown.push_back(command);
                            EXPECT_FALSE(returned);
                            acting = true;
                            // (A picture of the screen taken by the toolkit shows the first
                            // preview again in place of the second: only the first is kept.)
                            if (shown.size() == 1) {
                                EXPECT_TRUE(Wx().SavePreviewScreenshot(*preview,
                                                                       Screenshot("schnelldruck-vorschau.png")));
                            }
                            EXPECT_TRUE(Wx().UserPreviewCommand(*preview, AFX_ID_PREVIEW_CLOSE));
                            acting = false;
                            if (shown.size() == 2)
                                user.KillTimer(1);
                            return 0;
                        });
                        user.SetTimer(1, 100);
                        frame.SendMessage(WM_COMMAND, ID_SCHNELLDRUCK);
                        returned = true;
                        user.DestroyWindow();
                        EXPECT_FALSE(GetMainView()->IsReportRunning());
                        frame.PostMessage(WM_CLOSE);
                    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown, (std::vector<WORD>{40421, 40443})) << clerk->messages;
}

// The wage slips of a paid year offered for the export to the tax office:
// the selection lists the slip with its period, and every column, the
// period's end among them, shows its text whole.
TEST_F(ReportPreviewOnWx, TheWageSlipSelectionShowsThePeriodsWhole)
{
    CYesHost* clerk = UseClerkWhoSaysYes(host);
    CProgramRun program;
    program.SetViewMaker(MakeMainView);
    const LONG einAustritt = SeedSalariedEmployee(program.DatabasePath());
    {
        CDBDatabase firm;
        ASSERT_TRUE(firm.OpenDatabase(program.DatabasePath(), kFixturePassword, FALSE));
        ASSERT_TRUE(firm.ExecuteSQL("UPDATE Firma SET DVRNr = '0123456', FANr = '81', FASteuerNr = '1234567'"));
        // She leaves at the year's end: the slip's period ends with her employment.
        ASSERT_TRUE(firm.ExecuteSQL("UPDATE EinAustritt SET Austritt = '2026-12-31'"));
        firm.Close();
    }
    std::vector<std::string> ends;
    const int exitCode =
        program.Run([](CWnd&) {},
                    [&](CMainDoc* doc, CWnd& frame) {
                        ASSERT_TRUE(doc && doc->IsDatabaseOpen());
                        CQDLohnApp* app = GetQDLohnApp();
                        app->SetMonthCloseBoundary(CDateTime(2026, 12, 1));
                        app->SetCurrentPeriod(CDateTime(2026, 12, 1));
                        ASSERT_TRUE(AbrechnenAlle({-1 - einAustritt})) << clerk->messages;
                        CTestFrame user;
                        ASSERT_TRUE(user.Create("Benutzer", CRect(0, 0, 10, 10)));
                        user.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
                            CDialog* modal = CMessageQueue::Get().GetTopModal();
                            if (!modal || modal->GetTemplateId() != IDD_EXPORT_SELECTION_WIDE ||
                                !Wx().HasWidget(*modal))
                                return 0;
                            user.KillTimer(1);
                            EXPECT_EQ(modal->GetWindowText(), "Lohnzettel FA exportieren – Jahr 2026");
                            auto* list = dynamic_cast<CListCtrl*>(modal->GetDlgItem(IDC_DB_LIST));
                            for (int i = 0; list && i < list->GetItemCount(); ++i)
                                ends.push_back(list->GetItemText(i, 4));
                            EXPECT_TRUE(Wx().SaveScreenshot(*modal, Screenshot("lohnzettel-fa-auswahl.png")));
                            EXPECT_EQ(Joined(CheckDialogLayout(*modal)), "");
                            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(*modal)), "");
                            Wx().UserClick(*modal->GetDlgItem(IDCANCEL));
                            return 0;
                        });
                        user.SetTimer(1, 100);
                        frame.SendMessage(WM_COMMAND, ID_LOHNZETTEL_FINANZ);
                        user.DestroyWindow();
                        frame.PostMessage(WM_CLOSE);
                    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ends, (std::vector<std::string>{"31.12.2026"})) << clerk->messages;
}

}  // namespace
