// The derived fields of the payroll account: the texts of the calculation
// basis, the dependants, and the year sums of the employee, read from the
// run's sum list (a node per employee, entry 1 to 12 the months, entry 0
// the year). The field "Nr" opens every account page and moves the list's
// cursor to the page's employee; every sum field of the page reads that
// node. Every other field prints from the row of the account's query.
//
// A sum field answered without a value prints empty. The commuter rows keep
// running totals of the months for their year field (CLohnkontoState).
//
// The account's appendix lists the family-bonus entries of the dependants;
// its provider makes the dependant's line and the texts of the entry.

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr WORD DBID_VANGEHOERIGE = 65384;

// The sums a field name may begin with, in the order they are tested: a
// longer name comes before a shorter one it begins with.
enum class Sum {
    Brutto,
    SVLfd,
    SVSZ,
    LStLfd,
    LStSZ,
    LStFest,
    NettoRichtig,
    SonstAbzuege,
    Centausgleich,
    Netto,
    MaxJ6,
    SVTage,
    LStTage,
    Ueberstunden,
    MV,
    BMGLSVLfd,
    BMGLSVSZ,
    BMGLLStLfd,
    BMGLLStSZ,
    BMGLLStFest,
    BMGLDB,
    DB,
    BMGLDZ,
    DZ,
    BMGLKommSt,
    KommSt,
    BMGLMV,
    WF,
    Pendlerpauschale,
    PendlerEuro,
    NutzungWerkverkehr,
    NutzungFirmenKFZ,
    TageLSt26_9,
    Betrieb,
    Gemeinde,
    GKK,
};

struct CSumName {
    const char* pszName;
    Sum sum;
};

// clang-format off
constexpr CSumName kSumNames[] = {
    {"SummeBrutto",        Sum::Brutto},
    {"SummeSVLfd",         Sum::SVLfd},
    {"SummeSVSZ",          Sum::SVSZ},
    {"SummeLStLfd",        Sum::LStLfd},
    {"SummeLStSZ",         Sum::LStSZ},
    {"SummeLStFest",       Sum::LStFest},
    {"SummeNettoRichtig",  Sum::NettoRichtig},
    {"SummeSonstAbzuege",  Sum::SonstAbzuege},
    {"SummeCentausgleich", Sum::Centausgleich},
    {"SummeNetto",         Sum::Netto},
    {"MaxJ6",              Sum::MaxJ6},
    {"SummeSVTage",        Sum::SVTage},
    {"SummeLStTage",       Sum::LStTage},
    {"SummeUeberstunden",  Sum::Ueberstunden},
    {"SummeMV",            Sum::MV},
    {"SummeBMGLSVLfd",     Sum::BMGLSVLfd},
    {"SummeBMGLSVSZ",      Sum::BMGLSVSZ},
    {"SummeBMGLLStLfd",    Sum::BMGLLStLfd},
    {"SummeBMGLLStSZ",     Sum::BMGLLStSZ},
    {"SummeBMGLLStFest",   Sum::BMGLLStFest},
    {"SummeBMGLDB",        Sum::BMGLDB},
    {"SummeDB",            Sum::DB},
    {"SummeBMGLDZ",        Sum::BMGLDZ},
    {"SummeDZ",            Sum::DZ},
    {"SummeBMGLKommSt",    Sum::BMGLKommSt},
    {"SummeKommSt",        Sum::KommSt},
    {"SummeBMGLMV",        Sum::BMGLMV},
    {"SummeWF",            Sum::WF},
    {"Pendlerpauschale",   Sum::Pendlerpauschale},
    {"PendlerEuro",        Sum::PendlerEuro},
    {"NutzungWerkverkehr", Sum::NutzungWerkverkehr},
    {"NutzungFirmenKFZ",   Sum::NutzungFirmenKFZ},
    {"TageLSt26_9",        Sum::TageLSt26_9},
    {"Betrieb",            Sum::Betrieb},
    {"Gemeinde",           Sum::Gemeinde},
    {"GKK",                Sum::GKK},
};
// clang-format on

