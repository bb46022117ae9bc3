// The export run through a view that records its hooks: their order, the
// file and its protocol copy, and every way a run ends without a file.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "platform/locale/CodePage.h"
#include "platform/ui/HeadlessHost.h"
#include "reports/DBExport.h"
#include "reports/DBView.h"
#include "reports/ExportLayout.h"
#include "reports/ReportFieldRequest.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/reports/ReportText.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Simple tab-separated booking vouchers: one line of 124 characters per row
// (date, number, text, two accounts, debit/credit, amount, month).
constexpr WORD kVoucherLayout = 65394;
constexpr WORD kExportId = 65394;
constexpr WORD kCommandId = 41700;

// A view that exports the accounts table with the voucher layout and
// records every hook it is asked.
class CRecordingExportView : public CDBView {
public:
    CRecordingExportView(CDBDatabase& db, CDocument* document, std::string target, std::string protocol)
        : CDBView(document), target(std::move(target)), protocol(std::move(protocol)), m_db(db)
    {
    }

    std::vector<std::string> hooks;
    std::string target;
    std::string protocol;
    BOOL targetGiven = TRUE;
    BOOL protocolCopy = TRUE;
    BOOL allowEmpty = FALSE;
    BOOL append = FALSE;
    BOOL prepared = TRUE;
    WORD layoutId = kVoucherLayout;
    bool storeContext = true;
    int released = 0;
    // What OnExportFinished was told, and what the view saw then.
    struct Finished {
        BOOL success = FALSE;
        std::string path;
        BOOL protocolResult = FALSE;
        std::string copy;
        std::string message;
        bool exportRunning = false;
        bool requestHasData = false;
    };
    std::vector<Finished> finished;

    BOOL GetExportTarget(int nKind, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                         BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty) override
    {
        hooks.push_back("GetExportTarget " + std::to_string(nKind));
        if (!targetGiven)
            return FALSE;
        strPath = target;
        strProtocolFolder = protocolCopy ? protocol : std::string();
        bAppend = append;
        bConfirmOverwrite = FALSE;
        bProtocolCopy = protocolCopy;
        bAllowEmpty = allowEmpty;
        return TRUE;
    }
    void OnExportFinished(int, BOOL bSuccess, const std::string& strPath, const std::string&, BOOL bProtocolResult,
                          const std::string& strCopyName, const std::string& strMessage, WORD nExportId,
                          REPORTFIELDREQUEST* pRequest) override
    {
        hooks.push_back(std::string("OnExportFinished ") + (bSuccess ? "TRUE" : "FALSE"));
        EXPECT_EQ(nExportId, kExportId);
        finished.push_back({bSuccess, strPath, bProtocolResult, strCopyName, strMessage, IsExportRunning() != FALSE,
                            pRequest && pRequest->pData});
    }
    CDBDatabase* GetReportDatabase(WORD) override
    {
        hooks.push_back("GetReportDatabase");
        return &m_db;
    }
    WORD GetDataId(WORD) override { return Note("GetDataId", DBID_FIBUKONTO); }
    WORD GetExportLayoutId(WORD) override { return Note("GetExportLayoutId", layoutId); }
    WORD GetSecondaryDataId(WORD, WORD nDefault) override { return Note("GetSecondaryDataId", nDefault); }
    WORD GetExportSelectionId(WORD) override { return Note("GetExportSelectionId", WORD{0xFFFF}); }
    const char* GetNoDataMessage(WORD nId) override
    {
        hooks.push_back("GetNoDataMessage");
        return CDBView::GetNoDataMessage(nId);
    }
    BOOL CustomizeLayout(WORD, REPORTLAYOUT* pReport, EXPORTLAYOUT* pExport) override
    {
        EXPECT_EQ(pReport, nullptr);
        EXPECT_TRUE(pExport && pExport->nId == kVoucherLayout);
        return Note("CustomizeLayout", TRUE);
    }
    BOOL PrepareReportData(REPORTFIELDREQUEST* pRequest) override
    {
        EXPECT_NE(pRequest->pData, nullptr);
        if (storeContext)
            pRequest->pContext = this;
        return Note("PrepareReportData", prepared);
    }
    BOOL GetReportFieldValue(REPORTFIELDREQUEST* pRequest) override
    {
        return Note(pRequest->bPass ? "GetReportFieldValue first" : "GetReportFieldValue", TRUE);
    }
    BOOL GetFieldOverride(REPORTFIELDREQUEST*, const EXPORTRECORD*) override { return Note("GetFieldOverride", FALSE); }
    BOOL SkipItem(REPORTFIELDREQUEST*) override { return Note("SkipItem", FALSE); }
    BOOL OnReportRecordStart(REPORTFIELDREQUEST*) override { return Note("OnReportRecordStart", TRUE); }
    BOOL OnReportRecordEnd(REPORTFIELDREQUEST* pRequest) override
    {
        EXPECT_EQ(pRequest->nGroupBreak, 0);
        return Note("OnReportRecordEnd", TRUE);
    }
    void ReleaseReportData(REPORTFIELDREQUEST*) override
    {
        hooks.push_back("ReleaseReportData");
        ++released;
    }
    void OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST*, int nArgument, BOOL bAgain) override
    {
        EXPECT_EQ(nId, kExportId);
        EXPECT_EQ(nCommandId, kCommandId);
        EXPECT_FALSE(bAgain);
        hooks.push_back("OnReportPrinted " + std::to_string(nArgument));
    }
    // The voucher text is the account's name; every other field is read
    // from the data (and is empty there).
    BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest) override
    {
        hooks.push_back("GetCommonFieldValue");
        if (std::string(pRequest->pszFieldName) != "BelegText")
            return FALSE;
        pRequest->SetValue(new CText(pRequest->pData->FindField("Bezeichnung")->GetDisplayText()));
        return TRUE;
    }

    // The hooks once each, in their first order.
    std::vector<std::string> Distinct() const
    {
        std::vector<std::string> out;
        for (const std::string& h : hooks)
            if (std::find(out.begin(), out.end(), h) == out.end())
                out.push_back(h);
        return out;
    }
    int Count(const std::string& hook) const { return static_cast<int>(std::count(hooks.begin(), hooks.end(), hook)); }

