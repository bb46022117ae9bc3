// The two dispatch tables of the report fields, by the data id of a run (the
// table id of its main data): the providers that prepare a pass or reset
// their sums (CMainView::GetReportFieldValue), and the providers of single
// fields (CMainView::GetFieldValue). A row names its provider; a provider of
// a report family that the program does not have yet has no member in its
// row, so its fields come from the data's columns until it is there.
#pragma once

#include "reports/MainView.h"

#include <vector>

// GetReportFieldValue: the provider called with mode TRUE at the start of a
// pass, or the one called with a null request there.
struct CPassProviderRow {
    std::vector<WORD> ids;
    CMainView::ModeFieldProvider pfnPass;
    CMainView::FieldProvider pfnReset;
    const char* pszProvider;
};

// GetFieldValue: the provider of one field, with the request alone or with
// the mode FALSE.
struct CFieldProviderRow {
    std::vector<WORD> ids;
    CMainView::FieldProvider pfnField;
    CMainView::ModeFieldProvider pfnModeField;
    const char* pszProvider;
};

extern const std::vector<CPassProviderRow> g_PassProviders;
extern const std::vector<CFieldProviderRow> g_FieldProviders;

const CPassProviderRow* FindPassProvider(WORD nDataId);
const CFieldProviderRow* FindFieldProvider(WORD nDataId);
