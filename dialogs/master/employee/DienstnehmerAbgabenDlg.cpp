/*
 * Decides which tax, credit, union and levy controls can be used, and derives the number of
 * children, the name shown beside the tax credit and the reason for a U-Bahn tax exemption.
 * Handlers bring their control into the record, stop if that fails, and then work from the
 * record's values. They form chains: the wage-tax type leads on to the commuter allowance and the
 * credit, the union and the levy to their fixed amounts. The period chooses the lists and rules,
 * and a payroll record takes its dependants from the database.
 */
#include "dialogs/master/employee/DienstnehmerAbgabenDlg.h"

#include "app/AppChecks.h"
#include "calc/BerDaten.h"
#include "calc/BerDatenListen.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/accounts/GewerkschaftDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/ComboLists.h"
#include "db/DBDataList.h"
#include "payroll/Spalten.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <cstring>
#include <memory>

namespace {

constexpr LONG kBundeslandWien = 8;

}  // namespace

// A null pszBRUColumn means the column BRU; m_bruColumn names the levy flag that
// OnBetriebsratsumlage and OnBRUFix read.
CDienstnehmerAbgabenDlg::CDienstnehmerAbgabenDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period,
                                                 const char* pszBRUColumn)
    : CDienstnehmerPageDlg(pRecord, pOwner), m_period(period), m_bruColumn(pszBRUColumn ? pszBRUColumn : "BRU")
{
    HandleCommand(IDC_DN_LSTTYP, CBN_SELCHANGE, [this] { OnSelchangeLStTyp(); });
    HandleCommand(IDC_DN_PENDLERPAUSCHALE, CBN_SELCHANGE, [this] { OnSelchangePendlerpauschale(); });
    HandleCommandRange(IDC_DN_ABSETZ_KEIN, IDC_DN_ABSETZ_ALLEINERZIEHER, [this](UINT) { OnAbsetzbetrag(); });
    HandleCommand(IDC_DN_DZ, BN_CLICKED,
                  [this] { EnableControl(IDC_DN_DZ_REDUZIERT, IsDlgButtonChecked(IDC_DN_DZ) == BST_CHECKED); });
    HandleCommand(IDC_DN_UBAHNST, BN_CLICKED, [this] { UpdateUBahnStControls(TRUE); });
    HandleCommand(IDC_DN_GEWERKSCHAFT, CBN_SELCHANGE, [this] { OnSelchangeGewerkschaft(); });
    HandleCommand(IDC_DN_GEWERKSCHAFT_EDIT, BN_CLICKED, [this] { OnEditGewerkschaft(); });
    HandleCommand(IDC_DN_GWBFIX, BN_CLICKED, [this] { OnGWBFix(); });
    HandleCommand(IDC_DN_BRU, BN_CLICKED, [this] { OnBetriebsratsumlage(); });
    HandleCommand(IDC_DN_BRUFIX, BN_CLICKED, [this] { OnBRUFix(); });
}

BOOL CDienstnehmerAbgabenDlg::InitDialog()
{
    CLStTyp(m_period).FillComboBox(this, "LStTyp");
    CPendlerpauschale(m_period).FillComboBox(this, "Pendlerpauschale");
    CPendlerpauschaleAnteil(m_period).FillComboBox(this, "PendlerpauschaleAnteil");
    if (!IsPayrollRecord())
        CNeugruendungTyp().FillComboBox(this, "NeugruendungZeitraum");
    // The order matters: the next line reads the tick that TransferDZCheckBoxes has just set from
    // the record.
    TransferDZCheckBoxes(FALSE, this, GetRecord());
    EnableControl(IDC_DN_DZ_REDUZIERT, IsDlgButtonChecked(IDC_DN_DZ) == BST_CHECKED);
    return CDienstnehmerPageDlg::InitDialog();
}

// ---- helpers --------------------------------------------------------------------------------

void CDienstnehmerAbgabenDlg::FocusIfShown(UINT nCtrlId)
{
    // Handlers also call one another and may run while the page is hidden; the focus then stays
    // where it is.
    if (IsWindowVisible())
        GotoControl(nCtrlId);
}

