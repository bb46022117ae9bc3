// What the main view's field providers keep between calls, and the run
// context that CMainView::PrepareReportData stores in a run's field request.
#pragma once

#include "dialogs/payroll/administration/MBGMUmstellung.h"
#include "dialogs/payroll/administration/SEPAUmstellung.h"
#include "platform/base/WinTypes.h"
#include "reports/MbgmTotals.h"
#include "reports/fields/FieldNameLookup.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportSumList.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The (month, employee, wage type) group of the cost-centre evaluation by
// wage type: the wage type's totals show on the first row of each group.
// Reset at the start of every run, so that a run whose first row continues
// the last group of the run before still shows its totals.
struct CCostCentreGroupState {
    BOOL bKnown = FALSE;
    LONG nMonat = 0;
    LONG nDienstnehmer = 0;
    LONG nLohnart = 0;
    BOOL bFirstQuantityPending = FALSE;
    BOOL bFirstAmountPending = FALSE;
};

// The payroll journals' levies: the side costs of the current line (begun
// by its DB field) and the running totals since the last reset.
struct CJournalState {
    LONGLONG nSideCosts = 0;
    LONGLONG nDB = 0;
    LONGLONG nDZ = 0;
    LONGLONG nKommSt = 0;
    LONGLONG nUBahnSt = 0;
    LONGLONG nLNK = 0;
    LONGLONG nKosten = 0;
};

// The payroll account's commuter rows: the running totals of the months
// printed so far on the page, printed and cleared by the year field. The
// establishment account's U-Bahn tax of the months so far: its January
// clears it, its cost row's year field prints and clears it.
struct CLohnkontoState {
    LONGLONG nPendlerpauschale = 0;
    LONGLONG nPendlerEuro = 0;
    LONGLONG nUBahnSt = 0;
};

// The municipal-tax declarations: the running sums of the bases after the
// allowance and of the taxes answered so far, and the requests counted on
// the declaration form (the municipality code and the sheet sums).
struct CKommStState {
    LONGLONG nBasis = 0;
    LONGLONG nSteuer = 0;
    LONG nKennziffer = 0;
    LONG nLfdSumme = 0;
};

// The tax-office settlement's amounts of the current establishment and the
// run sums of the payment, set by the preparation at every group start.
struct CFinanzamtState {
    LONGLONG nDB = 0, nDZ = 0, nAufrDB = 0, nAufrDZ = 0, nGesamt = 0;
    LONGLONG nSummeLSt = 0, nSummeDB = 0, nSummeDZ = 0, nSummeBetrag = 0;
};

// The municipal-tax settlement's municipality, set by the preparation at
// every group start: its base of the month and the retro-calculations, the
// tax of the month after the allowance and the retro tax.
struct CGemeindeState {
    LONGLONG nBasis = 0, nSteuer = 0, nAufrSteuer = 0;
};

// The booking and cost-centre vouchers: the debit and credit totals of the
// "Soll" and "Haben" values asked since the last reset.
struct CVoucherState {
    LONGLONG nSoll = 0;
    LONGLONG nHaben = 0;
};

// The provision lists. The severance list's flag is cleared by its heading
// and set by every row whose provision goes on after the employee left; its
// footer note reads it. The vacation list's values pass from one field of a
// row to the next in the layout's order: open days and days per month in
// hundredths of a day, the side-cost rates in hundredths of a per cent, the
// provision in cents.
struct CRueckstellungState {
    LONG nWeiterBerechnen = 0;
    LONG nOffeneTage = 0;
    LONG nSatzUnterHBGL = 0;
    LONG nSatzUeberHBGL = 0;
    LONG nTageMonat = 0;
    LONGLONG nRueckstellung = 0;
};

// The bank transfer file being written (pain.001 or PAYMUL): the groups
// started, the file's transaction count and control sum (cents) from the
// first group's counting pass, whether the closing tags were given, and the
// base and sequence of the EDIFACT references of the current group. Reset
// by the first group of every run.
struct CPaymentFileState {
    DWORD nGroup = 0;
    DWORD nTransactions = 0;
    LONGLONG nSum = 0;
    BOOL bClosed = FALSE;
    std::string referenceBase;
    LONG nReference = 0;
};

// The health insurer's statement list or transfer being written, set by
// its group start: what the group owes and the surcharge in it, the run's
// sum-list entry of the list, the rate sum of the last contribution group
// looked up (hundredths of a per cent, negative for a group whose rates sum
// below zero), and the data-carrier record's progress: group rows remain,
// the current block is active, the additional contributions with the next
// one to look at and the base and rate of the current one.
struct CKassaState {
    LONGLONG nSum = 0;
    LONGLONG nZuschlag = 0;
    const CReportPairNode* pNode = nullptr;
    LONG nRate = 0;
    BOOL bRowsRemain = FALSE;
    BOOL bBlockActive = FALSE;
    BOOL bLevy = FALSE;
    int nLevy = 0;
    LONGLONG nLevyBase = 0;
    LONG nLevyRate = 0;
};

struct CReportFieldState {
    // The coin list's totals per denomination, since the last reset.
    std::array<LONG, 15> coins{};
    CCostCentreGroupState costCentre;
    LONG nLohnzettelNr = 1;  // the running number of the SV wage slip
    CJournalState journal;
    CLohnkontoState lohnkonto;
    CKommStState kommSt;
    CFinanzamtState finanzamt;
    CGemeindeState gemeinde;
    CPaymentFileState paymentFile;
    CKassaState kassa;
    CVoucherState voucher;
    CRueckstellungState rueckstellung;
    CReferenceCounters counters;
    // The garnishment transfers the payment forms or transfer file of the
    // current run carried (the settlement rows' keys, each once), for the
    // marking as paid after printing or writing.
    std::set<DWORD> pfaendungTransfers;
    // The last customer reference issued in a run: the run (the view's
    // current report, else its current export) and the time.
    const void* pCustomerReferenceRun = nullptr;
    CDateTime lastCustomerReference;
    // The states of the two conversions, kept between their dialogs and
    // the check lists printed from them.
    MBGMUmstellungCache mbgmUmstellung;
    CSEPAUmstellung sepaUmstellung;
    // What the name tables found for each field name asked so far.
    CFieldNameLookups names;
};

// The day table of the printed registrations and the row and group counts
// of the wage slips; the child blocks of the tax wage slip whose rows were
// read last (its list number and the block of each of its rows, from the
// row it was read from).
struct CReportRunCounts {
    std::array<LONG, 31> days{};
    LONG nRows = 0;
    LONG nGroups = 0;
    LONG nChildBlocksSlip = EMPTY_LONG;
    LONG nChildBlocksRow = EMPTY_LONG;
    std::vector<std::string> childBlocks;
};

// The context of one run: the part its data id needs.
struct CReportRunContext {
    std::unique_ptr<CReportRunCounts> pCounts;
    std::unique_ptr<CReportSumList> pSums;
    std::unique_ptr<CReportRowList> pRows;
    std::unique_ptr<CMbgmTotals> pMbgm;
};

// The run context of a request, or null.
struct REPORTFIELDREQUEST;
CReportRunContext* GetRunContext(const REPORTFIELDREQUEST* pRequest);
