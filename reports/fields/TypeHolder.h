// Small holders that the field providers of the report families use to
// build and print values; they keep no context of their own.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/Type.h"

#include <memory>
#include <string>

// Owns one value object.
class CTypeHolder {
public:
    // Hold a new empty money amount or a new empty number with two decimals.
    CType& CreateMoney();
    CType& CreateDec();
    CType* Get() const { return m_pValue.get(); }
    // The held value's list text (its display text; empty for none or an
    // empty value), written into the text and returned.
    const std::string& FormatInto(std::string& text) const;
    std::string FormatText() const;

private:
    std::unique_ptr<CType> m_pValue;
};

// Refers to a field object of a record.
class CFieldRef {
public:
    explicit CFieldRef(const CType* pField = nullptr) : m_pField(pField) {}
    // The field's list text; empty without a field.
    std::string FormatText() const;

private:
    const CType* m_pField;
};

// A key and a text: a list provider's last group, to tell a change of group.
struct CKeyText {
    LONG nKey = 0;
    std::string strText;
};
