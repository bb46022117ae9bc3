// What the page builder (ReportEngine.h) asks of its run: the rows of the
// report's main data, the value of every field it prints, and the view's
// hooks at the start of the data, at a group change, at every page and
// around every record. CDBReport answers through the view and its data
// sources; tests answer from rows in memory.
//
// A FALSE from a hook or a failed move ends the formatting; the source has
// shown its own message.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

class CType;
struct REPORTITEM;

// What the view's custom drawing of a layout section gets: the main data's
// table id and the run context as the view knows them, the page's design
// size, the maxima reached on the page and the lowest line the body may use.
struct CReportDrawState {
    WORD nTableId = 0;
    int nDesignWidth = 0;
    int nDesignHeight = 0;
    LONG nMaxRight = 0;
    LONG nMaxBottom = 0;
    LONG nBottomLimit = 0;
};

class CReportSource {
public:
    virtual ~CReportSource() = default;

    // ---- the main data ----------------------------------------------------------
    // A memory record has one row and no navigation.
    virtual BOOL IsMemoryData() = 0;
    virtual BOOL MoveFirst() = 0;
    virtual BOOL MoveNext() = 0;
    virtual BOOL MovePrev() = 0;
    virtual BOOL MoveLast() = 0;
    virtual BOOL IsEOF() = 0;
    // The 32-bit key in a column of the current row (0 the first column);
    // an empty key is the key's empty marker.
    virtual LONG GetKeyColumn(int nColumn) = 0;
    // The main data's own column of that name, null when there is none.
    virtual CType* FindDataField(const char* pszName) = 0;

    // ---- fields -------------------------------------------------------------------
    // The value of a field as the report prints it: the view's answer, else
    // the main data's column, else an empty text. Never null; valid until
    // the next lookup. The view may change the colour.
    virtual CType* GetFieldValue(const char* pszName, COLORREF* pColour) = 0;

    // ---- hooks --------------------------------------------------------------------
    // At the start of the records (pass TRUE) and at every group change (FALSE).
    virtual BOOL OnGroupStart(BOOL bPass) = 0;
    virtual BOOL OnPageStart() = 0;
    virtual BOOL OnRecordStart() = 0;
    // After a record; a group level 1 to 4 left in nGroupBreak (which comes
    // in as 0) starts a group of that level at the next record.
    virtual BOOL OnRecordEnd(BYTE& nGroupBreak) = 0;
    // A section of the custom-drawing kind.
    virtual BOOL OnCustomDraw(const CReportDrawState& state) = 0;

    // ---- the run ------------------------------------------------------------------
    // The run's timestamp (the report codes for date and time).
    virtual CDateTime GetRunTime() = 0;
    virtual std::string GetAppName() = 0;
};
