// CMainView: the entries of the wage slips' field providers. The wage-slip
// family (reports/sv) registers the providers with the view; until it has,
// the fields come from the data's columns.
#include "reports/MainView.h"

BOOL CMainView::GetLohnzettelFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return CallFamilyFieldProvider("GetLohnzettelFieldValue", pRequest);
}

BOOL CMainView::GetLohnzettelSVFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return CallFamilyFieldProvider("GetLohnzettelSVFieldValue", pRequest);
}

BOOL CMainView::GetAdresseArbeitsstaetteFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return CallFamilyFieldProvider("GetAdresseArbeitsstaetteFieldValue", pRequest);
}
