/*
 * Finds, reports and saves records on behalf of the payroll steps. A look-up goes through Finde,
 * which asks the active run context before it seeks; the FindeOderMelde variants add a message
 * built from the live employee and payroll records. Changes go through Aendere and Speichere,
 * which open, write and close the edit in that order.
 */
#include "payroll/Datensatz.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "values/FormatSafe.h"
#include "payroll/LaufKontext.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"
#include "util/MessageBox.h"

#include <stdexcept>

std::string DienstnehmerText()
{
    CDBData* dn = FindDBData(DBID_DIENSTNEHMER);
    if (!dn || !dn->IsOnRecord())
        return "";
    return ReadText(dn, "Nachname") + " " + ReadText(dn, "Vorname") + " (Nr. " + ReadText(dn, "Nr") + ")";
}

namespace {

std::string Abrechnungsmonat()
{
    CDBData* r = FindDBData(DBID_ABRECHNUNG);
    if (!r)
        return "";
    const CDateTime monat = ReadDate(r, "Monat");
    return monat.IsEmpty() ? "" : monat.FormatMonthName(TRUE);
}

}  // namespace

// m_pRecord points to a live object owned elsewhere or to the one m_pOwn holds; only the latter is
// destroyed with this object.
CDatensatzObjekt::CDatensatzObjekt(WORD tableId, BYTE n) : m_pRecord(FindDBData(tableId, n))
{
    if (!m_pRecord) {
        m_pOwn = std::make_unique<CDBData>(tableId, GetAbrechnungDatabase());
        m_pRecord = m_pOwn.get();
    }
}

CDatensatzObjekt::~CDatensatzObjekt() = default;

CDBDatabase* GetAbrechnungDatabase()
{
    return FindLiveRecord(DBID_ABRECHNUNG)->GetDatabase();
}

CQDLohnApp& LohnApp()
{
    CQDLohnApp* app = GetQDLohnApp();
    if (!app)
        throw std::logic_error("Die Lohnverrechnung braucht das Anwendungsobjekt");
    return *app;
}

BOOL Finde(CDBData* record, LONG key)
{
    if (key == EMPTY_LONG)
        return FALSE;
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    // The record already stands on the key, so the seek is spared.
    if (lauf && lauf->StehtAuf(record, key))
        return TRUE;
    // Relies on the primary index being named after the table, as PK_Lohnart for a table Lohnart.
    const BOOL ok = record->Seek(std::string("PK_") + record->GetTableName(), "=", {key});
    // A failed seek is passed on too, so that the context does not go on assuming the previous
    // position.
    if (lauf)
        lauf->Gefunden(record, key, ok);
    return ok;
}

BOOL MeldeFehlt(const std::string& was)
{
    std::string text = was + " wurde nicht gefunden!";
    const std::string dn = DienstnehmerText();
    const std::string monat = Abrechnungsmonat();
    // Together with the line break that starts each detail, this leaves one blank line below the
    // first sentence.
    if (!dn.empty() || !monat.empty())
        text += "\n";
    if (!dn.empty())
        text += "\nDienstnehmer: " + dn;
    if (!monat.empty())
        text += "\nAbrechnungsmonat: " + monat;
    MessageBoxF(MB_ICONERROR, "%s", text.c_str());
    return FALSE;
}

BOOL FindeOderMelde(CDBData* record, LONG key, const std::string& was)
{
    return Finde(record, key) || MeldeFehlt(was);
}

BOOL FindeOderMelde(CDBData* record, LONG key, const char* vor, const char* nach)
{
    return Finde(record, key) || MeldeFehlt(vor + SchluesselText(key) + nach);
}

std::string SchluesselText(LONG key)
{
    return key == EMPTY_LONG ? std::string("ohne Nummer") : FormatSafe("Nr. %ld", static_cast<long>(key));
}

BOOL Speichere(CDBData* record)
{
    if (record->Update())
        return TRUE;
    // Without this the record would stay in edit mode with the rejected values.
    record->CancelUpdate();
    return FALSE;
}

BOOL Aendere(CDBData* record, const std::function<void()>& setze)
{
    if (!record->Edit())
        return FALSE;
    setze();
    return Speichere(record);
}
