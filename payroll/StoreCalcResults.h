// The results of one calculation written into the payroll record, with a
// change line for every column whose value changes against the record as it
// stood before; and the reset of the record's retro-calculation sums.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "platform/base/WinTypes.h"

class CAbrechnungCalc;
class CDBData;

// Payroll records calculated by this program carry this format version.
inline constexpr LONG ABRECHNUNG_VERSION = 37000;

// How a result column notes its change.
enum EErgebnisProtokoll : BYTE {
    PROTOKOLL_IMMER = 0,
    PROTOKOLL_VOR_2019 = 1,  // only in payroll years before 2019
    PROTOKOLL_NIE = 2,       // stored without a line
};

// One result column in the order of the change lines: the column of
// Abrechnung or AbrechnungEx, the result value it takes (the payroll year
// decides the unemployment-insurance reduction), and its label (null: the
// column name; from 2019 pszLabelAb2019 when given).
struct TErgebnisSpalte {
    const char* pszSpalte;
    LONGLONG (*pfnWert)(const TLohnCalcResult& result, int jahr);
    BYTE nProtokoll;
    const char* pszLabel;
    const char* pszLabelAb2019;
};
extern const TErgebnisSpalte g_ErgebnisSpalten[];
extern const int g_nErgebnisSpalten;

// The 26 result columns whose retro-calculation sums live in the columns
// "Aufr" + name, in their fixed order.
inline constexpr int ANZAHL_AUFROLLUNGSSPALTEN = 26;
extern const char* const g_AufrollungsSpalten[ANZAHL_AUFROLLUNGSSPALTEN];

// The unemployment-insurance reduction of the result's five slots: from 2019
// the amounts of slots 0 and 4 count as 0; the first non-zero amount of
// slots 0 to 2 is taken, else slot 4; the group goes with slot 0's amount,
// else the first non-zero group of slots 1 and 2, else slot 4's. Slot 3
// never takes part.
LONGLONG AVKuerzungLfd(const TLohnCalcResult& result, int jahr);
LONGLONG AVKuerzungSZ(const TLohnCalcResult& result, int jahr);
LONGLONG AVKuerzungLfdGruppe(const TLohnCalcResult& result, int jahr);
LONGLONG AVKuerzungSZGruppe(const TLohnCalcResult& result, int jahr);

// record: the payroll record in add or edit mode; previous: a record whose
// fields hold the values before the calculation (the record itself will do,
// every column is compared before it is written). The lines go to
// calc.AenderungText. Writes Version 37000 without a line.
void StoreCalcResults(CDBData* record, const TLohnCalcResult& result, CAbrechnungCalc& calc, CDBData* previous);

// Sets the 26 "Aufr" sums and AufrWochenUBahnSt of the first live payroll
// record (positioned, in add or edit mode) to 0, without change lines.
void ClearAufrollungSummen();
void ClearAufrollungSummen(CDBData* record);

// Makes a record (in add or edit mode) one that neither retro-calculates nor
// was rolled up nor carries retro-calculations: the retro keys and months
// empty, Aufrollungen and the § 77/4 roll-up flag FALSE, the carried sums 0.
void ClearAufrollungFields(CDBData* record);
