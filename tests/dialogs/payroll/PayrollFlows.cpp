/*
 * Seeds payroll records and wage types straight into the test database, drives the line dialog of
 * a payroll record, and reads tables and lists back as text. Seeding goes through InsertRecord and
 * plain SQL. Recalculated and Netto work instead on the application's shared Abrechnung record, so
 * the position of that record matters to them. The readers Column, Content, Rows and SelectedRows
 * change nothing and can be called between the steps of a test.
 */
#include "tests/dialogs/payroll/PayrollFlows.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/ListWrapper.h"
#include "forms/WndDBExt.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Berechnung.h"
#include "payroll/Dienstverhaeltnis.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/SchemaFixture.h"

// Builds a payroll record from defaults, most of them copied from the employee behind the given
// EinAustritt row, and returns what InsertRecord gives back. That row must exist, joined to its
// employee, for the copied fields to have a source.
LONG ManualPayrollTest::SeedRecord(LONG einAustrittNr, const std::string& monat, const TRecordValues& values)
{
    // The common tail of the queries below; each puts its own SELECT and one column in front.
    const std::string employee = "FROM Dienstnehmer INNER JOIN EinAustritt ON Dienstnehmer.DienstnehmerNr = "
                                 "EinAustritt.DienstnehmerNr WHERE EinAustrittNr = " +
                                 std::to_string(einAustrittNr);
    TRecordValues record = {{"EinAustrittNr", std::to_string(einAustrittNr)},
                            {"Monat", monat},
                            {"Datum", "10.03.2026"},
                            {"Version", "37000"},
                            {"SVGruppe", Value("SELECT SVGruppe " + employee)},
                            {"DienstnehmerSVGruppe", Value("SELECT SVGruppe " + employee)},
                            {"Angestellter", Value("SELECT Angestellter " + employee)},
                            {"Dienstverh", Value("SELECT Dienstverh " + employee)},
                            {"SVTage", "30"},
                            {"LStTage", "30"},
                            {"BetriebNr", Value("SELECT BetriebNr " + employee)},
                            {"GemeindeArbeitsstaetteNr", Value("SELECT GemeindeArbeitsstaetteNr " + employee)},
                            {"KassaDGKontoNr", Value("SELECT KassaDGKontoNr " + employee)}};
    // The caller's values go behind the defaults, so a field named in both stands in the list
    // twice, with the caller's entry last.
    record.insert(record.end(), values.begin(), values.end());
    return InsertRecord(Db(), DBID_ABRECHNUNG, record);
}

// The condition is used inside a subquery and again on its own, so it must be written in terms of
// the Abrechnung columns.
void ManualPayrollTest::DeleteRecords(const std::string& where)
{
    // The dependent tables go first: their rows are found through Abrechnung, and once its rows
    // were gone the subquery would match nothing and leave them behind.
    for (const char* table : {"AbrechnungEx", "AbrLohnart", "AbrKoStAnteil", "AbrmBGMZeile", "PfaendungAbrechnung",
                              "KScheinFach", "KScheinPrakt", "KScheinZahn"})
        Sql(std::string("DELETE FROM ") + table + " WHERE AbrechnungNr IN (SELECT AbrechnungNr FROM Abrechnung WHERE " +
            where + ")");
    Sql("DELETE FROM Abrechnung WHERE " + where);
}

void ManualPayrollTest::SeedWageTypes()
{
    // The two wage types differ only in number and name, so a test can swap one for the other
    // without changing how the line is treated.
    for (const auto& [nr, name] : {std::pair{"9200", "Überstunden"}, std::pair{"9300", "Prämie"}})
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", nr},
                      {"Bezeichnung", name},
                      {"SV", "1"},
                      {"LSt", "1"},
                      {"Brutto", "J"},
                      {"DB", "J"},
                      {"DZ", "J"},
                      {"KommSt", "J"},
                      {"Angestellter", "2"}});
}

// Adds one line the way a user does. The handler for the line dialog must be registered before the
// click on New, since that click opens the dialog.
void ManualPayrollTest::AddLine(CDialog& record, const std::string& lohnart, const std::string& betrag)
{
    ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& line) {
        ui.Select(line, IDC_LINE_LOHNART, lohnart);
        ui.Type(line, IDC_LINE_BETRAG, betrag);
        ui.PressOK(line);
    });
    ui.Click(record, IDC_DB_NEW);
}

