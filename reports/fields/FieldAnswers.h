// The answers a field provider gives to a field request: a value the request
// takes over (and prints in its own format), a text, an amount, a number, or
// nothing (the field is answered and prints empty). Each answers the request
// and returns TRUE, so a provider can return what it answers.
#pragma once

#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldNameLookup.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

// Whether the request asks for the field of this name.
inline bool Is(const REPORTFIELDREQUEST* pRequest, const char* pszField)
{
    return std::strcmp(pRequest->pszFieldName, pszField) == 0;
}

inline BOOL Answer(REPORTFIELDREQUEST* pRequest, CType* pValue)
{
    pRequest->SetValue(pValue);
    return TRUE;
}

// The text answer to fill: the request's reusable answer when it is a text,
// else a new one.
inline CText* TextAnswer(REPORTFIELDREQUEST* pRequest)
{
    std::unique_ptr<CType> reusable = pRequest->TakeReusable();
    if (reusable && typeid(*reusable) == typeid(CText))
        return static_cast<CText*>(reusable.release());
    return new CText(std::string());
}

inline BOOL AnswerText(REPORTFIELDREQUEST* pRequest, const std::string& text)
{
    CText* pText = TextAnswer(pRequest);
    pText->SetValue(text);
    return Answer(pRequest, pText);
}

// A text made for the answer becomes the answer's own.
inline BOOL AnswerText(REPORTFIELDREQUEST* pRequest, std::string&& text)
{
    CText* pText = TextAnswer(pRequest);
    pText->GetValueBuffer()->swap(text);
    return Answer(pRequest, pText);
}

inline BOOL AnswerMoney(REPORTFIELDREQUEST* pRequest, LONGLONG amount)
{
    return Answer(pRequest, new CMoney(amount));
}

inline BOOL AnswerNumber(REPORTFIELDREQUEST* pRequest, LONG number)
{
    return Answer(pRequest, new CLong(number));
}

inline BOOL AnswerNothing(REPORTFIELDREQUEST* pRequest)
{
    return Answer(pRequest, nullptr);
}

// The one form of a family's field names: a constant table, one row a name,
// the name in its first column `pszName`. A row of CFieldFunction carries
// the small function that answers the field; a family whose fields differ
// only in a column or a text keeps those in further columns of its own row
// type. FindFieldName finds the row of the field's whole name,
// FindNamePrefix the row of a name prefix; no family loops over its names
// itself.
template <class... Args>
struct CFieldFunction {
    const char* pszName;
    BOOL (*pfnAnswer)(REPORTFIELDREQUEST* pRequest, Args... args);
};

// The row of the name; null when the table does not list it. A table whose
// rows name two fields is searched by the column given. Every field of every
// record of a file passes here, most of them through tables that do not
// list them: a row whose first letter differs is passed over without a
// comparison of the whole name.
template <class Row, size_t N>
const Row* FindFieldName(const Row (&rows)[N], const char* pszName, const char* Row::*pColumn = &Row::pszName)
{
    const char first = pszName[0];
    for (const Row& row : rows) {
        const char* pszRow = row.*pColumn;
        if (pszRow[0] == first && std::strcmp(pszName, pszRow) == 0)
            return &row;
    }
    return nullptr;
}

// The row of the name as FindFieldName finds it, searched once for the
// name of the slot (its CFieldNameLookup): the slot keeps the row's index,
// -1 for none, for every later request of that name.
template <class Row, size_t N>
const Row* FindFieldNameOnce(const Row (&rows)[N], const char* pszName, int& nSlot)
{
    if (nSlot == kNameNotLookedUp) {
        const Row* pRow = FindFieldName(rows, pszName);
        nSlot = pRow ? static_cast<int>(pRow - rows) : -1;
    }
    return nSlot >= 0 ? &rows[nSlot] : nullptr;
}

// The first row of a table of name prefixes that the field's name begins
// with (a table lists a longer prefix before a shorter one it begins with);
// null when none does.
template <class Row, size_t N>
const Row* FindNamePrefix(const Row (&rows)[N], const char* pszName)
{
    for (const Row& row : rows)
        if (std::strncmp(pszName, row.pszName, std::strlen(row.pszName)) == 0)
            return &row;
    return nullptr;
}

// The month of the rest of a sum field's name: 0 for the year, 1 to 12;
// -1 when the rest is no month.
inline int MonthOfRest(const char* pszRest)
{
    const size_t n = std::strlen(pszRest);
    if (n == 0)
        return 0;
    if (n == 1 && pszRest[0] >= '1' && pszRest[0] <= '9')
        return pszRest[0] - '0';
    if (n == 2 && pszRest[0] == '1' && pszRest[1] >= '0' && pszRest[1] <= '2')
        return 10 + (pszRest[1] - '0');
    return -1;
}
