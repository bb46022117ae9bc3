// The dialogs of the master-data, payroll and administration commands.
#include "reports/data/MainViewCommandTables.h"

#include <algorithm>

const std::vector<CCommandDialogRow> g_CommandDialogs{
    {40205, 169},  // "&Dienstnehmer..."
    {40201, 228},  // "&Lohnarten..."
    {40207, 192},  // "&Firma..."
    {40213, 192},  // the company, to choose the tax office
    {40204, 162},  // "&Betriebe..."
    {40210, 208},  // "&Krankenkassen..."
    {40208, 196},  // "&Gemeinden..."
    {40209, 201},  // "G&ewerkschaften..."
    {40202, 160},  // "B&ankkonten..."
    {40206, 190},  // "F&IBU-Konten..."
    {40211, 216},  // "K&ostenstellen..."
    {40203, 250},  // "B&enutzer..."
    {40303, 140},  // "&Manuelle Abrechnung..."
    {40301, 140},  // "&Automatische Abrechnung..."
    {40304, 218},  // "Dienstnehmer - &Verwaltung..."
    {40306, 301},  // "&Fallweise (tageweise) Beschäftigte - Verwaltung..."
    {40305, 272},  // "&Dienstnehmer - Pfändung..."
    {40302, 207},  // "&Informationsabrechnung..."
    {41732, 236},  // "Aktuelle &Benachrichtigungen anzeigen..."
    {41735, 167},  // "&Fehlerbehebung..."
    {41733, 238},  // "&Optionen (mandantenspezifisch) ..."
    {41740, 239},  // "&Einstellungen (mandantenübergreifend) ..."
    {40108, 244},  // "Seite ein&richten..."
    {40112, 411},  // "Datenbank-Abfrage..."
    {41750, 400},  // the quick print (no menu entry)
    {41748, 323},  // "SEPA-Umstellung..."
    {41752, 332},  // "mBGM-Umstellung..."
    {41751, 330},  // the BV correction (no menu entry)
};

UINT FindCommandDialog(UINT nCommand)
{
    const auto it = std::find_if(g_CommandDialogs.begin(), g_CommandDialogs.end(),
                                 [nCommand](const CCommandDialogRow& row) { return row.nCommand == nCommand; });
    return it == g_CommandDialogs.end() ? 0 : it->nDialogId;
}
