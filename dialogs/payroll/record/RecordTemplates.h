// The templates of the payroll lists, the automatic payroll selection, the
// notification lists and record, and the change list of a payroll record,
// with the ids, texts and kinds their descriptions give; laid out from the
// controls' order.
#pragma once

#include "platform/base/WinTypes.h"

// Control ids these dialogs share.
enum : UINT {
    IDC_ABR_AUFROLLUNG = 1515,   // "&Aufrollung"
    IDC_ABR_FALLWEISE = 2251,    // "&Fallweise anzeigen"
    IDC_NACHRICHT_DATUM = 1072,  // "Datum:"
    IDC_NACHRICHT_TEXT = 1074,   // "Nachricht:"
    IDC_AENDERUNG_LISTE = 1599,  // the changed values
    IDC_AENDERUNG_FRAGE = 1604,  // the question above them
    IDC_AENDERUNG_JA = 6,        // "&Ja"
    IDC_AENDERUNG_NEIN = 7,      // "&Nein"
};

// Template ids that are not the id of their form record.
enum : UINT {
    IDD_AUTO_ABRECHNUNG = 157,    // the automatic payroll selection on form record 140
    IDD_AENDERUNG_ANZEIGE = 253,  // "Änderungen der Abrechnung", the list of a record's changes
};

// The notification dialogs.
enum : UINT {
    IDD_NACHRICHTEN = 236,           // "Benachrichtigungen anzeigen"
    IDD_NACHRICHTEN_MARKIERT = 158,  // "Aktuelle Benachrichtigungen der markierten Dienstnehmer anzeigen"
    IDD_NACHRICHT = 237,             // "Benachrichtigung bearbeiten"
};

void RegisterRecordTemplates();