std::string LohnkontoText(const char* psz)
{
    return psz ? psz : "";
}

std::string LohnkontoGroupText(LONG key, const CDateTime& month)
{
    std::int32_t rate = 0;
    return LohnkontoText(GetBeitragsgruppeText(key, month, &rate));
}

// The dependants of the account's header: with the sole-earner allowance
// the partner and the children, with the single-parent allowance the
// children, the youngest marked; nothing without an allowance.
std::string DependantsText(CDBData* pDependants, LONG absetzbetrag)
{
    std::string text;
    BOOL bFirstChild = TRUE;
    for (BOOL ok = pDependants->MoveFirst(); ok && !pDependants->IsEOF(); ok = pDependants->MoveNext()) {
        if (!text.empty())
            text += "; ";
        const LONG grad = ReadLong(pDependants, "Grad");
        const BOOL bChild = grad == 1;
        if (!bChild && !(grad == 0 && absetzbetrag == 1))
            continue;
        text += ReadText(pDependants, "Nachname") + " " + ReadText(pDependants, "Vorname");
        const std::string svnr = ReadText(pDependants, "SVNr");
        const std::string born = ReadText(pDependants, "Geburtsdatum");
        text += svnr.empty() ? " / " + born : " / " + svnr + " " + born;
        if (!bChild)
            text += " ((Ehe-)Partner)";
        if (bChild && bFirstChild && absetzbetrag == 2)
            text += " (Jüngstes Kind)";
        if (bChild)
            bFirstChild = FALSE;
    }
    return text;
}

