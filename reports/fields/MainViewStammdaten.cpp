// The derived fields of the master-data sheets and lists: the street line of
// an address, the federal state's name and the cost-centre assignment of a
// wage type. Every other field prints from the row of the report's data.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "forms/ComboLists.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeBool.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

BOOL AnswerText(REPORTFIELDREQUEST* pRequest, const std::string& text)
{
    pRequest->SetValue(new CText(text));
    return TRUE;
}

bool Is(const REPORTFIELDREQUEST* pRequest, const char* pszField)
{
    return std::strcmp(pRequest->pszFieldName, pszField) == 0;
}

// "StrasseExp": street, house number and door of the row; a row without house
// number or door columns gives its street.
BOOL AnswerStrasseExp(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    return AnswerText(pRequest, FormatStreetLine(ReadRowText(pData, "Strasse"), ReadRowText(pData, "Hausnummer"),
                                                 ReadRowText(pData, "StockTuer")));
}

// A yes/no column of the row; an empty or missing one reads as no.
bool ReadRowFlag(CDBData* pData, const char* pszName)
{
    const auto* flag = dynamic_cast<const CBool*>(pData ? pData->FindField(pszName) : nullptr);
    return flag && !flag->IsEmpty() && flag->GetValue() != 0;
}

// The cost-centre assignment of a wage type for one employee kind.
std::string KoStText(CDBData* pData, const char* pszNone, const char* pszKey)
{
    if (ReadRowFlag(pData, pszNone))
        return "Keine Aufteilung";
    if (IsRowColumnEmpty(pData, pszKey))
        return "Aufteilung nach Dienstnehmer-Schlüssel";
    return ReadRowText(pData, pszKey);
}

}  // namespace

BOOL CMainView::GetDienstnehmerStammblattFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "StrasseExp"))
        return AnswerStrasseExp(pRequest);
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
    const LONG key = ReadRowKey(pRequest->pData, "Bundesland");
    const char* pszText = CBundesland().GetTextByKey(key);
    return AnswerText(pRequest, pszText ? pszText : "");
}

BOOL CMainView::GetStammlisteFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "StrasseExp"))
        return AnswerStrasseExp(pRequest);
    return GetBundeslandFieldValue(pRequest);
}
