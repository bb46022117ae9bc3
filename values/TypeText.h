// The text field values: UTF-8 text of a fixed maximum number of characters
// (not bytes); the empty string is the empty value. Display, plain and SQL
// text are the text itself, without quotes. Parse refuses a text longer than
// the width with CUserException; a longer value set directly is cut to the
// width before it is written.
#pragma once

#include "values/Type.h"
#include "values/TypeLimits.h"

class CBaseText : public CType {
public:
    explicit CBaseText(const CDBFieldDesc* pDesc) : CType(pDesc) {}
    explicit CBaseText(const std::string& value) : CType(nullptr), m_strValue(value) {}

    virtual const TextTypeLimits& GetTypeLimits() const = 0;

    void SetEmpty() override { m_strValue.clear(); }
    BOOL IsEmpty() const override { return m_strValue.empty(); }
    std::string FormatDisplay() const override { return m_strValue; }
    std::string FormatSql() const override { return m_strValue; }
    std::string FormatPlain() const override { return m_strValue; }
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    LONG GetTypeId() const override { return GetTypeLimits().nTypeId; }
    WORD GetWidth() const override { return static_cast<WORD>(GetTypeLimits().nMaxLength); }
    short GetDaoType() const override { return DAO_TYPE_TEXT; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this); }
    BOOL IsInRange() const override;
    void Assign(const CType& other) override;

    const std::string& GetValue() const { return m_strValue; }
    void SetValue(const std::string& value) { m_strValue = value; }
    std::string* GetValueBuffer() { return &m_strValue; }
    // Keeps the leftmost GetWidth characters.
    void CutToWidth();

protected:
    std::string m_strValue;
};

// Number of characters (code points) of a UTF-8 text.
size_t CountChars(const std::string& text);

template <class Base, LONG Code>
class TTextLeaf : public Base {
public:
    using Base::Base;
    const TextTypeLimits& GetTypeLimits() const override
    {
        static const TextTypeLimits& limits = GetTextTypeLimits(Code);
        return limits;
    }
};

// clang-format off
class CChar : public TTextLeaf<CBaseText, TYPE_CHAR> { public: using TTextLeaf::TTextLeaf; };
class CMemo : public TTextLeaf<CBaseText, TYPE_MEMO> {
public:
    using TTextLeaf::TTextLeaf;
    short GetDaoType() const override { return DAO_TYPE_MEMO; }
};
class CSText : public TTextLeaf<CBaseText, TYPE_STEXT> { public: using TTextLeaf::TTextLeaf; };
class CMText : public TTextLeaf<CBaseText, TYPE_MTEXT> { public: using TTextLeaf::TTextLeaf; };
class CText : public TTextLeaf<CBaseText, TYPE_TEXT> { public: using TTextLeaf::TTextLeaf; };
class CText2 : public TTextLeaf<CBaseText, TYPE_TEXT2> { public: using TTextLeaf::TTextLeaf; };
class CText3 : public TTextLeaf<CBaseText, TYPE_TEXT3> { public: using TTextLeaf::TTextLeaf; };
class CText4 : public TTextLeaf<CBaseText, TYPE_TEXT4> { public: using TTextLeaf::TTextLeaf; };
class CText5 : public TTextLeaf<CBaseText, TYPE_TEXT5> { public: using TTextLeaf::TTextLeaf; };
class CText7 : public TTextLeaf<CBaseText, TYPE_TEXT7> { public: using TTextLeaf::TTextLeaf; };
class CText8 : public TTextLeaf<CBaseText, TYPE_TEXT8> { public: using TTextLeaf::TTextLeaf; };
class CText30 : public TTextLeaf<CBaseText, TYPE_TEXT30> { public: using TTextLeaf::TTextLeaf; };
class CText40 : public TTextLeaf<CBaseText, TYPE_TEXT40> { public: using TTextLeaf::TTextLeaf; };
class CText255 : public TTextLeaf<CBaseText, TYPE_TEXT255> { public: using TTextLeaf::TTextLeaf; };
class CPassword : public TTextLeaf<CSText, TYPE_PASSWORD> { public: using TTextLeaf::TTextLeaf; };
// clang-format on
