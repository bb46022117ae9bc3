// The report run through a view that records its hooks: the order of the
// hooks, the field lookup, the run context's release, the selection, the
// preview and printing to a file.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/ListCtrl.h"
#include "values/TypeText.h"
#include "reports/DBPreviewView.h"
#include "reports/DBReport.h"
#include "reports/DBReportDlg.h"
#include "reports/DBView.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/PdfTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr WORD kRunCostCentreList = 65238;  // layout "Kostenstellen - Liste": fields Nr and Bezeichnung

// A view over the accounts table that records every hook it is asked.
class CRecordingView : public CDBView {
public:
    explicit CRecordingView(CDBDatabase& db, CDocument* document) : CDBView(document), m_db(db) {}

    std::vector<std::string> hooks;
    BOOL preview = TRUE;
    WORD selectionId = 0xFFFF;
    bool storeContext = false;
    int released = 0;
    const char* printWarning = nullptr;
    WORD warnedTable = 0;
    std::vector<std::string> fields;

    BOOL UsePrintPreview(WORD) override { return Note("UsePrintPreview", preview); }
    CDBDatabase* GetReportDatabase(WORD) override
    {
        hooks.push_back("GetReportDatabase");
        return &m_db;
    }
    WORD GetDataId(WORD) override { return Note("GetDataId", DBID_FIBUKONTO); }
    WORD GetReportLayoutId(WORD nId) override { return Note("GetReportLayoutId", nId); }
    WORD GetSecondaryDataId(WORD, WORD nDefault) override { return Note("GetSecondaryDataId", nDefault); }
    WORD GetReportSelectionId(WORD) override { return Note("GetReportSelectionId", selectionId); }
    const char* GetNoDataMessage(WORD nId) override
    {
        hooks.push_back("GetNoDataMessage");
        return CDBView::GetNoDataMessage(nId);
    }
    const char* GetPrintWarning(WORD nTableId) override
    {
        warnedTable = nTableId;
        return printWarning;
    }
    BOOL CustomizeLayout(WORD, REPORTLAYOUT*, EXPORTLAYOUT*) override { return Note("CustomizeLayout", TRUE); }
    BOOL PrepareReportData(REPORTFIELDREQUEST* pRequest) override
    {
        if (storeContext)
            pRequest->pContext = this;
        return Note("PrepareReportData", TRUE);
    }
    BOOL GetReportFieldValue(REPORTFIELDREQUEST* pRequest) override
    {
        return Note(pRequest->bPass ? "GetReportFieldValue start" : "GetReportFieldValue group", TRUE);
    }
    BOOL OnReportPageStart(REPORTFIELDREQUEST*) override { return Note("OnReportPageStart", TRUE); }
    BOOL OnReportRecordStart(REPORTFIELDREQUEST*) override { return Note("OnReportRecordStart", TRUE); }
    BOOL OnReportRecordEnd(REPORTFIELDREQUEST*) override { return Note("OnReportRecordEnd", TRUE); }
    void ReleaseReportData(REPORTFIELDREQUEST*) override
    {
        hooks.push_back("ReleaseReportData");
        ++released;
    }
    void OnReportPrinted(WORD, WORD, REPORTFIELDREQUEST*, int nArgument, BOOL) override
    {
        hooks.push_back("OnReportPrinted " + std::to_string(nArgument));
    }
    void OnReportFinished(WORD, WORD, REPORTFIELDREQUEST*, int nArgument, BOOL) override
    {
        hooks.push_back("OnReportFinished " + std::to_string(nArgument));
    }
    BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest) override
    {
        fields.push_back(std::string(pRequest->pszFullFieldName) + (pRequest->bPreviousRow ? " previous " : " ") +
                         pRequest->pszFieldName);
        if (std::string(pRequest->pszFieldName) == "Firma") {
            pRequest->SetValue(new CText(std::string("Muster GmbH")));
            return TRUE;
        }
        return FALSE;
    }

    // The hooks of formatting, once each, in their first order.
    std::vector<std::string> Distinct() const
    {
        std::vector<std::string> out;
        for (const std::string& h : hooks)
            if (std::find(out.begin(), out.end(), h) == out.end())
                out.push_back(h);
        return out;
    }

private:
    template <class T>
    T Note(const char* name, T value)
    {
        hooks.push_back(name);
        return value;
    }

    CDBDatabase& m_db;
};

