// CReportRegistry: the field providers of the report families, filled by
// their registration functions (FieldFamilies.h) the way the
// dialog folders fill the dialog registry (RegisterMasterDialogs). The main
// view owns it and answers every field through it; the framework names no
// family.
//
// A family registers its providers as constant tables by the data id of a
// run (the table id of its main data): the pass providers that prepare a
// pass or a row group or reset their sums (CMainView::GetReportFieldValue),
// and the providers of single fields (the common road, AnswerField), those
// called at the end of every record (CMainView::OnReportRecordEnd), and the
// checks a run passes before its rows are read (CMainView::PrepareReportData).
// A data id has at most one provider of each kind; a second registration of
// an id is a programming error and throws std::logic_error.
//
// User-interface thread only, like the view.
#pragma once

#include "platform/base/WinTypes.h"

#include <unordered_map>
#include <vector>

struct CFieldContext;
struct REPORTFIELDREQUEST;

// A provider of one field, or (with a null request) the reset of what a
// family sums over a run.
using FieldProvider = BOOL (*)(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// A provider with a mode: TRUE prepares the pass or row group, FALSE
// answers one field.
using ModeFieldProvider = BOOL (*)(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode);

// The provider called with mode TRUE at the start of a pass, or the one
// called with a null request there.
struct CFamilyPassProvider {
    std::vector<WORD> ids;
    ModeFieldProvider pfnPass;
    FieldProvider pfnReset;
    const char* pszProvider;
};

// The provider of one field, with the request alone or with the mode FALSE.
struct CFamilyFieldProvider {
    std::vector<WORD> ids;
    FieldProvider pfnField;
    ModeFieldProvider pfnModeField;
    const char* pszProvider;
};

// The check of a run's rows before the run reads them: FALSE refuses the
// run after the check has said why.
struct CFamilyRunCheck {
    std::vector<WORD> ids;
    FieldProvider pfnCheck;
    const char* pszProvider;
};

// The provider called at the end of every record of a run
// (CMainView::OnReportRecordEnd): it may set the request's nGroupBreak.
// FALSE ends the run.
struct CFamilyRecordEndProvider {
    std::vector<WORD> ids;
    FieldProvider pfnRecordEnd;
    const char* pszProvider;
};

class CReportRegistry {
public:
    // The tables are a family's constants: the registry keeps their rows.
    void AddPassProviders(const std::vector<CFamilyPassProvider>& table);
    void AddFieldProviders(const std::vector<CFamilyFieldProvider>& table);
    void AddRunChecks(const std::vector<CFamilyRunCheck>& table);
    void AddRecordEndProviders(const std::vector<CFamilyRecordEndProvider>& table);
    const CFamilyPassProvider* FindPassProvider(WORD nDataId) const;
    const CFamilyFieldProvider* FindFieldProvider(WORD nDataId) const;
    const CFamilyRunCheck* FindRunCheck(WORD nDataId) const;
    const CFamilyRecordEndProvider* FindRecordEndProvider(WORD nDataId) const;

private:
    std::unordered_map<WORD, const CFamilyPassProvider*> m_passById;
    std::unordered_map<WORD, const CFamilyFieldProvider*> m_fieldById;
    std::unordered_map<WORD, const CFamilyRunCheck*> m_checkById;
    std::unordered_map<WORD, const CFamilyRecordEndProvider*> m_recordEndById;
};
