// The frame of every bank transfer file and payment slip, whoever the payees
// are (employees, health insurers, tax office, municipalities, unions,
// works councils, garnishment creditors): the counting pass at a group
// start, the pain.001 document frame and closing tags, the EDIFACT
// references and segment counts, the payee's legacy account, the ISO
// country codes, the agents of a BIC, the accounts of a payee family and
// the slip's amount line. A payee family's provider answers its payees'
// fields and hands the other names here. The state is the context's
// CPaymentFileState, one payment file at a time.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

struct CFieldContext;
struct REPORTFIELDREQUEST;

// The accounts of a payee family: the prefix of the payee's legacy account
// columns, the fields of the payee's IBAN and BIC with the columns they
// read, and the ordering account's IBAN and BIC columns.
struct CPaymentAccounts {
    const char* pszPayeePrefix;
    const char* pszPayeeIban;
    const char* pszPayeeIbanColumn;
    const char* pszPayeeBic;
    const char* pszPayeeBicColumn;
    const char* pszOrderingIbanColumn;
    const char* pszOrderingBicColumn;
};

// The counting pass at a group start. The first group of a run (the
// request's bPass) resets the file, counts the rows from the current one
// and sums pszAmountField (null: counts only), or takes the presets, and
// goes back to the row it began on; a pain.001 file that would pay nothing
// or name an account without IBAN is refused with a message. Every group
// gets its reference base from the clock. FALSE: no data, a failed move or
// a refused file.
BOOL CountPaymentFile(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const char* pszAmountField,
                      const LONGLONG* pPresetSum = nullptr, const DWORD* pPresetCount = nullptr);

// One field of the frame: the pain.001 frame (first group) and closing tags
// (last group), the counts (nCount transfers in the group), the EDIFACT
// references, the payee's legacy account by pszPayeePrefix (null: none)
// and the ISO country codes. FALSE: no data, a name it does not know, or a
// failed move.
BOOL AnswerPaymentFileField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, LONG nCount,
                            const char* pszPayeePrefix);

// "SEPAMsgId": the clock's time as the message id; FALSE for other names.
BOOL AnswerSEPAMsgId(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);

// The fields every payee family answers alike: "SEPAMsgId", the counts
// (nCount transfers a group), the ordering and the payee's IBAN and BIC
// in the form of the output; every other name goes to the frame with the
// payee prefix.
BOOL AnswerPaymentAccount(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CPaymentAccounts& accounts,
                          LONG nCount = 1);

// While an export runs, the agent element of a BIC (BICFI with Rulebook
// 9.0; for no BIC no creditor's agent, and a debtor's agent named as not
// provided); while printing, the BIC itself.
std::string FormatCdtrAgt(const CFieldContext& ctx, const std::string& bic);
std::string FormatDbtrAgt(const CFieldContext& ctx, const std::string& bic);

// The amount line of a payment slip: the cents with at least 11 digits and
// "<".
std::string FormatAmountLine(LONGLONG nCents);
