/*
 * Supplies the neutral half of the view: the constructor ties the print command to the open
 * preview or the held report, and the hooks return a constant or one of their own arguments, or do
 * nothing, without touching any state. The answers differ in sense: TRUE lets a run go on in the
 * hooks that prepare data, pages and records, while FALSE from the skipping hooks keeps the rows
 * in. A domain view overrides what it needs; the runs call the hooks and act on the answers.
 */
#include "reports/DBView.h"

#include "reports/DBPreviewView.h"

namespace {

// No selection list, no secondary data.
constexpr WORD kNoId = 0xFFFF;
// "Datei" → "Drucken...".
constexpr UINT ID_FILE_PRINT = 57607;

}  // namespace

CDBView::CDBView(CDocument* document) : CView(document)
{
    // The print command prints the current report: the one the preview
    // shows (as the preview's own "Drucken..." does) or one prepared for
    // printing. Without a report there is nothing to print.
    HandleCommand(ID_FILE_PRINT, 0, [this] {
        // A closed preview can still be held in m_pPreview, so IsOpen decides; otherwise the held
        // report goes to OnFilePrint.
        if (m_pPreview && m_pPreview->IsOpen())
            m_pPreview->OnPreviewPrint();
        else if (m_pReport)
            OnFilePrint(FALSE);
    });
    // Follows m_pReport alone, so a cancelled selection or a finished print that drops the report
    // also disables the command.
    HandleUpdateCommand(ID_FILE_PRINT, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(m_pReport != nullptr); });
}

// Members die in reverse order of declaration, so m_pPreview goes before the m_pReport it shows;
// keep that order in the class.
CDBView::~CDBView() = default;

BOOL CDBView::GetExportTarget(int, std::string&, std::string&, BOOL&, BOOL&, BOOL&, BOOL&)
{
    return FALSE;
}

void CDBView::OnExportFinished(int, BOOL, const std::string&, const std::string&, BOOL, const std::string&,
                               const std::string&, WORD, REPORTFIELDREQUEST*)
{
}

BOOL CDBView::UsePrintPreview(WORD)
{
    return TRUE;
}

CDBDatabase* CDBView::GetReportDatabase(WORD)
{
    return nullptr;
}

WORD CDBView::GetDataId(WORD nId)
{
    return nId;
}

WORD CDBView::GetExportLayoutId(WORD nExportId)
{
    return nExportId;
}

WORD CDBView::GetReportLayoutId(WORD nReportId)
{
    return nReportId;
}

WORD CDBView::GetSecondaryDataId(WORD, WORD nDefaultId)
{
    return nDefaultId;
}

WORD CDBView::GetReportSelectionId(WORD)
{
    return kNoId;
}

WORD CDBView::GetExportSelectionId(WORD)
{
    return kNoId;
}

const char* CDBView::GetNoDataMessage(WORD)
{
    return "Es sind keine Daten für diesen Bericht vorhanden!";
}

const char* CDBView::GetPrintWarning(WORD)
{
    return nullptr;
}

BOOL CDBView::CustomizeLayout(WORD, REPORTLAYOUT*, EXPORTLAYOUT*)
{
    return TRUE;
}

BOOL CDBView::PrepareReportData(REPORTFIELDREQUEST*)
{
    return TRUE;
}

BOOL CDBView::GetReportFieldValue(REPORTFIELDREQUEST*)
{
    return TRUE;
}

BOOL CDBView::GetFieldOverride(REPORTFIELDREQUEST*, const EXPORTRECORD*)
{
    return FALSE;
}

BOOL CDBView::SkipItem(REPORTFIELDREQUEST*)
{
    return FALSE;
}

BOOL CDBView::GroupsExportRowsByKey(WORD)
{
    return TRUE;
}

BOOL CDBView::TakesPartInEveryRowGroup(REPORTFIELDREQUEST*)
{
    return TRUE;
}

BOOL CDBView::OnReportPageStart(REPORTFIELDREQUEST*)
{
    return TRUE;
}

BOOL CDBView::OnReportRecordStart(REPORTFIELDREQUEST*)
{
    return TRUE;
}

BOOL CDBView::OnReportRecordEnd(REPORTFIELDREQUEST*)
{
    return TRUE;
}

void CDBView::ReleaseReportData(REPORTFIELDREQUEST*) {}

void CDBView::OnReportPrinted(WORD, WORD, REPORTFIELDREQUEST*, int, BOOL) {}

void CDBView::OnReportFinished(WORD, WORD, REPORTFIELDREQUEST*, int, BOOL) {}

BOOL CDBView::GetCommonFieldValue(REPORTFIELDREQUEST*)
{
    return FALSE;
}

BOOL CDBView::CustomDrawItem(REPORTDRAWITEM*)
{
    // A layout with a custom-drawing section needs a view that overrides this, since FALSE stops
    // the report.
    return FALSE;
}
