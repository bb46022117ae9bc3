/*
 * Keeps the insurer, employment kind, apprenticeship, contribution group and levy controls
 * consistent with each other and with the statutory data. A change runs down a fixed chain: the
 * account gives the fund type, the fund type the kinds, the kind its properties and groups, and
 * the group the ticked levies. Each step reads the record, so a control has to be transferred with
 * UpdateControl(TRUE, ...) before the steps that depend on it. The steps share m_referenceDate,
 * m_nKassaTyp and m_groupColumn, and OnAK, OnAKU and OnWFF finish the chain for the levy boxes.
 */
#include "dialogs/master/employee/DienstnehmerSVDlg.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/BerDatenListen.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerAbgabenDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/ComboLists.h"
#include "forms/ListWrapper.h"
#include "payroll/Spalten.h"
#include "platform/ui/ComboBox.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <cstring>
#include <iterator>

namespace {

constexpr WORD IDD_ABR_GRUNDLAGEN_KASSE = 143;
// The value of the Lehrling column for the start from 2016; UpdateSVControls resets it where the
// employment kind does not allow that start.
constexpr BYTE kLehrlingAb2016 = 5;

// The properties of an employment kind at a date, in the order the
// statutory data give them.
struct CDVAInfo {
    // The default 2 forces neither radio button and leaves both enabled, which is also the state
    // of a page without an account.
    std::int32_t nArt = 2;  // 0 workers only, 1 salaried only, 2 both
    std::int32_t bLehrling = 0;
    std::int32_t bLehrling2016 = 0;
    std::int32_t bBonus = 0;
    std::int32_t bPauschaliert = 0;
    std::int32_t bGeschaeftsfuehrer = 0;
    std::int32_t bUmlagen = 0;
    std::int32_t bFrei = 0;
};

// For an apprentice the bonus and managing director flags are cleared whatever the statutory data
// return. With Lehrling = 3, for example, UpdateSVControls unticks and disables both boxes.
CDVAInfo QueryDVAInfo(LONG nKind, const CDateTime& date, LONG nLehrling)
{
    CDVAInfo info;
    GetDVAInfo(nKind, date, nLehrling != 0, info.nArt, info.bLehrling, info.bLehrling2016, info.bBonus,
               info.bPauschaliert, info.bGeschaeftsfuehrer, info.bUmlagen, info.bFrei);
    if (nLehrling != 0)
        info.bBonus = info.bGeschaeftsfuehrer = 0;
    return info;
}

}  // namespace

CDienstnehmerSVDlg::CDienstnehmerSVDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& referenceDate, BOOL bMBGM)
    : CDienstnehmerPageDlg(pRecord, pOwner), m_referenceDate(referenceDate), m_bMBGM(bMBGM)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    // The conditional operator binds last, so conversion mode or a period from 2019 is enough on
    // its own to select Beschaeftigungsgruppe. The other methods compare or look up this column
    // name, so it must be set before any of them runs.
    m_groupColumn = bMBGM || (pApp && pApp->IsPeriodFrom2019()) ? "Beschaeftigungsgruppe" : "SVGruppe";
    HandleCommand(IDC_DN_KASSADGKONTO, CBN_SELCHANGE, [this] { OnSelchangeKrankenkasse(); });
    HandleCommand(IDC_DN_DIENSTVERH, CBN_SELCHANGE, [this] { OnSelchangeDienstverh(); });
    // The groups on offer depend on worker or salaried, so the list is rebuilt first and the
    // levies are then derived from the group selected in it.
    HandleCommandRange(IDC_DN_ARBEITER, IDC_DN_ANGESTELLTER_LAST, [this](UINT) {
        FillSVGruppeCombos();
        DeriveBeschaeftigungsgruppe();
    });
    // UpdateSVControls comes first because it can reset the apprenticeship and untick the bonus,
    // and both are filter values for the group list.
    HandleCommandRange(IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_AB2016, [this](UINT) {
        UpdateSVControls();
        FillSVGruppeCombos();
        DeriveBeschaeftigungsgruppe();
        UpdateUBahnSt();
    });
    HandleCommand(IDC_DN_SVGRUPPE, CBN_SELCHANGE, [this] { DeriveBeschaeftigungsgruppe(); });
    HandleCommand(IDC_DN_BESCHAEFTIGUNGSGRUPPE, CBN_SELCHANGE, [this] { DeriveBeschaeftigungsgruppe(); });
    HandleCommand(IDC_DN_PAUSCHALIERTE_DGA, BN_CLICKED, [this] { DeriveBeschaeftigungsgruppe(); });
    HandleCommand(IDC_DN_BONUS, BN_CLICKED, [this] { FillSVGruppeCombos(); });
    HandleCommand(IDC_DN_PVHALB, BN_CLICKED, [this] { OnPVHalb(); });
    HandleCommand(IDC_DN_PVENTFALLDNA, BN_CLICKED, [this] { OnPVEntfallDNA(); });
    HandleCommand(IDC_DN_AK, BN_CLICKED, [this] { OnAK(); });
    HandleCommand(IDC_DN_AKU, BN_CLICKED, [this] { OnAKU(); });
    HandleCommand(IDC_DN_WFF, BN_CLICKED, [this] { OnWFF(); });
}

