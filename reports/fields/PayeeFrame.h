// What the payee families of this folder (the tax office, the
// municipalities, the unions and works councils) share with every payee of
// a bank transfer file or payment slip: the counting pass at a group
// start, the amount line of a slip, and the ordering and the payee's
// accounts with every other name of the file's frame. The frame belongs to
// the payment files (reports/payments); these functions hand the call to it.
#pragma once

#include "platform/base/WinTypes.h"
#include "reports/MainView.h"

#include <string>

struct CFieldContext;
struct REPORTFIELDREQUEST;

// The accounts of a payee family, as the frame reads them.
using CPayeeAccounts = CMainView::CPaymentAccounts;

// The group start of a payee family that sums the run's payments itself:
// the file's sum and count of transfers as given (null: the frame's own
// count). FALSE when a move fails.
BOOL StartPayeeGroup(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const LONGLONG* pSum, const DWORD* pCount);
// "SEPAMsgId", the counts of one transfer a group, the ordering and the
// payee's IBAN and BIC in the form of the output, and every other name of
// the frame; FALSE for a name it does not know.
BOOL AnswerPayeeAccounts(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CPayeeAccounts& accounts);
// The amount line of a payment slip: the cents with at least 11 digits and
// "<".
std::string FormatPayeeAmountLine(LONGLONG nCents);
