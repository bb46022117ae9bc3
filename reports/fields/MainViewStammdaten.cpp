// The derived fields of the master-data sheets and lists: the street line of
// an address, the texts of the employee's keys and accounts, the federal
// state's name and the cost-centre assignment of a wage type. Every other
// field prints from the row of the report's data.
//
// These reports are printed, never exported: IBAN and BIC print as stored.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "forms/ComboLists.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

// "StrasseExp": street, house number and door of the row; a row without house
// number or door columns gives its street.
BOOL AnswerStrasseExp(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const auto Optional = [pData](const char* pszName) {
        return HasColumn(pData, pszName) ? ReadText(pData, pszName) : std::string();
    };
    return AnswerText(pRequest, FormatStreetLine(ReadText(pData, "Strasse"), Optional("Hausnummer"),
                                                 Optional("StockTuer")));
}

// The cost-centre assignment of a wage type for one employee kind.
std::string KoStText(CDBData* pData, const char* pszNone, const char* pszKey)
{
    if (ReadFlag(pData, pszNone))
        return "Keine Aufteilung";
    if (IsColumnEmpty(pData, pszKey))
        return "Aufteilung nach Dienstnehmer-Schlüssel";
    return ReadText(pData, pszKey);
}

std::string TextMainViewStammdaten(const char* psz)
{
    return psz ? psz : "";
}

// "UeberweisungsTyp" of an employee: 0 domestic, 1 SEPA, 2 abroad.
constexpr LONG kTransferAbroad = 2;

// The payout account: by IBAN and BIC, or domestic by account number and
// bank code; empty without BIC, or without bank code.
std::string PayoutAccountText(CDBData* pData)
{
    if (ReadLong(pData, "UeberweisungsTyp") != 0) {
        if (IsColumnEmpty(pData, "BankKontoSEPABIC"))
            return std::string();
        return FormatSafe("%s, %s, %s", ReadText(pData, "BankKontoSEPAIBAN").c_str(),
                          ReadText(pData, "BankKontoSEPABIC").c_str(),
                          ReadText(pData, "BankKontoBezeichnung").c_str());
    }
    if (IsColumnEmpty(pData, "BankKontoBLZ"))
        return std::string();
    return FormatSafe("%s, %s, %s", ReadText(pData, "BankKontoKontoNr").c_str(),
                      ReadText(pData, "BankKontoBLZ").c_str(), ReadText(pData, "BankKontoBezeichnung").c_str());
}

}  // namespace

BOOL CMainView::GetDienstnehmerStammblattFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime month = pApp ? pApp->GetPeriod() : CDateTime();
    if (GetGeschlechtFieldValue(pRequest))
        return TRUE;
    if (Is(pRequest, "Staat")) {
        const LONG key = ReadKey(pData, "Staat");
        return AnswerText(pRequest, key == EMPTY_LONG ? std::string() : TextMainViewStammdaten(CStaat().GetTextByKey(key)));
    }
    if (Is(pRequest, "Dienstverh"))
        return AnswerText(pRequest, TextMainViewStammdaten(GetDVATextLatest(ReadLong(pData, "Dienstverh"))));
    if (GetSVGruppeTextFieldValue(pRequest))
        return TRUE;
    if (Is(pRequest, "LStTyp"))
        return AnswerText(pRequest, TextMainViewStammdaten(GetLStTypTextLatest(ReadLong(pData, "LStTyp"))));
    if (Is(pRequest, "Pendlerpauschale")) {
        pRequest->SetValue(
            new CMoney(GetPendlerpauschaleBetrag(static_cast<int>(ReadLong(pData, "Pendlerpauschale")), month)));
        return TRUE;
    }
    if (Is(pRequest, "StrasseExp"))
        return AnswerStrasseExp(pRequest);
    if (Is(pRequest, "Pendlerpauschale_Drittel")) {
        const int step = static_cast<int>(ReadLong(pData, "Pendlerpauschale"));
        if (step == 0)
            return AnswerText(pRequest, std::string());
        const std::string amount = CMoney(GetPendlerpauschaleBetrag(step, month)).GetDisplayText();
        const std::string share = TextMainViewStammdaten(
            GetPendlerpauschaleAnteilTextLatest(static_cast<int>(ReadLong(pData, "PendlerpauschaleAnteil"))));
        return AnswerText(pRequest, FormatSafe("%s - %s", amount.c_str(), share.c_str()));
    }
    const auto Abroad = [pData] { return ReadLong(pData, "UeberweisungsTyp") == kTransferAbroad; };
    if (Is(pRequest, "IBANText"))
        return AnswerText(pRequest, ReadText(pData, Abroad() ? "IBAN" : "SEPAIBAN"));
    if (Is(pRequest, "SwiftCodeText"))
        return AnswerText(pRequest, ReadText(pData, Abroad() ? "SwiftCode" : "SEPABIC"));
    if (Is(pRequest, "AuszahlungAufText"))
        return AnswerText(pRequest, PayoutAccountText(pData));
    return FALSE;
}

BOOL CMainView::GetLohnartStammblattFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "ArbKoSt"))
        return AnswerText(pRequest, KoStText(pRequest->pData, "ArbKeineKoSt", "ArbKoStNr"));
    if (Is(pRequest, "AngKoSt"))
        return AnswerText(pRequest, KoStText(pRequest->pData, "AngKeineKoSt", "AngKoStNr"));
    return FALSE;
}

BOOL CMainView::GetBundeslandFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "Bundesland"))
        return FALSE;
    const LONG key = ReadKey(pRequest->pData, "Bundesland");
    const char* pszText = CBundesland().GetTextByKey(key);
    return AnswerText(pRequest, pszText ? pszText : "");
}

BOOL CMainView::GetStammlisteFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "StrasseExp"))
        return AnswerStrasseExp(pRequest);
    return GetBundeslandFieldValue(pRequest);
}

// The casual workers' net-pay confirmation takes the worker's street line
// from here; everything else it prints comes from its query.
BOOL CMainView::GetNettolohnbestaetigungAMSFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "StrasseExp"))
        return AnswerStrasseExp(pRequest);
    return FALSE;
}