// ---- start and the insurer list -------------------------------------------------------------

BOOL CDienstnehmerSVDlg::InitDialog()
{
    CSchwerarbeitTaetigkeiten().FillComboBox(this, "SchwerarbeitTaetigkeit");
    // The combo of the group column not in use stays hidden, and its label
    // with it.
    const UINT nHidden = m_groupColumn == "Beschaeftigungsgruppe" ? IDC_DN_SVGRUPPE : IDC_DN_BESCHAEFTIGUNGSGRUPPE;
    if (CWnd* pCombo = GetDlgItem(static_cast<int>(nHidden))) {
        pCombo->ShowWindow(SW_HIDE);
        // The label is taken to be the window just before the combo in the Z-order. The class
        // check keeps another control from being hidden when no static text stands there.
        if (CWnd* pLabel = pCombo->GetWindow(GW_HWNDPREV); pLabel && pLabel->GetClassName() == "Static")
            pLabel->ShowWindow(SW_HIDE);
    }
    return CDienstnehmerPageDlg::InitDialog();
}

BOOL CDienstnehmerSVDlg::IsRecordShown(CDBData* pLookup)
{
    // Every account is offered, whatever filter another list left on it.
    return pLookup ? pLookup->ClearFilter(FALSE) : TRUE;
}

// Returns TRUE in every case; an account is held back by clearing its text, not by the return
// value. Lookups other than the insurer accounts pass with their text unchanged.
BOOL CDienstnehmerSVDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup || pLookup->GetTableId() != DBID_KASSADGKONTO)
        return TRUE;
    CDBData fund(DBID_KASSA, pLookup->GetDatabase());
    if (CTypePtr<CKey>(pLookup, "KassaNr").IsEmpty() || !fund.SeekKey(CTypePtr<CKey>(pLookup, "KassaNr"))) {
        text.clear();  // an account whose fund is gone is not offered
        return TRUE;
    }
    std::string fundText;
    fund.GetDisplayText(fundText, TRUE, FALSE);
    const BOOL bRetired = CTypePtr<CBool>(pLookup, "ausgereiht").GetValue() ||
                          CTypePtr<CBool>(&fund, "ausgereiht").GetValue();
    // A retired account and an account of a retired fund get the same "~" prefix, and a tab
    // separates account and fund. Account "A" of retired fund "B" becomes "~A", a tab and "B".
    text = std::string(bRetired ? "~" : "") + CTypePtr<CBaseText>(pLookup, "Bezeichnung").GetValue() + "\t" + fundText;
    return TRUE;
}

