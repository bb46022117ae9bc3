/*
 * Lets the user maintain an employee's dependants and, for each one, the family-bonus periods. The
 * list page opens the dependant dialog for a row, which in turn creates the bonus page, and that
 * page opens the dialog for a single period. A period is widened to whole months when its own
 * dialog closes; the periods are compared with each other and with the birth date when the
 * dependant dialog closes. Changes in the list are passed on to the tax page of the same owner
 * window, and deleting is refused while the dependant is still referred to.
 */
#include "dialogs/master/employment/AngehoerigerDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerAbgabenDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/ComboLists.h"
#include "forms/ListText.h"
#include "forms/Staat.h"
#include "payroll/Abfrage.h"
#include "platform/ui/ComboBox.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr WORD DBID_VANGEHOERIGERABRECHNUNG = 65383;

// The whole months of a family-bonus period; an empty end runs on.
struct CBonusPeriod {
    CDateTime ab;
    CDateTime bis;
    bool open() const { return bis.IsEmpty(); }
};

// Both ends belong to the period, so two periods that share a single day overlap. 1.1.2019 to
// 30.6.2019 and 1.7.2019 with an open end do not, because the second start is later than the first
// end.
bool Overlap(const CBonusPeriod& a, const CBonusPeriod& b)
{
    const bool aStartsBeforeBEnds = b.open() || !(a.ab > b.bis);
    const bool bStartsBeforeAEnds = a.open() || !(b.ab > a.bis);
    return aStartsBeforeBEnds && bStartsBeforeAEnds;
}

// The day is ignored on purpose of the whole-month rule: for a birth on 15.3.2020 a period from
// 1.3.2020 is not before it, while one from 1.2.2020 is.
bool MonthBefore(const CDateTime& date, const CDateTime& other)
{
    return date.m_nYear < other.m_nYear || (date.m_nYear == other.m_nYear && date.m_nMonth < other.m_nMonth);
}

}  // namespace

// ---- page 173 --------------------------------------------------------------------------------

BOOL CDienstnehmerAngehoerigerDlg::InitDialog()
{
    // Keeps the partner or child chosen when the page opened. The field can change while the
    // dialog is open, and CanDeleteRecord needs the earlier choice as well as the current one.
    const CTypePtr<CKey> gatte(GetRecord(), "GatteNr");
    m_nGatteAtOpen = gatte.IsEmpty() ? EMPTY_LONG : gatte.GetValue();
    return CDienstnehmerPageDlg::InitDialog();
}

void CDienstnehmerAngehoerigerDlg::RefreshTaxCredit()
{
    CWndDBExt* pOwner = GetOwnerExt();
    // The cast gives null when there is no owner or no tax page to be found, and then there is
    // nothing to refresh.
    if (auto* pAbgaben = pOwner ? dynamic_cast<CDienstnehmerAbgabenDlg*>(pOwner->FindPage(IDD_DN_ABGABEN)) : nullptr)
        pAbgaben->OnAbsetzbetrag();
}

void CDienstnehmerAngehoerigerDlg::OnNewRecord()
{
    // The refresh follows without looking at a result, so it also runs when no dependant was
    // added.
    NewRecord();
    RefreshTaxCredit();
}

void CDienstnehmerAngehoerigerDlg::OnEditRecord()
{
    EditRecord();
    RefreshTaxCredit();
}

void CDienstnehmerAngehoerigerDlg::OnDeleteRecord()
{
    DeleteRecord();
    RefreshTaxCredit();
}

BOOL CDienstnehmerAngehoerigerDlg::EditRecordDialog()
{
    CDBData* pDependant = GetListDataRecord();
    LONG nEmployee = GetRecord()->KeyValue();
    // The employee number in the dependant's own row takes precedence; the key of the open
    // employee record serves just for rows where it is empty.
    if (const CTypePtr<CKey> own(pDependant, "DienstnehmerNr"); !own.IsEmpty())
        nEmployee = own.GetValue();
    CAngehoerigerStammDlg dlg(pDependant, this, nEmployee);
    return dlg.DoModalEx() == IDOK;
}

