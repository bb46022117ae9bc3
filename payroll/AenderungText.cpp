/*
 * Writes calculated values into a record and collects the differences as text for the
 * confirmation. Each setter makes two separate comparisons: the new value against the previous
 * record decides whether a line is added, and the new value against the target column decides
 * whether it is written. A value can therefore be written without a line, or logged without a
 * write. Lines hold label, old value, new value and difference, separated by tabs.
 */
#include "payroll/AenderungText.h"

#include "values/FormatSafe.h"
#include "payroll/Spalten.h"

#include <memory>

namespace {

const char* BoolText(BOOL value)
{
    return value ? "Wahr" : "Falsch";
}

// The display text of a raw number in the column's own type (decimals).
std::string NumText(const CBaseNum& muster, LONG value)
{
    // A temporary field built from the column's description does the formatting, so the target
    // keeps its value. The cast below requires that description to yield a numeric field.
    std::unique_ptr<CType> temp(CreateFieldObject(muster.GetFieldDesc()));
    static_cast<CBaseNum&>(*temp).SetValue(value);
    return temp->GetDisplayText();
}

void WriteNum(CBaseNum* target, LONG value)
{
    // An unchanged value is not set again, but an empty column is always filled, even with 0.
    if (target->IsEmpty() || target->GetValue() != value)
        target->SetValue(value);
}

// Long and unsigned decimal: with the difference in the column's form.
void SetAndLogNumber(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous)
{
    CBaseNum* target = SpalteAls<CBaseNum>(record, column);
    const LONG alt = ReadLong(previous, column);
    if (alt != value) {
        // The difference is new minus old in raw units: from 150 to 120 it is -30, shown with the
        // column's decimals.
        AppendLine(text, FormatSafe("%s\t%s\t%s\t%s", column, NumText(*target, alt).c_str(),
                                    NumText(*target, value).c_str(), NumText(*target, value - alt).c_str()));
    }
    WriteNum(target, value);
}

}  // namespace

void AppendLine(std::string& text, const std::string& line)
{
    if (!text.empty())
        text += "\n";
    text += line;
}

// The new amount comes first in the parameters but second in the line: neu 1500 and alt 1200 give
// a raw difference of 300.
void AppendMoneyChange(LONGLONG neu, LONGLONG alt, std::string& text, const char* label)
{
    const std::string altText = CTypePtr<CMoney>(alt).GetText();
    const std::string neuText = CTypePtr<CMoney>(neu).GetText();
    const std::string differenz = CTypePtr<CMoney>(neu - alt).GetText();
    AppendLine(text, std::string(label) + "\t" + altText + "\t" + neuText + "\t" + differenz);
}

void SetAndLogBool(CDBData* record, const char* column, BOOL value, std::string& text, CDBData* previous)
{
    // Reduced to 0 or 1 so that a value such as 2 does not count as a change against a set flag.
    const BOOL neu = value != 0;
    const BOOL alt = ReadFlag(previous, column);
    // The line ends with a tab, which keeps the difference column present but empty.
    if (alt != neu)
        AppendLine(text, FormatSafe("%s\t%s\t%s\t", column, BoolText(alt), BoolText(neu)));
    if (IsColumnEmpty(record, column) || ReadFlag(record, column) != neu)
        SchreibeFlag(record, column, neu);
}

void SetAndLogByte(CDBData* record, const char* column, BYTE value, std::string& text, CDBData* previous,
                   const char* label)
{
    CBaseNum* target = SpalteAls<CBaseNum>(record, column);
    const LONG alt = ReadLong(previous, column);
    if (alt != value) {
        AppendLine(text, FormatSafe("%s\t%s\t%s\t", label ? label : column, NumText(*target, alt).c_str(),
                                    NumText(*target, value).c_str()));
    }
    WriteNum(target, value);
}

void SetAndLogLong(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous)
{
    SetAndLogNumber(record, column, value, text, previous);
}

void SetAndLogUDec(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous)
{
    SetAndLogNumber(record, column, value, text, previous);
}

void SetAndLogMoney(CDBData* record, const char* column, LONGLONG value, std::string& text, CDBData* previous,
                    BOOL bLog, const char* label)
{
    CBaseMoney* target = SpalteAls<CBaseMoney>(record, column);
    SetAndLogMoney(target, ReadMoney(previous, column), value, text, bLog, label ? label : column);
}

void SetAndLogMoney(CBaseMoney* target, LONGLONG alt, LONGLONG value, std::string& text, BOOL bLog, const char* label)
{
    // Switching the log off suppresses only the line; the amount is still written below.
    if (bLog && alt != value)
        AppendMoneyChange(value, alt, text, label);
    if (target->IsEmpty() || target->GetValue() != value)
        target->SetValue(value);
}

void SetAndLogKey(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous, BOOL bLog,
                  const char* label)
{
    CBaseNum* target = SpalteAls<CBaseNum>(record, column);
    const LONG alt = ReadKey(previous, column);
    // An empty key that becomes 0 is not reported as a change, though the 0 is still written.
    // Empty to 5 is logged with a blank old value, and 5 to 0 is logged as usual.
    if (bLog && alt != value && (alt != EMPTY_LONG || value != 0)) {
        // The empty-key marker must not reach the number formatting, which would show it as a real
        // key.
        const std::string altText = alt == EMPTY_LONG ? std::string() : NumText(*target, alt);
        AppendLine(text, FormatSafe("%s\t%s\t%s\t", label ? label : column, altText.c_str(),
                                    NumText(*target, value).c_str()));
    }
    WriteNum(target, value);
}
