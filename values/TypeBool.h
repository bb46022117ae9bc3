// The boolean field values: 0 (false) or 1 (true), empty at 2; text "J" or
// "N" in all three forms. Parse takes one of "J", "Y", "T" (yes) or "N",
// "B" (no), upper case only, and throws CUserException otherwise.
//
// CBoolEx is one bit of a 32-bit host word that several booleans of a record
// share in one column ("AbrechnungFlags"); the record object hands the host
// word to the field, and SyncBinding moves the value into the bit before a
// write and out of it after a read (a CBoolEx is never empty after a read).
#pragma once

#include <cstddef>

#include "values/Type.h"

class CBool : public CType {
public:
    explicit CBool(const CDBFieldDesc* pDesc) : CType(pDesc), m_nValue(EMPTY_BOOL) {}
    explicit CBool(LONG nValue) : CType(nullptr), m_nValue(nValue) {}

    void SetEmpty() override { m_nValue = EMPTY_BOOL; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_BOOL; }
    std::string FormatDisplay() const override;
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    LONG GetTypeId() const override { return TYPE_BOOL; }
    WORD GetWidth() const override { return 1; }
    short GetDaoType() const override { return DAO_TYPE_BOOLEAN; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this); }
    BOOL IsInRange() const override { return m_nValue == 0 || m_nValue == 1; }
    void Assign(const CType& other) override;

    LONG GetValue() const { return m_nValue; }
    void SetValue(LONG nValue) { m_nValue = nValue; }
    LONG* GetValueBuffer() { return &m_nValue; }

protected:
    LONG m_nValue;
};

// One entry of the flag map: a boolean field and its bit in the host column.
struct CBoolExFlag {
    const char* pszFieldName;
    int nBit;
    const char* pszHostColumn;
};

extern const CBoolExFlag AbrechnungFlagMap[];
extern const std::size_t g_nAbrechnungFlags;

class CBoolEx : public CType {
public:
    // Finds the field's bit by its column name; the bit's host column is
    // the field's shared column.
    explicit CBoolEx(const CDBFieldDesc* pDesc);

    void SetEmpty() override { m_nValue = EMPTY_BOOL; }
    BOOL IsEmpty() const override { return m_nValue == EMPTY_BOOL; }
    std::string FormatDisplay() const override;
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    void SyncBinding(BOOL bToBuffer) override;
    LONG GetTypeId() const override { return TYPE_BOOLEX; }
    WORD GetWidth() const override { return 4; }
    short GetDaoType() const override { return DAO_TYPE_LONG; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this); }
    BOOL IsInRange() const override { return m_nValue == 0 || m_nValue == 1; }
    void Assign(const CType& other) override;

    LONG GetValue() const { return m_nValue; }
    void SetValue(LONG nValue) { m_nValue = nValue; }
    // The shared host word; null until the record object sets it.
    LONG* GetHost() const { return m_pHost; }
    void SetHost(LONG* pHost) { m_pHost = pHost; }
    const CBoolExFlag* GetFlag() const { return m_pFlag; }

protected:
    LONG m_nValue;
    LONG* m_pHost;
    const CBoolExFlag* m_pFlag;
};
