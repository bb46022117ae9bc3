/*
 * Shows the employees with their old, current and proposed groups and saves the proposals of the
 * selected rows. Each list fill passes every record through FilterRecord, which finds or creates
 * the cache entry, lets ProposeGroup look up the mapping and then derives the hint. OnSpeichern
 * copies the list selection into the same entries and hands the cache to
 * ApplyMBGMBeschaeftigungsgruppen, so saving works on what the last fill computed.
 * RunMBGMUmstellung requeries the list's query first and decides at the end whether the entries
 * survive.
 */
#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"

#include "calc/BerDaten.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "forms/SVGruppenMappingData.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"

#include <algorithm>

namespace {

// The groups before 2019 as valid in July 2018, the employment groups from
// January 2019.
constexpr CDateTime kAlteGruppen(2018, 7, 1);
constexpr CDateTime kNeueGruppen(2019, 1, 1);
// Employment groups whose key marks a group of the tariff system.
constexpr LONG kTarifGruppeAb = 20000000;
constexpr LONG kTarifGruppeSonder = 600;

// The name of the group with the key in the period of the date, null when
// the period has none.
const char* GroupText(const CDateTime& date, LONG nKey)
{
    // The period is shared state in g_BerDaten and stays set after the return, so code that
    // depends on a period has to set it itself, as ProposeGroup does before it asks the mapping.
    g_BerDaten.SetPeriod(date);
    const TBeitragsgruppe* pGroup = FindBeitragsgruppe(nKey);
    return pGroup ? pGroup->Text : nullptr;
}

}  // namespace

CMBGMUmstellungDlg::CMBGMUmstellungDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent,
                                       MBGMUmstellungCache* pCache, CSVGruppenMappingData* pMapping)
    : CDBDlg(pRecord, pSelection, pParent, TRUE), m_pCache(pCache), m_pMapping(pMapping)
{
    // The two check box handlers pass their member by reference, so OnCheckBox can store the new
    // state before it refills the list.
    HandleCommand(IDC_MBGM_LANDFORST, BN_CLICKED, [this] { OnCheckBox(IDC_MBGM_LANDFORST, m_bLandForst); });
    HandleCommand(IDC_MBGM_AUSGEREIHT, BN_CLICKED, [this] { OnCheckBox(IDC_MBGM_AUSGEREIHT, m_bAusgereiht); });
    HandleCommand(IDC_MBGM_KONTROLLLISTE, BN_CLICKED, [this] { EndDialogSaving(ID_MBGM_KONTROLLLISTE); });
    HandleCommand(IDC_MBGM_SPEICHERN, BN_CLICKED, [this] { OnSpeichern(); });
    HandleCommand(IDC_UMSTELLUNG_ALLE, BN_CLICKED, [this] { MarkAll(); });
    HandleCommand(IDC_UMSTELLUNG_KEINE, BN_CLICKED, [this] { MarkNone(); });
    BindResizableDialog(*this, m_resize);
}

