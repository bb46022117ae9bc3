/*
 * Fills and runs the pages on which the calculation basis of a payroll record is edited, with the
 * record as the state they share. The usual handler stores its control in the record with
 * UpdateControl(TRUE), stops if that fails, derives dependent columns and shows them with
 * UpdateControl(FALSE). Effects on another page go through the owner's FindPage, whose result is
 * tested before use. Groups that depend on the period come from the global g_BerDaten, so
 * SetzeBerDatenPeriode must succeed before each query. Several pages reuse the employee dialog's
 * page classes and override the steps in which the payroll record differs.
 */
#include "dialogs/payroll/basis/AbrechnungGrundlagenPages.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/basis/BasisIds.h"
#include "forms/ComboLists.h"
#include "payroll/Spalten.h"
#include "platform/ui/ComboBox.h"
#include "forms/ISOStaat.h"
#include "payroll/Kostenstellen.h"
#include "payroll/Neugruendung.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"

#include <iterator>

namespace {

// The period the application is set to, used here for the layout and for enabling controls. It can
// differ from GrundlagenMonat, the record's own month, by which groups and contribution rules are
// judged. Without an application object the result is a default CDateTime.
CDateTime ApplicationPeriodAbrechnungGrundlagenPages()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : CDateTime();
}

// The first day counts: 31 December 2018 gives FALSE, 1 January 2019 gives TRUE.
BOOL From2019(const CDateTime& date)
{
    return !(date < CDateTime(2019, 1, 1));
}

// Null without an owner, without the page, or if the page found is of another class, so callers
// must test the result.
CDienstnehmerAbgabenDlg* AbgabenPage(CWndDBExt* pOwner)
{
    return pOwner ? dynamic_cast<CDienstnehmerAbgabenDlg*>(pOwner->FindPage(IDD_GRUNDLAGEN_ABGABEN)) : nullptr;
}

}  // namespace

// The month the record is calculated for. Rates and groups must be looked up for this month, not
// for the application's period.
CDateTime GrundlagenMonat(CDBData* pRecord)
{
    return CTypePtr<CSDate>(pRecord, "Monat").GetValue();
}

// A filled AufrollungAbrechnungNr marks the record. Several inputs are locked for such a record,
// so code that enables a control must ask here too.
BOOL IstAufrollung(CDBData* pRecord)
{
    return !IsColumnEmpty(pRecord, "AufrollungAbrechnungNr");
}

// The period stays set in the global object after the call, so a lookup made without this call
// would use whatever month was set last. A CCalcError is shown to the user and becomes FALSE;
// callers then go on as if there were no group.
BOOL SetzeBerDatenPeriode(const CDateTime& monat)
{
    try {
        g_BerDaten.SetPeriod(monat);
        return TRUE;
    } catch (const CCalcError& e) {
        MessageBoxF(MB_ICONERROR, "%s", e.what());
        return FALSE;
    }
}

// ---- 142 "Allgemein" ---------------------------------------------------------------------------

CAbrechnungGrundlagenAllgDlg::CAbrechnungGrundlagenAllgDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_GL_BETRIEB, CBN_SELCHANGE, [this] { OnSelchangeBetrieb(); });
    HandleCommand(IDC_GL_GEMEINDE, CBN_SELCHANGE, [this] { OnSelchangeGemeinde(); });
}

BOOL CAbrechnungGrundlagenAllgDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    UpdateAufloesungsAbgabe();
    EnableControl(IDC_GL_AUFR_77_4A, !IstAufrollung(GetRecord()));
    // Both limits belong to the range: a record of 2020 or 2022 has the control enabled, one of
    // 2019 or 2023 does not.
    const int year = GrundlagenMonat(GetRecord()).m_nYear;
    EnableControl(IDC_GL_J6ERHOEHUNG, year >= 2020 && year <= 2022);
    return TRUE;
}

