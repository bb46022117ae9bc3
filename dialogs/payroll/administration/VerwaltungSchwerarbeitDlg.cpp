/*
 * Shows each heavy-labour period of the employee as one list row and lets the user edit a row or
 * rebuild the periods from the payroll records. The import runs between BeginTrans and
 * CommitTrans, and list and controls are refreshed only after the commit.
 */
#include "dialogs/payroll/administration/VerwaltungSchwerarbeitDlg.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/SchwerarbeitImport.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "forms/ComboLists.h"
#include "forms/ListWrapper.h"
#include "forms/WndDBExt.h"
#include "util/MessageBox.h"

CVerwaltungSchwerarbeitDlg::CVerwaltungSchwerarbeitDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CVerwaltungPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_SCHWERARBEIT_UEBERNEHMEN, BN_CLICKED, [this] { OnUebernehmen(); });
}

BOOL CVerwaltungSchwerarbeitDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    // Without a row the text stays as the caller passed it.
    if (!pLookup)
        return TRUE;
    const CTypePtr<CKey> art(pLookup, "TaetigkeitArt");
    // An empty or unknown kind gives an empty first column; the two tabs stay, so Von and Bis keep
    // their columns.
    const char* pszArt = art.IsEmpty() ? nullptr : CSchwerarbeitTaetigkeiten().GetTextByKey(art.GetValue());
    text = std::string(pszArt ? pszArt : "") + "\t" + CTypePtr<CSDate>(pLookup, "TaetigkeitVon")->FormatDisplay() +
           "\t" + CTypePtr<CSDate>(pLookup, "TaetigkeitBis")->FormatDisplay();
    return TRUE;
}

BOOL CVerwaltungSchwerarbeitDlg::EditRecordDialog()
{
    CSchwerarbeitStammDlg dlg(GetListDataRecord(), this);
    return dlg.DoModalEx() == IDOK;
}

void CVerwaltungSchwerarbeitDlg::OnUebernehmen()
{
    CDBData* pRecord = GetRecord();
    CDBDatabase* pDatabase = pRecord->GetDatabase();
    if (!pDatabase || !pDatabase->BeginTrans())
        return;
    if (!ImportSchwerarbeitFromAbrechnungen(pDatabase, pRecord->KeyValue(), FALSE)) {
        MessageBoxF(MB_ICONERROR, "Die Übernahme der Schwerarbeitszeiten ist fehlgeschlagen!");
        // Rolling back drops whatever the import had already written, so the old periods remain.
        pDatabase->Rollback();
        return;
    }
    if (!pDatabase->CommitTrans()) {
        pDatabase->Rollback();
        return;
    }
    CListWrapper list = GetRecordList();
    // The rows on screen date from before the import and have to be read again.
    FillRecordList(list, 65535, TRUE, TRUE);
    UpdateControls(TRUE);
    GotoControl(IDC_DB_LIST);
}