BOOL CMBGMUmstellungDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    MarkAll();
    InitResizableDialog(*this, m_resize,
                        {{IDC_DB_SEARCH, kAnchorTopLeft, kAnchorTopRight},
                         {IDC_DB_LIST, kAnchorTopLeft, kAnchorBottomRight},
                         {IDC_UMSTELLUNG_ALLE, kAnchorTopRight, kAnchorTopRight},
                         {IDC_UMSTELLUNG_KEINE, kAnchorTopRight, kAnchorTopRight},
                         {IDC_MBGM_LANDFORST, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_MBGM_BEARBEITEN, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_MBGM_SPEICHERN, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_MBGM_KONTROLLLISTE, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_MBGM_AUSGEREIHT, kAnchorBottomRight, kAnchorBottomRight},
                         {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

// Finds the entry by the employee's key and appends a new one if there is none, so refilling the
// list updates entries instead of doubling them. The number is stored only on creation. The
// reference points into the vector and is valid only until the next append, so it must not be kept
// across another call.
MBGMUmstellungEntry& CMBGMUmstellungDlg::EntryOf(LONG nDienstnehmerNr, const std::string& nr)
{
    auto it = std::find_if(m_pCache->begin(), m_pCache->end(), [nDienstnehmerNr](const MBGMUmstellungEntry& entry) {
        return entry.DienstnehmerNr == nDienstnehmerNr;
    });
    if (it != m_pCache->end())
        return *it;
    MBGMUmstellungEntry entry;
    entry.DienstnehmerNr = nDienstnehmerNr;
    entry.Nr = nr;
    m_pCache->push_back(entry);
    return m_pCache->back();
}

// Looks up the name of the old group in the 2018 period, asks the mapping for the matching 2019
// group by that name, the levies and the branch flag, and accepts the result only if the 2019
// period knows its key. Vorschlag 0 with an empty text therefore stands for no mapping as well as
// for a mapped key without a group.
void CMBGMUmstellungDlg::ProposeGroup(MBGMUmstellungEntry& entry, const LONG anUmlagen[6])
{
    const char* pszAlt = GroupText(kAlteGruppen, entry.SVGruppe);
    if (!pszAlt)
        return;  // an unknown former group keeps the proposal it had
    entry.SVGruppeText = pszAlt;
    // Cleared before the lookup, so that a proposal from an earlier fill, for instance with the
    // other branch setting, does not remain when the mapping now finds nothing.
    entry.Vorschlag = 0;
    entry.VorschlagText.clear();
    SVGRUPPEN_MAPPING_ROW row{};
    // The mapping asks for the criteria in the order KU, LK, WF, IE, NB, SW.
    LONG kriterien[SVGRUPPEN_MAPPING_CRITERIA];
    std::copy(anUmlagen, anUmlagen + SVGRUPPEN_MAPPING_CRITERIA, kriterien);
    g_BerDaten.SetPeriod(kNeueGruppen);
    if (!m_pMapping || !m_pMapping->FindMapping(pszAlt, kriterien, m_bLandForst, row))
        return;
    const LONG nVorschlag = row.nTarifNummer;
    if (const char* pszNeu = GroupText(kNeueGruppen, nVorschlag)) {
        entry.Vorschlag = nVorschlag;
        entry.VorschlagText = pszNeu;
    }
}

BOOL CMBGMUmstellungDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup || !m_pCache)
        return TRUE;
    MBGMUmstellungEntry& entry = EntryOf(ReadLong(pLookup, "PK"), CTypePtr<CBaseText>(pLookup, "Nr").GetValue());
    entry.SVGruppe = ReadLong(pLookup, "SVGruppe");
    entry.Beschaeftigungsgruppe = ReadLong(pLookup, "Beschaeftigungsgruppe");
    // SetMBGMHinweis sets the flag again below, from the values just read.
    entry.Automatisch = FALSE;
    // Only the key 600 and keys above 20000000 get a name here. For another key, such as 500, a
    // new entry keeps an empty GruppeText, which SetMBGMHinweis treats as no group when there is
    // no proposal either.
    if (entry.Beschaeftigungsgruppe > kTarifGruppeAb || entry.Beschaeftigungsgruppe == kTarifGruppeSonder)
        if (const char* pszGruppe = GroupText(kNeueGruppen, entry.Beschaeftigungsgruppe))
            entry.GruppeText = pszGruppe;
    const LONG umlagen[6] = {ReadFlag(pLookup, "KU"), ReadFlag(pLookup, "LK"), ReadFlag(pLookup, "WF"),
                             ReadFlag(pLookup, "IE"), ReadFlag(pLookup, "NB"), ReadFlag(pLookup, "SW")};
    ProposeGroup(entry, umlagen);
    entry.UmlagenText = FormatMBGMUmlagen(umlagen);
    SetMBGMHinweis(entry);
    // Tested only after the entry is complete: a retired employee's entry is kept up to date in
    // the cache even while the empty text keeps the row out of the list.
    if (m_bAusgereiht || !ReadFlag(pLookup, "Ausgereiht"))
        text += "\t" + entry.SVGruppeText + "\t" + entry.UmlagenText + "\t" + entry.GruppeText + "\t" +
                entry.VorschlagText + "\t" + entry.Hinweis;
    else
        text.clear();
    return TRUE;
}

// The employee is the lookup record behind the form record's unnamed field 1. Null is returned
// when the field or its record is missing or the record cannot be opened, and callers have to
// expect that.
CDBData* CMBGMUmstellungDlg::GetListData(CType*)
{
    CType* pField = GetRecord()->GetUnnamedField(1);
    CDBData* pEmployee = pField ? pField->GetLookupRecord() : nullptr;
    return pEmployee && pEmployee->Open() ? pEmployee : nullptr;
}

// The edited employee's partner for the tax credit follows the change.
BOOL CMBGMUmstellungDlg::OnAfterSave()
{
    CDBData* pEmployee = GetListDataRecord();
    if (!pEmployee || !pEmployee->Edit())
        return FALSE;
    if (!AssignPartnerForAbsetzbetrag(pEmployee) || !pEmployee->Update()) {
        // Ends the edit begun above, whether the partner assignment or the update failed.
        pEmployee->CancelUpdate();
        return FALSE;
    }
    return TRUE;
}

void CMBGMUmstellungDlg::UpdateButtons()
{
    const BOOL bRow = GetRecordList().GetCurSel() != -1;
    EnableControl(IDC_MBGM_BEARBEITEN, bRow);
    EnableControl(IDC_MBGM_SPEICHERN, bRow);
}

BOOL CMBGMUmstellungDlg::EditRecordDialog()
{
    if (IsReadOnly())
        return FALSE;
    CDienstnehmerStammDlg dlg(GetListDataRecord(), this, TRUE);
    return dlg.DoModalEx() == IDOK;
}

void CMBGMUmstellungDlg::OnCheckBox(UINT nCtrlId, BOOL& bFlag)
{
    bFlag = IsDlgButtonChecked(static_cast<int>(nCtrlId)) == BST_CHECKED;
    // The refill runs FilterRecord again, which reads both flags; the new state must be stored by
    // then.
    ReloadListKeepSelection(TRUE);
    UpdateControls(FALSE);
}

void CMBGMUmstellungDlg::OnSpeichern()
{
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Die automatische mBGM-Umstellung ist ein Mittel zur Arbeitserleichterung und sollte nicht ohne "
                    "vorherige Überprüfung mittels Kontrollliste durchgeführt werden.\r\nMöchten Sie mit der "
                    "automatischen Umstellung fortfahren?") != IDYES)
        return;
    CListWrapper list = GetRecordList();
    const int nCurrent = list.GetCurSel();
    // The cache outlives a single save, so marks from an earlier one have to go before the current
    // selection is copied in.
    for (MBGMUmstellungEntry& entry : *m_pCache)
        entry.Gewaehlt = FALSE;
    if (auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST))) {
        for (int i = 0; i < pList->GetItemCount(); ++i) {
            if (!ListViewIsSelected(pList, i))
                continue;
            // The item data of a row is the employee's key, the same value that EntryOf compares.
            const LONG nr = static_cast<LONG>(pList->GetItemData(i));
            for (MBGMUmstellungEntry& entry : *m_pCache)
                if (entry.DienstnehmerNr == nr)
                    entry.Gewaehlt = TRUE;
        }
    }
    if (!ApplyMBGMBeschaeftigungsgruppen(GetRecord()->GetDatabase(), *m_pCache))
        return;
    // The query must be read again before the refill, otherwise FilterRecord would see the groups
    // from before the save. An employee who has just received the proposed group then shows
    // "ident" if the proposal is unchanged, and a second save skips the row.
    CDBData* pQuery = GetRecord()->GetFirstFieldRelation();
    if (!pQuery || !pQuery->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    if (nCurrent >= 0)
        list.SetCurSel(nCurrent);
    UpdateControls(FALSE);
}

INT_PTR RunMBGMUmstellung(CDBData* pForm, CWnd* pParent, CSVGruppenMappingData* pMapping, MBGMUmstellungCache* pCache)
{
    CDBData* pQuery = pForm ? pForm->GetFirstFieldRelation() : nullptr;
    if (!pQuery || !pQuery->Requery())
        return IDCANCEL;
    // Declared before the dialog, like the selection, because the dialog keeps pointers to both
    // and must be destroyed first.
    MBGMUmstellungCache own;
    MBGMUmstellungCache& cache = pCache ? *pCache : own;
    CNrSelection selection;
    CMBGMUmstellungDlg dlg(pForm, &selection, pParent, &cache, pMapping);
    const INT_PTR result = dlg.DoModalEx();
    // The check list prints from the entries; any other end empties them.
    if (result != ID_MBGM_KONTROLLLISTE)
        cache.clear();
    return result;
}
