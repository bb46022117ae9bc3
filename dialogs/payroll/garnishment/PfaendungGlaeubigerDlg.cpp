/*
 * Manages the bank details of the creditor and the creditor's representative, and checks them
 * together with those of the reimbursement's recipient. The three parties use the same set of
 * columns under different name prefixes, so ReadBankdaten can load any of them into one structure
 * for the shared rules. The click handlers read their control into the record and enable the
 * fields that fit it. On saving, CanClose first asks for complete details of whoever receives the
 * transfer, then tests each IBAN in use.
 */
#include "dialogs/payroll/garnishment/PfaendungGlaeubigerDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungRegeln.h"
#include "forms/IBAN.h"
#include "forms/SharedHandlers.h"
#include "payroll/Spalten.h"
#include "util/VersionInfo.h"
#include "util/MessageBox.h"
#include "util/Clipboard.h"

namespace {

// The value 1 stands for an account given by IBAN; anything else is treated as account number and
// bank code.
BOOL IsSepa(CDBData* pRecord, const std::string& prefix)
{
    return ReadLong(pRecord, (prefix + "SEPAAktiv").c_str()) == 1;
}

BOOL IsRulebookPfaendungGlaeubiger()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->IsBankRulebookSet();
}

constexpr UINT kVertreterBank[] = {IDC_PF_VT_BANK,          IDC_PF_VT_BLZ,  IDC_PF_VT_KONTO, IDC_PF_VT_KONTOART,
                                   IDC_PF_VT_KONTOART_IBAN, IDC_PF_VT_IBAN, IDC_PF_VT_BIC};

}  // namespace

// The prefix selects the party: "Glaeubiger" reads GlaeubigerBank, GlaeubigerSEPAIBAN and so on.
// The column names must therefore keep the same endings for all parties.
TBankdaten ReadBankdaten(CDBData* pRecord, const std::string& prefix)
{
    TBankdaten b;
    b.sepa = IsSepa(pRecord, prefix);
    b.bank = ReadText(pRecord, (prefix + "Bank").c_str());
    b.blz = ReadText(pRecord, (prefix + "BLZ").c_str());
    b.kontoNr = ReadText(pRecord, (prefix + "KontoNr").c_str());
    b.iban = ReadText(pRecord, (prefix + "SEPAIBAN").c_str());
    b.bic = ReadText(pRecord, (prefix + "SEPABIC").c_str());
    return b;
}

CPfaendungGlaeubigerDlg::CPfaendungGlaeubigerDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_PF_VT_UEBERWEISUNG, BN_CLICKED, [this] { OnVertreterUeberweisung(); });
    for (UINT id : {IDC_PF_GL_KONTOART, IDC_PF_GL_KONTOART_IBAN})
        HandleCommand(id, BN_CLICKED, [this] { OnGlaeubigerKontoart(); });
    for (UINT id : {IDC_PF_VT_KONTOART, IDC_PF_VT_KONTOART_IBAN})
        HandleCommand(id, BN_CLICKED, [this] { OnVertreterKontoart(); });
}

BOOL CPfaendungGlaeubigerDlg::InitDialog()
{
    CDBData* pRecord = GetRecord();
    if (IsNewPfaendung(pRecord)) {
        // Both account kinds are set before the base InitDialog, so the option buttons already
        // show IBAN when the page appears.
        CTypePtr<CByte>(pRecord, "GlaeubigerSEPAAktiv") = 1;
        CTypePtr<CByte>(pRecord, "VertreterSEPAAktiv") = 1;
    }
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    OnVertreterUeberweisung();
    OnGlaeubigerKontoart();
    OnVertreterKontoart();
    return TRUE;
}

void CPfaendungGlaeubigerDlg::OnVertreterUeberweisung()
{
    UpdateControl(TRUE, IDC_PF_VT_UEBERWEISUNG);
    const BOOL bOn = ReadFlag(GetRecord(), "VertreterUeberweisung");
    // Enables or disables all bank fields at once; the call after the loop then locks the ones
    // that do not fit the account kind. In the reverse order the loop would unlock them again.
    for (UINT id : kVertreterBank)
        EnableControl(id, bOn);
    UpdateVertreterKontoart(IsSepa(GetRecord(), "Vertreter"));
}

void CPfaendungGlaeubigerDlg::OnGlaeubigerKontoart()
{
    UpdateControl(TRUE, IDC_PF_GL_KONTOART);
    const BOOL bSepa = IsSepa(GetRecord(), "Glaeubiger");
    EnableControl(IDC_PF_GL_IBAN, bSepa);
    EnableControl(IDC_PF_GL_BIC, bSepa);
    EnableControl(IDC_PF_GL_KONTO, !bSepa);
    EnableControl(IDC_PF_GL_BLZ, !bSepa);
}

void CPfaendungGlaeubigerDlg::OnVertreterKontoart()
{
    UpdateControl(TRUE, IDC_PF_VT_KONTOART);
    UpdateVertreterKontoart(IsSepa(GetRecord(), "Vertreter"));
}

