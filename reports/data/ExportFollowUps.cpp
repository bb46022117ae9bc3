// The follow-up after an export, by export kind (8 and 9 have none).
#include "reports/ExportFollowUp.h"

#include "document/ExportTaskDialog.h"

// Several kinds may share a group: 0 to 2 are "Bank", 5 and 6 "Gemeinde", and these rows carry no
// heading. Kind 4 alone has the transfer as its default action, together with TRUE in the last
// column; change the two together. Kinds 7 to 10 have no row of their own, and -1 is no kind of
// g_ExportKinds. Kinds are not positions: 11 stands at index 7.
const EXPORTFOLLOWUPGROUP g_ExportFollowUpGroups[] = {
    // kind  group       heading                         default action                 transfer
    {0,      "Bank",     nullptr,                        IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {1,      "Bank",     nullptr,                        IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {2,      "Bank",     nullptr,                        IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {3,      "FIBU",     "Finanzbuchhaltungs-Exporte",   IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {4,      "SV",       "Krankenkassa-Exporte",         IDC_EXPORT_ACTION_TRANSFER,    TRUE},
    {5,      "Gemeinde", nullptr,                        IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {6,      "Gemeinde", nullptr,                        IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {11,     "ELDA",     "ELDA Stammdaten-Exporte",      IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
    {12,     "Access",   "Datenbank-Exporte",            IDC_EXPORT_ACTION_SHOW_FILE,   FALSE},
    {-1,     "Sonstige", "sonstige Exporte",             IDC_EXPORT_ACTION_COPY_PATH,   FALSE},
};

// Taken from the array, now 10 rows, so a new row needs no change here. It must stay below the
// array in this file, where sizeof knows its full size.
const int g_nExportFollowUpGroups =
    static_cast<int>(sizeof(g_ExportFollowUpGroups) / sizeof(g_ExportFollowUpGroups[0]));
