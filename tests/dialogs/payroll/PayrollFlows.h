// The fixture of the payroll dialog tests that run through the program's
// main view: employees and wage types to pay, the lines typed into a payroll
// record, and what the engine makes of a stored record.
#pragma once

#include "tests/reports/MainViewFixture.h"

#include <string>
#include <vector>

class CDialog;

class ManualPayrollTest : public MainViewTest {
protected:
    // A payroll record of the employment in the month ("01.03.2026"), as
    // the current program version stored it.
    LONG SeedRecord(LONG einAustrittNr, const std::string& monat = "01.03.2026", const TRecordValues& values = {});
    // Deletes the payroll records the condition names with the rows that
    // hang on them.
    void DeleteRecords(const std::string& where = "TRUE");
    // "9200 Überstunden" and "9300 Prämie", both paid and taxed like pay.
    void SeedWageTypes();
    // "&Neu" of the record dialog: a line of the wage type with the amount.
    void AddLine(CDialog& record, const std::string& lohnart, const std::string& betrag);
    // The change text of a new calculation of the stored record (empty:
    // the record is what the engine computes).
    std::string Recalculated(LONG abrechnungNr);
    std::vector<std::string> Column(const std::string& sql);
    // Every row of every table of the file: a comparison of contents.
    std::string Content();
    // A stored amount as the dialogs show it.
    static std::string Money(const std::string& raw);
    // Brutto + SV + LSt - withheld SV of the dialog's record, as shown.
    static std::string Netto(CDialog& record);

    static std::vector<std::string> Rows(CWnd& dlg, int id);
    static std::vector<int> SelectedRows(CWnd& dlg, int id);
};