private:
    template <class T>
    T Note(const char* name, T value)
    {
        hooks.push_back(name);
        return value;
    }

    CDBDatabase& m_db;
};

class ExportRun : public ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        target = app.Home().File("Export/Belege.txt");
        protocol = app.Home().File("Export/Protokoll");
        std::filesystem::create_directories(protocol);
    }

    BOOL Run(CRecordingExportView& view, int nKind = 3, const char* pszNoData = nullptr)
    {
        return view.RunExport(nKind, kExportId, kCommandId, 0, nullptr, nullptr, FALSE, 0, 0, FALSE, pszNoData);
    }

    // The expected file: a line per account, its name as the voucher text
    // and blanks elsewhere.
    std::string ExpectedLines()
    {
        std::string expected;
        CCodePageConverter ansi(ECodePage::Windows1252);
        CDBData accounts(DBID_FIBUKONTO, &db);
        EXPECT_TRUE(accounts.Open() && accounts.SetSortIndex() && accounts.MoveFirst());
        for (; !accounts.IsEOF(); accounts.MoveNext()) {
            // The layout keeps its texts in Windows-1252.
            std::string text = ansi.Convert(accounts.FindField("Bezeichnung")->GetDisplayText());
            text.resize(60, ' ');
            expected += std::string(10, ' ') + "\t" + std::string(9, ' ') + "\t" + text + "\t" + std::string(6, ' ') +
                        "\t" + std::string(6, ' ') + "\t \t" + std::string(12, ' ') + "\t" + std::string(10, ' ') +
                        "\r\n";
        }
        return expected;
    }

    CDocument document;
    std::string target;
    std::string protocol;
};

// A written export: the target first; the run object with its data, layout
// and secondary data; the no-data text and the selection list; the layout
// and the data prepared; per row group and row the writer's hooks, with
// every field asked of the view first; the closed file; the protocol copy;
// the follow-up while the run still exists; the run context released once
// when the run object dies.
TEST_F(ExportRun, HooksComeInTheirOrderAndTheFileAndItsCopyAreWritten)
{
    CRecordingExportView view(db, &document, target, protocol);
    ASSERT_TRUE(Run(view));
    const std::vector<std::string> expected = {
        "GetExportTarget 3",         "GetReportDatabase",   "GetDataId",
        "GetExportLayoutId",         "GetSecondaryDataId",  "GetNoDataMessage",
        "GetExportSelectionId",      "CustomizeLayout",     "PrepareReportData",
        "GetReportFieldValue first", "OnReportRecordStart", "GetCommonFieldValue",
        "OnReportRecordEnd",         "GetReportFieldValue", "OnReportPrinted 1",
        "OnExportFinished TRUE",     "ReleaseReportData",
    };
    EXPECT_EQ(view.Distinct(), expected);
    const long long accounts = Scalar("SELECT COUNT(*) FROM FIBUKonto");
    ASSERT_GT(accounts, 1);
    EXPECT_EQ(view.Count("OnReportRecordStart"), accounts);
    EXPECT_EQ(view.Count("OnReportPrinted 1"), 1);
    EXPECT_EQ(view.released, 1);
    EXPECT_FALSE(view.IsExportRunning());

    const std::string written = ReadFile(target);
    EXPECT_EQ(written, ExpectedLines());
    ASSERT_EQ(view.finished.size(), 1u);
    const auto& end = view.finished[0];
    EXPECT_EQ(end.path, target);
    EXPECT_TRUE(end.protocolResult);
    EXPECT_TRUE(end.message.empty());
    EXPECT_TRUE(end.exportRunning);
    EXPECT_TRUE(end.requestHasData);
    EXPECT_EQ(std::filesystem::path(end.copy).parent_path(), std::filesystem::path(protocol));
    EXPECT_TRUE(std::filesystem::path(end.copy).filename().string().starts_with("Belege_"));
    EXPECT_EQ(ReadFile(end.copy), written);
    EXPECT_TRUE(ui.Messages().empty());
}