// Three results: 1 for a workplace in Vienna and also when no municipality is entered, 0 for
// another province, -1 when the province cannot be found. Callers must not take it as a plain yes
// or no, since -1 counts as true.
int CDienstnehmerAbgabenDlg::WorkplaceInVienna()
{
    CType* pField = GetRecord()->FindField("GemeindeArbeitsstaetteNr");
    if (!pField || pField->IsEmpty())
        return 1;
    long nBundesland = 0;
    if (!GetGemeindeBundesland(Value("GemeindeArbeitsstaetteNr"), nBundesland))
        return -1;
    return nBundesland == kBundeslandWien ? 1 : 0;
}

// ---- wage tax, commuter allowance and the tax credit -----------------------------------------

void CDienstnehmerAbgabenDlg::OnSelchangeLStTyp()
{
    if (!UpdateControl(TRUE, IDC_DN_LSTTYP))
        return;
    // Without a wage-tax type the credit goes back to its first choice before OnAbsetzbetrag reads
    // the radio buttons below.
    const BOOL bTax = !FindSpalte(GetRecord(), "LStTyp")->IsEmpty();
    if (!bTax)
        CheckRadioIndex(IDC_DN_ABSETZ_KEIN, IDC_DN_ABSETZ_ALLEINERZIEHER, 0);
    for (UINT id : std::initializer_list<UINT>{IDC_DN_FREIBETRAG, IDC_DN_PENDLERPAUSCHALE, IDC_DN_ABSETZ_KEIN,
                                               IDC_DN_ALLEINVERDIENER, IDC_DN_ABSETZ_ALLEINERZIEHER})
        EnableControl(id, bTax);
    OnSelchangePendlerpauschale();
    OnAbsetzbetrag();
}

void CDienstnehmerAbgabenDlg::OnSelchangePendlerpauschale()
{
    if (!UpdateControl(TRUE, IDC_DN_PENDLERPAUSCHALE))
        return;
    // The two commuter fields need a period from 1 January 2013 on, a wage-tax type and a chosen
    // allowance: 31 December 2012 keeps them closed, 1 January 2013 opens them if the other two
    // hold.
    const BOOL bEnable = !(m_period < CDateTime(2013, 1, 1)) && !FindSpalte(GetRecord(), "LStTyp")->IsEmpty() &&
                         Value("Pendlerpauschale") != 0;
    EnableControl(IDC_DN_PENDLER_AUSMASS, bEnable);
    EnableControl(IDC_DN_PENDLEREUROKM, bEnable);
}