// ---- helpers --------------------------------------------------------------------------------

BOOL CDienstnehmerSVDlg::HasAccount()
{
    return !FindSpalte(GetRecord(), "KassaDGKontoNr")->IsEmpty();
}

// Can differ from m_referenceDate: on an employee record the application's period decides, and the
// reference date serves only when there is no application object. The kinds and groups themselves
// are still looked up at m_referenceDate.
CDateTime CDienstnehmerSVDlg::GetRuleMonth()
{
    if (IsPayrollRecord())
        return CTypePtr<CSDate>(GetRecord(), "Monat");
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : m_referenceDate;
}

// Queries the kind again on each call, using the record's values. A kind or apprenticeship just
// changed on screen counts only after its control has been transferred.
BOOL CDienstnehmerSVDlg::IsLevyAllowed()
{
    return HasAccount() && QueryDVAInfo(Value("Dienstverh"), m_referenceDate, Value("Lehrling")).bUmlagen;
}

// With three rows, an unknown key and fallback 1, row 1 is selected; with a single row the
// fallback is out of range and row 0 is taken; an empty list gets -1. Only the combo changes here,
// and the record takes the selection at the next transfer.
void CDienstnehmerSVDlg::SelectKey(UINT nCtrlId, LONG nKey, int nFallbackRow)
{
    CListWrapper list(GetDlgItem(static_cast<int>(nCtrlId)), CTRL_COMBOBOX);
    int nRow = list.FindItemData(nKey);
    if (nRow < 0)
        nRow = nFallbackRow < list.GetCount() ? nFallbackRow : 0;
    list.SetCurSel(list.GetCount() > 0 ? nRow : -1);
}

// ---- hooks ----------------------------------------------------------------------------------

void CDienstnehmerSVDlg::OnPVHalb()
{
    if (!UpdateControl(TRUE, IDC_DN_PVHALB))
        return;
    // This box and PVEntfallDNA exclude each other, and the one ticked last wins. The other is
    // cleared in the record and then shown; unticking this one leaves the other as it is.
    if (Value("PVRueckverrechnung")) {
        CTypePtr<CBool>(GetRecord(), "PVEntfallDNA") = FALSE;
        UpdateControl(FALSE, IDC_DN_PVENTFALLDNA);
    }
}

void CDienstnehmerSVDlg::OnPVEntfallDNA()
{
    if (!UpdateControl(TRUE, IDC_DN_PVENTFALLDNA))
        return;
    if (Value("PVEntfallDNA")) {
        CTypePtr<CBool>(GetRecord(), "PVRueckverrechnung") = FALSE;
        UpdateControl(FALSE, IDC_DN_PVHALB);
    }
}

// Locking also unticks IDC_DN_MVPFLICHTIG, but unlocking does not tick it again;
// OnSelchangeKrankenkasse does that for a first account.
void CDienstnehmerSVDlg::EnableInsurerControls(BOOL bEnable)
{
    for (UINT id : std::initializer_list<UINT>{IDC_DN_DIENSTVERH, IDC_DN_SVGRUPPE, IDC_DN_BESCHAEFTIGUNGSGRUPPE})
        EnableControl(id, bEnable);
    if (!bEnable)
        Tick(IDC_DN_MVPFLICHTIG, FALSE);
}

// Follows the record's account to its fund. m_nKassaTyp is written only when both are found, so
// after a failure it still holds the earlier type.
BOOL CDienstnehmerSVDlg::LoadKassaTyp()
{
    CDBDatabase* pDatabase = GetRecord()->GetDatabase();
    CDBData account(DBID_KASSADGKONTO, pDatabase);
    CDBData fund(DBID_KASSA, pDatabase);
    if (!account.SeekKey(CTypePtr<CKey>(GetRecord(), "KassaDGKontoNr")) ||
        CTypePtr<CKey>(&account, "KassaNr").IsEmpty() || !fund.SeekKey(CTypePtr<CKey>(&account, "KassaNr")))
        return FALSE;
    m_nKassaTyp = CTypePtr<CByte>(&fund, "KassaTyp").GetValue();
    return TRUE;
}

