/*
 * Drives a real program instance for the report tests and gives them helpers to prepare its
 * database and observe what it does. SetUp copies a database, starts the program on it and fixes
 * the payroll month; TearDown stops it and turns problems noted by the user interface host into
 * test failures. View(), Doc() and Db() all go through m_pTemplate, so they work only while a
 * program is started. Tests change data with Sql() and SeedEmployee(), then read results through
 * Value(), Messages(), m_calls or FileLines().
 */
#include "tests/reports/MainViewFixture.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "forms/NrSelection.h"
#include "platform/dao/DaoRecordset.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "reports/all/ProgramView.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/ReportText.h"
#include "tests/support/SchemaFixture.h"
#include "util/Files.h"

#include <fstream>
#include <set>
#include <sstream>

std::string WithRegisteredColumns(WORD nId, const std::string& sql)
{
    // The aliases of the first select list: the word after each " AS ".
    std::set<std::string> given;
    // Cutting at the first " FROM " keeps the aliases of later UNION branches and subqueries out.
    // The search is case-sensitive, and a column without " AS " is not noticed.
    const std::string list = sql.substr(0, sql.find(" FROM "));
    for (size_t at = list.find(" AS "); at != std::string::npos; at = list.find(" AS ", at + 4)) {
        // The alias ends at a comma or a space; the last one runs to the end of the cut list.
        // "SELECT 1 AS Nr, NULL AS KoStNr FROM Firma" gives Nr and KoStNr.
        const size_t end = list.find_first_of(", ", at + 4);
        given.insert(list.substr(at + 4, end == std::string::npos ? std::string::npos : end - at - 4));
    }
    std::string columns;
    const CDBTableDesc* desc = CTableRegistry::Find(nId);
    for (WORD i = 0; desc && i < desc->nFields; ++i) {
        const char* name = desc->pFields[i].pszName;
        if (!name)
            continue;
        // Columns come out in registered order whatever order `sql` has. erase() returns 1 for an
        // alias the query supplies, giving "T.Nr", and 0 otherwise, giving "NULL AS Nr"; it also
        // leaves in `given` only the aliases that are not registered.
        columns += std::string(columns.empty() ? "" : ", ") + (given.erase(name) ? "T." : "NULL AS ") + name;
    }
    // Unregistered aliases follow the registered columns, sorted by name because they come from a
    // set. For an id without a table description they are the whole list.
    for (const std::string& name : given)
        columns += (columns.empty() ? "T." : ", T.") + name;
    return "SELECT " + columns + " FROM (" + sql + ") AS T";
}

std::string ParamsText(CDBData* query)
{
    std::string text;
    // The separator depends on the index, not on the text, so an empty parameter keeps its place:
    // "a||b". A null query gives an empty text.
    for (int i = 0; query && i < query->GetUnnamedFieldCount(); ++i)
        text += (i ? "|" : "") + query->GetUnnamedField(i)->GetPlainText();
    return text;
}

void MainViewTest::StartProgram(const std::vector<std::string>& arguments)
{
    auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
    // The raw pointer is taken before the move hands ownership to the driver; afterwards
    // docTemplate is empty.
    m_pTemplate = docTemplate.get();
    m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
    CreateFolderPath(m_app->DataFolder());
    m_app->SetArguments(arguments);
    ASSERT_TRUE(m_app->Start());
    m_app->Pump();
}

void MainViewTest::RestartProgram(const std::vector<std::string>& arguments)
{
    ASSERT_TRUE(m_app);
    EXPECT_EQ(m_app->Stop(), 0);
    // The old driver goes before a new one is made, and the template pointer is cleared with it
    // because the driver owned the template.
    m_app.reset();
    m_pTemplate = nullptr;
    StartProgram(arguments);
}

void MainViewTest::SetUp()
{
    const std::string path = m_files.File("Tischlerei Berger.zirbo");
    CopyNewEmployerDatabase(path);
    StartProgram({path});
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    // Messages from start-up are dropped so that a test sees only its own; the assertion above
    // needs them first.
    ui.ClearMessages();
}

void MainViewTest::TearDown()
{
    if (m_app) {
        EXPECT_EQ(m_app->Stop(), 0);
    }
    // The driver is destroyed before the problems are read, so those arising during shutdown are
    // reported too.
    m_app.reset();
    for (const std::string& problem : ui.Host().Problems())
        ADD_FAILURE() << problem;
}

void MainViewTest::Sql(const std::string& sql)
{
    ASSERT_TRUE(Db().ExecuteSQL(sql)) << sql << "\n" << Messages();
}

