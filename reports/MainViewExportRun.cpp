// CMainView: the exports whose file the user names in a save prompt before
// the run: the employee master for the ELDA capture program (41580), the
// payroll account (41616) and the payroll journal (41617) as text for a
// tax audit. Their filter values are the payroll month, the status bar's
// employee group and employment kind; the journal writes the twelve months
// of the payroll year into one file. Also the account list for the bank's
// SEPA conversion, which the conversion dialog starts, and the municipal-tax
// declaration of the payroll year (41610) into the export folder's
// "Gemeinde.xml", the Vienna employer levy's (41662) into its
// "Dienstgeberabgabe.xml".
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "platform/dao/DaoDefs.h"
#include "platform/ui/Afx.h"
#include "reports/ExportLayouts.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <memory>
#include <vector>

namespace {

constexpr WORD kExportDienstnehmerELDA = 65501;
constexpr WORD kExportLohnkonto = 65344;
constexpr WORD kExportLohnjournal = 65343;
constexpr WORD kExportSEPAUmstellung = 65254;
constexpr WORD kExportKommStErklaerung = 65369;
constexpr WORD kExportDienstgeberabgabe = 65465;
// The options' one field that keeps the bank of the SEPA conversion.
constexpr WORD kSEPABankOption = 324;

// The export kinds of the user-named files (the targets' table).
constexpr int kKindSEPAUmstellung = 2;
constexpr int kKindGemeinde = 5;
constexpr int kKindDienstgeberabgabe = 6;
constexpr int kKindLohnkonto = 7;
constexpr int kKindJournalFirst = 8;
constexpr int kKindJournalMiddle = 9;
constexpr int kKindJournalLast = 10;
constexpr int kKindDienstnehmerELDA = 11;

constexpr const char* kTextFilter = "Text Export (*.txt)|*.txt|Alle Dateien (*.*)|*.*|";

// The export each command runs, for its availability.
struct EXPORTCOMMAND {
    UINT nCommand;
    WORD nExportId;
};
// clang-format off
constexpr EXPORTCOMMAND kExportCommands[] = {
    {ID_EXPORT_DIENSTNEHMER_ELDA, kExportDienstnehmerELDA},
    {ID_EXPORT_LOHNKONTO_TEXT,    kExportLohnkonto},
    {ID_EXPORT_LOHNJOURNAL_TEXT,  kExportLohnjournal},
    {ID_EXPORT_KOMMST_ERKLAERUNG, kExportKommStErklaerung},
    {ID_EXPORT_DG_ABGABE_ERKLAERUNG, kExportDienstgeberabgabe},
};
// clang-format on

// The filter values of a run, owned, with the array RunExport takes.
class CFilterValues {
public:
    template <class T, class V>
    void Add(V value)
    {
        m_values.push_back(std::make_unique<T>(value));
        m_pointers.push_back(m_values.back().get());
    }
    UINT GetCount() const { return static_cast<UINT>(m_pointers.size()); }
    CType** GetArray() { return m_pointers.data(); }

private:
    std::vector<std::unique_ptr<CType>> m_values;
    std::vector<CType*> m_pointers;
};

// The status bar's employee group (1 workers, 0 salaried, 2 all).
BYTE EmployeeGroup(const CQDLohnApp& app)
{
    return static_cast<BYTE>(app.MapEmployeeFilterMode());
}

// The status bar's employment kind, 255 for none.
LONG EmploymentKind(const CQDLohnApp& app)
{
    return static_cast<LONG>(app.GetEmployeeFilter().nCode);
}

}  // namespace

void CMainView::RegisterExportRunCommands()
{
    Command(ID_EXPORT_DIENSTNEHMER_ELDA, &CMainView::OnExportDienstnehmerELDA);
    Command(ID_EXPORT_LOHNKONTO_TEXT, &CMainView::OnExportLohnkontoText);
    Command(ID_EXPORT_LOHNJOURNAL_TEXT, &CMainView::OnExportLohnjournalText);
    Command(ID_EXPORT_KOMMST_ERKLAERUNG, &CMainView::OnExportKommStErklaerung);
    Command(ID_EXPORT_DG_ABGABE_ERKLAERUNG, &CMainView::OnExportDienstgeberabgabe);
    Command(ID_EXPORT_BUCHUNGSBELEG_FIRMA, &CMainView::OnExportBuchungsbelegFirma);
    Command(ID_EXPORT_KOSTENSTELLENBELEG_FIRMA, &CMainView::OnExportKostenstellenbelegFirma);
}

