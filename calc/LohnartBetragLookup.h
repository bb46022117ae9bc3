// What the standard amount of a wage-type line needs of the employer's
// database: the wage type being entered, the current payroll record and its
// employment, and the rows of the saved query "VSZAliquot" (one per line of
// the employment's earlier payroll records of the calendar year, ordered by
// month and record number). The payroll layer implements it over the record
// objects the dialogs have positioned; tests fill it by hand. Empty columns
// arrive as 0 (dates as the empty date).
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <vector>

struct TLohnartStandard {
    BYTE Standard;      // kind 0..14 of column Standard
    LONG StandardSatz;  // percentage, 10000 = 100 %
};

struct TSZAliquotAbrechnung {
    CDateTime Monat;            // the current record's month
    CDateTime AufrollungMonat;  // empty: the record's month
    CDateTime Eintritt;         // of the record's employment
    CDateTime Austritt;
};

struct TSZAliquotZeile {
    LONGLONG SummeBMGL;  // the line's amount when it forms the special-payment base
    LONGLONG SummeSZ;    // the line's amount when it is a special payment
    LONG SummeSVTage;    // the record's SV days when the line forms the base
    CDateTime Monat;
    LONG Tageweise;  // not 0 when the employment has two records in one month of the year
    LONG Wochenstunden;
    LONG AbrechnungNr;
};

class CLohnartBetragLookup {
public:
    virtual ~CLohnartBetragLookup() = default;
    virtual BOOL GetLohnartStandard(TLohnartStandard& out) = 0;
    virtual BOOL GetAbrechnung(TSZAliquotAbrechnung& out) = 0;
    // The rows of "VSZAliquot"; with ohneVorgeschichte the employment
    // parameter stays empty and no earlier record is found. FALSE when the
    // query does not open.
    virtual BOOL GetSZAliquotZeilen(BOOL ohneVorgeschichte, std::vector<TSZAliquotZeile>& zeilen) = 0;
};
