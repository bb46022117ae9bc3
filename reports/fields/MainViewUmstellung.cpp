// The check lists of the two one-off conversions. The mBGM conversion's
// list prints the texts its dialog computed for each employee and left in
// the view's entries; the SEPA conversion's list converts each account
// again, with the bank's return file the dialog loaded, for each of its
// two fields. Neither list saves anything.
#include "reports/MainView.h"

#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeText.h"

#include <algorithm>
#include <cstring>

namespace {

// The entry's text of a field of the mBGM check list; null for other names.
const std::string* MBGMText(const MBGMUmstellungEntry& entry, const REPORTFIELDREQUEST* pRequest)
{
    if (Is(pRequest, "SVGruppeText"))
        return &entry.SVGruppeText;
    if (Is(pRequest, "BeschaeftigungsgruppeText"))
        return &entry.GruppeText;
    if (Is(pRequest, "BeschaeftigungsgruppeVorschlagText"))
        return &entry.VorschlagText;
    if (Is(pRequest, "Statuscode"))
        return &entry.Hinweis;
    return nullptr;
}

}  // namespace

BOOL CMainView::GetMBGMUmstellungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest)
        return FALSE;
    CDBData* pData = pRequest->pData;
    if (Is(pRequest, "NameGesamt"))
        return AnswerText(pRequest, ReadText(pData, "Nachname") + " " + ReadText(pData, "Vorname"));
    const LONG nDienstnehmerNr = ReadKey(pData, "PK");
    const auto entry = std::find_if(m_mbgmUmstellung.begin(), m_mbgmUmstellung.end(),
                                    [nDienstnehmerNr](const MBGMUmstellungEntry& e) {
                                        return e.DienstnehmerNr == nDienstnehmerNr;
                                    });
    if (entry == m_mbgmUmstellung.end())
        return FALSE;
    const std::string* text = MBGMText(*entry, pRequest);
    return text ? AnswerText(pRequest, *text) : FALSE;
}

BOOL CMainView::GetSEPAUmstellungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest)
        return FALSE;
    CDBData* pData = pRequest->pData;
    if (Is(pRequest, "NameGesamt"))
        return AnswerText(pRequest, ReadText(pData, "Name"));
    const bool bBIC = Is(pRequest, "BIC");
    if (!bBIC && !Is(pRequest, "IBAN"))
        return FALSE;
    CSEPAAccountRow row;
    row.BLZ = ReadText(pData, "BLZ");
    row.KontoNr = ReadText(pData, "KontoNr");
    m_sepaUmstellung.ConvertAccount(row);
    return AnswerText(pRequest, bBIC ? row.BIC : row.IBAN);
}
