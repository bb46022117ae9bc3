// REPORTFIELDREQUEST: the record through which the framework asks the view
// for the value of one field of a report item or export field. The run
// object embeds one; every hook of the view receives its address, valid for
// the duration of the call.
//
// The result value belongs to the request: a provider answers by handing a
// value to SetValue, which takes the place of the previous one. Before each
// new lookup the run retires the last answer (RetireValue): it stays as it
// is through that lookup, so a caller may still read it, and the answer
// before it may be filled again by a provider (TakeReusable), as a text
// answer is, since a run asks for many thousands. The request deletes its
// values when it dies.
#pragma once

#include "platform/ui/WinUser.h"
#include "values/Type.h"

#include <memory>
#include <utility>

class CDBData;
struct CFieldNameLookup;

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
    // What the name tables found for the name (reports/fields/
    // FieldNameLookup.h). A run that met the name before hands that in for
    // one lookup; the field road takes it, or looks the name up when none
    // was handed in, and leaves the one it used in pUsedNameLookup.
    CFieldNameLookup* pNameLookup = nullptr;
    CFieldNameLookup* pUsedNameLookup = nullptr;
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
    void SetValue(CType* value)
    {
        std::unique_ptr<CType> replaced = std::exchange(pValue, std::unique_ptr<CType>(value));
        if (!pReusable)
            pReusable = std::move(replaced);
    }
    CType* GetValue() const { return pValue.get(); }
    // Before a new lookup: the answer goes, kept until the lookup after.
    void RetireValue()
    {
        pReusable = std::move(pPrevious);
        pPrevious = std::move(pValue);
    }
    // An answer no caller reads any more, to be filled again; null if none.
    std::unique_ptr<CType> TakeReusable() { return std::move(pReusable); }

    // The last lookup's answer and one that may be filled again.
    std::unique_ptr<CType> pPrevious;
    std::unique_ptr<CType> pReusable;
};
