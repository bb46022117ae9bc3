// The provision lists at the balance-sheet date: the severance-pay
// provision (entitlements by years of service and the provisions under
// commercial and tax law) and the vacation provision (open days valued at
// the average monthly pay with the employer's side costs).
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "calc/LohnCalcReport.h"
#include "db/DBData.h"
#include "reports/ReportEngine.h"
#include "reports/DBView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/CalcError.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

namespace {

constexpr const char* kWeiterBerechnenLegende =
    "*) Abfertigung wird trotz Austritt des Dienstnehmers weiterhin berechnet";

// The outputs of the severance computation of one row.
struct CAbfertigung {
    BYTE nAlter = 0;
    BYTE nDienstjahre = 0;
    BYTE nMoeglicheDienstjahre = 0;
    LONGLONG nAnspruch = 0;
    LONGLONG nAnspruchPension = 0;
    LONGLONG nHR = 0;
    LONGLONG nSR = 0;
};

// The seven computed fields of the severance list and where each reads its
// value; the year counts print as numbers, the rest as amounts.
struct CAbfertigungField {
    const char* pszName;
    BYTE CAbfertigung::*pYears;
    LONGLONG CAbfertigung::*pAmount;
};

// clang-format off
constexpr CAbfertigungField kAbfertigungFields[] = {
    {"AbfertigungAlter",                &CAbfertigung::nAlter,                nullptr},
    {"AbfertigungDienstjahre",          &CAbfertigung::nDienstjahre,          nullptr},
    {"AbfertigungMoeglicheDienstjahre", &CAbfertigung::nMoeglicheDienstjahre, nullptr},
    {"AbfertigungAnspruch",             nullptr,                              &CAbfertigung::nAnspruch},
    {"AbfertigungAnspruchPension",      nullptr,                              &CAbfertigung::nAnspruchPension},
    {"AbfertigungHR",                   nullptr,                              &CAbfertigung::nHR},
    {"AbfertigungSR",                   nullptr,                              &CAbfertigung::nSR},
};
// clang-format on

// A number of two decimals as the lists show it ("1.234,56").
std::string DecText(LONG nValue)
{
    return CDec(nValue).GetDisplayText();
}

std::string RateText(LONG nRate)
{
    return DecText(nRate) + " %";
}

CAbfertigung ComputeAbfertigung(CDBData* pData, const CDateTime& stichtag, const CQDLohnApp* pApp)
{
    CAbfertigung a;
    CalcAbfertigungRueckstellung(ReadMoney(pData, "AbfMonatsentgeltSchnitt"), ReadDate(pData, "Geburtsdatum"),
                                 static_cast<BYTE>(ReadLong(pData, "Geschlecht")), ReadDate(pData, "AbfBerechtigtAb"),
                                 ReadDate(pData, "PensionsStichtag"), stichtag, pApp ? pApp->GetZinssatz() : 0,
                                 pApp && pApp->IsAltersunterscheidung(), pApp ? pApp->GetWertpapierdeckung() : 0,
                                 &a.nAlter, &a.nDienstjahre, &a.nMoeglicheDienstjahre, &a.nAnspruch,
                                 &a.nAnspruchPension, &a.nHR, &a.nSR, FALSE);
    return a;
}

// ---- the steps of the vacation provision ----------------------------------------------------

// Signed days from the vacation reference date to the balance-sheet date; 0
// without a reference date (nothing accrues then).
LONG TageSeitStichtag(const CDateTime& stichtag, const CDateTime& bilanz)
{
    if (stichtag.IsEmpty())
        return 0;
    if (bilanz > stichtag)
        return static_cast<LONG>(bilanz.GetDaysSince(stichtag));
    return -static_cast<LONG>(stichtag.GetDaysSince(bilanz));
}

// The vacation not yet taken: the available days plus the share of the
// yearly entitlement accrued since the reference date, both in hundredths of
// a day; the accrual is rounded at the thousandth and then cut.
LONG OffeneTage(CDBData* pData, const CDateTime& bilanz)
{
    const LONGLONG anspruch = ReadLong(pData, "Anspruch");
    const LONG tage = TageSeitStichtag(ReadDate(pData, "Stichtag"), bilanz);
    const LONGLONG zuwachs = anspruch == 0 ? 0 : MulDivRound64(anspruch * 1000, tage, 365) / 1000;
    return static_cast<LONG>(ReadLong(pData, "RestUrlaub") + zuwachs);
}

struct CLohnnebenkosten {
    LONG nUnter = 0;  // on pay up to the maximum contribution base
    LONG nUeber = 0;  // on pay above it
};

// The DZ rate of a federal state in the current period.
LONG DZSatz(LONG nBundesland)
{
    const auto& dz = g_BerDaten.GetAbgabensaetze().DZ;
    if (nBundesland < 0 || static_cast<size_t>(nBundesland) >= dz.size())
        throw CCalcError(TEXT_DZ_BUNDESLAND);
    return dz[static_cast<size_t>(nBundesland)];
}

// The employer's side-cost rates of the row's employee in the period of
// the balance-sheet date (the period data positioned on its month).
CLohnnebenkosten Lohnnebenkosten(CDBData* pData, const CDateTime& bilanz)
{
    CDateTime monat = bilanz;
    monat.SetFirstDayOfMonth();
    g_BerDaten.SetPeriod(monat);
    const auto flag = [pData](const char* pszColumn) { return ReadFlag(pData, pszColumn) ? TRUE : FALSE; };
    const LONG code =
        GetAeltereDNCode(bilanz, ReadDate(pData, "Geburtsdatum"), flag("SVBonus"), flag("IE"), flag("AVEntfall"));

    CLohnnebenkosten r;
    // The contribution group: the former social-insurance group until 2018,
    // the employment group from 2019.
    const LONG gruppe = ReadKey(pData, bilanz.m_nYear < 2019 ? "SVGruppe" : "Beschaeftigungsgruppe");
    if (gruppe != 0)
        r.nUnter = GetBeitragsgruppeRateGesamt(gruppe, code) -
                   GetBeitragsgruppeRateDN(gruppe, ReadLong(pData, "Lehrling") != 0, 1, code);
    if (flag("MVPflichtig")) {
        r.nUnter += g_BerDaten.GetSVGrenzen().BVRate;
        r.nUeber = g_BerDaten.GetSVGrenzen().BVRate;
    }
    if (flag("KU"))
        r.nUnter += GetRateKU() - GetRateKUDN();
    if (flag("WF")) {
        const LONG wf = GetRateWF() - GetRateWFDN();
        const LONG wf7 = GetRate7() - GetRate7DN();
        r.nUnter += wf + wf7;
        // The special payments carry their own share of the housing
        // contribution: two twelfths of it do not burden the current pay.
        if (flag("SZAnspruch"))
            r.nUnter -= 2 * (wf / 12) + 2 * (wf7 / 12);
    }
    if (flag("LK"))
        r.nUnter += GetRateLK() - GetRateLKDN();
    if (flag("NB"))
        r.nUnter += GetRateNB() - GetRateNBDN();
    if (flag("SW"))
        r.nUnter += GetRateSW() - GetRateSWDN();
    if (flag("IE"))
        r.nUnter += GetRateIE(code) - GetRateIEDN(code);
    if (flag("DB")) {
        r.nUnter += g_BerDaten.GetDBRate();
        r.nUeber += g_BerDaten.GetDBRate();
    }
    const LONG dz = ReadLong(pData, "DZ");
    if (dz != 0) {
        const LONG satz = DZSatz(ReadLong(pData, "Bundesland"));
        const LONG anteil = dz == 2 ? Calc20Prozent(satz) : satz;
        r.nUnter += anteil;
        r.nUeber += anteil;
    }
    if (flag("KommSt")) {
        const LONG satz = g_BerDaten.GetKommStRate(ReadKey(pData, "GemeindeArbeitsstaetteNr"));
        r.nUnter += satz;
        r.nUeber += satz;
    }
    return r;
}

// The monthly maximum contribution base of the row's employment kind in the
// period of the balance-sheet date.
LONGLONG Hoechstbeitragsgrundlage(CDBData* pData, const CDateTime& bilanz)
{
    CDateTime monat = bilanz;
    monat.SetFirstDayOfMonth();
    g_BerDaten.SetPeriod(monat);
    return g_BerDaten.GetHoechstbeitragsgrundlage(30, ReadKey(pData, "Dienstverh"),
                                                  ReadFlag(pData, "SZAnspruch") ? TRUE : FALSE);
}

// The provision: the monthly pay with its side costs (the lower rate up to
// the maximum base, the upper one above it) per working day of a month, for
// every open day.
LONGLONG Rueckstellung(CDBData* pData, const CDateTime& bilanz, const CRueckstellungState& s)
{
    if (s.nTageMonat == 0)
        return 0;
    const LONGLONG m = ReadMoney(pData, "AbfMonatsentgeltSchnitt");
    const LONGLONG grenze = Hoechstbeitragsgrundlage(pData, bilanz);
    const LONGLONG kosten =
        m > grenze ? MulDivRound64(m - grenze, s.nSatzUeberHBGL, 10000) + MulDivRound64(grenze, s.nSatzUnterHBGL, 10000)
                   : MulDivRound64(m, s.nSatzUnterHBGL, 10000);
    return MulDivRound64(m + kosten, s.nOffeneTage, s.nTageMonat);
}

// Away from zero to whole hundreds of euros.
LONGLONG AufHunderterGerundet(LONGLONG nCents)
{
    constexpr LONGLONG kHundert = 10000;
    const LONGLONG t = nCents / kHundert * kHundert;
    if (nCents > t)
        return t + kHundert;
    if (nCents < t)
        return t - kHundert;
    return nCents;
}

// What a field of the provision lists needs: the request and its row, the
// balance-sheet date and the state the fields of a row pass on.
struct CProvisionField {
    const CFieldContext& ctx;
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    CRueckstellungState& state;
    CDateTime bilanz;
};

struct CProvisionFieldRow {
    const char* pszName;
    BOOL (*pfn)(const CProvisionField&);
};

BOOL AnswerBilanzstichtag(const CProvisionField& f)
{
    return Answer(f.pRequest, new CSDate(f.bilanz));
}

BOOL AnswerAbfertigung(const CProvisionField& f)
{
    const CAbfertigungField* pField = FindFieldName(kAbfertigungFields, f.pRequest->pszFieldName);
    const CAbfertigung a = ComputeAbfertigung(f.pData, f.bilanz, f.ctx.pApp);
    if (pField->pYears)
        return Answer(f.pRequest, new CLong(static_cast<LONG>(a.*pField->pYears)));
    return Answer(f.pRequest, new CMoney(a.*pField->pAmount));
}

BOOL AbfWeiterBerechnenText(const CProvisionField& f)
{
    const bool bWeiter = ReadFlag(f.pData, "AbfWeiterBerechnen");
    if (bWeiter)
        f.state.nWeiterBerechnen = 1;
    return AnswerText(f.pRequest, bWeiter ? " *" : "");
}

// The footer's total of the tax-law provisions, which the report has added
// up over every row, covered by securities at the application's share.
BOOL Wertpapierdeckung(const CProvisionField& f)
{
    const LONGLONG total = f.ctx.view.GetReportSum("AbfertigungSR", REPORT_SUM_TOTAL, 0);
    return Answer(f.pRequest,
                  new CMoney(MulDivRound64(total, f.ctx.pApp ? f.ctx.pApp->GetWertpapierdeckung() : 0, 10000)));
}

// clang-format off
const CProvisionFieldRow kAbfertigungRows[] = {
    {"Bilanzstichtag",                  AnswerBilanzstichtag},
    {"AbfertigungAlter",                AnswerAbfertigung},
    {"AbfertigungDienstjahre",          AnswerAbfertigung},
    {"AbfertigungMoeglicheDienstjahre", AnswerAbfertigung},
    {"AbfertigungAnspruch",             AnswerAbfertigung},
    {"AbfertigungAnspruchPension",      AnswerAbfertigung},
    {"AbfertigungHR",                   AnswerAbfertigung},
    {"AbfertigungSR",                   AnswerAbfertigung},
    {"AbfWeiterBerechnenText",          AbfWeiterBerechnenText},
    {"AbfWeiterBerechnenLegende",       [](const CProvisionField& f) {
        return AnswerText(f.pRequest, f.state.nWeiterBerechnen != 0 ? kWeiterBerechnenLegende : ""); }},
    {"Wertpapierdeckung",               Wertpapierdeckung},
};
// clang-format on

BOOL LNKunterHBMGL(const CProvisionField& f)
{
    const CLohnnebenkosten satz = Lohnnebenkosten(f.pData, f.bilanz);
    f.state.nSatzUnterHBGL = satz.nUnter;
    f.state.nSatzUeberHBGL = satz.nUeber;
    return AnswerText(f.pRequest, RateText(f.state.nSatzUnterHBGL));
}

BOOL LNKueberHBMGL(const CProvisionField& f)
{
    const bool bUeber = ReadMoney(f.pData, "AbfMonatsentgeltSchnitt") > Hoechstbeitragsgrundlage(f.pData, f.bilanz);
    return AnswerText(f.pRequest, bUeber ? RateText(f.state.nSatzUeberHBGL) : "");
}

// Each field of the vacation list uses what the fields before it in the
// row have left in the state (the layout asks for them in this order).
// clang-format off
const CProvisionFieldRow kUrlaubRows[] = {
    {"Bilanzstichtag",        AnswerBilanzstichtag},
    {"OffeneTage",            [](const CProvisionField& f) {
        f.state.nOffeneTage = OffeneTage(f.pData, f.bilanz);
        return AnswerText(f.pRequest, DecText(f.state.nOffeneTage)); }},
    {"LNKunterHBMGL",         LNKunterHBMGL},
    {"LNKueberHBMGL",         LNKueberHBMGL},
    // 4,33 weeks a month.
    {"TageMonat",             [](const CProvisionField& f) {
        f.state.nTageMonat = ReadLong(f.pData, "Wochentage") * 433;
        return AnswerText(f.pRequest, DecText(f.state.nTageMonat)); }},
    {"Rueckstellung",         [](const CProvisionField& f) {
        f.state.nRueckstellung = Rueckstellung(f.pData, f.bilanz, f.state);
        return Answer(f.pRequest, new CMoney(f.state.nRueckstellung)); }},
    {"RueckstellungGerundet", [](const CProvisionField& f) {
        return Answer(f.pRequest, new CMoney(AufHunderterGerundet(f.state.nRueckstellung))); }},
};
// clang-format on

template <size_t N>
BOOL AnswerProvision(const CProvisionFieldRow (&rows)[N], const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const CProvisionFieldRow* pRow = FindFieldName(rows, pRequest->pszFieldName);
    if (!pRow)
        return FALSE;
    const CDateTime bilanz = ctx.pApp ? ctx.pApp->GetBalanceSheetDateInPeriodYear() : CDateTime();
    return pRow->pfn(CProvisionField{ctx, pRequest, pData, ctx.state.rueckstellung, bilanz});
}

}  // namespace

BOOL AnswerUrlaubsrueckstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    return AnswerProvision(kUrlaubRows, ctx, pRequest);
}

BOOL AnswerAbfertigungsrueckstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    // The start of a run: a new list starts without the note. (Not the
    // heading, which every page repeats: the rows of the earlier pages
    // would lose their note.)
    if (!pRequest) {
        ctx.state.rueckstellung.nWeiterBerechnen = 0;
        return TRUE;
    }
    return AnswerProvision(kAbfertigungRows, ctx, pRequest);
}

void RegisterRueckstellungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65443}, nullptr, AnswerAbfertigungsrueckstellung, "AnswerAbfertigungsrueckstellung"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65354}, AnswerUrlaubsrueckstellung, nullptr, "AnswerUrlaubsrueckstellung"},
        {{65443}, AnswerAbfertigungsrueckstellung, nullptr, "AnswerAbfertigungsrueckstellung"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
