/*
 * Runs the employee list: it proposes and checks employee numbers, fills in the defaults of a new
 * employee, and stores the order of the list on request. An added employee gets a proposed number
 * before the dialog opens, and TakeNumber scans the table again once it is confirmed. m_proposedNr
 * links the two steps, since it shows whether a number that is now taken came from the program or
 * from the user. The partner for the credit is assigned later, in OnBeforeSave.
 */
#include "dialogs/master/employee/DienstnehmerDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "db/TableIds.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <cctype>

namespace {

// Without an application object the answer is FALSE, so New, Delete and the context menu stay
// closed.
BOOL UserHasAllRights()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->HasAllRights();
}

// The leading digits of a number as an unsigned value, 0 without any.
unsigned long long LeadingNumber(const std::string& text)
{
    unsigned long long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// The flags and numbers a new employee starts with.
struct CNewDefault {
    const char* pszField;
    LONG nValue;
};
// clang-format off
constexpr CNewDefault kNewEmployee[] = {
    {"Staat",          1},  // "(A) Österreich"
    {"SZAnspruch",     TRUE},
    {"ECardGebuehr",   TRUE},
    {"DB",             TRUE},
    {"DZ",             1},
    {"KommSt",         TRUE},
    {"UBahnSt",        TRUE},
    {"AutoAbrechnung", TRUE},
    {"Schnitt1",       3},
    {"Schnitt2",       6},
    {"Schnitt3",       12},
    {"Schnitt4",       6},
};
// clang-format on

void SetNumber(CDBData* pRecord, const char* pszField, LONG nValue)
{
    // A field that is neither a flag nor a number, or a null pointer, fails both casts and is left
    // alone.
    CType* pField = pRecord->FindField(pszField);
    if (auto* pFlag = dynamic_cast<CBool*>(pField))
        pFlag->SetValue(nValue);
    else if (auto* pNumber = dynamic_cast<CBaseNum*>(pField))
        pNumber->SetValue(nValue);
}

}  // namespace

// One pass answers both questions. The highest number counts all rows, the own one included, while
// only other rows can make the number taken. With "7", "12b" and "A3" the values are 7, 12 and 0,
// so next becomes "13".
BOOL ScanEmployeeNumbers(CDBDatabase* pDatabase, const std::string& asked, LONG nOwnKey, std::string& next,
                         BOOL& bTaken)
{
    CDBData employees(DBID_DIENSTNEHMER, pDatabase);
    bTaken = FALSE;
    if (!employees.MoveFirst())
        return FALSE;
    unsigned long long highest = 0;
    while (!employees.IsEOF()) {
        const std::string nr = CTypePtr<CBaseText>(&employees, "Nr");
        highest = std::max(highest, LeadingNumber(nr));
        // Compared as text, not by value: "007" and "7" are different numbers here.
        if (nr == asked && employees.KeyValue() != nOwnKey)
            bTaken = TRUE;
        if (!employees.MoveNext())
            return FALSE;
    }
    next = FormatSafe("%llu", highest + 1);
    return TRUE;
}

CDienstnehmerDlg::CDienstnehmerDlg(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry)
    : CDBDlg(pForm, pParent, TRUE, TRUE, FALSE), m_pRegistry(pRegistry)
{
    HandleCommand(IDC_DN_AUSGEREIHT, BN_CLICKED, [this] { OnAusgereiht(); });
    HandleCommand(IDC_DN_SORTIERUNG, BN_CLICKED, [this] { OnSortierung(); });
}

BOOL CDienstnehmerDlg::InitDialog()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    SetWindowText(FormatSafe("Dienstnehmer-Stamm bearbeiten%s",
                             pApp ? pApp->GetEmployeeFilterTextParen().c_str() : ""));
    return CDBDlg::InitDialog();
}

// Only marks rows and never hides one; which employees appear is decided by the query.
BOOL CDienstnehmerDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (pLookup && CTypePtr<CBool>(pLookup, "ausgereiht"))
        AppendToTabColumn(text, 0, " *");
    return TRUE;
}

CDBData* CDienstnehmerDlg::GetListData(CType*)
{
    CType* pField = GetRecord()->GetUnnamedField(1);
    CDBData* pEmployee = pField ? pField->GetLookupRecord() : nullptr;
    // The commands seek the employee by key in the table.
    return pEmployee && pEmployee->Open() ? pEmployee : nullptr;
}

BOOL CDienstnehmerDlg::IsCommandEnabled(UINT nCommand)
{
    // Edit is not restricted here and goes to the base class like the other commands.
    if ((nCommand == IDC_DB_NEW || nCommand == IDC_DB_DELETE) && !UserHasAllRights())
        return FALSE;
    return CDBDlg::IsCommandEnabled(nCommand);
}

