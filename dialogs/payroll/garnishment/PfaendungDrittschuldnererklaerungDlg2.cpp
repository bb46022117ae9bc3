/*
 * Calculates the employer's cost reimbursement and manages the fields for its recipient. Date,
 * cost option and VAT box lead to the amounts through OnKosten or the date field of the "Daten"
 * page, and both ways end in ComputeKostenersatz, which writes the record and refreshes the option
 * texts. The recipient fields follow a separate path: OnAndererBezieher enables them or fills in
 * the company's account, then OnKostenersatzKontoart narrows them to the chosen kind of account.
 * Each time the page is shown, that second path runs again.
 */
#include "dialogs/payroll/garnishment/PfaendungDrittschuldnererklaerungDlg2.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenAnzeigeDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungGlaeubigerDlg.h"
#include "dialogs/payroll/garnishment/PfaendungRegeln.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

// Money is held in cents as a whole number.
constexpr LONGLONG kStandardKostenersatz = 3500;  // 35,00

constexpr UINT kBezieher[] = {IDC_PF_KE_BEZIEHER, IDC_PF_KE_BANK,          IDC_PF_KE_BLZ,  IDC_PF_KE_KONTO,
                              IDC_PF_KE_KONTOART, IDC_PF_KE_KONTOART_IBAN, IDC_PF_KE_IBAN, IDC_PF_KE_BIC};

BOOL IsRulebook()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->IsBankRulebookSet();
}

}  // namespace

CPfaendungDrittschuldnererklaerungDlg2::CPfaendungDrittschuldnererklaerungDlg2(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
    for (UINT id = IDC_PF_KOSTEN_ERST; id <= IDC_PF_KOSTEN_LETZT; ++id)
        HandleCommand(id, BN_CLICKED, [this] { OnKosten(); });
    HandleCommand(IDC_PF_KOSTEN_INKL_UST, BN_CLICKED, [this] { OnKosten(); });
    HandleCommand(IDC_PF_KE_ANDERER, BN_CLICKED, [this] { OnAndererBezieher(); });
    for (UINT id : {IDC_PF_KE_KONTOART, IDC_PF_KE_KONTOART_IBAN})
        HandleCommand(id, BN_CLICKED, [this] { OnKostenersatzKontoart(); });
    // The paying account of page "Daten" may have changed meanwhile.
    HandleMessage(WM_SHOWWINDOW, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = CallPrevious(WM_SHOWWINDOW, wParam, lParam);
        if (wParam && IsInitialised() && !m_bShowing) {
            m_bShowing = true;
            OnAndererBezieher();
            m_bShowing = false;
        }
        return result;
    });
}

BOOL CPfaendungDrittschuldnererklaerungDlg2::InitDialog()
{
    CDBData* pRecord = GetRecord();
    const BOOL bNew = IsNewPfaendung(pRecord);
    // Set before the base InitDialog, so that the controls are loaded with the IBAN option already
    // chosen.
    if (bNew)
        CTypePtr<CByte>(pRecord, "KostenersatzSEPAAktiv") = 1;
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    if (bNew) {
        CTypePtr<CMoney>(pRecord, "Kostenersatz") = kStandardKostenersatz;
        // The VAT flag has to be in the record before ComputeKostenersatz reads it. The
        // calculation then replaces the standard amount set above.
        CTypePtr<CBool>(pRecord, "KostenInklUSt") = TRUE;
        CheckDlgButton(IDC_PF_KOSTEN_INKL_UST, BST_CHECKED);
        ComputeKostenersatz();
    } else {
        // A stored garnishment gets only its texts refreshed; recalculating here would overwrite
        // the saved amounts.
        UpdateKostenLabels();
    }
    OnAndererBezieher();
    return TRUE;
}