BOOL CDienstnehmerAngehoerigerDlg::CanDeleteRecord()
{
    CDBData* pDependant = GetListDataRecord();
    const LONG nDependant = pDependant->KeyValue();
    CDBData* pEmployee = GetRecord();
    const CTypePtr<CByte> absetzbetrag(pEmployee, "Absetzbetrag");
    const CTypePtr<CKey> gatte(pEmployee, "GatteNr");
    // The current choice blocks deletion only while a tax credit is selected as well, that is,
    // while the field is filled and not 0.
    if (!absetzbetrag.IsEmpty() && absetzbetrag.GetValue() != 0 && !gatte.IsEmpty() && gatte.GetValue() == nDependant) {
        MessageBoxF(MB_ICONERROR, "Angehöriger kann nicht gelöscht werden, weil er als Gatte bzw. jüngstes Kind beim "
                                  "Absetzbetrag gewählt ist!");
        return FALSE;
    }
    // The choice may have been changed since opening, but the stored employee can still name this
    // dependant until it is saved. m_nGatteAtOpen is set in InitDialog alone, so saving by itself
    // does not lift this block on an open page.
    if (m_nGatteAtOpen != EMPTY_LONG && m_nGatteAtOpen == nDependant) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Angehöriger kann nicht gelöscht werden, weil er als Gatte bzw. jüngstes Kind beim Absetzbetrag "
                    "gewählt war!\n\nSpeichern Sie den Dienstnehmer und versuchen Sie nochmals, den Angehörigen zu "
                    "löschen ...");
        return FALSE;
    }
    CAbfrage query(DBID_VANGEHOERIGERABRECHNUNG, pDependant->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = nDependant;
    if (!query.Open())
        return FALSE;
    // The count stays 0 when the query returns no row, which permits deletion. A query that cannot
    // be opened or read refuses it instead.
    LONG nCount = 0;
    if (!query.IsEOF() && !query.Lese("Anzahl", nCount))
        return FALSE;
    if (nCount != 0) {
        MessageBoxF(MB_ICONERROR, "Angehöriger kann nicht gelöscht werden, weil er in Abrechnungen verwendet wird!");
        return FALSE;
    }
    return TRUE;
}

// ---- dependant record dialog 154 -----------------------------------------------------------------

CAngehoerigerStammDlg::CAngehoerigerStammDlg(CDBData* pRecord, CWnd* pParent, LONG nDienstnehmerNr)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_nDienstnehmerNr(nDienstnehmerNr)
{
    HandleCommand(IDC_ANG_BEFREIT, BN_CLICKED, [this] { OnBefreit(); });
}

BOOL CAngehoerigerStammDlg::InitDialog()
{
    // The titles are offered from the lists of academic titles.
    for (const auto& [nCtrlId, titles] : {std::pair<UINT, CComboData*>{IDC_ANG_TITEL_VORNE, new CTitelVorne()},
                                          std::pair<UINT, CComboData*>{IDC_ANG_TITEL_HINTEN, new CTitelHinten()}}) {
        // Both title lists are allocated before the loop starts; taking ownership here frees each
        // one at the end of its pass, even if its combo box is absent.
        std::unique_ptr<CComboData> owned(titles);
        if (auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(nCtrlId)))) {
            LONG nKey = 0;
            for (const char* pszText = owned->GetFirst(nKey); pszText; pszText = owned->GetNext(nKey))
                pCombo->AddString(pszText);
        }
    }
    // The exemption from the sickness-voucher fee is kept, not offered.
    for (UINT id : {IDC_ANG_BEFREIT, IDC_ANG_BEGRUENDUNG})
        if (CWnd* pControl = GetDlgItem(static_cast<int>(id)))
            pControl->ShowWindow(SW_HIDE);
    if (!CDBDlg::InitDialog())
        return FALSE;
    OnBefreit();
    return TRUE;
}

CDBPageDlg* CAngehoerigerStammDlg::CreatePage(WORD nPageId)
{
    if (nPageId == IDD_ANG_FAMILIENBONUS)
        return new CAngehoerigerStammFamilienbonusDlg(GetRecord(), this);
    return CDBDlg::CreatePage(nPageId);
}

void CAngehoerigerStammDlg::OnBefreit()
{
    // The check box is copied into the record first, because the next step reads the field and not
    // the control.
    if (!GetDlgItem(IDC_ANG_BEFREIT) || !UpdateControl(TRUE, IDC_ANG_BEFREIT))
        return;
    const BOOL bBefreit = CTypePtr<CBool>(GetRecord(), "Befreit").GetValue();
    // InitDialog hides both controls, and a hidden window must not receive the focus, hence the
    // visibility test.
    if (EnableControl(IDC_ANG_BEGRUENDUNG, bBefreit) && bBefreit && GetDlgItem(IDC_ANG_BEGRUENDUNG)->IsWindowVisible())
        GotoControl(IDC_ANG_BEGRUENDUNG);
}

// Gives FALSE every time, so that a failed check can move the focus and refuse to close in one
// return statement.
BOOL CAngehoerigerStammDlg::Refuse(UINT nCtrlId)
{
    GotoControl(nCtrlId);
    return FALSE;
}

