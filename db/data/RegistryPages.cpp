// Tab pages of the dialogs that edit a descriptor: page template id and tab caption, in tab order.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Supplies constant tables that pair a page template id with its tab caption, one array per
// descriptor. Row order alone fixes the tab order and the ids need not ascend: here 146 follows
// 148. No array has a terminator row, so the page count has to come from the array's size. Some
// ids also occur in the g_Children tables, so renumbering a page means checking those as well.
const CDBPageDesc g_Pages141[] = {
    {142, "Allgemein"},
    {143, "Sozialversicherung"},
    {144, "Abgaben"},
    {145, "Bank"},
    {147, "Vorbezüge/Abfertigung"},
    {148, "Kostenrechnung"},
    {146, "Urlaub/Krankenstand"},
    {279, "Pfändung"},
};

// Templates 185 and 186 are also listed in g_Pages184 under the same captions, so a change to
// either template reaches both dialogs.
const CDBPageDesc g_Pages305[] = {
    {185, "Anmeldung"},
    {186, "Abmeldung"},
};

const CDBPageDesc g_Pages244[] = {
    {245, "Justierung"},
    {246, "Seitenränder"},
};

const CDBPageDesc g_Pages154[] = {
    {406, "Familienbonus"},
};

const CDBPageDesc g_Pages163[] = {
    {164, "Allgemein"},
    {328, "Betriebsrat"},
    {165, "FIBU (Aufwandskonten)"},
    {166, "FIBU (Verrechnungskonten)"},
    {294, "Adresse der Arbeitsstätte"},
};

// Six of these ids, 171, 175, 181, 172, 173 and 174, are also the entries of g_Children170.
const CDBPageDesc g_Pages170[] = {
    {171, "Persönliche Daten"},
    {176, "Sozialversicherung"},
    {177, "Abgaben"},
    {175, "Löhne"},
    {178, "Bank"},
    {181, "Vorbezüge/Ruhezeiten"},
    {257, "Rückstellungen"},
    {172, "Bemerkung"},
    {173, "Angehörige"},
    {174, "Kostenrechnung"},
    {333, "Sonstiges"},
};

const CDBPageDesc g_Pages219[] = {
    {179, "Urlaub"},
    {180, "Krankenstand"},
    {298, "Schwerarbeitszeiten"},
};

// In Windows captions a doubled ampersand stands for a literal one, so "A&&E" appears as "A&E"; a
// single one would be taken as a shortcut prefix.
const CDBPageDesc g_Pages184[] = {
    {185, "Anmeldung"},
    {263, "Änderungsm."},
    {186, "Abmeldung"},
    {187, "Arbeitsbesch."},
    {188, "A&&E für Krankeng."},
    {326, "A&&E für Wocheng."},
    {402, "Sonstiges"},
};

const CDBPageDesc g_Pages192[] = {
    {258, "Centausgleich"},
    {270, "BV-Kasse"},
    {259, "Finanzamt"},
    {262, "Bank Finanzamt"},
    {260, "Steuerberater"},
    {261, "FIBU"},
    {299, "Auslandsüberweisung"},
    {313, "Sozialversicherung"},
};

const CDBPageDesc g_Pages197[] = {
    {198, "Allgemein"},
    {199, "Bankverbindung"},
    {200, "FIBU"},
};

const CDBPageDesc g_Pages202[] = {
    {203, "Abrechnungsparameter"},
    {204, "Bankverbindung"},
    {205, "FIBU"},
};

const CDBPageDesc g_Pages207[] = {
    {286, "Abrechnung"},
    {284, "Sozialversicherung"},
    {285, "Lohnsteuer"},
};

const CDBPageDesc g_Pages209[] = {
    {210, "Abrechnungsparameter"},
    {255, "Beitragskontonummer"},
    {211, "Bank"},
    {212, "FIBU"},
};

const CDBPageDesc g_Pages229[] = {
    {230, "Sozialversicherung"},
    {231, "Lohnsteuer"},
    {232, "Bemessungsgrundlagen"},
    {233, "Eingabe"},
    {234, "FIBU"},
    {235, "Kostenrechnung"},
    {280, "Pfändung"},
};

const CDBPageDesc g_Pages238[] = {
    {252, "Allgemein"},
    {240, "Druck"},
    {241, "Export"},
    {287, "Rückstellungen"},
    {291, "Pfändung"},
};

// Ids 278 and 290 are also the two entries of g_Children275.
const CDBPageDesc g_Pages275[] = {
    {277, "Daten"},
    {288, "Gläubiger"},
    {282, "Drittschuldnererklärung I"},
    {283, "Drittschuldnererklärung II"},
    {290, "Spesen"},
    {278, "Abrechnung"},
    {292, "FIBU"},
};
