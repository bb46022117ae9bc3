/*
 * Connects a list of accounts to a CSEPAUmstellung, which converts them and writes them back. The
 * data runs in a circle: the query's rows pass through FilterRecord, which converts each for
 * display; BuildConversionList reads the selected rows back out of the list's text; SaveIBANBIC
 * writes them, and Requery loads the query again. The conversion object is shared with whoever
 * opens the dialog, so a return file loaded by the import also changes what later FilterRecord
 * calls show.
 */
#include "dialogs/payroll/administration/SEPAUmstellungDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"

#include <utility>

namespace {

// The list's columns: Nr, Typ, Name, BLZ, KontoNr, BIC, IBAN.
enum { kSpalteNr, kSpalteTyp, kSpalteName, kSpalteBLZ, kSpalteKonto, kSpalteBIC, kSpalteIBAN };

}  // namespace

// Only the pointer pUmstellung is kept, so that object must outlive the dialog. The export
// callback may be empty; OnExport then does nothing.
CSEPAUmstellungDlg::CSEPAUmstellungDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent,
                                       CSEPAUmstellung* pUmstellung, std::function<void()> exportForBank)
    : CDBDlg(pRecord, pSelection, pParent, TRUE), m_pUmstellung(pUmstellung), m_exportForBank(std::move(exportForBank))
{
    HandleCommand(IDC_UMSTELLUNG_ALLE, BN_CLICKED, [this] { MarkAll(); });
    HandleCommand(IDC_UMSTELLUNG_KEINE, BN_CLICKED, [this] { MarkNone(); });
    HandleCommand(IDC_SEPA_EXPORT, BN_CLICKED, [this] { OnExport(); });
    HandleCommand(IDC_SEPA_IMPORT, BN_CLICKED, [this] { OnImport(); });
    HandleCommand(IDC_SEPA_AUTOMATISCH, BN_CLICKED, [this] { OnAutomatisch(); });
    // Ends the dialog with the one result for which RunSEPAUmstellung leaves the return rows in
    // place.
    HandleCommand(IDC_SEPA_KONTROLLLISTE, BN_CLICKED, [this] { EndDialogSaving(ID_SEPA_KONTROLLLISTE); });
    BindResizableDialog(*this, m_resize);
}

BOOL CSEPAUmstellungDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Runs after the base class has initialised the dialog, because the marks are set on its list.
    // The user starts with all rows selected and takes out those not to be converted.
    MarkAll();
    // Each control has one anchor for its top left and one for its bottom right corner: the list
    // grows in both directions, the search box only in width, and the buttons move without
    // growing.
    InitResizableDialog(*this, m_resize,
                        {{IDC_DB_SEARCH, kAnchorTopLeft, kAnchorTopRight},
                         {IDC_DB_LIST, kAnchorTopLeft, kAnchorBottomRight},
                         {IDC_UMSTELLUNG_ALLE, kAnchorTopRight, kAnchorTopRight},
                         {IDC_UMSTELLUNG_KEINE, kAnchorTopRight, kAnchorTopRight},
                         {IDC_SEPA_EXPORT, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_SEPA_IMPORT, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_SEPA_AUTOMATISCH, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_SEPA_KONTROLLLISTE, kAnchorBottomRight, kAnchorBottomRight},
                         {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

BOOL CSEPAUmstellungDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup || !m_pUmstellung)
        return TRUE;
    // Only bank code and account number go into the conversion; ConvertAccount supplies BIC and
    // IBAN or a failure text, and either is shown in the same columns.
    CSEPAAccountRow row;
    row.BLZ = ReadText(pLookup, "BLZ");
    row.KontoNr = ReadText(pLookup, "KontoNr");
    m_pUmstellung->ConvertAccount(row);
    // The tab-separated parts must keep the order of the kSpalte values, because
    // BuildConversionList reads the cells by them: the fourth part is the bank code, and
    // kSpalteBLZ is 3.
    text = ReadText(pLookup, "PK") + "\t" + ReadText(pLookup, "Typ") + "\t" + ReadText(pLookup, "Name") + "\t" +
           row.BLZ + "\t" + row.KontoNr + "\t" + row.BIC + "\t" + row.IBAN;
    return TRUE;
}

void CSEPAUmstellungDlg::BuildConversionList()
{
    std::vector<CSEPAAccountRow>& konten = m_pUmstellung->Konten();
    // Rows of an earlier run must go first, or they would be written again. Without a list control
    // the conversion list stays empty.
    konten.clear();
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST));
    for (int i = 0; pList && i < pList->GetItemCount(); ++i) {
        if (!ListViewIsSelected(pList, i))
            continue;
        CSEPAAccountRow row;
        row.BLZ = pList->GetItemText(i, kSpalteBLZ);
        row.KontoNr = pList->GetItemText(i, kSpalteKonto);
        row.BIC = pList->GetItemText(i, kSpalteBIC);
        row.IBAN = pList->GetItemText(i, kSpalteIBAN);
        row.Typ = pList->GetItemText(i, kSpalteTyp);
        row.Schluessel = pList->GetItemText(i, kSpalteNr);
        // Set for failure texts too; SaveIBANBIC is what leaves those rows out.
        row.nUebernehmen = 1;
        konten.push_back(row);
    }
}

