/*
 * Turns an entry's proposal and current group into a hint and an automatic flag, and writes the
 * proposals of chosen entries to the employee records. SetMBGMHinweis has to run before
 * ApplyMBGMBeschaeftigungsgruppen, which takes the Automatisch flag as it finds it and does not
 * compare the groups again. FormatMBGMUmlagen stands apart and only builds display text.
 */
#include "dialogs/payroll/administration/MBGMUmstellung.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "util/MessageBox.h"

namespace {

struct CHinweis {
    bool bVorschlag;
    bool bGruppe;  // a current group (its text for "no proposal", its key otherwise)
    bool bGleich;  // the proposal equals the current group
    const char* pszHinweis;
    BOOL bAutomatisch;
};

// In the order the cases are tested.
// clang-format off
constexpr CHinweis kHinweise[] = {
    {false, true,  false, "abweichend festgelegt", FALSE},
    {false, false, false, "Kein Vorschlag",        FALSE},
    {true,  true,  true,  "ident",                 FALSE},
    {true,  true,  false, "abweichend!",           FALSE},
    {true,  false, false, "autom. ermittelt",      TRUE},
};
// clang-format on

constexpr const char* kUmlagen[6] = {"AK", "LK", "WF", "IE", "NB", "SW"};

}  // namespace

void SetMBGMHinweis(MBGMUmstellungEntry& entry)
{
    const bool bVorschlag = entry.Vorschlag != 0;
    // Without a proposal the group's text decides, with one its key does: key 500 with an empty
    // text counts as no group in the first case ("Kein Vorschlag") and as a group in the second
    // ("abweichend!").
    const bool bGruppe = bVorschlag ? entry.Beschaeftigungsgruppe != 0 : !entry.GruppeText.empty();
    const bool bGleich = bVorschlag && entry.Vorschlag == entry.Beschaeftigungsgruppe;
    // bGleich implies the other two flags, so the five rows match every combination that can
    // occur.
    for (const CHinweis& hinweis : kHinweise) {
        if (hinweis.bVorschlag == bVorschlag && hinweis.bGruppe == bGruppe && hinweis.bGleich == bGleich) {
            entry.Hinweis = hinweis.pszHinweis;
            entry.Automatisch = hinweis.bAutomatisch;
            return;
        }
    }
    entry.Hinweis.clear();
    entry.Automatisch = FALSE;
}

std::string FormatMBGMUmlagen(const LONG anUmlagen[6])
{
    std::string text;
    // The position in the array selects the code, so the caller's order matters: {1, 0, 1, 0, 0,
    // 0} gives "AK WF", and six zeros give an empty text.
    for (int i = 0; i < 6; ++i) {
        if (!anUmlagen[i])
            continue;
        if (!text.empty())
            text += ' ';
        text += kUmlagen[i];
    }
    return text;
}

BOOL ApplyMBGMBeschaeftigungsgruppen(CDBDatabase* pDatabase, const MBGMUmstellungCache& cache)
{
    if (!pDatabase || !pDatabase->BeginTrans()) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Starten der Transaktion!");
        return FALSE;
    }
    CDBData dienstnehmer(DBID_DIENSTNEHMER, pDatabase);
    long anzahl = 0;
    for (const MBGMUmstellungEntry& entry : cache) {
        // Both flags are needed: a selected row whose hint is "ident" or "abweichend!" is passed
        // over, which keeps an existing group from being overwritten.
        if (!entry.Gewaehlt || !entry.Automatisch)
            continue;
        if (!dienstnehmer.Open() || !dienstnehmer.SeekKey(entry.DienstnehmerNr) || !dienstnehmer.Edit()) {
            MessageBoxF(MB_ICONERROR, "Fehler beim Aktualisieren des Datensatzes!");
            // Also undoes the entries updated earlier in this loop, so one failing employee leaves
            // none converted.
            pDatabase->Rollback();
            return FALSE;
        }
        CTypePtr<CKey>(&dienstnehmer, "Beschaeftigungsgruppe") = entry.Vorschlag;
        if (!dienstnehmer.Update()) {
            dienstnehmer.CancelUpdate();
            MessageBoxF(MB_ICONERROR, "Fehler beim Aktualisieren des Datensatzes!");
            pDatabase->Rollback();
            return FALSE;
        }
        ++anzahl;
    }
    if (!pDatabase->CommitTrans()) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Abschließen der Transaktion!");
        pDatabase->Rollback();
        return FALSE;
    }
    MessageBoxF(MB_ICONINFORMATION, "mBGM-Beschäftigungsgruppe für %ld Einträge erfolgreich übernommen!", anzahl);
    return TRUE;
}
