// The display text of a referenced record. Until the record object is in
// place a field shows its own display text.
#include "db/Type.h"

std::string CType::GetLookupText(BOOL, BOOL) const { return GetDisplayText(); }