BOOL CMainView::IsExportDataAvailable(UINT nId)
{
    if (const auto added = m_addedExportData.find(nId); added != m_addedExportData.end())
        return added->second();
    if (nId == ID_EXPORT_BUCHUNGSBELEG_FIRMA || nId == ID_EXPORT_KOSTENSTELLENBELEG_FIRMA) {
        const WORD nExportId = GetFibuExportId(nId == ID_EXPORT_KOSTENSTELLENBELEG_FIRMA);
        return FindExportLayout(GetExportLayoutId(nExportId)) && HasDataInFile(GetDataId(nExportId));
    }
    for (const EXPORTCOMMAND& command : kExportCommands) {
        if (command.nCommand != nId)
            continue;
        return FindExportLayout(GetExportLayoutId(command.nExportId)) && HasDataInFile(GetDataId(command.nExportId));
    }
    return TRUE;
}

// The journal's line record is written once per row group, and its rows
// are those of one establishment after another: each row is a line.
BOOL CMainView::GroupsExportRowsByKey(WORD nExportId)
{
    return nExportId != kExportLohnjournal;
}

BOOL CMainView::HasDataInFile(WORD nDataId)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    const CDBTableDesc* pDesc = CTableRegistry::Find(nDataId);
    if (!pDatabase || !pDesc)
        return FALSE;
    if (pDesc->nKind != DBKIND_QUERY && pDesc->nKind != DBKIND_DYNASET)
        return TRUE;
    try {
        CDaoQueryDefInfo info;
        pDatabase->GetQueryDefInfo(pDesc->pszName, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// The files the user names start in the open database's export folder, where
// the program writes the files it names itself (made here when missing, so
// that the dialog can show it).
BOOL CMainView::PromptExportPath(const std::string& title, const char* pszFilter, const char* pszExtension)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    std::string folder = pApp ? GetPathFolder(pApp->GetExportPaths().strBankTxt) : std::string();
    if (!folder.empty() && (DirectoryExists(folder) || CreateFolderPath(folder)))
        folder = EnsureTrailingBackslash(folder);
    else
        folder.clear();
    std::string fileName;
    if (!PromptFileName(AfxGetMainWnd(), FALSE, title, pszExtension, pszFilter, folder, fileName, FALSE))
        return FALSE;
    m_strUserExportPath = CombinePath(folder, fileName);
    return TRUE;
}

void CMainView::OnExportDienstnehmerELDA()
{
    const char* pszTitle = "Dienstnehmer-Stamm für ELDA-Erfassungsprogramm exportieren";
    if (!PromptExportPath(pszTitle, "Text-Dateien (*.txt;*.dat)|*.txt;*.dat|Alle Dateien (*.*)|*.*|"))
        return;
    RunExport(kKindDienstnehmerELDA, kExportDienstnehmerELDA, ID_EXPORT_DIENSTNEHMER_ELDA, 0, nullptr, pszTitle, FALSE,
              0, 0, FALSE, nullptr);
}

void CMainView::OnExportLohnkontoText()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp ||
        !PromptExportPath("Lohnkonto in Text-Datei exportieren" + pApp->GetEmployeeFilterTextParen(), kTextFilter))
        return;
    CFilterValues values;
    values.Add<CSDate>(pApp->GetPeriod());
    values.Add<CByte>(EmployeeGroup(*pApp));
    values.Add<CKey>(EmploymentKind(*pApp));
    values.Add<CKey>(0);
    RunExport(kKindLohnkonto, kExportLohnkonto, ID_EXPORT_LOHNKONTO_TEXT, values.GetCount(), values.GetArray(), nullptr,
              FALSE, 0, 0, FALSE, nullptr);
}

