// The payee families' road into the frame of the payment files, which the
// main view answers (reports/payments/MainViewPaymentFile.cpp): the view
// of every field call is the main view.
#include "reports/fields/PayeeFrame.h"

#include "reports/fields/FieldContext.h"

namespace {

CMainView& PaymentFrameView(const CFieldContext& ctx)
{
    return const_cast<CMainView&>(dynamic_cast<const CMainView&>(ctx.view));
}

}  // namespace

BOOL StartPayeeGroup(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const LONGLONG* pSum, const DWORD* pCount)
{
    return PaymentFrameView(ctx).GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, pSum, pCount);
}

BOOL AnswerPayeeAccounts(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CPayeeAccounts& accounts)
{
    return PaymentFrameView(ctx).GetPaymentAccountFieldValue(pRequest, accounts);
}

std::string FormatPayeeAmountLine(LONGLONG nCents) { return CMainView::FormatAmountLine(nCents); }
