// CMainView: the fields of the wage slips that the combined wage slip asks
// for beside its own: the tax wage slip's marks, codes and computed
// amounts, the social-insurance wage slip's fields and the workplace
// address. The printed label blocks, the child blocks, the period and the
// spouse and gender fields of the tax wage slip belong to the statutory
// forms and are not answered here; their query columns stand in.
#include "reports/MainView.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The wage slips without family-bonus rows.
constexpr WORD kSlipsWithoutChildRows[] = {65308, 65309, 65417, 65419, 65421};

BOOL IsSet(CDBData* pData, const char* pszColumn)
{
    return ReadRowLong(pData, pszColumn) != 0;
}

std::string Month(const CDateTime& date)
{
    return FormatSafe("%02u", static_cast<unsigned>(date.m_nMonth));
}

// The birth date that the insurance number gives, else the stored one.
CDateTime BirthDate(CDBData* pData, BOOL bPreferStored)
{
    return BirthDateForSVNr(ReadRowText(pData, "SVNr"), ReadRowDate(pData, "Geburtsdatum"), bPreferStored);
}

std::string BirthDate6(CDBData* pData)
{
    const CDateTime date = BirthDate(pData, FALSE);
    return FormatSafe("%02u%02u%02u", static_cast<unsigned>(date.m_nDay), static_cast<unsigned>(date.m_nMonth),
                      static_cast<unsigned>(date.m_nYear % 100));
}

std::string StreetLine(CDBData* pData)
{
    return FormatStreetLine(ReadRowText(pData, "Strasse"), ReadRowText(pData, "Hausnummer"),
                            ReadRowText(pData, "StockTuer"));
}

// The computed amounts of the tax wage slip: the first column, plus or
// minus the others.
struct CSlipAmount {
    const char* pszName;
    const char* pszFirst;
    std::initializer_list<const char*> plus;
    std::initializer_list<const char*> minus;
};

// clang-format off
const CSlipAmount kSlipAmounts[] = {
    {"SV",            "SummeSVGesamt",  {}, {"SummeSV_BruttoLStSZUnterJ6", "SummeSV_BruttoLSt67_3_8"}},
    {"Abzuege",       "SummePendlerpauschaleAliquot", {"SummeAushilfskraefte", "SummeFreiw16", "SummeBMGLLSt3_1_13b", "SummeBruttoLSt67_3_8", "SummeBMGLLSt124bZ408", "SummeBMGLLSt3_1_35", "SummeBMGLLStFreiSonst"}, {}},
    {"Bezuege",       "SummeBrutto",    {"SummeSV_BruttoLSt67_3_8", "SummeSV_BruttoLStSZUnterJ6"}, {"SummeFB68", "SummeBruttoLStSZUnterJ6", "SummeLandarbeiterFreibetragAliqt", "SummePendlerpauschaleAliquot", "SummeAushilfskraefte", "SummeFreiw16", "SummeBMGLLSt3_1_13b", "SummeBruttoLSt67_3_8", "SummeBMGLLSt124bZ408", "SummeBMGLLSt3_1_35", "SummeBMGLLStFreiSonst", "SummeSVGesamt"}},
    {"LSt",           "SummeLStGesamt", {}, {"SummeLStFest"}},
    {"SummeBMGLMVFA", "SummeBMGLMV",    {"SummeMVUebertragungsbetrag"}, {}},
};

// The company-car marks: "J" when the column is greater than 0.
const std::pair<const char*, const char*> kCarMarks[] = {
    {"ExpSummeSBKFZ00",   "SummeBMGLLSt15_2_2_00"},
    {"ExpSummeSBKFZ15",   "SummeBMGLLSt15_2_2_15"},
    {"ExpSummeSBKFZ20",   "SummeBMGLLSt15_2_2_20"},
    {"ExpSummeSBKFZSchn", "SummeBMGLLSt15_2_2_Schn"},
};
// clang-format on

}  // namespace

