/*
 * Takes one wage-type line from opening to acceptance, with the record's fields as the working
 * values and the controls updated from and to them. Opening the dialog and choosing a wage type
 * both go through LoadLohnart, which positions the shared wage-type record and sets
 * m_bBetragEingabe; the handlers and save checks rely on both, so it has to run before them. A new
 * line, or one without an amount, then gets a proposal, while other lines keep their stored
 * values. CanClose runs the checks one after the other and reports the state of Netto only when
 * all have passed.
 */
#include "dialogs/master/wagetypes/LohnartCalcDlg.h"

#include "calc/LohnCalcStandard.h"
#include "db/ColumnReaders.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/SharedHandlers.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/COV19Lohnarten.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/LohnartBetragDB.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeLimits.h"

namespace {

// The first two are values of the wage type's column Pfaendung, the third is a value of its column
// LSt.
enum : BYTE {
    LA_PFAENDUNG_VORSCHUSS = 4,
    LA_PFAENDUNG_DV_ENDE = 6,
    LA_LST_68_1 = 9,
};

// A money value for a field of the line, or empty when it is 0 or outside
// the field's range.
void SetAmount(CDBData* pLine, const char* pszName, LONGLONG nValue)
{
    // A column that is missing or is no money field gives null here, and the line stays as it is.
    auto* pField = dynamic_cast<CBaseMoney*>(pLine->FindField(pszName));
    if (!pField)
        return;
    const MoneyTypeLimits& limits = pField->GetTypeLimits();
    // A proposal of 0 is stored as empty, so that CheckRequiredValues asks for a value instead of
    // accepting a 0 that nobody typed.
    if (nValue == 0 || nValue < limits.nMin || nValue > limits.nMax)
        pField->SetEmpty();
    else
        pField->SetValue(nValue);
}

}  // namespace

// pKontext and pNettoErgebnis are kept as plain pointers and used until the dialog closes, so what
// they point to must outlive it.
CLohnartCalcDlg::CLohnartCalcDlg(CDBData* pRecord, CWnd* pParent, BYTE nDNAngestellter, BYTE nVerwendung,
                                 BOOL bKurzarbeitAktiv, BOOL bAustrittErfasst, const CAbrechnungCalc* pKontext,
                                 BOOL* pNettoErgebnis)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_nVerwendung(nVerwendung),
      m_nDNAngestellter(nDNAngestellter),
      m_bKurzarbeitAktiv(bKurzarbeitAktiv),
      m_bAustrittErfasst(bAustrittErfasst),
      m_pKontext(pKontext),
      m_pNettoErgebnis(pNettoErgebnis)
{
    HandleCommand(IDC_LINE_LOHNART, CBN_SELCHANGE, [this] { OnSelchangeLohnart(); });
    HandleCommand(IDC_LINE_STANDARDWERT, BN_CLICKED, [this] { OnStandardwert(); });
    BindMonthButtons(*this, IDC_LINE_ALLE_MONATE, IDC_LINE_KEINE_MONATE);
    HandleCommand(IDC_LINE_KOSTENSTELLE, CBN_SELCHANGE, [this] { OnSelchangeKostenstelle(); });
    HandleCommand(IDC_LINE_MENGE, EN_CHANGE, [this] { OnChangeMengeSatz(); });
    HandleCommand(IDC_LINE_SATZ, EN_CHANGE, [this] { OnChangeMengeSatz(); });
}

// LoadLohnart moves this record with SeekKey; the other methods here only read it where it stands.
CDBData* CLohnartCalcDlg::Lohnart() const
{
    return FindDBData(DBID_LOHNART);
}

BOOL CLohnartCalcDlg::ZeigtStandardwert() const
{
    // The flag counts for automatic lines only; in the other two uses it is ignored, whatever the
    // record holds.
    return m_nVerwendung == LINE_AUTOMATIK && ReadFlag(GetRecord(), "LohnartStandardwert");
}

void CLohnartCalcDlg::GetNullColumnText(std::string& text, UINT nCtrlId)
{
    if (nCtrlId == IDC_LINE_KOSTENSTELLE)
        text = "(Aufteilung nach Lohnarten- oder Dienstnehmer-Schlüssel)";
    else
        CDBDlg::GetNullColumnText(text, nCtrlId);
}

