// CType: the base of every field value (table columns, query parameters and
// the intermediate values of the calculations).
//
// Each value has an empty marker per storage kind (byte 255, short 32484,
// long and key 1246576928, money the smallest 64-bit value, date all parts 99,
// boolean 2, text the empty string) that stands for a NULL column, and three
// text forms: display text (German grouping through the locale formatter),
// plain text (no grouping, decimal comma: edit controls, files, messages) and
// SQL text (numbers as the raw integer, money as a currency literal with four
// decimals after a point, dates as Jet literals between "#", text unquoted).
// An empty value is "" as display and plain text and "NULL" in SQL.
//
// Parse takes a trimmed, non-empty text and throws CUserException (no text)
// when it is no valid value of the type or lies outside its limits; the value
// is then unchanged (a date out of range is the one exception, see
// TypeDate.h). The caller shows GetInvalidValueMessage.
//
// The limits, widths and type codes of every leaf are in values/TypeLimits.h.
//
// The field values need neither the database nor the window model, so the
// engine links them alone. What a value does with a column, a dialog control
// or a related record is defined by the database layer that has them: the
// members DoFieldExchange and GetColumnName of an exchange (db/TypeExchange.cpp),
// ExchangeControl and GetInvalidValueMessage (db/TypeControl.cpp) and
// GetLookupText (db/TypeLookup.cpp) exist only in programs that link it. The
// families take part through ExchangeStored (their stored form) and
// FormatInvalidValueMessage (their message for given label words).
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "values/FieldDesc.h"

class CWnd;
class CDaoFieldExchange;
class CDBData;
class CType;
class CBaseNum;
class CBaseMoney;
class CBaseText;
class CBaseDate;
class CBool;
class CBoolEx;

// Field type codes of the table registry (CDBFieldDesc::nType).
enum FieldTypeCode : LONG {
    TYPE_BOOL = 0,
    TYPE_BOOLEX = 1,
    TYPE_BYTE = 2,
    TYPE_CHAR = 3,
    TYPE_SDATE = 4,
    TYPE_SDATETIME = 5,
    TYPE_DEC = 6,
    TYPE_KEY = 7,
    TYPE_LONG = 8,
    TYPE_MEMO = 9,
    TYPE_MONEY = 10,
    TYPE_MONEY3 = 11,
    TYPE_STEXT = 12,
    TYPE_MTEXT = 13,
    TYPE_TEXT = 14,
    TYPE_STIME = 15,
    TYPE_UDEC = 16,
    TYPE_ULONG = 17,
    TYPE_UMONEY = 18,
    TYPE_USHORT = 19,
    TYPE_LONG0 = 20,
    TYPE_MONEY0 = 21,
    TYPE_MONEYVZ = 22,
    TYPE_CURRENCY = 23,
    TYPE_UMONEY250T = 24,
    TYPE_QUARTERTEXT = 25,
    TYPE_MONTHTEXT = 26,
    TYPE_SDEC = 27,
    TYPE_USDEC = 28,
    TYPE_BYTE1 = 29,
    TYPE_BYTE2 = 30,
    TYPE_BYTE05 = 31,
    TYPE_BYTE030 = 32,
    TYPE_BYTE30 = 33,
    TYPE_BYTE200 = 34,
    TYPE_USHORT500 = 35,
    TYPE_USHORT999 = 36,
    TYPE_TEXT2 = 37,
    TYPE_TEXT3 = 38,
    TYPE_TEXT4 = 39,
    TYPE_TEXT5 = 40,
    TYPE_TEXT7 = 41,
    TYPE_TEXT8 = 42,
    TYPE_TEXT30 = 43,
    TYPE_TEXT40 = 44,
    TYPE_TEXT255 = 45,
    TYPE_UDEC25 = 46,
    TYPE_UDEC99 = 47,
    TYPE_DEC25 = 48,
    TYPE_UDEC50T1 = 49,
    TYPE_DAY = 50,
    TYPE_DAYWEEK = 51,
    TYPE_MONTH = 52,
    TYPE_YEAR = 53,
    TYPE_PERCENT = 54,
    TYPE_PERCENT200 = 55,
    TYPE_PASSWORD = 56,
    TYPE_COUNT = 57,
};

// DAO data types of the columns.
enum DaoDataType : short {
    DAO_TYPE_BOOLEAN = 1,
    DAO_TYPE_BYTE = 2,
    DAO_TYPE_INTEGER = 3,
    DAO_TYPE_LONG = 4,
    DAO_TYPE_CURRENCY = 5,
    DAO_TYPE_DATE = 8,
    DAO_TYPE_TEXT = 10,
    DAO_TYPE_MEMO = 12,
};

// The kind of control that shows a field; the dialog binding sets it.
enum ControlKind : LONG {
    CTRL_NONE = 0,
    CTRL_BUTTON = 1,
    CTRL_CHECKBOX = 2,
    CTRL_COMBOBOX = 3,
    CTRL_EDIT = 4,
    CTRL_LISTBOX = 5,
    CTRL_LISTVIEW = 6,
    CTRL_RADIO = 7,
    CTRL_STATIC = 8,
};

// Empty markers of the storage kinds.
inline constexpr LONG EMPTY_BYTE = 255;
inline constexpr LONG EMPTY_SHORT = 32484;
inline constexpr LONG EMPTY_LONG = 1246576928;
inline constexpr LONGLONG EMPTY_MONEY = static_cast<LONGLONG>(0x8000000000000000ULL);
inline constexpr LONG EMPTY_BOOL = 2;

// Messages around a field's value; %s takes the label text of
// GetControlLabelText (which carries its own trailing blank).
inline constexpr const char* MSG_VALUE_REQUIRED = "Es muss ein Wert %seingegeben werden!";
inline constexpr const char* MSG_CHOICE_REQUIRED = "Es muss ein Eintrag %sausgewählt werden!";

