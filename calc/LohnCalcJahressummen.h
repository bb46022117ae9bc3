// The counts of the month and the year-to-date values of the earlier records
// of the calendar year: collected by the payroll-record processing and read
// by the calculation as they are. The month arrays are indexed by month
// number 1..12; index 0 stays 0. All zero when value-initialised.
#pragma once

#include "platform/base/WinTypes.h"

struct TLohnCalcJahressummen {
    LONGLONG AnzahlKSG;
    LONGLONG AnzahlKSGBar;
    LONGLONG AnzahlECardGebuehr;
    LONGLONG AnzahlAufloesungsAbgabe;
    LONGLONG SummeBMGLJ6;
    LONGLONG SummeBMGLSVSZ;
    LONGLONG SummeBruttoLStSZ;
    LONGLONG SummeBruttoLStSZUnterJ6;
    LONGLONG SummeBMGLLStSZ;
    LONGLONG SummeBMGLLStSZAkt;
    LONGLONG SummeLStSZ;
    LONGLONG SummeFB67_1;
    LONGLONG SummeZS3_1_15;
    LONGLONG SummeMARabatt3_1_21;
    LONGLONG BruttoLStSZMonat[13];
    LONGLONG BruttoLStSZUnterJ6Monat[13];
    LONGLONG J6UeberMonat[13];
    LONGLONG SummeJ6Ueber;
    LONGLONG BMGLJ6Monat[13];
    LONGLONG J6KorrekturMonat[13];
    LONGLONG SummeBMGLLSt26_9;
    LONGLONG SummeBMGLLSt124bZ408;
    LONGLONG SummeBMGLLSt3_1_35;
    LONGLONG SummeBMGLLSt3_1_13b;
    LONG SummeTageLSt26_9;
    LONG KeineAufrollung;
    LONG MitJ6Korrektur;
};
