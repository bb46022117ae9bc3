// The ids the form-framework tests drive: the form records of the account
// and union lists, and the controls of the record dialogs the framework makes
// from the fields of FIBUKonto and Gewerkschaft and of the page-setup pages.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_FIBU_LIST = 190,   // form record: list of bookkeeping accounts
    IDD_UNION_LIST = 201,  // form record: list of unions, from a query
};

// Controls of the record dialogs of FIBUKonto and Gewerkschaft made from
// their fields, and of the page-setup pages.
enum : UINT {
    IDC_NR = 1048,
    IDC_BEZEICHNUNG = 1015,
    IDC_FIBU_KONTO = 1404,  // the union's "FIBUKontoNr", a choice of FIBUKonto
    IDC_MAX_GWB = 1468,     // the union's "MaxGWB"
    IDC_PORTRAIT_HORZ = 1505,
    IDC_PORTRAIT_VERT = 1506,
    IDC_LANDSCAPE_VERT = 1508,
    IDC_PORTRAIT_LEFT = 1381,
    IDC_PHYS_RAENDER = 1397,
};
