/*
 * Keeps the employment kind, the contribution groups, the levies and the pension boxes of one row
 * consistent while the clerk changes them. A change runs in a fixed direction: the control is read
 * into the record, the employment kind decides what is allowed, the group lists are refilled, and
 * the chosen group then sets the levies and the settlement group. The pension boxes come last
 * because they depend on the results of the earlier steps. Two flags steer this: one holds back
 * the pension step during opening, the other stops the employment-kind rules while social
 * insurance is switched off.
 */
#include "dialogs/payroll/info/InfoAbrechnungSVDlg.h"

#include "calc/BerDaten.h"
#include "calc/BerDatenListen.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/info/InfoIds.h"
#include "forms/ListWrapper.h"
#include "values/CalcError.h"
#include "values/ComboData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// The 26 controls that "SV deaktivieren" disables.
const UINT kInfoAbrechnungSVSVControls[] = {
    IDC_IA_DIENSTVERH,
    IDC_IA_SZANSPRUCH,
    IDC_IA_ARBEITER,
    IDC_IA_ANGESTELLTER,
    IDC_IA_LEHRLING_KEIN,
    IDC_IA_LEHRLING_1,
    IDC_IA_LEHRLING_2,
    IDC_IA_LEHRLING_3,
    IDC_IA_LEHRLING_LETZTES,
    IDC_IA_LEHRLING_AB2016,
    IDC_IA_GRUPPE,
    IDC_IA_GESCHAEFTSFUEHRER,
    IDC_IA_BONUS,
    IDC_IA_MVPFLICHTIG,
    IDC_IA_PVHALB,
    IDC_IA_AVENTFALL,
    IDC_IA_KURZVEREINBART,
    IDC_IA_PVENTFALLDNA,
    IDC_IA_AK,
    IDC_IA_WF,
    IDC_IA_LK,
    IDC_IA_SW,
    IDC_IA_IE,
    IDC_IA_NB,
    IDC_IA_AKU,
    IDC_IA_WFF,
};

// The levy boxes in the order of the exemptions of a contribution group.
const UINT kInfoAbrechnungSVUmlagen[] = {IDC_IA_AK, IDC_IA_WF, IDC_IA_LK, IDC_IA_SW, IDC_IA_IE, IDC_IA_NB};

// Index of the last button in the apprenticeship group, counted from 0 at the "none" button, and
// so the value "Lehrling" holds when that button is chosen.
constexpr BYTE kLehrlingAb2016 = 5;

// The properties of an employment kind in a month; what an unknown kind
// (or a failed read) gives: both worker and salaried, nothing allowed.
struct TDVAInfo {
    // 0 permits only worker, 1 only salaried; with another value both buttons stay enabled and the
    // clerk's choice is kept.
    std::int32_t nArt = 2;
    std::int32_t bLehrling = 0;
    std::int32_t bLehrling2016 = 0;
    std::int32_t bBonus = 0;
    std::int32_t bPauschaliert = 0;
    std::int32_t bGeschaeftsfuehrer = 0;
    std::int32_t bUmlagen = 0;
    std::int32_t bFrei = 0;
};

TDVAInfo DVAInfo(LONG nDienstverh, const CDateTime& month, LONG nLehrling)
{
    TDVAInfo info;
    try {
        GetDVAInfo(nDienstverh, month, nLehrling != 0, info.nArt, info.bLehrling, info.bLehrling2016, info.bBonus,
                   info.bPauschaliert, info.bGeschaeftsfuehrer, info.bUmlagen, info.bFrei);
    } catch (const CCalcError&) {
        // The lookup fills the fields one by one through references, so a failure could leave a
        // mixture; the reset guarantees the complete set of defaults.
        info = TDVAInfo{};
    }
    return info;
}

}  // namespace

