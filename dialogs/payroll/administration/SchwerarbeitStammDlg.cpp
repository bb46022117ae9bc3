/*
 * Checks one period against itself and then against the other periods stored for the employee, and
 * lets the dialog close only if it passes. CanClose runs the cheap checks of the dates first, then
 * one pass over the stored rows that looks for overlaps and counts the year's periods together.
 * The limit is tested after the pass, so an overlap is reported before an exceeded count.
 */
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/ComboLists.h"

namespace {

using namespace payroll_styles;

constexpr WORD kTabelle = 297;
// The limit applies to all kinds together, per employee and year.
constexpr LONG kHoechstensProJahr = 26;

// clang-format off
const DialogTemplate kSchwerarbeitStammSchwerarbeit{IDD_SCHWERARBEIT, "Schwerarbeitszeit bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",   "Von:",       kLabel,     0, 0, 0,   0},
    {IDC_SCHWERARBEIT_VON,     "Edit",     "",           kEdit,      0, 0, 60,  0},
    {kNoId,    "Static",   "Bis:",       kLabel,     0, 0, 0,   0},
    {IDC_SCHWERARBEIT_BIS,     "Edit",     "",           kEdit,      0, 0, 60,  0},
    {kNoId,    "Static",   "Tätigkeit:", kLabel,     0, 0, 0,   0},
    {IDC_SCHWERARBEIT_TAETIGKEIT, "ComboBox", "",           kCombo,     0, 0, 200, 0},
    {IDOK,     "Button",   "&Ok",        kDefButton, 0, 0, 0,   0},
    {IDCANCEL, "Button",   "&Abbrechen", kButton,    0, 0, 0,   0},
}};
// clang-format on

struct TZeitraum {
    LONG art;
    CDateTime von;
    CDateTime bis;
};

}  // namespace

void RegisterSchwerarbeitTemplates()
{
    RegisterDialogTemplate(kSchwerarbeitStammSchwerarbeit);
}

CSchwerarbeitStammDlg::CSchwerarbeitStammDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
}

BOOL CSchwerarbeitStammDlg::InitDialog()
{
    // The choices are filled in before the base class initialises the dialog, so they are already
    // there when it runs.
    CSchwerarbeitTaetigkeiten().FillComboBox(this, "TaetigkeitArt");
    return CDBDlg::InitDialog();
}

BOOL CSchwerarbeitStammDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    // The values are read from the record's fields, not from the controls, so the input must have
    // reached the record before this runs.
    const TZeitraum neu{CTypePtr<CKey>(pRecord, "TaetigkeitArt"), CTypePtr<CSDate>(pRecord, "TaetigkeitVon"),
                        CTypePtr<CSDate>(pRecord, "TaetigkeitBis")};
    // An empty Bis skips this comparison. Equal dates pass, so a period of a single day is
    // allowed.
    if (!neu.bis.IsEmpty() && neu.von > neu.bis) {
        ShowControlError("Das Bis-Datum muss nach dem Von-Datum liegen!", IDC_SCHWERARBEIT_BIS);
        return FALSE;
    }
    // The count below relies on this rule: since no accepted period crosses into another year, the
    // year of Von is enough to place it.
    if (neu.bis.m_nYear != neu.von.m_nYear) {
        ShowControlError("Das Bis-Datum muss im selben Jahr wie das Von-Datum liegen!", IDC_SCHWERARBEIT_BIS);
        return FALSE;
    }
    // The employee's stored periods, on a cursor of this check's own.
    CTypePtr<CKey> eigeneNr(pRecord, "SchwerarbeitNr");
    CDBData gespeichert(kTabelle, pRecord->GetDatabase());
    if (!gespeichert.Open() || !gespeichert.SeekFilter("DienstnehmerNr", CTypePtr<CKey>(pRecord, "DienstnehmerNr")) ||
        !gespeichert.MoveFirst())
        return FALSE;
    // Starts at 1 for the period being checked, which is not counted from the table.
    LONG anzahl = 1;
    for (; !gespeichert.IsEOF();) {
        CTypePtr<CKey> nr(&gespeichert, "SchwerarbeitNr");
        // A new record has no number yet, so every stored row is compared; for an existing one its
        // own row is skipped, or it would overlap with itself.
        if (eigeneNr.IsEmpty() || nr != static_cast<LONG>(eigeneNr)) {
            const TZeitraum alt{CTypePtr<CKey>(&gespeichert, "TaetigkeitArt"),
                                CTypePtr<CSDate>(&gespeichert, "TaetigkeitVon"),
                                CTypePtr<CSDate>(&gespeichert, "TaetigkeitBis")};
            if (alt.art == neu.art) {
                // Both limits belong to the period, so a shared day is already an overlap. With 1
                // to 31 March stored, a new period from 31 March to 15 April is refused here.
                if (alt.von <= neu.von && neu.von <= alt.bis) {
                    ShowControlError("Das Von-Datum liegt zwischen einem vorhandenen Schwerarbeitszeitraum desselben "
                                     "Typs!",
                                     IDC_SCHWERARBEIT_VON);
                    return FALSE;
                }
                if (alt.von <= neu.bis && neu.bis <= alt.bis) {
                    ShowControlError("Das Bis-Datum liegt zwischen einem vorhandenen Schwerarbeitszeitraum desselben "
                                     "Typs!",
                                     IDC_SCHWERARBEIT_BIS);
                    return FALSE;
                }
                // Catches what the two tests before miss: with March stored, February to April has
                // neither end inside it but covers it whole.
                if (neu.von <= alt.von && alt.bis <= neu.bis) {
                    ShowControlError("Der Zeitraum umfasst einen bereits vorhandenen Schwerarbeitszeitraum desselben "
                                     "Typs!",
                                     IDC_SCHWERARBEIT_VON);
                    return FALSE;
                }
            }
            // Stands outside the comparison of kinds, so periods of other kinds count as well.
            if (alt.von.m_nYear == neu.von.m_nYear)
                ++anzahl;
        }
        if (!gespeichert.MoveNext())
            return FALSE;
    }
    // With 25 other periods in the year the count is 26 and passes; with 26 others it is 27 and is
    // refused.
    if (anzahl > kHoechstensProJahr) {
        ShowControlError("Es können nicht mehr als 26 Schwerarbeitszeiten pro Jahr gemeldet werden!",
                         IDC_SCHWERARBEIT_VON);
        return FALSE;
    }
    return TRUE;
}