BOOL CDienstnehmerSVDlg::GetKU()
{
    return Value("KU") != 0;
}
BOOL CDienstnehmerSVDlg::GetIE()
{
    return Value("IE") != 0;
}
BOOL CDienstnehmerSVDlg::GetAKU()
{
    return Value("AKU") != 0;
}
BOOL CDienstnehmerSVDlg::GetWFF()
{
    return Value("WFF") != 0;
}

// Does nothing when the page has no owner or the owner has no such page, so the rules can also run
// outside the full employee dialog.
void CDienstnehmerSVDlg::UpdateUBahnSt()
{
    CWndDBExt* pOwner = GetOwnerExt();
    if (auto* pAbgaben = pOwner ? dynamic_cast<CDienstnehmerAbgabenDlg*>(pOwner->FindPage(IDD_DN_ABGABEN)) : nullptr)
        pAbgaben->UpdateUBahnStExemption(TRUE);
}

// ---- insurer, employment kind and its properties ------------------------------------------------

void CDienstnehmerSVDlg::OnSelchangeKrankenkasse()
{
    // Has to be read before the transfer, which overwrites the old account in the record.
    const BOOL bWasEmpty = !HasAccount();
    if (!UpdateControl(TRUE, IDC_DN_KASSADGKONTO))
        return;
    // An account whose fund type cannot be loaded is taken back out of the record and the combo,
    // and the steps below then treat the page as having no insurer.
    if (HasAccount() && !LoadKassaTyp()) {
        FindSpalte(GetRecord(), "KassaDGKontoNr")->SetEmpty();
        UpdateControl(FALSE, IDC_DN_KASSADGKONTO);
    }
    const BOOL bAccount = HasAccount();
    EnableInsurerControls(bAccount);
    // The order matters: the kinds depend on the fund type just loaded, UpdateSVControls transfers
    // the selected kind to the record, and the group lists are filtered by that kind.
    FillDienstverhCombo();
    UpdateSVControls();
    FillSVGruppeCombos();
    if (!bAccount) {
        // Only the step from no account to an account ticks the box and derives the levies from
        // the group. Changing from one account to another skips this branch, so a box the user has
        // unticked stays unticked.
        Tick(IDC_DN_MVPFLICHTIG, FALSE);
    } else if (bWasEmpty) {
        Tick(IDC_DN_MVPFLICHTIG, TRUE);
        DeriveBeschaeftigungsgruppe();
    }
}

// Rebuilds the kinds for the fund type in m_nKassaTyp, which must be loaded before. If the
// record's kind is not offered by this type, the first row is selected, and UpdateSVControls then
// transfers it to the record. Without an account the list holds one blank row with key 0.
void CDienstnehmerSVDlg::FillDienstverhCombo()
{
    CListWrapper list(GetDlgItem(IDC_DN_DIENSTVERH), CTRL_COMBOBOX);
    if (!list.GetControl())
        return;
    list.ResetContent();
    EnableControl(IDC_DN_SZANSPRUCH, TRUE);
    if (!HasAccount()) {
        list.AddItem("", 0);
        list.SetCurSel(0);
        EnableControl(IDC_DN_SZANSPRUCH, FALSE);
        return;
    }
    CDVA kinds(m_referenceDate, static_cast<int>(m_nKassaTyp));
    LONG nKey = 0;
    for (const char* pszText = kinds.GetFirst(nKey); pszText; pszText = kinds.GetNext(nKey))
        list.AddItem(pszText, nKey);
    SelectKey(IDC_DN_DIENSTVERH, Value("Dienstverh"), 0);
}

