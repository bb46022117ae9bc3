// The long runs of the program on the real toolkit (the wx host, its main
// window on the X server of the run) against the same runs headless, for an
// employer of ZIRBO_BENCH_DIENSTNEHMER employees (default 10,000): the
// automatic payroll of a month, the open of a file whose check after the
// open recalculates every payroll record, the month close, the mBGM export
// and the backup. Each run starts the program on a copy of the same file,
// with its document, main view and main window, once with the toolkit and
// once headless, the two taking turns; the message boxes and task dialogs
// of a run are answered by the same script on both sides (the bench has no
// user), everything else the program shows goes to the toolkit. The closing
// table shows the toolkit's CPU time over the headless run's (goal: at most
// 1.2, what the screen may cost a run) and the wall times beside them. What
// the screen costs is a few hundredths of a run, less than a busy machine
// moves one turn against the next: each row takes five pairs, and every
// second pair runs headless first, so that neither side always follows the
// other.
//
// ZIRBO_BENCH_SEITE=toolkit (or headless) runs the turns of one side only
// and writes no row: an instruction count of the process (perf stat) at two
// sizes then gives that side's cost per employee.
//
// Needs a display: `make bench` runs the bench programs under Xvfb.
#include "tests/support/BenchProgram.h"

#include "forms/WndDBExt.h"
#include "payroll/FollowUpServices.h"
#include "payroll/Monatsabschluss.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/wx/WxHost.h"
#include "reports/DBReportDlg.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/FollowUpServicesOff.h"
#include "tests/support/wx/WxDriver.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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
    return BenchFolder("toolkit-bench");
}

// The toolkit once for the process; false without a display.
bool Toolkit()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "bench_toolkit";
        static char* argv[] = {name, nullptr};
        UseOwnDesktopFolders();
        ::setenv("GSETTINGS_BACKEND", "memory", 0);
        return std::getenv("DISPLAY") && WxInitialize(argc, argv);
    }();
    return ready;
}

// The wx host with the bench's script for the message boxes, task dialogs
// and modal dialogs of a run (the selection list of an export); every other
// window, text and paint goes to the toolkit.
class CScriptedWxHost : public CWxHost {
public:
    explicit CScriptedWxHost(CHeadlessHost& script) : m_script(script) {}
    INT_PTR RunModal(CDialog& dlg) override { return m_script.RunModal(dlg); }
    void EndModal(CDialog& dlg, INT_PTR result) override { m_script.EndModal(dlg, result); }
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId) override
    {
        return m_script.MessageBox(owner, text, caption, type, helpId);
    }
    TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) override
    {
        return m_script.TaskDialog(owner, request);
    }

private:
    CHeadlessHost& m_script;
};

// The program on a file, on the toolkit or headless: started with the file
// named, its main window up (on the screen, with the toolkit) and the file
// open.
class CSide {
public:
    CSide(bool bToolkit, const std::string& path)
    {
        if (bToolkit) {
            m_wx = std::make_unique<CScriptedWxHost>(ui.Host());
            SetHost(m_wx.get());
        }
        RegisterFollowUpServices();
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        m_pTemplate = docTemplate.get();
        m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        fs::create_directories(m_app->DataFolder());
        if (!path.empty())
            m_app->SetArguments({path});
        if (!m_app->Start())
            throw std::runtime_error("the program did not start");
        Pump();
        for (int i = 0; m_wx && i < 200 && !(AfxGetMainWnd() && CWxDriver(*m_wx).WidgetShown(*AfxGetMainWnd())); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Pump();
        }
        if (!path.empty() && !Doc().IsDatabaseOpen())
            throw std::runtime_error("the file did not open: " + ui.LastMessage());
    }
    ~CSide()
    {
        m_app->Stop();
        m_app.reset();
        UnregisterFollowUpServices();
        SetHost(&ui.Host());
        m_wx.reset();
    }
    CSide(const CSide&) = delete;
    CSide& operator=(const CSide&) = delete;

