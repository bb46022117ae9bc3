/*
 * Runs the first page of the garnishee's declaration: it sets the starting answers of a new
 * garnishment, ties detail fields to their check boxes and checks the claim's amount on saving.
 * The four click handlers all go through Follow, and InitDialog calls them once so that the
 * controls match the loaded answers from the start.
 */
#include "dialogs/payroll/garnishment/PfaendungDrittschuldnererklaerungDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"

namespace {

}  // namespace

CPfaendungDrittschuldnererklaerungDlg::CPfaendungDrittschuldnererklaerungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_PF_WEITERE, BN_CLICKED, [this] { OnWeitereForderungen(); });
    HandleCommand(IDC_PF_VORSCHUSS, BN_CLICKED, [this] { OnVorschuss(); });
    HandleCommand(IDC_PF_KLAGE, BN_CLICKED, [this] { OnKlage(); });
    HandleCommand(IDC_PF_GRUENDE, BN_CLICKED, [this] { OnGruendeKeineZahlung(); });
}

BOOL CPfaendungDrittschuldnererklaerungDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    CDBData* pRecord = GetRecord();
    if (IsNewPfaendung(pRecord)) {
        CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
        // Moves the shared employee record to this garnishment's employee. If the employee cannot
        // be found, the page does not initialise.
        if (!pEmployee || !pEmployee->Open() || !pEmployee->SeekKey(CTypePtr<CKey>(pRecord, "DienstnehmerNr")))
            return FALSE;
        CTypePtr<CBool>(pRecord, "Anerkennung") = TRUE;
        CTypePtr<CBool>(pRecord, "ArtForderung") = TRUE;
        // The base InitDialog has already run, so the defaults set in the record must be copied to
        // their controls.
        UpdateControl(FALSE, IDC_PF_ANERKENNUNG);
        UpdateControl(FALSE, IDC_PF_ART_FORDERUNG);
    }
    // These calls come after the defaults and the base InitDialog because Follow looks at the
    // check boxes themselves and not at the record.
    OnWeitereForderungen();
    OnVorschuss();
    OnKlage();
    OnGruendeKeineZahlung();
    return TRUE;
}

void CPfaendungDrittschuldnererklaerungDlg::Follow(UINT nCheckId, std::initializer_list<UINT> dependents)
{
    // Only the enabled state changes; text in a disabled field is kept and shows again when the
    // box is ticked once more.
    const BOOL bOn = IsDlgButtonChecked(static_cast<int>(nCheckId)) == BST_CHECKED;
    for (UINT id : dependents)
        EnableControl(id, bOn);
}

void CPfaendungDrittschuldnererklaerungDlg::OnWeitereForderungen()
{
    Follow(IDC_PF_WEITERE, {2075, 2076, 2077, 2078, 2079, 2080});
}

void CPfaendungDrittschuldnererklaerungDlg::OnVorschuss()
{
    Follow(IDC_PF_VORSCHUSS, {IDC_PF_VORSCHUSS_HOEHE});
}

void CPfaendungDrittschuldnererklaerungDlg::OnKlage()
{
    Follow(IDC_PF_KLAGE, {IDC_PF_KLAGE_GERICHT, IDC_PF_KLAGE_AZ});
}

void CPfaendungDrittschuldnererklaerungDlg::OnGruendeKeineZahlung()
{
    Follow(IDC_PF_GRUENDE, {IDC_PF_GRUENDE_TEXT});
}

BOOL CPfaendungDrittschuldnererklaerungDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    // The amount is required only if both flags are set. A new garnishment starts with both, so it
    // cannot be saved without an amount unless one of them is changed.
    if (ReadFlag(pRecord, "Anerkennung") && ReadFlag(pRecord, "ArtForderung") &&
        FindSpalte(pRecord, "HoeheForderung")->IsEmpty()) {
        GetOwnerExt()->GotoPageControl(IDD_PFAENDUNG_DSE1, IDC_PF_HOEHE);
        MessageBoxF(MB_ICONERROR,
                    "Bitte erfassen Sie für begründete Forderungen die Höhe der durchschnittlichen Nettoforderung!");
        return FALSE;
    }
    return TRUE;
}