CInfoAbrechnungSVDlg::CInfoAbrechnungSVDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period)
    : CDienstnehmerPageDlg(pRecord, pOwner), m_period(period)
{
    // Each handler reads its control (of a radio group: the group) first.
    auto bind = [this](UINT nCtrlId, UINT nCode, auto action, UINT nRead = 0) {
        // An nRead of 0 means that the control itself is read. For a radio button the caller
        // passes the first button of the group, which stands for the whole group.
        HandleCommand(nCtrlId, nCode, [this, nRead = nRead ? nRead : nCtrlId, action] {
            if (Read(nRead))
                action();
        });
    };
    bind(IDC_IA_DIENSTVERH, CBN_SELCHANGE, [this] {
        // The order matters: the kind may untick the bonus or reset the apprenticeship, both of
        // which select the groups offered, and the levies can only follow once a group is settled.
        UpdateDVAControls();
        FillSVGruppen();
        ApplySVGruppe();
    });
    // The empty action is enough, because the wrapper already reads the control into its field.
    bind(IDC_IA_SZANSPRUCH, BN_CLICKED, [] {});
    for (UINT id = IDC_IA_ARBEITER; id <= IDC_IA_ANGESTELLTER_LETZT; ++id)
        bind(
            id, BN_CLICKED,
            [this] {
                FillSVGruppen();
                ApplySVGruppe();
            },
            IDC_IA_ARBEITER);
    for (UINT id = IDC_IA_LEHRLING_KEIN; id <= IDC_IA_LEHRLING_AB2016; ++id)
        bind(
            id, BN_CLICKED,
            [this] {
                UpdateDVAControls();
                FillSVGruppen();
                ApplySVGruppe();
            },
            IDC_IA_LEHRLING_KEIN);
    bind(IDC_IA_GRUPPE, CBN_SELCHANGE, [this] { ApplySVGruppe(); });
    bind(IDC_IA_BONUS, BN_CLICKED, [this] { FillSVGruppen(); });
    bind(IDC_IA_PAUSCHALIERTE_DGA, BN_CLICKED, [this] { ApplySVGruppe(); });
    bind(IDC_IA_AVENTFALL, BN_CLICKED, [this] {
        UpdateDVAControls();
        FillSVGruppen();
        ApplySVGruppe();
    });
    bind(IDC_IA_PVHALB, BN_CLICKED, [this] { OnPVRueckverrechnung(); });
    bind(IDC_IA_PVENTFALLDNA, BN_CLICKED, [this] { OnPVEntfallDNA(); });
    // Bound without the wrapper, since these four handlers read their own control and are also
    // called directly by other methods.
    HandleCommand(IDC_IA_AK, BN_CLICKED, [this] { OnAK(); });
    HandleCommand(IDC_IA_AKU, BN_CLICKED, [this] { OnAerzteKU(); });
    HandleCommand(IDC_IA_WFF, BN_CLICKED, [this] { OnWohlfahrtfonds(); });
    HandleCommand(IDC_IA_KEINESV, BN_CLICKED, [this] { OnKeineSV(); });
}

BOOL CInfoAbrechnungSVDlg::InitDialog()
{
    if (!CDienstnehmerPageDlg::InitDialog())
        return FALSE;
    // OnKeineSV reaches UpdateDVAControls, which would otherwise update the pension boxes before
    // the group list is filled. That could untick a box on the strength of a group that
    // FillSVGruppen still replaces, so the update runs once, at the end.
    m_bNoPVUpdate = TRUE;
    FillDienstverh();
    OnKeineSV();
    FillSVGruppen();
    UpdatePVControls();
    m_bNoPVUpdate = FALSE;
    return TRUE;
}

BOOL CInfoAbrechnungSVDlg::IsKU()
{
    return Value("KU") != 0;
}
BOOL CInfoAbrechnungSVDlg::IsIE()
{
    return Value("IE") != 0;
}
BOOL CInfoAbrechnungSVDlg::IsAKU()
{
    return Value("AKU") != 0;
}
BOOL CInfoAbrechnungSVDlg::IsWFF()
{
    return Value("WFF") != 0;
}

void CInfoAbrechnungSVDlg::OnPVRueckverrechnung()
{
    // The two pension boxes exclude each other. Ticking this one clears the other in the record
    // and on the screen; unticking it leaves the other as it is.
    if (Value("PVRueckverrechnung")) {
        CTypePtr<CBool>(GetRecord(), "PVEntfallDNA") = FALSE;
        UpdateControl(FALSE, IDC_IA_PVENTFALLDNA);
    }
}

void CInfoAbrechnungSVDlg::OnPVEntfallDNA()
{
    // Counterpart of OnPVRueckverrechnung, with the roles of the two boxes exchanged.
    if (Value("PVEntfallDNA")) {
        CTypePtr<CBool>(GetRecord(), "PVRueckverrechnung") = FALSE;
        UpdateControl(FALSE, IDC_IA_PVHALB);
    }
}

// ---- the employment kind and its groups ------------------------------------------------