// Calculates a stored record again without saving and reports what the calculation says. Empty
// text means neither an error nor a change; "not positioned" and "failed" tell a record that could
// not be set up from a calculation that did not run through.
std::string ManualPayrollTest::Recalculated(LONG abrechnungNr)
{
    CDBData* abr = FindDBData(DBID_ABRECHNUNG);
    // The order matters: the record supplies the key and month for SeekEinAustritt, and is then
    // sought once more so that it is current whatever that call moved. Only then are its children
    // filtered and the edit begun.
    if (!abr->SeekKey(abrechnungNr) ||
        !SeekEinAustritt(CTypePtr<CKey>(abr, "EinAustrittNr"), FALSE, CTypePtr<CSDate>(abr, "Monat")) ||
        !abr->SeekKey(abrechnungNr) || !abr->FilterChildren() || !abr->Edit())
        return "not positioned";
    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    // The calculation runs only if loading succeeded.
    const BOOL ok = calc.Load(FALSE) && DoBerechnung(&calc, -1, -1, FALSE);
    // Drops the edit on success and failure alike, so the stored record stays as it was and no
    // edit is left open for the next step.
    abr->CancelUpdate();
    return ok ? calc.FehlerText + calc.AenderungText : "failed";
}

// Takes the first column in the order the query gives. NULL becomes empty text here, unlike in
// Content, where it is spelled out.
std::vector<std::string> ManualPayrollTest::Column(const std::string& sql)
{
    std::vector<std::string> values;
    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, sql);
    for (; !rs.IsEOF(); rs.MoveNext())
        values.push_back(rs.GetFieldValue(0).IsNull() ? "" : rs.GetFieldValue(0).AsText());
    return values;
}

// Two calls give equal text when the tables hold the same rows in the same order, which lets a
// test show that an action changed nothing.
std::string ManualPayrollTest::Content()
{
    std::string text;
    for (const std::string& table : UserTableNames(Db())) {
        text += "== " + table + "\n";
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
        const int columns = rs.GetFieldCount();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < columns; ++i) {
                const CDaoValue value = rs.GetFieldValue(i);
                text += (i > 0 ? "\t" : "") + (value.IsNull() ? std::string("NULL") : value.AsText());
            }
            text += "\n";
        }
    }
    return text;
}

// Turns a raw stored amount into its display text. The input must begin with a number, because
// std::stoll throws on empty text, such as Column gives for a NULL.
std::string ManualPayrollTest::Money(const std::string& raw)
{
    return CTypePtr<CMoney>(std::stoll(raw)).GetText();
}

// Reads the shared Abrechnung record and not the dialog passed in, so that record must be the one
// on display.
std::string ManualPayrollTest::Netto(CDialog& record)
{
    CDBData* abr = FindDBData(DBID_ABRECHNUNG);
    // SVGesamt and LStGesamt are added, so they lower the result only where they are stored as
    // negative amounts. With 300000, -50000, -40000 and 1000 the result is 209000.
    const LONGLONG netto = CTypePtr<CMoney>(abr, "Brutto") + CTypePtr<CMoney>(abr, "SVGesamt") +
                           CTypePtr<CMoney>(abr, "LStGesamt") - CTypePtr<CMoney>(abr, "EinbehalteneSV");
    (void)record;
    return CTypePtr<CMoney>(netto).GetText();
}

// Cells are joined with "|". A missing list gives the same empty result as a list without rows, so
// a test that expects no rows does not prove that the list exists.
std::vector<std::string> ManualPayrollTest::Rows(CWnd& dlg, int id)
{
    std::vector<std::string> rows;
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(id));
    if (!list)
        return rows;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            row += (c > 0 ? "|" : "") + list->GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> ManualPayrollTest::SelectedRows(CWnd& dlg, int id)
{
    std::vector<int> rows;
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(id));
    // The null check sits in the loop condition, so a missing list yields no rows instead of a
    // crash.
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        if (ListViewIsSelected(list, i))
            rows.push_back(i);
    return rows;
}
