/*
 * Writes the opening filters into a list's query by field position, so the pointer types must
 * match the query's field order. The two form functions look up the form's first field relation,
 * fail without one and requery it; the payroll one fills the given record and leaves the requery
 * to its caller.
 */
#include "tests/support/ListFilters.h"

#include "db/DBData.h"
#include "db/TypePtr.h"

bool SetEmployeeListFilters(CDBData& form, int mode)
{
    CDBData* query = form.GetFirstFieldRelation();
    if (!query)
        return false;
    CTypePtr<CBool>(query, 0) = FALSE;
    CTypePtr<CByte>(query, 1) = static_cast<BYTE>(mode);
    // Here 255 goes into a key field, in the other two lists into a byte.
    CTypePtr<CKey>(query, 2) = 255;
    CTypePtr<CBool>(query, 3) = FALSE;
    return query->Requery();
}

void SetPayrollListFilters(CDBData& list, const CDateTime& month)
{
    CTypePtr<CSDate>(&list, 0) = month;
    CTypePtr<CByte>(&list, 1) = 2;
    CTypePtr<CBool>(&list, 2) = FALSE;
    CTypePtr<CByte>(&list, 3) = 255;
    CTypePtr<CBool>(&list, 4) = FALSE;
}

bool SetGarnishmentListFilters(CDBData& form, const CDateTime& month)
{
    CDBData* query = form.GetFirstFieldRelation();
    if (!query)
        return false;
    CTypePtr<CSDate>(query, 0) = month;
    CTypePtr<CByte>(query, 1) = 2;
    CTypePtr<CByte>(query, 2) = 255;
    return query->Requery();
}
