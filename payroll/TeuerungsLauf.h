// The texts and rules that tell the two relief runs of 2022 apart: one row
// per run in payroll/data/TeuerungsLaeufe.cpp.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

struct TTeuerungsLauf {
    const char* pszTitel;
    // Months allowed as yyyymm; the last with Shift held as the run starts.
    int nErsterMonat;
    int nLetzterMonat;
    int nLetzterMonatMitUmschalt;
    const char* pszAbweisung;
    WORD nAbfrage;
    const char* pszKeineDienstnehmer;
    const char* pszFrage;
    BYTE nMarke;
    const char* pszErfolg;
    // The explanation behind the expander.
    const char* pszEinleitung;
    std::vector<const char*> Voraussetzungen;
    std::vector<const char*> Ausnahmen;
};

enum { TEUERUNG_PRAEMIE = 0, TEUERUNG_FABO = 1 };
extern const TTeuerungsLauf g_TeuerungsLaeufe[2];