// The group stays 0 if the period cannot be set, which leaves the box unticked and disabled. The
// tick needs both a group valid for the month and a group in the record: with 0 for the month, a
// stored 3 still shows an empty box. Only the control is changed here, not the column.
void CAbrechnungGrundlagenAllgDlg::UpdateAufloesungsAbgabe()
{
    std::int32_t gruppe = 0;
    if (SetzeBerDatenPeriode(GrundlagenMonat(GetRecord())))
        gruppe = g_BerDaten.GetAufloesungsabgabeGruppe(TRUE);
    const BOOL bChecked = gruppe > 0 && ReadLong(GetRecord(), "AufloesungsAbgabeGruppe") > 0;
    CheckDlgButton(IDC_GL_AUFLOESUNGSABGABE, bChecked ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(IDC_GL_AUFLOESUNGSABGABE, gruppe > 0);
}

void CAbrechnungGrundlagenAllgDlg::OnSelchangeBetrieb()
{
    CDBData* pRecord = GetRecord();
    // Read before UpdateControl overwrites the column; afterwards the old number could no longer
    // be compared.
    const LONG nOld = ReadLong(pRecord, "BetriebNr");
    if (!UpdateControl(TRUE, IDC_GL_BETRIEB))
        return;
    CDBData betrieb(DBID_BETRIEB, pRecord->GetDatabase());
    const LONG nNew = ReadLong(pRecord, "BetriebNr");
    // If the row is not found, the new number is already in the record, but the values derived
    // from it stay as they were.
    if (!betrieb.SeekKey(nNew))
        return;
    CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT);
    CDBData* pDienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    // If these records are not available from the dialog, the check gets a default entry date and
    // a period of 0.
    const CDateTime eintritt = pEinAustritt ? CTypePtr<CSDate>(pEinAustritt, "Eintritt").GetValue() : CDateTime();
    const LONG zeitraum = pDienstnehmer ? ReadLong(pDienstnehmer, "NeugruendungZeitraum") : 0;
    CTypePtr<CBoolEx>(pRecord, "Neugruendung") =
        IsNeugruendungBeguenstigt(GrundlagenMonat(pRecord), ReadFlag(&betrieb, "Neugruendung"),
                                  CTypePtr<CSDate>(&betrieb, "GegruendetAm").GetValue(),
                                  CTypePtr<CSDate>(&betrieb, "NeugruendungEintrittErsterDN").GetValue(), eintritt,
                                  zeitraum)
            ? TRUE
            : FALSE;
    UpdateControl(FALSE, IDC_GL_NEUGRUENDUNG);
    // Neugruendung is judged again on every selection, the municipality is replaced only by a real
    // change. Choosing the same entry again therefore keeps a municipality picked by hand.
    const BOOL bChanged = nNew != nOld;
    if (bChanged) {
        FindSpalte(pRecord, "GemeindeArbeitsstaetteNr")->Assign(*FindSpalte(&betrieb, "GemeindeNr"));
        if (!UpdateControl(FALSE, IDC_GL_GEMEINDE))
            return;
    }
    CDienstnehmerAbgabenDlg* pAbgaben = AbgabenPage(GetOwnerExt());
    if (!pAbgaben)
        return;
    FindSpalte(pRecord, "BetriebBRU")->Assign(*FindSpalte(&betrieb, "BRU"));
    FindSpalte(pRecord, "MaxBRU")->Assign(*FindSpalte(&betrieb, "MaxBRU"));
    // Runs after both rate columns are assigned, so the page's controls show the new values. The
    // second call, with TRUE, follows only when the number has changed.
    pAbgaben->UpdateUBahnStExemption(FALSE);
    pAbgaben->UpdateControl(FALSE, IDC_GL_BRU);
    pAbgaben->UpdateControl(FALSE, IDC_GL_MAXBRU);
    if (bChanged)
        pAbgaben->UpdateUBahnStExemption(TRUE);
}

// The old number is read first, so that the page is told whether the municipality really changed;
// picking the same one again passes FALSE.
void CAbrechnungGrundlagenAllgDlg::OnSelchangeGemeinde()
{
    const LONG nOld = ReadLong(GetRecord(), "GemeindeArbeitsstaetteNr");
    if (!UpdateControl(TRUE, IDC_GL_GEMEINDE))
        return;
    if (CDienstnehmerAbgabenDlg* pAbgaben = AbgabenPage(GetOwnerExt()))
        pAbgaben->UpdateUBahnStExemption(ReadLong(GetRecord(), "GemeindeArbeitsstaetteNr") != nOld);
}

// ---- 143 "Sozialversicherung" -------------------------------------------------------------------

