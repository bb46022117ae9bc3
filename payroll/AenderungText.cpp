#include "payroll/AenderungText.h"

#include "db/DBData.h"
#include "db/FormatSafe.h"
#include "db/TypeBool.h"
#include "db/TypeMoney.h"
#include "db/TypeNum.h"
#include "db/TypePtr.h"
#include "payroll/Spalten.h"

#include <memory>
#include <stdexcept>

namespace {

template <class T>
T* Familie(CDBData* record, const char* column)
{
    auto* field = dynamic_cast<T*>(FindSpalte(record, column));
    if (!field)
        throw std::logic_error(TypePtrMissingField(record, column));
    return field;
}

const char* BoolText(BOOL value)
{
    return value ? "Wahr" : "Falsch";
}

// A flag column is a CBool or a bit of a shared column (CBoolEx).
struct TFlag {
    CBool* pBool;
    CBoolEx* pBoolEx;
    BOOL IsEmpty() const { return pBool ? pBool->IsEmpty() : pBoolEx->IsEmpty(); }
    BOOL Get() const { return IsEmpty() ? FALSE : (pBool ? pBool->GetValue() : pBoolEx->GetValue()) != 0; }
    void Set(BOOL v) const { pBool ? pBool->SetValue(v) : pBoolEx->SetValue(v); }
};

TFlag Flag(CDBData* record, const char* column)
{
    CType* field = FindSpalte(record, column);
    TFlag flag{dynamic_cast<CBool*>(field), dynamic_cast<CBoolEx*>(field)};
    if (!flag.pBool && !flag.pBoolEx)
        throw std::logic_error(TypePtrMissingField(record, column));
    return flag;
}

// The display text of a raw number in the column's own type (decimals).
std::string NumText(const CBaseNum& muster, LONG value)
{
    std::unique_ptr<CType> temp(CreateFieldObject(muster.GetFieldDesc()));
    static_cast<CBaseNum&>(*temp).SetValue(value);
    return temp->GetDisplayText();
}

LONG NumOld(CDBData* previous, const char* column)
{
    const CBaseNum* field = Familie<CBaseNum>(previous, column);
    return field->IsEmpty() ? 0 : field->GetValue();
}

void WriteNum(CBaseNum* target, LONG value)
{
    if (target->IsEmpty() || target->GetValue() != value)
        target->SetValue(value);
}

// Long and unsigned decimal: with the difference in the column's form.
void SetAndLogNumber(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous)
{
    CBaseNum* target = Familie<CBaseNum>(record, column);
    const LONG alt = NumOld(previous, column);
    if (alt != value) {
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

void AppendMoneyChange(LONGLONG neu, LONGLONG alt, std::string& text, const char* label)
{
    AppendLine(text, FormatSafe("%s\t%s\t%s\t%s", label, CTypePtr<CMoney>(alt).GetText().c_str(),
                                CTypePtr<CMoney>(neu).GetText().c_str(), CTypePtr<CMoney>(neu - alt).GetText().c_str()));
}

void SetAndLogBool(CDBData* record, const char* column, BOOL value, std::string& text, CDBData* previous)
{
    const TFlag target = Flag(record, column);
    const BOOL neu = value != 0;
    const BOOL alt = Flag(previous, column).Get();
    if (alt != neu)
        AppendLine(text, FormatSafe("%s\t%s\t%s\t", column, BoolText(alt), BoolText(neu)));
    if (target.IsEmpty() || target.Get() != neu)
        target.Set(neu);
}

void SetAndLogByte(CDBData* record, const char* column, BYTE value, std::string& text, CDBData* previous,
                   const char* label)
{
    CBaseNum* target = Familie<CBaseNum>(record, column);
    const LONG alt = NumOld(previous, column);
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
    CBaseMoney* target = Familie<CBaseMoney>(record, column);
    const CBaseMoney* old = Familie<CBaseMoney>(previous, column);
    const LONGLONG alt = old->IsEmpty() ? 0 : old->GetValue();
    if (bLog && alt != value)
        AppendMoneyChange(value, alt, text, label ? label : column);
    if (target->IsEmpty() || target->GetValue() != value)
        target->SetValue(value);
}

void SetAndLogKey(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous, BOOL bLog,
                  const char* label)
{
    CBaseNum* target = Familie<CBaseNum>(record, column);
    const CBaseNum* old = Familie<CBaseNum>(previous, column);
    const LONG alt = old->IsEmpty() ? EMPTY_LONG : old->GetValue();
    if (bLog && alt != value && (alt != EMPTY_LONG || value != 0)) {
        AppendLine(text, FormatSafe("%s\t%s\t%s\t", label ? label : column, old->IsEmpty() ? "" : NumText(*target, alt).c_str(),
                                    NumText(*target, value).c_str()));
    }
    WriteNum(target, value);
}
