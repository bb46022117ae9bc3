/*
 * Edits the calculation basis of one payroll record on eight pages, or only shows it. An error
 * code of the calculation opens the dialog on the control that caused the error. Controls that
 * depend on others are set by RefreshPages, both on opening and after the basis was copied anew
 * from the employee's master data. CanClose runs the checks before closing and also writes fields
 * that exist on the pages only as check boxes; a failed check ends in Refuse, which leads the user
 * to the control concerned.
 */
#include "dialogs/payroll/basis/AbrechnungGrundlagenDlg.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/payroll/basis/AbrechnungGrundlagenPages.h"
#include "dialogs/payroll/basis/AbrechnungLohnnebenkostenDlg.h"
#include "dialogs/payroll/basis/BasisIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/IBAN.h"
#include "forms/SharedHandlers.h"
#include "payroll/Aufrollung.h"
#include "payroll/Grundlagen.h"
#include "platform/ui/Afx.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "util/Clipboard.h"

#include <string>

namespace {

// The page and control of each error code of the calculation, from 2 on.
struct TFehlerZiel {
    // One row leads from a code to its target. The control must lie on the page named in the same
    // row, as both go to GotoPageControl together.
    BYTE nCode;
    WORD nPageId;
    UINT nCtrlId;
};

// clang-format off
const TFehlerZiel kFehlerZiele[] = {
    {2,  IDD_GRUNDLAGEN_VORBEZUG,   IDC_GL_SCHNITTMONATSENTGELT},  // "Durchschnittliches Monatsentgelt:"
    {3,  IDD_GRUNDLAGEN_VORBEZUG,   IDC_GL_SCHNITTPFLICHTIG},      // "Durchs. Monatsentgelt steuerpfl.:"
    {4,  IDD_GRUNDLAGEN_VORBEZUG,   IDC_GL_SUMMELFD12},            // "Summe lfd. Bezüge letzten 12 M.:"
    {5,  IDD_GRUNDLAGEN_ABGABEN,    IDC_GL_LSTTYP},                // "LSt-Berechnung:"
    {6,  IDD_GRUNDLAGEN_SV,         IDC_GL_DIENSTVERH},            // "Dienstverhältnis:"
    {7,  IDD_GRUNDLAGEN_ALLG,       IDC_GL_STUNDENENTGELT},        // "Stundenentgelt:"
    {8,  IDD_GRUNDLAGEN_ALLG,       IDC_GL_NEUGRUENDUNG},          // "Neugründung"
    {9,  IDD_GRUNDLAGEN_VORBEZUG,   IDC_GL_SV_NACHZAHLUNG},        // "SV für Nachzahlung:"
    {10, IDD_GRUNDLAGEN_ALLG,       IDC_GL_TETAGE},                // "Tage Teilentgelt:"
    {11, IDD_GRUNDLAGEN_PFAENDUNG,  IDC_GL_PF_NACHZAHLUNG},        // "Pfändbarer Nettobetrag der Nachzahlung:"
    {12, IDD_GRUNDLAGEN_ALLG,       IDC_GL_MONATSENTGELT},         // "Monatsentgelt:"
    {13, IDD_GRUNDLAGEN_ALLG,       IDC_GL_UESTTEILER},            // "ÜSt.-Teiler:"
};
// clang-format on

const WORD kSeiten[] = {IDD_GRUNDLAGEN_ALLG,     IDD_GRUNDLAGEN_SV,       IDD_GRUNDLAGEN_ABGABEN,
                        IDD_GRUNDLAGEN_BANK,     IDD_GRUNDLAGEN_VORBEZUG, IDD_GRUNDLAGEN_KORE,
                        IDD_GRUNDLAGEN_URLAUBKS, IDD_GRUNDLAGEN_PFAENDUNG};

std::string Trimmed(const std::string& text)
{
    // Only blanks are cut, not tabs or line ends. For "  ab 20 " the first other character is at 2
    // and the last at 6, so 6 - 2 + 1 = 5 characters remain: "ab 20".
    const size_t first = text.find_first_not_of(' ');
    // A text of blanks alone has no first character; without this exit substr would be called with
    // npos and throw.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

CDateTime ApplicationPeriod()
{
    // Without the application object the period is an empty date.
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : CDateTime();
}

}  // namespace

BOOL GrundlagenFehlerZiel(BYTE nFehlercode, WORD& nPageId, UINT& nCtrlId)
{
    // Code 6, for example, yields the SV page and its "Dienstverhältnis:" control. For a code
    // without a row, such as 0, both outputs keep the caller's values, so the result has to be
    // tested before they are used.
    for (const TFehlerZiel& ziel : kFehlerZiele)
        if (ziel.nCode == nFehlercode) {
            nPageId = ziel.nPageId;
            nCtrlId = ziel.nCtrlId;
            return TRUE;
        }
    return FALSE;
}

// nFehlercode picks the first control, bKoStAusLohnarten is the start value of the cost-centre
// option and bNurAnzeigen locks the pages in InitDialog.
CAbrechnungGrundlagenDlg::CAbrechnungGrundlagenDlg(CDBData* pRecord, CWnd* pParent, BYTE nFehlercode,
                                                   BOOL bKoStAusLohnarten, BOOL bNurAnzeigen)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_nFehlercode(nFehlercode),
      m_bKoStAusLohnarten(bKoStAusLohnarten),
      m_bNurAnzeigen(bNurAnzeigen)
{
    HandleCommand(IDC_GL_NEUKOPIEREN, BN_CLICKED, [this] { OnNeuKopieren(); });
}

CDBPageDlg* CAbrechnungGrundlagenDlg::CreatePage(WORD nPageId)
{
    CDBData* pRecord = GetRecord();
    switch (nPageId) {
    case IDD_GRUNDLAGEN_ALLG:
        return new CAbrechnungGrundlagenAllgDlg(pRecord, this);
    case IDD_GRUNDLAGEN_SV:
        return new CAbrechnungGrundlagenSVDlg(pRecord, this);
    case IDD_GRUNDLAGEN_ABGABEN:
        return new CAbrechnungGrundlagenAbgabenDlg(pRecord, this);
    case IDD_GRUNDLAGEN_BANK:
        return new CAbrechnungGrundlagenBankDlg(pRecord, this);
    case IDD_GRUNDLAGEN_VORBEZUG:
        return new CAbrechnungGrundlagenVorbezugDlg(pRecord, this);
    case IDD_GRUNDLAGEN_KORE:
        // This page gets the address of the dialog's flag, not a copy, so the dialog must outlive
        // the page.
        return new CAbrechnungGrundlagenKOREDlg(pRecord, this, &m_bKoStAusLohnarten);
    case IDD_GRUNDLAGEN_URLAUBKS:
        return new CAbrechnungGrundlagenUrlaubKSDlg(pRecord, this);
    case IDD_GRUNDLAGEN_PFAENDUNG:
        return new CAbrechnungGrundlagenPfaendungDlg(pRecord, this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

BOOL CAbrechnungGrundlagenDlg::OnInitDialog()
{
    if (!CDBDlg::OnInitDialog())
        return FALSE;
    WORD nPageId = 0;
    UINT nCtrlId = 0;
    if (GrundlagenFehlerZiel(m_nFehlercode, nPageId, nCtrlId)) {
        GotoPageControl(nPageId, nCtrlId);
        // FALSE tells Windows that the focus has already been set; with TRUE it would go to the
        // default control and the jump to the faulty one would be lost.
        return FALSE;
    }
    // These two codes have no row in the table; the dialog closes itself again for them. The
    // command is posted, not sent, so it is handled only after the initialisation has returned.
    if (m_nFehlercode == 14 || m_nFehlercode == 15)
        PostMessage(WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CAbrechnungGrundlagenDlg::RefreshPages(BOOL bNachKopie)
{
    // A page that FindPage does not deliver makes the cast yield null, and its block is skipped;
    // the same holds for the blocks below. bNachKopie separates a fresh copy of the master data
    // from the mere opening, where stored values must stand.
    if (auto* pAllg = dynamic_cast<CAbrechnungGrundlagenAllgDlg*>(FindPage(IDD_GRUNDLAGEN_ALLG)); pAllg && bNachKopie)
        pAllg->UpdateAufloesungsAbgabe();
    if (auto* pSV = dynamic_cast<CAbrechnungGrundlagenSVDlg*>(FindPage(IDD_GRUNDLAGEN_SV))) {
        // The page handlers are called directly, as if the user had made the choice, because
        // filling a control from code does not send the selection message.
        pSV->OnSelchangeKrankenkasse();
        if (bNachKopie)
            pSV->ShowArbeitsUeberlassung();
        else
            pSV->UpdateBVTageControl();
    }
    if (auto* pAbgaben = dynamic_cast<CAbrechnungGrundlagenAbgabenDlg*>(FindPage(IDD_GRUNDLAGEN_ABGABEN))) {
        pAbgaben->RefreshAfterCopy();
        pAbgaben->OnSelchangeLStTyp();
        // Only a new copy takes the union's rate and maximum again.
        if (bNachKopie)
            pAbgaben->OnSelchangeGewerkschaft();
        else
            pAbgaben->CDienstnehmerAbgabenDlg::OnSelchangeGewerkschaft();
        pAbgaben->OnBetriebsratsumlage();
        if (bNachKopie) {
            // FALSE moves the values from the record to the boxes; CanClose uses TRUE for the way
            // back. The next line reads a box, so it has to come after this transfer.
            TransferDZCheckBoxes(FALSE, pAbgaben, GetRecord());
            pAbgaben->EnableControl(IDC_GL_DZ_REDUZIERT, pAbgaben->IsDlgButtonChecked(IDC_GL_DZ) == BST_CHECKED);
        }
    }
    if (auto* pBank = dynamic_cast<CAbrechnungGrundlagenBankDlg*>(FindPage(IDD_GRUNDLAGEN_BANK))) {
        pBank->OnSelchangeBankKonto();
        pBank->OnUeberweisungsTyp();
    }
}

BOOL CAbrechnungGrundlagenDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (auto* pPfaendung = dynamic_cast<CAbrechnungGrundlagenPfaendungDlg*>(FindPage(IDD_GRUNDLAGEN_PFAENDUNG)))
        pPfaendung->OnFreibetraegeBerechnen();
    // For such a record the cent options on the first page are locked. The loop relies on
    // consecutive ids from IDC_GL_CENT_KEIN to IDC_GL_CENT_LAST; an id put between them for
    // another purpose would be locked too.
    if (IstAufrollung(GetRecord()))
        if (CDBPageDlg* pAllg = FindPage(IDD_GRUNDLAGEN_ALLG))
            for (UINT id = IDC_GL_CENT_KEIN; id <= IDC_GL_CENT_LAST; ++id)
                pAllg->EnableControl(id, FALSE);
    RefreshPages(FALSE);
    // The locking comes after all other steps, so that none of them can enable a control again.
    if (m_bNurAnzeigen) {
        SetWindowText("Berechnungsgrundlagen anzeigen");
        for (WORD nPageId : kSeiten)
            EnablePageControls(nPageId, FALSE);
        EnableControl(IDC_GL_NEUKOPIEREN, FALSE);
        // The Ok button stays usable but sends IDCANCEL from now on, so a view that changes
        // nothing ends as a cancel and not as a confirmation.
        if (CWnd* pClose = GetDlgItem(IDOK))
            pClose->SetDlgCtrlID(IDCANCEL);
    }
    return TRUE;
}

void CAbrechnungGrundlagenDlg::OnNeuKopieren()
{
    // The box is asked only while the flag is set; once FALSE, the flag is not raised again here.
    if (m_bKoStAusLohnarten)
        if (CDBPageDlg* pKore = FindPage(IDD_GRUNDLAGEN_KORE))
            m_bKoStAusLohnarten = pKore->IsDlgButtonChecked(IDC_GL_KOST_AUS_LOHNARTEN) == BST_CHECKED;
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie die Berechnungsgrundlagen dieser Abrechnung mit den Daten aus dem "
                    "Dienstnehmerstamm überschreiben wollen?") != IDYES)
        return;
    CDBData* pRecord = GetRecord();
    // The reload runs only after a successful copy. If either fails, date, pages and list are left
    // as they are.
    if (!CopyGrundlagenFromStamm(m_bKoStAusLohnarten) || !ReloadAbrechnung(pRecord))
        return;
    CDateTime jetzt;
    jetzt.SetNow();
    // The date of the basis becomes the moment of the copy.
    CTypePtr<CSDate>(pRecord, "Datum") = jetzt;
    UpdateAllData(FALSE);
    // The controls are filled first, because RefreshPages reads some of them to set the dependent
    // ones.
    RefreshPages(TRUE);
    // The cost-centre rows are a list of their own on the page and are read again separately.
    if (CDBPageDlg* pKore = FindPage(IDD_GRUNDLAGEN_KORE))
        pKore->ReloadList(65535, TRUE);
    GotoControl(IDC_DB_TAB);
}

BOOL CAbrechnungGrundlagenDlg::Refuse(WORD nPageId, UINT nCtrlId)
{
    // The result is FALSE in every case, so a check can jump to the control and refuse in a single
    // return statement.
    GotoPageControl(nPageId, nCtrlId);
    return FALSE;
}

BOOL CAbrechnungGrundlagenDlg::RefuseWithError(WORD nPageId, UINT nCtrlId, const char* pszText)
{
    // The message comes before the jump, so the user finds the focus on the control after closing
    // it.
    MessageBoxF(MB_ICONERROR, "%s", pszText);
    return Refuse(nPageId, nCtrlId);
}

BOOL CAbrechnungGrundlagenDlg::CheckPendlerpauschale()
{
    CDBData* pRecord = GetRecord();
    const LONG nSchluessel = ReadLong(pRecord, "Pendlerpauschale");
    // Without a commuter allowance, or for a period not later than 1 January 2013, there is
    // nothing to ask.
    if (nSchluessel == 0 || !(CDateTime(2013, 1, 1) < ApplicationPeriod()))
        return TRUE;
    const BOOL bKeineKm = IsColumnEmpty(pRecord, "PendlerEuroKm");
    // The commuter questions offer Yes first, as the employee dialog's do.
    if (bKeineKm && MessageBoxF(MB_ICONQUESTION | MB_YESNO,
                                "Es wurde eine Pendlerpauschale ausgewählt, jedoch keine KM-Anzahl für den "
                                "Pendlereuro erfasst (einfache Wegstrecke). Wollen Sie das jetzt nachholen?") == IDYES)
        return Refuse(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_PENDLEREUROKM);
    // With the distance missing and the question answered by No, the dialog may close; there is no
    // value to compare with the range. Otherwise the period is set before the entry is looked up.
    if (bKeineKm || !SetzeBerDatenPeriode(ApplicationPeriod()))
        return TRUE;
    const TPendlerpauschale* pEintrag = GetPendlerpauschaleEntry(nSchluessel);
    // A key without an entry has no range and does not hold up closing.
    if (!pEintrag)
        return TRUE;
    const LONG km = CTypePtr<CUShort>(pRecord, "PendlerEuroKm").GetValue();
    const LONG von = pEintrag->KmVon;
    const LONG bis = pEintrag->KmBis;
    // A limit of 0 is open and the limits themselves are allowed: with 20 to 40 km, 20 and 40 pass
    // while 19 and 45 ask; with 60 and 0, each distance from 60 on passes.
    if (!((von != 0 && km < von) || (bis != 0 && km > bis)))
        return TRUE;
    std::string bereich;
    if (von != 0 && bis != 0)
        bereich = FormatSafe("von %ld bis %ld", static_cast<long>(von), static_cast<long>(bis));
    else if (von != 0)
        bereich = FormatSafe("ab %ld", static_cast<long>(von));
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO,
                    "Die Pendlerpauschale '%s' gilt nur für eine einfache Wegstrecke %s km. Wollen Sie die "
                    "Pendlerpauschale oder die KM-Anzahl für den Pendlereuro korrigieren?",
                    Trimmed(pEintrag->Text ? pEintrag->Text : "").c_str(), bereich.c_str()) == IDYES)
        return Refuse(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_PENDLEREUROKM);
    return TRUE;
}

BOOL CAbrechnungGrundlagenDlg::CheckBank()
{
    CDBData* pRecord = GetRecord();
    // Account details are checked only when a bank account is chosen for the transfer.
    if (IsColumnEmpty(pRecord, "BankKontoNr"))
        return TRUE;
    switch (CTypePtr<CByte>(pRecord, "UeberweisungsTyp").GetValue()) {
    case 0:
        // Both fields are required; the focus goes to the account number if that is empty,
        // otherwise to the bank code.
        if (IsColumnEmpty(pRecord, "KontoNr") || IsColumnEmpty(pRecord, "BLZ"))
            return RefuseWithError(IDD_GRUNDLAGEN_BANK, IsColumnEmpty(pRecord, "KontoNr") ? IDC_GL_KONTONR : IDC_GL_BLZ,
                                   "Bei Auswahl eines Bankkontos und Angabe einer Inlands-Kontoverbindung müssen "
                                   "sowohl \"Kontonummer\" als auch \"BLZ\" befüllt werden!");
        return TRUE;
    case 2:
        // The focus goes to the first empty field in the order IBAN, ISO code, Swift code. The
        // check digits are not tested for this type.
        if (IsColumnEmpty(pRecord, "IBAN") || IsColumnEmpty(pRecord, "ISOCode") || IsColumnEmpty(pRecord, "SwiftCode"))
            return RefuseWithError(IDD_GRUNDLAGEN_BANK,
                                   IsColumnEmpty(pRecord, "IBAN")      ? IDC_GL_IBAN
                                   : IsColumnEmpty(pRecord, "ISOCode") ? IDC_GL_ISOCODE
                                                                       : IDC_GL_SWIFTCODE,
                                   "Bei Auswahl eines Bankkontos und Angabe einer Auslands-Kontoverbindung müssen "
                                   "IBAN, Swift-Code und ISO-Code angegeben werden!");
        return TRUE;
    case 1: {
        const CQDLohnApp* pApp = GetQDLohnApp();
        // IBAN and Swift code may be missing only when the application has its bank rulebook set;
        // without the application object they are required.
        if ((IsColumnEmpty(pRecord, "IBAN") || IsColumnEmpty(pRecord, "SwiftCode")) &&
            !(pApp && pApp->IsBankRulebookSet())) {
            ShowIbanBicRequiredError();
            return Refuse(IDD_GRUNDLAGEN_BANK, IsColumnEmpty(pRecord, "IBAN") ? IDC_GL_IBAN : IDC_GL_SWIFTCODE);
        }
        const std::string iban = ReadText(pRecord, "IBAN");
        // An empty IBAN gets this far only with the rulebook set, and then there are no check
        // digits to test.
        if (iban.empty() || IsValidIBAN(iban))
            return TRUE;
        if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                        "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie "
                        "trotzdem fortfahren wollen?") == IDYES)
            return TRUE;
        // Shift held while answering: the IBAN with the right check digits
        // goes to the clipboard for the user to paste.
        if (AfxIsKeyDown(VK_SHIFT))
            CopyToClipboardFormat(kClipboardPlainText, CalcIBANCheckDigits(iban));
        return Refuse(IDD_GRUNDLAGEN_BANK, IDC_GL_IBAN);
    }
    // Other transfer types have no required fields here.
    default:
        return TRUE;
    }
}

BOOL CAbrechnungGrundlagenDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    CDBPageDlg* pAbgaben = FindPage(IDD_GRUNDLAGEN_ABGABEN);
    // The page's DZ boxes are written to the record by this call, before any check can refuse.
    if (pAbgaben)
        TransferDZCheckBoxes(TRUE, pAbgaben, pRecord);
    if (!CheckPendlerpauschale())
        return FALSE;
    const BYTE nAbsetzbetrag = CTypePtr<CByte>(pRecord, "Absetzbetrag").GetValue();
    // A tax credit needs a relative entered in GatteNr. The message takes the name of the entry
    // from the label of the control; without the page the name stays empty.
    if (nAbsetzbetrag != 0 && IsColumnEmpty(pRecord, "GatteNr")) {
        CWnd* pGatte = pAbgaben ? pAbgaben->GetDlgItem(IDC_GL_GATTE) : nullptr;
        const std::string label = pGatte ? GetControlLabelText(pGatte) : std::string();
        MessageBoxF(MB_ICONERROR,
                    "Es müssen die erforderlichen Angehörigen im Dienstnehmerstamm angelegt werden, damit ein "
                    "Eintrag %seingestellt werden kann!",
                    label.c_str());
        return Refuse(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_GATTE);
    }
    // Credit 1 requires at least one child from the period 1 January 2011 on, that day included.
    if (nAbsetzbetrag == 1 && CTypePtr<CByte>(pRecord, "AnzahlKinder").GetValue() == 0 &&
        !(ApplicationPeriod() < CDateTime(2011, 1, 1)))
        return RefuseWithError(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_ALLEINVERDIENER,
                               "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt "
                               "werden (Budgetbegleitgesetz 2011).");
    // A fixed amount is required only if a union is chosen and its contribution is marked as
    // fixed; an amount of 0 entered by the user is not an empty column.
    if (!IsColumnEmpty(pRecord, "GewerkschaftNr") && ReadFlag(pRecord, "GWBFix") &&
        IsColumnEmpty(pRecord, "GWBFixBetrag"))
        return RefuseWithError(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_GWBFIXBETRAG,
                               "Es muss ein Wert für 'Fixbetrag' eingegeben werden!");
    // The same rule for the works council levy, here tied to the flag DienstnehmerBRU.
    if (ReadFlag(pRecord, "DienstnehmerBRU") && ReadFlag(pRecord, "BRUFix") && IsColumnEmpty(pRecord, "BRUFixBetrag"))
        return RefuseWithError(IDD_GRUNDLAGEN_ABGABEN, IDC_GL_BRUFIXBETRAG,
                               "Es muss ein Wert für 'Fixbetrag' eingegeben werden!");
    // The shares are checked through the list's record; without the page or that record the check
    // is skipped.
    if (CDBPageDlg* pKore = FindPage(IDD_GRUNDLAGEN_KORE);
        pKore && pKore->GetListDataRecord() && !CheckCostCentreShares(pKore->GetListDataRecord()))
        return Refuse(IDD_GRUNDLAGEN_KORE, IDC_DB_LIST);
    // CheckPendlerpauschale may have set the application's period before. The groups below are
    // looked up for the month of this record, so the period must be set anew here, ahead of both
    // lookups.
    if (!SetzeBerDatenPeriode(GrundlagenMonat(pRecord)))
        return FALSE;
    // The record stores a group and the page only a box: checked gives the group valid for the
    // month, unchecked gives 0. Without the page the stored group is kept.
    if (CDBPageDlg* pAllg = FindPage(IDD_GRUNDLAGEN_ALLG))
        CTypePtr<CKey>(pRecord, "AufloesungsAbgabeGruppe") = pAllg->IsDlgButtonChecked(IDC_GL_AUFLOESUNGSABGABE) ==
                                                                     BST_CHECKED
                                                                 ? g_BerDaten.GetAufloesungsabgabeGruppe(TRUE)
                                                                 : 0;
    // The same conversion, but the group also depends on whether the record is marked as
    // Angestellter.
    if (CDBPageDlg* pSV = FindPage(IDD_GRUNDLAGEN_SV))
        CTypePtr<CKey>(pRecord, "ArbeitsUeberlassungGruppe") =
            pSV->IsDlgButtonChecked(IDC_GL_AUEG) == BST_CHECKED
                ? g_BerDaten.GetAUEGruppe(CTypePtr<CByte>(pRecord, "Angestellter").GetValue(), TRUE)
                : 0;
    if (!CheckBank())
        return FALSE;
    // Empty means no override and passes. An entered 0 is not empty and is refused like 7; 1 to 6
    // are allowed.
    if (!IsColumnEmpty(pRecord, "mBGMVerrG")) {
        const BYTE nGruppe = CTypePtr<CByte>(pRecord, "mBGMVerrG").GetValue();
        if (nGruppe == 0 || nGruppe > 6) {
            const std::string text =
                FormatSafe("Die Übersteuerung für die mBGM-Verrechnungsgruppe muss zwischen %i und %i liegen, oder "
                           "leer sein.",
                           1, 6);
            return RefuseWithError(IDD_GRUNDLAGEN_ALLG, IDC_GL_MBGMVERRG, text.c_str());
        }
    }
    // Either option alone is fine; the focus goes to the second one when both are set.
    if (ReadFlag(pRecord, "PVRueckverrechnung") && ReadFlag(pRecord, "PVEntfallDNA"))
        return RefuseWithError(IDD_GRUNDLAGEN_SV, IDC_GL_PVENTFALLDNA,
                               "Die Optionen 'PV Halb. § 51 Abs. 7' und 'PV Entfall DNA § 54b Abs. 1' dürfen nicht "
                               "gleichzeitig aktiv sein!");
    return TRUE;
}

void RegisterBasisDialogs(CDialogRegistry& registry)
{
    registry.Register(IDD_GRUNDLAGEN, [](const CDialogRequest& request) -> INT_PTR {
        // Another parent than the payroll dialog makes the cast null, and the cost-centre option
        // then starts as FALSE.
        auto* pStamm = dynamic_cast<CAbrechnungStammDlg*>(request.pParent);
        const BOOL bKoStAusLohnarten = pStamm && pStamm->GetCalc().EigeneKostenstellen != 0;
        // The general request carries the error code in nMode, cut to one byte here, and the wish
        // to view only in bFlag.
        CAbrechnungGrundlagenDlg dlg(request.pRecord, request.pParent, static_cast<BYTE>(request.nMode),
                                     bKoStAusLohnarten, request.bFlag);
        return dlg.DoModalEx(IDD_GRUNDLAGEN, -1);
    });
    // This dialog needs only record and parent; mode and flag of the request are not used.
    registry.Register(IDD_LOHNNEBENKOSTEN, [](const CDialogRequest& request) -> INT_PTR {
        CAbrechnungLohnnebenkostenDlg dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx(IDD_LOHNNEBENKOSTEN, -1);
    });
}
