/*
 * Fills a list query's parameters from a string of one-character codes and then requeries it, so
 * that its rows follow the current month, filter and options.
 */
#include "reports/ListParams.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TypePtr.h"

BOOL SetListParams(CDBData* list, const char* codes)
{
    const CQDLohnApp* app = GetQDLohnApp();
    if (!list || !app)
        return FALSE;
    const CEmployeeFilter& filter = app->GetEmployeeFilter();
    for (int i = 0; codes[i]; ++i) {
        // Position i in codes is also the parameter's index. A failure undoes nothing: with "HMX",
        // parameters 0 and 1 are already set when 'X' returns FALSE.
        if (!list->GetUnnamedField(i))
            return FALSE;
        switch (codes[i]) {
        case 'H':
        case '0':
            CTypePtr<CBool>(list, i) = FALSE;
            break;
        case '1':
            CTypePtr<CBool>(list, i) = TRUE;
            break;
        case 'G':
            CTypePtr<CByte>(list, i) = static_cast<BYTE>(app->MapEmployeeFilterMode());
            break;
        case 'V':
            CTypePtr<CKey>(list, i) = static_cast<LONG>(filter.nCode);
            break;
        case 'K':
            CTypePtr<CBool>(list, i) = filter.nKurzarbeit ? TRUE : FALSE;
            break;
        case 'M':
            CTypePtr<CSDate>(list, i) = app->GetPeriod();
            break;
        case 'S':
            CTypePtr<CBool>(list, i) = app->IsStichtagMeldung();
            break;
        default:
            return FALSE;
        }
    }
    return TRUE;
}

CDBData* RequeryList(WORD queryId, const char* codes, BOOL clearFilter, BOOL& empty)
{
    CDBData* list = FindDBData(queryId);
    // The parameters have to be set before the query runs, and the first step that fails ends the
    // chain.
    if (!list || !SetListParams(list, codes) || !(clearFilter ? list->ClearFilter(TRUE) : list->Requery()) ||
        !list->MoveFirst())
        return nullptr;
    // Written only on success; after a null return the caller's value is unchanged.
    empty = list->IsEOF();
    return list;
}
