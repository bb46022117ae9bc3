// The field road of every report and export. The common fields (company,
// period, reference numbers, the sender block of the social-insurance and
// tax data files, the SEPA header pieces) are answered here; every other
// name goes to the provider that the run's data id has in the registry.
#include "reports/fields/FieldContext.h"

#include "app/DBWinApp.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "platform/registry/Folders.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/DBView.h"
#include "reports/ReportEngine.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "util/Files.h"
#include "values/CalcError.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// The employee payment outputs, whose SEPA header may carry the SALA code.
constexpr WORD kSalaDataIds[] = {65228, 65282, 65331};
constexpr LONG kReferenceWrap = 1000000;

// The installation's values that name the maker's contact for the program
// name text.
constexpr const char* kMakerMailValue = "SupportMail";
constexpr const char* kMakerPhoneValue = "HotlineTelefon";
constexpr const char* kTestCreationDateValue = "TestExportErstellungsdatum";

std::string InstallationValueMainViewFields(const char* pszName)
{
    std::string value;
    RegQueryStringValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, pszName, value);
    return value;
}

// Two texts joined by a blank when both are there.
std::string JoinWithBlank(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return first + second;
    return first + " " + second;
}

// A reference number: the counter counts on, from 1 again at one million.
std::string FormatReference(const char* pszKind, WORD nDataId, const CDateTime& now, LONG& nCounter)
{
    if (++nCounter >= kReferenceWrap)
        nCounter = 1;
    return FormatSafe("1%s%05d,%04d%02d%02d,%02d%02d%02d,%06d", pszKind, static_cast<int>(nDataId),
                      static_cast<int>(now.m_nYear), static_cast<int>(now.m_nMonth), static_cast<int>(now.m_nDay),
                      static_cast<int>(now.m_nHour), static_cast<int>(now.m_nMinute), static_cast<int>(now.m_nSecond),
                      static_cast<int>(nCounter));
}

// The sender block: the company's columns, or the tax adviser's.
struct CMakerField {
    const char* pszName;
    const char* pszCompanyColumn;  // null: the company name, "" the DVR number as stored
    const char* pszAdviserColumn;
};

// clang-format off
constexpr CMakerField kMakerFields[] = {
    {"Hersteller",           nullptr,         "BeraterBezeichnung"},
    {"HerstellerStrasse",    "FirmaStrasse",  "BeraterStrasse"},
    {"HerstellerPLZ",        "FirmaPLZ",      "BeraterPLZ"},
    {"HerstellerOrt",        "FirmaOrt",      "BeraterOrt"},
    {"HerstellerTelefon",    "FirmaTelefon",  "BeraterTelefon"},
    {"HerstellerMail",       "FirmaMail",     "BeraterMail"},
    {"HerstellerFANr",       "FANr",          "BeraterFANr"},
    {"HerstellerFASteuerNr", "FASteuerNr",    "BeraterFASteuerNr"},
    {"HerstellerDVRNr",      "",              "BeraterDVRNr"},
};

// clang-format on

// The sender block: the tax adviser's column where the option and the row
// name one, else the company's.
BOOL AnswerMaker(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx, const CMakerField& field)
{
    const CQDLohnApp* pApp = ctx.pApp;
    CDBData* pData = pRequest->pData;
    const BOOL bAdviser = pApp && pApp->IsExportSteuerberater() && !IsColumnEmpty(pData, "BeraterBezeichnung");
    if (bAdviser)
        return AnswerText(pRequest, ReadText(pData, field.pszAdviserColumn));
    if (!field.pszCompanyColumn)
        return AnswerText(pRequest, pApp ? pApp->GetCompanyName() : std::string());
    if (!*field.pszCompanyColumn)
        return AnswerText(pRequest, pApp ? pApp->GetDVRNr() : std::string());
    return AnswerText(pRequest, ReadText(pData, field.pszCompanyColumn));
}

// A customer reference of the time, at least 10 ms after the last one of
// the same run.
BOOL AnswerCustomerReference(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    if (!ctx.pApp || !ctx.pApp->IsExportBankSEPATimestamp())
        return FALSE;
    // The reference is kept for the current report, else the current export.
    const CDBView& view = ctx.view;
    const void* pRun = view.GetCurrentReport() ? static_cast<const void*>(view.GetCurrentReport().get())
                                               : static_cast<const void*>(view.GetCurrentExport());
    CReportFieldState& state = ctx.state;
    if (pRun != state.pCustomerReferenceRun) {
        state.pCustomerReferenceRun = pRun;
        state.lastCustomerReference = CDateTime();
    }
    const auto Take = [&ctx] {
        CDateTime now = ctx.clock.Now();
        now.m_nMilliseconds = now.m_nMilliseconds / 10 * 10;
        return now;
    };
    CDateTime now = Take();
    const CDateTime& last = state.lastCustomerReference;
    if (pRun && !(now < last) && !(now > last)) {
        ctx.clock.Wait(11);
        now = Take();
    }
    if (pRun)
        state.lastCustomerReference = now;
    return AnswerText(pRequest,
                      FormatSafe("%02d%02d%02d-%02d%02d%02d%02d", static_cast<int>(now.m_nYear % 100),
                                 static_cast<int>(now.m_nMonth), static_cast<int>(now.m_nDay),
                                 static_cast<int>(now.m_nHour), static_cast<int>(now.m_nMinute),
                                 static_cast<int>(now.m_nSecond), static_cast<int>(now.m_nMilliseconds / 10)));
}