// ---- the wage type --------------------------------------------------------------------------

BOOL CLohnartCalcDlg::LoadLohnart(BOOL bDefaults)
{
    CDBData* pLohnart = Lohnart();
    // The order matters: UpdateControl first brings the selection into LohnartNr, and SeekKey then
    // looks for that number.
    if (!UpdateControl(TRUE, IDC_LINE_LOHNART) || !pLohnart ||
        !pLohnart->SeekKey(CTypePtr<CKey>(GetRecord(), "LohnartNr"))) {
        EnableControl(IDOK, FALSE);
        return FALSE;
    }
    CDBData* pLine = GetRecord();
    // Only a fresh choice takes the flag over from the wage type, where Standard 0 means no
    // default value. With bDefaults FALSE the line keeps its own flag, be it stored or just
    // clicked.
    if (m_nVerwendung == LINE_AUTOMATIK && bDefaults) {
        CTypePtr<CBool>(pLine, "LohnartStandardwert") = ReadLong(pLohnart, "Standard") != 0;
        UpdateControl(FALSE, IDC_LINE_STANDARDWERT);
    }
    // Eingabe 0 means that the amount is typed; with another value quantity and rate are typed and
    // the amount is calculated. The two groups of fields are therefore enabled in opposition.
    m_bBetragEingabe = ReadLong(pLohnart, "Eingabe") == 0;
    m_nLohnartAngestellter = ReadLong(pLohnart, "Angestellter");
    EnableControl(IDC_LINE_MENGE, !m_bBetragEingabe);
    EnableControl(IDC_LINE_SATZ, !m_bBetragEingabe);
    EnableControl(IDC_LINE_BETRAG, m_bBetragEingabe);
    // Has to follow the enabling above, which it overrides: a line on the default value has no
    // numbers of its own, so all three fields are locked.
    if (ZeigtStandardwert()) {
        static const UINT kWerte[] = {IDC_LINE_MENGE, IDC_LINE_SATZ, IDC_LINE_BETRAG};
        EnableControls(kWerte, 3, FALSE);
    }
    if (m_nVerwendung == LINE_VERTEILUNG)
        EnableControl(IDC_LINE_AUTOALIQUOT, FALSE);
    if (CWnd* pNetto = GetDlgItem(IDC_LINE_NETTO)) {
        if (m_nVerwendung == LINE_VERTEILUNG) {
            pNetto->ShowWindow(SW_HIDE);
        } else {
            // CanClose reads the check mark without asking whether the box is enabled, so a mark
            // left over from an amount wage type has to be removed before the box is locked.
            if (!m_bBetragEingabe)
                CheckDlgButton(IDC_LINE_NETTO, BST_UNCHECKED);
            EnableControl(IDC_LINE_NETTO, m_bBetragEingabe);
        }
    }
    // Locked only for a payroll line whose wage type has COV19KeineBasis set; in a short-time-work
    // payroll CheckKurzarbeit also clears the flag of such a line.
    EnableControl(IDC_LINE_COV19, !(m_nVerwendung == LINE_ABRECHNUNG && ReadFlag(pLohnart, "COV19KeineBasis")));
    return TRUE;
}

