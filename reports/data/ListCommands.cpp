// The list commands: the list query each prepares for its dialog.
#include "reports/data/MainViewCommandTables.h"

const std::vector<CListCommandRow> g_ListCommands{
    {40205, 65451, "HGVK", 0,                 0},  // VDienstnehmerStamm
    {40201, 65448, "H",    0,                 0},  // VLohnartStamm
    {40204, 65237, "H",    0,                 0},  // VBetriebStamm
    {40210, 65235, "H",    0,                 0},  // VKassaStamm
    {40208, 65236, "H",    0,                 0},  // VGemeindeStamm
    {40209, 65234, "H",    0,                 0},  // VGewerkschaftStamm
    {40202, 65232, "H",    0,                 0},  // VBankKontoStamm
    {40206, 0,     "",     0,                 0},
    {40211, 65238, "H",    0,                 0},  // VKostenstelleStamm
    {40203, 0,     "",     0,                 0},
    {40304, 65457, "MGV",  LIST_NEEDS_ROWS,   0},  // VVerwaltung
    {40305, 65378, "MGV",  LIST_NEEDS_ROWS,   0},  // VPfaendung
    {41732, 65471, "MS",   LIST_CLEAR_FILTER, 1},  // VNachricht
};
