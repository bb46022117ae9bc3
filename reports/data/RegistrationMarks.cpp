// The registration runs whose rows can be marked as reported after an
// export or a print, with the column of the employment period they mark.
#include "reports/ExportFollowUp.h"

const REGISTRATIONMARK g_RegistrationMarks[] = {
    // run    registrations          cancels  column
    {65524,   "Anmeldungen",         FALSE,   "AnmeldungExportAm"},
    {65190,   "Anmeldungen",         FALSE,   "AnmeldungExportAm"},
    {65468,   "Storno-Anmeldungen",  TRUE,    "AnmeldungExportAm"},
    {65185,   "Storno-Anmeldungen",  TRUE,    "AnmeldungExportAm"},
    {65529,   "Abmeldungen",         FALSE,   "AbmeldungExportAm"},
    {65189,   "Abmeldungen",         FALSE,   "AbmeldungExportAm"},
    {65469,   "Storno-Abmeldungen",  TRUE,    "AbmeldungExportAm"},
    {65184,   "Storno-Abmeldungen",  TRUE,    "AbmeldungExportAm"},
};

const int g_nRegistrationMarks = static_cast<int>(sizeof(g_RegistrationMarks) / sizeof(g_RegistrationMarks[0]));