// The exchange of a value's stored form with a database column or query
// parameter; the database layer implements it (db/TypeExchange.cpp). Each
// family hands itself to the one member of its storage kind.
class CStoredValueExchange {
public:
    // A byte, short or long value with its family's empty marker.
    virtual void Exchange(CBaseNum& field, LONG nEmpty) = 0;
    virtual void Exchange(CBaseMoney& field) = 0;
    virtual void Exchange(CBaseText& field) = 0;
    virtual void Exchange(CBaseDate& field) = 0;
    virtual void Exchange(CBool& field) = 0;
    // One bit of the host word that the record shares among its flags.
    virtual void Exchange(CBoolEx& field) = 0;

protected:
    ~CStoredValueExchange() = default;
};

class CType {
public:
    explicit CType(const CDBFieldDesc* pDesc = nullptr);
    virtual ~CType();
    CType(const CType&) = delete;
    CType& operator=(const CType&) = delete;

    // The slots, in their fixed order.
    virtual void SetEmpty() = 0;
    virtual BOOL IsEmpty() const = 0;
    virtual std::string FormatDisplay() const = 0;
    virtual std::string FormatEmptyDisplay() const;
    virtual std::string FormatEmptySql() const;
    virtual std::string FormatSql() const;
    virtual std::string FormatPlain() const;
    virtual void Parse(const std::string& text) = 0;
    // The message for a text that did not parse; strLabel is the words of
    // GetControlLabelText ("für '<label>' " or empty).
    virtual std::string FormatInvalidValueMessage(const std::string& strLabel) const = 0;
    // TRUE copies the value into the binding buffer, FALSE out of it.
    virtual void SyncBinding(BOOL bToBuffer);
    virtual LONG GetTypeId() const = 0;
    virtual WORD GetWidth() const = 0;
    virtual short GetDaoType() const = 0;
    // Hands the stored form to the exchange (the matching Exchange member).
    virtual void ExchangeStored(CStoredValueExchange& exchange) = 0;
    virtual BOOL IsInRange() const = 0;
    // Copies the value of another object of the same family.
    virtual void Assign(const CType& other) = 0;

    // The exchange with the recordset's current row (db/TypeExchange.cpp).
    void DoFieldExchange(CDaoFieldExchange* pFX);
    // TRUE reads the control into the value; FALSE after a message when the
    // control's text is not taken (db/TypeControl.cpp). Check boxes show
    // booleans, radio groups bytes, choice controls keys.
    BOOL ExchangeControl(CWnd* pControl, BOOL bSave);
    // FormatInvalidValueMessage with the label words of the control.
    std::string GetInvalidValueMessage(CWnd* pControl) const;

    std::string GetDisplayText() const;
    std::string GetSqlText() const;
    std::string GetPlainText() const;
    // Trims blanks, tabs and line breaks; an empty rest empties the value,
    // any other goes through Parse (which may throw).
    void SetText(const std::string& text);
    // The referenced record's display text when a lookup record is attached
    // and finds the key held in the value; otherwise the display text
    // (db/TypeLookup.cpp).
    std::string GetLookupText(BOOL bListMode, BOOL bBlankSeparated) const;

    BOOL IsParameter() const { return !m_pDesc || !m_pDesc->pszName; }
    // A bit of a shared long column (CBoolEx) knows that column itself; the
    // descriptor names only the field.
    BOOL HasSharedColumn() const { return m_pDesc && m_pDesc->pszName && m_pszSharedColumn; }
    std::string GetSharedColumn() const;
    // The shared column's name text, null for a field of its own column.
    const char* GetSharedColumnName() const { return m_pszSharedColumn; }
    // The descriptor's column name, null without a descriptor.
    const char* GetFieldName() const { return m_pDesc ? m_pDesc->pszName : nullptr; }
    // The name the field exchange binds: the shared column, else the column;
    // a value without a named descriptor is the parameter "Param%d" counted
    // by the exchange.
    std::string GetColumnName(CDaoFieldExchange* pFX) const;
    std::string GetColumnName(int nParamsExchanged) const;

    const CDBFieldDesc* GetFieldDesc() const { return m_pDesc; }
    LONG GetControlKind() const { return m_nControlKind; }
    void SetControlKind(LONG nKind) { m_nControlKind = nKind; }
    CDBData* GetLookupRecord() const { return m_pLookup; }
    void SetLookupRecord(CDBData* pLookup) { m_pLookup = pLookup; }
    BOOL MayBeEmpty() const { return m_pDesc && m_pDesc->bMayBeEmpty; }

protected:
    // A value of another family: taken over through its plain text.
    void AssignOther(const CType& other);
    // The range message shared by the numeric and money families.
    std::string RangeMessage(const std::string& strLabel, const std::string& min, const std::string& max,
                             BYTE nDecimals) const;

    const CDBFieldDesc* m_pDesc;
    const char* m_pszSharedColumn = nullptr;
    LONG m_nControlKind;
    CDBData* m_pLookup;
};

// The words that name a control inside a message: "für '<label>' " from the
// static text before the control, or the empty string (db/TypeControl.cpp).
std::string GetControlLabelText(CWnd* pControl);
// The kind of the control that shows a field (ControlKind) from its window
// class and, for a button, the low four bits of its style: push buttons,
// automatic check boxes (two- and three-state), automatic radio buttons;
// "ComboLBox" counts as a combo box; any other class or button style is 0.
LONG GetWindowControlKind(const CWnd* pControl);

// Creates the field value class of the descriptor's type code, empty; null
// for a code above 56. The caller owns the object.
CType* CreateFieldObject(const CDBFieldDesc* pDesc);
