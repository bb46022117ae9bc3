/*
 * Handles the reference number of an earlier notification and the start and assessment bases of
 * COVID-19 short-time work. Ticking the short-time box or leaving the date field settles a start
 * date, looks up the employee's bases for the month before it and proposes them in two amount
 * fields. Amounts already entered survive as long as the start date does not change. On closing,
 * the page asks once more for a missing gross basis.
 */
#include "dialogs/master/employee/DienstnehmerSonstigesDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/MeldungReferenzDlg.h"
#include "forms/NrSelection.h"
#include "payroll/Abfrage.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

// Short-time work of the COVID-19 rules starts on 1 March 2020 at the earliest.
constexpr CDateTime kEarliestStart(2020, 3, 1);

}  // namespace

CDienstnehmerSonstigesDlg::CDienstnehmerSonstigesDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_DN_REFERENZ_WAEHLEN, BN_CLICKED, [this] { OnChooseReferenzVSNrAnf(); });
    // FALSE lets a click on the box propose a start date when none is entered. Leaving the date
    // field passes TRUE, so a date the user has emptied stays empty.
    HandleCommand(IDC_DN_COV19KURZARBEIT, BN_CLICKED, [this] { CalcCOV19BMGLVorKurzarbeit(FALSE); });
    HandleCommand(IDC_DN_COV19BEGINN, EN_KILLFOCUS, [this] { CalcCOV19BMGLVorKurzarbeit(TRUE); });
}

void CDienstnehmerSonstigesDlg::OnChooseReferenzVSNrAnf()
{
    CDBData form(DBID_MELDUNGREFERENZ_AUSWAHL, GetRecord()->GetDatabase());
    // The temporary form record supplies the lookup behind its first field. The filter narrows it
    // to this employee's references of type 'VS' before the dialog shows it.
    CDBData* pReferenzen = form.GetField(0)->GetLookupRecord();
    if (!pReferenzen || !pReferenzen->ClearFilter() ||
        !pReferenzen->SetFilter(FormatSafe("DienstnehmerNr = %ld AND Typ = '%s'",
                                           static_cast<long>(GetRecord()->KeyValue()), "VS")))
        return;
    CNrSelection selection;
    CMeldungReferenzDlg dlg(&form, &selection, this);
    if (dlg.DoModalEx() != IDOK)
        return;
    CTypePtr<CBaseText> referenz(GetRecord(), "ReferenzVSNrAnf");
    // Cancelling has already returned, so the old reference is dropped only after OK. It stays
    // empty unless exactly one entry was chosen and can be found again by its number.
    referenz.SetEmpty();
    if (selection.GetCount() == 1 &&
        pReferenzen->SetFilter(FormatSafe("MeldungReferenzNr=%lu",
                                          static_cast<unsigned long>(selection.m_numbers[0]))) &&
        !pReferenzen->IsEOF())
        referenz = CTypePtr<CBaseText>(pReferenzen, "Referenz").GetValue();
    UpdateControl(FALSE, IDC_DN_REFERENZVSNRANF);
}

void CDienstnehmerSonstigesDlg::CalcCOV19BMGLVorKurzarbeit(BOOL bFromDate)
{
    CDBData* r = GetRecord();
    if (!UpdateControl(TRUE, IDC_DN_COV19KURZARBEIT) || !CTypePtr<CBool>(r, "COV19Kurzarbeit"))
        return;
    CTypePtr<CSDate> beginn(r, "COV19BeginnKurzarbeit");
    // A copy taken before any transfer; beginn works on the record's field and changes with it.
    const CDateTime old = beginn;
    const BOOL bDateTyped = !beginn.IsEmpty() && !GetDlgItemText(IDC_DN_COV19BEGINN).empty();
    if (bFromDate || bDateTyped) {
        if (!UpdateControl(TRUE, IDC_DN_COV19BEGINN))
            return;
        // An earlier date is raised to the limit, so 15 February 2020 becomes 1 March 2020 in the
        // record and on screen.
        if (!beginn.IsEmpty() && beginn.GetValue() < kEarliestStart) {
            beginn = kEarliestStart;
            UpdateControl(FALSE, IDC_DN_COV19BEGINN);
        } else if (bFromDate) {
            UpdateControl(FALSE, IDC_DN_COV19BEGINN);
        }
    } else {
        const CQDLohnApp* pApp = GetQDLohnApp();
        CDateTime start = pApp ? pApp->GetPeriod() : CDateTime();
        start.SetFirstDayOfMonth();
        // Proposes the first day of the period, or today if that is earlier, but nothing before
        // the limit. For period May 2020 on 20 April 2020 it gives 20 April; for period February
        // 2020 it gives 1 March.
        if (const CDateTime today = GetToday(); today < start)
            start = today;
        beginn = start < kEarliestStart ? kEarliestStart : start;
        UpdateControl(FALSE, IDC_DN_COV19BEGINN);
    }
    const BOOL bUnchanged = beginn.GetValue() == old;
    LONGLONG sv = 0;
    LONGLONG bv = 0;
    if (!beginn.IsEmpty())
        FindBasesBefore(beginn, sv, bv);
    ProposeBasis("COV19BMGLSVVorKurzarbeit", IDC_DN_COV19BMGLSV, sv, bUnchanged);
    ProposeBasis("COV19BMGLBVVorKurzarbeit", IDC_DN_COV19BMGLBV, bv, bUnchanged);
}

