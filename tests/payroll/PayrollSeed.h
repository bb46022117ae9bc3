// A small employer for the payroll tests, seeded row by row through the
// record objects of the program: a municipality, an establishment, the
// health-insurance fund's employer account, wage types, employees with their
// employments, dependants and family-bonus records, payroll records with
// their lines and mBGM rows, and garnishments.
//
// Values are given as the user types them ("3000,00", "01.03.2026", "J");
// every Required column not named gets a neutral value (0, FALSE,
// 01.01.2000, "-"), so that a test names only what it looks at. Each helper
// returns the new row's key and throws std::runtime_error with the database's
// message when the row cannot be written.
#pragma once

#include "db/DBDatabase.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <utility>
#include <vector>

class CDBData;

using TWerte = std::vector<std::pair<std::string, std::string>>;

// Sets the named fields from their typed text and every empty Required field
// to its neutral value (the key stays as it is).
void FuelleFelder(CDBData* record, const TWerte& werte);

class CPayrollSeed {
public:
    explicit CPayrollSeed(CDBDatabase& db) : m_db(db) {}

    LONG Zeile(WORD tableId, const TWerte& werte);

    LONG Gemeinde(LONG bundesland);
    LONG Betrieb(LONG gemeindeNr, const TWerte& werte = {});
    LONG KassaDGKonto();
    LONG Lohnart(const std::string& nr, const TWerte& werte = {});
    LONG Dienstnehmer(LONG betriebNr, LONG gemeindeNr, const TWerte& werte = {});
    LONG EinAustritt(LONG dienstnehmerNr, const std::string& eintritt, const TWerte& werte = {});
    LONG Angehoeriger(LONG dienstnehmerNr, const std::string& vorname, const std::string& geburtsdatum,
                      const TWerte& werte = {});
    LONG Familienbonus(LONG angehoerigerNr, const std::string& ab, const TWerte& werte = {});
    // A payroll record of the employment, establishment and municipality.
    LONG Abrechnung(LONG einAustrittNr, LONG betriebNr, LONG gemeindeNr, const std::string& monat,
                    const TWerte& werte = {});
    LONG AbrLohnart(LONG abrechnungNr, LONG lohnartNr, const std::string& betrag, const TWerte& werte = {});
    LONG MBGMZeile(LONG abrechnungNr, LONG sortId, const TWerte& werte);
    LONG Pfaendung(LONG dienstnehmerNr, const TWerte& werte);

    CDBDatabase& GetDatabase() { return m_db; }

private:
    CDBDatabase& m_db;
};

// A salaried employee of a Tyrolean establishment with one payroll record of
// March 2026 (salary 3000,00 on wage type "100"), as the engine's own tests
// calculate by hand.
struct TMusterAngestellter {
    LONG Gemeinde = 0;
    LONG Betrieb = 0;
    LONG Kassa = 0;
    LONG Gehalt = 0;
    LONG Dienstnehmer = 0;
    LONG EinAustritt = 0;
    LONG Abrechnung = 0;
    LONG Zeile = 0;
};
TMusterAngestellter SeedMusterAngestellter(CPayrollSeed& seed, const std::string& monat = "01.03.2026");
// The record's columns of the pattern (without the keys).
TWerte MusterAbrechnungWerte();
// A further record of the pattern: its columns and fund account, the values
// given on top; of the pattern's employment unless another is given.
LONG MusterAbrechnung(CPayrollSeed& seed, const TMusterAngestellter& m, const std::string& monat,
                      const TWerte& werte = {}, LONG einAustrittNr = 0);
