/*
 * Lists the garnishments of one employee, shows their totals and renumbers their ranks. Totals and
 * renumbering both read the table through ForEachPfaendung instead of the list, turn the rows into
 * plain structures and leave the arithmetic to PfaendungRegeln. The totals are recalculated after
 * every list change and after a renumbering.
 */
#include "dialogs/payroll/garnishment/PfaendungStammDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "values/Type.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungRegeln.h"
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "values/FormatSafe.h"

namespace {

std::string AmountText(LONGLONG value)
{
    return CTypePtr<CMoney>(value).GetText();
}

// An empty kind becomes 0, which is not current maintenance, so such a garnishment counts towards
// gesamt and offen.
TPfaendungBetraege Betraege(CDBData* pGarnishment)
{
    const CTypePtr<CByte> art(pGarnishment, "Art");
    TPfaendungBetraege b;
    b.art = art.IsEmpty() ? 0 : art.GetValue();
    b.betrag = ReadMoney(pGarnishment, "Betrag");
    b.kostenersatz = ReadMoney(pGarnishment, "Kostenersatz");
    b.summeSpesen = ReadMoney(pGarnishment, "SummeSpesen");
    b.summeAbzug = ReadMoney(pGarnishment, "SummeAbzug");
    b.gepfaendet = ReadMoney(pGarnishment, "GepfaendeterBetrag");
    return b;
}

// Walks the employee's garnishments in the order of their index on a
// cursor of its own; FALSE when the table cannot be read.
template <class TVisit>
BOOL ForEachPfaendung(CDBData* pEmployee, LONG nEmployee, TVisit visit)
{
    CDBData pfaendungen(IDD_PFAENDUNG, pEmployee->GetDatabase());
    if (!pfaendungen.Open() || !pfaendungen.SeekFilter("DienstnehmerNr", nEmployee) || !pfaendungen.MoveFirst())
        return FALSE;
    while (!pfaendungen.IsEOF()) {
        // The visitor can end the walk by returning FALSE, which the caller then sees as a
        // failure, just like a failed MoveNext.
        if (!visit(&pfaendungen) || !pfaendungen.MoveNext())
            return FALSE;
    }
    return TRUE;
}

}  // namespace

CPfaendungStammDlg::CPfaendungStammDlg(CDBData* pEmployee, CWnd* pParent)
    : CDBDlg(pEmployee, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_PF_RANG_AKT, BN_CLICKED, [this] { OnRangAktualisieren(); });
}

LONG CPfaendungStammDlg::EmployeeKey() const
{
    return GetRecord()->KeyValue();
}

BOOL CPfaendungStammDlg::InitDialog()
{
    std::string text;
    GetRecord()->GetDisplayText(text, FALSE, TRUE);
    // Without an application object there is no period to name, and the title is left alone.
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        SetWindowText(FormatSafe("Dienstnehmer-Pfändung (%s) - [%s]", pApp->GetPeriod().FormatMonthName(TRUE).c_str(),
                                 text.c_str()));
    return CDBDlg::InitDialog();
}

BOOL CPfaendungStammDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const TPfaendungBetraege b = Betraege(pLookup);
    // Closed wins over inactive when both flags are set, since the column has room for one status.
    const char* status = ReadFlag(pLookup, "Abgeschlossen") ? "Abgeschlossen"
                         : ReadFlag(pLookup, "Inaktiv")     ? "Inaktiv"
                                                            : "";
    // Each tab starts the next list column, so the order here has to match the columns of the
    // list: claim, garnished, creditor, status.
    text += "\t" + AmountText(PfaendungGesamtbetrag(b)) + "\t" +
            CTypePtr<CMoney>(pLookup, "GepfaendeterBetrag").GetText() + "\t" +
            CTypePtr<CBaseText>(pLookup, "GlaeubigerName").GetValue() + "\t" + status;
    return TRUE;
}

void CPfaendungStammDlg::OnListChanged(CListWrapper& list)
{
    CDBDlg::OnListChanged(list);
    UpdateTotals();
}

void CPfaendungStammDlg::UpdateTotals()
{
    std::vector<TPfaendungBetraege> betraege;
    // When the walk fails, the totals shown before stay, because a sum over part of the rows would
    // be wrong.
    if (!ForEachPfaendung(GetRecord(), EmployeeKey(), [&](CDBData* p) {
            betraege.push_back(Betraege(p));
            return TRUE;
        }))
        return;
    const TPfaendungSummen summen = SummePfaendungen(betraege);
    SetDlgItemText(IDC_PF_SUMME_GESAMT, AmountText(summen.gesamt));
    SetDlgItemText(IDC_PF_SUMME_OFFEN, AmountText(summen.offen));
    SetDlgItemText(IDC_PF_SUMME_LAUFEND, AmountText(summen.laufend));
}

// Edits the garnishment selected in the list; TRUE tells the caller that the dialog was left with
// OK, and no record counts as not edited.
BOOL CPfaendungStammDlg::EditRecordDialog()
{
    CDBData* pGarnishment = GetListDataRecord();
    if (!pGarnishment)
        return FALSE;
    CPfaendungDatenStammDlg dlg(pGarnishment, this);
    return dlg.DoModalEx() == IDOK;
}

void CPfaendungStammDlg::OnRangAktualisieren()
{
    // Keys and ranks are collected in full before anything is written. The index the walk follows
    // contains the rank, so changing it on the way could move rows ahead of or behind the cursor.
    // keys, raenge and neu share one index per garnishment.
    std::vector<LONG> keys;
    std::vector<TPfaendungRang> raenge;
    if (!ForEachPfaendung(GetRecord(), EmployeeKey(), [&](CDBData* p) {
            const CTypePtr<CLong> rang(p, "Rang");
            keys.push_back(p->KeyValue());
            // An empty rank enters as 0. Open zeros at the start come back as 0 and are therefore
            // not written below.
            raenge.push_back({rang.IsEmpty() ? 0 : rang.GetValue(), ReadFlag(p, "Abgeschlossen")});
            return TRUE;
        }))
        return;
    const std::vector<LONG> neu = RenumberPfaendungRaenge(raenge);
    CDBData pfaendung(IDD_PFAENDUNG, GetRecord()->GetDatabase());
    if (!pfaendung.Open())
        return;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Only changed ranks are written; with 1, 3, 3 becoming 1, 2, 2 the first row is not
        // touched.
        if (neu[i] == raenge[i].rang)
            continue;
        if (!pfaendung.SeekKey(keys[i]) || !pfaendung.Edit())
            return;
        CTypePtr<CLong>(&pfaendung, "Rang") = neu[i];
        if (!pfaendung.Update())
            return;
    }
    // The rows still show the old ranks, so the list is reloaded once all updates have succeeded.
    ReloadListKeepSelection(TRUE);
    UpdateTotals();
}

CDBData* CPfaendungStammDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}