BOOL CAngehoerigerStammDlg::CheckOnePartner()
{
    // An empty Grad is treated like 0, the value for a partner. Any other value skips the query.
    const CTypePtr<CByte> grad(GetRecord(), "Grad");
    if (!grad.IsEmpty() && grad.GetValue() != 0)
        return TRUE;
    CAbfrage query(DBID_VANGEHOERIGERCOUNT, GetRecord()->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = m_nDienstnehmerNr;
    // A dependant that has no key yet is passed as 0.
    CTypePtr<CKey>(query.Get(), 1) = GetRecord()->GetKeyField()->IsEmpty() ? 0 : GetRecord()->KeyValue();
    if (!query.Open())
        return FALSE;
    if (query.IsEOF())
        return TRUE;
    LONG nPartner = 0;
    LONG nGradVorher = EMPTY_LONG;
    if (!query.Lese("AnzahlPartner", nPartner) || !query.LeseSchluessel("GradVorher", nGradVorher))
        return FALSE;
    // A counted partner is accepted only if this dependant's GradVorher is 0. With AnzahlPartner
    // 1, a GradVorher of 0 passes, whereas 3 or an empty value is refused.
    if (nPartner >= 1 && (nGradVorher == EMPTY_LONG || nGradVorher != 0)) {
        MessageBoxF(MB_ICONERROR, "Es ist bereits ein Angehöriger als (Ehe-) Partner definiert. Überprüfen Sie die "
                                  "Einstellungen der anderen Angehörigen!");
        return Refuse(IDC_ANG_PARTNER);
    }
    return TRUE;
}

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time. The period check comes last and needs the bonus page, whose list supplies the rows.
BOOL CAngehoerigerStammDlg::CanClose()
{
    CDBData* r = GetRecord();
    const CDateTime birth = CTypePtr<CSDate>(r, "Geburtsdatum");
    if (!CheckNachnameChars(ReadText(r, "Nachname")))
        return Refuse(IDC_ANG_NACHNAME);
    if (!CheckVornameChars(ReadText(r, "Vorname")))
        return Refuse(IDC_ANG_VORNAME);
    if (!CheckBirthDateNotFuture(birth))
        return Refuse(IDC_ANG_GEBURTSDATUM);
    if (!CheckSVNr(ReadText(r, "SVNr"), birth))
        return Refuse(IDC_ANG_SVNR);
    if (!CheckOnePartner())
        return FALSE;
    CDBPageDlg* pBonus = FindPage(IDD_ANG_FAMILIENBONUS);
    if (!CheckFamilienbonusPeriods(pBonus ? pBonus->GetListDataRecord() : nullptr, birth)) {
        GotoPageControl(IDD_ANG_FAMILIENBONUS, IDC_DB_NEW);
        return FALSE;
    }
    return TRUE;
}

// ---- family-bonus page 406 -------------------------------------------------------------------------

CDBData* CAngehoerigerStammFamilienbonusDlg::GetListData(CType* pListField)
{
    return CDBData::GetStorageData(CDBPageDlg::GetListData(pListField));
}

BOOL CAngehoerigerStammFamilienbonusDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const CTypePtr<CByte> typ(pLookup, "Bonustyp");
    // An empty type becomes 0 and is shown as "kein", as is any value other than 1 or 2.
    const BYTE nTyp = typ.IsEmpty() ? 0 : typ.GetValue();
    const CTypePtr<CKey> staat(pLookup, "Wohnsitzstaat");
    const char* pszStaat = staat.IsEmpty() ? nullptr : CStaat().GetTextByKey(staat.GetValue());
    auto yesNo = [pLookup](const char* pszColumn) {
        return CTypePtr<CBool>(pLookup, pszColumn).GetValue() ? "Ja" : "Nein";
    };
    const std::string ab = CTypePtr<CSDate>(pLookup, "AenderungAb").GetText();
    const std::string bis = CTypePtr<CSDate>(pLookup, "AenderungBis").GetText();
    size_t start = 0;
    size_t end = 0;
    std::string zuschuss;
    // Column 6, counted from 0, is the last of the seven. Its existing text has to be taken out
    // before text is overwritten below; the record's flag is used when the column is not there.
    if (FindTabColumn(text, 6, start, end))
        zuschuss = text.substr(start, end - start);
    else
        zuschuss = CTypePtr<CBool>(pLookup, "ZuschussKB").GetValue() ? "Ja" : "Nein";
    // An unknown state yields an empty cell, but its tab is still written, so the later columns
    // stay in place.
    text = ab + "\t" + bis + "\t" +
           (nTyp == 1   ? "ganz"
            : nTyp == 2 ? "halb"
                        : "kein") +
           "\t" + (pszStaat ? pszStaat : "") + "\t" + yesNo("Unterhaltspflicht") + "\t" +
           yesNo("FamilienbeihilfeBezieher") + "\t" + zuschuss;
    return TRUE;
}

