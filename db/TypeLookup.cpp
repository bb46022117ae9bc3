// The display text of a referenced record: the related record is positioned
// on the key the value holds (and stays there) and shows its display fields.
#include "db/DBData.h"
#include "values/Type.h"
#include "values/TypeNum.h"

std::string CType::GetLookupText(BOOL bListMode, BOOL bBlankSeparated) const
{
    // Only a field with a lookup is asked for its type: every row of a
    // record list comes through here.
    const auto* pNum = m_pLookup ? dynamic_cast<const CBaseNum*>(this) : nullptr;
    if (!IsEmpty() && pNum && m_pLookup->Open() && m_pLookup->SeekKey(pNum->GetValue())) {
        std::string text;
        m_pLookup->GetDisplayText(text, bListMode, bBlankSeparated);
        return text;
    }
    return GetDisplayText();
}
