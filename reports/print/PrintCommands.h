// The print commands of the menu "Druck": per command the report it prints
// (or the ids it chooses between), the filter values in the order of the
// report's query parameters, the selection title and the checks before the
// run. CMainView runs every row through one handler (MainViewPrint.cpp).
#pragma once

#include "platform/base/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class CQDLohnApp;
class CType;
struct REPORTLAYOUT;

// How a row chooses between its ids.
enum class EPrintChoice : BYTE {
    None,          // always the first id
    PaymentProof,  // option "PrintAuszahlungsnachweisTyp": 1 the first, 2 the second, else the third
    PrintEntgelt,  // option "PrintEntgelt": set the first, else the second
    From2017,      // payroll month from January 2017 the first, else the second
};

// The refusal of a row for a payroll month from January 2019.
enum class EPrintRefusal : BYTE {
    None,
    SpecialPayment,    // special-payment report
    SeveranceFund,     // severance-fund report and zero report
    MinimumData,       // minimum-data registrations
    MarginalEmployed,  // contribution statement of marginal employees (error box)
};

// A print command. Filter codes, separated by blanks: M payroll month,
// G employee group (1 workers, 0 salaried, 2 all), Dz December, V the
// employment kind of the filter (255 none), T0/T1/T2 transfer type, F FALSE,
// Y1/Y12 the first of January/December of the payroll year, B the
// balance-sheet date in the payroll year, K0/K1 the insurer type (0 the
// employer assesses, 1 the insurer does).
struct CPrintCommandRow {
    UINT nCommand;
    WORD nReportIds[3];  // 0: unused
    EPrintChoice choice;
    const char* pszFilter;
    const char* pszTitle;   // null: all rows without a selection list
    BOOL bTitleWithFilter;  // the title is followed by the employee filter text
    EPrintRefusal refusal;
    BOOL bAlwaysOfferSelection;
};
extern const std::vector<CPrintCommandRow> g_PrintCommands;
// The row of a command, null when it is no print command of the table.
const CPrintCommandRow* FindPrintCommand(UINT nCommand);

// The report id the row prints now, by its choice and the application's
// options and payroll month.
WORD ChoosePrintReport(const CPrintCommandRow& row, const CQDLohnApp& app);

// The filter values of the codes, owned by the caller; empty with ok FALSE
// when a code is unknown.
std::vector<std::unique_ptr<CType>> MakePrintFilterValues(const char* pszFilter, const CQDLohnApp& app, BOOL& ok);

// The message of a refusal, and whether it is shown as an error box.
const char* GetPrintRefusalText(EPrintRefusal refusal);

// The print commands of the booking and cost-centre vouchers: the work
// tables of the month (or of every month of the year) are filled inside one
// transaction before the report runs (reports/print/MainViewVouchers.cpp).
enum class EVoucherKind : BYTE {
    Booking,          // the booking voucher of the payroll month
    CostCentreMonth,  // the cost-centre voucher of the payroll month
    CostCentreYear,   // the cost-centre voucher of the payroll month's year
};
struct CVoucherCommandRow {
    UINT nCommand;
    WORD nReportId;
    EVoucherKind kind;
    const char* pszTitle;  // null: all rows without a selection list
};
extern const std::vector<CVoucherCommandRow> g_VoucherCommands;
// The row of a command, null when it is no voucher command.
const CVoucherCommandRow* FindVoucherCommand(UINT nCommand);

// The layout changes made before a report's run: orientation and flags of
// the report layout record (-1: unchanged).
struct CLayoutChangeRow {
    std::vector<WORD> ids;
    LONG nOrientation;
    LONG nFlags;
};
extern const std::vector<CLayoutChangeRow> g_LayoutChanges;
// Applies the change of the id to the layout; FALSE when the id has none.
BOOL ApplyLayoutChange(WORD nReportId, REPORTLAYOUT& layout);
