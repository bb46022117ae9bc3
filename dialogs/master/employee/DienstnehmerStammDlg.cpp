/*
 * Keeps one employee record and the tab pages over it in step while the user edits, and decides
 * whether the dialog may close. InitDialog fills the title lists, lets the base class set the
 * dialog up, turns away a record the payroll month cannot handle, and then runs the pages' change
 * handlers once so that dependent controls match the record. After that a handler first reads its
 * control into the shared record and then passes the change on, ending at the U-Bahn tax
 * exemption. CanClose judges mainly the record, not the controls, and some of its steps also write
 * to it.
 */
#include "dialogs/master/employee/DienstnehmerStammDlg.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/BerDatenListen.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerAbfertigungDlg.h"
#include "dialogs/master/employee/DienstnehmerAbgabenDlg.h"
#include "dialogs/master/employee/DienstnehmerAllgDlg.h"
#include "dialogs/master/employee/DienstnehmerBankDlg.h"
#include "dialogs/master/employee/DienstnehmerBemerkungDlg.h"
#include "dialogs/master/employee/DienstnehmerKOREDlg.h"
#include "dialogs/master/employee/DienstnehmerLoehneDlg.h"
#include "dialogs/master/employee/DienstnehmerSVDlg.h"
#include "dialogs/master/employee/DienstnehmerSonstigesDlg.h"
#include "dialogs/master/employee/DienstnehmerVorbezugDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/AngehoerigerDlg.h"
#include "forms/ComboLists.h"
#include "forms/DBPageDlg.h"
#include "forms/IBAN.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "payroll/Abfrage.h"
#include "payroll/Spalten.h"
#include "platform/ui/Afx.h"
#include "platform/ui/ComboBox.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"
#include "util/Clipboard.h"

#include <iterator>
#include <string>

namespace {

// The apprentice group valid from 2016 only.
constexpr BYTE kStammLehrlingAb2016 = 5;

// Without an application object the user counts as restricted, so a missing answer closes pages
// and locks fields instead of opening them.
BOOL StammUserHasAllRights()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->HasAllRights();
}

}  // namespace

CDienstnehmerStammDlg::CDienstnehmerStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bConversion,
                                             const CDialogRegistry* pRegistry)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_bConversion(bConversion), m_pRegistry(pRegistry)
{
    // Selecting an establishment passes FALSE, so picking the same entry again leaves the
    // dependent values alone; the edit button goes through OnEditBetrieb, which forces them to be
    // taken over.
    HandleCommand(IDC_DN_GEBURTSDATUM, EN_CHANGE, [this] { OnChangeGeburtsdatum(); });
    HandleCommand(IDC_DN_BETRIEB, CBN_SELCHANGE, [this] { OnBetriebChanged(FALSE); });
    HandleCommand(IDC_DN_BETRIEB_EDIT, BN_CLICKED, [this] { OnEditBetrieb(); });
    HandleCommand(IDC_DN_GEMEINDE, CBN_SELCHANGE, [this] { OnSelchangeGemeinde(); });
    HandleCommand(IDC_DN_GEMEINDE_EDIT, BN_CLICKED, [this] { OnEditGemeinde(); });
}

// A record without a recordset, or with a closed one, counts as an existing employee and so gets
// no starting values in InitDialog.
BOOL CDienstnehmerStammDlg::IsNewRecord() const
{
    const CDBRecordset* pRecordset = GetRecord() ? GetRecord()->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

// The date limits in this class are compared with this payroll month, not with today's date, so
// the same employee can pass in one month and be refused in another.
CDateTime CDienstnehmerStammDlg::GetPeriod() const
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : CDateTime();
}

// ---- start and pages ---------------------------------------------------------------------

