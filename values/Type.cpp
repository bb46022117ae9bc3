/*
 * Supplies the behaviour shared by the field values: the public getters and SetText settle the
 * empty case, then hand over to the virtual formatters and Parse of the concrete type. By default
 * SQL text falls back to plain text and plain text to display text, so a type overrides only the
 * forms that differ. Column names and range messages are also built here.
 */
#include "values/Type.h"

#include "values/FormatSafe.h"

CType::CType(const CDBFieldDesc* pDesc) : m_pDesc(pDesc), m_nControlKind(CTRL_NONE), m_pLookup(nullptr) {}

CType::~CType() = default;

std::string CType::FormatEmptyDisplay() const
{
    return "";
}

std::string CType::FormatEmptySql() const
{
    return "NULL";
}

std::string CType::FormatSql() const
{
    return FormatPlain();
}

std::string CType::FormatPlain() const
{
    return FormatDisplay();
}

void CType::SyncBinding(BOOL) {}

std::string CType::GetDisplayText() const
{
    return IsEmpty() ? FormatEmptyDisplay() : FormatDisplay();
}

// IsEmpty is asked first so that FormatSql is not given the empty marker to print as a number.
std::string CType::GetSqlText() const
{
    return IsEmpty() ? FormatEmptySql() : FormatSql();
}

std::string CType::GetPlainText() const
{
    return IsEmpty() ? std::string() : FormatPlain();
}

void CType::SetText(const std::string& text)
{
    static const char kWhiteSpace[] = " \t\r\n";
    const size_t nFirst = text.find_first_not_of(kWhiteSpace);
    if (nFirst == std::string::npos) {
        SetEmpty();
        return;
    }
    const size_t nLast = text.find_last_not_of(kWhiteSpace);
    Parse(text.substr(nFirst, nLast - nFirst + 1));
}

std::string CType::GetSharedColumn() const
{
    return m_pszSharedColumn ? m_pszSharedColumn : "";
}


std::string CType::GetColumnName(int nParamsExchanged) const
{
    // The shared column goes first because the descriptor holds only the field's own name. Past
    // the IsParameter test, pszName cannot be null.
    if (HasSharedColumn())
        return m_pszSharedColumn;
    if (!IsParameter())
        return m_pDesc->pszName;
    return FormatSafe("Param%d", nParamsExchanged);
}

std::string CType::RangeMessage(const std::string& strLabel, const std::string& min, const std::string& max,
                                BYTE nDecimals) const
{
    // strLabel brings its own trailing blank, so "muss" follows it directly and an empty label
    // still reads correctly.
    std::string text = "Wert " + strLabel + "muss im Bereich von " + min + " bis " + max + " liegen ";
    if (nDecimals > 0)
        text += FormatSafe("(max. %u Nachkommastellen) ", static_cast<unsigned>(nDecimals));
    return text + "!";
}

void CType::AssignOther(const CType& other)
{
    // Parse expects non-empty text, so emptiness is passed on separately. Text this type does not
    // accept makes Parse throw.
    if (other.IsEmpty())
        SetEmpty();
    else
        Parse(other.GetPlainText());
}
