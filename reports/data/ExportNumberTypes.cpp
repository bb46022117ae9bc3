// The number types of the export fields with their parameters.
#include "reports/ExportFormat.h"

// The type is a key, not a position: after 12 comes 20, which stands at index 9. Types 20, 21 and
// 22 are 4, 5 and 8 with trimmed set, and 23 is 22 with the comma. Type 10 differs from 9 only in
// the plus for zero. Digits only is set just for 5 and 21, both of them text types.
const EXPORTNUMBERTYPE g_ExportNumberTypes[] = {
    // type  decimals  text   sign   trimmed  comma  plus for zero  digits only
    {4,      0,        FALSE, FALSE, FALSE,   FALSE, FALSE,         FALSE},
    {5,      0,        TRUE,  FALSE, FALSE,   FALSE, FALSE,         TRUE},
    {6,      0,        TRUE,  FALSE, FALSE,   FALSE, FALSE,         FALSE},
    {7,      0,        FALSE, TRUE,  FALSE,   FALSE, FALSE,         FALSE},
    {8,      2,        FALSE, FALSE, FALSE,   FALSE, FALSE,         FALSE},
    {9,      2,        FALSE, TRUE,  FALSE,   FALSE, FALSE,         FALSE},
    {10,     2,        FALSE, TRUE,  FALSE,   FALSE, TRUE,          FALSE},
    {11,     3,        FALSE, TRUE,  FALSE,   FALSE, FALSE,         FALSE},
    {12,     2,        FALSE, FALSE, FALSE,   FALSE, FALSE,         FALSE},
    {20,     0,        FALSE, FALSE, TRUE,    FALSE, FALSE,         FALSE},
    {21,     0,        TRUE,  FALSE, TRUE,    FALSE, FALSE,         TRUE},
    {22,     2,        FALSE, FALSE, TRUE,    FALSE, FALSE,         FALSE},
    {23,     2,        FALSE, FALSE, TRUE,    TRUE,  FALSE,         FALSE},
};

// Follows the array, now 13 rows; the cast turns the size_t quotient into the int of the
// declaration.
const int g_nExportNumberTypes = static_cast<int>(sizeof(g_ExportNumberTypes) / sizeof(g_ExportNumberTypes[0]));