void CDienstnehmerAbgabenDlg::OnAbsetzbetrag()
{
    if (!UpdateControl(TRUE, IDC_DN_ABSETZ_KEIN))
        return;
    // The dependants as the dependants page holds them, saved or just added;
    // on a payroll record those stored with the record's employee.
    CDBData* pDependants = nullptr;
    // Owns the stored list until the method ends; pDependants merely points to it.
    std::unique_ptr<CDBData> pStored;
    if (IsPayrollRecord()) {
        CDBDatabase* pDatabase = GetRecord()->GetDatabase();
        CDBData period(DBID_EINAUSTRITT, pDatabase);
        pStored = std::make_unique<CDBData>(DBID_ANGEHOERIGER, pDatabase);
        // The way leads from the record's EinAustrittNr to that period's DienstnehmerNr and from
        // there to the dependants. A step that fails leaves pDependants null, which counts as no
        // children and no partner.
        const CType* pPeriodKey = GetRecord()->FindField("EinAustrittNr");
        if (pPeriodKey && !pPeriodKey->IsEmpty() && period.SeekKey(CTypePtr<CKey>(GetRecord(), "EinAustrittNr")) &&
            pStored->Open() && pStored->SeekFilter("DienstnehmerNr", CTypePtr<CKey>(&period, "DienstnehmerNr")))
            pDependants = pStored.get();
    } else {
        pDependants = CDBData::GetStorageData(GetRecord()->FindChild(IDD_DN_ANGEHOERIGE));
    }
    BYTE nChildren = 0;
    std::string partner;
    std::string youngest;
    CDateTime youngestBirth;
    if (pDependants && pDependants->MoveFirst()) {
        while (!pDependants->IsEOF()) {
            // Grad 1 counts as a child and 0 as the partner; other or empty values are passed
            // over. With several partners the last row stands.
            const CTypePtr<CByte> grad(pDependants, "Grad");
            if (!grad.IsEmpty() && grad.GetValue() == 1) {
                ++nChildren;
                const CDateTime birth = CTypePtr<CSDate>(pDependants, "Geburtsdatum");
                // The latest birth date wins: with 2010 and 2015 the child of 2015 is shown. The
                // empty text lets the first child in.
                if (youngest.empty() || birth > youngestBirth) {
                    youngestBirth = birth;
                    pDependants->GetDisplayText(youngest, FALSE, TRUE);
                }
            } else if (!grad.IsEmpty() && grad.GetValue() == 0) {
                pDependants->GetDisplayText(partner, FALSE, TRUE);
            }
            if (!pDependants->MoveNext())
                break;
        }
    }
    // The children count for the choices 1 and 2; any other choice shows no name and stores 0,
    // whatever the list holds.
    switch (Value("Absetzbetrag")) {
    case 1:
        SetDlgItemText(IDC_DN_GATTE_LABEL, "Gatte:");
        SetDlgItemText(IDC_DN_GATTE, partner);
        break;
    case 2:
        SetDlgItemText(IDC_DN_GATTE_LABEL, "jüngstes Kind:");
        SetDlgItemText(IDC_DN_GATTE, youngest);
        break;
    default:
        SetDlgItemText(IDC_DN_GATTE_LABEL, "");
        SetDlgItemText(IDC_DN_GATTE, "");
        nChildren = 0;
        break;
    }
    CTypePtr<CByte>(GetRecord(), "AnzahlKinder") = nChildren;
    UpdateControl(FALSE, IDC_DN_ANZAHLKINDER);
    // A new employee gets its partner from the list after the first save.
    if (!IsNewRecord() || IsPayrollRecord())
        AssignPartnerForAbsetzbetrag(GetRecord());
}

// ---- U-Bahn tax --------------------------------------------------------------------------------

void CDienstnehmerAbgabenDlg::UpdateUBahnStExemption(BOOL bForce)
{
    // With an unknown province nothing is changed. Outside Vienna the tick is removed and the
    // control closed, with or without bForce; in Vienna bForce decides whether tick and reason are
    // worked out anew.
    const int nVienna = WorkplaceInVienna();
    if (nVienna < 0)
        return;
    if (!nVienna)
        Tick(IDC_DN_UBAHNST, FALSE);
    EnableControl(IDC_DN_UBAHNST, nVienna);
    if (bForce && nVienna) {
        // Without KassaDGKontoNr the kind of employment is passed as empty and the apprentice
        // value as 0.
        const BOOL bAccount = !FindSpalte(GetRecord(), "KassaDGKontoNr")->IsEmpty();
        const LONG nKind = bAccount && !FindSpalte(GetRecord(), "Dienstverh")->IsEmpty() ? Value("Dienstverh")
                                                                                         : EMPTY_LONG;
        const LONG nLehrling = bAccount ? Value("Lehrling") : 0;
        CDateTime birth;
        LONG nDegree = 0;
        if (!IsPayrollRecord()) {
            birth = CTypePtr<CSDate>(GetRecord(), "Geburtsdatum");
            if (Value("Behindert"))
                nDegree = Value("BehindertSatz");
        }
        // A null reason means the tax is due: the box is ticked and UBahnStGrund emptied. A text
        // means an exemption: the box is unticked and the text stored.
        const char* pszReason = GetDNKategorieText(m_period, nKind, nLehrling, birth, nDegree);
        Tick(IDC_DN_UBAHNST, pszReason == nullptr);
        CTypePtr<CBaseText> grund(GetRecord(), "UBahnStGrund");
        if (pszReason)
            grund = pszReason;
        else
            grund.SetEmpty();
        UpdateControl(FALSE, IDC_DN_UBAHNST_GRUND);
    }
    UpdateUBahnStControls(FALSE);
}

