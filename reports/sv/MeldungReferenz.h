// The store of the references of sent social-insurance messages (table
// "MeldungReferenz"): every message that carries a reference adds a row
// with the employee, the employment period (none for the insurance-number
// requests "VS" and the addresses "AV"), the message's record type, the
// time and the reference text. A correction or cancellation finds the
// reference of the message it points back to there. Rows are only added.
// The fields that send a reference store it through the row they answer
// for.
//
// Database errors are shown by the database layer; the functions then
// return FALSE.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

class CDBDatabase;
struct CFieldContext;
struct REPORTFIELDREQUEST;

// The record types without an employment period.
BOOL IsMeldungTypOhneEinAustritt(const std::string& typ);

// Adds the row; nEinAustrittNr is not stored for "VS" and "AV" (and an empty
// key is stored as empty). FALSE when the row could not be added.
BOOL SaveMeldungReferenz(CDBDatabase* pDatabase, LONG nDienstnehmerNr, LONG nEinAustrittNr, const CDateTime& when,
                         const std::string& typ, const std::string& referenz);
// The newest reference of the employee's employment period with exactly
// this record type (query "VMeldungReferenz"); FALSE when there is none or
// the query cannot be opened.
BOOL FindMeldungReferenz(CDBDatabase* pDatabase, const std::string& typ, std::string& referenz, LONG nDienstnehmerNr,
                         LONG nEinAustrittNr);

// "<prefix>_JJJJ-MM-TTThh:mm:ss", the start of every reference.
std::string FormatMeldungReferenz(const char* pszPrefix, const CDateTime& when);
// Appends the number as "%0<width>lld" puts it: at least nWidth characters,
// zeros between the minus sign and the digits.
void AppendMeldungNumber(std::string& text, long long n, int nWidth = 0);
// The row's reference: its employee and, unless the type is "VS" or "AV",
// its employment period, in the database of the request's data. FALSE
// without a row or when it could not be stored.
BOOL SaveMeldungReferenz(REPORTFIELDREQUEST* pRequest, const CDateTime& when, const std::string& typ,
                         const std::string& referenz);
// A new reference of the row's employee, "<prefix>_JJJJ-MM-TTThh:mm:ss_
// <employee>" at the report clock's time, stored as the type and answered;
// not answered when it could not be stored.
BOOL AnswerNewMeldungReferenz(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const char* pszPrefix,
                              const std::string& typ);