BOOL CDienstnehmerDlg::HasContextMenu()
{
    return UserHasAllRights();
}

BOOL CDienstnehmerDlg::SetNewEmployeeDefaults(CDBData* pEmployee)
{
    BOOL bTaken = FALSE;
    // Only the next number is wanted here; bTaken is not looked at.
    if (!ScanEmployeeNumbers(pEmployee->GetDatabase(), std::string(), EMPTY_LONG, m_proposedNr, bTaken))
        return FALSE;
    CTypePtr<CBaseText>(pEmployee, "Nr") = m_proposedNr;
    CTypePtr<CBaseText>(pEmployee, "Land") = std::string("A");
    for (const CNewDefault& value : kNewEmployee)
        SetNumber(pEmployee, value.pszField, value.nValue);
    // The reference days of the year of today, whatever the payroll month.
    const CDateTime yearEnd(GetToday().m_nYear, 12, 31);
    CTypePtr<CSDate>(pEmployee, "Stichtag") = yearEnd;
    CTypePtr<CSDate>(pEmployee, "KSStichtag") = yearEnd;
    return TRUE;
}

// Scans the table afresh, because another workstation may have saved an employee while the dialog
// was open. If "18" was proposed and has been taken since, the scan finds 18 as the highest and
// the employee gets "19" without a question.
BOOL CDienstnehmerDlg::TakeNumber(CDBData* pEmployee)
{
    CTypePtr<CBaseText> nr(pEmployee, "Nr");
    std::string next;
    BOOL bTaken = FALSE;
    if (!ScanEmployeeNumbers(pEmployee->GetDatabase(), nr.GetValue(), pEmployee->KeyValue(), next, bTaken))
        return FALSE;
    if (!bTaken)
        return TRUE;
    // An empty m_proposedNr means that nothing was proposed, as when editing or pasting; a taken
    // number is then refused. After a replacement the new number is remembered, so a later run
    // still knows it as proposed.
    if (!m_proposedNr.empty() && nr.GetValue() == m_proposedNr) {
        m_proposedNr = next;
        nr = next;
        return TRUE;
    }
    MessageBoxF(MB_ICONERROR, "Die Nr. %s ist bereits an einen anderen Dienstnehmer vergeben!", nr.GetValue().c_str());
    return FALSE;
}

BOOL CDienstnehmerDlg::EditRecordDialog()
{
    CDBData* pEmployee = GetListDataRecord();
    if (!pEmployee)
        return FALSE;
    // A proposal left from an earlier new employee could otherwise make a typed number look like
    // the program's own.
    m_proposedNr.clear();
    // A pasted employee keeps the copied values and gets neither the defaults nor a proposed
    // number.
    if (IsAdding() && !IsPasteMode() && !SetNewEmployeeDefaults(pEmployee))
        return FALSE;
    // The dialog opens again after a refused number, with what was entered.
    for (;;) {
        CDienstnehmerStammDlg dlg(pEmployee, this, FALSE, m_pRegistry);
        if (dlg.DoModalEx() != IDOK)
            return FALSE;
        if (TakeNumber(pEmployee))
            return TRUE;
    }
}

BOOL CDienstnehmerDlg::OnBeforeSave()
{
    CDBData* pEmployee = GetListDataRecord();
    // The chain stops at the first failure, so the record is not updated when the partner could
    // not be assigned.
    return pEmployee->Edit() && AssignPartnerForAbsetzbetrag(pEmployee) && pEmployee->Update();
}

void CDienstnehmerDlg::OnAusgereiht()
{
    CDBData* pQuery = GetRecord()->GetFirstFieldRelation();
    if (!pQuery)
        return;
    // The box becomes the first field of the query, which must run again before the list is
    // reloaded from it.
    CTypePtr<CBool>(pQuery, 0) = IsDlgButtonChecked(IDC_DN_AUSGEREIHT) == BST_CHECKED;
    if (!pQuery->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}

// Numbers the employees from 1 in the order the list shows now, the top row first. Each row's item
// data is the employee's key, used to seek the record. Employees not in the list keep their
// DNSortNr.
void CDienstnehmerDlg::OnSortierung()
{
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST));
    CDBData* pEmployee = GetListDataRecord();
    if (!pList || !pEmployee)
        return;
    for (int i = 0; i < pList->GetItemCount(); ++i) {
        if (!pEmployee->SeekKey(static_cast<LONG>(pList->GetItemData(i))) || !pEmployee->Edit())
            return;
        CTypePtr<CLong>(pEmployee, "DNSortNr") = i + 1;
        if (!pEmployee->Update())
            return;
    }
    MessageBoxF(MB_ICONINFORMATION, "Die Sortierung der Dienstnehmer wurde für alle weiteren Dienstnehmer-Listen "
                                    "sowie für diverse Auswertungen gespeichert.");
}