CAbrechnungGrundlagenSVDlg::CAbrechnungGrundlagenSVDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerSVDlg(pRecord, pOwner, GrundlagenMonat(pRecord), FALSE)
{
    m_groupColumn = "DienstnehmerSVGruppe";
    m_secondGroupColumn = "SVGruppe";
    HandleCommand(IDC_GL_KRANKENKASSE, CBN_SELCHANGE, [this] { OnSelchangeKrankenkasse(); });
    // Both buttons are choices of the one column KassaTyp, so they share a handler, which stores
    // the choice through IDC_GL_SELBSTABRECHNER.
    HandleCommand(IDC_GL_SELBSTABRECHNER, BN_CLICKED, [this] { OnKassaTyp(); });
    HandleCommand(IDC_GL_VORSCHREIBE, BN_CLICKED, [this] { OnKassaTyp(); });
    HandleCommand(IDC_GL_MVPFLICHTIG, BN_CLICKED, [this] { OnMVPflichtig(); });
    HandleCommand(IDC_GL_GERINGF, BN_CLICKED, [this] { OnGeringfMonatlich(); });
    HandleCommand(IDC_GL_AVENTFALL, BN_CLICKED, [this] { DeriveBeschaeftigungsgruppe(); });
}

BOOL CAbrechnungGrundlagenSVDlg::InitDialog()
{
    const BOOL bAufrollung = IstAufrollung(GetRecord());
    EnableControl(IDC_GL_GERINGF, !bAufrollung);
    EnableControl(IDC_GL_GERINGF_MV, !bAufrollung);
    // The list must be filled before the base preparation, which can select the record's value
    // only among existing entries.
    CSchwerarbeitTaetigkeiten().FillComboBox(this, "SchwerarbeitTaetigkeit");
    // The framework's preparation, not the employee page's.
    if (!CDienstnehmerPageDlg::InitDialog())
        return FALSE;
    ShowArbeitsUeberlassung();
    AfterLevyDefaults();
    if (From2019(ApplicationPeriodAbrechnungGrundlagenPages())) {
        if (CWnd* pKurz = GetDlgItem(IDC_GL_KURZVEREINBART))
            pKurz->ShowWindow(SW_HIDE);
    } else if (CWnd* pVerr = GetDlgItem(IDC_GL_VERRGRUPPE)) {
        // Before 2019 there is one group only: its combo takes the room of
        // the settlement group's.
        pVerr->ShowWindow(SW_HIDE);
        // GW_HWNDPREV gives the sibling before the combo in the z-order, which is its label as
        // long as the template places it directly before. The class test keeps another kind of
        // control from being hidden if that order changes.
        if (CWnd* pLabel = pVerr->GetWindow(GW_HWNDPREV); pLabel && pLabel->GetClassName() == "Static")
            pLabel->ShowWindow(SW_HIDE);
        if (CWnd* pGruppe = GetDlgItem(IDC_GL_GRUPPE)) {
            CRect rect = pGruppe->GetWindowRect();
            // Only the right edge moves: a combo from 100 to 200 next to one ending at 300 then
            // reaches from 100 to 300.
            rect.right = pVerr->GetWindowRect().right;
            pGruppe->MoveWindow(rect);
            if (auto* pCombo = dynamic_cast<CComboBox*>(pGruppe))
                pCombo->SetDroppedWidth(270);
        }
    }
    return TRUE;
}

// PVRueckverrechnung and PVEntfallDNA exclude each other. Switching this one on clears the other
// in the record and on the page; switching it off leaves the other alone.
void CAbrechnungGrundlagenSVDlg::OnPVHalb()
{
    if (!UpdateControl(TRUE, IDC_GL_PVHALB))
        return;
    if (ReadFlag(GetRecord(), "PVRueckverrechnung")) {
        CTypePtr<CBoolEx>(GetRecord(), "PVEntfallDNA") = FALSE;
        UpdateControl(FALSE, IDC_GL_PVENTFALLDNA);
    }
}

// The counterpart of OnPVHalb: setting this option clears PVRueckverrechnung, so the record does
// not end up with both set.
void CAbrechnungGrundlagenSVDlg::OnPVEntfallDNA()
{
    if (!UpdateControl(TRUE, IDC_GL_PVENTFALLDNA))
        return;
    if (ReadFlag(GetRecord(), "PVEntfallDNA")) {
        CTypePtr<CBoolEx>(GetRecord(), "PVRueckverrechnung") = FALSE;
        UpdateControl(FALSE, IDC_GL_PVHALB);
    }
}