BOOL CDienstnehmerStammDlg::InitDialog()
{
    // The titles are offered from the lists of academic titles; the employee
    // keeps the text chosen or typed.
    FillTitles(IDC_DN_TITEL_VORNE, CTitelVorne());
    FillTitles(IDC_DN_TITEL_HINTEN, CTitelHinten());
    if (!CDBDlg::InitDialog())
        return FALSE;
    // For December 2015 an employee in group 5 keeps the dialog from opening, for January 2016 the
    // test passes. It stands before the page handlers, so none of them is called from here for
    // such a record.
    if (GetPeriod() < CDateTime(2016, 1, 1) &&
        CTypePtr<CByte>(GetRecord(), "Lehrling").GetValue() == kStammLehrlingAb2016) {
        MessageBoxF(MB_ICONERROR,
                    "Dieser Dienstnehmer kann erst ab dem Abrechnungsmonat Jänner 2016 bearbeitet werden, da eine "
                    "SV-Gruppe für Lehrlinge konfiguriert ist, welche erst ab 1.1.2016 gültig ist.\nBitte wechseln Sie "
                    "daher zuerst in einen entsprechenden Monat!");
        return FALSE;
    }
    // FALSE, because opening the dialog is no change: an existing employee keeps the stored
    // municipality and new-business period, even where they differ from those of the
    // establishment.
    OnBetriebChanged(FALSE);
    if (auto* pAllg = dynamic_cast<CDienstnehmerAllgDlg*>(FindPage(IDD_DN_ALLG)))
        pAllg->OnBehindert();
    const BOOL bNew = IsNewRecord();
    if (auto* pSV = dynamic_cast<CDienstnehmerSVDlg*>(FindPage(IDD_DN_SV))) {
        // The starting entry is set before the page's handler is called, so that the handler
        // already meets it. An existing employee keeps what the record says.
        if (bNew)
            SelectSecondEntry(*pSV, IDC_DN_KASSADGKONTO);
        pSV->OnSelchangeKrankenkasse();
    }
    if (auto* pAbgaben = dynamic_cast<CDienstnehmerAbgabenDlg*>(FindPage(IDD_DN_ABGABEN))) {
        if (bNew) {
            SelectSecondEntry(*pAbgaben, IDC_DN_LSTTYP);
            CListWrapper extent(pAbgaben->GetDlgItem(IDC_DN_PENDLER_AUSMASS), CTRL_COMBOBOX);
            // The entry is looked for by its item data, not by its position, so another order of
            // the list does no harm; a negative result falls back to the first row.
            const int nRow = extent.FindItemData(2);
            extent.SetCurSel(nRow >= 0 ? nRow : 0);
        }
        pAbgaben->OnSelchangeLStTyp();
        pAbgaben->OnSelchangeGewerkschaft();
        pAbgaben->OnBetriebsratsumlage();
    }
    if (auto* pBank = dynamic_cast<CDienstnehmerBankDlg*>(FindPage(IDD_DN_BANK))) {
        pBank->OnSelchangeBankKonto();
        pBank->OnUeberweisungsTyp();
    }
    // The lock comes after the page handlers, so that it has the last word on which controls are
    // enabled.
    if (!StammUserHasAllRights())
        LockForRestrictedUser();
    return TRUE;
}

void CDienstnehmerStammDlg::SelectSecondEntry(CWnd& page, UINT nCtrlId)
{
    CListWrapper list(page.GetDlgItem(static_cast<int>(nCtrlId)), CTRL_COMBOBOX);
    // An empty list is left alone, a single entry is selected as it is, and from two entries on
    // index 1 is taken.
    if (list.GetCount() > 0)
        list.SetCurSel(list.GetCount() > 1 ? 1 : 0);
}

void CDienstnehmerStammDlg::FillTitles(UINT nCtrlId, CComboData&& titles)
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(nCtrlId)));
    if (!pCombo)
        return;
    // nKey is the cursor of the walk: GetFirst sets it, GetNext goes on from it, and a null text
    // ends the loop. The keys are not stored in the combo box, only the texts.
    LONG nKey = 0;
    for (const char* pszText = titles.GetFirst(nKey); pszText; pszText = titles.GetNext(nKey))
        pCombo->AddString(pszText);
}

// Name, number, titles, birth date, establishment and occupation stay as
// they are; the employment periods remain open to the user.
void CDienstnehmerStammDlg::LockForRestrictedUser()
{
    static const UINT kLocked[] = {IDC_DN_NR,           IDC_DN_NACHNAME,     IDC_DN_VORNAME, IDC_DN_TITEL_VORNE,
                                   IDC_DN_TITEL_HINTEN, IDC_DN_GEBURTSDATUM, IDC_DN_BETRIEB, IDC_DN_BERUF};
    // The number of ids is passed as a BYTE, so this list must not grow beyond 255 entries.
    EnableControls(kLocked, static_cast<BYTE>(std::size(kLocked)), FALSE);
    // The whole page is disabled first and its four list controls are enabled again afterwards; in
    // the reverse order they would end up locked as well.
    EnablePageControls(IDD_DN_ALLG, FALSE);
    if (CDBPageDlg* pPage = FindPage(IDD_DN_ALLG))
        for (UINT id : {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE})
            pPage->EnableControl(id, TRUE);
}

