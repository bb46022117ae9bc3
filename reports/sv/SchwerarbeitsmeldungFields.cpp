// The heavy-labour report (export 65334, record "65") and its cancellation
// (65333, "66"): one record per employee with the heavy-labour periods of
// the payroll year, up to 26 a record. The periods come as rows of one
// employee after the other; the field "Taetigkeiten" reads ahead over the
// employee's rows and leaves the cursor on the last one it used, so that
// the export's next move reaches the first period not yet sent, which then
// starts a further record of the same employee. Every other name is the
// query's column.
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"
#include "values/FormatSafe.h"

namespace {

// The periods of a record.
constexpr int kTaetigkeitenJeSatz = 26;

unsigned USchwerarbeitsmeldung(int nValue)
{
    return static_cast<unsigned>(nValue);
}

// The heavy-labour periods of the employee at the cursor, from there on and
// at most 26, as ten digits each (kind, day and month of start and end);
// leaves the cursor on the last period taken. FALSE when a move failed.
BOOL MergeSchwerarbeitszeiten(CDBData* pData, std::string& taetigkeiten)
{
    taetigkeiten.clear();
    const LONG nDienstnehmer = ReadKey(pData, "DienstnehmerNr");
    for (int nCount = 1;
         !pData->IsEOF() && ReadKey(pData, "DienstnehmerNr") == nDienstnehmer && nCount <= kTaetigkeitenJeSatz;
         ++nCount) {
        const CDateTime von = ReadDate(pData, "TaetigkeitVon");
        const CDateTime bis = ReadDate(pData, "TaetigkeitBis");
        taetigkeiten += FormatSafe("%02u%02u%02u%02u%02u", USchwerarbeitsmeldung(ReadLong(pData, "TaetigkeitArt")),
                                   USchwerarbeitsmeldung(von.m_nDay), USchwerarbeitsmeldung(von.m_nMonth),
                                   USchwerarbeitsmeldung(bis.m_nDay), USchwerarbeitsmeldung(bis.m_nMonth));
        if (!pData->MoveNext())
            return FALSE;
    }
    // Back onto the last period used.
    return pData->IsEOF() ? pData->MoveLast() : pData->MovePrev();
}

BOOL AnswerTaetigkeiten(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    std::string taetigkeiten;
    return MergeSchwerarbeitszeiten(pRequest->pData, taetigkeiten) && AnswerText(pRequest, taetigkeiten);
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kSchwerarbeitsmeldungFields[] = {
    {"Verarbeitung",      [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, "SM"); }},
    {"SVNrExp",           [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr")); }},
    {"GeburtsdatumExp14", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, FormatSVNrGeburtsdatum14(pRequest->pData, "SVNr", "Geburtsdatum")); }},
    {"Taetigkeitsjahr",   [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerText(pRequest, ctx.pApp ? FormatSafe("%d", ctx.Period().m_nYear) : std::string()); }},
    {"Taetigkeiten",      AnswerTaetigkeiten},
};
// clang-format on

BOOL AnswerSchwerarbeitsmeldung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    const auto* pField = FindFieldName(kSchwerarbeitsmeldungFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

void RegisterSchwerarbeitsmeldungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65333, 65334}, AnswerSchwerarbeitsmeldung, nullptr, "AnswerSchwerarbeitsmeldung"}};
    registry.AddFieldProviders(kFields);
}