// The order matters, as later calls override earlier ones: the final state of IDC_GL_GERINGF_MV is
// set by the last line, not by the loop. The insurer combo is only ever disabled here, never
// enabled.
void CAbrechnungGrundlagenSVDlg::EnableInsurerControls(BOOL bEnable)
{
    const BOOL bAufrollung = IstAufrollung(GetRecord());
    EnableControl(IDC_GL_DIENSTVERH, bEnable);
    EnableControl(IDC_GL_GRUPPE, bEnable);
    for (UINT id : {IDC_GL_SELBSTABRECHNER, IDC_GL_VORSCHREIBE, IDC_GL_GERINGF_MV})
        EnableControl(id, bEnable && !bAufrollung);
    if (bAufrollung)
        EnableControl(IDC_GL_KRANKENKASSE, FALSE);
    // Refreshes m_nKassaTyp from the record before it is tested. With type 1 both IDC_GL_GERINGF
    // and IDC_GL_GERINGF_MV end up disabled, whatever bEnable says.
    LoadKassaTyp();
    const BOOL bSelbst = bEnable && !bAufrollung && m_nKassaTyp == 0;
    EnableControl(IDC_GL_GERINGF, bSelbst);
    EnableControl(IDC_GL_GERINGF_MV, bSelbst && From2019(ApplicationPeriodAbrechnungGrundlagenPages()));
}

// Without a group for the record's month, or if the period cannot be set, the box is cleared as
// well as disabled, so no tick remains that the user could not remove.
void CAbrechnungGrundlagenSVDlg::UpdateArbeitsUeberlassung()
{
    std::int32_t gruppe = 0;
    if (SetzeBerDatenPeriode(GrundlagenMonat(GetRecord())))
        gruppe = g_BerDaten.GetAUEGruppe(Value("Angestellter"), TRUE);
    if (gruppe <= 0)
        Tick(IDC_GL_AUEG, FALSE);
    EnableControl(IDC_GL_AUEG, gruppe > 0);
}

// Decides whether the two pension options are available. Both start as FALSE and stay so without
// an insurer account or a valid period. The method only clears ticks and never sets one, so it can
// be run again after any change to the insurance data.
void CAbrechnungGrundlagenSVDlg::AfterLevyDefaults()
{
    CDBData* pRecord = GetRecord();
    BOOL bPVHalb = FALSE;
    BOOL bPVEntfall = FALSE;
    const CDateTime monat = GrundlagenMonat(pRecord);
    if (!IsColumnEmpty(pRecord, "KassaDGKontoNr") && SetzeBerDatenPeriode(monat)) {
        CDateTime geburt;
        CDBData* pDienstnehmer = FindDBData(DBID_DIENSTNEHMER);
        if (pDienstnehmer && !IsColumnEmpty(pDienstnehmer, "Geburtsdatum")) {
            geburt = CTypePtr<CSDate>(pDienstnehmer, "Geburtsdatum").GetValue();
        } else {
            // Without a birth date the employee counts as 30 years old: 360 months before May 2024
            // is May 1994.
            geburt = monat;
            geburt.SubtractMonths(360);
        }
        const LONG code =
            GetAeltereDNCode(monat, geburt, ReadFlag(pRecord, "SVBonus"), GetIE(), ReadFlag(pRecord, "AVEntfall"));
        const LONG gruppe = Value("DienstnehmerSVGruppe");
        // From 2019 the code must change the AV part of the group; before, the part must be 0 with
        // the code applied. Parts of 3 without and 0 with the code satisfy both rules, while 0 and
        // 0 satisfy only the older one.
        const BOOL bAV = From2019(monat) ? GetBeitragsgruppeAVPart(gruppe, 0) != GetBeitragsgruppeAVPart(gruppe, code)
                                         : GetBeitragsgruppeAVPart(gruppe, code) == 0;
        // The value 128 is tested as a single bit of Dienstverh, so other bits may be set beside
        // it: 129 fails the condition, 1 passes.
        bPVHalb = Value("Lehrling") == 0 && (Value("Dienstverh") & 128) == 0 && bAV &&
                  GetBeitragsgruppeValue20(gruppe) != 0;
        // Builds on bPVHalb, so this option is never available alone, and only for records of 2024
        // and 2025.
        bPVEntfall = bPVHalb && (monat.m_nYear == 2024 || monat.m_nYear == 2025);
    }
    EnableControl(IDC_GL_PVHALB, bPVHalb);
    EnableControl(IDC_GL_PVENTFALLDNA, bPVEntfall);
    if (!bPVHalb)
        Tick(IDC_GL_PVHALB, FALSE);
    if (!bPVEntfall)
        Tick(IDC_GL_PVENTFALLDNA, FALSE);
}