// Every page created here gets the same record pointer, so what one page writes is what the others
// and the save check read. A control on another page shows the new value only after
// UpdateControl(FALSE) for it.
CDBPageDlg* CDienstnehmerStammDlg::CreatePage(WORD nPageId)
{
    CDBData* pRecord = GetRecord();
    switch (nPageId) {
    case IDD_DN_ALLG:
        return new CDienstnehmerAllgDlg(pRecord, this);
    case IDD_DN_LOEHNE:
        return new CDienstnehmerLoehneDlg(pRecord, this);
    case IDD_DN_BANK:
        return new CDienstnehmerBankDlg(pRecord, this);
    case IDD_DN_VORBEZUG:
        return new CDienstnehmerVorbezugDlg(pRecord, this);
    case IDD_DN_ABFERTIGUNG:
        return new CDienstnehmerAbfertigungDlg(pRecord, this);
    case IDD_DN_BEMERKUNG:
        return new CDienstnehmerBemerkungDlg(pRecord, this);
    case IDD_DN_KORE:
        return new CDienstnehmerKOREDlg(pRecord, this);
    case IDD_DN_SONSTIGES:
        return new CDienstnehmerSonstigesDlg(pRecord, this);
    case IDD_DN_ANGEHOERIGE:
        return new CDienstnehmerAngehoerigerDlg(pRecord, this);
    case IDD_DN_SV:
        // In conversion mode the page works as of 1 January 2019, whatever payroll month is set.
        return new CDienstnehmerSVDlg(pRecord, this, m_bConversion ? CDateTime(2019, 1, 1) : GetPeriod(),
                                      m_bConversion);
    case IDD_DN_ABGABEN:
        return new CDienstnehmerAbgabenDlg(pRecord, this, GetPeriod(), "BRU");
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

// Code that reaches for another page has to allow for FindPage giving null.
BOOL CDienstnehmerStammDlg::CanShowPage(WORD nPageId)
{
    return nPageId == IDD_DN_ALLG || StammUserHasAllRights();
}

// ---- handlers ------------------------------------------------------------------------------

void CDienstnehmerStammDlg::OnBetriebChanged(BOOL bForce)
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DN_BETRIEB));
    // An empty list, or one that starts with the empty key, offers nothing to take over, so the
    // record keeps its values.
    if (!pCombo || pCombo->GetCount() == 0 || static_cast<LONG>(pCombo->GetItemData(0)) == CComboData::EMPTY_KEY)
        return;
    CDBData* pRecord = GetRecord();
    // The old key has to be read before UpdateControl(TRUE) overwrites the column with the
    // selection; afterwards a change could no longer be seen.
    const LONG nOld = CTypePtr<CKey>(pRecord, "BetriebNr");
    if (!UpdateControl(TRUE, IDC_DN_BETRIEB))
        return;
    CDBData* pBetrieb = FindSpalte(pRecord, "BetriebNr")->GetLookupRecord();
    const LONG nNew = CTypePtr<CKey>(pRecord, "BetriebNr");
    // SeekKey puts the lookup record on the chosen establishment, which the reads below rely on.
    // If it is not found, the dependent values stay as they are.
    if (!pBetrieb || !pBetrieb->SeekKey(nNew))
        return;
    const BOOL bChanged = nNew != nOld;
    if (bChanged || bForce) {
        // 2 stands for an establishment flagged as new business, 1 for any other. Moving from a
        // flagged to an unflagged one turns 2 into 1, also where the user had picked the value by
        // hand.
        CTypePtr<CKey>(pRecord, "NeugruendungZeitraum") = ReadFlag(pBetrieb, "Neugruendung") ? 2 : 1;
        if (CDBPageDlg* pAbgaben = FindPage(IDD_DN_ABGABEN);
            pAbgaben && pAbgaben->GetDlgItem(IDC_DN_NEUGRUENDUNGZEITRAUM))
            pAbgaben->UpdateControl(FALSE, IDC_DN_NEUGRUENDUNGZEITRAUM);
        // This replaces a municipality chosen earlier: if the new establishment has GemeindeNr 40,
        // a stored 12 becomes 40, and the control is then refreshed from the record.
        CTypePtr<CKey>(pRecord, "GemeindeArbeitsstaetteNr") = CTypePtr<CKey>(pBetrieb, "GemeindeNr").GetValue();
        if (!UpdateControl(FALSE, IDC_DN_GEMEINDE))
            return;
    }
    // This runs even if nothing changed; the argument tells the tax page which case it is.
    UpdateUBahnStExemption(bForce || bChanged);
}