void CMainView::OnExportLohnjournalText()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp ||
        !PromptExportPath("Lohnjournal in Text-Datei exportieren" + pApp->GetEmployeeFilterTextParen(), kTextFilter))
        return;
    const int nYear = pApp->GetPeriod().m_nYear;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
        CFilterValues values;
        values.Add<CSDate>(CDateTime(nYear, nMonth, 1));
        values.Add<CByte>(EmployeeGroup(*pApp));
        values.Add<CBool>(nMonth == 12 ? TRUE : FALSE);
        values.Add<CKey>(EmploymentKind(*pApp));
        const int nKind = nMonth == 1 ? kKindJournalFirst : nMonth == 12 ? kKindJournalLast : kKindJournalMiddle;
        if (!RunExport(nKind, kExportLohnjournal, ID_EXPORT_LOHNJOURNAL_TEXT, values.GetCount(), values.GetArray(),
                       nullptr, FALSE, 0, 0, FALSE, nullptr))
            return;
    }
}

BOOL CMainView::CheckFANrForExport()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || pApp->GetFANr().empty()) {
        MessageBoxF(MB_ICONERROR, "Die Export-Datei kann nicht erstellt werden, da keine FA-Nr in den "
                                  "Firma-Stammdaten eingegeben wurde!");
        return FALSE;
    }
    if (pApp->GetFASteuerNr().empty()) {
        MessageBoxF(MB_ICONERROR, "Die Export-Datei kann nicht erstellt werden, da keine Steuer-Nr in den "
                                  "Firma-Stammdaten eingegeben wurde!");
        return FALSE;
    }
    return TRUE;
}

void CMainView::OnExportKommStErklaerung()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || !CheckFANrForExport() || !CheckDVRNrForExport())
        return;
    CFilterValues values;
    values.Add<CSDate>(pApp->GetPeriod());
    RunExport(kKindGemeinde, kExportKommStErklaerung, ID_EXPORT_KOMMST_ERKLAERUNG, values.GetCount(), values.GetArray(),
              nullptr, FALSE, 0, 0, FALSE, nullptr);
}

void CMainView::OnExportDienstgeberabgabe()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || !CheckFANrForExport() || !CheckDVRNrForExport())
        return;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Im Rahmen des Exports wird eine etwaige Betriebseinstellung (allfällige Betriebsschließung) "
                    "gemeldet, welche in den Stammdaten des Betriebs eingetragen werden kann.\n\nSind Sie sicher, "
                    "dass Sie mit dem Export fortfahren möchten?") != IDYES)
        return;
    CFilterValues values;
    values.Add<CSDate>(pApp->GetPeriod());
    RunExport(kKindDienstgeberabgabe, kExportDienstgeberabgabe, ID_EXPORT_DG_ABGABE_ERKLAERUNG, values.GetCount(),
              values.GetArray(), "Dienstgeberabgabe-Erklärung exportieren", TRUE, 0, 0, FALSE, nullptr);
}

void CMainView::ExportSEPAAccountData()
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return;
    CDBData konten(DBID_BANKKONTO, pDatabase);
    if (!konten.Open() || !konten.MoveFirst())
        return;
    if (konten.IsEOF()) {
        MessageBoxF(MB_ICONERROR, "Um den Export durchführen zu können, müssen Sie in den Stammdaten mindestens ein "
                                  "Bankkonto angelegt haben.");
        return;
    }
    LONG nAuftraggeber = konten.KeyValue();
    if (!konten.MoveNext())
        return;
    if (!konten.IsEOF()) {
        CDBData* pOption = FindDBData(kSEPABankOption);
        if (!pOption || !pOption->MoveFirst() || pOption->IsEOF() || !pOption->Edit())
            return;
        if (RunDialog(kSEPABankOption, pOption) != IDOK) {
            pOption->CancelUpdate();
            return;
        }
        nAuftraggeber = CTypePtr<CKey>(pOption, "SEPAUmstellungBankKontoNr");
        if (!pOption->Update())
            return;
        if (CQDLohnApp* pApp = GetQDLohnApp())
            pApp->LoadOptions();
    }
    if (!PromptExportPath("Kontodaten in Text-Datei exportieren",
                          "CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|", "csv"))
        return;
    CFilterValues values;
    values.Add<CKey>(nAuftraggeber);
    RunExport(kKindSEPAUmstellung, kExportSEPAUmstellung, ID_SEPA_UMSTELLUNG, values.GetCount(), values.GetArray(),
              nullptr, FALSE, 0, 0, FALSE, nullptr);
}