void CDienstnehmerSVDlg::OnSelchangeDienstverh()
{
    // Runs first because, with an account, it moves the new kind into the record, where the calls
    // below read it.
    UpdateSVControls();
    FillSVGruppeCombos();
    DeriveBeschaeftigungsgruppe();
    UpdateECardControl();
    UpdateUBahnSt();
    Tick(IDC_DN_SZANSPRUCH, TRUE);
}

void CDienstnehmerSVDlg::UpdateECardControl()
{
    // Bit 0x80 of the kind's key locks the control: a key of 0x81 disables it, a key of 0x01
    // leaves it enabled.
    EnableControl(IDC_DN_ECARD, (Value("Dienstverh") & 0x80) == 0);
}

// Applies the properties of the kind to the controls: what the kind does not allow is unticked or
// reset as well as disabled. Without an account, or when a transfer fails, the default CDVAInfo
// stands, so apprenticeship, bonus and levies are all locked. Must run before FillSVGruppeCombos,
// which filters by the values set here.
void CDienstnehmerSVDlg::UpdateSVControls()
{
    const BOOL bAccount = HasAccount();
    CDVAInfo info;
    if (bAccount && UpdateControl(TRUE, IDC_DN_DIENSTVERH) && UpdateControl(TRUE, IDC_DN_LEHRLING_KEIN))
        info = QueryDVAInfo(Value("Dienstverh"), m_referenceDate, Value("Lehrling"));
    EnableControl(IDC_DN_MVPFLICHTIG, bAccount);
    if (CWndDBExt* pOwner = GetOwnerExt(); pOwner && pOwner->FindPage(IDD_ABR_GRUNDLAGEN_KASSE))
        pOwner->FindPage(IDD_ABR_GRUNDLAGEN_KASSE)->UpdateAllData(FALSE);
    const CDateTime month = GetRuleMonth();
    // Payroll records from 2019 on carry fund type 0. A record of March 2019 with type 2 is set to
    // 0 in the member and in the record, one of December 2018 keeps its 2. The member has to
    // change too, because FillGroupCombo passes it to the group list.
    if (IsPayrollRecord() && month.m_nYear >= 2019 && m_nKassaTyp != 0) {
        m_nKassaTyp = 0;
        CTypePtr<CByte>(GetRecord(), "KassaTyp") = 0;
        if (GetDlgItem(IDC_DN_KASSATYP))
            UpdateControl(FALSE, IDC_DN_KASSATYP);
        EnableControl(IDC_DN_KASSATYP_BUTTON, FALSE);
    }
    // Worker or salaried.
    if (info.nArt != 2)
        CheckRadioIndex(IDC_DN_ARBEITER, IDC_DN_ANGESTELLTER, static_cast<BYTE>(info.nArt));
    EnableControl(IDC_DN_ARBEITER, info.nArt != 1);
    EnableControl(IDC_DN_ANGESTELLTER, info.nArt != 0);
    // Apprenticeship: the years up to 2020, the start from 2016 after it.
    if (!info.bLehrling || (!info.bLehrling2016 && Value("Lehrling") == kLehrlingAb2016))
        CheckRadioIndex(IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_AB2016, 0);
    EnableControl(IDC_DN_LEHRLING_KEIN, info.bLehrling || info.bLehrling2016);
    // Relies on consecutive control ids from the first to the last year. The rule month decides,
    // so December 2020 can still enable them and January 2021 cannot.
    for (UINT id = IDC_DN_LEHRLING_1; id <= IDC_DN_LEHRLING_LETZTES; ++id)
        EnableControl(id, info.bLehrling && month.m_nYear < 2021);
    EnableControl(IDC_DN_LEHRLING_AB2016, info.bLehrling2016);
    // Bonus, flat-rate employer levy, managing director.
    // clang-format off
    const std::pair<UINT, BOOL> properties[] = {{IDC_DN_BONUS, info.bBonus},
                                                {IDC_DN_PAUSCHALIERTE_DGA,     info.bPauschaliert},
                                                {IDC_DN_PAUSCHALIERTE_DGA_ABR, info.bPauschaliert},
                                                {IDC_DN_GESCHAEFTSFUEHRER,     info.bGeschaeftsfuehrer}};
    // clang-format on
    for (const auto& [id, bAllowed] : properties) {
        // A disabled box must not keep an old tick, because the next transfer would still write it
        // to the record.
        if (!bAllowed)
            Tick(id, FALSE);
        EnableControl(id, bAllowed);
    }
    // The levies.
    for (UINT id : {IDC_DN_AK, IDC_DN_WF, IDC_DN_LK, IDC_DN_SW, IDC_DN_IE, IDC_DN_NB, IDC_DN_AKU}) {
        if (!info.bUmlagen)
            Tick(id, FALSE);
        EnableControl(id, info.bUmlagen);
    }
    // Has to come last: the loop enables AK and AKU by the kind alone, and this chain then applies
    // the rules between them.
    OnAK();
}

