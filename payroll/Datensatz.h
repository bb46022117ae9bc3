// Record objects and look-ups the payroll steps share.
//
// The steps work on the live record objects their callers have set up and
// positioned (the first object of a table is the one the dialogs and the run
// stand on). Where a step only needs a cursor of its own over a table, it
// takes the live object of that rank when there is one and otherwise makes
// one for the duration of the step (CDatensatzObjekt).
//
// A record that a step must find and that is not there is reported by the
// step itself, naming what is missing, the employee and the payroll month
// (MeldeFehlt); the step then returns FALSE like after a database error,
// and the caller rolls back without a further message.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

class CDBData;
class CDBDatabase;
class CQDLohnApp;

class CDatensatzObjekt {
public:
    // The n-th live object of the table, or an object of the step's own on
    // the database of the first live payroll record.
    CDatensatzObjekt(WORD tableId, BYTE n = 0);
    ~CDatensatzObjekt();
    CDatensatzObjekt(const CDatensatzObjekt&) = delete;
    CDatensatzObjekt& operator=(const CDatensatzObjekt&) = delete;

    CDBData* Get() const { return m_pRecord; }
    // Whether the object is the step's own (no live one was there).
    BOOL Eigenes() const { return m_pOwn != nullptr; }
    CDBData* operator->() const { return m_pRecord; }
    operator CDBData*() const { return m_pRecord; }

private:
    std::unique_ptr<CDBData> m_pOwn;
    CDBData* m_pRecord;
};

// The database of the payroll records: that of the first live Abrechnung
// object.
CDBDatabase* GetAbrechnungDatabase();

// The application object; a payroll step without one is a programming
// error (std::logic_error).
CQDLohnApp& LohnApp();

// Positions the record on its key without a message of the database layer;
// FALSE when the key is empty or not there (or the seek failed, which the
// layer has shown).
// In an automatic run, a record of a master table that a look-up of the run
// already put on the key is left as it stands (see CLaufKontext).
BOOL Finde(CDBData* record, LONG key);

// "Huber Anna (Nr. 7)" of the live employee record, when it stands on one;
// else empty.
std::string DienstnehmerText();

// Shows "<was> wurde nicht gefunden!" with the employee and the month of the
// first live payroll record and returns FALSE.
BOOL MeldeFehlt(const std::string& was);

// Finde, and MeldeFehlt when the key is not there.
BOOL FindeOderMelde(CDBData* record, LONG key, const std::string& was);
// The same with the text vor + SchluesselText(key) + nach, made only when
// the key is missing: a run looks up its master rows thousands of times and
// finds them.
BOOL FindeOderMelde(CDBData* record, LONG key, const char* vor, const char* nach);

// "Nr. <key>" or "ohne Nummer" for an empty key.
std::string SchluesselText(LONG key);

// Saves the record being edited or added; a save that fails leaves no edit
// behind for a later save to write. FALSE after a failure (reported).
BOOL Speichere(CDBData* record);
// Edits the record's current row, lets setze write into it and saves it.
BOOL Aendere(CDBData* record, const std::function<void()>& setze);