std::string CompanyName(const CFieldContext& ctx)
{
    return ctx.pApp ? ctx.pApp->GetCompanyName() : std::string();
}

BOOL AnswerFirma(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, CompanyName(ctx));
}

BOOL AnswerMonat(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, ctx.Period().FormatMonthName(TRUE));
}

BOOL AnswerMonatKurz(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, ctx.Period().FormatMonthYearDot());
}

BOOL AnswerJahr(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return Answer(pRequest, new CLong(static_cast<LONG>(ctx.Period().m_nYear)));
}

BOOL AnswerDVRNr(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, DigitsOnly(ctx.pApp ? ctx.pApp->GetDVRNr() : std::string(), 7));
}

BOOL AnswerFilterReportText(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, ctx.pApp ? ctx.pApp->GetEmployeeFilterTextParen() : std::string());
}

BOOL AnswerReferenzNummerSV(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest,
                      FormatReference("S", pRequest->pData->GetTableId(), ctx.clock.Now(), ctx.state.counters.nSV));
}

BOOL AnswerReferenzNummerFA(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest,
                      FormatReference("F", pRequest->pData->GetTableId(), ctx.clock.Now(), ctx.state.counters.nFA));
}

BOOL AnswerListeNrDienstnehmerNr(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    CDBData* pData = pRequest->pData;
    return AnswerText(pRequest, FormatSafe("%ld,%ld", static_cast<long>(ReadKey(pData, "ListeNr")),
                                           static_cast<long>(ReadKey(pData, "DienstnehmerNr"))));
}

BOOL AnswerName(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    CDBData* pData = pRequest->pData;
    return AnswerText(pRequest, JoinWithBlank(ReadText(pData, "Nachname"), ReadText(pData, "Vorname")));
}

// A row that has no title parts carries the joined title itself.
BOOL AnswerTitel(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    CDBData* pData = pRequest->pData;
    if (!HasColumn(pData, "TitelVorne"))
        return FALSE;
    return AnswerText(pRequest, JoinWithBlank(ReadText(pData, "TitelVorne"), ReadText(pData, "TitelHinten")));
}

BOOL AnswerExportKassaNr(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, ctx.pApp ? ctx.pApp->GetExportKassaNr() : std::string());
}

BOOL AnswerExportProjekt(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, ctx.pApp && ctx.pApp->IsExportSVTest() ? "TM" : "DM");
}

// The start of the running export (or report): the time its run object was
// made, the same for every row; the clock's time only outside a run.
BOOL AnswerExportErstellungsdatum(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    const CDBReportExport* pRun = ctx.view.GetCurrentExport();
    if (!pRun)
        pRun = ctx.view.GetCurrentReport().get();
    CDateTime created = pRun ? pRun->GetRunTime() : ctx.clock.Now();
    std::string test;
    if (ctx.pApp && ctx.pApp->IsExportSVTest() &&
        RegQueryStringValue(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, kTestCreationDateValue, test)) {
        try {
            CDateTime parsed;
            parsed.ParseDate(test);
            created = parsed;
        } catch (const std::exception&) {
            // A test date that does not parse leaves the run's time.
        }
    }
    return Answer(pRequest, new CSDate(created));
}

BOOL AnswerSWIDNr(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    const std::string product = GetDBWinApp() ? GetDBWinApp()->GetProductName() : std::string("zirbo");
    return AnswerText(pRequest, product + " " + CQDLohnApp::GetVersionText() + ", " +
                                    InstallationValueMainViewFields(kMakerMailValue) + ", " +
                                    InstallationValueMainViewFields(kMakerPhoneValue));
}

BOOL IsRulebook90(const CFieldContext& ctx)
{
    return ctx.pApp && ctx.pApp->IsExportBankRulebook90();
}

BOOL AnswerReqdExctnDtBegin(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, IsRulebook90(ctx) ? "<Dt>" : "");
}

BOOL AnswerReqdExctnDtEnd(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    return AnswerText(pRequest, IsRulebook90(ctx) ? "</Dt>" : "");
}

