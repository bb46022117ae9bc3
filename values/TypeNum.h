// The numeric field values: small integers, counts, keys and fixed-point
// decimals stored as Jet byte, integer or long columns. The raw value is a
// signed 32-bit integer; a decimal type stores number × 10^decimals (a CPercent
// of 1234 is 12,34 %).
//
// Empty markers: byte 255, short 32484, long and key 1246576928 (the whole
// 32-bit value is compared). Display text groups thousands only for types
// with decimals ("-1.234,56"); plain text has a decimal comma and no grouping;
// SQL text is the raw integer. Parse accepts "," and "." as the decimal
// separator and no thousands separators, an optional leading "+" or "-", at
// most the type's decimals, and throws CUserException for anything else or a
// value outside the limits.
#pragma once

#include "values/Type.h"
#include "values/TypeLimits.h"

class CBaseNum : public CType {
public:
    explicit CBaseNum(const CDBFieldDesc* pDesc) : CType(pDesc), m_nValue(0) {}
    explicit CBaseNum(LONG nValue) : CType(nullptr), m_nValue(nValue) {}

    virtual const NumTypeLimits& GetTypeLimits() const = 0;

    std::string FormatDisplay() const override;
    std::string FormatPlain() const override;
    std::string FormatSql() const override;
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    LONG GetTypeId() const override;
    WORD GetWidth() const override;
    BOOL IsInRange() const override;
    void Assign(const CType& other) override;

    // The raw value; the field exchange binds GetValueBuffer.
    LONG GetValue() const { return m_nValue; }
    void SetValue(LONG nValue) { m_nValue = nValue; }
    LONG* GetValueBuffer() { return &m_nValue; }

protected:
    std::string FormatPlainRaw(LONG nRaw) const;

    LONG m_nValue;
};

class CBaseByte : public CBaseNum {
public:
    explicit CBaseByte(const CDBFieldDesc* pDesc) : CBaseNum(pDesc) { m_nValue = EMPTY_BYTE; }
    // A free-standing value keeps the low 8 bits of its argument.
    explicit CBaseByte(LONG nValue) : CBaseNum(nValue & 0xFF) {}

    void SetEmpty() override { m_nValue = EMPTY_BYTE; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_BYTE; }
    short GetDaoType() const override { return DAO_TYPE_BYTE; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this, EMPTY_BYTE); }
};

class CBaseShort : public CBaseNum {
public:
    explicit CBaseShort(const CDBFieldDesc* pDesc) : CBaseNum(pDesc) { m_nValue = EMPTY_SHORT; }
    explicit CBaseShort(LONG nValue) : CBaseNum(nValue) {}

    void SetEmpty() override { m_nValue = EMPTY_SHORT; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_SHORT; }
    short GetDaoType() const override { return DAO_TYPE_INTEGER; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this, EMPTY_SHORT); }
};

class CBaseLong : public CBaseNum {
public:
    explicit CBaseLong(const CDBFieldDesc* pDesc) : CBaseNum(pDesc) { m_nValue = EMPTY_LONG; }
    explicit CBaseLong(LONG nValue) : CBaseNum(nValue) {}

    void SetEmpty() override { m_nValue = EMPTY_LONG; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_LONG; }
    short GetDaoType() const override { return DAO_TYPE_LONG; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this, EMPTY_LONG); }
};

// A leaf: its base's behaviour with the limits row of its type code.
template <class Base, LONG Code>
class TNumLeaf : public Base {
public:
    using Base::Base;
    const NumTypeLimits& GetTypeLimits() const override
    {
        static const NumTypeLimits& limits = GetNumTypeLimits(Code);
        return limits;
    }
};