void CLohnartCalcDlg::OnSelchangeLohnart()
{
    if (!LoadLohnart(TRUE))
        return;
    CDBData* pLohnart = Lohnart();
    CDBData* pLine = GetRecord();
    LONGLONG teiler[LOHNART_TEILER] = {};
    GetTeiler(m_pKontext, pLohnart, teiler);
    CLohnartBetragDB lookup(pLine->GetDatabase());
    // Without a calculation behind the dialog the sums and days go in as 0.
    const LONGLONG nBetrag =
        CalcLohnartBetrag(lookup, m_pKontext ? m_pKontext->SummeSZAliquot1 : 0, m_pKontext ? m_pKontext->SVTage : 0,
                          m_pKontext ? m_pKontext->SummeSZAliquot2 : 0, teiler, m_nVerwendung == LINE_VERTEILUNG);
    if (m_bBetragEingabe) {
        // Quantity and rate of the previously chosen wage type must not stay behind in a line that
        // is entered as an amount.
        CTypePtr<CLong>(pLine, "Menge").SetEmpty();
        CTypePtr<CMoney>(pLine, "Satz").SetEmpty();
        SetAmount(pLine, "Betrag", nBetrag);
        UpdateControl(FALSE, IDC_LINE_BETRAG);
    } else {
        // The proposal becomes the rate for a quantity of 1,00. The rate is in thousandths, hence
        // the factor 10: a proposal of 1234 cents gives Satz 12340, and CalcBetrag returns 100 ×
        // 12340 / 1000 = 1234 cents.
        CTypePtr<CLong>(pLine, "Menge") = 100;
        SetAmount(pLine, "Satz", nBetrag * 10);
        CalcBetrag();
    }
    UpdateControl(FALSE, IDC_LINE_MENGE);
    UpdateControl(FALSE, IDC_LINE_SATZ);
    // These flags are only starting values from the wage type, and a new choice overwrites what
    // was set before. A line of the pay distribution gets autoaliquot FALSE even when the wage
    // type has it.
    CTypePtr<CBool>(pLine, "autoaliquot") = m_nVerwendung != LINE_VERTEILUNG && ReadFlag(pLohnart, "autoaliquot");
    CTypePtr<CBool>(pLine, "Summiert") = ReadFlag(pLohnart, "Summiert");
    CTypePtr<CBool>(pLine, "COV19InnerhalbBruttoGarantie") = ReadFlag(pLohnart, "COV19InnerhalbBruttoGarantie");
    for (UINT nId : {IDC_LINE_AUTOALIQUOT, IDC_LINE_SUMMIERT, IDC_LINE_COV19})
        UpdateControl(FALSE, nId);
}

void CLohnartCalcDlg::CalcBetrag()
{
    CDBData* pLine = GetRecord();
    // Hundredths times thousandths gives 100000 per euro, so 1000 leads back to cents: 2,50 ×
    // 12,345 is 250 × 12345 / 1000 = 3086,25, stored as 3086.
    SetFieldMulDiv("Betrag", CTypePtr<CLong>(pLine, "Menge"), CTypePtr<CMoney>(pLine, "Satz"), 1000);
}

void CLohnartCalcDlg::OnChangeMengeSatz()
{
    // In amount mode the product would replace the amount with one made from two empty fields.
    if (m_bBetragEingabe)
        return;
    ReadTypedValue(*this, IDC_LINE_MENGE, "Menge");
    ReadTypedValue(*this, IDC_LINE_SATZ, "Satz");
    CalcBetrag();
}

void CLohnartCalcDlg::OnStandardwert()
{
    // FALSE keeps the click just made; TRUE would reset the flag to what the wage type suggests.
    // The reload is needed to lock or release the three value fields.
    if (UpdateControl(TRUE, IDC_LINE_STANDARDWERT))
        LoadLohnart(FALSE);
}

void CLohnartCalcDlg::OnSelchangeKostenstelle()
{
    // The note follows the cost centre only for wage types with KostenstelleUebernehmen; for the
    // others this handler leaves it alone.
    if (!ReadFlag(Lohnart(), "KostenstelleUebernehmen") || !UpdateControl(TRUE, IDC_LINE_KOSTENSTELLE))
        return;
    CDBData* pLine = GetRecord();
    const LONG nKoSt = CTypePtr<CKey>(pLine, "AbrKoStNr");
    CDBData* pKostenstelle = FindDBData(DBID_KOSTENSTELLE);
    CTypePtr<CBaseText> bemerkung(pLine, "Bemerkung");
    // SeekKey moves the document's live cost-centre record. Without a cost centre, or when it is
    // not found, the note is emptied, so a text typed there before is lost as well.
    if (nKoSt != EMPTY_LONG && pKostenstelle && pKostenstelle->SeekKey(nKoSt))
        bemerkung = ReadText(pKostenstelle, "Bezeichnung");
    else
        bemerkung.SetEmpty();
    UpdateControl(FALSE, IDC_LINE_BEMERKUNG);
}

// ---- opening ----------------------------------------------------------------------------------

