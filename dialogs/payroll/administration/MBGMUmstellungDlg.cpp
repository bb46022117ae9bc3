#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"

#include "calc/BerDaten.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "forms/SVGruppenMappingData.h"
#include "forms/SharedHandlers.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"

#include <algorithm>

namespace {

constexpr UINT kMBGMUmstellungSuche = 1721;
constexpr UINT kMBGMUmstellungListe = 1040;
constexpr UINT kMBGMUmstellungAlle = 1987;
constexpr UINT kMBGMUmstellungKeine = 1988;
constexpr UINT kLandForst = 4221;
constexpr UINT kBearbeiten = 1128;
constexpr UINT kSpeichern = 2358;
constexpr UINT kKontrollliste = 4199;
constexpr UINT kAusgereiht = 1715;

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
    g_BerDaten.SetPeriod(date);
    const TBeitragsgruppe* pGroup = FindBeitragsgruppe(nKey);
    return pGroup ? pGroup->Text : nullptr;
}

}  // namespace

CMBGMUmstellungDlg::CMBGMUmstellungDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent,
                                       MBGMUmstellungCache* pCache, CSVGruppenMappingData* pMapping)
    : CDBDlg(pRecord, pSelection, pParent, TRUE), m_pCache(pCache), m_pMapping(pMapping)
{
    HandleCommand(kLandForst, BN_CLICKED, [this] { OnCheckBox(kLandForst, m_bLandForst); });
    HandleCommand(kAusgereiht, BN_CLICKED, [this] { OnCheckBox(kAusgereiht, m_bAusgereiht); });
    HandleCommand(kKontrollliste, BN_CLICKED, [this] { EndDialogSaving(ID_MBGM_KONTROLLLISTE); });
    HandleCommand(kSpeichern, BN_CLICKED, [this] { OnSpeichern(); });
    HandleCommand(kMBGMUmstellungAlle, BN_CLICKED, [this] { MarkAll(); });
    HandleCommand(kMBGMUmstellungKeine, BN_CLICKED, [this] { MarkNone(); });
    BindResizableDialog(*this, m_resize);
}

BOOL CMBGMUmstellungDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    MarkAll();
    InitResizableDialog(*this, m_resize,
                        {{kMBGMUmstellungSuche, kAnchorTopLeft, kAnchorTopRight},
                         {kMBGMUmstellungListe, kAnchorTopLeft, kAnchorBottomRight},
                         {kMBGMUmstellungAlle, kAnchorTopRight, kAnchorTopRight},
                         {kMBGMUmstellungKeine, kAnchorTopRight, kAnchorTopRight},
                         {kLandForst, kAnchorBottomRight, kAnchorBottomRight},
                         {kBearbeiten, kAnchorBottomRight, kAnchorBottomRight},
                         {kSpeichern, kAnchorBottomRight, kAnchorBottomRight},
                         {kKontrollliste, kAnchorBottomRight, kAnchorBottomRight},
                         {kAusgereiht, kAnchorBottomRight, kAnchorBottomRight},
                         {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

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

void CMBGMUmstellungDlg::ProposeGroup(MBGMUmstellungEntry& entry, const LONG anUmlagen[6])
{
    const char* pszAlt = GroupText(kAlteGruppen, entry.SVGruppe);
    if (!pszAlt)
        return;  // an unknown former group keeps the proposal it had
    entry.SVGruppeText = pszAlt;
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
    entry.Automatisch = FALSE;
    if (entry.Beschaeftigungsgruppe > kTarifGruppeAb || entry.Beschaeftigungsgruppe == kTarifGruppeSonder)
        if (const char* pszGruppe = GroupText(kNeueGruppen, entry.Beschaeftigungsgruppe))
            entry.GruppeText = pszGruppe;
    const LONG umlagen[6] = {ReadFlag(pLookup, "KU"), ReadFlag(pLookup, "LK"), ReadFlag(pLookup, "WF"),
                             ReadFlag(pLookup, "IE"), ReadFlag(pLookup, "NB"), ReadFlag(pLookup, "SW")};
    ProposeGroup(entry, umlagen);
    entry.UmlagenText = FormatMBGMUmlagen(umlagen);
    SetMBGMHinweis(entry);
    if (m_bAusgereiht || !ReadFlag(pLookup, "Ausgereiht"))
        text += "\t" + entry.SVGruppeText + "\t" + entry.UmlagenText + "\t" + entry.GruppeText + "\t" +
                entry.VorschlagText + "\t" + entry.Hinweis;
    else
        text.clear();
    return TRUE;
}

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
        pEmployee->CancelUpdate();
        return FALSE;
    }
    return TRUE;
}

void CMBGMUmstellungDlg::UpdateButtons()
{
    const BOOL bRow = GetRecordList().GetCurSel() != -1;
    EnableControl(kBearbeiten, bRow);
    EnableControl(kSpeichern, bRow);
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
    for (MBGMUmstellungEntry& entry : *m_pCache)
        entry.Gewaehlt = FALSE;
    if (auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(kMBGMUmstellungListe))) {
        for (int i = 0; i < pList->GetItemCount(); ++i) {
            if (!ListViewIsSelected(pList, i))
                continue;
            const LONG nr = static_cast<LONG>(pList->GetItemData(i));
            for (MBGMUmstellungEntry& entry : *m_pCache)
                if (entry.DienstnehmerNr == nr)
                    entry.Gewaehlt = TRUE;
        }
    }
    if (!ApplyMBGMBeschaeftigungsgruppen(GetRecord()->GetDatabase(), *m_pCache))
        return;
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
