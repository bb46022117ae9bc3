// The money field values: exact fixed-point amounts held as a signed 64-bit
// integer of units 10^-decimals (a CMoney of 1234 is 12,34 €), stored in Jet
// currency columns as that raw integer.
//
// Empty marker: the smallest 64-bit value; the binding buffer carries NULL
// as its status. Display text through the locale's currency formatter
// without symbol ("-1.234,56"); plain text with a decimal comma and no
// grouping; SQL text the raw integer as a currency literal with four
// decimals ("0.1234" for 12,34 €). Parse accepts "," and "." as the decimal
// separator, a leading "-" only for signed types and never "+", at most the
// type's decimals, and throws CUserException for anything else or a value
// outside the limits.
#pragma once

#include <concepts>

#include "platform/locale/OleDateTime.h"
#include "values/Type.h"
#include "values/TypeLimits.h"

// Option "ForceWith3Dec": three-decimal amounts keep a trailing zero.
extern BOOL g_bForceWith3Dec;

class CBaseMoney : public CType {
public:
    explicit CBaseMoney(const CDBFieldDesc* pDesc) : CType(pDesc), m_nValue(EMPTY_MONEY) {}
    template <std::integral T>
    explicit CBaseMoney(T nRaw) : CType(nullptr), m_nValue(static_cast<LONGLONG>(nRaw))
    {
    }

    virtual const MoneyTypeLimits& GetTypeLimits() const = 0;

    void SetEmpty() override { m_nValue = EMPTY_MONEY; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_MONEY; }
    std::string FormatDisplay() const override;
    std::string FormatPlain() const override;
    std::string FormatSql() const override;
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    void SyncBinding(BOOL bToBuffer) override;
    LONG GetTypeId() const override;
    WORD GetWidth() const override;
    short GetDaoType() const override { return DAO_TYPE_CURRENCY; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this); }
    BOOL IsInRange() const override;
    void Assign(const CType& other) override;

    // The raw value, and the buffer that the field exchange binds.
    LONGLONG GetValue() const { return m_nValue; }
    void SetValue(LONGLONG nValue) { m_nValue = nValue; }
    LONGLONG* GetValueBuffer() { return &m_nValue; }
    COleCurrency& GetBinding() { return m_binding; }

protected:
    virtual std::string FormatPlainRaw(LONGLONG nRaw) const;

    LONGLONG m_nValue;
    COleCurrency m_binding;
};

template <class Base, LONG Code>
class TMoneyLeaf : public Base {
public:
    using Base::Base;
    const MoneyTypeLimits& GetTypeLimits() const override
    {
        static const MoneyTypeLimits& limits = GetMoneyTypeLimits(Code);
        return limits;
    }
};

// clang-format off
class CMoney : public TMoneyLeaf<CBaseMoney, TYPE_MONEY> { public: using TMoneyLeaf::TMoneyLeaf; };
// clang-format on

// Three decimals; a trailing third-decimal zero is dropped from display and
// plain text unless g_bForceWith3Dec is set (12,340 shows as 12,34).
class CMoney3 : public TMoneyLeaf<CMoney, TYPE_MONEY3> {
public:
    using TMoneyLeaf::TMoneyLeaf;
    std::string FormatDisplay() const override;

protected:
    std::string FormatPlainRaw(LONGLONG nRaw) const override;
};

// Displays 0 as the empty string; reports code 10.
class CMoney0 : public CMoney {
public:
    using CMoney::CMoney;
    std::string FormatDisplay() const override;
};

// Displays a positive amount with a leading "+"; reports code 10.
class CMoneyVZ : public CMoney {
public:
    using CMoney::CMoney;
    std::string FormatDisplay() const override;
};

// clang-format off
class CUMoney : public TMoneyLeaf<CBaseMoney, TYPE_UMONEY> { public: using TMoneyLeaf::TMoneyLeaf; };
class CCurrency : public TMoneyLeaf<CUMoney, TYPE_CURRENCY> { public: using TMoneyLeaf::TMoneyLeaf; };
class CUMoney250t : public TMoneyLeaf<CUMoney, TYPE_UMONEY250T> { public: using TMoneyLeaf::TMoneyLeaf; };
// clang-format on