class ReportRun : public ReportDbTest {
protected:
    // Accounts enough for n pages of the list.
    void FillAccounts(int count)
    {
        for (int i = 0; i < count; ++i)
            Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('9" + std::to_string(100 + i) + "', 'Konto " +
                std::to_string(i) + "')");
    }
    BOOL Run(CRecordingView& view, const char* title = nullptr)
    {
        return view.RunReport(kRunCostCentreList, 41000, 0, nullptr, title, FALSE, 0, 0, 0, FALSE);
    }

    CDocument document;
};

CPrintDialogData PrintToFile()
{
    CPrintDialogData data;
    data.bPrintToFile = true;
    data.printerName = "PDF";
    return data;
}

// A preview run: the report is built (database, data, layout, secondary
// data), the selection is asked for with the no-data text, the layout and
// the data are prepared, the preview is chosen; formatting starts the
// records and runs the page and record hooks; closing the preview ends the
// run and releases the run context once.
TEST_F(ReportRun, HooksComeInTheirOrder)
{
    CRecordingView view(db, &document);
    view.storeContext = true;
    ASSERT_TRUE(Run(view));
    ASSERT_NE(view.GetCurrentReport(), nullptr);
    ASSERT_NE(view.GetPreview(), nullptr);
    EXPECT_TRUE(view.GetPreview()->IsOpen());
    EXPECT_EQ(document.GetTitle(), "zirbo - Kostenstellen - Liste");
    view.GetPreview()->OnCommand(AFX_ID_PREVIEW_CLOSE);
    const std::vector<std::string> expected = {
        "GetReportDatabase",         "GetDataId",
        "GetReportLayoutId",         "GetSecondaryDataId",
        "GetNoDataMessage",          "GetReportSelectionId",
        "CustomizeLayout",           "PrepareReportData",
        "UsePrintPreview",           "OnReportPageStart",
        "GetReportFieldValue start", "OnReportRecordStart",
        "OnReportRecordEnd",         "OnReportFinished 0",
        "ReleaseReportData",
    };
    EXPECT_EQ(view.Distinct(), expected);
    EXPECT_EQ(view.released, 1);
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    EXPECT_TRUE(ui.Host().OpenPreviews().empty());
}

// Fields go to the view first with their names as the layout has them; a
// "V_" name longer than three characters is a previous-row name; a name
// nobody knows is an empty text.
TEST_F(ReportRun, FieldLookup)
{
    CRecordingView view(db, &document);
    ASSERT_TRUE(Run(view));
    const std::shared_ptr<CDBReport> report = view.GetCurrentReport();
    ASSERT_NE(report, nullptr);
    EXPECT_NE(std::find(view.fields.begin(), view.fields.end(), "Firma Firma"), view.fields.end());
    EXPECT_NE(std::find(view.fields.begin(), view.fields.end(), "Bezeichnung Bezeichnung"), view.fields.end());
    view.fields.clear();
    COLORREF colour = RGB(1, 2, 3);
    EXPECT_EQ(report->GetFieldValue("V_Bezeichnung", &colour)->GetDisplayText(), "");
    EXPECT_EQ(report->GetFieldValue("V_A", nullptr)->GetDisplayText(), "");
    const CType* unknown = report->GetFieldValue("GibtEsNicht", nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->IsEmpty());
    EXPECT_EQ(report->GetFieldValue("Firma", nullptr)->GetDisplayText(), "Muster GmbH");
    const std::vector<std::string> expected = {"V_Bezeichnung previous Bezeichnung", "V_A V_A",
                                               "GibtEsNicht GibtEsNicht", "Firma Firma"};
    EXPECT_EQ(view.fields, expected);
    EXPECT_EQ(report->GetRequest()->color, RGB(1, 2, 3));
}

// No rows: the no-data text as a notice with the run's help id, no report
// left, no run context to release.
TEST_F(ReportRun, NoRowsShowsTheNoDataText)
{
    Sql("DELETE FROM FIBUKonto");
    CRecordingView view(db, &document);
    EXPECT_FALSE(Run(view));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Es sind keine Daten für diesen Bericht vorhanden!");
    EXPECT_EQ(ui.Messages()[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ui.Messages()[0].helpId, ((65238u + 32765u) % 65536u) << 16);
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    EXPECT_EQ(view.released, 0);
}

// With a selection title the user ticks records; fewer than offered narrow
// the data to the ticked keys.
TEST_F(ReportRun, SelectionNarrowsTheData)
{
    CRecordingView view(db, &document);
    view.selectionId = 183;
    const long long accounts = Scalar("SELECT COUNT(*) FROM FIBUKonto");
    ui.OnDialog(IDD_REPORT_SELECTION, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Konten auswählen");
        auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
        EXPECT_EQ(list.GetItemCount(), accounts);
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        ui.Pump();
        ui.PressOK(d);
    });
    ASSERT_TRUE(Run(view, "Konten auswählen"));
    const std::shared_ptr<CDBReport> report = view.GetCurrentReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->GetRequest()->bSelectionNarrowed);
    EXPECT_TRUE(report->IsPartialSelection());
    int records = 0;
    for (const std::string& h : view.hooks)
        records += h == "OnReportRecordStart";
    EXPECT_EQ(records, 2);
}