void CDienstnehmerAbgabenDlg::UpdateUBahnStControls(BOOL bFocus)
{
    // The box is read into the record just for the result 1; in the other cases the enabling still
    // follows the box.
    if (WorkplaceInVienna() == 1 && !UpdateControl(TRUE, IDC_DN_UBAHNST))
        return;
    const BOOL bExempt = IsDlgButtonChecked(IDC_DN_UBAHNST) != BST_CHECKED;
    EnableControl(IDC_DN_UBAHNST_GRUND, bExempt);
    if (bFocus && bExempt)
        GotoControl(IDC_DN_UBAHNST_GRUND);
}

// ---- union fee and works-council levy ---------------------------------------------------------

void CDienstnehmerAbgabenDlg::OnSelchangeGewerkschaft()
{
    if (!UpdateControl(TRUE, IDC_DN_GEWERKSCHAFT))
        return;
    // Without a union the tick for the fixed amount is removed before OnGWBFix reads it, which
    // then closes the amount.
    const BOOL bUnion = !FindSpalte(GetRecord(), "GewerkschaftNr")->IsEmpty();
    if (!bUnion)
        Tick(IDC_DN_GWBFIX, FALSE);
    EnableControl(IDC_DN_GWBFIX, bUnion);
    OnGWBFix();
}

void CDienstnehmerAbgabenDlg::OnGWBFix()
{
    if (!UpdateControl(TRUE, IDC_DN_GWBFIX))
        return;
    const BOOL bEnable = !FindSpalte(GetRecord(), "GewerkschaftNr")->IsEmpty() && Value("GWBFix");
    EnableGWBFixBetrag(bEnable);
    if (bEnable)
        FocusIfShown(IDC_DN_GWBFIXBETRAG);
}

void CDienstnehmerAbgabenDlg::OnBetriebsratsumlage()
{
    if (!UpdateControl(TRUE, IDC_DN_BRU))
        return;
    // Same order as for the union: clear the tick, then let OnBRUFix read it.
    const BOOL bBRU = Value(m_bruColumn.c_str()) != 0;
    if (!bBRU)
        Tick(IDC_DN_BRUFIX, FALSE);
    EnableControl(IDC_DN_BRUFIX, bBRU);
    OnBRUFix();
}

void CDienstnehmerAbgabenDlg::OnBRUFix()
{
    if (!UpdateControl(TRUE, IDC_DN_BRUFIX))
        return;
    const BOOL bEnable = Value(m_bruColumn.c_str()) && Value("BRUFix");
    EnableBRUFixBetrag(bEnable);
    if (bEnable)
        FocusIfShown(IDC_DN_BRUFIXBETRAG);
}

void CDienstnehmerAbgabenDlg::EnableGWBFixBetrag(BOOL bEnable)
{
    EnableControl(IDC_DN_GWBFIXBETRAG, bEnable);
}

void CDienstnehmerAbgabenDlg::EnableBRUFixBetrag(BOOL bEnable)
{
    EnableControl(IDC_DN_BRUFIXBETRAG, bEnable);
}

void CDienstnehmerAbgabenDlg::OnEditGewerkschaft()
{
    CDBData* pUnion = FindDBData(DBID_GEWERKSCHAFT);
    if (!pUnion || !pUnion->Open())
        return;
    CGewerkschaftStammDlg dlg(pUnion, this);
    // On success the union handler runs as if the user had chosen from the list, so that the
    // fixed-amount controls fit the number now in the record.
    if (EditFieldWithDialog(pUnion, "GewerkschaftNr", &dlg, TRUE, nullptr))
        OnSelchangeGewerkschaft();
}

void CDienstnehmerAbgabenDlg::RefreshAfterCopy()
{
    // FALSE keeps the copied exemption reason instead of working it out anew.
    UpdateUBahnStExemption(FALSE);
    // The GetDlgItem test passes over a control that this page does not have.
    for (UINT id : {IDC_DN_ABR_BRU, IDC_DN_ABR_BRU2})
        if (GetDlgItem(static_cast<int>(id)))
            UpdateControl(FALSE, id);
}