void CDienstnehmerStammDlg::UpdateUBahnStExemption(BOOL bChanged)
{
    if (auto* pAbgaben = dynamic_cast<CDienstnehmerAbgabenDlg*>(FindPage(IDD_DN_ABGABEN)))
        pAbgaben->UpdateUBahnStExemption(bChanged);
}

void CDienstnehmerStammDlg::OnChangeGeburtsdatum()
{
    // EN_CHANGE comes with each edit of the text, so the record follows the typing. The read has
    // to come first, or the record would still hold the date from before this edit.
    ReadNamedFieldFromControl(IDC_DN_GEBURTSDATUM, "Geburtsdatum");
    UpdateUBahnStExemption(TRUE);
}

void CDienstnehmerStammDlg::OnSelchangeGemeinde()
{
    // The old key is kept for the comparison after the read, so that choosing the same
    // municipality again is reported as no change.
    const LONG nOld = CTypePtr<CKey>(GetRecord(), "GemeindeArbeitsstaetteNr");
    if (UpdateControl(TRUE, IDC_DN_GEMEINDE))
        UpdateUBahnStExemption(CTypePtr<CKey>(GetRecord(), "GemeindeArbeitsstaetteNr").GetValue() != nOld);
}

void CDienstnehmerStammDlg::OnEditBetrieb()
{
    // The municipality list is filled again before the forced pass below, which may have to select
    // a municipality that came in while the establishment was being edited.
    if (EditEstablishment(*this))
        FillChoiceControl(IDC_DN_GEMEINDE);
    // Forced, because editing can change the establishment's data while its key, which is all that
    // the comparison of old and new looks at, stays the same.
    OnBetriebChanged(TRUE);
}

void CDienstnehmerStammDlg::OnEditGemeinde()
{
    EditMunicipality(*this);
}

// ---- the save check -----------------------------------------------------------------------

BOOL CDienstnehmerStammDlg::CanClose()
{
    // The chain stops at the first step that refuses, so the user deals with one problem at a
    // time. Moving a step changes which message comes first.
    if (!CheckNamesAndAddress() || !CheckBirthDateAndSVNr() || !CheckPeriods() || !CheckBeschaeftigungsgruppe() ||
        !CheckBankData() || !CheckTaxOffice() || !CheckAutoLohnarten() || !CheckAuszahlungstag())
        return FALSE;
    // TakeDZ cannot refuse, so it stands between the two chains. It and CountUnterhaltspflichtige
    // write to the record; if a later step refuses, their values stay there and are set again once
    // the next OK gets that far.
    TakeDZ();
    if (!CheckPendlerpauschale() || !CheckAbsetzbetrag() || !CountUnterhaltspflichtige() || !CheckFixbetraege() ||
        !CheckPensionOptions() || !CheckBetriebAndShares() || !CheckAusgereiht())
        return FALSE;
    return TRUE;
}

BOOL CDienstnehmerStammDlg::HasPageControl(WORD nPageId, UINT nCtrlId)
{
    // A page that is not there and a page without the control give the same answer, so a step
    // needs just this one test.
    CDBPageDlg* pPage = FindPage(nPageId);
    return pPage && pPage->GetDlgItem(static_cast<int>(nCtrlId));
}

// For steps whose check has already shown its own message or question; RefuseWithError is for
// those that bring their own text. The constant FALSE lets a step return the refusal directly.
BOOL CDienstnehmerStammDlg::Refuse(WORD nPageId, UINT nCtrlId)
{
    if (nPageId == 0)
        GotoControl(nCtrlId);
    else
        GotoPageControl(nPageId, nCtrlId);
    return FALSE;
}