// ---- contribution groups ----------------------------------------------------------------------

void CDienstnehmerSVDlg::AddEmptyEntry(UINT nCtrlId, const char* pszColumn)
{
    CListWrapper list(GetDlgItem(static_cast<int>(nCtrlId)), CTRL_COMBOBOX);
    CType* pField = GetRecord()->FindField(pszColumn);
    if (list.GetControl() && pField)
        list.AddItem("", pField->MayBeEmpty() ? CComboData::EMPTY_KEY : 0);
}

// Appends to the combo without clearing it, so the caller resets the content first and may put a
// blank row on top. Unfiltered, only the date and the kind narrow the list; the fund type and the
// employee's properties are passed as 0.
void CDienstnehmerSVDlg::FillGroupCombo(UINT nCtrlId, const CDateTime& date, BOOL bFiltered, BOOL bSettlement)
{
    CListWrapper list(GetDlgItem(static_cast<int>(nCtrlId)), CTRL_COMBOBOX);
    if (!list.GetControl())
        return;
    CSVGruppe groups = bFiltered ? CSVGruppe(date, m_nKassaTyp, bSettlement, Value("Dienstverh"), Value("Angestellter"),
                                             Value("Lehrling"), Value("SVBonus"), FALSE)
                                 : CSVGruppe(date, 0, FALSE, Value("Dienstverh"), 0, 0, 0, TRUE);
    LONG nKey = 0;
    for (const char* pszText = groups.GetFirst(nKey); pszText; pszText = groups.GetNext(nKey))
        list.AddItem(pszText, nKey);
}

LONG CDienstnehmerSVDlg::StoredGroup(const char* pszColumn)
{
    // No group (empty, or 0 as a record without insurer keeps it) is listed
    // nowhere: the first real group is taken.
    const LONG nGroup = Value(pszColumn);
    return nGroup == 0 ? -1 : nGroup;
}

