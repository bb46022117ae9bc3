// REPORTDRAWITEM: what the view's custom drawing of a layout section
// (CDBView::CustomDrawItem) gets: the main data's table id, the main data,
// the run context, the report's drawing state and the page builder, whose
// fonts, frames and texts the view draws with.
#pragma once

#include "platform/base/WinTypes.h"
#include "reports/ReportSource.h"

class CDBData;
class CReportEngine;

struct REPORTDRAWITEM {
    WORD nTableId = 0;
    CDBData* pData = nullptr;
    void* pContext = nullptr;
    CReportDrawState state;
    CReportEngine* pEngine = nullptr;
};
