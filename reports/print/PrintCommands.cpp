// The choices, filter values, refusals and layout changes of the print
// commands.
#include "reports/print/PrintCommands.h"

#include "app/QDLohnApp.h"
#include "reports/ReportLayout.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <cstring>
#include <sstream>

// Searches the table from the top and returns the first row with this command number, so a second
// row with the same number would never be reached. The pointer leads into the constant table
// itself and must not be freed. A null result means that the number is no row of this table:
// IsPrintReportAvailable then answers TRUE, while OnPrintCommand does nothing.
const CPrintCommandRow* FindPrintCommand(UINT nCommand)
{
    for (const CPrintCommandRow& row : g_PrintCommands)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

// Works like FindPrintCommand on the voucher table. IsPrintReportAvailable asks here first, so a
// number present in both tables would have its availability judged by the voucher's report.
const CVoucherCommandRow* FindVoucherCommand(UINT nCommand)
{
    for (const CVoucherCommandRow& row : g_VoucherCommands)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

// Picks the report id by position in the row. The availability check and the print handler both
// call this, so the layout and query that are checked belong to the report that is then run, as
// long as the settings stay the same between the two calls.
WORD ChoosePrintReport(const CPrintCommandRow& row, const CQDLohnApp& app)
{
    switch (row.choice) {
    case EPrintChoice::PaymentProof: {
        const int type = app.GetPrintAuszahlungsnachweisTyp();
        // Every type other than 1 and 2 takes the third id, so an unexpected setting still yields
        // a report. Row 40460 gives 65473 for type 1, 65252 for type 2 and 65474 for the rest.
        return row.nReportIds[type == 1 ? 0 : type == 2 ? 1 : 2];
    }
    case EPrintChoice::PrintEntgelt:
        return row.nReportIds[app.IsPrintEntgelt() ? 0 : 1];
    case EPrintChoice::From2017:
        // The id for payroll months from 2017 stands first: row 40517 gives 65217 from 2017 on and
        // 65213 before.
        return row.nReportIds[app.IsPayrollMonthFrom2017() ? 0 : 1];
    case EPrintChoice::None:
        break;
    }
    // Rows without a choice end up here, so each row needs at least one id.
    return row.nReportIds[0];
}

// Turns the codes of a row's filter column into one value per code, in the order written, which
// has to be the order of the report's query parameters. "M G T1 V" gives the payroll month, the
// employee filter mode, the byte 1 and the key of the employee filter. The returned vector owns
// the values; OnPrintCommand hands plain pointers to them to RunReport and so has to keep the
// vector until the run is over.
std::vector<std::unique_ptr<CType>> MakePrintFilterValues(const char* pszFilter, const CQDLohnApp& app, BOOL& ok)
{
    std::vector<std::unique_ptr<CType>> values;
    const CDateTime month = app.GetPeriod();
    // A null filter counts as an empty one. Both give no values with ok still TRUE, which is how
    // the master data reports without parameters run; the caller must look at ok and not at the
    // size to recognise a failure.
    std::istringstream codes(pszFilter ? pszFilter : "");
    std::string code;
    ok = TRUE;
    // Extraction splits at white space, so the codes must be separated by blanks, and extra blanks
    // do no harm.
    while (codes >> code) {
        // Codes are compared whole and with their case. The digit of a T or K code becomes the
        // value itself, so "T2" gives the byte 2 and "K0" the unsigned long 0. "Dz" is TRUE only
        // in a December payroll month. "Y1 Y12" spans the year of the payroll month: for March
        // 2018 it gives 1 January and 1 December 2018.
        if (code == "M")
            values.push_back(std::make_unique<CSDate>(month));
        else if (code == "G")
            values.push_back(std::make_unique<CByte>(app.MapEmployeeFilterMode()));
        else if (code == "Dz")
            values.push_back(std::make_unique<CBool>(month.m_nMonth == 12 ? TRUE : FALSE));
        else if (code == "V")
            values.push_back(std::make_unique<CKey>(app.GetEmployeeFilter().nCode));
        else if (code.size() == 2 && code[0] == 'T' && code[1] >= '0' && code[1] <= '2')
            values.push_back(std::make_unique<CByte>(code[1] - '0'));
        else if (code.size() == 2 && code[0] == 'K' && (code[1] == '0' || code[1] == '1'))
            values.push_back(std::make_unique<CULong>(code[1] - '0'));
        else if (code == "F")
            values.push_back(std::make_unique<CBool>(FALSE));
        else if (code == "Y1" || code == "Y12")
            values.push_back(std::make_unique<CSDate>(CDateTime(month.m_nYear, code == "Y1" ? 1 : 12, 1)));
        else if (code == "B")
            values.push_back(std::make_unique<CSDate>(app.GetBalanceSheetDateInPeriodYear()));
        else {
            // One unknown code discards the values already built, since a shortened list would
            // shift the later query parameters. OnPrintCommand then returns without running the
            // report and without a message.
            ok = FALSE;
            values.clear();
            break;
        }
    }
    return values;
}

// The texts are string literals, so the caller may keep the pointer and must not free it. They
// name 2019 as the limit and so have to agree with IsPeriodFrom2019, the test that decides whether
// they are shown.
const char* GetPrintRefusalText(EPrintRefusal refusal)
{
    switch (refusal) {
    case EPrintRefusal::SpecialPayment:
        return "Die Sonderzahlungsmeldung wurde ab 2019 durch die monatliche Beitragsgrundlagenmeldung (mBGM) "
               "ersetzt. Bitte verwenden Sie ab 2019 den Menüpunkt \"Monatliche Beitragsgrundlagenmeldung "
               "(mBGM)\"!";
    case EPrintRefusal::SeveranceFund:
        return "Die Meldung zum betrieblichen Vorsorgebeitrag wurde ab 2019 durch die monatliche "
               "Beitragsgrundlagenmeldung (mBGM) ersetzt. Bitte verwenden Sie ab 2019 den Menüpunkt \"Monatliche "
               "Beitragsgrundlagenmeldung (mBGM)\"!";
    case EPrintRefusal::MinimumData:
        return "Die Mindestangabenanmeldung steht nur bis zum Jahr 2018 zur Verfügung. Bitte verwenden Sie ab 2019 "
               "die normale Anmeldung!";
    case EPrintRefusal::MarginalEmployed:
        return "Die Meldung einer Beitragsnachweisung GF ist nur bis Dezember 2018 möglich. Bitte verwenden Sie "
               "stattdessen die monatliche Beitragsgrundlagenmeldung (mBGM)!";
    case EPrintRefusal::None:
        break;
    }
    // Only a row without refusal gets null. OnPrintCommand formats the result with "%s" and
    // therefore tests for None before it asks for the text.
    return nullptr;
}

// Overwrites the caller's layout in place, by way of CustomizeLayout. For the payment proofs this
// ties the page to the type chosen in ChoosePrintReport: type 1 (65475, 65473) becomes portrait
// with flags 34, the third choice (65476, 65474) landscape with flags 38, and the ids for type 2
// have no row and keep their layout.
BOOL ApplyLayoutChange(WORD nReportId, REPORTLAYOUT& layout)
{
    for (const CLayoutChangeRow& row : g_LayoutChanges) {
        // The first row that lists the id decides; an id repeated in a later row would have no
        // effect there.
        if (std::find(row.ids.begin(), row.ids.end(), nReportId) == row.ids.end())
            continue;
        // Zero is a real value here, portrait, so only a negative number can stand for unchanged.
        if (row.nOrientation >= 0)
            layout.orientation = row.nOrientation;
        // The sign is tested before the cast, because -1 as a DWORD would set every flag. Report
        // 65452 has -1 here: it turns to landscape and keeps its own flags.
        if (row.nFlags >= 0)
            layout.flags = static_cast<DWORD>(row.nFlags);
        // TRUE says that a row was found for the report, not that a value differs from before.
        return TRUE;
    }
    return FALSE;
}