// Rebuilds the group combos and selects the record's group again. A payroll record uses the
// IDC_DN_SVGRUPPE combo for whichever column is active, while an employee record fills one combo
// for each column.
void CDienstnehmerSVDlg::FillSVGruppeCombos()
{
    const BOOL bSecond = !m_secondGroupColumn.empty();
    for (UINT id : std::initializer_list<UINT>{IDC_DN_SVGRUPPE, IDC_DN_BESCHAEFTIGUNGSGRUPPE, IDC_DN_ZWEITE_GRUPPE})
        if (id != IDC_DN_ZWEITE_GRUPPE || bSecond)
            CListWrapper(GetDlgItem(static_cast<int>(id)), CTRL_COMBOBOX).ResetContent();
    // These controls supply the filter values, which FillGroupCombo reads from the record, so they
    // are transferred first.
    for (UINT id : {IDC_DN_DIENSTVERH, IDC_DN_ARBEITER, IDC_DN_LEHRLING_KEIN, IDC_DN_BONUS})
        if (GetDlgItem(static_cast<int>(id)) && !UpdateControl(TRUE, id))
            return;
    const BOOL bAccount = HasAccount();
    if (IsPayrollRecord()) {
        // The payroll record lists the groups of its own month only.
        if (!bAccount) {
            AddEmptyEntry(IDC_DN_SVGRUPPE, m_groupColumn.c_str());
            SelectKey(IDC_DN_SVGRUPPE, CComboData::EMPTY_KEY, 0);
            if (bSecond) {
                AddEmptyEntry(IDC_DN_ZWEITE_GRUPPE, m_secondGroupColumn.c_str());
                SelectKey(IDC_DN_ZWEITE_GRUPPE, CComboData::EMPTY_KEY, 0);
            }
            return;
        }
        FillGroupCombo(IDC_DN_SVGRUPPE, m_referenceDate, TRUE, FALSE);
        SelectKey(IDC_DN_SVGRUPPE, Value(m_groupColumn.c_str()), 0);
    } else {
        const BOOL bMBGMColumn = m_groupColumn == "Beschaeftigungsgruppe";
        AddEmptyEntry(IDC_DN_SVGRUPPE, "SVGruppe");
        AddEmptyEntry(IDC_DN_BESCHAEFTIGUNGSGRUPPE, "Beschaeftigungsgruppe");
        if (bAccount) {
            // The active column offers the groups that fit the employment;
            // the other one every group of the kind in its own time.
            FillGroupCombo(bMBGMColumn ? IDC_DN_BESCHAEFTIGUNGSGRUPPE : IDC_DN_SVGRUPPE, m_referenceDate, TRUE, FALSE);
            // With Beschaeftigungsgruppe active, the SVGruppe combo lists the groups as of 1 July
            // 2018; with SVGruppe active, the other combo lists those of 1 January 2019.
            FillGroupCombo(bMBGMColumn ? IDC_DN_SVGRUPPE : IDC_DN_BESCHAEFTIGUNGSGRUPPE,
                           bMBGMColumn ? CDateTime(2018, 7, 1) : CDateTime(2019, 1, 1), FALSE, FALSE);
        }
        // Row 0 is the blank entry, so fallback 1 means the first real group. Without an account
        // only the blank row exists, 1 is out of range and SelectKey takes row 0.
        SelectKey(IDC_DN_SVGRUPPE, StoredGroup("SVGruppe"), 1);
        SelectKey(IDC_DN_BESCHAEFTIGUNGSGRUPPE, StoredGroup("Beschaeftigungsgruppe"), 1);
    }
    if (bSecond) {
        FillGroupCombo(IDC_DN_ZWEITE_GRUPPE, m_referenceDate, TRUE, TRUE);
        SelectKey(IDC_DN_ZWEITE_GRUPPE, Value(m_secondGroupColumn.c_str()), 0);
    }
}

