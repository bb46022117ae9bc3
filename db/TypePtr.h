// CTypePtr<T>: the handle through which code reads and writes one typed field
// of a CDBData record, or a temporary value the handle owns.
//
// The getters hide the empty markers: a numeric handle gives 0 for an empty
// field, a boolean FALSE, a text "", so arithmetic needs no NULL checks. The
// key handle is the exception: it gives the key's empty marker 1246576928,
// so a missing key stays distinguishable from key 0. Dates give the date
// value itself (all parts 99 when empty).
//
// A handle owns its object exactly when the object has no field descriptor
// (a temporary made by the value constructor); a record's field is never
// deleted by a handle. A handle on a field the record lacks, or on a field of
// another family (a text handle on a number), is a programming error under
// the rule of db/ColumnReaders.h: the constructor logs it and throws
// std::logic_error naming the field and the record (RefuseColumn).
#pragma once

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "values/DateTime.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <string>
#include <type_traits>

// Per handle class: the value type of the getter, the value an empty field
// reads as, and the class a temporary is made of.
template <class T>
struct CTypePtrTraits {
    using value_type = LONG;
    using base_type = CBaseNum;
    using temp_type = T;
    static value_type Empty(const CBaseNum&) { return 0; }
};
template <>
struct CTypePtrTraits<CKey> {
    using base_type = CBaseNum;
    using value_type = LONG;
    using temp_type = CKey;
    static value_type Empty(const CBaseNum&) { return EMPTY_LONG; }
};
template <>
struct CTypePtrTraits<CULong> {
    using base_type = CBaseNum;
    using value_type = DWORD;
    using temp_type = CULong;
    static value_type Empty(const CBaseNum&) { return 0; }
};
template <>
struct CTypePtrTraits<CMoney> {
    using base_type = CBaseMoney;
    using value_type = LONGLONG;
    using temp_type = CMoney;
    static value_type Empty(const CBaseMoney&) { return 0; }
};
template <>
struct CTypePtrTraits<CByte> {
    using base_type = CBaseNum;
    using value_type = BYTE;
    using temp_type = CByte;
    static value_type Empty(const CBaseNum&) { return 0; }
};
template <>
struct CTypePtrTraits<CUShort> {
    using base_type = CBaseNum;
    using value_type = WORD;
    using temp_type = CUShort;
    static value_type Empty(const CBaseNum&) { return 0; }
};
template <>
struct CTypePtrTraits<CBool> {
    using base_type = CBool;
    using value_type = BOOL;
    using temp_type = CBool;
    static value_type Empty(const CBool&) { return FALSE; }
};
template <>
struct CTypePtrTraits<CBoolEx> {
    using base_type = CBoolEx;
    using value_type = BOOL;
    using temp_type = CBoolEx;
    static value_type Empty(const CBoolEx&) { return FALSE; }
};
template <>
struct CTypePtrTraits<CSDate> {
    using base_type = CBaseDate;
    using value_type = CDateTime;
    using temp_type = CSDate;
    static value_type Empty(const CBaseDate& f) { return f.GetValue(); }
};
template <>
struct CTypePtrTraits<CSDateTime> {
    using base_type = CBaseDate;
    using value_type = CDateTime;
    using temp_type = CSDateTime;
    static value_type Empty(const CBaseDate& f) { return f.GetValue(); }
};
template <>
struct CTypePtrTraits<CBaseText> {
    using base_type = CBaseText;
    using value_type = std::string;
    using temp_type = CText;
    static value_type Empty(const CBaseText&) { return {}; }
};

template <class T>
class CTypePtr {
public:
    using Traits = CTypePtrTraits<T>;
    using value_type = typename Traits::value_type;
    // What the getter gives: the value, for a text the field's own text.
    using result_type = std::conditional_t<std::is_same_v<value_type, std::string>, const std::string&, value_type>;
    // The family the field must belong to: a handle reads and writes through
    // the family's value, so a CMoney handle serves every money class and a
    // CKey handle every 32-bit number.
    using field_type = typename Traits::base_type;

    // The field of that column name (exact, case-sensitive).
    CTypePtr(CDBData* pRecord, const char* pszName)
        : m_p(Checked(pRecord ? pRecord->FindField(pszName) : nullptr, pRecord, pszName ? pszName : "(ohne Namen)"))
    {
    }
    // The n-th unnamed field (query parameter Param<n>, lookup slot).
    CTypePtr(CDBData* pRecord, int n)
        : m_p(Checked(pRecord ? pRecord->GetUnnamedField(n) : nullptr, pRecord, "Param" + std::to_string(n)))
    {
    }
    // The field at a 1-based column position; 0 and 1 are the key.
    CTypePtr(CDBData* pRecord, BYTE nPosition)
        : m_p(Checked(pRecord ? pRecord->GetField(nPosition > 0 ? nPosition - 1 : 0) : nullptr, pRecord,
                      "#" + std::to_string(nPosition)))
    {
    }
    // A temporary holding the value (raw fixed-point, scaled money amount).
    explicit CTypePtr(const value_type& value) : m_p(MakeTemp())
    {
        m_p->SetValue(static_cast<std::remove_cvref_t<decltype(m_p->GetValue())>>(value));
    }
    CTypePtr(const CTypePtr& other) : m_p(other.Owns() ? MakeTemp() : other.m_p)
    {
        if (Owns())
            m_p->Assign(*other.m_p);
    }
    ~CTypePtr()
    {
        if (Owns())
            delete m_p;
    }

    // Copies the raw stored value: the empty marker of a key, every part of
    // a date.
    CTypePtr& operator=(const CTypePtr& other)
    {
        if (this != &other)
            m_p->SetValue(other.m_p->GetValue());
        return *this;
    }

    result_type GetValue() const
    {
        // An empty text is the empty text itself.
        if constexpr (std::is_same_v<value_type, std::string>) {
            return m_p->GetValue();
        } else {
            if (m_p->IsEmpty())
                return Traits::Empty(*m_p);
            return static_cast<value_type>(m_p->GetValue());
        }
    }
    operator value_type() const { return GetValue(); }
    void SetValue(const value_type& value)
    {
        m_p->SetValue(static_cast<std::remove_cvref_t<decltype(m_p->GetValue())>>(value));
    }
    CTypePtr& operator=(const value_type& value)
    {
        SetValue(value);
        return *this;
    }

    // The display text ("" when empty) and the SQL literal ("NULL" when empty).
    std::string GetText() const { return m_p->GetDisplayText(); }
    std::string GetSQLText() const { return m_p->GetSqlText(); }
    BOOL IsEmpty() const { return m_p->IsEmpty(); }
    void SetEmpty() { m_p->SetEmpty(); }

    field_type* operator->() const { return m_p; }
    field_type& operator*() const { return *m_p; }
    field_type* GetField() const { return m_p; }

private:
    BOOL Owns() const { return m_p && !m_p->GetFieldDesc(); }

    static field_type* MakeTemp() { return new typename Traits::temp_type(static_cast<CDBFieldDesc*>(nullptr)); }

    // what names the field in the message; it is made into a text only then.
    template <class TWhat>
    static field_type* Checked(CType* pField, const CDBData* pRecord, const TWhat& what)
    {
        auto* p = TypeFamily<field_type>(pField);
        if (!p)
            RefuseColumn(pRecord, what, "CTypePtr", pField != nullptr);
        return p;
    }

    field_type* m_p;
};
