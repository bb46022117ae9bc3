/*
 * Binds the lookup lists to their constant tables, which are defined elsewhere and reach the base
 * classes as a pointer and a row count. Most lists hold rows of text and key; the two confirmation
 * lists hold bare keys and borrow their texts from the deregistration reasons. A table and its
 * count must be passed as a pair, since the constructors cannot check one against the other.
 */
#include "forms/ComboLists.h"

extern const COMBO_ROW g_Bundesland[];
extern const int g_nBundesland;
extern const COMBO_ROW g_AnmeldungGesetz[];
extern const int g_nAnmeldungGesetz;
extern const COMBO_ROW g_FreieDNLeistungen[];
extern const int g_nFreieDNLeistungen;
extern const COMBO_ROW g_AbmeldungGrund[];
extern const int g_nAbmeldungGrund;
extern const LONG g_ArbeitsEngeltbestaetigungGrundKrankG[];
extern const int g_nArbeitsEngeltbestaetigungGrundKrankG;
extern const LONG g_ArbeitsEngeltbestaetigungGrundWochG[];
extern const int g_nArbeitsEngeltbestaetigungGrundWochG;
extern const COMBO_ROW g_SchwerarbeitTaetigkeiten[];
extern const int g_nSchwerarbeitTaetigkeiten;
extern const COMBO_ROW g_NeugruendungTyp[];
extern const int g_nNeugruendungTyp;
extern const COMBO_ROW g_AuszahlungsnachweisTyp[];
extern const int g_nAuszahlungsnachweisTyp;
extern const COMBO_ROW g_FIBUTyp[];
extern const int g_nFIBUTyp;
extern const COMBO_ROW g_RSBMGL[];
extern const int g_nRSBMGL;
extern const COMBO_ROW g_TitelVorne[];
extern const int g_nTitelVorne;
extern const COMBO_ROW g_TitelHinten[];
extern const int g_nTitelHinten;
extern const COMBO_ROW g_BLZ[];
extern const int g_nBLZ;

// Goes from key to row to text. A key that no row has ends as null from GetText, which is replaced
// here so that callers can use the result as a string unchecked.
const char* CComboTable::FindText(LONG key)
{
    const char* text = GetText(FindKey(key));
    return text ? text : "";
}

const char* CAbmeldungGrundAuswahl::GetText(int row)
{
    const LONG* key = Row(row);
    // The temporary list is gone after this statement, but the text outlives it because it belongs
    // to the constant table.
    return key ? CAbmeldungGrund().GetTextByKey(*key) : nullptr;
}

// Returns -1 for a row outside the selection, so -1 cannot serve as the key of a reason.
LONG CAbmeldungGrundAuswahl::GetKey(int row)
{
    const LONG* key = Row(row);
    return key ? *key : -1;
}

CBundesland::CBundesland() : CComboTable(g_Bundesland, g_nBundesland) {}
CAnmeldungGesetz::CAnmeldungGesetz() : CComboTable(g_AnmeldungGesetz, g_nAnmeldungGesetz) {}
CFreieDNLeistungen::CFreieDNLeistungen() : CComboTable(g_FreieDNLeistungen, g_nFreieDNLeistungen) {}
CAbmeldungGrund::CAbmeldungGrund() : CComboTable(g_AbmeldungGrund, g_nAbmeldungGrund) {}
CArbeitsEngeltbestaetigungGrundKrankG::CArbeitsEngeltbestaetigungGrundKrankG()
    : CAbmeldungGrundAuswahl(g_ArbeitsEngeltbestaetigungGrundKrankG, g_nArbeitsEngeltbestaetigungGrundKrankG)
{
}
CArbeitsEngeltbestaetigungGrundWochG::CArbeitsEngeltbestaetigungGrundWochG()
    : CAbmeldungGrundAuswahl(g_ArbeitsEngeltbestaetigungGrundWochG, g_nArbeitsEngeltbestaetigungGrundWochG)
{
}
CSchwerarbeitTaetigkeiten::CSchwerarbeitTaetigkeiten()
    : CComboTable(g_SchwerarbeitTaetigkeiten, g_nSchwerarbeitTaetigkeiten)
{
}
CNeugruendungTyp::CNeugruendungTyp() : CComboTable(g_NeugruendungTyp, g_nNeugruendungTyp) {}
CAuszahlungsnachweisTyp::CAuszahlungsnachweisTyp() : CComboTable(g_AuszahlungsnachweisTyp, g_nAuszahlungsnachweisTyp) {}
CFIBUTyp::CFIBUTyp() : CComboTable(g_FIBUTyp, g_nFIBUTyp) {}
CRSBMGL::CRSBMGL() : CComboTable(g_RSBMGL, g_nRSBMGL) {}
CTitelVorne::CTitelVorne() : CComboTable(g_TitelVorne, g_nTitelVorne) {}
CTitelHinten::CTitelHinten() : CComboTable(g_TitelHinten, g_nTitelHinten) {}
CBLZ::CBLZ() : CComboTable(g_BLZ, g_nBLZ) {}
