#include "payroll/StoreCalcResults.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungText.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The slot amounts that count in the payroll year.
LONGLONG SlotBetrag(const LONGLONG* betraege, int slot, int jahr)
{
    return jahr >= 2019 && (slot == 0 || slot == 4) ? 0 : betraege[slot];
}

LONGLONG Betrag(const LONGLONG* betraege, int jahr)
{
    for (int slot : {0, 1, 2}) {
        if (SlotBetrag(betraege, slot, jahr) != 0)
            return SlotBetrag(betraege, slot, jahr);
    }
    return SlotBetrag(betraege, 4, jahr);
}

LONGLONG Gruppe(const LONGLONG* betraege, const LONG* gruppen, int jahr)
{
    if (SlotBetrag(betraege, 0, jahr) != 0)
        return gruppen[0];
    for (int slot : {1, 2}) {
        if (gruppen[slot] != 0)
            return gruppen[slot];
    }
    return gruppen[4];
}

// The family a result column's field names itself by (as TypeFamily would
// tell, in one ask for all of them), with the empty marker of a whole number:
// a byte's is EMPTY_BYTE.
class CSpaltenArt final : public CStoredValueExchange {
public:
    explicit CSpaltenArt(CType* field)
    {
        if (field)
            field->ExchangeStored(*this);
    }
    void Exchange(CBaseNum& field, LONG nEmpty) override
    {
        m_pZahl = &field;
        m_nLeer = nEmpty;
    }
    void Exchange(CBaseMoney& field) override { m_pGeld = &field; }
    void Exchange(CBaseText&) override {}
    void Exchange(CBaseDate&) override {}
    void Exchange(CBool&) override { m_bFlag = TRUE; }
    void Exchange(CBoolEx&) override { m_bFlag = TRUE; }

    CBaseMoney* m_pGeld = nullptr;
    CBaseNum* m_pZahl = nullptr;
    LONG m_nLeer = 0;
    BOOL m_bFlag = FALSE;
};

// Whether the column's change makes a line in the payroll year, and the
// line's label (null: the column name).
BOOL Protokolliert(const TErgebnisSpalte& s, int jahr)
{
    return s.nProtokoll == PROTOKOLL_IMMER || (s.nProtokoll == PROTOKOLL_VOR_2019 && jahr < 2019);
}

const char* Bezeichnung(const TErgebnisSpalte& s, int jahr)
{
    return jahr >= 2019 && s.pszLabelAb2019 ? s.pszLabelAb2019 : s.pszLabel;
}

// An amount column, against its old amount; without zeile no change line is made.
void StoreGeld(CBaseMoney* money, LONGLONG alt, const TErgebnisSpalte& s, LONGLONG wert, int jahr, BOOL zeile,
               std::string& text)
{
    const char* label = Bezeichnung(s, jahr);
    SetAndLogMoney(money, alt, wert, text, zeile && Protokolliert(s, jahr), label ? label : s.pszSpalte);
}

// The amount a field of the record holds now (empty counts as zero).
LONGLONG Bisher(const CBaseMoney* money)
{
    return money->IsEmpty() ? 0 : money->GetValue();
}

// Without zeile the change lines of amounts are not even made. udec, when
// given, holds the field if it is a CUDec and null if not (else it is asked).
void StoreSpalte(CDBData* record, CType* field, CDBData* previous, const TErgebnisSpalte& s, LONGLONG wert, int jahr,
                 BOOL zeile, std::string& text, CType* const* udec)
{
    const char* column = s.pszSpalte;
    const BOOL bLog = Protokolliert(s, jahr);
    const char* label = Bezeichnung(s, jahr);
    const CSpaltenArt art(field);
    if (CBaseMoney* money = art.m_pGeld) {
        // Most result columns are amounts, and the record is mostly its own
        // comparison: the column is looked up once.
        StoreGeld(money, previous == record ? Bisher(money) : ReadMoney(previous, column), s, wert, jahr, zeile, text);
    } else if (art.m_bFlag)
        SetAndLogBool(record, column, wert != 0, text, previous);
    else if (art.m_pZahl && art.m_nLeer == EMPTY_BYTE)
        SetAndLogByte(record, column, static_cast<BYTE>(wert), text, previous, label);
    else if (art.m_pZahl && (udec ? *udec != nullptr : dynamic_cast<CUDec*>(field) != nullptr))
        SetAndLogUDec(record, column, static_cast<LONG>(wert), text, previous);
    else if (art.m_pZahl)
        SetAndLogKey(record, column, static_cast<LONG>(wert), text, previous, bLog, label);
    else
        RefuseColumn(record, column, "StoreCalcResults", field != nullptr);
}

}  // namespace

LONGLONG AVKuerzungLfd(const TLohnCalcResult& r, int jahr)
{
    return Betrag(r.AVMinderungLfd, jahr);
}

LONGLONG AVKuerzungSZ(const TLohnCalcResult& r, int jahr)
{
    return Betrag(r.AVMinderungSZ, jahr);
}