// The sum of the field for month m (0: the year) from the employee's node;
// the commuter rows keep their running totals of the months.
BOOL AnswerSum(REPORTFIELDREQUEST* pRequest, const CSumName& sum, int m, const CLohnkontoSums* pNode,
               CLohnkontoState& totals, const CDateTime& period)
{
    const CSumName* pSum = &sum;
    const size_t i = static_cast<size_t>(m);
    // The levies of a month at its rates; the year's at January's.
    const CDateTime day(static_cast<short>(period.m_nYear), static_cast<WORD>(m == 0 ? 1 : m), 1);
    try {
        switch (pSum->sum) {
        case Sum::Brutto:
            return AnswerMoney(pRequest, pNode->SummeBrutto[i]);
        // The payroll records keep these deductions as positive amounts (the
        // totals SVGesamt and LStGesamt negative): they print as stored.
        case Sum::SVLfd:
            return AnswerMoney(pRequest, pNode->SummeSVLfd[i]);
        case Sum::SVSZ:
            return AnswerMoney(pRequest, pNode->SummeSVSZ[i]);
        case Sum::LStLfd:
            return AnswerMoney(pRequest, pNode->SummeLStLfd[i]);
        case Sum::LStSZ:
            return AnswerMoney(pRequest, pNode->SummeLStSZ[i]);
        case Sum::LStFest:
            return AnswerMoney(pRequest, pNode->SummeLStFest[i]);
        case Sum::NettoRichtig:
            return AnswerMoney(pRequest, pNode->Kombiniert[i]);
        case Sum::SonstAbzuege:
            return AnswerMoney(pRequest, pNode->SummeSonstAbzuege[i]);
        case Sum::Centausgleich:
            return AnswerMoney(pRequest, pNode->SummeCentausgleich[i]);
        case Sum::Netto:
            return AnswerMoney(pRequest, pNode->SummeNetto[i]);
        case Sum::MaxJ6:
            return AnswerMoney(pRequest, pNode->MaxJ6[i]);
        case Sum::SVTage:
        case Sum::LStTage: {
            const short days = pSum->sum == Sum::SVTage ? pNode->SummeSVTage[i] : pNode->SummeLStTage[i];
            if (days == 0)
                return AnswerNothing(pRequest);
            pRequest->SetValue(new CUShort(days));
            return TRUE;
        }
        case Sum::Ueberstunden:
            if (pNode->SummeUeberstunden[i] == 0)
                return AnswerNothing(pRequest);
            pRequest->SetValue(new CUDec(pNode->SummeUeberstunden[i]));
            return TRUE;
        case Sum::MV:
            return AnswerMoney(pRequest, pNode->SummeMV[i]);
        case Sum::BMGLSVLfd:
            return AnswerMoney(pRequest, pNode->SummeBMGLSVLfd[i]);
        case Sum::BMGLSVSZ:
            return AnswerMoney(pRequest, pNode->SummeBMGLSVSZ[i]);
        case Sum::BMGLLStLfd:
            return AnswerMoney(pRequest, pNode->SummeBMGLLStLfd[i]);
        case Sum::BMGLLStSZ:
            return AnswerMoney(pRequest, pNode->SummeBMGLLStSZ[i]);
        case Sum::BMGLLStFest:
            return AnswerMoney(pRequest, pNode->SummeBMGLLStFest[i]);
        case Sum::BMGLDB:
            return AnswerMoney(pRequest, pNode->SummeBMGLDB[i]);
        case Sum::DB:
            return AnswerMoney(pRequest, CalcDB(pNode->SummeBMGLDB[i], day, FALSE));
        case Sum::BMGLDZ:
            return AnswerMoney(pRequest, pNode->SummeBMGLDZ[i]);
        case Sum::DZ:
            return AnswerMoney(pRequest,
                               CalcDZ(pNode->SummeBMGLDZ[i], static_cast<int>(pNode->Bundesland[i]), day, FALSE));
        case Sum::BMGLKommSt:
            return AnswerMoney(pRequest, pNode->SummeBMGLKommSt[i]);
        case Sum::KommSt:
            return AnswerMoney(pRequest, pNode->KommSt[i]);
        case Sum::BMGLMV:
            return AnswerMoney(pRequest, pNode->SummeBMGLMV[i]);
        case Sum::WF:
            return AnswerMoney(pRequest, pNode->SummeWF[i]);
        case Sum::Pendlerpauschale: {
            if (m == 0) {
                const LONGLONG total = totals.nPendlerpauschale;
                totals.nPendlerpauschale = 0;
                return AnswerMoney(pRequest, total);
            }
            const LONGLONG amount = GetPendlerpauschaleAliquot(static_cast<int>(pNode->PendlerpauschaleStufe[i]),
                                                               static_cast<int>(pNode->PendlerpauschaleAnteil[i]), day,
                                                               pNode->SummeLStTage[i]);
            totals.nPendlerpauschale += amount;
            return AnswerMoney(pRequest, amount);
        }
        case Sum::PendlerEuro: {
            if (m == 0) {
                const LONGLONG total = totals.nPendlerEuro;
                totals.nPendlerEuro = 0;
                return AnswerMoney(pRequest, total);
            }
            totals.nPendlerEuro += pNode->PendlerEuro[i];
            return AnswerMoney(pRequest, pNode->PendlerEuro[i]);
        }
        case Sum::NutzungWerkverkehr:
        case Sum::NutzungFirmenKFZ: {
            if (!pNode->MonatMitDaten[i])
                return AnswerNothing(pRequest);
            const LONG used = pSum->sum == Sum::NutzungWerkverkehr ? pNode->NutzungWerkverkehr[i]
                                                                   : pNode->NutzungFirmenKFZ[i];
            return AnswerText(pRequest, used != 0 ? "Ja" : "Nein");
        }
        case Sum::TageLSt26_9: {
            const LONG days = pNode->TageLSt26_9[i];
            if (days == 0 || days == EMPTY_LONG)
                return AnswerNothing(pRequest);
            return AnswerText(pRequest, std::to_string(days));
        }
        case Sum::Betrieb:
            return AnswerText(pRequest, pNode->Betrieb[i]);
        case Sum::Gemeinde:
            return AnswerText(pRequest, pNode->Gemeinde[i]);
        case Sum::GKK:
            return AnswerText(pRequest, pNode->GKK[i]);
        }
    } catch (const std::exception&) {
        // Outside the statutory data a levy stays empty; the account goes on.
        return AnswerNothing(pRequest);
    }
    return FALSE;
}

