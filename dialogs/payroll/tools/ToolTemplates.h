// The templates of the tool dialogs: year selection for deleting payroll
// records (264), quick print (400), troubleshooting (167) and the database
// query (411).
#pragma once

#include "platform/base/WinTypes.h"

enum : UINT {
    IDD_JAHR_LOESCHEN = 264,          // "Abrechnungen löschen"
    IDC_JAHR_LOESCHEN_JAHR = 2270,    // "Abrechnungen löschen bis inklusive:"
    IDD_SCHNELLDRUCK = 400,           // "Schnelldruck"; its list is the framework's second list
    IDC_SCHNELLDRUCK_ALLE = 1987,     // "Alle"
    IDC_SCHNELLDRUCK_KEINE = 1988,    // "Keine"
    IDC_SCHNELLDRUCK_DRUCKEN = 1034,  // "&Drucken"
    IDC_CHECKERROR_LISTE = 1696,      // the troubleshooting's findings
    IDC_CHECKERROR_KOPIEREN = 2229,   // "&Kopieren"
    IDC_ABFRAGE_SQL = 4266,           // "Abfrage:"
    IDC_ABFRAGE_KENNWORT = 1327,      // "Kennwort:"
};

void RegisterToolTemplates();