void CInfoAbrechnungSVDlg::FillDienstverh()
{
    CListWrapper list(GetDlgItem(IDC_IA_DIENSTVERH), CTRL_COMBOBOX);
    if (!list.GetControl())
        return;
    list.ResetContent();
    CDVA kinds(m_period, 1);
    LONG nKey = 0;
    for (const char* pszText = kinds.GetFirst(nKey); pszText; pszText = kinds.GetNext(nKey))
        list.AddItem(pszText, nKey);
    const int nRow = list.FindItemData(Value("Dienstverh"));
    // An empty list gets no selection, and a key that is not offered in this month falls back to
    // the first row. Only the list changes here; the record follows when the control is next read.
    list.SetCurSel(list.GetCount() == 0 ? -1 : nRow < 0 ? 0 : nRow);
}

void CInfoAbrechnungSVDlg::FillSVGruppen()
{
    const BOOL bVerr = !m_strVerrGruppeField.empty();
    CListWrapper gruppe(GetDlgItem(IDC_IA_GRUPPE), CTRL_COMBOBOX);
    CListWrapper verr(GetDlgItem(IDC_IA_VERRGRUPPE), CTRL_COMBOBOX);
    gruppe.ResetContent();
    if (bVerr)
        verr.ResetContent();
    // The choice of groups depends on these fields, so they are brought up to date first. As the
    // lists are already cleared, a failed read leaves them empty rather than showing groups of the
    // previous choice.
    for (UINT id : {IDC_IA_DIENSTVERH, IDC_IA_ARBEITER, IDC_IA_LEHRLING_KEIN, IDC_IA_BONUS, IDC_IA_AVENTFALL})
        if (!Read(id))
            return;
    const std::pair<CListWrapper*, const std::string*> combos[] = {{&gruppe, &m_strGruppeField},
                                                                   {&verr, &m_strVerrGruppeField}};
    // Variant 0 fills the employee's group, variant 1 the settlement group; the second pass is
    // dropped when no field is named for it.
    for (int nVariante = 0; nVariante < (bVerr ? 2 : 1); ++nVariante) {
        CListWrapper& list = *combos[nVariante].first;
        const char* pszFeld = combos[nVariante].second->c_str();
        CSVGruppe groups(m_period, FALSE, nVariante, Value("Dienstverh"), Value("Angestellter"), Value("Lehrling"),
                         Value("SVBonus"), FALSE);
        LONG nKey = 0;
        for (const char* pszText = groups.GetFirst(nKey); pszText; pszText = groups.GetNext(nKey))
            list.AddItem(pszText, nKey);
        const int nRow = list.FindItemData(Value(pszFeld));
        // A group that is still offered stays selected. Otherwise the first entry is selected and
        // also written to the record, so that list and record agree; with an empty list the field
        // keeps its old key.
        if (nRow >= 0) {
            list.SetCurSel(nRow);
        } else if (list.GetCount() > 0) {
            list.SetCurSel(0);
            CTypePtr<CKey>(GetRecord(), pszFeld) = list.GetItemData(0);
        }
    }
}