// Byte types exchange with a radio group as the index of the checked button
// (CType::ExchangeControl).
// clang-format off
class CByte : public TNumLeaf<CBaseByte, TYPE_BYTE> { public: using TNumLeaf::TNumLeaf; };
class CByte1 : public TNumLeaf<CByte, TYPE_BYTE1> { public: using TNumLeaf::TNumLeaf; };
class CByte2 : public TNumLeaf<CByte, TYPE_BYTE2> { public: using TNumLeaf::TNumLeaf; };
class CByte05 : public TNumLeaf<CByte, TYPE_BYTE05> { public: using TNumLeaf::TNumLeaf; };
class CByte030 : public TNumLeaf<CByte, TYPE_BYTE030> { public: using TNumLeaf::TNumLeaf; };
class CByte30 : public TNumLeaf<CByte, TYPE_BYTE30> { public: using TNumLeaf::TNumLeaf; };
class CByte200 : public TNumLeaf<CByte, TYPE_BYTE200> { public: using TNumLeaf::TNumLeaf; };
class CDay : public TNumLeaf<CByte, TYPE_DAY> { public: using TNumLeaf::TNumLeaf; };
class CDayWeek : public TNumLeaf<CByte, TYPE_DAYWEEK> { public: using TNumLeaf::TNumLeaf; };
class CMonth : public TNumLeaf<CByte, TYPE_MONTH> { public: using TNumLeaf::TNumLeaf; };

class CUShort : public TNumLeaf<CBaseShort, TYPE_USHORT> { public: using TNumLeaf::TNumLeaf; };
class CUShort500 : public TNumLeaf<CUShort, TYPE_USHORT500> { public: using TNumLeaf::TNumLeaf; };
class CUShort999 : public TNumLeaf<CUShort, TYPE_USHORT999> { public: using TNumLeaf::TNumLeaf; };
class CYear : public TNumLeaf<CUShort, TYPE_YEAR> { public: using TNumLeaf::TNumLeaf; };
// clang-format on

// Record keys and references to other tables' keys: exchange with combo
// boxes, list boxes and list views by item data (CType::ExchangeControl),
// display the referenced record through the lookup record.
// clang-format off
class CKey : public TNumLeaf<CBaseLong, TYPE_KEY> { public: using TNumLeaf::TNumLeaf; };
class CLong : public TNumLeaf<CBaseLong, TYPE_LONG> { public: using TNumLeaf::TNumLeaf; };
// A CLong that displays 0 as the empty string; it shares CLong's limits and
// so reports type code 8.
class CLong0 : public CLong {
public:
    using CLong::CLong;
    std::string FormatDisplay() const override;
};
class CULong : public TNumLeaf<CBaseLong, TYPE_ULONG> { public: using TNumLeaf::TNumLeaf; };
class CDec : public TNumLeaf<CBaseLong, TYPE_DEC> { public: using TNumLeaf::TNumLeaf; };
class CSDec : public TNumLeaf<CDec, TYPE_SDEC> { public: using TNumLeaf::TNumLeaf; };
class CDec25 : public TNumLeaf<CDec, TYPE_DEC25> { public: using TNumLeaf::TNumLeaf; };
class CPercent200 : public TNumLeaf<CDec, TYPE_PERCENT200> { public: using TNumLeaf::TNumLeaf; };
class CUDec : public TNumLeaf<CBaseLong, TYPE_UDEC> { public: using TNumLeaf::TNumLeaf; };
class CUSDec : public TNumLeaf<CUDec, TYPE_USDEC> { public: using TNumLeaf::TNumLeaf; };
class CUDec25 : public TNumLeaf<CUDec, TYPE_UDEC25> { public: using TNumLeaf::TNumLeaf; };
class CUDec99 : public TNumLeaf<CUDec, TYPE_UDEC99> { public: using TNumLeaf::TNumLeaf; };
class CUDec50t1 : public TNumLeaf<CUDec, TYPE_UDEC50T1> { public: using TNumLeaf::TNumLeaf; };
class CPercent : public TNumLeaf<CUDec, TYPE_PERCENT> { public: using TNumLeaf::TNumLeaf; };
// clang-format on
