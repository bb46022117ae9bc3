/*
 * Runs the record dialog for a wage type and, after an edit, decides whether the employees'
 * automatic lines follow. EditRecordDialog compares the default value before and after the dialog
 * and calls UpdateAutoLohnarten only when it has changed, has a formula and the user agrees. The
 * commands for new, edit and delete requery the basic wage types before the base class takes over.
 */
#include "dialogs/master/wagetypes/LohnartDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/wagetypes/AutoLohnartUpdate.h"
#include "dialogs/master/wagetypes/LohnartStammDlg.h"
#include "values/FormatSafe.h"

#include <optional>

namespace {


// What the follow-up compares: the default value as the dialog found it.
struct TStandardwert {
    LONG nStandard = 0;
    LONGLONG nFix = 0;
    LONG nSatz = 0;
    LONG nEingabe = 0;

    static TStandardwert Of(CDBData* pLohnart)
    {
        return {CTypePtr<CByte>(pLohnart, "Standard"), CTypePtr<CMoney>(pLohnart, "StandardFix"),
                CTypePtr<CLong>(pLohnart, "StandardSatz"), CTypePtr<CByte>(pLohnart, "Eingabe")};
    }
    // Compares member by member, so a change of StandardSatz from 10000 to 5000 alone is enough
    // for the question.
    bool operator==(const TStandardwert&) const = default;
};

}  // namespace

void SetNewLohnartDefaults(CDBData* pLohnart)
{
    for (const char* pszName : {"SV", "MV", "LSt"})
        CTypePtr<CByte>(pLohnart, pszName) = 1;
    for (const char* pszName : {"Brutto", "DB", "DZ", "KommSt", "J6", "Schnitt", "GWB", "BRU", "autoaliquot"})
        CTypePtr<CBool>(pLohnart, pszName) = TRUE;
    CTypePtr<CByte>(pLohnart, "Angestellter") = 2;
    CTypePtr<CLong>(pLohnart, "StandardSatz") = 10000;
    CTypePtr<CLong>(pLohnart, "Abrechnungprioritaet") = 100;
}

CLohnartDlg::CLohnartDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_LOHNART) {}

INT_PTR CLohnartDlg::RunRecordDialog(CDBData* pRecord)
{
    CLohnartStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

BOOL CLohnartDlg::EditRecordDialog()
{
    CDBData* pLohnart = GetListDataRecord();
    if (!pLohnart)
        return FALSE;
    const BOOL bNew = IsAdding();
    // Pasting is tested first, because the defaults would overwrite the copied values.
    if (IsPasteMode())
        CTypePtr<CBool>(pLohnart, "Schreibschutz") = FALSE;
    else if (bNew)
        SetNewLohnartDefaults(pLohnart);
    // Must be taken before the dialog runs, since the dialog edits this same record.
    const TStandardwert vorher = TStandardwert::Of(pLohnart);
    if (RunRecordDialog(pLohnart) != IDOK)
        return FALSE;
    if (bNew)
        return TRUE;
    const TStandardwert nachher = TStandardwert::Of(pLohnart);
    if (nachher == vorher)
        return TRUE;
    const TAutoLohnartFormel* pFormel = FindAutoLohnartFormel(static_cast<BYTE>(nachher.nStandard));
    if (!pFormel)
        return TRUE;
    // No still returns TRUE: the wage type is saved and the employees' lines keep their amounts.
    if (!AskYesNo(FormatSafe("Wollen Sie die Beträge der automatischen Lohnart '%s' im Dienstnehmer-Stamm für "
                             "zukünftige Abrechnungen mit dem Standardwert '%s' des jeweiligen Dienstnehmers "
                             "aktualisieren?",
                             ReadText(pLohnart, "Bezeichnung").c_str(), pFormel->pszName)))
        return TRUE;
    // Read from the field again, because the snapshot holds a plain number and cannot tell an
    // empty fixed value from 0.
    CTypePtr<CMoney> fix(pLohnart, "StandardFix");
    return UpdateAutoLohnarten(pLohnart->GetDatabase(), pLohnart->KeyValue(), *pFormel, nachher.nSatz,
                               fix.IsEmpty() ? std::nullopt : std::optional<LONGLONG>(fix.GetValue()),
                               nachher.nEingabe != 0);
}

void CLohnartDlg::RequeryGrundlohnarten()
{
    // When the document has no such record, there is nothing to refresh and the command goes on.
    if (CDBData* pGrundlohnarten = FindDBData(DBID_VGRUNDLOHNARTEN))
        pGrundlohnarten->Requery();
}

void CLohnartDlg::OnNewRecord()
{
    RequeryGrundlohnarten();
    NewRecord();
}

void CLohnartDlg::OnEditRecord()
{
    RequeryGrundlohnarten();
    EditRecord();
}

void CLohnartDlg::OnDeleteRecord()
{
    RequeryGrundlohnarten();
    DeleteRecord();
}
