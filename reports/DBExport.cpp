#include "reports/DBExport.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "reports/DBView.h"
#include "reports/ExportLayouts.h"
#include "reports/ExportProtocol.h"
#include "reports/ExportWriter.h"
#include "util/MessageBox.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"

namespace {

constexpr WORD kNoSecondaryData = 0xFFFF;

}  // namespace

CDBExport::CDBExport(const std::string& targetPath, CDBView* pView, WORD nExportId, WORD nCommandId,
                     CDBDatabase* pDatabase)
    : CDBReportExport(pView, nExportId, nCommandId, pDatabase), m_strTarget(targetPath)
{
    if (const EXPORTLAYOUT* pLayout = FindExportLayout(pView->GetExportLayoutId(nExportId))) {
        m_layout = *pLayout;
        m_bLayout = TRUE;
    }
    const WORD nSecondary = pView->GetSecondaryDataId(nExportId, kNoSecondaryData);
    if (nSecondary != kNoSecondaryData)
        m_pSecondary = new CDBData(nSecondary, pDatabase);
}

// The writer goes first: a file it did not complete is discarded (the
// previous file of that name stays) before the data sources and the run
// context go.
CDBExport::~CDBExport()
{
    m_pWriter.reset();
}

BOOL CDBExport::CheckLayout()
{
    if (!m_bLayout) {
        MessageBoxF(MB_OK | MB_ICONERROR, "Für den Export %u ist kein Layout vorhanden!", static_cast<unsigned>(m_nId));
        return FALSE;
    }
    return m_pView->CustomizeLayout(m_nId, nullptr, &m_layout);
}

BOOL CDBExport::WriteFile(BOOL bAppend, BOOL bConfirmOverwrite)
{
    if (!m_bLayout)
        return CheckLayout();
    m_pWriter = std::make_unique<CExportWriter>(*this, m_layout, m_strTarget);
    const CQDLohnApp* pApp = GetQDLohnApp();
    m_pWriter->SetCodePageMarker(pApp && pApp->IsELDAHeader());
    // What the fields store while the file is written (the reference of
    // every message sent) goes to the file in one transaction instead of one
    // each, and stays whether the file is completed or not. A file whose
    // references could not be kept counts as not written.
    CDBDatabase* pDatabase = m_pMain ? m_pMain->GetDatabase() : nullptr;
    const BOOL bTransaction = pDatabase && pDatabase->BeginTrans();
    const BOOL bWritten = m_pWriter->WriteFile(bAppend, bConfirmOverwrite);
    const BOOL bKept = !bTransaction || pDatabase->CommitTrans();
    return bWritten && bKept;
}

BOOL CDBExport::WriteProtocolCopy(const std::string& protocolFolder, std::string& copyPath, std::string& message)
{
    CDateTime now;
    now.SetNow();
    return ::WriteProtocolCopy(m_strTarget, protocolFolder, now, copyPath, message);
}

// ---- the rows, fields and hooks of the writer ------------------------------------------

BOOL CDBExport::MoveFirst()
{
    return m_pMain->MoveFirst();
}

BOOL CDBExport::MoveNext()
{
    return m_pMain->MoveNext();
}

BOOL CDBExport::MovePrev()
{
    return m_pMain->MovePrev();
}

BOOL CDBExport::MoveLast()
{
    return m_pMain->MoveLast();
}

BOOL CDBExport::IsEOF()
{
    return m_pMain->IsEOF();
}

CType* CDBExport::GetKeyField()
{
    return m_pMain->GetKeyField();
}

BOOL CDBExport::GroupsRowsByKey()
{
    return m_pView->GroupsExportRowsByKey(m_nId);
}

CType* CDBExport::GetFieldValue(const char* pszName)
{
    return CDBReportExport::GetFieldValue(pszName, nullptr);
}

// A named date as the view answers it (a common field such as the file's
// creation date, or a provider's, such as a month of claim without its day),
// else the data's date field; without a name the run's timestamp.
CDateTime CDBExport::GetDateTimeField(const char* pszName)
{
    if (!pszName || !*pszName)
        return CDBReportExport::GetDateTimeField(nullptr);
    if (const auto* pDate = TypeFamily<CBaseDate>(CDBReportExport::GetFieldValue(pszName, nullptr)))
        return pDate->GetValue();
    return CDBReportExport::GetDateTimeField(pszName);
}

BOOL CDBExport::ComputeFieldValue(BOOL bPass)
{
    return CDBReportExport::ComputeFieldValue(bPass);
}

BOOL CDBExport::GetFieldOverride(const EXPORTRECORD* pSeparator)
{
    return m_pView->GetFieldOverride(&m_request, pSeparator);
}

BOOL CDBExport::SkipItem()
{
    return m_pView->SkipItem(&m_request);
}

BOOL CDBExport::TakesPartInEveryRowGroup()
{
    return m_pView->TakesPartInEveryRowGroup(&m_request);
}

BOOL CDBExport::OnRecordStart()
{
    return m_pView->OnReportRecordStart(&m_request);
}

BOOL CDBExport::OnRecordEnd()
{
    m_request.nGroupBreak = 0;
    return m_pView->OnReportRecordEnd(&m_request);
}

void CDBExport::OnFileClosed()
{
    NotifyPrinted(1);
}