BOOL CLohnartCalcDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    CDBData* pLine = GetRecord();
    const CDBRecordset* pRecordset = pLine->GetRecordset();
    const BOOL bNew = pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
    if (bNew)
        CheckAllMonths(*this, BST_CHECKED);
    // Automatic lines on the default value are stored without an amount, so they come this way too
    // and not only new lines.
    if (bNew || IsColumnEmpty(pLine, "Betrag")) {
        OnSelchangeLohnart();
        // Opens even when no wage type could be positioned: a new line may not have one yet, and
        // LoadLohnart has disabled OK until then. An existing line with an amount fails below
        // instead.
        return TRUE;
    }
    if (!LoadLohnart(FALSE))
        return FALSE;
    if (!m_bBetragEingabe) {
        CalcBetrag();
    } else {
        // Removes quantity and rate that the line may still hold although its wage type is entered
        // as an amount.
        CTypePtr<CLong>(pLine, "Menge").SetEmpty();
        CTypePtr<CMoney>(pLine, "Satz").SetEmpty();
        UpdateControl(FALSE, IDC_LINE_MENGE);
        UpdateControl(FALSE, IDC_LINE_SATZ);
    }
    return TRUE;
}

// ---- the save check -------------------------------------------------------------------------

BOOL CLohnartCalcDlg::CheckRequiredValues()
{
    CDBData* pLine = GetRecord();
    auto refuse = [this](const char* pszText, UINT nCtrlId) {
        ShowControlError(pszText, nCtrlId);
        return FALSE;
    };
    if (m_bBetragEingabe)
        return IsColumnEmpty(pLine, "Betrag")
                   ? refuse("Es muss ein Wert für 'Betrag' eingegeben werden!", IDC_LINE_BETRAG)
                   : TRUE;
    if (IsColumnEmpty(pLine, "Menge"))
        return refuse("Es muss ein Wert für 'Menge' eingegeben werden!", IDC_LINE_MENGE);
    if (IsColumnEmpty(pLine, "Satz"))
        return refuse("Es muss ein Wert für 'Satz' eingegeben werden!", IDC_LINE_SATZ);
    // Reached with both factors present, so an empty amount means that their product did not fit
    // the column.
    if (IsColumnEmpty(pLine, "Betrag"))
        return refuse("Es müssen kleinere Werte für 'Menge' und 'Satz' eingegeben werden!", IDC_LINE_MENGE);
    return TRUE;
}

BOOL CLohnartCalcDlg::CheckDienstnehmerArt()
{
    // 2 stands for both groups; otherwise the value must equal the employee's. A wage type with 0
    // for an employee with 1 leads to the question, and Yes still lets the line pass.
    if (m_nLohnartAngestellter == 2 || m_nLohnartAngestellter == m_nDNAngestellter)
        return TRUE;
    return AskYesNoAt(*this, 0, IDC_LINE_LOHNART,
                      FormatSafe("Der Dienstnehmer ist %s und Sie haben eine Lohnart gewählt, deren Eingabe nur bei "
                                 "%s möglich ist!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
                                 m_nDNAngestellter == 1 ? "Angestellter" : "Arbeiter",
                                 m_nLohnartAngestellter == 1 ? "Angestellten" : "Arbeitern"));
}

// Refuses only when the query fails. The messages merely inform, and the save goes on after them.
BOOL CLohnartCalcDlg::ShowPfaendungNotes()
{
    CDBData query(DBID_VPFAENDUNGDATEN, GetRecord()->GetDatabase());
    CDBData* pDienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    CTypePtr<CKey>(&query, 0) = pDienstnehmer ? pDienstnehmer->KeyValue() : EMPTY_LONG;
    CTypePtr<CByte>(&query, 1) = 255;
    CTypePtr<CSDate> monat(&query, 2);
    // Without a payroll record the month parameter is not set.
    if (pAbrechnung && pAbrechnung->FindField("Monat"))
        monat = CTypePtr<CSDate>(pAbrechnung, "Monat").GetValue();
    CTypePtr<CBool>(&query, 3) = FALSE;
    CTypePtr<CBool>(&query, 4) = TRUE;
    if (!query.Open())
        return FALSE;
    // No rows means there is nothing the notes below would matter for.
    if (query.IsEOF())
        return TRUE;
    CDBData* pLohnart = Lohnart();
    // At most one note appears; an advance takes precedence over the tax kind.
    if (ReadLong(pLohnart, "Pfaendung") == LA_PFAENDUNG_VORSCHUSS)
        MessageBoxF(MB_OK | MB_ICONINFORMATION, "%s",
                    "Der Vorschuss wird lohnpfändungsrechtlich im ersten Rang berücksichtigt.\nWenn der Vorschuss "
                    "nicht im ersten Rang berücksichtigt werden soll, geben Sie den Vorschuss als Pfändungsposten in "
                    "der Pfändungsverwaltung des Dientnehmers ein.");
    else if (ReadLong(pLohnart, "LSt") == LA_LST_68_1)
        MessageBoxF(MB_OK | MB_ICONINFORMATION, "%s",
                    "Zulagen gemäß § 68/1 können teilweise unpfändbar sein. Die Zulagen werden bei einer "
                    "automatischen Berechnung der Pfändung als komplett pfändbar berücksichtigt. \nWenn das nicht der "
                    "Fall ist, geben Sie die unpfändbaren Freibeträge manuell in den Berechnungsgrundlagen ein!");
    return TRUE;
}