// m_nKassaTyp is a copy of the record's column and must be loaded again after the column changes.
BOOL CAbrechnungGrundlagenSVDlg::LoadKassaTyp()
{
    m_nKassaTyp = Value("KassaTyp");
    return TRUE;
}

// This and the three getters below answer from the payroll record's own Dienstnehmer columns, so
// the rules judge the copy the record was calculated with.
BOOL CAbrechnungGrundlagenSVDlg::GetKU()
{
    return ReadFlag(GetRecord(), "DienstnehmerKU");
}
BOOL CAbrechnungGrundlagenSVDlg::GetIE()
{
    return ReadFlag(GetRecord(), "DienstnehmerIE");
}
BOOL CAbrechnungGrundlagenSVDlg::GetAKU()
{
    return ReadFlag(GetRecord(), "DienstnehmerAKU");
}
BOOL CAbrechnungGrundlagenSVDlg::GetWFF()
{
    return ReadFlag(GetRecord(), "DienstnehmerWFF");
}

void CAbrechnungGrundlagenSVDlg::UpdateUBahnSt()
{
    if (CDienstnehmerAbgabenDlg* pAbgaben = AbgabenPage(GetOwnerExt()))
        pAbgaben->UpdateUBahnStExemption(TRUE);
}

// The base handler runs first. OnKassaTyp then follows only if an account is chosen, whereas
// OnMVPflichtig and the pension options are brought up to date in both cases, because an emptied
// account affects them too.
void CAbrechnungGrundlagenSVDlg::OnSelchangeKrankenkasse()
{
    CDienstnehmerSVDlg::OnSelchangeKrankenkasse();
    if (!IsColumnEmpty(GetRecord(), "KassaDGKontoNr")) {
        if (!LoadKassaTyp())
            return;
        CTypePtr<CByte>(GetRecord(), "KassaTyp") = static_cast<BYTE>(m_nKassaTyp);
        UpdateControl(FALSE, IDC_GL_SELBSTABRECHNER);
        OnKassaTyp();
    }
    OnMVPflichtig();
    // The employee page's rules show the record's values again; the pension
    // options are judged once more.
    AfterLevyDefaults();
}

// The tick comes from the record first, then UpdateArbeitsUeberlassung may clear it. In the
// reverse order a box without a valid group could end up ticked and disabled.
void CAbrechnungGrundlagenSVDlg::ShowArbeitsUeberlassung()
{
    Tick(IDC_GL_AUEG, ReadLong(GetRecord(), "ArbeitsUeberlassungGruppe") > 0);
    UpdateArbeitsUeberlassung();
}

// The choice must be stored before LoadKassaTyp, which reads it back from the record. Type 1
// forces GeringfMonatlich to TRUE, except for an Aufrollung; EnableInsurerControls lets the user
// change that box only with type 0.
void CAbrechnungGrundlagenSVDlg::OnKassaTyp()
{
    if (!UpdateControl(TRUE, IDC_GL_SELBSTABRECHNER))
        return;
    LoadKassaTyp();
    if (!IstAufrollung(GetRecord()) && m_nKassaTyp == 1) {
        CTypePtr<CBool>(GetRecord(), "GeringfMonatlich") = TRUE;
        UpdateControl(FALSE, IDC_GL_GERINGF);
    }
    // The class name is needed: an unqualified call would reach this class's override, which calls
    // OnKassaTyp again, and the two would call each other without end.
    CDienstnehmerSVDlg::OnSelchangeKrankenkasse();
}

// MVAnwartschaft follows MVPflichtig each time this runs, which includes a change of insurer, and
// replaces a value entered on the other page. That page is refreshed if it exists.
void CAbrechnungGrundlagenSVDlg::OnMVPflichtig()
{
    if (!UpdateControl(TRUE, IDC_GL_MVPFLICHTIG))
        return;
    UpdateBVTageControl();
    CTypePtr<CBoolEx>(GetRecord(), "MVAnwartschaft") = ReadFlag(GetRecord(), "MVPflichtig");
    if (CWndDBExt* pOwner = GetOwnerExt())
        if (CDBPageDlg* pVorbezug = pOwner->FindPage(IDD_GRUNDLAGEN_VORBEZUG))
            pVorbezug->UpdateControl(FALSE, IDC_GL_MVANWARTSCHAFT);
}

