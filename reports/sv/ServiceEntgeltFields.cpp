// The e-card service-charge report (65379) and the forms of the sickness
// vouchers (65412, 65485, 65486, 65487): the quarter and year texts, the
// insured's and the dependant's title, the processing code and the year of
// the charge. On the voucher itself (65487) a voucher of type 1 shows its
// quarter only with the option "PrintQuarter", and the date only with
// "PrintDatum".
#include "reports/sv/SvFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

#include <string>

namespace {

struct CServiceField {
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    const CQDLohnApp* pApp;
    BOOL bSicknessVoucher;
};

// A voucher of type 1 hides its quarter on the voucher unless the option
// asks for it.
bool QuarterHidden(const CServiceField& f)
{
    return f.bSicknessVoucher && ReadLong(f.pData, "Typ") == 1 && !(f.pApp && f.pApp->IsPrintQuarter());
}

std::string Titles(const CServiceField& f, const char* pszFront, const char* pszBack)
{
    const std::string front = ReadText(f.pData, pszFront), back = ReadText(f.pData, pszBack);
    return front + (!front.empty() && !back.empty() ? " " : "") + back;
}

unsigned Quarter(const CDateTime& date)
{
    return static_cast<unsigned>((date.m_nMonth - 1) / 3 + 1);
}

BOOL TextServiceEntgeltFields(const CServiceField& f, const std::string& text)
{
    return AnswerText(f.pRequest, text);
}

struct CServiceFieldRow {
    const char* pszName;
    BOOL (*pfn)(const CServiceField&);
};

// clang-format off
const CServiceFieldRow kServiceFields[] = {
    {"Quartal",                [](const CServiceField& f) { return TextServiceEntgeltFields(f, QuarterHidden(f) ? "" : FormatSafe("%u", Quarter(ReadDate(f.pData, "Quartal")))); }},
    {"QuartalText",            [](const CServiceField& f) {
        const CDateTime date = ReadDate(f.pData, "Quartal");
        return TextServiceEntgeltFields(f, FormatSafe("%u/%d", Quarter(date), static_cast<int>(date.m_nYear))); }},
    {"JahrText",               [](const CServiceField& f) { return TextServiceEntgeltFields(f, FormatSafe("%ld", static_cast<long>(ReadLong(f.pData, "Jahr")))); }},
    {"QuartalJahr",            [](const CServiceField& f) { return TextServiceEntgeltFields(f, QuarterHidden(f) ? "" : FormatSafe("%02u", static_cast<unsigned>(ReadDate(f.pData, "Quartal").m_nYear % 100))); }},
    {"VersTitel",              [](const CServiceField& f) { return TextServiceEntgeltFields(f, Titles(f, "VersTitelVorne", "VersTitelHinten")); }},
    {"AngehoerigerTitel",      [](const CServiceField& f) { return TextServiceEntgeltFields(f, Titles(f, "AngehoerigerTitelVorne", "AngehoerigerTitelHinten")); }},
    {"Datum",                  [](const CServiceField& f) {
        return f.bSicknessVoucher && !(f.pApp && f.pApp->IsPrintDatum()) ? AnswerNothing(f.pRequest) : FALSE; }},
    {"Verarbeitung",           [](const CServiceField& f) { return TextServiceEntgeltFields(f, "SE"); }},
    {"JahrTextServiceEntgelt", [](const CServiceField& f) { return TextServiceEntgeltFields(f, FormatSafe("%ld", static_cast<long>(ReadLong(f.pData, "JahrServiceEntgelt")))); }},
};
// clang-format on

// The report and the voucher forms; bSicknessVoucher on the voucher itself.
BOOL AnswerServiceEntgelt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bSicknessVoucher)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    const CServiceField field{pRequest, pRequest->pData, ctx.pApp, bSicknessVoucher};
    if (const CServiceFieldRow* pRow = FindFieldName(kServiceFields, pRequest->pszFieldName))
        return pRow->pfn(field);
    return FALSE;
}

BOOL AnswerKrankenschein(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    return AnswerServiceEntgelt(ctx, pRequest, TRUE);
}

}  // namespace

void RegisterServiceEntgeltFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65379, 65412, 65485, 65486}, nullptr, AnswerServiceEntgelt, "AnswerServiceEntgelt"},
        {{65487}, AnswerKrankenschein, nullptr, "AnswerKrankenschein"},
    };
    registry.AddFieldProviders(kFields);
}
