// The commands of "Export" > "&Bank" and of its submenu "Frühere
// Exporte". Each writes the transfer file of its export for the payroll
// month: pain.001 into "Bank.xml" (kind 1) or PAYMUL into "Bank.txt" (kind
// 0), with the filter values of its row in the order of its query's
// parameters and, where the row names one, the record selection under its
// title; the health insurers' transfers in one transaction with the
// contribution groups of the month. No bank export asks the test-data
// question. A command stays
// greyed while its layout or its query is missing from the open file.
#include "reports/payments/PaymentCommands.h"

#include "app/QDLohnApp.h"
#include "reports/ExportLayouts.h"
#include "reports/MainView.h"
#include "reports/print/PrintCommands.h"
#include "values/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBankTxt = 0;
constexpr int kBankXml = 1;

// A bank export: command, export kind, export id, filter codes (as the
// print commands'), selection title (null: all rows without a list), the
// title followed by the employee filter, always offer the selection.
struct CBankExportRow {
    UINT nCommand;
    int nKind;
    WORD nExportId;
    const char* pszFilter;
    const char* pszTitle;
    BOOL bTitleWithFilter;
    BOOL bAlwaysOfferSelection;
};

// clang-format off
const CBankExportRow kBankExports[] = {
    // "&Bank"
    {41644, kBankXml, 65228, "M G T1 V", "SEPA-Überweisung exportieren",               TRUE,  TRUE},
    {41622, kBankTxt, 65331, "M G T2 V", "Überweisung exportieren",                    TRUE,  FALSE},
    {41647, kBankXml, 65278, "M",        nullptr,                                      FALSE, FALSE},
    {41648, kBankXml, 65280, "M",        "Überweisung (Gemeinde) exportieren",         FALSE, FALSE},
    {41649, kBankXml, 65275, "M",        nullptr,                                      FALSE, FALSE},
    {41654, kBankXml, 65230, "M",        nullptr,                                      FALSE, FALSE},
    {41655, kBankXml, 65239, "M",        "SEPA-Überweisungen Betriebsrat exportieren", FALSE, TRUE},
    {41650, kBankXml, 65273, "",         "SEPA-Überweisungen (Pfändung) exportieren",  FALSE, FALSE},
    {41645, kBankXml, 65277, "M K0",     "SEPA-Überweisung (Krankenkassa) exportieren", FALSE, FALSE},
    // "&Bank" > "Frühere Exporte"
    {41586, kBankTxt, 65464, "M G T0 V", "Überweisung exportieren",                    TRUE,  FALSE},
    {41588, kBankTxt, 65438, "M",        nullptr,                                      FALSE, FALSE},
    {41587, kBankTxt, 65440, "M",        "Überweisung (Gemeinde) exportieren",         FALSE, FALSE},
    {41592, kBankTxt, 65427, "M",        nullptr,                                      FALSE, FALSE},
    {41609, kBankTxt, 65272, "",         "Überweisungen (Pfändung) exportieren",       FALSE, FALSE},
    {41589, kBankTxt, 65436, "M K0",     "Überweisung (Krankenkassa) exportieren",     FALSE, FALSE},
    {41591, kBankTxt, 65435, "M",        "Überweisung (Krankenkassa geringfügig Beschäftigte) exportieren", FALSE, FALSE},
    {41646, kBankXml, 65274, "M",        "SEPA-Überweisung (Krankenkassa geringfügig Beschäftigte) exportieren", FALSE, FALSE},
};
// clang-format on

const CBankExportRow* FindBankExport(UINT nCommand)
{
    for (const CBankExportRow& row : kBankExports)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

void OnBankExport(CMainView& view, UINT nId)
{
    const CBankExportRow* row = FindBankExport(nId);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!row || !pApp)
        return;
    BOOL ok = FALSE;
    std::vector<std::unique_ptr<CType>> values = MakePrintFilterValues(row->pszFilter, *pApp, ok);
    if (!ok)
        return;
    std::vector<CType*> pointers;
    for (const auto& value : values)
        pointers.push_back(value.get());
    std::string title;
    if (row->pszTitle)
        title = std::string(row->pszTitle) + (row->bTitleWithFilter ? pApp->GetEmployeeFilterTextParen() : "");
    view.RunWithContributionGroups(row->nExportId, [&] {
        view.RunExport(row->nKind, row->nExportId, static_cast<WORD>(nId), static_cast<UINT>(pointers.size()),
                       pointers.empty() ? nullptr : pointers.data(), row->pszTitle ? title.c_str() : nullptr,
                       row->bAlwaysOfferSelection, 0, 0, FALSE, nullptr);
    });
}

// The export of the command has its layout and its data in the open file.
BOOL HasBankExportData(CMainView& view, WORD nExportId)
{
    return FindExportLayout(view.GetExportLayoutId(nExportId)) && view.HasDataInFile(view.GetDataId(nExportId));
}

}  // namespace

void RegisterPaymentCommands(CMainView& view)
{
    for (const CBankExportRow& row : kBankExports)
        view.AddExportCommand(
            row.nCommand, [&view, nId = row.nCommand] { OnBankExport(view, nId); },
            [&view, nExportId = row.nExportId] { return HasBankExportData(view, nExportId); });
}