void CPfaendungDrittschuldnererklaerungDlg2::ComputeKostenersatz()
{
    CDBData* pRecord = GetRecord();
    const CTypePtr<CByte> kosten(pRecord, "Kosten");
    // The leading :: is needed because the member of the same name hides the free function. An
    // option not yet chosen is passed as -1, which keeps it apart from option 0.
    const TKostenersatz ersatz = ::ComputeKostenersatz(CTypePtr<CSDate>(pRecord, "Datum"),
                                                       kosten.IsEmpty() ? -1 : kosten.GetValue(),
                                                       ReadFlag(pRecord, "KostenInklUSt"));
    CTypePtr<CMoney>(pRecord, "Kostenersatz") = ersatz.kostenersatz;
    CTypePtr<CMoney>(pRecord, "KostenersatzSteuerAnteil") = ersatz.steuerAnteil;
    UpdateKostenLabels();
}

void CPfaendungDrittschuldnererklaerungDlg2::UpdateKostenLabels()
{
    const CDateTime datum = CTypePtr<CSDate>(GetRecord(), "Datum");
    // The pair holds the higher and the lower amount in whole euros. With 35 and 25, the four
    // options read 35 and 25 "einbehalten", then 35 and 25 "verrechnen".
    const auto [hoch, niedrig] = KostenersatzEuro(datum);
    // The VAT box can be changed only for dates under the rule before 2017.
    EnableControl(IDC_PF_KOSTEN_INKL_UST, !IsKostenersatzAb2017(datum));
    SetDlgItemText(IDC_PF_KOSTEN_ERST, FormatSafe("%ld Euro einbehalten", static_cast<long>(hoch)));
    SetDlgItemText(IDC_PF_KOSTEN_ERST + 1, FormatSafe("%ld Euro einbehalten", static_cast<long>(niedrig)));
    SetDlgItemText(IDC_PF_KOSTEN_ERST + 2, FormatSafe("%ld Euro verrechnen", static_cast<long>(hoch)));
    SetDlgItemText(IDC_PF_KOSTEN_ERST + 3, FormatSafe("%ld Euro verrechnen", static_cast<long>(niedrig)));
}

// Takes the date as typed on the other page, since the record may not have it yet. A missing page
// gives FALSE, just like an invalid date.
BOOL CPfaendungDrittschuldnererklaerungDlg2::ParseDatumOfDaten()
{
    auto* pOwner = dynamic_cast<CPfaendungDatenStammDlg*>(GetOwnerExt());
    CPfaendungDatenAnzeigeDlg* pDaten = pOwner ? pOwner->GetDatenPage() : nullptr;
    return pDaten && pDaten->ParseDatum();
}

// Option and VAT box are stored in any case, but without a valid date the amounts keep their last
// values.
void CPfaendungDrittschuldnererklaerungDlg2::OnKosten()
{
    UpdateControl(TRUE, IDC_PF_KOSTEN_ERST);
    UpdateControl(TRUE, IDC_PF_KOSTEN_INKL_UST);
    if (ParseDatumOfDaten())
        ComputeKostenersatz();
}