BOOL CDienstnehmerStammDlg::RefuseWithError(WORD nPageId, UINT nCtrlId, const char* pszText)
{
    // The text is passed as an argument of "%s", so that a percent sign in it is printed and not
    // read as a format.
    MessageBoxF(MB_ICONERROR, "%s", pszText);
    return Refuse(nPageId, nCtrlId);
}

CDBData* CDienstnehmerStammDlg::PageRows(WORD nPageId)
{
    // The result is the page's own list record, not a fresh one, so moving through it changes that
    // record's position. It is null without the page.
    CDBPageDlg* pPage = FindPage(nPageId);
    return pPage ? pPage->GetListDataRecord() : nullptr;
}

BOOL CDienstnehmerStammDlg::CheckNamesAndAddress()
{
    CDBData* r = GetRecord();
    if (!CheckNachnameChars(ReadText(r, "Nachname")))
        return Refuse(0, IDC_DN_NACHNAME);
    if (!CheckVornameChars(ReadText(r, "Vorname")))
        return Refuse(0, IDC_DN_VORNAME);
    // Faults in the address lead to the personal-data page, faults in the names to the dialog's
    // own controls. The address check also passes when the user decides to keep the text.
    if (!CheckFieldTextChars(ReadText(r, "Strasse"), "Straße"))
        return Refuse(IDD_DN_ALLG, IDC_DN_STRASSE);
    if (!CheckFieldTextChars(ReadText(r, "Ort"), "Ort"))
        return Refuse(IDD_DN_ALLG, IDC_DN_ORT);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckBirthDateAndSVNr()
{
    const CDateTime birth = CTypePtr<CSDate>(GetRecord(), "Geburtsdatum");
    if (!CheckBirthDateNotFuture(birth))
        return Refuse(0, IDC_DN_GEBURTSDATUM);
    // The number is checked against the birth date, so both go in together. Without its control
    // the number is skipped, while the birth date above is checked in any layout.
    if (HasPageControl(IDD_DN_SV, IDC_DN_SVNR) && !CheckSVNr(ReadText(GetRecord(), "SVNr"), birth))
        return Refuse(IDD_DN_SV, IDC_DN_SVNR);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckPeriods()
{
    // With no edited period or storno handed in, only the rows stored in the database are
    // compared, and a storno that overlaps an employment period is refused.
    if (!CheckEinAustrittPeriods(GetRecord(), CTypePtr<CSDate>(GetRecord(), "Geburtsdatum"), nullptr, nullptr, nullptr))
        return Refuse(IDD_DN_ALLG, IDC_DB_NEW);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckBeschaeftigungsgruppe()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const BOOL bFrom2019 = pApp && pApp->IsPeriodFrom2019();
    if (!HasPageControl(IDD_DN_SV, IDC_DN_BESCHAEFTIGUNGSGRUPPE) || !(m_bConversion || bFrom2019))
        return TRUE;
    // The group is required only together with a KassaDGKontoNr; an employee without one passes
    // with an empty group even from 2019 on.
    if (!IsColumnEmpty(GetRecord(), "KassaDGKontoNr") && IsColumnEmpty(GetRecord(), "Beschaeftigungsgruppe"))
        return RefuseWithError(IDD_DN_SV, IDC_DN_BESCHAEFTIGUNGSGRUPPE,
                               "Es muss ein Wert für 'Beschäftigungsgruppe' eingegeben werden!");
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckBankData()
{
    CDBData* r = GetRecord();
    // Without a BankKontoNr none of the account details below is required.
    if (!!IsColumnEmpty(r, "BankKontoNr"))
        return TRUE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    // This setting waives missing details for types 0 and 1, but not for the foreign account of
    // type 2.
    const BOOL bRulebook = pApp && pApp->IsBankRulebookSet();
    switch (CTypePtr<CByte>(r, "UeberweisungsTyp").GetValue()) {
    case 0:
        if ((IsColumnEmpty(r, "KontoNr") || IsColumnEmpty(r, "BLZ")) && !bRulebook) {
            ShowIbanBicRequiredError();
            return Refuse(IDD_DN_BANK, IDC_DN_KONTONR);
        }
        return TRUE;
    case 2:
        // The focus goes to the first empty one in the order IBAN, ISOCode, SwiftCode: with the
        // IBAN filled and the other two empty it lands on ISOCode.
        if (IsColumnEmpty(r, "IBAN") || IsColumnEmpty(r, "ISOCode") || IsColumnEmpty(r, "SwiftCode"))
            return RefuseWithError(
                IDD_DN_BANK,
                IsColumnEmpty(r, "IBAN")      ? IDC_DN_IBAN
                : IsColumnEmpty(r, "ISOCode") ? IDC_DN_ISOCODE
                                              : IDC_DN_SWIFTCODE,
                "Bei Auswahl eines Bankkontos und Angabe einer Auslands-Kontoverbindung müssen IBAN, "
                "Swift-Code und ISO-Code angegeben werden!");
        return TRUE;
    case 1:
        if ((IsColumnEmpty(r, "SEPAIBAN") || IsColumnEmpty(r, "SEPABIC")) && !bRulebook) {
            ShowIbanBicRequiredError();
            return Refuse(IDD_DN_BANK, IsColumnEmpty(r, "SEPAIBAN") ? IDC_DN_SEPAIBAN : IDC_DN_SEPABIC);
        }
        // If the rulebook setting waived the details, the IBAN can still be empty here;
        // CheckSepaIban lets that pass.
        return CheckSepaIban();
    default:
        return TRUE;
    }
}

BOOL CDienstnehmerStammDlg::CheckSepaIban()
{
    const std::string iban = ReadText(GetRecord(), "SEPAIBAN");
    if (iban.empty() || IsValidIBAN(iban))
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem "
                    "fortfahren wollen?") == IDYES)
        return TRUE;
    // Shift held while answering: the IBAN with the right check digits goes
    // to the clipboard for the user to paste.
    if (AfxIsKeyDown(VK_SHIFT))
        CopyToClipboardFormat(kClipboardPlainText, CalcIBANCheckDigits(iban));
    return Refuse(IDD_DN_BANK, IDC_DN_SEPAIBAN);
}

BOOL CDienstnehmerStammDlg::CheckTaxOffice()
{
    // Both numbers go in together because one check digit covers them; the focus goes to FANr
    // whichever of them is at fault.
    if (HasPageControl(IDD_DN_ABGABEN, IDC_DN_FANR) &&
        !CheckFANrSteuerNr(ReadText(GetRecord(), "FANr"), ReadText(GetRecord(), "FASteuerNr")))
        return Refuse(IDD_DN_ABGABEN, IDC_DN_FANR);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckAutoLohnarten()
{
    if (!ReadFlag(GetRecord(), "AutoAbrechnung"))
        return TRUE;
    CDBData* pLines = PageRows(IDD_DN_LOEHNE);
    if (!pLines || !pLines->MoveFirst())
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    // Being at the end right after MoveFirst means that the list has no rows. One row is enough to
    // pass, and the application setting switches the question off.
    if (!pLines->IsEOF() || (pApp && pApp->IsKeineAutoLohnartenWarn()))
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Der Dienstnehmer kann nicht automatisch abgerechnet werden, wenn keine automatischen Lohnarten "
                    "eingegeben werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?") == IDYES)
        return TRUE;
    return Refuse(IDD_DN_LOEHNE, IDC_DB_NEW);
}