// Looks at the calendar month before the start: 16 April 2020 becomes 1 April and then 1 March. On
// any failure sv and bv keep the caller's values, here 0, which ProposeBasis ignores.
void CDienstnehmerSonstigesDlg::FindBasesBefore(const CDateTime& start, LONGLONG& sv, LONGLONG& bv)
{
    CDateTime month = start;
    month.SetFirstDayOfMonth();
    month.SubtractMonths(1);
    CAbfrage query(DBID_VCOV19ABRECHNUNGMONATORG, GetRecord()->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = GetRecord()->KeyValue();
    CTypePtr<CSDate>(query.Get(), 1) = month;
    LONGLONG regularSv = 0;
    LONGLONG regularBv = 0;
    LONGLONG lastSv = 0;
    LONGLONG lastBv = 0;
    if (!query.Open() || query.IsEOF() || !query.Lese("BMGLSVLfd", regularSv) || !query.Lese("BMGLMVLfd", regularBv) ||
        !query.Lese("LastAufrollungBMGLSVLfd", lastSv) || !query.Lese("LastAufrollungBMGLMVLfd", lastBv))
        return;
    // A second regular record (two employments) proposes nothing.
    if (!query.MoveNext() || !query.IsEOF())
        return;
    // The LastAufrollung amount wins when it is positive: 0 and a regular 180000 give 180000,
    // while 175000 and 180000 give 175000. The two bases are decided separately.
    sv = lastSv > 0 ? lastSv : regularSv;
    bv = lastBv > 0 ? lastBv : regularBv;
}

void CDienstnehmerSonstigesDlg::ProposeBasis(const char* pszField, UINT nCtrlId, LONGLONG basis, BOOL bStartUnchanged)
{
    CTypePtr<CMoney> field(GetRecord(), pszField);
    // An amount is kept only if it is filled in the record and on screen and the start is
    // unchanged. A new start replaces it, though only with a positive basis.
    if (!field.IsEmpty() && !GetDlgItemText(static_cast<int>(nCtrlId)).empty() && bStartUnchanged)
        return;
    if (basis <= 0)
        return;
    field = basis;
    UpdateControl(FALSE, nCtrlId);
}

// The question is a reminder, not a barrier: only Yes keeps the page open and moves to the field.
// No, the default button, closes with the basis still missing.
BOOL CDienstnehmerSonstigesDlg::CanClose()
{
    CDBData* r = GetRecord();
    if (!CTypePtr<CBool>(r, "COV19Kurzarbeit") || CTypePtr<CMoney>(r, "COV19BruttoBasisVorKurzarbeit").GetValue() > 0)
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Um korrekte Covid-KUA-Abrechnungen erstellen zu können, sollten Sie im Feld 'Bruttobasis vor "
                    "Kurzarbeit' das Brutto plus den Durchschnitt der schwankenden Bezüge der letzten 3 Monate "
                    "eingeben.\n\nWollen Sie das jetzt nachholen?") != IDYES)
        return TRUE;
    GetOwnerExt()->GotoPageControl(IDD_DN_SONSTIGES, IDC_DN_COV19BRUTTOBASIS);
    return FALSE;
}