// The control for the days is on the general page, though its conditions are edited here: it is
// enabled only with MVPflichtig set and an insurer account chosen.
void CAbrechnungGrundlagenSVDlg::UpdateBVTageControl()
{
    CWndDBExt* pOwner = GetOwnerExt();
    if (CDBPageDlg* pAllg = pOwner ? pOwner->FindPage(IDD_GRUNDLAGEN_ALLG) : nullptr)
        pAllg->EnableControl(IDC_GL_MVTAGE,
                             ReadFlag(GetRecord(), "MVPflichtig") && !IsColumnEmpty(GetRecord(), "KassaDGKontoNr"));
}

// Before 2019 the test ends before the control is read. From 2019 on the monthly flag is copied
// one way into GeringfMVMonatlich, which has its own control and can be changed afterwards.
void CAbrechnungGrundlagenSVDlg::OnGeringfMonatlich()
{
    if (!From2019(ApplicationPeriodAbrechnungGrundlagenPages()) || !UpdateControl(TRUE, IDC_GL_GERINGF))
        return;
    CTypePtr<CBool>(GetRecord(), "GeringfMVMonatlich") = ReadFlag(GetRecord(), "GeringfMonatlich");
    UpdateControl(FALSE, IDC_GL_GERINGF_MV);
}

// ---- 144 "Abgaben" ------------------------------------------------------------------------------

CAbrechnungGrundlagenAbgabenDlg::CAbrechnungGrundlagenAbgabenDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerAbgabenDlg(pRecord, pOwner, GrundlagenMonat(pRecord), "DienstnehmerBRU")
{
    HandleCommand(IDC_GL_GEWERKSCHAFT, CBN_SELCHANGE, [this] { OnSelchangeGewerkschaft(); });
}

void CAbrechnungGrundlagenAbgabenDlg::UpdateUBahnStControls(BOOL bFocus)
{
    if (!UpdateControl(TRUE, IDC_GL_UBAHNST))
        return;
    const BOOL bUBahnSt = ReadFlag(GetRecord(), "UBahnSt");
    EnableControl(IDC_GL_UBAHNST_WOCHEN, bUBahnSt);
    if (bUBahnSt && bFocus)
        GotoControl(IDC_GL_UBAHNST_WOCHEN);
    // The focus has been dealt with above, so the base class is given FALSE.
    CDienstnehmerAbgabenDlg::UpdateUBahnStControls(FALSE);
}

// After the base class has run, rate and maximum are enabled by the record, not by bEnable: a
// union must be chosen and GWBFix must be off. Both columns must therefore be stored before this
// is called.
void CAbrechnungGrundlagenAbgabenDlg::EnableGWBFixBetrag(BOOL bEnable)
{
    CDienstnehmerAbgabenDlg::EnableGWBFixBetrag(bEnable);
    const BOOL bRate = !IsColumnEmpty(GetRecord(), "GewerkschaftNr") && !ReadFlag(GetRecord(), "GWBFix");
    EnableControl(IDC_GL_GWB, bRate);
    EnableControl(IDC_GL_MAXGWB, bRate);
}

// Works as EnableGWBFixBetrag does, with DienstnehmerBRU in place of the chosen union: the rate
// and its maximum can be edited only while no fixed amount is set.
void CAbrechnungGrundlagenAbgabenDlg::EnableBRUFixBetrag(BOOL bEnable)
{
    CDienstnehmerAbgabenDlg::EnableBRUFixBetrag(bEnable);
    const BOOL bRate = ReadFlag(GetRecord(), "DienstnehmerBRU") && !ReadFlag(GetRecord(), "BRUFix");
    EnableControl(IDC_GL_BRU, bRate);
    EnableControl(IDC_GL_MAXBRU, bRate);
}

void CAbrechnungGrundlagenAbgabenDlg::OnSelchangeGewerkschaft()
{
    // Must come first, since the number read below is the one in the record. With an empty choice
    // or an unknown number the previous rate and maximum stay in the record.
    CDienstnehmerAbgabenDlg::OnSelchangeGewerkschaft();
    CDBData* pRecord = GetRecord();
    if (!!IsColumnEmpty(pRecord, "GewerkschaftNr"))
        return;
    CDBData gewerkschaft(DBID_GEWERKSCHAFT, pRecord->GetDatabase());
    if (!gewerkschaft.SeekKey(ReadLong(pRecord, "GewerkschaftNr")))
        return;
    FindSpalte(pRecord, "GewerkschaftGWB")->Assign(*FindSpalte(&gewerkschaft, "GWB"));
    FindSpalte(pRecord, "MaxGWB")->Assign(*FindSpalte(&gewerkschaft, "MaxGWB"));
    UpdateControl(FALSE, IDC_GL_GWB);
    UpdateControl(FALSE, IDC_GL_MAXGWB);
}