void CSEPAUmstellungDlg::Requery()
{
    CDBData* pQuery = GetRecord()->GetFirstFieldRelation();
    if (!pQuery || !pQuery->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    UpdateControls(FALSE);
}

void CSEPAUmstellungDlg::OnExport()
{
    if (m_exportForBank)
        m_exportForBank();
}

void CSEPAUmstellungDlg::OnImport()
{
    BuildConversionList();
    const std::string path = AskSEPAImportFileName(this);
    if (path.empty())
        return;
    // The rows still carry the BIC and IBAN shown before this file was loaded, so
    // ConvertAllAccounts has to run between loading and saving. The chain stops at the first
    // failure, and the list is then not reloaded.
    if (m_pUmstellung->LoadBankReturnFile(path) && m_pUmstellung->ConvertAllAccounts() &&
        m_pUmstellung->SaveIBANBIC(GetRecord()->GetDatabase()))
        Requery();
}

void CSEPAUmstellungDlg::OnAutomatisch()
{
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Die automatische SEPA-Umstellung ist ein Mittel zur Arbeitserleichterung für Betriebe mit "
                    "wenigen Dienstnehmern und sollte nicht ohne vorherige Überprüfung mittels Kontrollliste "
                    "durchgeführt werden.\r\nWir empfehlen Ihnen das IBAN-Umrechnungsservice Ihrer Hausbank in "
                    "Anspruch zu nehmen, da bei einigen Instituten Ausnahmen bei der Umrechnung möglich sind. Bitte "
                    "beachten Sie, dass je nach Institut Kosten in unterschiedlicher Höhe dafür anfallen können. Die "
                    "benötigte Export-Datei können Sie mittels Klick auf \"Export\" erstellen.\r\n\r\nFür die "
                    "Richtigkeit der automatisch umgerechneten Daten wird keine Haftung übernommen! Möchten Sie mit "
                    "der automatischen Umrechnung dennoch fortfahren?") != IDYES)
        return;
    BuildConversionList();
    // There is no ConvertAllAccounts here: the texts in the list are written as they stand.
    if (m_pUmstellung->SaveIBANBIC(GetRecord()->GetDatabase()))
        Requery();
}

INT_PTR RunSEPAUmstellung(CDBData* pForm, CWnd* pParent, std::function<void()> exportForBank,
                          CSEPAUmstellung* pUmstellung)
{
    CDBData* pQuery = pForm ? pForm->GetFirstFieldRelation() : nullptr;
    // A missing query or a failed requery ends here with IDCANCEL, before a dialog appears.
    if (!pQuery || !pQuery->Requery())
        return IDCANCEL;
    // Used when the caller passes no conversion; it lives only for this call, so its return rows
    // are gone afterwards whatever the result.
    CSEPAUmstellung own;
    CSEPAUmstellung& umstellung = pUmstellung ? *pUmstellung : own;
    CNrSelection selection;
    CSEPAUmstellungDlg dlg(pForm, &selection, pParent, &umstellung, std::move(exportForBank));
    const INT_PTR result = dlg.DoModalEx();
    // The check list converts with the bank's answer loaded; any other end
    // forgets it.
    if (result != ID_SEPA_KONTROLLLISTE)
        umstellung.ClearReturnRows();
    return result;
}
