// CMainView: the field road of every report and export. The common fields
// (company, period, reference numbers, the sender block of the social-
// insurance and tax data files, the SEPA header pieces) are answered here;
// every other name goes to the provider of the run's data id (the tables of
// reports/data/FieldProviders.cpp). The providers of the coin list, the
// medical-chamber settlement and the cost-centre evaluation by wage type
// are here too.
#include "reports/MainView.h"

#include "app/DBWinApp.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "platform/registry/Folders.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/ReportEngine.h"
#include "reports/ReportFieldRequest.h"
#include "reports/data/FieldProviders.h"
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
                      static_cast<int>(now.m_nHour), static_cast<int>(now.m_nMinute),
                      static_cast<int>(now.m_nSecond), static_cast<int>(nCounter));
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

// The notes and coins of the coin list, largest first, in cents.
struct CCoin {
    const char* pszName;
    const char* pszSumName;
    LONGLONG nCents;
};
constexpr CCoin kCoins[15] = {
    {"Anzahl500", "SummeAnzahl500", 50000},
    {"Anzahl200", "SummeAnzahl200", 20000},
    {"Anzahl100", "SummeAnzahl100", 10000},
    {"Anzahl50",  "SummeAnzahl50",  5000},
    {"Anzahl20",  "SummeAnzahl20",  2000},
    {"Anzahl10",  "SummeAnzahl10",  1000},
    {"Anzahl5",   "SummeAnzahl5",   500},
    {"Anzahl2",   "SummeAnzahl2",   200},
    {"Anzahl1",   "SummeAnzahl1",   100},
    {"Anzahl05",  "SummeAnzahl05",  50},
    {"Anzahl02",  "SummeAnzahl02",  20},
    {"Anzahl01",  "SummeAnzahl01",  10},
    {"Anzahl005", "SummeAnzahl005", 5},
    {"Anzahl002", "SummeAnzahl002", 2},
    {"Anzahl001", "SummeAnzahl001", 1},
};
// clang-format on

}  // namespace

CReportClock& CMainView::ReportClock()
{
    static CSystemReportClock systemClock;
    return m_pReportClock ? *m_pReportClock : systemClock;
}

// ---- the common road ------------------------------------------------------------------------------

BOOL CMainView::GetCommonFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    // "V_" names: the value of the previous row.
    const BOOL bMoved = pRequest->bPreviousRow;
    if (bMoved && !pRequest->pData->MovePrev())
        return FALSE;
    const BOOL bAnswered = GetFieldValue(pRequest);
    if (bMoved && !pRequest->pData->MoveNext())
        return FALSE;
    return bAnswered;
}

BOOL CMainView::GetFieldValue(REPORTFIELDREQUEST* pRequest)
{
    try {
        return GetCommonFieldOnRow(pRequest);
    } catch (const CCalcError& error) {
        return AnswerText(pRequest, error.what());
    }
}