// ---- 145 "Bank" ---------------------------------------------------------------------------------

CAbrechnungGrundlagenBankDlg::CAbrechnungGrundlagenBankDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerBankDlg(pRecord, pOwner)
{
    HandleCommand(IDC_GL_BANKKONTO, CBN_SELCHANGE, [this] { OnSelchangeBankKonto(); });
    for (UINT id : {IDC_GL_INLAND, IDC_GL_SEPA, IDC_GL_AUSLAND})
        HandleCommand(id, BN_CLICKED, [this] { OnUeberweisungsTyp(); });
}

// The country list is filled before the record's values are shown. The call goes to
// CDienstnehmerPageDlg directly and so passes over the preparation of CDienstnehmerBankDlg.
BOOL CAbrechnungGrundlagenBankDlg::InitDialog()
{
    CISOStaat().FillComboBox(this, "ISOCode");
    return CDienstnehmerPageDlg::InitDialog();
}

void CAbrechnungGrundlagenBankDlg::OnSelchangeBankKonto()
{
    if (!UpdateControl(TRUE, IDC_GL_BANKKONTO))
        return;
    static const UINT kEmpfaenger[] = {IDC_GL_BANK,    IDC_GL_BLZ,    IDC_GL_KONTONR, IDC_GL_IBAN,   IDC_GL_SWIFTCODE,
                                       IDC_GL_ISOCODE, IDC_GL_INLAND, IDC_GL_SEPA,    IDC_GL_AUSLAND};
    const BOOL bKonto = !IsColumnEmpty(GetRecord(), "BankKontoNr");
    // Switches the whole recipient block by the account; OnUeberweisungsTyp then narrows it to the
    // fields of the transfer kind. Run the other way round, this call would enable the fields that
    // the kind had locked.
    EnableControls(kEmpfaenger, static_cast<BYTE>(std::size(kEmpfaenger)), bKonto);
    OnUeberweisungsTyp();
    // Comes after OnUeberweisungsTyp, which sets the focus itself, so that after a new account the
    // focus starts at the bank.
    if (bKonto)
        GotoControl(IDC_GL_BANK);
}

// Without an account it returns at once, leaving the fields as OnSelchangeBankKonto disabled them.
// Otherwise the stored kind is the index into the table: 1 enables IBAN and BIC, locks bank code,
// account number and ISO code, and puts the focus on the IBAN.
void CAbrechnungGrundlagenBankDlg::OnUeberweisungsTyp()
{
    if (!!IsColumnEmpty(GetRecord(), "BankKontoNr") || !UpdateControl(TRUE, IDC_GL_INLAND))
        return;
    // Per kind: domestic account and bank code, IBAN and BIC, ISO code, and
    // the control that takes the focus.
    struct Art {
        BOOL bInland;
        BOOL bIban;
        BOOL bIso;
        UINT nFocus;
    };
    // clang-format off
    static const Art kArten[] = {
        {TRUE,  FALSE, FALSE, IDC_GL_KONTONR},  // 0 "Inland"
        {FALSE, TRUE,  FALSE, IDC_GL_IBAN},     // 1 "SEPA"
        {FALSE, TRUE,  TRUE,  IDC_GL_IBAN},     // 2 "Ausland"
    };
    // clang-format on
    const BYTE nTyp = CTypePtr<CByte>(GetRecord(), "UeberweisungsTyp");
    // Keeps a value above 2 from reading past the table; the controls then stay as they are.
    if (nTyp >= std::size(kArten))
        return;
    const Art& art = kArten[nTyp];
    EnableControl(IDC_GL_BLZ, art.bInland);
    EnableControl(IDC_GL_KONTONR, art.bInland);
    EnableControl(IDC_GL_IBAN, art.bIban);
    EnableControl(IDC_GL_SWIFTCODE, art.bIban);
    EnableControl(IDC_GL_ISOCODE, art.bIso);
    GotoControl(art.nFocus);
}

// ---- 148 "Kostenrechnung" -----------------------------------------------------------------------

CAbrechnungGrundlagenKOREDlg::CAbrechnungGrundlagenKOREDlg(CDBData* pRecord, CWndDBExt* pOwner, BOOL* pKoStAusLohnarten)
    : CDienstnehmerKOREDlg(pRecord, pOwner), m_pKoStAusLohnarten(pKoStAusLohnarten)
{
    // m_pKoStAusLohnarten points to a flag of the caller, which must outlive the page. Changes
    // made here are seen there at once; the handlers also accept a null pointer.
    HandleCommand(IDC_GL_KOST_AUS_LOHNARTEN, BN_CLICKED, [this] { OnKoStAusLohnarten(); });
}

