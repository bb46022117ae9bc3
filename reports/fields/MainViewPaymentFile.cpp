// CMainView: the payment file's functions (PaymentFile.h) in the view's
// field context, for the payee families whose providers are still its
// members.
#include "reports/MainView.h"

#include "reports/fields/FieldContext.h"

BOOL CMainView::GetSEPAHeaderFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart, LONG nCount,
                                        const char* pszPayeePrefix, const char* pszAmountField,
                                        const LONGLONG* pPresetSum, const DWORD* pPresetCount)
{
    if (bGroupStart)
        return CountPaymentFile(FieldContext(), pRequest, pszAmountField, pPresetSum, pPresetCount);
    return AnswerPaymentFileField(FieldContext(), pRequest, nCount, pszPayeePrefix);
}

BOOL CMainView::GetSEPAMsgIdFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return AnswerSEPAMsgId(FieldContext(), pRequest);
}

BOOL CMainView::GetPaymentAccountFieldValue(REPORTFIELDREQUEST* pRequest, const CPaymentAccounts& accounts,
                                            LONG nCount)
{
    return AnswerPaymentAccount(FieldContext(), pRequest, accounts, nCount);
}
