// CExportRun: what the export writer asks of the run it writes: the rows of
// the run's main data, the value of a field by name and the view's hooks at
// the fixed points of the writing. The export run object (the framework's
// run over the view and its data) answers it; tests answer it with rows of
// their own.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

class CType;
struct EXPORTRECORD;

class CExportRun {
public:
    virtual ~CExportRun() = default;

    // ---- the rows: FALSE when a move fails (the data has shown why) --------------
    virtual BOOL MoveFirst() = 0;
    virtual BOOL MoveNext() = 0;
    virtual BOOL MovePrev() = 0;
    virtual BOOL MoveLast() = 0;
    virtual BOOL IsEOF() = 0;
    // The key of the current row: the main data's first field.
    virtual CType* GetKeyField() = 0;
    // Whether the rows of a pass that no separator starts are grouped by the
    // key (TRUE) or each a row group of their own, as after a separator of
    // kind 1 (FALSE).
    virtual BOOL GroupsRowsByKey() { return TRUE; }

    // ---- fields ----------------------------------------------------------------------
    // The value of the field of that name: the view's answer, else the data's
    // column, else an empty text. Never null; valid until the next lookup.
    virtual CType* GetFieldValue(const char* pszName) = 0;
    // A date field's value; with an empty name the run's timestamp.
    virtual CDateTime GetDateTimeField(const char* pszName) = 0;

    // ---- the view's hooks; FALSE stops the writing ---------------------------------------
    // At the start of every row group, with TRUE for a pass's first.
    virtual BOOL ComputeFieldValue(BOOL bPass) = 0;
    // TRUE leaves out the pass's records of kinds 2 to 4 for the row group.
    virtual BOOL GetFieldOverride(const EXPORTRECORD* pSeparator) = 0;
    // TRUE skips the following data records of the row group.
    virtual BOOL SkipItem() = 0;
    // FALSE when the hooks of a row group (ComputeFieldValue, SkipItem,
    // GetFieldOverride) neither change nor stop anything for these rows: a
    // pass that writes only records of kind 2 then ends after its first
    // row group instead of walking the others.
    virtual BOOL TakesPartInEveryRowGroup() { return TRUE; }
    virtual BOOL OnRecordStart() = 0;
    // Clears the request's group-break byte and asks the view.
    virtual BOOL OnRecordEnd() = 0;
    // The file has been closed.
    virtual void OnFileClosed() = 0;
};