// The switch works in one direction only. If the cost centres come from the wage types, the box is
// ticked and can be cleared, while the automatic option is locked; otherwise the box itself is
// disabled.
BOOL CAbrechnungGrundlagenKOREDlg::InitDialog()
{
    if (!CDienstnehmerKOREDlg::InitDialog())
        return FALSE;
    if (m_pKoStAusLohnarten && *m_pKoStAusLohnarten) {
        EnableControl(IDC_GL_AUTOMKOSTENSTELLEN, FALSE);
        CheckDlgButton(IDC_GL_KOST_AUS_LOHNARTEN, BST_CHECKED);
    } else {
        EnableControl(IDC_GL_KOST_AUS_LOHNARTEN, FALSE);
    }
    return TRUE;
}

void CAbrechnungGrundlagenKOREDlg::OnKoStAusLohnarten()
{
    const BOOL bChecked = IsDlgButtonChecked(IDC_GL_KOST_AUS_LOHNARTEN) == BST_CHECKED;
    // The caller's flag already takes the new state before the question and the steps after it.
    // The end of the method sets it back if the change does not go through.
    if (m_pKoStAusLohnarten)
        *m_pKoStAusLohnarten = bChecked;
    // The chain stops at the first failure: the shares are fetched only after a Yes, and the wage
    // types' cost centres are cleared only once that has succeeded. No is the default button, so
    // pressing Enter deletes nothing.
    if (!bChecked &&
        MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie die Kostenstellen aus den Lohnarten dieser Abrechnung löschen und die "
                    "Standardwerte für die Kostenrechnung übernehmen wollen?") == IDYES &&
        GetKoStAnteile(FALSE) && ClearLohnartKostenstellen()) {
        UpdateControl(FALSE, IDC_GL_AUTOMKOSTENSTELLEN);
        EnableControl(IDC_GL_AUTOMKOSTENSTELLEN, TRUE);
        EnableControl(IDC_GL_KOST_AUS_LOHNARTEN, FALSE);
        ReloadList(65535, TRUE);
        OnAutomKostenstellen();
        return;
    }
    // Reached after a No, after a failed step, or when the box was ticked: box and flag both
    // return to the state in which the cost centres come from the wage types.
    CheckDlgButton(IDC_GL_KOST_AUS_LOHNARTEN, BST_CHECKED);
    if (m_pKoStAusLohnarten)
        *m_pKoStAusLohnarten = TRUE;
}

// ---- 146 "Urlaub/Krankenstand" ------------------------------------------------------------------

BOOL CAbrechnungGrundlagenUrlaubKSDlg::InitDialog()
{
    // The labels name the record's month, which need not be the period the application is set to.
    const std::string monat = GrundlagenMonat(GetRecord()).FormatMonthName(TRUE);
    SetDlgItemText(IDC_GL_URLAUB_LABEL, "Urlaub " + monat + ":");
    SetDlgItemText(IDC_GL_KSTAGE_LABEL, "Tage " + monat + ":");
    return CDBPageDlg::InitDialog();
}

// ---- 279 "Pfändung" -----------------------------------------------------------------------------

CAbrechnungGrundlagenPfaendungDlg::CAbrechnungGrundlagenPfaendungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_GL_PF_AUTOM, BN_CLICKED, [this] { OnFreibetraegeBerechnen(); });
}

// The two sets of fields are always enabled in opposition: with the automatic calculation the
// three amounts are locked and its two inputs open, without it the amounts are typed in and the
// inputs locked.
void CAbrechnungGrundlagenPfaendungDlg::OnFreibetraegeBerechnen()
{
    if (!UpdateControl(TRUE, IDC_GL_PF_AUTOM))
        return;
    const BOOL bAutom = ReadFlag(GetRecord(), "PfaendungFreibetragAutom");
    for (UINT id : {IDC_GL_PF_FREIBETRAG, IDC_GL_PF_FREIBETRAG_UHF, IDC_GL_PF_UNPFAENDBAR})
        EnableControl(id, !bAutom);
    for (UINT id : {IDC_GL_PF_MONATE, IDC_GL_PF_UNTERHALT})
        EnableControl(id, bAutom);
}
