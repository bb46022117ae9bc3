/*
 * Keeps the date, authority, kind and amount fields of a garnishment consistent while the user
 * edits them, and checks them before saving. The option and check box handlers first read their
 * control into the record with UpdateControl(TRUE, ...), then enable or clear other controls from
 * the record, which is the state they share. A date that parses goes into the record and triggers
 * the reimbursement calculation on another page, reached through the owner dialog. CanClose judges
 * the record's values, fetches the expense sums before comparing amounts, and asks the bankruptcy
 * question last.
 */
#include "dialogs/payroll/garnishment/PfaendungDatenAnzeigeDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/accounts/BankKontoDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDrittschuldnererklaerungDlg2.h"
#include "payroll/Abfrage.h"
#include "payroll/PfaendungAbrechnung.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

constexpr WORD kEinspruchsfristTage = 28;
constexpr BYTE kAndereZustaendigkeit = 2;

// An empty kind reads as 0, so callers can compare the result without testing for empty first.
LONG ArtOf(CDBData* pRecord)
{
    const CTypePtr<CByte> art(pRecord, "Art");
    return art.IsEmpty() ? 0 : art.GetValue();
}

BOOL IsUnterhalt(LONG art)
{
    return art == PFAENDUNGSART_UHF || art == PFAENDUNGSART_UHF_LFD;
}

// An unset value does not count as the other authority, so the authority's name and file number
// then stay enabled and required.
BOOL IsAndereZustaendigkeit(CDBData* pRecord)
{
    const CTypePtr<CByte> value(pRecord, "Zustaendigkeit");
    return !value.IsEmpty() && value.GetValue() == kAndereZustaendigkeit;
}

}  // namespace

CPfaendungDatenAnzeigeDlg::CPfaendungDatenAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    // The loops hook each id between the first and the last one, so the ids of a group must stay
    // consecutive.
    for (UINT id = IDC_PF_ZUST_GERICHT; id <= IDC_PF_ZUST_ANDERE; ++id)
        HandleCommand(id, BN_CLICKED, [this] { OnZustaendigkeit(); });
    for (UINT id = IDC_PF_ART_ERST; id <= IDC_PF_ART_LETZT; ++id)
        HandleCommand(id, BN_CLICKED, [this] { OnArt(); });
    HandleCommand(IDC_PF_FIX, BN_CLICKED, [this] { OnFixbetrag(); });
    HandleCommand(IDC_PF_DATUM, EN_CHANGE, [this] { OnChangeDatum(); });
    HandleCommand(IDC_PF_BANKKONTO_EDIT, BN_CLICKED, [this] { OnBankKonto(); });
}

BOOL CPfaendungDatenAnzeigeDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    CDBData* pRecord = GetRecord();
    CTypePtr<CSDate> datum(pRecord, "Datum");
    // Only a record without a date gets these defaults; a stored date and its deadline stay
    // untouched. Opened on 1 March, a new record gets 29 March as its deadline.
    if (datum.IsEmpty()) {
        const CDateTime today = GetToday();
        datum = today;
        CTypePtr<CSDate>(pRecord, "EndeEinspruchsfrist") = today.PlusDays(kEinspruchsfristTage);
        // The base InitDialog has already run, so the two new values have to be sent to their
        // controls here.
        UpdateControl(FALSE, IDC_PF_DATUM);
        UpdateControl(FALSE, IDC_PF_EINSPRUCHSFRIST);
    }
    OnZustaendigkeit();
    // Set directly and not through OnArt, which for a stored record would also clear the dependant
    // and reset the "Inaktiv" box by its kind.
    EnableControl(IDC_PF_ANGEHOERIGER, IsUnterhalt(ArtOf(pRecord)));
    OnFixbetrag();
    return TRUE;
}

void CPfaendungDatenAnzeigeDlg::GetNullColumnText(std::string& text, UINT nCtrlId)
{
    text = nCtrlId == IDC_PF_ANGEHOERIGER ? "(Kein Angehöriger)" : "(Barauszahlung)";
}

void CPfaendungDatenAnzeigeDlg::OnZustaendigkeit()
{
    UpdateControl(TRUE, IDC_PF_ZUST_GERICHT);
    const BOOL bEnable = !IsAndereZustaendigkeit(GetRecord());
    EnableControl(IDC_PF_ZUSTAENDIGER, bEnable);
    EnableControl(IDC_PF_AZ, bEnable);
}