// What a named field of the account needs: the request and its row, the
// payroll month and the run's sum list.
struct CLohnkontoField {
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    CDateTime period;
    CReportSumList* pSums;

    BOOL Text(const std::string& text) const { return AnswerText(pRequest, text); }
};

// The group of the record, with the employee's own in front where they differ.
BOOL SVGruppeReport(const CLohnkontoField& f)
{
    const LONG group = ReadLong(f.pData, "SVGruppe");
    const LONG own = ReadLong(f.pData, "DienstnehmerSVGruppe");
    if (group == own)
        return f.Text(LohnkontoGroupText(group, f.period));
    return f.Text(FormatSafe("%s (%s)", LohnkontoGroupText(own, f.period).c_str(),
                             LohnkontoGroupText(group, f.period).c_str()));
}

BOOL Auszahlungstag(const CLohnkontoField& f)
{
    if (ReadFlag(f.pData, "MonatsLetzter"))
        return f.Text("Monatsletzter");
    if (IsColumnEmpty(f.pData, "Auszahlungstag"))
        return f.Text(std::string());
    return f.Text(FormatSafe("am %ld. des Monats", static_cast<long>(ReadLong(f.pData, "Auszahlungstag"))));
}

// "Nr" opens the account page: the sum list's cursor goes to its employee.
BOOL MoveToEmployee(const CLohnkontoField& f)
{
    if (f.pSums)
        f.pSums->FindKeyLarge(ReadKey(f.pData, "ListeNr"));
    return FALSE;
}

BOOL Angehoerige(const CLohnkontoField& f)
{
    CDBData dependants(DBID_VANGEHOERIGE, f.pData->GetDatabase());
    CTypePtr<CKey>(&dependants, 0) = ReadKey(f.pData, "DienstnehmerNr");
    if (!dependants.Open())
        return FALSE;
    const LONG absetzbetrag = IsColumnEmpty(f.pData, "Absetzbetrag") ? 0 : ReadLong(f.pData, "Absetzbetrag");
    return f.Text(absetzbetrag != 0 ? DependantsText(&dependants, absetzbetrag) : std::string());
}

struct CLohnkontoFieldRow {
    const char* pszName;
    BOOL (*pfn)(const CLohnkontoField&);
};