BOOL CDienstnehmerStammDlg::CheckAuszahlungstag()
{
    CDBData* r = GetRecord();
    // MonatsLetzter makes the day irrelevant, and an empty day is allowed. The range test below
    // lets 31 pass, whatever the length of the month, and refuses 0 and 32.
    if (ReadFlag(r, "MonatsLetzter") || IsColumnEmpty(r, "Auszahlungstag"))
        return TRUE;
    const LONG nDay = CTypePtr<CLong>(r, "Auszahlungstag");
    if (nDay >= 1 && nDay <= 31)
        return TRUE;
    return RefuseWithError(IDD_DN_LOEHNE, IDC_DN_AUSZAHLUNGSTAG,
                           "Der Auszahlungstag muss im Bereich vom 1. bis zum 31. des Monats liegen!");
}

void CDienstnehmerStammDlg::TakeDZ()
{
    // TRUE is the direction from the check boxes to the record. Without the tax page the stored
    // value stays.
    TransferDZCheckBoxes(TRUE, FindPage(IDD_DN_ABGABEN), GetRecord());
}

BOOL CDienstnehmerStammDlg::CheckPendlerpauschale()
{
    CDBData* r = GetRecord();
    const CDateTime period = GetPeriod();
    if (!HasPageControl(IDD_DN_ABGABEN, IDC_DN_PENDLEREUROKM) || IsColumnEmpty(r, "Pendlerpauschale") ||
        CTypePtr<CKey>(r, "Pendlerpauschale").GetValue() == 0 || !(period > CDateTime(2013, 1, 1)))
        return TRUE;
    // Here Yes means going back to correct, whereas in the IBAN and wage-type questions it means
    // going on. That is why MB_DEFBUTTON2 is absent: the default button again leads back to the
    // dialog.
    const UINT kAsk = MB_YESNO | MB_ICONQUESTION;
    if (IsColumnEmpty(r, "PendlerEuroKm")) {
        if (MessageBoxF(kAsk, "Es wurde eine Pendlerpauschale ausgewählt, jedoch keine KM-Anzahl für den Pendlereuro "
                              "erfasst (einfache Wegstrecke). Wollen Sie das jetzt nachholen?") == IDYES)
            return Refuse(IDD_DN_ABGABEN, IDC_DN_PENDLEREUROKM);
        return TRUE;
    }
    CPendlerpauschale list(period);  // positions the period data on the payroll month
    // The lookup relies on the period data positioned by the list object above, so the object has
    // to be built first although nothing else uses it.
    const TPendlerpauschale* pEntry = GetPendlerpauschaleEntry(CTypePtr<CKey>(r, "Pendlerpauschale").GetValue());
    const LONG nKm = CTypePtr<CLong>(r, "PendlerEuroKm");
    // A limit of 0 is open. With KmVon 20 and KmBis 40, distances of 19 and 41 lead to the
    // question while 20 and 40 pass; with KmBis 0 only a distance below 20 does.
    if (!pEntry || !((pEntry->KmVon != 0 && nKm < pEntry->KmVon) || (pEntry->KmBis != 0 && nKm > pEntry->KmBis)))
        return TRUE;
    std::string range;
    if (pEntry->KmVon != 0)
        range = pEntry->KmBis != 0
                    ? FormatSafe("von %ld bis %ld", static_cast<long>(pEntry->KmVon), static_cast<long>(pEntry->KmBis))
                    : FormatSafe("ab %ld", static_cast<long>(pEntry->KmVon));
    std::string name = pEntry->Text ? pEntry->Text : "";
    // Blanks around the name are cut off for the message. A name of blanks only becomes empty: the
    // first erase removes everything, and in the second npos + 1 wraps to 0, which is a valid
    // position in an empty string.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (MessageBoxF(kAsk,
                    "Die Pendlerpauschale '%s' gilt nur für eine einfache Wegstrecke %s km. Wollen Sie die "
                    "Pendlerpauschale oder die KM-Anzahl für den Pendlereuro korrigieren?",
                    name.c_str(), range.c_str()) == IDYES)
        return Refuse(IDD_DN_ABGABEN, IDC_DN_PENDLEREUROKM);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckAbsetzbetrag()
{
    CDBData* r = GetRecord();
    const BYTE nAbsetzbetrag = CTypePtr<CByte>(r, "Absetzbetrag");
    if (CDBPageDlg* pAbgaben = FindPage(IDD_DN_ABGABEN); pAbgaben && pAbgaben->GetDlgItem(IDC_DN_GATTE)) {
        CWnd* pGatte = pAbgaben->GetDlgItem(IDC_DN_GATTE);
        // For a new record the text shown in the control decides, for an existing one the column
        // GatteNr. An Absetzbetrag of 0 needs no dependant either way.
        const BOOL bMissing = IsNewRecord() ? pGatte->GetWindowText().empty() : IsColumnEmpty(r, "GatteNr");
        if (nAbsetzbetrag != 0 && bMissing) {
            MessageBoxF(MB_ICONERROR,
                        "Es müssen die erforderlichen Angehörigen angelegt werden, damit ein Eintrag %seingestellt "
                        "werden kann!",
                        GetControlLabelText(pGatte).c_str());
            return Refuse(IDD_DN_ABGABEN, IDC_DN_GATTE);
        }
    }
    // Value 1 is the sole-earner deduction. With no child it passes for December 2010 and is
    // refused for January 2011.
    if (HasPageControl(IDD_DN_ABGABEN, IDC_DN_ALLEINVERDIENER) && nAbsetzbetrag == 1 &&
        CTypePtr<CByte>(r, "AnzahlKinder").GetValue() == 0 && !(GetPeriod() < CDateTime(2011, 1, 1)))
        return RefuseWithError(IDD_DN_ABGABEN, IDC_DN_ALLEINVERDIENER,
                               "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt "
                               "werden (Budgetbegleitgesetz 2011).");
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CountUnterhaltspflichtige()
{
    // From the payroll month January 2019 on, and in conversion mode, the stored number is left
    // untouched.
    if (m_bConversion || !(GetPeriod() < CDateTime(2019, 1, 1)))
        return TRUE;
    CDBData* r = GetRecord();
    CAbfrage query(DBID_VANGEHOERIGERCOUNT, r->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = r->KeyValue();
    CTypePtr<CKey>(query.Get(), 1) = 0;
    if (!query.Open())
        return FALSE;
    LONG nCount = 0;
    // Without a row the count stays 0 and is written as 0. The column is read only if there is a
    // row, and a failing read stops the save.
    if (!query.IsEOF() && !query.Lese("AnzahlUHPflichtig", nCount))
        return FALSE;
    CTypePtr<CLong>(r, "AnzahlUnterhaltspflichtige") = nCount;
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckFixbetraege()
{
    CDBData* r = GetRecord();
    const char* kText = "Es muss ein Wert für 'Fixbetrag' eingegeben werden!";
    // An amount is required only if its deduction is in use and also set to fixed: GWBFix without
    // a GewerkschaftNr passes, and so does BRUFix without BRU.
    if (HasPageControl(IDD_DN_ABGABEN, IDC_DN_GWBFIXBETRAG) && !IsColumnEmpty(r, "GewerkschaftNr") &&
        ReadFlag(r, "GWBFix") && IsColumnEmpty(r, "GWBFixBetrag"))
        return RefuseWithError(IDD_DN_ABGABEN, IDC_DN_GWBFIXBETRAG, kText);
    if (HasPageControl(IDD_DN_ABGABEN, IDC_DN_BRUFIXBETRAG) && ReadFlag(r, "BRU") && ReadFlag(r, "BRUFix") &&
        IsColumnEmpty(r, "BRUFixBetrag"))
        return RefuseWithError(IDD_DN_ABGABEN, IDC_DN_BRUFIXBETRAG, kText);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckPensionOptions()
{
    CDBData* r = GetRecord();
    if (HasPageControl(IDD_DN_SV, IDC_DN_PVENTFALLDNA) && ReadFlag(r, "PVRueckverrechnung") &&
        ReadFlag(r, "PVEntfallDNA"))
        return RefuseWithError(IDD_DN_SV, IDC_DN_PVENTFALLDNA,
                               "Die Optionen 'PV Halb. § 51 Abs. 7' und 'PV Entfall DNA § 54b Abs. 1' dürfen nicht "
                               "gleichzeitig aktiv sein!");
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckBetriebAndShares()
{
    CDBData* pBetrieb = FindSpalte(GetRecord(), "BetriebNr")->GetLookupRecord();
    if (!pBetrieb || !pBetrieb->SeekKey(CTypePtr<CKey>(GetRecord(), "BetriebNr")))
        return FALSE;
    if (!CheckCostCentreShares(PageRows(IDD_DN_KORE)))
        return Refuse(IDD_DN_KORE, IDC_DB_LIST);
    return TRUE;
}

BOOL CDienstnehmerStammDlg::CheckAusgereiht()
{
    // The flag comes from the record, the periods from the rows of the personal-data page. The
    // flag's control sits on the dialog itself, hence page 0.
    if (!CheckAusgereihtWithoutAustritt(ReadFlag(GetRecord(), "ausgereiht"), PageRows(IDD_DN_ALLG)))
        return Refuse(0, IDC_DN_AUSGEREIHT);
    return TRUE;
}
