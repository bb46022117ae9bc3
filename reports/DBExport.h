// CDBExport: the run object of an export. It is the run's CDBReportExport
// (main and secondary data, the field request, the selection) and the
// CExportRun that the export writer walks: the rows are those of the main
// data, fields go through the view first, and the writer's fixed points
// reach the view's hooks with the run's request.
//
// The layout is the one of the view's GetExportLayoutId, copied from the
// static table, so that CustomizeLayout may change this run's copy only. An
// id without a layout is refused when the layout is checked, with
// "Für den Export %u ist kein Layout vorhanden!", before the view prepares
// anything.
//
// It lives on the stack of CDBView::RunExport; the file is closed by the
// end of WriteFile, or by the destructor when the writing stopped early.
// User-interface thread only.
#pragma once

#include "reports/DBReportExport.h"
#include "reports/ExportLayout.h"
#include "reports/ExportRun.h"

#include <memory>
#include <string>

class CExportWriter;

class CDBExport : public CDBReportExport, public CExportRun {
public:
    CDBExport(const std::string& targetPath, CDBView* pView, WORD nExportId, WORD nCommandId, CDBDatabase* pDatabase);
    ~CDBExport() override;

    // Hands the run's copy of the layout to the view (CustomizeLayout).
    BOOL CheckLayout() override;

    // Writes the whole file and closes it (the view hears of the closed
    // file through OnReportPrinted with argument 1); TRUE on success.
    BOOL WriteFile(BOOL bAppend, BOOL bConfirmOverwrite);
    // Copies the written file into the protocol folder under the local time
    // of this call (reports/ExportProtocol.h).
    BOOL WriteProtocolCopy(const std::string& protocolFolder, std::string& copyPath, std::string& message);

    const std::string& GetTargetPath() const { return m_strTarget; }
    BOOL HasLayout() const { return m_bLayout; }
    const EXPORTLAYOUT& GetLayout() const { return m_layout; }

    // ---- CExportRun: the rows, fields and hooks the writer asks for ------------------
    BOOL MoveFirst() override;
    BOOL MoveNext() override;
    BOOL MovePrev() override;
    BOOL MoveLast() override;
    BOOL IsEOF() override;
    CType* GetKeyField() override;
    BOOL GroupsRowsByKey() override;
    using CDBReportExport::GetFieldValue;
    CType* GetFieldValue(const char* pszName) override;
    CDateTime GetDateTimeField(const char* pszName) override;
    BOOL ComputeFieldValue(BOOL bPass) override;
    BOOL GetFieldOverride(const EXPORTRECORD* pSeparator) override;
    BOOL SkipItem() override;
    BOOL TakesPartInEveryRowGroup() override;
    BOOL OnRecordStart() override;
    BOOL OnRecordEnd() override;
    void OnFileClosed() override;

private:
    std::string m_strTarget;
    EXPORTLAYOUT m_layout{};
    BOOL m_bLayout = FALSE;
    // Set while WriteFile runs, and kept so that a file left open by a
    // failed writing is closed when the run object dies.
    std::unique_ptr<CExportWriter> m_pWriter;
};