LONGLONG AVKuerzungLfdGruppe(const TLohnCalcResult& r, int jahr)
{
    return Gruppe(r.AVMinderungLfd, r.AVMinderungGruppeLfd, jahr);
}

LONGLONG AVKuerzungSZGruppe(const TLohnCalcResult& r, int jahr)
{
    return Gruppe(r.AVMinderungSZ, r.AVMinderungGruppeSZ, jahr);
}

void StoreCalcResults(CDBData* record, const TLohnCalcResult& result, CAbrechnungCalc& calc, CDBData* previous)
{
    const CDateTime monat = CTypePtr<CSDate>(record, "Monat");
    const int jahr = monat.m_nYear;
    // An automatic run stores into the live record object of every record
    // it makes: it looks the result columns' fields up once.
    const size_t anzahl = static_cast<size_t>(g_nErgebnisSpalten);
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    const std::vector<CType*>* felder =
        lauf && record == FindLiveRecord(DBID_ABRECHNUNG)
            ? &lauf->Felder(record, g_ErgebnisSpalten, anzahl, [](size_t i) { return g_ErgebnisSpalten[i].pszSpalte; })
            : nullptr;
    // Which of them are CUDec fields, also once: the fields of the result
    // columns that are (null for the others), kept under a list key of their
    // own. A class test costs more than storing the value.
    static const char kUDecSpalten = 0;
    const std::vector<CType*>* udec =
        felder ? &lauf->Felder(record, &kUDecSpalten, anzahl,
                               [record](size_t i) -> const char* {
                                   const char* spalte = g_ErgebnisSpalten[i].pszSpalte;
                                   return dynamic_cast<CUDec*>(record->FindField(spalte)) ? spalte : nullptr;
                               })
               : nullptr;
    // Most result columns are amounts, and the record is mostly its own
    // comparison: those are stored straight through their fields, also
    // found once.
    const std::vector<CBaseMoney*>* geld =
        felder && previous == record ? &lauf->Geldfelder(record, g_ErgebnisSpalten, anzahl,
                                                         [](size_t i) { return g_ErgebnisSpalten[i].pszSpalte; })
                                     : nullptr;
    // Its calculations are not shown: it asks only whether the record
    // changed, which the first change line tells; the later ones go to a
    // text nobody reads.
    const BOOL nurObGeaendert = felder && !calc.Interaktiv;
    std::string ungelesen;
    for (size_t i = 0; i < anzahl; ++i) {
        const TErgebnisSpalte& s = g_ErgebnisSpalten[i];
        const LONGLONG wert = s.pfnWert(result, jahr);
        const BOOL zeile = !nurObGeaendert || calc.AenderungText.empty();
        if (CBaseMoney* money = geld ? (*geld)[i] : nullptr) {
            StoreGeld(money, Bisher(money), s, wert, jahr, zeile, calc.AenderungText);
            continue;
        }
        CType* field = felder ? (*felder)[i] : record->FindField(s.pszSpalte);
        ungelesen.clear();
        StoreSpalte(record, field, previous, s, wert, jahr, zeile, zeile ? calc.AenderungText : ungelesen,
                    udec ? &(*udec)[i] : nullptr);
    }
    // The weeks of the Vienna levy were entered by hand for the change of
    // May 2012; only the payroll record dialog takes the calculated ones.
    if (calc.Interaktiv && monat == CDateTime(2012, 5, 1)) {
        SetAndLogByte(record, "WochenUBahnSt", static_cast<BYTE>(result.WochenUBahnSt), calc.AenderungText, previous,
                      "Wochen Dienstgeberabgabe (U-Bahn-St.)");
    }
    CTypePtr<CLong> version(record, "Version");
    if (version.IsEmpty() || version.GetValue() != ABRECHNUNG_VERSION)
        version = ABRECHNUNG_VERSION;
}

void ClearAufrollungSummen()
{
    ClearAufrollungSummen(FindLiveRecord(DBID_ABRECHNUNG));
}

void ClearAufrollungSummen(CDBData* record)
{
    // The names are made once: a field is found by its name's address first.
    static const std::vector<std::string> kAufrSpalten = [] {
        std::vector<std::string> namen;
        for (const char* spalte : g_AufrollungsSpalten)
            namen.push_back(std::string("Aufr") + spalte);
        return namen;
    }();
    for (const std::string& spalte : kAufrSpalten)
        CTypePtr<CMoney>(record, spalte.c_str()) = 0;
    CTypePtr<CLong>(record, "AufrWochenUBahnSt") = 0;
}

void ClearAufrollungFields(CDBData* record)
{
    for (const char* spalte : {"AufrollungAbrechnungNr", "AufrollungMonat", "AufgerolltMonat"})
        SetzeLeer(record, spalte);
    SchreibeFlag(record, "Aufrollungen", FALSE);
    ClearAufrollungSummen(record);
    SchreibeFlag(record, "AufrollungLStSZ_77_4", FALSE);
}
