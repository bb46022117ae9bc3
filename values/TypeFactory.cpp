/*
 * Turns the type code of a column description into a new field object of the matching class.
 * CreateFieldObject checks the code and calls the table entry at that index, which constructs the
 * object with the description. The code an object reports later can differ from the one it was
 * created by: code 21 builds a CMoney0, which reports 10.
 */
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

namespace {

// A constructor has no address, so each instance of this template wraps one in a plain function
// that the table can point to.
template <class T>
CType* Create(const CDBFieldDesc* pDesc)
{
    return new T(pDesc);
}

using Creator = CType* (*)(const CDBFieldDesc*);

// The class of each type code, in code order.
const Creator kCreators[TYPE_COUNT] = {
    Create<CBool>,         // 0
    Create<CBoolEx>,       // 1
    Create<CByte>,         // 2
    Create<CChar>,         // 3
    Create<CSDate>,        // 4
    Create<CSDateTime>,    // 5
    Create<CDec>,          // 6
    Create<CKey>,          // 7
    Create<CLong>,         // 8
    Create<CMemo>,         // 9
    Create<CMoney>,        // 10
    Create<CMoney3>,       // 11
    Create<CSText>,        // 12
    Create<CMText>,        // 13
    Create<CText>,         // 14
    Create<CSTime>,        // 15
    Create<CUDec>,         // 16
    Create<CULong>,        // 17
    Create<CUMoney>,       // 18
    Create<CUShort>,       // 19
    Create<CLong0>,        // 20
    Create<CMoney0>,       // 21
    Create<CMoneyVZ>,      // 22
    Create<CCurrency>,     // 23
    Create<CUMoney250t>,   // 24
    Create<CQuarterText>,  // 25
    Create<CMonthText>,    // 26
    Create<CSDec>,         // 27
    Create<CUSDec>,        // 28
    Create<CByte1>,        // 29
    Create<CByte2>,        // 30
    Create<CByte05>,       // 31
    Create<CByte030>,      // 32
    Create<CByte30>,       // 33
    Create<CByte200>,      // 34
    Create<CUShort500>,    // 35
    Create<CUShort999>,    // 36
    Create<CText2>,        // 37
    Create<CText3>,        // 38
    Create<CText4>,        // 39
    Create<CText5>,        // 40
    Create<CText7>,        // 41
    Create<CText8>,        // 42
    Create<CText30>,       // 43
    Create<CText40>,       // 44
    Create<CText255>,      // 45
    Create<CUDec25>,       // 46
    Create<CUDec99>,       // 47
    Create<CDec25>,        // 48
    Create<CUDec50t1>,     // 49
    Create<CDay>,          // 50
    Create<CDayWeek>,      // 51
    Create<CMonth>,        // 52
    Create<CYear>,         // 53
    Create<CPercent>,      // 54
    Create<CPercent200>,   // 55
    Create<CPassword>,     // 56
};

}  // namespace

// The index is the code itself, so code 4 gives a CSDate, and a new type needs its entry at
// exactly its code's position. The object comes from new and no pointer to it is kept here. pDesc
// must not be null, as its type is read at once.
CType* CreateFieldObject(const CDBFieldDesc* pDesc)
{
    // As an unsigned number a negative code becomes very large, so the one comparison below
    // refuses codes on both sides of the table and the result is null.
    const DWORD nCode = static_cast<DWORD>(pDesc->nType);
    return nCode < TYPE_COUNT ? kCreators[nCode](pDesc) : nullptr;
}