BOOL CMainView::GetLohnzettelFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : 0;
    const std::string name = pRequest->pszFieldName;

    const WORD nRun = GetCurrentReport() ? GetCurrentReport()->GetId() : GetCurrentExport() ? GetCurrentExport()->GetId() : 0;
    if (std::find(std::begin(kSlipsWithoutChildRows), std::end(kSlipsWithoutChildRows), nRun) !=
        std::end(kSlipsWithoutChildRows)) {
        if (name == "FamBonBeruecksichtigt" || name == "FamBonKindAnzahl" || name == "FaboMovenextL16" ||
            name.starts_with("FaboKindBlock"))
            return AnswerText(pRequest, "");
        if (name == "SummeFamilienbonusPlus")
            return Answer(pRequest, new CLong(static_cast<LONG>(0)));
    }
    if (name == "VAB" || name == "PAB")
        return Answer(pRequest, new CBool(FALSE));
    for (const auto& [field, column] : kCarMarks)
        if (name == field)
            return AnswerText(pRequest, ReadRowMoney(pData, column) > 0 ? "J" : "");
    if (name == "ArtLohnzettel")
        return AnswerText(pRequest, "01");
    if (name == "Stellung") {
        const char* code = ReadRowLong(pData, "LStTyp") == 3 ? "8"
                           : IsSet(pData, "Lehrling")        ? "1"
                           : IsSet(pData, "Angestellter")    ? "3"
                                                             : "2";
        return AnswerText(pRequest, code);
    }
    if (name == "SVNrExp")
        return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr"));
    if (name == "StrasseExp")
        return AnswerText(pRequest, StreetLine(pData));

    const BOOL bPauschal = ReadRowLong(pData, "LStTyp") == 3;
    const BOOL bTeilzeit = IsSet(pData, "Teilzeit");
    const LONG nAbsetzbetrag = ReadRowLong(pData, "Absetzbetrag");
    if (name == "Vollzeit")
        return AnswerText(pRequest, bPauschal || bTeilzeit ? "N" : "J");
    if (name == "Teilzeit")
        return AnswerText(pRequest, !bPauschal && bTeilzeit ? "J" : "N");
    if (name == "AVAB" || name == "AEAB")
        return AnswerText(pRequest, nAbsetzbetrag == (name == "AVAB" ? 1 : 2) ? "J" : "N");

    for (const CSlipAmount& amount : kSlipAmounts) {
        if (name != amount.pszName)
            continue;
        LONGLONG sum = ReadRowMoney(pData, amount.pszFirst);
        for (const char* column : amount.plus)
            sum += ReadRowMoney(pData, column);
        for (const char* column : amount.minus)
            sum -= ReadRowMoney(pData, column);
        return Answer(pRequest, new CMoney(sum));
    }
    if (name == "ExpSummeBMGLLSt124bZ408_408" || name == "ExpSummeBMGLLSt124bZ408_447") {
        // The bonus of the year goes to the field of its law: up to 2023 the
        // first, from 2024 the second.
        const BOOL bLater = nYear >= 2024;
        const BOOL bCarries = (name == "ExpSummeBMGLLSt124bZ408_447") == bLater;
        return Answer(pRequest, new CMoney(bCarries ? ReadRowMoney(pData, "SummeBMGLLSt124bZ408") : 0));
    }
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, BirthDate6(pData));
    if (name == "GeburtsdatumRealExp8") {
        const CDateTime date = BirthDate(pData, TRUE);
        return AnswerText(pRequest, FormatSafe("%02u%02u%04u", static_cast<unsigned>(date.m_nDay),
                                               static_cast<unsigned>(date.m_nMonth),
                                               static_cast<unsigned>(date.m_nYear)));
    }
    if (name == "VollzeitExp" || name == "TeilzeitExp")
        return AnswerText(pRequest, bTeilzeit == (name == "TeilzeitExp") ? "J" : "");
    if (name == "AVABExp" || name == "AEABExp")
        return AnswerText(pRequest, nAbsetzbetrag == (name == "AVABExp" ? 1 : 2) ? "J" : "");
    return FALSE;
}

