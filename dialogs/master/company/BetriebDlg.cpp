/*
 * Runs the editing of establishments, from the list through the tabbed record dialog to the page
 * with the municipality and the founding dates. The list dialog prefills a new record and opens
 * the record dialog, which creates the pages and remembers the municipality the record came with.
 * The page's handlers first bring a changed control into the shared record and then derive the
 * dependent display from that record. On closing, the record dialog checks the same record, so its
 * checks rely on the columns and not on the controls.
 */
#include "dialogs/master/company/BetriebDlg.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/IbanQuestion.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "forms/SharedHandlers.h"
#include "payroll/Neugruendung.h"
#include "platform/ui/ComboBox.h"
#include "values/FormatSafe.h"
#include "values/Type.h"

namespace {

// Compared only with the number GetGemeindeBundesland returns, so it has to follow that numbering
// and no other.
constexpr LONG BUNDESLAND_WIEN_BETRIEB = 8;

// The municipality list of a file that has none yet holds only its
// "(Keine Datensätze vorhanden)" row, which stands for no choice.
bool OffersNoMunicipality(CWnd* pPage)
{
    // The cast gives null when the control is missing or is no combo box; the page then counts as
    // offering no municipality and InitDialog skips OnGemeinde.
    const auto* pCombo = dynamic_cast<CComboBox*>(pPage->GetDlgItem(IDC_BETRIEB_GEMEINDE));
    if (!pCombo)
        return true;
    // One row with a real key is enough for false, while an empty combo gives true. The cast cuts
    // the pointer-sized item data back to LONG, so that it compares equal to EMPTY_LONG on 64-bit
    // builds as well.
    for (int i = 0; i < pCombo->GetCount(); ++i)
        if (static_cast<LONG>(pCombo->GetItemData(i)) != EMPTY_LONG)
            return false;
    return true;
}

std::string Period(const CDateTime& from, const CDateTime& to)
{
    return from.FormatDateLocale() + " bis " + to.FormatDateLocale();
}

// "für 'label'" of the control on the page, without the blank after it.
std::string LabelOf(CWnd* pPage, UINT nCtrlId)
{
    // The page may be null, because CheckNeugruendung passes on what FindPage returned. The test
    // for an empty text has to stand before back(), which is undefined on an empty string.
    std::string text = GetControlLabelText(pPage ? pPage->GetDlgItem(static_cast<int>(nCtrlId)) : nullptr);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::string FormatNeugruendungInfo(BOOL bNeugruendung, const CDateTime& gegruendetAm, const CDateTime& ersterDN)
{
    if (!bNeugruendung)
        return "Neugründung nicht aktiviert.";
    CDateTime check, unbeschraenktVon, unbeschraenktBis, beschraenktVon, beschraenktBis, rahmenVon, rahmenBis;
    GetNeugruendungZeitraeume(CDateTime(), gegruendetAm, ersterDN, CDateTime(), check, unbeschraenktVon,
                              unbeschraenktBis, beschraenktVon, beschraenktBis, &rahmenVon, &rahmenBis);
    // One missing date replaces the whole text, so no half-filled period is shown.
    for (const CDateTime* pDate :
         {&rahmenVon, &rahmenBis, &unbeschraenktVon, &unbeschraenktBis, &beschraenktVon, &beschraenktBis})
        if (pDate->IsEmpty())
            return "Daten nicht gesetzt oder ungültig.";
    std::string rahmen = Period(rahmenVon, rahmenBis);
    std::string beschraenkt = Period(beschraenktVon, beschraenktBis);
    // A first employee on the last day of the frame still counts as inside, since only a later
    // date replaces the period.
    if (ersterDN > rahmenBis)
        beschraenkt = "außerhalb des Rahmenzeitraums";
    // This test comes last because it overrides both texts, including the one set just above. A
    // founding on 31.12.2011 gets the notice, one on 01.01.2012 keeps its periods; the
    // unrestricted period is printed in either case.
    if (!(gegruendetAm > CDateTime(2011, 12, 31)))
        rahmen = beschraenkt = "nur bei Gründung nach dem 31.12.2011 zutreffend";
    return FormatSafe("Rahmenzeitraum:\t\t\t\t%s\nZeitraum mit keiner Beschränkung der DN-Anzahl:\t%s bis %s\n"
                      "Zeitraum mit Beschränkung der DN-Anzahl:\t%s",
                      rahmen.c_str(), unbeschraenktVon.FormatDateLocale().c_str(),
                      unbeschraenktBis.FormatDateLocale().c_str(), beschraenkt.c_str());
}

// ---- the list -----------------------------------------------------------------------------------

CBetriebDlg::CBetriebDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_BETRIEB) {}

BOOL CBetriebDlg::EditRecordDialog()
{
    CDBData* pBetrieb = GetListDataRecord();
    if (pBetrieb && IsAdding()) {
        // Zero means that no such account was found, and both columns then stay as they are. The
        // values are written before the base class opens the dialog, so the user sees them there
        // and can change them.
        if (const long nKonto = FindCentausgleichAccount(); nKonto != 0) {
            CTypePtr<CKey>(pBetrieb, "PCentausgleichKontoNr") = nKonto;
            CTypePtr<CKey>(pBetrieb, "CentausgleichKontoNr") = nKonto;
        }
    }
    return CMasterListDlg::EditRecordDialog();
}

INT_PTR CBetriebDlg::RunRecordDialog(CDBData* pRecord)
{
    CBetriebStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

// ---- the record dialog ----------------------------------------------------------------------------

CBetriebStammDlg::CBetriebStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE) {}

CDBPageDlg* CBetriebStammDlg::CreatePage(WORD nPageId)
{
    // Only this page has a class of its own; the others come from the base class. InitDialog casts
    // the page back to CBetriebAllgDlg and would silently skip its start-up steps if another type
    // were created here.
    if (nPageId == IDD_BETRIEB_ALLG)
        return new CBetriebAllgDlg(GetRecord(), this);
    return CDBDlg::CreatePage(nPageId);
}

BOOL CBetriebStammDlg::InitDialog()
{
    // Taken before the pages can write to the record, as CanClose needs the municipality the
    // record was opened with.
    m_nGemeindeNr = CTypePtr<CKey>(GetRecord(), "GemeindeNr");
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (auto* pAllg = dynamic_cast<CBetriebAllgDlg*>(FindPage(IDD_BETRIEB_ALLG))) {
        // On a file without municipalities the missing choice is for the
        // save check to name, not for the opening of the first establishment.
        if (!OffersNoMunicipality(pAllg))
            pAllg->OnGemeinde();
        pAllg->ShowNeugruendungInfo();
    }
    return TRUE;
}

BOOL CBetriebStammDlg::CanClose()
{
    CDBData* pBetrieb = GetRecord();
    // EMPTY_LONG means that the record had no municipality when it was opened, so a first choice
    // raises no question.
    if (m_nGemeindeNr != EMPTY_LONG && CTypePtr<CKey>(pBetrieb, "GemeindeNr") != m_nGemeindeNr &&
        !AskYesNoAt(*this, IDD_BETRIEB_ALLG, IDC_BETRIEB_GEMEINDE,
                    "Eine Änderung der Gemeinde eines Betriebs kann zu Problemen mit bereits bestehenden "
                    "Abrechnungen führen!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?"))
        return FALSE;
    if (!CheckNeugruendung())
        return FALSE;
    // Without a sender account the council's bank data is not checked, and closing is allowed
    // whatever IBAN and BIC hold.
    if (IsColumnEmpty(pBetrieb, "BetriebsratBankKontoNr"))
        return TRUE;
    // The second group is checked only after the first has passed, so the user deals with one
    // message at a time.
    return CheckBetriebsratKonto("BetriebsratSEPAIBANArb", "BetriebsratSEPABICArb", IDC_BETRIEB_BR_IBAN_ARB,
                                 IDC_BETRIEB_BR_BIC_ARB,
                                 "Die Prüfziffer der angegebenen Arbeiter-IBAN ist nicht korrekt!\n\nSind Sie "
                                 "sicher, dass Sie trotzdem fortfahren wollen?") &&
           CheckBetriebsratKonto("BetriebsratSEPAIBANAng", "BetriebsratSEPABICAng", IDC_BETRIEB_BR_IBAN_ANG,
                                 IDC_BETRIEB_BR_BIC_ANG,
                                 "Die Prüfziffer der angegebenen Angestellten-IBAN ist nicht korrekt!\n\nSind Sie "
                                 "sicher, dass Sie trotzdem fortfahren wollen?");
}

BOOL CBetriebStammDlg::CheckNeugruendung()
{
    CDBData* pBetrieb = GetRecord();
    if (!CTypePtr<CBool>(pBetrieb, "Neugruendung"))
        return TRUE;
    const BOOL bGegruendet = !IsColumnEmpty(pBetrieb, "GegruendetAm");
    if (!bGegruendet || IsColumnEmpty(pBetrieb, "NeugruendungEintrittErsterDN")) {
        CDBPageDlg* pAllg = FindPage(IDD_BETRIEB_ALLG);
        // The cursor goes to the first missing date: with both empty or only the founding date
        // empty it is the founding date, otherwise the first employee's. The message names both
        // fields each time.
        return RefuseAt(*this, IDD_BETRIEB_ALLG, bGegruendet ? IDC_BETRIEB_ERSTER_DN : IDC_BETRIEB_GEGRUENDET,
                        FormatSafe("Für die Berücksichtigung der Regelungen vom Neugründungsförderungsgesetz müssen "
                                   "Sie Werte %s und %s eingeben!",
                                   LabelOf(pAllg, IDC_BETRIEB_GEGRUENDET).c_str(),
                                   LabelOf(pAllg, IDC_BETRIEB_ERSTER_DN).c_str()));
    }
    // Equal dates pass: with a founding on 01.03.2024, a first employee on that day is accepted
    // and one on 29.02.2024 is refused.
    if (ReadDate(pBetrieb, "NeugruendungEintrittErsterDN") < ReadDate(pBetrieb, "GegruendetAm"))
        return RefuseAt(*this, IDD_BETRIEB_ALLG, IDC_BETRIEB_ERSTER_DN,
                        "Die Einstellung von Dienstnehmern ist erst nach der Gründung des Betriebes zulässig!");
    return TRUE;
}

BOOL CBetriebStammDlg::CheckBetriebsratKonto(const char* pszIban, const char* pszBic, UINT nIbanId, UINT nBicId,
                                             const char* pszQuestion)
{
    CDBData* pBetrieb = GetRecord();
    const BOOL bIban = !IsColumnEmpty(pBetrieb, pszIban);
    // True when exactly one of the two is filled; both filled or both empty passes. Both sides
    // come from "!", so they are 0 or 1 and can be compared directly. The bank rulebook setting
    // lifts this rule.
    if (bIban != !IsColumnEmpty(pBetrieb, pszBic) && !GetQDLohnApp()->IsBankRulebookSet()) {
        GotoPageControl(IDD_BETRIEB_BR, nBicId);
        ShowIbanBicRequiredError();
        return FALSE;
    }
    if (ConfirmIbanCheckDigits(this, ReadText(pBetrieb, pszIban), pszQuestion))
        return TRUE;
    GotoPageControl(IDD_BETRIEB_BR, nIbanId);
    return FALSE;
}

// ---- the page "Allgemein" -----------------------------------------------------------------------

CBetriebAllgDlg::CBetriebAllgDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    // EN_CHANGE arrives with each change of the text, so the relief periods follow the typing. The
    // handlers capture this and are registered on the same object.
    HandleCommand(IDC_BETRIEB_GEMEINDE, CBN_SELCHANGE, [this] { OnGemeinde(); });
    HandleCommand(IDC_BETRIEB_NEUE_GEMEINDE, BN_CLICKED, [this] { OnNewGemeinde(); });
    HandleCommand(IDC_BETRIEB_GEGRUENDET, EN_CHANGE, [this] { OnGegruendetAm(); });
    HandleCommand(IDC_BETRIEB_NEUGRUENDUNG, BN_CLICKED, [this] { OnNeugruendung(); });
    HandleCommand(IDC_BETRIEB_ERSTER_DN, EN_CHANGE, [this] { OnEintrittErsterDN(); });
}

