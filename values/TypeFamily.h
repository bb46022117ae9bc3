// The family of a field value: CBaseNum, CBaseMoney, CBaseText, CBaseDate,
// CBool or CBoolEx, the classes whose stored form the database exchanges.
//
// TypeFamily<T>(p) is dynamic_cast<T*>(p) for these six classes, answered by
// the value itself: its ExchangeStored hands it over as its family class.
// The payroll code reads and writes hundreds of columns per record by name;
// a dynamic_cast walks the value's whole class chain (leaf classes sit four
// to six levels below CType) and costs more than the access itself.
// Null for a null value or a value of another family.
#pragma once

#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <type_traits>
#include <typeinfo>

template <class T>
inline constexpr bool kIsTypeFamily = std::is_same_v<T, CBaseNum> || std::is_same_v<T, CBaseMoney> ||
                                      std::is_same_v<T, CBaseText> || std::is_same_v<T, CBaseDate> ||
                                      std::is_same_v<T, CBool> || std::is_same_v<T, CBoolEx>;

// Takes the value as the family class it names itself by.
template <class T>
class CTypeFamilyProbe final : public CStoredValueExchange {
public:
    void Exchange(CBaseNum& field, LONG) override { Take(field); }
    void Exchange(CBaseMoney& field) override { Take(field); }
    void Exchange(CBaseText& field) override { Take(field); }
    void Exchange(CBaseDate& field) override { Take(field); }
    void Exchange(CBool& field) override { Take(field); }
    void Exchange(CBoolEx& field) override { Take(field); }

    T* m_pFound = nullptr;

private:
    template <class F>
    void Take(F& field)
    {
        if constexpr (std::is_same_v<F, T>)
            m_pFound = &field;
    }
};

template <class T>
T* TypeFamily(CType* pValue)
{
    static_assert(kIsTypeFamily<T>, "TypeFamily answers for the six family classes only");
    if (!pValue)
        return nullptr;
    CTypeFamilyProbe<T> probe;
    pValue->ExchangeStored(probe);
    return probe.m_pFound;
}

template <class T>
const T* TypeFamily(const CType* pValue)
{
    return TypeFamily<T>(const_cast<CType*>(pValue));
}

// The other value in the family of self, as Assign asks for it: a value of
// self's own class (a row's copy of a field, a field's partner) is taken
// without asking it for its family.
template <class T>
const T* FamilyOf(const CType& other, const T& self)
{
    if (typeid(other) == typeid(self))
        return static_cast<const T*>(&other);
    return TypeFamily<T>(&other);
}
