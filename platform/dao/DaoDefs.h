// Shared vocabulary of the database layer: the DAO constants the program
// passes, the value that travels between a recordset and its bound fields,
// the exception every database call throws, and the schema info records.
//
// Policy, once for the whole layer: every failing call throws CDaoException
// carrying a Jet-like error number (3021 no current record, 3022 duplicate,
// 3031 wrong password, 3200 related records exist, 3265 item not found,
// 3376 no such table, ...) and a description in the form Jet wrote it, so
// that the callers' friendly texts find their quoted names. Nothing above
// this layer learns which engine stores the file.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Recordset types.
enum : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
    AFX_DAO_USE_DEFAULT_TYPE = -1,
};

// Options.
enum : int {
    dbDenyWrite = 1,
    dbDenyRead = 2,
    dbReadOnly = 4,
    dbAppendOnly = 8,
    dbFailOnError = 128,
    dbSeeChanges = 512,
    dbVersion30 = 32,
    dbVersion40 = 64,
};

// Edit modes.
enum : int {
    dbEditNone = 0,
    dbEditInProgress = 1,
    dbEditAdd = 2,
};

// Field types.
enum : short {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbBinary = 9,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
};

// Field and table attributes.
enum : long {
    dbAutoIncrField = 16,
    dbSystemObject = static_cast<long>(0x80000002L),
    dbAttachedTable = 0x40000000L,
};

// The locale string of created and compacted files.
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Error codes of the framework itself (no engine error behind them).
enum : int {
    NO_AFX_DAO_ERROR = 0,
    AFX_DAO_ERROR_ENGINE_INITIALIZATION = 2000,
    AFX_DAO_ERROR_DFX_BIND = 2001,
    AFX_DAO_ERROR_OBJECT_NOT_OPEN = 2002,
};

// One column value: NULL, a 64-bit integer, a floating value (only where a
// foreign file holds one) or UTF-8 text. Dates travel as ISO text, money as
// the integer count of ten-thousandths, booleans as 0/-1 (TRUE is -1 as in
// Jet; any non-zero value reads as true).
class CDaoValue {
public:
    CDaoValue() = default;
    CDaoValue(long long n) : m_v(static_cast<std::int64_t>(n)) {}
    CDaoValue(int n) : m_v(static_cast<std::int64_t>(n)) {}
    CDaoValue(long n) : m_v(static_cast<std::int64_t>(n)) {}
    CDaoValue(unsigned n) : m_v(static_cast<std::int64_t>(n)) {}
    CDaoValue(double d) : m_v(d) {}
    CDaoValue(std::string s) : m_v(std::move(s)) {}
    CDaoValue(const char* s) : m_v(std::string(s)) {}

    bool IsNull() const { return m_v.index() == 0; }
    bool IsInteger() const { return m_v.index() == 1; }
    bool IsReal() const { return m_v.index() == 2; }
    bool IsText() const { return m_v.index() == 3; }

    // Conversions as the engine would do them: text that is no number gives 0,
    // NULL gives 0 or the empty text.
    std::int64_t AsInt64() const
    {
        if (const std::int64_t* n = std::get_if<std::int64_t>(&m_v))
            return *n;
        return OtherAsInt64();
    }
    double AsDouble() const;
    std::string AsText() const;
    // The text itself without a copy; null unless the value is text.
    const std::string* TextPtr() const { return std::get_if<std::string>(&m_v); }
    // Makes the value this text, in the text it holds when it holds one.
    void AssignText(const char* text, size_t length)
    {
        if (auto* held = std::get_if<std::string>(&m_v))
            held->assign(text, length);
        else
            m_v.emplace<std::string>(text, length);
    }

    bool operator==(const CDaoValue& other) const = default;

private:
    std::int64_t OtherAsInt64() const;

    std::variant<std::monostate, std::int64_t, double, std::string> m_v;
};

// A value of a row that a cursor keeps packed or that its statement holds,
// read where it is kept (a text points into the cursor's rows or the
// statement's): good until the cursor moves, loads or writes again and
// until other SQL runs on the connection. Value gives it as a value of its
// own.
struct CDaoCell {
    enum Kind : unsigned char { Null, Integer, Real, Text };
    Kind kind = Null;
    std::int64_t n = 0;
    double d = 0;
    std::string_view text;

    CDaoValue Value() const
    {
        switch (kind) {
        case Integer:
            return CDaoValue(static_cast<long long>(n));
        case Real:
            return CDaoValue(d);
        case Text:
            return CDaoValue(std::string(text));
        case Null:
            break;
        }
        return CDaoValue();
    }
};

struct CDaoErrorInfo {
    long m_lErrorCode = 0;
    std::string m_strSource;
    std::string m_strDescription;
    std::string m_strHelpFile;
    long m_lHelpContext = 0;
};

// The error of the database layer: what() is "<Jet number>: <description>"
// or "AfxDaoError <n>". A std::runtime_error like every error of the program.
class CDaoException : public std::runtime_error {
public:
    CDaoException() : std::runtime_error("") {}
    // An engine error with its Jet number and description.
    CDaoException(long jetError, std::string description);
    // A framework error without engine information (AFX_DAO_ERROR_*).
    static CDaoException Framework(int afxDaoError);

    // The Jet number, or -1 when the exception carries no error information.
    long GetJetError() const { return m_errorInfo ? m_errorInfo->m_lErrorCode : -1; }
    const CDaoErrorInfo* GetErrorInfo() const { return m_errorInfo ? &*m_errorInfo : nullptr; }

    LONG m_scode = 0;
    int m_nAfxDaoError = NO_AFX_DAO_ERROR;
    std::optional<CDaoErrorInfo> m_errorInfo;

private:
    explicit CDaoException(const std::string& what) : std::runtime_error(what) {}
};

struct CDaoFieldInfo {
    std::string m_strName;
    short m_nType = dbText;
    long m_lSize = 0;
    long m_lAttributes = 0;
    short m_nOrdinalPosition = 0;
    BOOL m_bRequired = FALSE;
    BOOL m_bAllowZeroLength = FALSE;
};

struct CDaoIndexFieldInfo {
    std::string m_strName;
    BOOL m_bDescending = FALSE;
};

struct CDaoIndexInfo {
    std::string m_strName;
    std::vector<CDaoIndexFieldInfo> m_fields;
    BOOL m_bPrimary = FALSE;
    BOOL m_bUnique = FALSE;
    BOOL m_bClustered = FALSE;
    BOOL m_bIgnoreNulls = FALSE;
    BOOL m_bRequired = FALSE;
    BOOL m_bForeign = FALSE;
};

struct CDaoRelationFieldInfo {
    std::string m_strName;         // column of the primary (referenced) table
    std::string m_strForeignName;  // column of the foreign (referring) table
};

struct CDaoRelationInfo {
    std::string m_strName;
    std::string m_strTable;         // primary table
    std::string m_strForeignTable;  // referring table
    long m_lAttributes = 0;         // 0: integrity enforced, no cascades
    std::vector<CDaoRelationFieldInfo> m_fields;
};

struct CDaoTableDefInfo {
    std::string m_strName;
    long m_lAttributes = 0;
    std::string m_strConnect;
    std::string m_strSrcTableName;
};

struct CDaoQueryDefInfo {
    std::string m_strName;
    std::string m_strSQL;
};

// A position in a recordset that survives other moves: the row id of a
// table row, or the row number of a query result.
using CDaoBookmark = std::int64_t;