std::string MainViewTest::Value(const std::string& sql)
{
    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, sql);
    std::string text;
    // A query without rows also gives "", so the result does not tell it from a NULL.
    if (!rs.IsEOF()) {
        const CDaoValue v = rs.GetFieldValue(0);
        text = v.IsNull() ? std::string() : v.AsText();
    }
    rs.Close();
    return text;
}

void MainViewTest::SetRights(int rechte, bool einAustritt, bool verwaltung)
{
    Sql("UPDATE Benutzer SET Rechte = " + N(rechte) + ", RechteEinAustritt = " + (einAustritt ? "-1" : "0") +
        ", RechteVerwaltung = " + (verwaltung ? "-1" : "0") + " WHERE BenutzerNr = " + N(App().GetUserNr()));
    // The UPDATE changes only the table row; the running program takes the new rights from this
    // reload.
    App().LoadUserRights(App().GetUserNr());
}

void MainViewTest::SetPeriod(const CDateTime& period, const CDateTime& boundary)
{
    App().SetMonthCloseBoundary(boundary);
    App().SetCurrentPeriod(period);
}

LONG MainViewTest::SeedEmployee(const std::string& nr, const TRecordValues& values)
{
    // A key of 0 marks the first call in a test. The master data is then inserted once, parents
    // before the rows that refer to their keys, and later employees share it.
    if (!m_gemeinde) {
        m_gemeinde = InsertRecord(Db(), DBID_GEMEINDE,
                                  {{"Bezeichnung", "Innsbruck"}, {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
        m_betrieb = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", N(m_gemeinde)}});
        const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        m_kassaKonto = InsertRecord(Db(), DBID_KASSADGKONTO,
                                    {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}, {"KassaNr", N(kassa)}});
        m_gehalt = InsertRecord(Db(), DBID_LOHNART,
                                {{"Nr", "9100"},
                                 {"Bezeichnung", "Gehalt"},
                                 {"SV", "1"},
                                 {"LSt", "1"},
                                 {"Brutto", "J"},
                                 {"DB", "J"},
                                 {"DZ", "J"},
                                 {"KommSt", "J"},
                                 {"J6", "J"},
                                 {"SZAliquot", "1"}});
    }
    TRecordValues employee = {{"Nr", nr},
                              {"Nachname", "Huber"},
                              {"Vorname", "Anna"},
                              {"Geburtsdatum", "15.05.1985"},
                              {"BetriebNr", N(m_betrieb)},
                              {"GemeindeArbeitsstaetteNr", N(m_gemeinde)},
                              {"KassaDGKontoNr", N(m_kassaKonto)},
                              {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                              {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                              {"Angestellter", "1"},
                              {"AutoAbrechnung", "J"}};
    // The caller's values follow the defaults, so a field named in both occurs twice in the list,
    // the caller's last.
    employee.insert(employee.end(), values.begin(), values.end());
    const LONG dn = InsertRecord(Db(), DBID_DIENSTNEHMER, employee);
    TRecordValues salary = {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(m_gehalt)}, {"Betrag", "3000,00"}};
    for (const char* month : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        salary.push_back({month, "J"});
    InsertRecord(Db(), DBID_AUTOLOHNART, salary);
    // The result is this row's key, not the employee's number `dn`, which stays local.
    return InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", N(dn)}, {"Eintritt", "01.03.2015"}});
}

void MainViewTest::RecordDialog(UINT nDialogId, WORD listQuery, INT_PTR answer)
{
    View().GetDialogRegistry().Register(nDialogId, [this, nDialogId, listQuery, answer](const CDialogRequest& r) {
        // The initializers follow the declaration order of DialogCall. Selection and parameters
        // are copied when the dialog is requested, so a test can still check them after the
        // command has ended.
        DialogCall call{nDialogId,
                        r.pRecord ? r.pRecord->GetTableId() : WORD(0),
                        r.pSelection != nullptr,
                        r.pSelection ? r.pSelection->m_numbers : std::vector<LONG>{},
                        r.nMode,
                        r.bFlag,
                        listQuery ? ParamsText(FindDBData(listQuery)) : std::string()};
        m_calls.push_back(call);
        return answer;
    });
}

std::string MainViewTest::Messages() const
{
    std::string text;
    for (const MessageRecord& m : ui.Messages())
        text += m.text + "\n";
    return text;
}

std::vector<std::string> FileLines(const std::string& path)
{
    // Binary mode keeps the CR LF pairs as they are in the file, which the search below relies on.
    // A file that cannot be opened gives no lines, like an empty one.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::vector<std::string> lines;
    size_t start = 0;
    // Each step skips the two characters of the line end. "A\r\n\r\nB" gives "A" and "": blank
    // lines count, the unterminated "B" does not.
    for (size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(all.substr(start, end - start));
    return lines;
}
