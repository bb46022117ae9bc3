#include "payroll/Spalten.h"

#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

CType* FindSpalte(CDBData* record, const char* column)
{
    CType* field = record ? record->FindField(column) : nullptr;
    if (!field)
        throw std::logic_error(TypePtrMissingField(record, column));
    return field;
}

void SchreibeFlag(CDBData* record, const char* column, BOOL value)
{
    CType* field = FindSpalte(record, column);
    if (auto* flag = TypeFamily<CBool>(field))
        flag->SetValue(value);
    else
        SpalteAls<CBoolEx>(record, column)->SetValue(value);
}

void SchreibeZahl(CDBData* record, const char* column, LONG value)
{
    CBaseNum* field = SpalteAls<CBaseNum>(record, column);
    if (value == EMPTY_LONG)
        field->SetEmpty();
    else
        field->SetValue(value);
}

void SchreibeGeld(CDBData* record, const char* column, LONGLONG value)
{
    SpalteAls<CBaseMoney>(record, column)->SetValue(value);
}

void SchreibeDatum(CDBData* record, const char* column, const CDateTime& value)
{
    SpalteAls<CBaseDate>(record, column)->SetValue(value);
}

void SchreibeText(CDBData* record, const char* column, const std::string& value)
{
    SpalteAls<CBaseText>(record, column)->SetValue(value);
}

void SetzeLeer(CDBData* record, const char* column)
{
    FindSpalte(record, column)->SetEmpty();
}

void KopiereSpalte(CDBData* target, const char* column, CDBData* source, const char* sourceColumn)
{
    FindSpalte(target, column)->Assign(*FindSpalte(source, sourceColumn));
}