BOOL CMainView::GetCommonFieldOnRow(REPORTFIELDREQUEST* pRequest)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBData* pData = pRequest->pData;
    const WORD nDataId = pData->GetTableId();
    const std::string_view name = pRequest->pszFieldName;
    const CDateTime period = pApp ? pApp->GetPeriod() : CDateTime();

    if (name == "Firma")
        return AnswerText(pRequest, pApp ? pApp->GetCompanyName() : std::string());
    if (name == "Monat")
        return AnswerText(pRequest, period.FormatMonthName(TRUE));
    if (name == "MonatKurz")
        return AnswerText(pRequest, period.FormatMonthYearDot());
    if (name == "Jahr")
        return Answer(pRequest, new CLong(static_cast<LONG>(period.m_nYear)));
    if (name == "DVRNr")
        return AnswerText(pRequest, DigitsOnly(pApp ? pApp->GetDVRNr() : std::string(), 7));
    if (name == "FilterReportText")
        return AnswerText(pRequest, pApp ? pApp->GetEmployeeFilterTextParen() : std::string());
    if (name == "ReferenzNummerSV")
        return AnswerText(pRequest, FormatReference("S", nDataId, ReportClock().Now(), m_fieldState.counters.nSV));
    if (name == "ListeNr,DienstnehmerNr")
        return AnswerText(pRequest, FormatSafe("%ld,%ld", static_cast<long>(ReadKey(pData, "ListeNr")),
                                               static_cast<long>(ReadKey(pData, "DienstnehmerNr"))));
    if (name == "ReferenzNummerFA")
        return AnswerText(pRequest, FormatReference("F", nDataId, ReportClock().Now(), m_fieldState.counters.nFA));
    if (name == "Name")
        return AnswerText(pRequest, JoinWithBlank(ReadText(pData, "Nachname"), ReadText(pData, "Vorname")));
    // A row that has no title parts carries the joined title itself.
    if (name == "Titel" && HasColumn(pData, "TitelVorne"))
        return AnswerText(pRequest,
                          JoinWithBlank(ReadText(pData, "TitelVorne"), ReadText(pData, "TitelHinten")));
    if (name == "ExportKassaNr")
        return AnswerText(pRequest, pApp ? pApp->GetExportKassaNr() : std::string());
    if (name == "ExportProjekt")
        return AnswerText(pRequest, pApp && pApp->IsExportSVTest() ? "TM" : "DM");
    if (name == "ExportErstellungsdatum") {
        // The start of the running export (or report): the time its run
        // object was made, the same for every row; the clock's time only
        // outside a run.
        const CDBReportExport* pRun = GetCurrentExport();
        if (!pRun)
            pRun = GetCurrentReport().get();
        CDateTime created = pRun ? pRun->GetRunTime() : ReportClock().Now();
        std::string test;
        if (pApp && pApp->IsExportSVTest() &&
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
    if (name.substr(0, 10) == "Hersteller") {
        const BOOL bAdviser = pApp && pApp->IsExportSteuerberater() && !IsColumnEmpty(pData, "BeraterBezeichnung");
        for (const CMakerField& field : kMakerFields) {
            if (name != field.pszName)
                continue;
            if (bAdviser)
                return AnswerText(pRequest, ReadText(pData, field.pszAdviserColumn));
            if (!field.pszCompanyColumn)
                return AnswerText(pRequest, pApp ? pApp->GetCompanyName() : std::string());
            if (!*field.pszCompanyColumn)
                return AnswerText(pRequest, pApp ? pApp->GetDVRNr() : std::string());
            return AnswerText(pRequest, ReadText(pData, field.pszCompanyColumn));
        }
        // A name of that form that the block does not know goes on below.
    }
    if (name == "SWIDNr") {
        const std::string product = GetDBWinApp() ? GetDBWinApp()->GetProductName() : std::string("zirbo");
        return AnswerText(pRequest, product + " " + CQDLohnApp::GetVersionText() + ", " +
                                        InstallationValueMainViewFields(kMakerMailValue) + ", " +
                                        InstallationValueMainViewFields(kMakerPhoneValue));
    }
    const BOOL bRulebook90 = pApp && pApp->IsExportBankRulebook90();
    if (name == "ReqdExctnDtBegin")
        return AnswerText(pRequest, bRulebook90 ? "<Dt>" : "");
    if (name == "ReqdExctnDtEnd")
        return AnswerText(pRequest, bRulebook90 ? "</Dt>" : "");
    if (name == "OptSALAHeader") {
        const BOOL bSala = pApp && pApp->IsExportBankSALA() &&
                           std::find(std::begin(kSalaDataIds), std::end(kSalaDataIds), nDataId) != std::end(kSalaDataIds);
        return AnswerText(pRequest, bSala ? "<CtgyPurp><Cd>SALA</Cd></CtgyPurp>" : "");
    }
    if (name == "KundenReferenz" && pApp && pApp->IsExportBankSEPATimestamp())
        return GetCustomerReference(pRequest);

    const CFieldProviderRow* pRow = FindFieldProvider(nDataId);
    if (!pRow)
        return FALSE;
    if (pRow->pfnField)
        return (this->*pRow->pfnField)(pRequest);
    if (pRow->pfnModeField)
        return (this->*pRow->pfnModeField)(pRequest, pRow->nModeTrueId != 0 && pRow->nModeTrueId == nDataId);
    return FALSE;
}

BOOL CMainView::GetCustomerReference(REPORTFIELDREQUEST* pRequest)
{
    // The reference is kept for the current report, else the current export.
    const void* pRun = GetCurrentReport() ? static_cast<const void*>(GetCurrentReport().get())
                                          : static_cast<const void*>(GetCurrentExport());
    if (pRun != m_fieldState.pCustomerReferenceRun) {
        m_fieldState.pCustomerReferenceRun = pRun;
        m_fieldState.lastCustomerReference = CDateTime();
    }
    const auto Take = [this] {
        CDateTime now = ReportClock().Now();
        now.m_nMilliseconds = now.m_nMilliseconds / 10 * 10;
        return now;
    };
    CDateTime now = Take();
    const CDateTime& last = m_fieldState.lastCustomerReference;
    if (pRun && !(now < last) && !(now > last)) {
        ReportClock().Wait(11);
        now = Take();
    }
    if (pRun)
        m_fieldState.lastCustomerReference = now;
    return AnswerText(pRequest,
                      FormatSafe("%02d%02d%02d-%02d%02d%02d%02d", static_cast<int>(now.m_nYear % 100),
                                 static_cast<int>(now.m_nMonth), static_cast<int>(now.m_nDay),
                                 static_cast<int>(now.m_nHour), static_cast<int>(now.m_nMinute),
                                 static_cast<int>(now.m_nSecond), static_cast<int>(now.m_nMilliseconds / 10)));
}

BOOL CMainView::GetReportFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return TRUE;
    const CPassProviderRow* pRow = FindPassProvider(pRequest->pData->GetTableId());
    if (!pRow)
        return TRUE;
    if (pRow->pfnPass)
        return (this->*pRow->pfnPass)(pRequest, TRUE);
    if (pRow->pfnReset)
        return (this->*pRow->pfnReset)(nullptr);
    return TRUE;
}