void CPfaendungDatenAnzeigeDlg::OnArt()
{
    UpdateControl(TRUE, IDC_PF_ART_ERST);
    CDBData* pRecord = GetRecord();
    const LONG art = ArtOf(pRecord);
    // The two maintenance kinds return early, so the chosen dependant and the "Inaktiv" box stay
    // as they are.
    if (IsUnterhalt(art)) {
        EnableControl(IDC_PF_ANGEHOERIGER, TRUE);
        return;
    }
    EnableControl(IDC_PF_ANGEHOERIGER, FALSE);
    // Cleared in the record and then in the control, so that an earlier choice is not saved with a
    // kind that has no dependant.
    FindSpalte(pRecord, "AngehoerigerNr")->SetEmpty();
    UpdateControl(FALSE, IDC_PF_ANGEHOERIGER);
    // Overrides the user's earlier setting in both directions: a Verpfändung ticks the box, the
    // other kinds that get here untick it.
    CheckDlgButton(IDC_PF_INAKTIV, art == PFAENDUNGSART_VERPFAENDUNG ? BST_CHECKED : BST_UNCHECKED);
}

void CPfaendungDatenAnzeigeDlg::OnFixbetrag()
{
    UpdateControl(TRUE, IDC_PF_FIX);
    CDBData* pRecord = GetRecord();
    EnableControl(IDC_PF_FIXBETRAG, ReadFlag(pRecord, "FixbetragPfaenden") && ArtOf(pRecord) != PFAENDUNGSART_UHF_LFD);
}

BOOL CPfaendungDatenAnzeigeDlg::ParseDatum()
{
    CDateTime datum;
    // EN_CHANGE arrives with each edit, so a half-typed date is normal. The exception becomes a
    // silent FALSE and the record keeps its last valid date.
    try {
        datum.ParseDate(GetDlgItemText(IDC_PF_DATUM));
    } catch (const CUserException&) {
        return FALSE;
    }
    if (datum.IsEmpty())
        return FALSE;
    CTypePtr<CSDate>(GetRecord(), "Datum") = datum;
    return TRUE;
}

void CPfaendungDatenAnzeigeDlg::OnChangeDatum()
{
    if (ParseDatum())
        RecomputeKostenersatz();
}

// Each cast gives null if the owner or the page is missing or of another type, and then nothing is
// calculated.
void CPfaendungDatenAnzeigeDlg::RecomputeKostenersatz()
{
    auto* pOwner = dynamic_cast<CPfaendungDatenStammDlg*>(GetOwnerExt());
    if (auto* pPage = pOwner
                          ? dynamic_cast<CPfaendungDrittschuldnererklaerungDlg2*>(pOwner->FindPage(IDD_PFAENDUNG_DSE2))
                          : nullptr)
        pPage->ComputeKostenersatz();
}

void CPfaendungDatenAnzeigeDlg::OnBankKonto()
{
    CDBData* pAccount = FindDBData(DBID_BANKKONTO);
    if (!pAccount || !pAccount->Open())
        return;
    CBankKontoStammDlg record(pAccount, this);
    // The static_cast relies on the dialog handed in being the account dialog created above, which
    // is a CDBDlg.
    EditFieldWithDialog(pAccount, "BankKontoNr", &record, TRUE, [](BOOL, CDBData*, CDialog* pDialog) -> INT_PTR {
        return static_cast<CDBDlg*>(pDialog)->DoModalEx();
    });
}

// The result is FALSE in every case, so a check can return it directly. The page is switched
// before the message, so the field is in view while the user reads it.
BOOL CPfaendungDatenAnzeigeDlg::Refuse(const char* pszText, UINT nCtrlId)
{
    GetOwnerExt()->GotoPageControl(IDD_PFAENDUNG_DATEN, nCtrlId);
    MessageBoxF(MB_ICONERROR, "%s", pszText);
    return FALSE;
}

BOOL CPfaendungDatenAnzeigeDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    const BOOL bAndere = IsAndereZustaendigkeit(pRecord);
    if (!bAndere && IsColumnEmpty(pRecord, "TextZustaendiger"))
        return Refuse("Die zuständige Behörde oder das zuständige Gericht muss angegeben werden!", IDC_PF_ZUSTAENDIGER);
    if (!bAndere && IsColumnEmpty(pRecord, "AZGericht"))
        return Refuse("Die Aktenzahl der Behörde oder des Gerichtes muss angegeben werden!", IDC_PF_AZ);
    const LONG art = ArtOf(pRecord);
    if (IsUnterhalt(art) && FindSpalte(pRecord, "AngehoerigerNr")->IsEmpty())
        return Refuse("Bei einer Unterhaltsforderung ist es erforderlich, dass ein Angehöriger ausgewählt wird!",
                      IDC_PF_ANGEHOERIGER);
    const BOOL bFix = ReadFlag(pRecord, "FixbetragPfaenden");
    // A current maintenance claim needs no fixed amount, matching OnFixbetrag, which disables the
    // field for that kind.
    if (art != PFAENDUNGSART_UHF_LFD && bFix && FindSpalte(pRecord, "Fixbetrag")->IsEmpty())
        return Refuse("Bitte geben Sie den Fixbetrag an, der bei dieser Pfändung berücksichtigt werden soll!",
                      IDC_PF_FIXBETRAG);
    // Must run before the comparison below, which uses the SummeSpesen column written here.
    if (!TakeSpesenSummen())
        return FALSE;
    // With 1000.00 claimed, 35.00 reimbursement and 15.00 expenses the limit is 1050.00; a fixed
    // amount of 1050.00 passes and 1050.01 is refused.
    if (bFix && ReadMoney(pRecord, "Fixbetrag") > ReadMoney(pRecord, "Betrag") + ReadMoney(pRecord, "Kostenersatz") +
                                                      ReadMoney(pRecord, "SummeSpesen"))
        return Refuse("Der Fixbetrag kann nicht größer sein als die Summe aus Pfändungsbetrag, Spesen und "
                      "Kostenersatz!",
                      IDC_PF_FIXBETRAG);
    // Stays last because it may update other records, which must not happen while a check on this
    // page can still refuse.
    if (art == PFAENDUNGSART_PRIVATKONKURS && IsNewPfaendung(pRecord))
        return OfferPrivatkonkurs();
    return TRUE;
}

// The sums of the garnishment's expenses: the positive items and the
// deductions.
BOOL CPfaendungDatenAnzeigeDlg::TakeSpesenSummen()
{
    CDBData* pRecord = GetRecord();
    CAbfrage summen(ID_VPFAENDUNGSPESENSUMMEN, pRecord->GetDatabase());
    // The query takes the garnishment's key as its parameter, so it has to be set before Open.
    CTypePtr<CKey>(summen.Get(), 0) = CTypePtr<CKey>(pRecord, "PfaendungNr").GetValue();
    LONGLONG summe = 0;
    LONGLONG abzug = 0;
    if (!summen.Open())
        return FALSE;
    // Without a result row both sums stay 0 and are stored as such; a failed read stops the save
    // before the record is touched.
    if (!summen.IsEOF() && (!summen.Lese("Summe", summe) || !summen.Lese("SummeAbzug", abzug)))
        return FALSE;
    CTypePtr<CMoney>(pRecord, "SummeSpesen") = summe;
    CTypePtr<CMoney>(pRecord, "SummeAbzug") = abzug;
    return TRUE;
}

BOOL CPfaendungDatenAnzeigeDlg::OfferPrivatkonkurs()
{
    // "No" is the default button and still returns TRUE, so declining does not stop the save. Only
    // a failed UPDATE does.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Wollen Sie alle anderen Pfändungen (bis auf Unterhaltsforderungen) auf inaktiv setzen?") != IDYES)
        return TRUE;
    CDBData* pRecord = GetRecord();
    // The statement needs no exclusion for the current garnishment, because it is still being
    // added and has no row in the table yet.
    const std::string sql =
        FormatSafe("UPDATE Pfaendung SET Inaktiv = TRUE WHERE Abgeschlossen = FALSE AND Art <> %ld AND Art <> %ld AND "
                   "DienstnehmerNr = %ld",
                   static_cast<long>(PFAENDUNGSART_UHF), static_cast<long>(PFAENDUNGSART_UHF_LFD),
                   static_cast<long>(CTypePtr<CKey>(pRecord, "DienstnehmerNr").GetValue()));
    if (!pRecord->GetDatabase()->ExecuteSQL(sql))
        return FALSE;
    MessageBoxF(MB_ICONINFORMATION, "Alle anderen Pfändungen wurden erfolgreich auf inaktiv gesetzt!");
    return TRUE;
}
