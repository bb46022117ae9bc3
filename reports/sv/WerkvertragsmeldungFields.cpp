// The yearly report of the free employees' contracts (E18, 65410; its
// cancellation 65330 and correction 65329): the run's counts of rows and of
// employee and service-kind pairs, the insured's number and birth date in
// the record's forms, the street line, the processing code, the kind of
// service as the record counts it and, in the cancellation, no pay.
#include "reports/sv/SvFieldFamilies.h"

#include "db/DBData.h"
#include "reports/DBExport.h"
#include "reports/DBView.h"
#include "reports/MainView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"

namespace {

constexpr WORD kStorno = 65330;

struct CWerkvertragField {
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    const CReportRunCounts* pCounts;
    WORD nExportId;
};

struct CWerkvertragFieldRow {
    const char* pszName;
    BOOL (*pfn)(const CWerkvertragField&);
};

// clang-format off
const CWerkvertragFieldRow kWerkvertragFields[] = {
    {"Anzahl",           [](const CWerkvertragField& f) { return AnswerNumber(f.pRequest, f.pCounts ? f.pCounts->nRows : 0); }},
    {"AnzahlSeparated",  [](const CWerkvertragField& f) { return AnswerNumber(f.pRequest, f.pCounts ? f.pCounts->nGroups : 0); }},
    {"GeburtsdatumExp6", [](const CWerkvertragField& f) { return AnswerText(f.pRequest, FormatRowBirthDate6(f.pData)); }},
    {"SVNrExp",          [](const CWerkvertragField& f) { return AnswerText(f.pRequest, GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"StrasseExp",       [](const CWerkvertragField& f) { return AnswerText(f.pRequest, FormatRowStreetLine(f.pData)); }},
    {"Verarbeitung",     [](const CWerkvertragField& f) { return AnswerText(f.pRequest, "LF"); }},
    {"LeistungFreieDN",  [](const CWerkvertragField& f) {
        return AnswerNumber(f.pRequest, IsColumnEmpty(f.pData, "LeistungFreieDN") ? 0 : ReadLong(f.pData, "LeistungFreieDN") + 1); }},
    {"SummeBrutto",      [](const CWerkvertragField& f) { return f.nExportId == kStorno ? AnswerMoney(f.pRequest, 0) : FALSE; }},
};
// clang-format on

BOOL AnswerWerkvertragsmeldung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    const CWerkvertragFieldRow* pRow = FindFieldName(kWerkvertragFields, pRequest->pszFieldName);
    if (!pRow)
        return FALSE;
    const CReportRunContext* pContext = GetRunContext(pRequest);
    const CDBExport* pExport = ctx.view.GetCurrentExport();
    const CWerkvertragField field{pRequest, pRequest->pData, pContext ? pContext->pCounts.get() : nullptr,
                                  pExport ? pExport->GetId() : WORD(0)};
    return pRow->pfn(field);
}

}  // namespace

void RegisterWerkvertragsmeldungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65329, 65330, 65410}, AnswerWerkvertragsmeldung, nullptr, "AnswerWerkvertragsmeldung"}};
    registry.AddFieldProviders(kFields);
}
