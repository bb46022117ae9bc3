// REPORTFIELDREQUEST: the record through which the framework asks the view
// for the value of one field of a report item or export field. The run
// object embeds one; every hook of the view receives its address, valid for
// the duration of the call.
//
// The result value belongs to the request: a provider answers by handing a
// newly created value to SetValue, which deletes the previous one; the
// request deletes its value before each new lookup and when it dies.
#pragma once

#include "platform/ui/WinUser.h"
#include "values/Type.h"

#include <memory>

class CDBData;

struct REPORTFIELDREQUEST {
    // The main data of the run, set before the view prepares the run.
    CDBData* pData = nullptr;
    // The view's per-run context: null until PrepareReportData stores one,
    // freed by ReleaseReportData when the run object dies.
    void* pContext = nullptr;
    // The requested name without a leading "V_", and as the layout has it.
    const char* pszFieldName = nullptr;
    const char* pszFullFieldName = nullptr;
    // TRUE when the name began with "V_" (and is longer than three
    // characters); the view decides what a previous-row field means.
    BOOL bPreviousRow = FALSE;
    std::unique_ptr<CType> pValue;
    // The text colour of the report item being filled; a provider may change
    // it. Export fields pass none.
    COLORREF color = 0;
    // Set when the record selection has filtered the main data.
    BOOL bSelectionNarrowed = FALSE;
    // TRUE for the first row of an export pass, at the start of a report;
    // FALSE for later rows and at a report's group changes.
    BOOL bPass = FALSE;
    // 255 when the run starts; cleared before every OnReportRecordEnd, where
    // a level 1 to 4 makes a report start a new group at the next record.
    BYTE nGroupBreak = 255;

    // Takes the value (owned from now on) in place of the previous one.
    void SetValue(CType* value) { pValue.reset(value); }
    CType* GetValue() const { return pValue.get(); }
};
