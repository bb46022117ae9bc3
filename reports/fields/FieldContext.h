// What a field provider reads besides its request: the run it answers for,
// its family's slice of the field state, the open database, the
// application's period and options, the report clock and the providers of
// every other field. The view makes one for every call of the framework's
// field hooks; it holds references only and lives no longer than the call.
//
// A provider is a free function of its report family:
//   BOOL Provider(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
// (a pass provider also takes the mode: TRUE at the start of a pass or a
// row group, FALSE for one field). It answers through the request
// (FieldAnswers.h) and returns TRUE for a field it answered, FALSE for a
// name it leaves to the data. It reads nothing else of the view.
#pragma once

#include "platform/base/WinTypes.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportFieldState.h"
#include "values/DateTime.h"

#include <string>

class CDBDatabase;
class CDBView;
class CQDLohnApp;
class CReportRegistry;
struct CFieldNameLookup;
struct REPORTFIELDREQUEST;

struct CFieldContext {
    // The view's runs: the current report and the export being written,
    // their running sums.
    const CDBView& view;
    // What the providers keep between calls; a family takes its own member.
    CReportFieldState& state;
    // The open database; null without one.
    CDBDatabase* pDatabase;
    // The application's payroll period and options; null without one.
    const CQDLohnApp* pApp;
    CReportClock& clock;
    // The providers of every data id (for a field asked through the common
    // road, AnswerField).
    const CReportRegistry& registry;
    // What the name tables found for the name of the request the road is
    // answering (AnswerField), and that name; null before the road.
    CFieldNameLookup* pNameLookup = nullptr;
    const char* pszLookupName = nullptr;
    // The running export's id, else the current report's; 0 outside a run.
    WORD RunId() const;
    // The running report's id, else the running export's; 0 outside a run.
    WORD RunningReportOrExportId() const;
    // An export file is being written (else a report is printed).
    BOOL IsExport() const;
    // The application's payroll period; empty without an application.
    CDateTime Period() const;
    // What the name tables found for the request's name: the road's lookup
    // of it, else the one kept in the field state.
    CFieldNameLookup& NameLookup(const REPORTFIELDREQUEST* pRequest) const;
};

// The common road of every field: the common fields (CommonFields.cpp), then
// the provider of the row's data id; a text error of a field's computation
// becomes the field's text. FALSE leaves the field to the data.
BOOL AnswerField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);

// The text without its blanks while an export file is written (an IBAN is
// printed in groups and sent without them), else as it is.
std::string RemoveBlanksIfExport(const CFieldContext& ctx, std::string text);
