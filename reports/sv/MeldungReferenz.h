// The store of the references of sent social-insurance messages (table
// "MeldungReferenz"): every message that carries a reference adds a row
// with the employee, the employment period (none for the insurance-number
// requests "VS" and the addresses "AV"), the message's record type, the
// time and the reference text. A correction or cancellation finds the
// reference of the message it points back to there. Rows are only added.
//
// Database errors are shown by the database layer; the functions then
// return FALSE.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

class CDBDatabase;

// The record types without an employment period.
BOOL IsMeldungTypOhneEinAustritt(const std::string& typ);

// Adds the row; nEinAustrittNr is not stored for "VS" and "AV" (and an empty
// key is stored as empty). FALSE when the row could not be added.
BOOL SaveMeldungReferenz(CDBDatabase* pDatabase, LONG nDienstnehmerNr, LONG nEinAustrittNr, const CDateTime& when,
                         const std::string& typ, const std::string& referenz);
// The newest reference of the employee's employment period with exactly
// this record type (query "VMeldungReferenz"); FALSE when there is none or
// the query cannot be opened.
BOOL FindMeldungReferenz(CDBDatabase* pDatabase, const std::string& typ, std::string& referenz,
                         LONG nDienstnehmerNr, LONG nEinAustrittNr);