BOOL AnswerOptSALAHeader(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    const WORD nDataId = pRequest->pData->GetTableId();
    const BOOL bSala = ctx.pApp && ctx.pApp->IsExportBankSALA() &&
                       std::find(std::begin(kSalaDataIds), std::end(kSalaDataIds), nDataId) != std::end(kSalaDataIds);
    return AnswerText(pRequest, bSala ? "<CtgyPurp><Cd>SALA</Cd></CtgyPurp>" : "");
}

// The common fields; a function that answers FALSE leaves the name to the
// provider of the data id.
// clang-format off
constexpr CFieldFunction<const CFieldContext&> kCommonFields[] = {
    {"Firma",                   AnswerFirma},
    {"Monat",                   AnswerMonat},
    {"MonatKurz",               AnswerMonatKurz},
    {"Jahr",                    AnswerJahr},
    {"DVRNr",                   AnswerDVRNr},
    {"FilterReportText",        AnswerFilterReportText},
    {"ReferenzNummerSV",        AnswerReferenzNummerSV},
    {"ListeNr,DienstnehmerNr",  AnswerListeNrDienstnehmerNr},
    {"ReferenzNummerFA",        AnswerReferenzNummerFA},
    {"Name",                    AnswerName},
    {"Titel",                   AnswerTitel},
    {"ExportKassaNr",           AnswerExportKassaNr},
    {"ExportProjekt",           AnswerExportProjekt},
    {"ExportErstellungsdatum",  AnswerExportErstellungsdatum},
    {"SWIDNr",                  AnswerSWIDNr},
    {"ReqdExctnDtBegin",        AnswerReqdExctnDtBegin},
    {"ReqdExctnDtEnd",          AnswerReqdExctnDtEnd},
    {"OptSALAHeader",           AnswerOptSALAHeader},
    {"KundenReferenz",          AnswerCustomerReference},
};
// clang-format on

BOOL AnswerCommonField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CFieldNameLookup& lookup = ctx.NameLookup(pRequest);
    if (const auto* pField = FindFieldNameOnce(kCommonFields, pRequest->pszFieldName, lookup.nCommon))
        return pField->pfnAnswer(pRequest, ctx);
    if (const CMakerField* pMaker = FindFieldNameOnce(kMakerFields, pRequest->pszFieldName, lookup.nMaker))
        return AnswerMaker(pRequest, ctx, *pMaker);
    return FALSE;
}

BOOL AnswerProvidedField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (AnswerCommonField(ctx, pRequest))
        return TRUE;
    const WORD nDataId = pRequest->pData->GetTableId();
    const CFamilyFieldProvider* pRow = ctx.registry.FindFieldProvider(nDataId);
    if (!pRow)
        return FALSE;
    if (pRow->pfnField)
        return pRow->pfnField(ctx, pRequest);
    if (pRow->pfnModeField)
        return pRow->pfnModeField(ctx, pRequest, FALSE);
    return FALSE;
}

}  // namespace

// ---- the context -------------------------------------------------------------------------------

WORD CFieldContext::RunId() const
{
    if (view.GetCurrentExport())
        return view.GetCurrentExport()->GetId();
    return view.GetCurrentReport() ? view.GetCurrentReport()->GetId() : 0;
}

WORD CFieldContext::RunningReportOrExportId() const
{
    if (view.GetCurrentReport())
        return view.GetCurrentReport()->GetId();
    return view.GetCurrentExport() ? view.GetCurrentExport()->GetId() : 0;
}

BOOL CFieldContext::IsExport() const
{
    return view.IsExportRunning();
}

CDateTime CFieldContext::Period() const
{
    return pApp ? pApp->GetPeriod() : CDateTime();
}

CFieldNameLookup& CFieldContext::NameLookup(const REPORTFIELDREQUEST* pRequest) const
{
    if (pNameLookup && pszLookupName == pRequest->pszFieldName)
        return *pNameLookup;
    return state.names.Find(pRequest->pszFieldName);
}

std::string RemoveBlanksIfExport(const CFieldContext& ctx, std::string text)
{
    if (ctx.IsExport())
        std::erase(text, ' ');
    return text;
}

// ---- the common road ------------------------------------------------------------------------------

BOOL AnswerField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    // The name is looked up once here for every table of the road, unless
    // the run brought what it found for the name before.
    CFieldNameLookup* pLookup = std::exchange(pRequest->pNameLookup, nullptr);
    if (!pLookup)
        pLookup = &ctx.state.names.Find(pRequest->pszFieldName);
    pRequest->pUsedNameLookup = pLookup;
    CFieldContext named = ctx;
    named.pNameLookup = pLookup;
    named.pszLookupName = pRequest->pszFieldName;
    try {
        return AnswerProvidedField(named, pRequest);
    } catch (const CCalcError& error) {
        return AnswerText(pRequest, error.what());
    }
}