void CPfaendungDrittschuldnererklaerungDlg2::OnAndererBezieher()
{
    UpdateControl(TRUE, IDC_PF_KE_ANDERER);
    CDBData* pRecord = GetRecord();
    const BOOL bAnderer = ReadFlag(pRecord, "KostenersatzBezieherAnderer");
    // Switches the whole group; for another recipient, OnKostenersatzKontoart then turns off the
    // half that does not fit the account kind. That call has to come after this loop, which would
    // otherwise enable both halves again.
    for (UINT id : kBezieher)
        EnableControl(id, bAnderer);
    if (!bAnderer) {
        auto* pOwner = dynamic_cast<CPfaendungDatenStammDlg*>(GetOwnerExt());
        // Reads the account selected on the "Daten" page into the record, so that a choice made
        // there a moment ago is the one shown here.
        if (CPfaendungDatenAnzeigeDlg* pDaten = pOwner ? pOwner->GetDatenPage() : nullptr)
            pDaten->UpdateControl(TRUE, IDC_PF_BANKKONTO);
        const CTypePtr<CKey> konto(pRecord, "BankKontoNr");
        if (!konto.IsEmpty()) {
            CDBData* pAccount = FindDBData(DBID_BANKKONTO);
            // Leaving early keeps the fields disabled, as the loop above has already switched them
            // off.
            if (!pAccount || !pAccount->Open() || !pAccount->SeekKey(konto.GetValue()))
                return;
            const CQDLohnApp* pApp = GetQDLohnApp();
            SetDlgItemText(IDC_PF_KE_BEZIEHER, pApp ? pApp->GetCompanyName() : std::string());
            SetDlgItemText(IDC_PF_KE_BANK, CTypePtr<CBaseText>(pAccount, "Bezeichnung").GetValue());
            SetDlgItemText(IDC_PF_KE_BLZ, CTypePtr<CBaseText>(pAccount, "BLZ").GetValue());
            SetDlgItemText(IDC_PF_KE_KONTO, CTypePtr<CBaseText>(pAccount, "KontoNr").GetValue());
            SetDlgItemText(IDC_PF_KE_BIC, CTypePtr<CBaseText>(pAccount, "SEPABIC").GetValue());
            SetDlgItemText(IDC_PF_KE_IBAN, CTypePtr<CBaseText>(pAccount, "SEPAIBAN").GetValue());
        }
    }
    OnKostenersatzKontoart();
}

void CPfaendungDrittschuldnererklaerungDlg2::OnKostenersatzKontoart()
{
    UpdateControl(TRUE, IDC_PF_KE_KONTOART);
    CDBData* pRecord = GetRecord();
    const BOOL bAnderer = ReadFlag(pRecord, "KostenersatzBezieherAnderer");
    const CTypePtr<CByte> art(pRecord, "KostenersatzSEPAAktiv");
    // An empty account kind counts as a classic account. For another recipient, value 1 opens IBAN
    // and BIC and locks account number and bank code; other values do the reverse.
    const BOOL bSepa = !art.IsEmpty() && art.GetValue() == 1;
    EnableControl(IDC_PF_KE_IBAN, bAnderer && bSepa);
    EnableControl(IDC_PF_KE_BIC, bAnderer && bSepa);
    EnableControl(IDC_PF_KE_KONTO, bAnderer && !bSepa);
    EnableControl(IDC_PF_KE_BLZ, bAnderer && !bSepa);
}

BOOL CPfaendungDrittschuldnererklaerungDlg2::CanClose()
{
    CDBData* pRecord = GetRecord();
    const CTypePtr<CByte> kosten(pRecord, "Kosten");
    // Values 2 and 3 are the two "verrechnen" options from UpdateKostenLabels. With 0, 1 or no
    // option, the recipient's data is not checked here.
    const BOOL bVerrechnen = !kosten.IsEmpty() && (kosten.GetValue() == 2 || kosten.GetValue() == 3);
    if (!ReadFlag(pRecord, "KostenersatzBezieherAnderer") || !bVerrechnen)
        return TRUE;
    const TBankdaten b = ReadBankdaten(pRecord, "Kostenersatz");
    BOOL bComplete = !CTypePtr<CBaseText>(pRecord, "KostenersatzBezieher").GetValue().empty();
    // IBAN and bank name are needed in every case, while the BIC may be missing if the rulebook
    // setting is on.
    if (b.sepa)
        bComplete = bComplete && (!b.bic.empty() || IsRulebook()) && !b.iban.empty() && !b.bank.empty();
    else
        bComplete = bComplete && IsKontoVollstaendig(b);
    if (bComplete)
        return TRUE;
    GetOwnerExt()->GotoPageControl(IDD_PFAENDUNG_DSE2, IDC_PF_KE_BEZIEHER);
    MessageBoxF(MB_ICONERROR, "Es ist erforderlich, dass alle Daten für den Empfänger des Kostenersatzes für die "
                              "Drittschuldnererklärung angegeben werden!");
    return FALSE;
}