// Turns the selected group into ticked levies and, where there is a second group combo, into the
// matching second group. It overwrites levy ticks the user made by hand, so it belongs only after
// a change that affects the group.
void CDienstnehmerSVDlg::DeriveBeschaeftigungsgruppe()
{
    for (UINT id : std::initializer_list<UINT>{IDC_DN_SVGRUPPE, IDC_DN_PAUSCHALIERTE_DGA, IDC_DN_AVENTFALL})
        if (GetDlgItem(static_cast<int>(id)) && !UpdateControl(TRUE, id))
            return;
    if (!IsPayrollRecord() && GetDlgItem(IDC_DN_BESCHAEFTIGUNGSGRUPPE) &&
        !UpdateControl(TRUE, IDC_DN_BESCHAEFTIGUNGSGRUPPE))
        return;
    const BOOL bAccount = HasAccount();
    const LONG nGroup = Value(m_groupColumn.c_str());
    // All flags stay 0 without an account or group, and the loop below then unticks every levy in
    // kLevies.
    std::int32_t flags[6] = {};
    if (bAccount && nGroup != 0 && nGroup != CComboData::EMPTY_KEY)
        GetBeitragsgruppeBefreiungen(m_referenceDate, Value("Dienstverh"), Value("Angestellter"),
                                     Value("Lehrling") != 0, nGroup, flags[0], flags[1], flags[2], flags[3], flags[4],
                                     flags[5]);
    // The order must match the output arguments above: flags[0] goes to AK, flags[1] to WF, and so
    // on up to flags[5] for NB.
    const UINT kLevies[] = {IDC_DN_AK, IDC_DN_WF, IDC_DN_LK, IDC_DN_SW, IDC_DN_IE, IDC_DN_NB};
    for (size_t i = 0; i < std::size(kLevies); ++i)
        Tick(kLevies[i], flags[i] != 0);
    OnAK();
    if (!m_secondGroupColumn.empty() && bAccount) {
        const TBeitragsgruppe* pEntry =
            GetBeitragsgruppeEntryAt2(nGroup, Value("DienstnehmerPauschalierteDGA") != 0, m_referenceDate);
        // If the lookup finds no entry for this group, flat-rate setting and date, the second
        // column takes the first group unchanged.
        CTypePtr<CKey>(GetRecord(), m_secondGroupColumn.c_str()) = pEntry ? pEntry->Key : nGroup;
        UpdateControl(FALSE, IDC_DN_ZWEITE_GRUPPE);
    }
    AfterLevyDefaults();
}

// ---- chamber and fund levies ---------------------------------------------------------------------

void CDienstnehmerSVDlg::OnAK()
{
    if (GetDlgItem(IDC_DN_AK) && !UpdateControl(TRUE, IDC_DN_AK))
        return;
    const BOOL bEnable = HasAccount() && !GetKU() && IsLevyAllowed();
    EnableControl(IDC_DN_AKU, bEnable);
    // The untick must precede OnAKU, which transfers this box to the record and judges the rest by
    // it.
    if (!bEnable)
        Tick(IDC_DN_AKU, FALSE);
    OnAKU();
}

// AKU and AK exclude each other. Ticking AKU enables its limits, its percentage and WFF, and
// unticks and locks AK; unticking it locks those fields, unticks WFF and frees AK if the kind
// allows levies.
void CDienstnehmerSVDlg::OnAKU()
{
    if (GetDlgItem(IDC_DN_AKU) && !UpdateControl(TRUE, IDC_DN_AKU))
        return;
    const BOOL bLevies = IsLevyAllowed();
    const BOOL bAKU = HasAccount() && GetAKU() && bLevies;
    for (UINT id : {IDC_DN_AKU_MIN, IDC_DN_AKU_MAX, IDC_DN_AKU_PROZENT, IDC_DN_WFF})
        EnableControl(id, bAKU);
    if (!bAKU)
        Tick(IDC_DN_WFF, FALSE);
    OnWFF();
    const BOOL bAK = !GetAKU() && bLevies;
    EnableControl(IDC_DN_AK, bAK);
    if (!bAK) {
        Tick(IDC_DN_AK, FALSE);
        // Tick changes only the screen, so the cleared AK is written to the record at once for
        // code that reads it before the next exchange.
        if (GetDlgItem(IDC_DN_AK))
            UpdateControl(TRUE, IDC_DN_AK);
    }
}

// Last step of the chain: its limits and percentage are open only while WFF is ticked and levies
// are allowed.
void CDienstnehmerSVDlg::OnWFF()
{
    if (GetDlgItem(IDC_DN_WFF) && !UpdateControl(TRUE, IDC_DN_WFF))
        return;
    const BOOL bEnable = HasAccount() && GetWFF() && IsLevyAllowed();
    for (UINT id : {IDC_DN_WFF_MIN, IDC_DN_WFF_MAX, IDC_DN_WFF_PROZENT})
        EnableControl(id, bEnable);
}