BOOL CLohnartCalcDlg::CheckKurzarbeit()
{
    if (m_nVerwendung != LINE_ABRECHNUNG || !m_bKurzarbeitAktiv)
        return TRUE;
    CDBData* pLohnart = Lohnart();
    CTypePtr<CBool> innerhalb(GetRecord(), "COV19InnerhalbBruttoGarantie");
    // Such a wage type can never count within the guarantee, so the flag is cleared without a
    // question.
    if (ReadFlag(pLohnart, "COV19KeineBasis")) {
        innerhalb = FALSE;
        return TRUE;
    }
    if (innerhalb || !IsCOV19BasisLohnart(ReadLong(pLohnart, "SV"), ReadLong(pLohnart, "LSt"), ReadLong(pLohnart, "MV"),
                                          ReadFlag(pLohnart, "COV19KeineBasis")))
        return TRUE;
    switch (MessageBoxF(MB_YESNOCANCEL | MB_ICONQUESTION, "%s",
                        "Sie haben eine laufende Lohnart für eine Covid-KUA-Abrechnung verwendet, aber die Option "
                        "'Innerhalb Covid-KUA Bruttogarantie' nicht gesetzt. Soll die Option jetzt automatisch "
                        "gesetzt werden?")) {
    case IDYES:
        innerhalb = TRUE;
        return TRUE;
    case IDNO:
        return TRUE;
    // Cancel returns to the dialog with the focus on the option, whereas No above saves the line
    // without it.
    default:
        GotoControl(IDC_LINE_COV19);
        return FALSE;
    }
}

BOOL CLohnartCalcDlg::CheckAustritt()
{
    // Asks only for payroll lines, only while no exit is recorded, and only for wage types of this
    // one Pfaendung kind.
    if (m_nVerwendung != LINE_ABRECHNUNG || m_bAustrittErfasst ||
        ReadLong(Lohnart(), "Pfaendung") != LA_PFAENDUNG_DV_ENDE)
        return TRUE;
    std::string text;
    Lohnart()->GetDisplayText(text, FALSE, TRUE, 0);
    return AskYesNo(FormatSafe("Die Lohnart '%s' sollte nur verwendet werden, wenn bereits der Austritt vom "
                               "Dienstnehmer erfasst wurde. Wollen Sie die Lohnart trotzdem speichern?",
                               text.c_str()));
}

BOOL CLohnartCalcDlg::CanClose()
{
    CDBData* pLine = GetRecord();
    // A line on the default value is stored without numbers, so it has to bypass
    // CheckRequiredValues, which would refuse the empty fields.
    if (ZeigtStandardwert()) {
        CTypePtr<CMoney>(pLine, "Betrag").SetEmpty();
        CTypePtr<CLong>(pLine, "Menge").SetEmpty();
        CTypePtr<CMoney>(pLine, "Satz").SetEmpty();
    } else if (!CheckRequiredValues()) {
        return FALSE;
    }
    // The first refusal ends the chain, so the user does not get further questions about a line
    // that stays open anyway.
    if (!CheckDienstnehmerArt() || !ShowPfaendungNotes() || !CheckKurzarbeit() || !CheckAustritt())
        return FALSE;
    // Written only after every check has passed; on a refusal the caller's variable keeps its
    // value.
    if (m_pNettoErgebnis)
        *m_pNettoErgebnis = IsDlgButtonChecked(IDC_LINE_NETTO) == BST_CHECKED;
    return TRUE;
}