// Combines two conditions: with the transfer flag off all four fields are locked, and with it on
// exactly one pair is open, IBAN and BIC or account number and bank code.
void CPfaendungGlaeubigerDlg::UpdateVertreterKontoart(BOOL bSepa)
{
    const BOOL bOn = ReadFlag(GetRecord(), "VertreterUeberweisung");
    EnableControl(IDC_PF_VT_IBAN, bOn && bSepa);
    EnableControl(IDC_PF_VT_BIC, bOn && bSepa);
    EnableControl(IDC_PF_VT_KONTO, bOn && !bSepa);
    EnableControl(IDC_PF_VT_BLZ, bOn && !bSepa);
}

// A null text selects the shared message about IBAN and BIC. The result is always FALSE, so that
// checks can return it directly.
BOOL CPfaendungGlaeubigerDlg::Refuse(WORD nPageId, UINT nCtrlId, const char* pszText)
{
    GetOwnerExt()->GotoPageControl(nPageId, nCtrlId);
    if (pszText)
        MessageBoxF(MB_ICONERROR, "%s", pszText);
    else
        ShowIbanBicRequiredError();
    return FALSE;
}

// Wrong check digits are only a warning that the user may override. An empty IBAN passes, since
// completeness is tested elsewhere.
BOOL CPfaendungGlaeubigerDlg::ConfirmIban(WORD nPageId, UINT nCtrlId, const std::string& iban, const char* pszQuestion)
{
    if (iban.empty() || IsValidIBAN(iban))
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", pszQuestion) == IDYES)
        return TRUE;
    // Holding Shift while answering "No" puts the IBAN with recalculated check digits on the
    // clipboard, ready to paste into the field that gets the focus next.
    if (IsKeyDownAsync(VK_SHIFT))
        CopyToClipboardFormat(kClipboardPlainText, CalcIBANCheckDigits(iban));
    GetOwnerExt()->GotoPageControl(nPageId, nCtrlId);
    return FALSE;
}

BOOL CPfaendungGlaeubigerDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    const BOOL bRulebook = IsRulebookPfaendungGlaeubiger();
    // An empty account number means payment in cash, for which no complete bank details are
    // demanded.
    const BOOL bUeberweisung = !FindSpalte(pRecord, "BankKontoNr")->IsEmpty();
    const BOOL bVertreter = ReadFlag(pRecord, "VertreterUeberweisung");
    const TBankdaten glaeubiger = ReadBankdaten(pRecord, "Glaeubiger");
    const TBankdaten vertreter = ReadBankdaten(pRecord, "Vertreter");
    const TBankdaten kostenersatz = ReadBankdaten(pRecord, "Kostenersatz");
    // The transfer goes to the representative if that flag is set and otherwise to the creditor,
    // so just one of the two must be complete.
    if (bUeberweisung && !bVertreter && !IsBankverbindungVollstaendig(glaeubiger, bRulebook))
        return Refuse(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_BANK,
                      "Bitte geben Sie die Daten der Bankverbindung des Gläubigers vollständig an!");
    if (bUeberweisung && bVertreter && !IsBankverbindungVollstaendig(vertreter, bRulebook))
        return Refuse(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_VT_BANK,
                      "Bitte geben Sie die Daten der Bankverbindung des Vertreters vollständig an!");
    // Runs for cash payment and for a representative as well: a creditor's IBAN that was entered
    // is tested even if no transfer uses it.
    if (glaeubiger.sepa) {
        if (!IsIbanBicStimmig(glaeubiger, bRulebook))
            return Refuse(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_BIC, nullptr);
        if (!ConfirmIban(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_IBAN, glaeubiger.iban,
                         "Die Prüfziffer der angegebenen Gläubiger-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass "
                         "Sie trotzdem fortfahren wollen?"))
            return FALSE;
    }
    if (bVertreter && vertreter.sepa) {
        if (!IsIbanBicStimmig(vertreter, bRulebook))
            return Refuse(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_VT_BIC, nullptr);
        if (!ConfirmIban(IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_VT_IBAN, vertreter.iban,
                         "Die Prüfziffer der angegebenen Vertreter-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass "
                         "Sie trotzdem fortfahren wollen?"))
            return FALSE;
    }
    // These fields are on the second declaration page, so a refusal switches to that page.
    if (ReadFlag(pRecord, "KostenersatzBezieherAnderer") && kostenersatz.sepa) {
        // The focus goes to the IBAN if it is missing; if it is there, the BIC is the field to
        // correct.
        if (!IsIbanBicStimmig(kostenersatz, bRulebook))
            return Refuse(IDD_PFAENDUNG_DSE2, kostenersatz.iban.empty() ? IDC_PF_KE_IBAN : IDC_PF_KE_BIC, nullptr);
        if (!ConfirmIban(IDD_PFAENDUNG_DSE2, IDC_PF_KE_IBAN, kostenersatz.iban,
                         "Die Prüfziffer der angegebenen Kostenersatz-IBAN ist nicht korrekt!\n\nSind Sie sicher, "
                         "dass Sie trotzdem fortfahren wollen?"))
            return FALSE;
    }
    return TRUE;
}
