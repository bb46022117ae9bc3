// CMainView: the entries of the wage slips' field providers, each a forward
// to the wage-slip family.
#include "reports/MainView.h"

#include "reports/sv/Lohnzettel.h"

BOOL CMainView::GetLohnzettelFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return ::GetLohnzettelFieldValue(*this, pRequest);
}

BOOL CMainView::GetLohnzettelSVFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return ::GetLohnzettelSVFieldValue(m_fieldState.nLohnzettelNr, pRequest);
}

BOOL CMainView::GetAdresseArbeitsstaetteFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return ::GetAdresseArbeitsstaetteFieldValue(*this, pRequest);
}