BOOL CAngehoerigerStammFamilienbonusDlg::EditRecordDialog()
{
    CDBData* pDependant = GetRecord();
    CFamilienbonusDlg dlg(GetListDataRecord(), this,
                          pDependant->GetKeyField()->IsEmpty() ? EMPTY_LONG : pDependant->KeyValue());
    return dlg.DoModalEx() == IDOK;
}

// ---- family-bonus record dialog 405 -----------------------------------------------------------------

CFamilienbonusDlg::CFamilienbonusDlg(CDBData* pRecord, CWnd* pParent, LONG nAngehoerigerNr)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_nAngehoerigerNr(nAngehoerigerNr)
{
}

BOOL CFamilienbonusDlg::InitDialog()
{
    CStaat().FillComboBox(this, "Wohnsitzstaat");
    return CDBDlg::InitDialog();
}

BOOL CFamilienbonusDlg::CanClose()
{
    // Typed dates must reach the record before they are rounded there; input that cannot be taken
    // over keeps the dialog open.
    if (!UpdateControl(TRUE, IDC_FB_AB) || !UpdateControl(TRUE, IDC_FB_BIS))
        return FALSE;
    CTypePtr<CSDate> ab(GetRecord(), "AenderungAb");
    CTypePtr<CSDate> bis(GetRecord(), "AenderungBis");
    // The start moves to the first and the end to the last day of its month: 15.3.2020 to
    // 10.4.2020 becomes 1.3.2020 to 30.4.2020. Overlap relies on this. An empty end stays empty
    // and means an open period.
    CDateTime first = ab;
    first.SetFirstDayOfMonth();
    ab = first;
    if (!bis.IsEmpty()) {
        CDateTime last = bis;
        last.m_nDay = static_cast<WORD>(last.GetDaysInMonth());
        bis = last;
    }
    // Shows the rounded dates in the controls, even when the year check below then refuses them.
    UpdateControl(FALSE, IDC_FB_AB);
    UpdateControl(FALSE, IDC_FB_BIS);
    if (first.m_nYear > 2018)
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Die Erfassung von Familienbonus-Daten ist erst ab 1.1.2019 möglich.");
    GotoControl(IDC_FB_AB);
    return FALSE;
}

// ---- the periods together --------------------------------------------------------------------------

BOOL CheckFamilienbonusPeriods(CDBData* pRows, const CDateTime& birthDate)
{
    if (!pRows || !pRows->MoveFirst())
        return FALSE;
    // The rows are copied first, since every period has to be compared with the ones after it
    // while the record set offers one row at a time. The cursor is left at the end.
    std::vector<CBonusPeriod> periods;
    while (!pRows->IsEOF()) {
        // A row without a key is newly added and takes part in the check.
        if (pRows->GetKeyField()->IsEmpty() || pRows->KeyValue() != -1)
            periods.push_back({CTypePtr<CSDate>(pRows, "AenderungAb"), CTypePtr<CSDate>(pRows, "AenderungBis")});
        if (!pRows->MoveNext())
            return FALSE;
    }
    for (size_t r = 0; r < periods.size(); ++r) {
        if (MonthBefore(periods[r].ab, birthDate)) {
            MessageBoxF(MB_ICONERROR, "Das Von-Datum des Familienbonus darf nicht vor dem Geburtsdatum liegen! Bitte "
                                      "kontrollieren Sie das Beginndatum und/oder das Geburtsdatum.");
            return FALSE;
        }
        for (size_t q = r + 1; q < periods.size(); ++q) {
            // Two open periods would also fail the overlap test; asking for this case first gives
            // the user the more precise message.
            if (periods[r].open() && periods[q].open()) {
                MessageBoxF(MB_ICONERROR,
                            "Es existieren zumindest zwei Familienbonus-Zeilen ohne Bis-Datum! Bitte passen Sie die "
                            "Von-Daten so an, dass es nur mehr einen Datensatz mit einem offenen Bis-Datum gibt.");
                return FALSE;
            }
            if (Overlap(periods[r], periods[q])) {
                MessageBoxF(MB_ICONERROR,
                            "Die Familienbonus-Zeilen überlagern sich! Bitte korrigieren Sie die Familienbonus-Daten, "
                            "damit es zu keinen Überschneidungen mit anderen Datensätzen mehr kommt.");
                return FALSE;
            }
        }
    }
    return TRUE;
}
