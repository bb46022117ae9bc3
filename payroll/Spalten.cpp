/*
 * Writes record columns by name: each writer looks the field up through FindSpalte, narrows it to
 * the family it needs and sets the value in the field object. A missing column or a wrong family
 * ends in RefuseColumn, so the writers use the field they get without testing it.
 */
#include "payroll/Spalten.h"

#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

// Never returns null, since RefuseColumn throws; a null record is refused in the same way as an
// unknown column.
CType* FindSpalte(CDBData* record, const char* column)
{
    CType* field = record ? record->FindField(column) : nullptr;
    if (!field)
        RefuseColumn(record, column ? column : "(ohne Namen)", "FindSpalte", FALSE);
    return field;
}

namespace {

// The flag a field is, as a CBool or a bit of a shared column: the field
// is asked once for both.
class CFlagArt final : public CStoredValueExchange {
public:
    // The other families leave both pointers null, which SchreibeFlag takes as the sign to refuse
    // the column.
    void Exchange(CBaseNum&, LONG) override {}
    void Exchange(CBaseMoney&) override {}
    void Exchange(CBaseText&) override {}
    void Exchange(CBaseDate&) override {}
    void Exchange(CBool& field) override { m_pBool = &field; }
    void Exchange(CBoolEx& field) override { m_pBoolEx = &field; }

    CBool* m_pBool = nullptr;
    CBoolEx* m_pBoolEx = nullptr;
};

}  // namespace

void SchreibeFlag(CDBData* record, const char* column, BOOL value)
{
    CFlagArt art;
    FindSpalte(record, column)->ExchangeStored(art);
    if (art.m_pBool)
        art.m_pBool->SetValue(value);
    else if (art.m_pBoolEx)
        art.m_pBoolEx->SetValue(value);
    else
        RefuseColumn(record, column, "SchreibeFlag", TRUE);
}

// SetEmpty is called for EMPTY_LONG so that the marker is not handed to SetValue as a number.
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

// Needs no family, because emptying goes through the common base CType.
void SetzeLeer(CDBData* record, const char* column)
{
    FindSpalte(record, column)->SetEmpty();
}

// Both columns are looked up before Assign runs, so a missing one is refused with the target still
// unchanged.
void KopiereSpalte(CDBData* target, const char* column, CDBData* source, const char* sourceColumn)
{
    FindSpalte(target, column)->Assign(*FindSpalte(source, sourceColumn));
}