// A kind without a protocol copy writes none and tells the follow-up so;
// with allow-empty a run without rows still writes (an empty file).
TEST_F(ExportRun, WithoutCopyAndWithAllowEmpty)
{
    Sql("DELETE FROM FIBUKonto");
    CRecordingExportView view(db, &document, target, protocol);
    view.protocolCopy = FALSE;
    view.allowEmpty = TRUE;
    ASSERT_TRUE(Run(view, 8));
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(ReadFile(target), "");
    ASSERT_EQ(view.finished.size(), 1u);
    EXPECT_TRUE(view.finished[0].success);
    EXPECT_FALSE(view.finished[0].protocolResult);
    EXPECT_TRUE(view.finished[0].copy.empty());
    EXPECT_TRUE(std::filesystem::is_empty(protocol));
    EXPECT_TRUE(ui.Messages().empty());
}

// Every way a run ends without a file: the follow-up hears of the failure
// (except when the target was refused, which ends the run before anything
// is built), no file and no copy are made, and a run context is released.
TEST_F(ExportRun, ARunThatFailsWritesNothingAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void(CRecordingExportView&)> arrange;
        const char* noData;   // the caller's no-data text
        const char* message;  // what the user is told, null for nothing
        bool followUp;        // OnExportFinished(FALSE) was called
    };
    const std::vector<Case> cases = {
        {"target refused", [](CRecordingExportView& v) { v.targetGiven = FALSE; }, nullptr, nullptr, false},
        {"no rows", [this](CRecordingExportView&) { Sql("DELETE FROM FIBUKonto"); }, nullptr,
         "Es sind keine Daten für diesen Bericht vorhanden!", true},
        {"no rows, the caller's text", [this](CRecordingExportView&) { Sql("DELETE FROM FIBUKonto"); }, "Keine Konten!",
         "Keine Konten!", true},
        {"preparation refused", [](CRecordingExportView& v) { v.prepared = FALSE; }, nullptr, nullptr, true},
        {"no such layout", [](CRecordingExportView& v) { v.layoutId = 12345; }, nullptr,
         "Für den Export 65394 ist kein Layout vorhanden!", true},
        {"folder not there", [this](CRecordingExportView& v) { v.target = app.Home().File("fehlt/Belege.txt"); },
         nullptr, "Fehler beim Erstellen der Datei '%s'!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(target);
        ui.ClearMessages();
        db.BeginTrans();
        CRecordingExportView view(db, &document, target, protocol);
        c.arrange(view);
        EXPECT_FALSE(Run(view, 3, c.noData));
        db.Rollback();
        EXPECT_FALSE(std::filesystem::exists(view.target));
        EXPECT_TRUE(std::filesystem::is_empty(protocol));
        EXPECT_EQ(view.Count("OnReportPrinted 1"), 0);
        EXPECT_FALSE(view.IsExportRunning());
        if (c.message) {
            ASSERT_EQ(ui.Messages().size(), 1u);
            char text[512];
            std::snprintf(text, sizeof text, c.message, view.target.c_str());
            EXPECT_EQ(ui.Messages()[0].text, text);
        } else {
            EXPECT_TRUE(ui.Messages().empty());
        }
        ASSERT_EQ(view.finished.size(), c.followUp ? 1u : 0u);
        if (c.followUp) {
            EXPECT_FALSE(view.finished[0].success);
            EXPECT_FALSE(view.finished[0].protocolResult);
            EXPECT_TRUE(view.finished[0].copy.empty());
        }
        const bool prepared = std::find(view.hooks.begin(), view.hooks.end(), "PrepareReportData") != view.hooks.end();
        EXPECT_EQ(view.released, prepared ? 1 : 0);
        if (!view.targetGiven) {
            EXPECT_EQ(view.hooks, std::vector<std::string>{"GetExportTarget 3"});
        }
        // The caller's no-data text replaces the view's, which is then not
        // asked for; the notice carries the export's help id.
        EXPECT_EQ(view.Count("GetNoDataMessage"), view.targetGiven && !c.noData ? 1 : 0);
        if (c.noData) {
            EXPECT_EQ(ui.Messages()[0].helpId, ((65394u + 58301u) % 65536u) << 16);
        }
    }
}

// A file whose bytes do not reach the disk is a failed export, not a
// written one: the follow-up hears of the failure and no copy is made.
TEST_F(ExportRun, AFullDiskIsAFailure)
{
    CRecordingExportView view(db, &document, "/dev/full", protocol);
    EXPECT_FALSE(Run(view));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_TRUE(ui.Messages()[0].text == "Fehler beim Schreiben der Datei '/dev/full'!" ||
                ui.Messages()[0].text == "Fehler beim Schließen der Datei '/dev/full'!")
        << ui.Messages()[0].text;
    ASSERT_EQ(view.finished.size(), 1u);
    EXPECT_FALSE(view.finished[0].success);
    EXPECT_EQ(view.Count("OnReportPrinted 1"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(protocol));
}

}  // namespace