void CBetriebAllgDlg::OnGemeinde()
{
    if (!UpdateControl(TRUE, IDC_BETRIEB_GEMEINDE))
        return;
    long nBundesland = 0;
    if (!GetGemeindeBundesland(CTypePtr<CKey>(GetRecord(), "GemeindeNr"), nBundesland))
        return;
    // Worker and employee accounts are switched together: province 8 opens both, any other number
    // closes both. If an earlier step failed, the controls keep their last state.
    if (CDBPageDlg* pAufwand = GetOwnerExt()->FindPage(IDD_BETRIEB_AUFWAND)) {
        pAufwand->EnableControl(IDC_BETRIEB_ARB_UBAHN, nBundesland == BUNDESLAND_WIEN_BETRIEB);
        pAufwand->EnableControl(IDC_BETRIEB_ANG_UBAHN, nBundesland == BUNDESLAND_WIEN_BETRIEB);
    }
}

void CBetriebAllgDlg::OnNewGemeinde()
{
    CDBData* pGemeinde = FindDBData(DBID_GEMEINDE);
    if (!pGemeinde || !pGemeinde->Open())
        return;
    CGemeindeStammDlg dlg(pGemeinde, this);
    EditFieldWithDialog(pGemeinde, "GemeindeNr", &dlg, TRUE, nullptr);
}

void CBetriebAllgDlg::OnGegruendetAm()
{
    // The date has to reach the record first, since ShowNeugruendungInfo reads the columns and not
    // the edit fields.
    ReadTypedValue(*this, IDC_BETRIEB_GEGRUENDET, "GegruendetAm");
    ShowNeugruendungInfo();
}

void CBetriebAllgDlg::OnNeugruendung()
{
    UpdateControl(TRUE, IDC_BETRIEB_NEUGRUENDUNG);
    ShowNeugruendungInfo();
}

void CBetriebAllgDlg::OnEintrittErsterDN()
{
    ReadTypedValue(*this, IDC_BETRIEB_ERSTER_DN, "NeugruendungEintrittErsterDN");
    ShowNeugruendungInfo();
}

void CBetriebAllgDlg::ShowNeugruendungInfo()
{
    CDBData* pBetrieb = GetRecord();
    SetDlgItemText(IDC_BETRIEB_NEUFOEG_INFO,
                   FormatNeugruendungInfo(CTypePtr<CBool>(pBetrieb, "Neugruendung"), ReadDate(pBetrieb, "GegruendetAm"),
                                          ReadDate(pBetrieb, "NeugruendungEintrittErsterDN")));
}
