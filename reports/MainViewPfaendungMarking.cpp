// CMainView: the garnishment transfers that a printed payment form or a
// written transfer file carried, marked as paid when the user says so: each
// settlement row is paid and no longer earmarked, and its garnishment's paid
// amount grows by the row's amount and cost refund. One transaction; a
// failing step leaves no row of the run marked.
#include "reports/MainView.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "payroll/Spalten.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

namespace {

// The payment forms and transfer files of the garnishments.
constexpr WORD kPfaendungZahlschein = 65272;
constexpr WORD kPfaendungZahlscheinSEPA = 65273;
constexpr UINT kMainViewPfaendungMarkingApplicationIcon = 128;

// Marks one settlement row paid and books it on its garnishment.
BOOL MarkTransferPaid(LONG nKey, CDBData& rows, CDBData& garnishments)
{
    if (!rows.SeekKey(nKey) || !rows.Edit())
        return FALSE;
    SpalteAls<CBool>(&rows, "Bezahlt")->SetValue(TRUE);
    SpalteAls<CBool>(&rows, "Vormerken")->SetValue(FALSE);
    const LONGLONG nAmount = ReadMoney(&rows, "Kostenersatz") + ReadMoney(&rows, "Betrag");
    const LONG nGarnishment = SpalteAls<CBaseNum>(&rows, "PfaendungNr")->GetValue();
    if (!rows.Update() || !garnishments.SeekKey(nGarnishment) || !garnishments.Edit())
        return FALSE;
    SchreibeGeld(&garnishments, "BezahlterBetrag", nAmount + ReadMoney(&garnishments, "BezahlterBetrag"));
    return garnishments.Update();
}

}  // namespace

BOOL CMainView::AskMarkPfaendungTransfersPaid(CWnd* pParent, const std::string& verb, const std::string& participle)
{
    TaskDialogDesc dialog;
    dialog.mainIcon = kMainViewPfaendungMarkingApplicationIcon;
    dialog.windowTitle = "Pfändungsüberweisungen " + verb;
    dialog.mainInstruction = "Möchten Sie die " + participle + " Pfändungsüberweisungen als bezahlt markieren?";
    dialog.buttons = {{IDOK, "Ja, die " + participle + " Überweisungen als bezahlt markieren"},
                      {IDCANCEL, "Nein, die " + participle + " Überweisungen nicht als bezahlt markieren"}};
    dialog.commandLinks = true;
    dialog.footer = "Mit der Markierung \"bezahlt\" wird der verbleibende Pfändungsbetrag reduziert und der "
                    "Ausdruck / ein Export ist nicht mehr möglich.";
    dialog.allowCancel = true;
    dialog.width = 250;
    return GetHost().TaskDialog(pParent, dialog).button == IDOK;
}

BOOL CMainView::MarkPfaendungTransfers(WORD nId, BOOL bExported)
{
    if (nId != kPfaendungZahlschein && nId != kPfaendungZahlscheinSEPA)
        return FALSE;
    std::set<DWORD>& keys = m_fieldState.pfaendungTransfers;
    if (keys.empty())
        return TRUE;
    if (!AskMarkPfaendungTransfersPaid(AfxGetMainWnd(), bExported ? "exportieren" : "drucken",
                                       bExported ? "exportierten" : "gedruckten")) {
        keys.clear();
        return TRUE;
    }
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    CDBData* pRows = FindDBData(DBID_PFAENDUNGABRECHNUNG);
    CDBData* pGarnishments = FindDBData(DBID_PFAENDUNG);
    if (!pDatabase || !pRows || !pGarnishments || !pDatabase->BeginTrans())
        return FALSE;
    for (const DWORD nKey : keys) {
        if (!MarkTransferPaid(static_cast<LONG>(nKey), *pRows, *pGarnishments)) {
            pRows->CancelUpdate();
            pGarnishments->CancelUpdate();
            pDatabase->Rollback();
            return FALSE;
        }
    }
    if (!pDatabase->CommitTrans())
        return FALSE;
    keys.clear();
    return TRUE;
}