void CInfoAbrechnungSVDlg::ApplySVGruppe()
{
    if (!Read(IDC_IA_GRUPPE) || !Read(IDC_IA_PAUSCHALIERTE_DGA))
        return;
    const CTypePtr<CKey> gruppe(GetRecord(), m_strGruppeField.c_str());
    // One flag for each levy box, in the order of kInfoAbrechnungSVUmlagen, which must match the
    // order of the arguments below. Without a group, or with group 0, they stay 0 and all six
    // boxes are unticked.
    std::int32_t flags[std::size(kInfoAbrechnungSVUmlagen)] = {};
    if (!gruppe.IsEmpty() && gruppe.GetValue() != 0) {
        try {
            GetBeitragsgruppeBefreiungen(m_period, Value("Dienstverh"), Value("Angestellter"), Value("Lehrling") != 0,
                                         gruppe.GetValue(), flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
        } catch (const CCalcError&) {
            // Discards flags that may have been set before the lookup failed.
            std::fill(std::begin(flags), std::end(flags), 0);
        }
    }
    for (size_t i = 0; i < std::size(kInfoAbrechnungSVUmlagen); ++i)
        Tick(kInfoAbrechnungSVUmlagen[i], flags[i] != 0);
    // The ticks above changed the controls; OnAK reads the first one back and lets the dependent
    // boxes follow.
    OnAK();
    // UpdatePVControls below asks IsIE, which looks at the record and not at the box.
    Read(IDC_IA_IE);
    if (!m_strVerrGruppeField.empty()) {
        const TBeitragsgruppe* pEntry = nullptr;
        try {
            pEntry = GetBeitragsgruppeEntryAt(gruppe.GetValue(), Value("DienstnehmerPauschalierteDGA") != 0, m_period);
        } catch (const CCalcError&) {
            pEntry = nullptr;
        }
        // Without an entry for this month the settlement group is simply the employee's own group.
        CTypePtr<CKey>(GetRecord(), m_strVerrGruppeField.c_str()) = pEntry ? pEntry->Key : gruppe.GetValue();
        UpdateControl(FALSE, IDC_IA_VERRGRUPPE);
    }
    UpdatePVControls();
}

// ---- what the employment kind allows ---------------------------------------------------------

void CInfoAbrechnungSVDlg::UpdateDVAControls()
{
    // The enabling below would switch controls back on that OnKeineSV has just disabled.
    if (m_bSVDeaktiviert)
        return;
    // If one of the reads fails, the defaults remain: both worker and salaried can be chosen and
    // the optional properties are off.
    TDVAInfo info;
    if (Read(IDC_IA_DIENSTVERH) && Read(IDC_IA_LEHRLING_KEIN))
        info = DVAInfo(Value("Dienstverh"), m_period, Value("Lehrling"));
    // Worker or salaried.
    if (info.nArt == 0 || info.nArt == 1)
        CheckRadioIndex(IDC_IA_ARBEITER, IDC_IA_ANGESTELLTER, static_cast<BYTE>(info.nArt));
    EnableControl(IDC_IA_ARBEITER, info.nArt != 1);
    EnableControl(IDC_IA_ANGESTELLTER, info.nArt != 0);
    // Apprenticeship: the years up to 2020, the start from 2016 after it.
    if (!info.bLehrling || (!info.bLehrling2016 && Value("Lehrling") == kLehrlingAb2016))
        CheckRadioIndex(IDC_IA_LEHRLING_KEIN, IDC_IA_LEHRLING_AB2016, 0);
    // When only the years are allowed, a stored 5 has just been reset to 0, since its button is
    // about to be disabled.
    EnableControl(IDC_IA_LEHRLING_KEIN, info.bLehrling || info.bLehrling2016);
    for (UINT id = IDC_IA_LEHRLING_1; id <= IDC_IA_LEHRLING_LETZTES; ++id)
        EnableControl(id, info.bLehrling && m_period.m_nYear < 2021);
    EnableControl(IDC_IA_LEHRLING_AB2016, info.bLehrling2016);
    // Bonus, flat-rate employer levy, managing director.
    const std::pair<UINT, std::int32_t> properties[] = {{IDC_IA_BONUS, info.bBonus},
                                                        {IDC_IA_PAUSCHALIERTE_DGA, info.bPauschaliert},
                                                        {IDC_IA_GESCHAEFTSFUEHRER, info.bGeschaeftsfuehrer}};
    for (const auto& [id, bAllowed] : properties) {
        // Unticked as well as disabled, so that no tick remains which the clerk could not remove.
        if (!bAllowed)
            Tick(id, FALSE);
        EnableControl(id, bAllowed != 0);
    }
    // The levies.
    for (UINT id = IDC_IA_AK; id <= IDC_IA_AKU; ++id) {
        if (!info.bUmlagen)
            Tick(id, FALSE);
        EnableControl(id, info.bUmlagen != 0);
    }
    // The loop enabled the levy boxes as one block; OnAK now restores the mutual exclusion between
    // them.
    OnAK();
    if (!m_bNoPVUpdate)
        UpdatePVControls();
}

void CInfoAbrechnungSVDlg::UpdatePVControls()
{
    CDBData* r = GetRecord();
    CDateTime monat = CTypePtr<CSDate>(r, "Monat").GetValue();
    if (monat.IsEmpty())
        monat = m_period;
    CDateTime geburt = CTypePtr<CSDate>(r, "Geburtsdatum").GetValue();
    // Without a birth date an age of 30 years is assumed: 360 months before June 2024 is June
    // 1994.
    if (geburt.IsEmpty()) {
        geburt = monat;
        geburt.SubtractMonths(360);
    }
    const LONG nGruppe = Value(m_strGruppeField.c_str());
    BOOL bPVHalb = FALSE;
    try {
        // The group lookups below are given no month, so the period of the shared tables has to be
        // set before them.
        g_BerDaten.SetPeriod(monat);
        const LONG nCode = GetAeltereDNCode(monat, geburt, Value("SVBonus") != 0, IsIE(), Value("AVEntfall") != 0);
        // Before 2019 the age code must bring the share to 0. From 2019 on it is enough that the
        // share with the code differs from the share with code 0.
        const BOOL bAnteil = monat.m_nYear < 2019
                                 ? GetBeitragsgruppeAVPart(nGruppe, nCode) == 0
                                 : GetBeitragsgruppeAVPart(nGruppe, 0) != GetBeitragsgruppeAVPart(nGruppe, nCode);
        // Apprentices and employment kinds with bit 0x80 set are excluded, whatever the share
        // says.
        bPVHalb = Value("Lehrling") == 0 && (Value("Dienstverh") & 0x80) == 0 && bAnteil &&
                  GetBeitragsgruppeValue20(nGruppe) != 0;
    } catch (const CCalcError&) {
        bPVHalb = FALSE;
    }
    // The second box needs everything the first one needs and a month in 2024 or 2025; for January
    // 2026 it is unticked and disabled.
    const BOOL bEntfallDNA = bPVHalb && monat.m_nYear >= 2024 && monat.m_nYear <= 2025;
    for (const auto& [id, bEnable] :
         {std::pair<UINT, BOOL>{IDC_IA_PVHALB, bPVHalb}, {IDC_IA_PVENTFALLDNA, bEntfallDNA}}) {
        if (!bEnable)
            Tick(id, FALSE);
        EnableControl(id, bEnable);
    }
}

// ---- the levies ------------------------------------------------------------------------------------

void CInfoAbrechnungSVDlg::OnAK()
{
    if (!Read(IDC_IA_AK))
        return;
    // The two levies exclude each other. While this one is ticked, the other is disabled and
    // cleared, and OnAerzteKU then carries the result on to the fields that depend on it.
    EnableControl(IDC_IA_AKU, !IsKU());
    if (IsKU())
        Tick(IDC_IA_AKU, FALSE);
    OnAerzteKU();
}

void CInfoAbrechnungSVDlg::OnAerzteKU()
{
    if (!Read(IDC_IA_AKU))
        return;
    const BOOL bAKU = IsAKU();
    for (UINT id : {IDC_IA_AKU_MIN, IDC_IA_AKU_MAX, IDC_IA_AKU_PROZENT, IDC_IA_WFF})
        EnableControl(id, bAKU);
    // The welfare fund is available only together with this levy, so its tick goes too, and
    // OnWohlfahrtfonds then disables its limits and percentage.
    if (!bAKU)
        Tick(IDC_IA_WFF, FALSE);
    OnWohlfahrtfonds();
    // The reverse direction of the exclusion: the first levy is open only if the employment kind
    // has levies at all and this one is not ticked.
    const BOOL bAK = DVAInfo(Value("Dienstverh"), m_period, Value("Lehrling")).bUmlagen && !bAKU;
    EnableControl(IDC_IA_AK, bAK);
    if (!bAK) {
        Tick(IDC_IA_AK, FALSE);
        // Reads the cleared box back, so that the record does not keep the levy.
        Read(IDC_IA_AK);
    }
}

void CInfoAbrechnungSVDlg::OnWohlfahrtfonds()
{
    if (!Read(IDC_IA_WFF))
        return;
    for (UINT id : {IDC_IA_WFF_MIN, IDC_IA_WFF_MAX, IDC_IA_WFF_PROZENT})
        EnableControl(id, IsWFF());
}

void CInfoAbrechnungSVDlg::OnKeineSV()
{
    if (!Read(IDC_IA_KEINESV))
        return;
    const BOOL bKeineSV = Value("KeineSV") != 0;
    // Switching insurance on again enables the whole list first, including controls the employment
    // kind forbids; UpdateDVAControls then narrows it.
    for (UINT id : kInfoAbrechnungSVSVControls)
        EnableControl(id, !bKeineSV);
    // Must be set before the call below, which returns at once while the flag is TRUE and so
    // leaves the controls disabled.
    m_bSVDeaktiviert = bKeineSV;
    UpdateDVAControls();
}