BOOL CMainView::GetLohnzettelSVFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest) {
        m_fieldState.nLohnzettelNr = 1;
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : 0;
    const std::string name = pRequest->pszFieldName;

    if (name == "Nr")
        return AnswerText(pRequest, std::to_string(m_fieldState.nLohnzettelNr++));
    if (name == "GeringfuegigTextKurz")
        return AnswerText(pRequest, IsSet(pData, "Geringfuegig") ? "GF. Besch." : "");
    if (name == "StrasseExp")
        return AnswerText(pRequest, StreetLine(pData));
    for (const char* column : {"Von", "Bis"}) {
        const std::string field = std::string(column) + "Monat";
        if (name == field || name == field + "00") {
            if (IsRowColumnEmpty(pData, column))
                return AnswerText(pRequest, name == field ? "" : "00");
            return AnswerText(pRequest, Month(ReadRowDate(pData, column)));
        }
    }
    if (name.starts_with("MVVonMonat") || name.starts_with("MVBisMonat")) {
        const BOOL bVon = name.starts_with("MVVonMonat");
        const BOOL bHasVon = !IsRowColumnEmpty(pData, "MVVon");
        const BOOL bHasBis = !IsRowColumnEmpty(pData, "MVBis");
        const CDateTime von = ReadRowDate(pData, "MVVon");
        const CDateTime bis = ReadRowDate(pData, "MVBis");
        const auto MonthIndex = [](const CDateTime& d) { return d.m_nYear * 12 + d.m_nMonth; };
        if (ReadRowMoney(pData, "SummeMVSV") != 0 && bHasVon && (!bHasBis || MonthIndex(bis) >= MonthIndex(von))) {
            if (bVon)
                return AnswerText(pRequest, von.m_nYear < nYear ? "01" : Month(von));
            return AnswerText(pRequest, !bHasBis || bis.m_nYear > nYear ? "12" : Month(bis));
        }
        return AnswerText(pRequest, name == "MVVonMonat" || name == "MVBisMonat" ? "" : "00");
    }
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "BG");
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, BirthDate6(pData));
    if (name == "ArbeiterAngestellter") {
        const BOOL bAngestellter = IsSet(pData, "Angestellter");
        if (IsSet(pData, "Geringfuegig"))
            return AnswerText(pRequest, bAngestellter ? "8" : "7");
        return AnswerText(pRequest, bAngestellter ? "5" : "1");
    }
    if (name == "SZKennzeichen")
        return AnswerText(pRequest, IsSet(pData, "SZAnspruch") ? "J" : "N");
    if (name == "FallweiseRep" || name == "GeringfuegigKuerzerRep") {
        if (!pApp || !pApp->IsPayrollMonthFrom2017())
            return AnswerText(pRequest, "-");
        return AnswerText(pRequest, IsSet(pData, name == "FallweiseRep" ? "Fallweise" : "GeringfuegigKuerzer") ? "J"
                                                                                                               : "N");
    }
    if (name == "SVNrExp")
        return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr"));
    return FALSE;
}

BOOL CMainView::GetAdresseArbeitsstaetteFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : 0;
    const std::string name = pRequest->pszFieldName;

    if (name == "SVNrExp")
        return AnswerText(pRequest, ReadRowText(pData, "SVNr").substr(0, 4));
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, BirthDate6(pData));
    if (name == "MonatVon") {
        const CDateTime eintritt = ReadRowDate(pData, "Eintritt");
        return AnswerText(pRequest, !IsRowColumnEmpty(pData, "Eintritt") && eintritt.m_nYear == nYear ? Month(eintritt)
                                                                                                       : "01");
    }
    if (name == "MonatBis") {
        const CDateTime austritt = ReadRowDate(pData, "Austritt");
        return AnswerText(pRequest, !IsRowColumnEmpty(pData, "Austritt") && austritt.m_nYear == nYear ? Month(austritt)
                                                                                                       : "12");
    }
    if (name == "Beitragsjahr")
        return AnswerText(pRequest, std::to_string(nYear));
    if (name == "Austellungsdatum") {
        const CDateTime today = ReportClock().Now();
        return AnswerText(pRequest, FormatSafe("%02u%02u%04u", static_cast<unsigned>(today.m_nDay),
                                               static_cast<unsigned>(today.m_nMonth),
                                               static_cast<unsigned>(today.m_nYear)));
    }
    return FALSE;
}