    void Pump()
    {
        if (m_wx)
            CWxDriver(*m_wx).Pump();
        else
            m_app->Pump();
    }
    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }
    CAppDriver& App() { return *m_app; }
    void Period(int month, int firstOpen)
    {
        m_app->App().SetMonthCloseBoundary(CDateTime(2026, firstOpen, 1));
        m_app->App().SetCurrentPeriod(CDateTime(2026, month, 1));
    }

    CHeadlessDriver ui;

private:
    std::unique_ptr<CScriptedWxHost> m_wx;
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
};

// The employer with every employee's salary as automatic wage type, none
// paid yet.
const std::string& Employer()
{
    static std::string path;
    if (path.empty()) {
        path = (Folder() / "Arbeitgeber.zirbo").string();
        BenchSeedEmployer(path, 0, false);
    }
    return path;
}

// The employer with January paid for everyone by the program (the first
// turn of the payroll leaves its file here).
std::string g_paid;

std::string Copy(const std::string& from, const std::string& name)
{
    return BenchCopy(from, Folder(), name);
}

std::vector<LONG> Employments(const std::string& path)
{
    std::vector<LONG> keys;
    CBareConnection db(path, true);
    sqlite3_stmt* stmt = db.Prepare("SELECT EinAustrittNr FROM EinAustritt ORDER BY EinAustrittNr");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        keys.push_back(static_cast<LONG>(-1 - sqlite3_column_int64(stmt, 0)));
    sqlite3_finalize(stmt);
    return keys;
}

// ---- the runs: each on a copy of its file, the part after the start timed

TBenchZeit Payroll(bool bToolkit, int turn)
{
    const std::string path = Copy(Employer(), "Lauf" + N(turn) + (bToolkit ? "w" : "h") + ".zirbo");
    const std::vector<LONG> keys = Employments(path);
    TBenchZeit zeit;
    {
        CSide side(bToolkit, path);
        side.Period(1, 1);
        side.ui.AnswerNextMessageBox(IDYES);
        const CBenchUhr uhr;
        const BOOL ok = AbrechnenAlle(keys);
        zeit = uhr.Stop();
        if (!ok)
            throw std::runtime_error("the payroll failed: " + side.ui.LastMessage());
    }
    if (g_paid.empty())
        g_paid = Copy(path, "Bezahlt.zirbo");
    fs::remove(path);
    return zeit;
}

// The file of the paid month whose company asks for the housing-contribution
// correction: the check after the open recalculates every record.
TBenchZeit Recalculation(bool bToolkit, int turn)
{
    const std::string path = Copy(g_paid, "Offen" + N(turn) + (bToolkit ? "w" : "h") + ".zirbo");
    {
        CBareConnection db(path);
        db.Exec("UPDATE Firma SET WFKorrekturErledigt = 0");
    }
    TBenchZeit zeit;
    {
        CSide side(bToolkit, "");
        const CBenchUhr uhr;
        const BOOL ok = side.Doc().OpenDatabase(path);
        zeit = uhr.Stop();
        if (!ok)
            throw std::runtime_error("the open failed: " + side.ui.LastMessage());
    }
    if (CBareConnection(path, true).Number("SELECT WFKorrekturErledigt FROM Firma") == 0)
        throw std::runtime_error("the open left the correction undone");
    fs::remove(path);
    return zeit;
}

TBenchZeit MonthClose(bool bToolkit, int turn)
{
    const std::string path = Copy(g_paid, "Abschluss" + N(turn) + (bToolkit ? "w" : "h") + ".zirbo");
    TBenchZeit zeit;
    {
        CSide side(bToolkit, path);
        side.Period(1, 1);
        const CBenchUhr uhr;
        const BOOL ok = DoMonatsabschluss(CDateTime(2026, 1, 1), FALSE);
        zeit = uhr.Stop();
        if (!ok)
            throw std::runtime_error("the month close failed: " + side.ui.LastMessage());
    }
    fs::remove(path);
    return zeit;
}