// clang-format off
const CLohnkontoFieldRow kLohnkontoFields[] = {
    {"Dienstverh",     [](const CLohnkontoField& f) { return f.Text(LohnkontoText(GetDVATextLatest(ReadLong(f.pData, "Dienstverh")))); }},
    {"SVGruppe",       [](const CLohnkontoField& f) { return f.Text(LohnkontoText(GetBeitragsgruppeTextLatest(ReadLong(f.pData, "SVGruppe")))); }},
    {"LStTyp",         [](const CLohnkontoField& f) { return f.Text(LohnkontoText(GetLStTypTextLatest2(ReadLong(f.pData, "LStTyp")))); }},
    {"DienstverhKurz", [](const CLohnkontoField& f) { return f.Text(LohnkontoText(GetDVATextLatest2(ReadLong(f.pData, "Dienstverh")))); }},
    {"SVGruppeReport", SVGruppeReport},
    {"Auszahlungstag", Auszahlungstag},
    {"SVNrExp",        [](const CLohnkontoField& f) { return f.Text(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"StrasseExp",     [](const CLohnkontoField& f) { return f.Text(FormatRowStreetLine(f.pData)); }},
    {"Nr",             MoveToEmployee},
    {"Angehoerige",    Angehoerige},
};
// clang-format on

}  // namespace

BOOL AnswerLohnkonto(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    const CDateTime period = ctx.Period();
    CReportRunContext* pContext = GetRunContext(pRequest);
    CReportSumList* pSums = pContext ? pContext->pSums.get() : nullptr;

    if (const CLohnkontoFieldRow* pRow = FindFieldName(kLohnkontoFields, pszName))
        return pRow->pfn(CLohnkontoField{pRequest, pData, period, pSums});

    // The year sums.
    const CSumName* pSum = FindNamePrefix(kSumNames, pszName);
    if (!pSum)
        return FALSE;
    const char* pszRest = pszName + std::strlen(pSum->pszName);
    const int m = MonthOfRest(pszRest);
    if (m < 0)
        return FALSE;
    CLohnkontoState& totals = ctx.state.lohnkonto;
    if (std::strcmp(pszRest, "1") == 0 && pSum->sum != Sum::PendlerEuro)
        totals = CLohnkontoState();
    const CLohnkontoSums* pNode = pSums ? pSums->GetLarge() : nullptr;
    if (!pNode)
        return AnswerNothing(pRequest);
    return AnswerSum(pRequest, *pSum, m, pNode, totals, period);
}

// ---- the appendix: the family-bonus entries of the dependants ----------------------------------------

namespace {

BOOL FamBonWohnsitzstaatText(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    if (IsColumnEmpty(pData, "Wohnsitzstaat"))
        return AnswerText(pRequest, std::string());
    return AnswerText(pRequest, CStaat().FindText(ReadLong(pData, "Wohnsitzstaat")));
}

BOOL FamName(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    const std::string vorname = ReadText(pData, "AngVorname");
    const std::string nachname = ReadText(pData, "AngNachname");
    const std::string svNr = ReadText(pData, "AngSVNr");
    const CDateTime born = ReadDate(pData, "AngGeburtsdatum");
    const unsigned day = born.m_nDay, month = born.m_nMonth, year = static_cast<unsigned>(born.m_nYear);
    if (svNr.empty())
        return AnswerText(pRequest,
                          FormatSafe("%s %s, %02u.%02u.%04u", vorname.c_str(), nachname.c_str(), day, month, year));
    if (svNr.size() > 4)
        return AnswerText(pRequest, FormatSafe("%s %s, %s", vorname.c_str(), nachname.c_str(), svNr.c_str()));
    // A serial number alone is completed with the birth date.
    return AnswerText(pRequest, FormatSafe("%s %s, %s %02u%02u%02u", vorname.c_str(), nachname.c_str(), svNr.c_str(),
                                           day, month, year % 100));
}

BOOL FamBonBonustyp(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    const LONG type = IsColumnEmpty(pData, "Bonustyp") ? 0 : ReadLong(pData, "Bonustyp");
    return AnswerText(pRequest, type == 2 ? "halb" : type == 1 ? "ganz" : "kein");
}

BOOL FamZeile(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    return AnswerText(pRequest, std::string(ReadFlag(pData, "FamilienbeihilfeBezieher") ? "Fam.beih." : "") +
                                    (ReadFlag(pData, "Unterhaltspflicht") ? "UHP" : ""));
}

// clang-format off
constexpr CFieldFunction<CDBData*> kAnhangFields[] = {
    {"FamBonWohnsitzstaatText", FamBonWohnsitzstaatText},
    {"FamName",                 FamName},
    {"FamBonBonustyp",          FamBonBonustyp},
    {"FamZeile",                FamZeile},
};
// clang-format on

}  // namespace

BOOL AnswerLohnkontoAnhang(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    const auto* pRow = FindFieldName(kAnhangFields, pRequest->pszFieldName);
    return pRow ? pRow->pfnAnswer(pRequest, pRequest->pData) : FALSE;
}

void RegisterLohnkontoFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65166}, AnswerLohnkontoAnhang, nullptr, "AnswerLohnkontoAnhang"},
        {{65344, 65478}, AnswerLohnkonto, nullptr, "AnswerLohnkonto"}};
    registry.AddFieldProviders(kFields);
}
