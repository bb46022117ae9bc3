// A field's value reached as its family stores it, found once per field: a
// record that loads or marks hundreds of fields per row then hands each value
// to its column without asking the field for its family every time. The load
// and the stored form given are those of the field exchange
// (db/TypeExchange.cpp), which defines these.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/dao/DaoDefs.h"

class CType;

struct CStoredSlot {
    // None: the field goes through its exchange (a flag bit of a shared
    // word, whose host the record may set anew).
    enum Kind : unsigned char { None, Num, Money, Text, Date, Bool };
    Kind kind = None;
    // The family object of the field (CBaseNum, CBaseMoney, ...).
    void* pFamily = nullptr;
    // A whole number's empty marker.
    LONG nEmpty = 0;
};

CStoredSlot DBDataStoredSlot(CType& field);
// The field's value from its column's stored form, as DBDataLoadColumn.
void DBDataLoadSlot(const CStoredSlot& slot, const CDaoValue& value);
// The same from a value read in place; what it loads is what the value
// the cell stands for loads.
void DBDataLoadSlot(const CStoredSlot& slot, const CDaoCell& cell);
// The stored form the field gives its column, as DBDataGiveColumn (NULL
// for a slot of kind None).
CDaoValue DBDataGiveSlot(const CStoredSlot& slot);
