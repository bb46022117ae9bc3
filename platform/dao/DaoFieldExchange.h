// The exchange between a recordset's current row and the values its owner
// binds. The recordset calls its DoFieldExchange with one operation at a
// time; a bound value calls Column with its column name (or Param for a
// query parameter, numbered Param0, Param1, ... in call order):
// - Fixup and SetFieldNull are loading operations: Column hands the current
//   row's value (NULL for SetFieldNull) to the bound value;
// - MarkForAddNew and MarkForEdit are marking operations: Column takes the
//   bound value as the column's new value;
// - BindParam collects the parameter values before a query runs.
#pragma once

#include "platform/dao/DaoDefs.h"

class CDaoRecordset;

class CDaoFieldExchange {
public:
    enum Operation { BindParam, Fixup, SetFieldNull, MarkForAddNew, MarkForEdit };

    CDaoFieldExchange(Operation op, CDaoRecordset* prs) : m_nOperation(op), m_prs(prs) {}

    BOOL IsLoading() const { return m_nOperation == Fixup || m_nOperation == SetFieldNull; }
    BOOL IsMarking() const { return m_nOperation == MarkForAddNew || m_nOperation == MarkForEdit; }

    // A result column by name (case-insensitive); a name the row lacks is
    // error 3265 when loading or marking.
    void Column(const char* name, CDaoValue& value);
    // Loading only: the value Column would hand over (the current row's, or
    // NULL for SetFieldNull), without a copy; valid until the row changes.
    const CDaoValue& LoadColumn(const char* name);
    // The next query parameter.
    void Param(CDaoValue& value);

    Operation m_nOperation;
    CDaoRecordset* m_prs;
    int m_nParam = 0;
    int m_nColumn = 0;  // columns named so far
    // The position of the column the next Column or LoadColumn names, when
    // the caller knows it (looked up once under the recordset's
    // ColumnsToken); -1: found by the name. Used once.
    int m_nKnownColumn = -1;

private:
    int NextColumn(const char* name);
};
