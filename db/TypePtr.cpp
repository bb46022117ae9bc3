/*
 * Builds the error text for an unusable field; a null record yields "(no record)".
 */
#include "db/TypePtr.h"

std::string TypePtrMissingField(const CDBData* pRecord, const std::string& what)
{
    return "CTypePtr: field '" + what + "' missing or of another class in " +
           (pRecord ? pRecord->GetTitle() : std::string("(no record)"));
}