// Without preview the report prints at once; printing to a file writes the
// pages as PDF, tells the view what was printed and lets the report go.
TEST_F(ReportRun, DirectPrintToAFile)
{
    CRecordingView view(db, &document);
    view.preview = FALSE;
    const std::string file = app.Home().File("Ausgabe.prn");
    ui.Host().AnswerPrintDialog(PrintToFile());
    ui.Host().AnswerFileDialog(file);
    EXPECT_TRUE(Run(view));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(PdfInfo(file, "Pages"), "1");
    EXPECT_NE(PdfBoxes(file).find(">Muster</word>"), std::string::npos);
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().FileDialogs()[0].title, "In Datei drucken");
    EXPECT_EQ(ui.Host().FileDialogs()[0].fileName, "Ausgabe.prn");
    EXPECT_EQ(ui.Host().FileDialogs()[0].filter, "Druckerdateien (*.prn)|*.prn|Alle Dateien (*.*)|*.*||");
    EXPECT_EQ(view.hooks.back(), "OnReportPrinted 0");
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
}

// The print warning goes by the main data's table; Cancel ends the run.
TEST_F(ReportRun, PrintWarningCancelled)
{
    CRecordingView view(db, &document);
    view.preview = FALSE;
    view.printWarning = "Bitte prüfen Sie das Papier!";
    ui.AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(Run(view));
    EXPECT_EQ(view.warnedTable, DBID_FIBUKONTO);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().text, "Bitte prüfen Sie das Papier!");
    EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(ui.Host().PrintDialogs().empty());
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
}

// The preview of two pages goes to page 2 and back; printing from it to a
// file formats the report again and gives the pages of the direct run.
TEST_F(ReportRun, PreviewPagesAndPrintsAsTheDirectRun)
{
    FillAccounts(60);
    const std::string direct = app.Home().File("direkt.prn");
    const std::string fromPreview = app.Home().File("vorschau.prn");
    {
        CRecordingView view(db, &document);
        view.preview = FALSE;
        ui.Host().AnswerPrintDialog(PrintToFile());
        ui.Host().AnswerFileDialog(direct);
        ASSERT_TRUE(Run(view));
    }
    CRecordingView view(db, &document);
    ASSERT_TRUE(Run(view));
    CDBPreviewView* preview = view.GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetPageCount(), 2);
    EXPECT_EQ(preview->GetStatusText(), "Seite 1 von 2");
    EXPECT_FALSE(preview->CanCommand(AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(preview->OnCommand(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetStatusText(), "Seite 2 von 2");
    EXPECT_FALSE(preview->CanCommand(AFX_ID_PREVIEW_NEXT));
    EXPECT_TRUE(preview->OnCommand(AFX_ID_PREVIEW_NUMPAGE));
    EXPECT_EQ(preview->GetStatusText(), "Seiten 1/2 von 2");
    CPageImage image;
    EXPECT_TRUE(preview->RenderPage(2, 400, image));
    EXPECT_EQ(image.width, 400);
    ui.Host().AnswerPrintDialog(PrintToFile());
    ui.Host().AnswerFileDialog(fromPreview);
    EXPECT_TRUE(preview->OnCommand(AFX_ID_PREVIEW_PRINT));
    EXPECT_TRUE(preview->IsPrintPressed());
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(view.GetCurrentReport(), nullptr);
    const std::string pages = PdfBoxes(direct);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(PdfBoxes(fromPreview), pages);
    // The run ended when the preview closed, before the printing.
    const auto finished = std::find(view.hooks.begin(), view.hooks.end(), "OnReportFinished 1");
    const auto printed = std::find(view.hooks.begin(), view.hooks.end(), "OnReportPrinted 0");
    EXPECT_LT(finished, printed);
    EXPECT_NE(printed, view.hooks.end());
}

}  // namespace