// ---- the wage slip with contribution bases ---------------------------------------------------------

BOOL CMainView::GetLohnzettelBGNFieldValue(REPORTFIELDREQUEST* pRequest)
{
    // The tax wage slip's fields first, then the contribution months and
    // the employment kind, then the workplace address, then the
    // social-insurance wage slip.
    if (GetLohnzettelFieldValue(pRequest))
        return TRUE;
    CDBData* pData = pRequest->pData;
    if (Is(pRequest, "VonMonatSV") || Is(pRequest, "BisMonatSV")) {
        const char* column = Is(pRequest, "VonMonatSV") ? "VonSV" : "BisSV";
        if (!IsColumnEmpty(pData, column))
            AnswerText(pRequest, FormatSafe("%02u", static_cast<unsigned>(ReadDate(pData, column).m_nMonth)));
        return TRUE;
    }
    if (Is(pRequest, "Frei")) {
        if (!IsColumnEmpty(pData, "Dienstverh"))
            AnswerText(pRequest, (ReadLong(pData, "Dienstverh") & 64) ? "J" : "N");
        return TRUE;
    }
    if (GetAdresseArbeitsstaetteFieldValue(pRequest))
        return TRUE;
    return GetLohnzettelSVFieldValue(pRequest);
}

// ---- the coin list -----------------------------------------------------------------------------------

BOOL CMainView::GetMuenzListeFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest) {
        m_fieldState.coins.fill(0);
        return TRUE;
    }
    for (size_t i = 0; i < std::size(kCoins); ++i) {
        if (!Is(pRequest, kCoins[i].pszName))
            continue;
        LONGLONG rest = ReadMoney(pRequest->pData, "Betrag");
        for (size_t larger = 0; larger < i; ++larger)
            rest %= kCoins[larger].nCents;
        const LONG count = static_cast<LONG>(rest / kCoins[i].nCents);
        m_fieldState.coins[i] += count;
        return Answer(pRequest, new CLong0(count));
    }
    for (size_t i = 0; i < std::size(kCoins); ++i)
        if (Is(pRequest, kCoins[i].pszSumName))
            return Answer(pRequest, new CLong0(m_fieldState.coins[i]));
    return FALSE;
}

// ---- the medical-chamber settlement --------------------------------------------------------------------

BOOL CMainView::GetAerztekammerabrechnungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "AKUGesamt"))
        return FALSE;
    return Answer(pRequest, new CMoney(GetReportSum("SummeAKU", REPORT_SUM_GROUP, 1) +
                                       GetReportSum("SummeWFF", REPORT_SUM_GROUP, 1)));
}

// ---- the cost-centre evaluation by wage type -------------------------------------------------------------

BOOL CMainView::GetKostenstellenNachLohnartenFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest->pData;
    CCostCentreGroupState& group = m_fieldState.costCentre;
    if (bMode) {
        const LONG monat = ReadKey(pData, "MonatNr");
        const LONG dienstnehmer = ReadKey(pData, "DienstnehmerNr");
        const LONG lohnart = ReadKey(pData, "LohnartNr");
        if (group.bKnown && monat == group.nMonat && dienstnehmer == group.nDienstnehmer && lohnart == group.nLohnart)
            return TRUE;
        group = {TRUE, monat, dienstnehmer, lohnart, TRUE, TRUE};
        return TRUE;
    }
    if (Is(pRequest, "FirstSumLohnartMenge")) {
        const LONG menge = group.bFirstQuantityPending ? ReadLong(pData, "SumLohnartMenge") : 0;
        group.bFirstQuantityPending = FALSE;
        return Answer(pRequest, new CDec(menge));
    }
    if (Is(pRequest, "FirstSumLohnartBetrag")) {
        const LONGLONG betrag = group.bFirstAmountPending ? ReadMoney(pData, "SumLohnartBetrag") : 0;
        group.bFirstAmountPending = FALSE;
        return Answer(pRequest, new CMoney(betrag));
    }
    const auto Quantity = [&](const char* column) -> CType* {
        if (IsColumnEmpty(pData, column))
            return new CDec(static_cast<CDBFieldDesc*>(nullptr));
        return new CDec(MulDivRound(ReadLong(pData, column), ReadLong(pData, "AnteilSatz"), 10000));
    };
    const auto Amount = [&](const char* column) -> CType* {
        return new CMoney(MulDivRound64(ReadMoney(pData, column), ReadLong(pData, "AnteilSatz"), 10000));
    };
    if (Is(pRequest, "AnteilMenge"))
        return Answer(pRequest, Quantity("Menge"));
    if (Is(pRequest, "AnteilSumLohnartMenge"))
        return Answer(pRequest, Quantity("SumLohnartMenge"));
    if (Is(pRequest, "AnteilBetrag"))
        return Answer(pRequest, Amount("Betrag"));
    if (Is(pRequest, "AnteilSumLohnartBetrag"))
        return Answer(pRequest, Amount("SumLohnartBetrag"));
    return FALSE;
}