TBenchZeit MbgmExport(bool bToolkit, int turn)
{
    const std::string path = Copy(g_paid, "Export" + N(turn) + (bToolkit ? "w" : "h") + ".zirbo");
    {
        CBareConnection db(path);
        db.Exec("UPDATE Firma SET DVRNr = '0123456'");
    }
    TBenchZeit zeit;
    {
        CSide side(bToolkit, path);
        side.App().App().LoadCompanyCache();
        side.Period(1, 2);
        side.ui.OnDialog(IDD_EXPORT_SELECTION_MBGM, [&side](CDialog& d) {
            side.ui.Click(d, IDC_DB_MARK_ALL);
            side.ui.PressOK(d);
        });
        side.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
        const std::string file = side.App().App().GetGkkdfuTxtPath();
        const CBenchUhr uhr;
        side.App().SendCommand(ID_MBGM);
        zeit = uhr.Stop();
        if (!fs::exists(file))
            throw std::runtime_error("the mBGM export wrote no file: " + side.ui.LastMessage());
    }
    fs::remove(path);
    return zeit;
}

TBenchZeit Backup(bool bToolkit, int turn)
{
    const std::string path = Copy(g_paid, "Sicherung" + N(turn) + (bToolkit ? "w" : "h") + ".zirbo");
    const std::string target = (Folder() / ("Sicherung" + N(turn) + (bToolkit ? "w" : "h") + ".zip")).string();
    TBenchZeit zeit;
    {
        CSide side(bToolkit, path);
        const CBenchUhr uhr;
        const BOOL ok = side.Doc().BackupDatabase(target, TRUE);  // quiet: no follow-up question
        zeit = uhr.Stop();
        if (!ok)
            throw std::runtime_error("the backup failed: " + side.ui.LastMessage());
    }
    fs::remove(path);
    fs::remove(target);
    return zeit;
}

// The one side ZIRBO_BENCH_SEITE asks for: 't' (toolkit), 'h' (headless),
// 0 for both.
char OnlySide()
{
    const char* side = std::getenv("ZIRBO_BENCH_SEITE");
    return side && (*side == 't' || *side == 'h') ? *side : 0;
}

// The run's pairs: toolkit and headless, then headless and toolkit, ...
void Compare(benchmark::State& state, const char* what, TBenchZeit (*run)(bool, int))
{
    if (!Toolkit()) {
        state.SkipWithError("no display (DISPLAY) for the toolkit");
        return;
    }
    CBenchTimes turns;
    try {
        Employer();
        if (g_paid.empty())
            Payroll(false, 99);
        const char only = OnlySide();
        for (auto _ : state)
            for (int turn = 0; turn < kTurns; ++turn) {
                if (only) {
                    run(only == 't', turn);
                } else if (turn % 2 == 0) {
                    turns.Take([&] { return run(true, turn); }, [&] { return run(false, turn); });
                } else {
                    const TBenchZeit headless = run(false, turn);
                    turns.Add(run(true, turn), headless);
                }
            }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (OnlySide())
        return;
    state.SetLabel("turns in ms, toolkit/headless: " + turns.Text());
    BenchTableRows(std::string(what) + " of " + N(BenchEmployees()) + " employees on the toolkit (bare: headless)",
                   turns, "<= 1.2x");
}

void BM_PayrollOnToolkit(benchmark::State& state)
{
    Compare(state, "automatic payroll", Payroll);
}
void BM_RecalculationOnToolkit(benchmark::State& state)
{
    Compare(state, "open with the recalculation of every record", Recalculation);
}
void BM_MonthCloseOnToolkit(benchmark::State& state)
{
    Compare(state, "month close", MonthClose);
}
void BM_MbgmExportOnToolkit(benchmark::State& state)
{
    Compare(state, "mBGM export", MbgmExport);
}
void BM_BackupOnToolkit(benchmark::State& state)
{
    Compare(state, "backup", Backup);
}

}  // namespace

BENCHMARK(BM_PayrollOnToolkit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationOnToolkit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthCloseOnToolkit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MbgmExportOnToolkit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupOnToolkit)->Iterations(1)->Unit(benchmark::kMillisecond);
