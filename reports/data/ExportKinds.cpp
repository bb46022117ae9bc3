// The export kinds: where their file goes and how it is written.
#include "reports/ExportProtocol.h"

const EXPORTKIND g_ExportKinds[] = {
    // kind  target                              append  confirm  protocol  allow empty
    {0,      EXPORT_PATH_BANK_TXT,               FALSE,  TRUE,    TRUE,     FALSE},  // older bank transfers
    {1,      EXPORT_PATH_BANK_XML,               FALSE,  TRUE,    TRUE,     FALSE},  // SEPA credit transfers
    {2,      EXPORT_PATH_USER,                   FALSE,  FALSE,   TRUE,     FALSE},  // accounts for the SEPA conversion
    {3,      EXPORT_PATH_FIBU_TXT,               FALSE,  TRUE,    TRUE,     FALSE},  // bookkeeping vouchers
    {4,      EXPORT_PATH_GKKDFU_TXT,             FALSE,  TRUE,    TRUE,     FALSE},  // social-insurance data file
    {5,      EXPORT_PATH_GEMEINDE_XML,           FALSE,  TRUE,    TRUE,     FALSE},  // municipal tax
    {6,      EXPORT_PATH_DIENSTGEBERABGABE_XML,  FALSE,  TRUE,    TRUE,     FALSE},  // employer levy
    {7,      EXPORT_PATH_USER,                   FALSE,  FALSE,   TRUE,     FALSE},  // payroll account as text
    {8,      EXPORT_PATH_USER,                   FALSE,  FALSE,   FALSE,    TRUE},   // payroll journal, January
    {9,      EXPORT_PATH_USER,                   TRUE,   FALSE,   FALSE,    TRUE},   // payroll journal, months between
    {10,     EXPORT_PATH_USER,                   TRUE,   FALSE,   TRUE,     TRUE},   // payroll journal, December
    {11,     EXPORT_PATH_USER,                   FALSE,  FALSE,   TRUE,     FALSE},  // employees for the ELDA capture
};

const int g_nExportKinds = static_cast<int>(sizeof(g_ExportKinds) / sizeof(g_ExportKinds[0]));
