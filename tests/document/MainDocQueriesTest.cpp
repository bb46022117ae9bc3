// The saved queries behind the document's record objects, on a new employer
// database with the rows each test needs: every one runs and gives the
// columns its lists read, and the queries that select by month, filter and
// state select the right rows.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/document/DocumentTestDb.h"
#include "tests/support/RecordSeed.h"

#include <string>
#include <vector>

namespace {

// Seeds a new employer database for each test and compares what its saved queries return with rows
// written out as text. SetUp copies and opens the file and adds the one municipality and one
// business that the seeded rows refer to. Tests then build up from employee to employment to
// payroll record, each helper returning the key the next one takes, and Rows runs a query on the
// same open m_db and joins the columns asked for. Expected rows are made from the returned keys,
// and vectors are compared in order, so a query's sort order is tested along with its selection.
class MainDocQueriesTest : public DocumentDbTest {
protected:
    // The loop ends only because deleting a record takes it out of the list: otherwise GetHead
    // would return the same pointer again.
    void TearDown() override
    {
        // Rows written through record objects leave shared lookup records behind.
        while (CDBData* p = GetDBDataList().GetHead())
            delete p;
        DocumentDbTest::TearDown();
    }

    void SetUp() override
    {
        DocumentDbTest::SetUp();
        // Payroll rows get their partner rows, as in the program.
        CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
        m_path = m_folder.File("Firma.zirbo");
        CopyNewEmployerDatabase(m_path);
        Open(m_path);
        m_gemeinde = InsertRecord(m_db, DBID_GEMEINDE, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "7"}});
        m_betrieb = InsertRecord(m_db, DBID_BETRIEB, {{"Bezeichnung", "Hotel"}, {"GemeindeNr", N(m_gemeinde)}});
    }

    static std::string N(LONG n) { return std::to_string(n); }

    // nr serves as the number and as the sort number. Values in more come after the defaults and
    // may name a field again: the notifications test gives a second Geburtsdatum, and its expected
    // reminders depend on that later value being the one stored.
    LONG Employee(const std::string& nr, const std::string& name, TRecordValues more = {})
    {
        TRecordValues values = {{"Nr", nr},
                                {"DNSortNr", nr},
                                {"Nachname", name},
                                {"Vorname", "Eva"},
                                {"Geburtsdatum", "15.05.1985"},
                                {"BetriebNr", N(m_betrieb)},
                                {"GemeindeArbeitsstaetteNr", N(m_gemeinde)}};
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(m_db, DBID_DIENSTNEHMER, values);
    }
    LONG Employment(LONG employee, const std::string& entry, TRecordValues more = {})
    {
        TRecordValues values = {{"DienstnehmerNr", N(employee)}, {"Eintritt", entry}};
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(m_db, DBID_EINAUSTRITT, values);
    }
    // month fills both Monat and Datum and is passed on as given, so it need not be the first of a
    // month. A retro-calculation also gets AufrollungMonat in more, the month it belongs to, while
    // month stays the month calculated again.
    LONG Payroll(LONG employment, const std::string& month, TRecordValues more = {})
    {
        TRecordValues values = {{"EinAustrittNr", N(employment)},
                                {"BetriebNr", N(m_betrieb)},
                                {"GemeindeArbeitsstaetteNr", N(m_gemeinde)},
                                {"Monat", month},
                                {"Datum", month}};
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(m_db, DBID_ABRECHNUNG, values);
    }

    // The rows of a saved query, each as "value|value|..." of the columns.
    std::vector<std::string> Rows(const std::string& query, const std::vector<CDaoValue>& params,
                                  const std::vector<std::string>& columns)
    {
        CDaoRecordset rs(&m_db);
        for (size_t i = 0; i < params.size(); ++i)
            rs.SetParamValue(static_cast<int>(i), params[i]);
        std::vector<std::string> rows;
        try {
            rs.Open(dbOpenSnapshot, query);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                std::string row;
                // Each value is followed by a bar, the last one too, and an empty field leaves
                // nothing before its bar: a name with two empty counts reads "Gruber|||".
                for (const std::string& column : columns)
                    row += rs.GetFieldValue(column).AsText() + "|";
                rows.push_back(row);
            }
        } catch (const CDaoException& e) {
            // A failing query is recorded without ending the test; the rows read up to then are
            // returned, so a comparison in the caller may fail as well.
            ADD_FAILURE() << query << ": " << e.what();
        }
        return rows;
    }

    std::string m_path;
    LONG m_gemeinde = 0;
    LONG m_betrieb = 0;
};

const CDaoValue kMarch("2026-03-01");
// Yes/No values are -1 and 0 in the database engine, and Rows shows them so: a set flag reads
// "-1".
const CDaoValue kTrue(-1);
const CDaoValue kFalse(0);
// The work table of the severance-fund correction.
constexpr WORD kBVKorrektur = 335;

// Every query the record objects open runs with its parameters and has the
// columns its list and its callers read.
TEST_F(MainDocQueriesTest, EveryQueryOfTheRecordObjectsRunsWithItsColumns)
{
    struct Case {
        const char* query;
        std::vector<CDaoValue> params;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {"VGrundlohnarten", {}, {"LohnartNr", "Nr", "Bezeichnung"}},
        {"VAbrechnung",
         {kMarch, 2, kTrue, 255, kFalse},
         {"VAbrechnungNr", "DienstnehmerNr", "EinAustrittNr", "Nr", "Nachname", "Vorname", "Eintritt", "Austritt",
          "Datum", "AutoAbrechnung", "Aufrollungen", "Dienstverh", "DataCounter"}},
        {"VAufrollung", {kMarch, 1}, {"AbrechnungNr", "Monat"}},
        {"VAufrollungMBGMStatus", {kMarch, 1}, {"Monat", "MBGMMeldungNr"}},
        {"VNachricht",
         {kMarch, kTrue, 0, CDaoValue("2025-12-01"), CDaoValue("2026-05-01")},
         {"NachrichtNr", "Nr", "Nachname", "Vorname", "Datum", "Nachricht", "DienstnehmerNr"}},
        {"VAbrNachricht",
         {kMarch, kTrue, 1, CDaoValue("2025-12-01"), CDaoValue("2026-05-01")},
         {"NachrichtNr", "Datum", "Nachricht"}},
        {"VVerwaltung",
         {kMarch, 2, 255},
         {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "Geburtsdatum", "DataCounter"}},
        {"VFallweise",
         {kMarch, 2, kFalse, kFalse},
         {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "Geburtsdatum", "Dienstverh", "EinAustritte", "Abrechnungen",
          "DataCounter"}},
        {"VDienstnehmerPendlerFoederung",
         {kMarch, 2, 255, kFalse},
         {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "Geburtsdatum", "DataCounter"}},
        {"VSEPAUmstellung", {}, {"ListeNr", "Typ", "DataCounter", "PK", "Name", "BLZ", "KontoNr"}},
        {"VBVKorrektur",
         {},
         {"ListeNr", "AbrechnungNr", "DienstnehmerNr", "Nr", "Betrieb", "Nachname", "Vorname", "Eintritt", "Austritt",
          "Monat", "SVTage", "BVTage", "BVPflichtig", "BV", "BMGLBVLfd", "BMGLBVSZ", "Status"}},
        {"VMBGMUmstellung",
         {},
         {"ListeNr", "PK", "Nr", "Vorname", "Nachname", "SVGruppe", "Beschaeftigungsgruppe", "KU", "LK", "WF", "IE",
          "NB", "SW", "Ausgereiht", "DataCounter"}},
        {"VPfaendung",
         {kMarch, 2, 255},
         {"DienstnehmerNr", "Nr", "DNSortNr", "Nachname", "Vorname", "Geburtsdatum", "DataCounter", "Anzahl",
          "AnzahlOffen"}},
    };
    // An employee with an open employment and a record of March gives the queries by month
    // something to return; Rows reads the columns only where there is a row.
    const LONG employee = Employee("1", "Huber");
    Payroll(Employment(employee, "01.01.2026"), "01.03.2026");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Rows(c.query, c.params, c.columns);
    }
    // Counted from the program's table of default wage types, so the expected number follows that
    // table as long as the fixture database is filled with the same defaults.
    size_t bases = 0;
    for (int i = 0; i < g_nDefaultLohnart; ++i)
        bases += g_DefaultLohnart[i].nLSt == 10 ? 1 : 0;
    EXPECT_EQ(Rows("VGrundlohnarten", {}, {"Nr"}).size(), bases) << "the base wage types among the default ones";
}

// The payroll list of a month: one row per employment of the month (with the
// key of its record, or minus the employment's key plus one without), under
// the worker, casual-worker, employment-kind and short-time filters.
TEST_F(MainDocQueriesTest, ThePayrollListHasOneRowPerEmploymentOfTheMonth)
{
    // Of the three listed employees, Huber alone has Angestellter set, Gruber alone is of kind 33
    // and Moser alone has short-time work, so each filter below can be told by who remains.
    const LONG huber = Employee("1", "Huber", {{"Angestellter", "1"}, {"AutoAbrechnung", "J"}});
    const LONG gruber = Employee("2", "Gruber", {{"Angestellter", "0"}, {"Dienstverh", "33"}});
    const LONG moser = Employee("3", "Moser", {{"Angestellter", "0"}, {"COV19Kurzarbeit", "J"}});
    // Stays out of every expected list: the entitlement of this employment ends on 28.02.2026, the
    // day before the month begins.
    const LONG left = Employee("4", "Weg");
    const LONG hE = Employment(huber, "01.01.2020");
    const LONG gE = Employment(gruber, "05.03.2026", {{"Entgeltanspruch", "06.03.2026"}});
    const LONG mE = Employment(moser, "01.04.2026");
    Employment(left, "01.01.2020", {{"Entgeltanspruch", "28.02.2026"}});
    const LONG hA = Payroll(hE, "01.03.2026", {{"Aufrollungen", "J"}});
    Payroll(hE, "01.03.2026", {{"AufrollungAbrechnungNr", N(hA)}, {"AufrollungMonat", "01.03.2026"}});
    // Moser's employment starts in April, but a record of March lists it.
    const LONG mA = Payroll(mE, "01.03.2026");

    const std::vector<std::string> columns = {"VAbrechnungNr", "Nachname", "AutoAbrechnung", "Aufrollungen"};
    // The arguments are the query's parameters after the month. 2 and 255 stand for no
    // restriction; salaried 1 gives the employees with Angestellter 0 and salaried 0 those with 1;
    // casual kFalse drops Gruber's kind 33.
    auto list = [&](int salaried, const CDaoValue& casual, int kind, const CDaoValue& shortTime) {
        return Rows("VAbrechnung", {kMarch, salaried, casual, kind, shortTime}, columns);
    };
    // AutoAbrechnung is 0 here although the employee has it set, because the month already has a
    // record; the flag shows once that record is deleted below.
    const std::string huberRow = N(hA) + "|Huber|0|-1|";
    // No record in March yet: for an employment with key 5 the list key is -6.
    const std::string gruberRow = N(-(gE + 1)) + "|Gruber|0|0|";
    const std::string moserRow = N(mA) + "|Moser|0|0|";
    EXPECT_EQ(list(2, kTrue, 255, kFalse), (std::vector<std::string>{huberRow, gruberRow, moserRow}));
    EXPECT_EQ(list(2, kFalse, 255, kFalse), (std::vector<std::string>{huberRow, moserRow}));
    EXPECT_EQ(list(1, kTrue, 255, kFalse), (std::vector<std::string>{gruberRow, moserRow}));
    EXPECT_EQ(list(0, kTrue, 255, kFalse), (std::vector<std::string>{huberRow}));
    EXPECT_EQ(list(2, kTrue, 33, kFalse), (std::vector<std::string>{gruberRow}));
    EXPECT_EQ(list(2, kTrue, 255, kTrue), (std::vector<std::string>{moserRow}));

    // Without its record Huber's employment is a row marked for the automatic run.
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrechnungEx WHERE AbrechnungNr <> " + N(mA)));
    // Rows go from the dependent ones inward: partner rows, then the retro-calculation that names
    // hA, then hA itself. Moser's record and its partner row stay.
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Abrechnung WHERE AufrollungAbrechnungNr IS NOT NULL"));
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Abrechnung WHERE AbrechnungNr = " + N(hA))) << Messages();
    EXPECT_EQ(list(0, kTrue, 255, kFalse), (std::vector<std::string>{N(-(hE + 1)) + "|Huber|-1|0|"}));
}

// The retro-calculations of an employment in a month, and the casual
// workers with their engagements and records of the month.
TEST_F(MainDocQueriesTest, RetroCalculationsAndCasualWorkersOfTheMonth)
{
    // Huber is listed for kind 32 and Gruber for the AnzeigenInFallweiseVerwaltung flag alone,
    // without an employment. Fest has neither, and Weg is of kind 32 but marked ausgereiht, so
    // both stay out.
    const LONG huber = Employee("1", "Huber", {{"Angestellter", "0"}, {"Dienstverh", "32"}});
    Employee("2", "Gruber", {{"AnzeigenInFallweiseVerwaltung", "J"}, {"Angestellter", "0"}});
    Employee("3", "Fest", {{"Angestellter", "0"}});
    Employee("4", "Weg", {{"Dienstverh", "32"}, {"ausgereiht", "J"}});
    const LONG e1 = Employment(huber, "02.03.2026", {{"Entgeltanspruch", "02.03.2026"}});
    const LONG e2 = Employment(huber, "09.03.2026", {{"Entgeltanspruch", "09.03.2026"}});
    const LONG a1 = Payroll(e1, "01.03.2026");
    const LONG r2 = Payroll(e1, "01.01.2026", {{"AufrollungAbrechnungNr", N(a1)}, {"AufrollungMonat", "01.03.2026"}});
    const LONG r1 = Payroll(e1, "01.02.2026", {{"AufrollungAbrechnungNr", N(a1)}, {"AufrollungMonat", "01.03.2026"}});
    Payroll(e2, "01.02.2026", {{"AufrollungAbrechnungNr", N(a1)}, {"AufrollungMonat", "01.03.2026"}});

    // The retro-calculation of e2 names the same record a1 but is missing here, since the query
    // selects by employment. January comes before February.
    EXPECT_EQ(Rows("VAufrollung", {kMarch, e1}, {"AbrechnungNr", "Monat"}),
              (std::vector<std::string>{N(r2) + "|2026-01-01|", N(r1) + "|2026-02-01|"}));
    EXPECT_EQ(Rows("VAufrollungMBGMStatus", {kMarch, e1}, {"Monat", "MBGMMeldungNr"}),
              (std::vector<std::string>{"2026-01-01||", "2026-02-01||"}));

    const std::vector<std::string> columns = {"Nachname", "EinAustritte", "Abrechnungen"};
    // Huber has two engagements in March and one record, since the retro-calculations of January
    // and February do not count. Gruber's counts are empty, not 0.
    EXPECT_EQ(Rows("VFallweise", {kMarch, 2, kFalse, kFalse}, columns),
              (std::vector<std::string>{"Huber|2|1|", "Gruber|||"}));
    EXPECT_EQ(Rows("VFallweise", {kMarch, 2, kTrue, kFalse}, columns), (std::vector<std::string>{"Huber|2|1|"}));
    // The last parameter keeps the workers with engagements still without a record: Huber has 2
    // against 1 here and drops out once the second record is inserted below.
    EXPECT_EQ(Rows("VFallweise", {kMarch, 2, kFalse, kTrue}, columns), (std::vector<std::string>{"Huber|2|1|"}));
    EXPECT_EQ(Rows("VFallweise", {kMarch, 0, kFalse, kFalse}, columns), (std::vector<std::string>{}));
    Payroll(e2, "01.03.2026");
    EXPECT_EQ(Rows("VFallweise", {kMarch, 2, kFalse, kTrue}, columns), (std::vector<std::string>{}));
    EXPECT_EQ(Rows("VFallweise", {CDaoValue("2026-04-01"), 2, kFalse, kFalse}, columns),
              (std::vector<std::string>{"Huber|||", "Gruber|||"}));
}

// The notifications of a month: the stored ones and the reminders the
// employees' data call for, each only while the employee is employed.
TEST_F(MainDocQueriesTest, NotificationsOfTheMonthWithTheReminders)
{
    // Huber turns 55 on 20.03.2026, inside the month, and the Stichtag falls on its first day; the
    // KSStichtag of April must give nothing yet.
    const LONG huber = Employee(
        "1", "Huber",
        {{"Stichtag", "01.03.2026"}, {"KSStichtag", "01.04.2026"}, {"Geburtsdatum", "20.03.1971"}, {"UBahnSt", "J"}});
    const LONG alt = Employee("2", "Alt", {{"Geburtsdatum", "10.02.1966"}, {"DB", "J"}});
    const LONG ohne = Employee("3", "Ohne", {{"Stichtag", "01.01.2026"}});
    Employment(huber, "01.01.2020");
    Employment(alt, "01.01.2020");
    Employment(ohne, "01.01.2020", {{"Austritt", "31.01.2026"}});
    // Expected below under key 1, which relies on this being the first row of the table; the next
    // one lies in April and must not be listed.
    InsertRecord(m_db, 237, {{"DienstnehmerNr", N(alt)}, {"Datum", "10.03.2026"}, {"Nachricht", "Gespräch"}});
    InsertRecord(m_db, 237, {{"DienstnehmerNr", N(alt)}, {"Datum", "10.04.2026"}, {"Nachricht", "später"}});

    const std::vector<std::string> columns = {"NachrichtNr", "Datum", "Nachricht"};
    const std::vector<CDaoValue> march = {kMarch, kTrue, 0, CDaoValue("2025-12-01"), CDaoValue("2026-05-01")};
    // A reminder's key is an offset for its kind plus the employee's key, so one employee can have
    // several: key 1 gives 30001 and 90001. Rows come by date, stored notifications and reminders
    // mixed.
    EXPECT_EQ(Rows("VNachricht", march, columns),
              (std::vector<std::string>{
                  N(30000 + huber) + "|2026-03-01|Urlaubsstichtag aktualisieren !|",
                  N(180000 + alt) + "|2026-03-01|Kein DB zum FLAF und DZ über 60 Jahre!|",
                  "1|2026-03-10|Gespräch|",
                  N(90000 + huber) + "|2026-03-20|Keine U-Bahnsteuer-Pflicht über 55 Jahre!|",
              }));
    std::vector<CDaoValue> withoutOption = march;
    withoutOption[1] = kFalse;
    EXPECT_EQ(Rows("VNachricht", withoutOption, {"NachrichtNr"}).size(), 3u);
    std::vector<CDaoValue> forAlt = march;
    forAlt[2] = alt;
    EXPECT_EQ(Rows("VAbrNachricht", forAlt, columns),
              (std::vector<std::string>{N(180000 + alt) + "|2026-03-01|Kein DB zum FLAF und DZ über 60 Jahre!|",
                                        "1|2026-03-10|Gespräch|"}));
}

// The employee lists of the administration and the garnishments, and the
// status of the rows of the severance-fund correction.
TEST_F(MainDocQueriesTest, EmployeeListsAndTheCorrectionStatus)
{
    // March still lists Gruber, whose exit is the last day of the month, but not Weg, whose exit
    // was on 28.02.2026.
    const LONG huber = Employee("1", "Huber", {{"Angestellter", "1"}});
    const LONG gruber = Employee("2", "Gruber", {{"Angestellter", "0"}});
    const LONG weg = Employee("3", "Weg");
    Employment(huber, "01.01.2020");
    Employment(gruber, "01.01.2020", {{"Austritt", "31.03.2026"}});
    Employment(weg, "01.01.2020", {{"Austritt", "28.02.2026"}});
    // Exactly four values: DienstnehmerNr is appended as the fifth, and huberClosed replaces it by
    // index 4. A value added here would shift that index.
    const TRecordValues garnishment = {
        {"Datum", "01.01.2026"}, {"Rang", "1"}, {"Betrag", "1000,00"}, {"GlaeubigerName", "Bank"}};
    TRecordValues open = garnishment;
    open.push_back({"DienstnehmerNr", N(gruber)});
    InsertRecord(m_db, 275, open);
    TRecordValues closed = open;
    closed.push_back({"Inaktiv", "J"});
    InsertRecord(m_db, 275, closed);
    TRecordValues huberClosed = closed;
    huberClosed[4] = {"DienstnehmerNr", N(huber)};
    InsertRecord(m_db, 275, huberClosed);

    EXPECT_EQ(Rows("VVerwaltung", {kMarch, 2, 255}, {"Nachname"}), (std::vector<std::string>{"Huber|", "Gruber|"}));
    EXPECT_EQ(Rows("VVerwaltung", {kMarch, 1, 255}, {"Nachname"}), (std::vector<std::string>{"Gruber|"}));
    // Anzahl counts the inactive garnishments too: Gruber has 2 with 1 open, Huber one closed,
    // whose count of open ones is empty rather than 0.
    EXPECT_EQ(Rows("VPfaendung", {kMarch, 2, 255}, {"Nachname", "Anzahl", "AnzahlOffen"}),
              (std::vector<std::string>{"Gruber|2|1|", "Huber|1||"}));

    // One open row of the correction (listed by its payroll record), and run-1 rows by casual bit and retro-calculation.
    const LONG e = Employment(huber, "01.01.2025");
    // Run-1 rows show the payroll record as it is now (here liable), not the copy.
    const LONG casual = Payroll(e, "01.01.2026", {{"Dienstverh", "32"}, {"MVPflichtig", "J"}});
    // The status follows the payroll record: kind 32 gives "Korr." and kind 0 "n. fallw.!", while
    // the next record, also of kind 0, gives "Aufr.!" for its AufrollungMonat.
    const LONG regular = Payroll(e, "01.02.2026", {{"Dienstverh", "0"}, {"MVPflichtig", "J"}});
    const LONG retro =
        Payroll(e, "01.03.2026", {{"Dienstverh", "0"}, {"AufrollungMonat", "01.04.2026"}, {"MVPflichtig", "J"}});
    // Gets both a run-1 row and an open row of the correction, yet is expected once, as open.
    // Without MVPflichtig its liability reads "Nein".
    const LONG inList = Payroll(e, "01.04.2026", {{"Dienstverh", "32"}});
    for (LONG a : {casual, regular, retro, inList})
        InsertRecord(m_db, 331,
                     {{"ListeNr", N(a)},
                      {"Lauf", "1"},
                      {"AbrechnungNr", N(a)},
                      {"DienstnehmerNr", N(huber)},
                      {"Monat", "01.01.2026"},
                      {"MVPflichtig", "N"}});
    // ListeNr 7 must not show up: the open row is listed under its payroll record's key, the run-1
    // rows under the negative of theirs.
    InsertRecord(
        m_db, 335,
        {{"ListeNr", "7"}, {"AbrechnungNr", N(inList)}, {"DienstnehmerNr", N(huber)}, {"Monat", "01.04.2026"}});
    EXPECT_EQ(Rows("VBVKorrektur", {}, {"ListeNr", "Status", "BVPflichtig", "Betrieb"}),
              (std::vector<std::string>{N(inList) + "|Offen|Nein|Hotel|", N(-regular) + "|n. fallw.!|Ja|Hotel|",
                                        N(-casual) + "|Korr.|Ja|Hotel|", N(-retro) + "|Aufr.!|Ja|Hotel|"}));
}

// The accounts still to convert to SEPA: those with a bank code and no BIC,
// of every source, each source's rows apart by their list number.
TEST_F(MainDocQueriesTest, TheSepaConversionListsTheAccountsWithABankCodeAndNoBic)
{
    // Gruber has the same bank code but also a BIC, so only Huber may be listed.
    const LONG huber = Employee("1", "Huber", {{"BLZ", "20111"}, {"KontoNr", "123"}, {"UeberweisungsTyp", "0"}});
    Employee("2", "Gruber", {{"BLZ", "20111"}, {"KontoNr", "456"}, {"SEPABIC", "GIBAATWWXXX"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET FABezeichnung = 'Finanzamt Innsbruck', FABLZ = '01000', "
                                "FAKontoNr = '5504081'"));
    // An employee's row has the negated key as list number, the tax office's a large positive one,
    // so the two cannot meet.
    EXPECT_EQ(Rows("VSEPAUmstellung", {}, {"ListeNr", "Typ", "PK", "Name", "BLZ", "KontoNr"}),
              (std::vector<std::string>{N(-huber) + "|DN|" + N(huber) + "|Huber, Eva (15.05.1985)|20111|123|",
                                        "1073741824|FA|1|Finanzamt Innsbruck|01000|5504081|"}));
}

// The records of the severance-fund correction: an employment from
// 10.06.2016 on within twelve months (to the day) after the employee's
// latest earlier exit, with no contribution.
TEST_F(MainDocQueriesTest, TheCorrectionFindsReentriesWithinTwelveMonths)
{
    // The two dates belong to two employments of one employee, and mv is the contribution on the
    // later one's record. From 10.06.2015 to 10.06.2016 is twelve months to the day and counts;
    // from 09.06.2015 it is a day too long. An entry on 09.06.2016 misses the start date by a day,
    // and a contribution of 12,50 rules out an otherwise matching pair.
    struct Case {
        const char* earlierExit;
        const char* entry;
        const char* mv;
        bool affected;
    };
    // clang-format off
    const Case cases[] = {
        {"10.06.2015", "10.06.2016", "0",      true},
        {"09.06.2015", "10.06.2016", "0",      false},
        {"09.06.2016", "09.06.2016", "0",      false},
        {"31.03.2025", "01.04.2026", "0",      false},
        {"01.04.2025", "01.04.2026", "0",      true},
        {"01.04.2025", "01.04.2026", "12,50",  false},
    };
    // clang-format on
    std::vector<std::string> expected;
    int nr = 1;
    for (const Case& c : cases) {
        // A new employee per case keeps the exit of one case from counting as the earlier exit of
        // another.
        const LONG dn = Employee(N(nr++), "Huber");
        Employment(dn, "01.01.2010", {{"Austritt", c.earlierExit}});
        // The record's month is the entry date itself, not the first of the month, which is why
        // the earliest month below is 2016-06-10.
        const LONG later = Payroll(Employment(dn, c.entry), c.entry, {{"MV", c.mv}});
        if (c.affected)
            expected.push_back(N(later) + "|" + N(later) + "|");
    }
    const std::vector<std::string> affected = Rows("VBVKorrekturBetroffeneAbr", {}, {"ListeNr", "AbrechnungNr"});
    EXPECT_EQ(affected, expected);
    const std::vector<std::string> first = Rows("VBVKorrekturMinMonat", {}, {"MinMonat"});
    EXPECT_EQ(first, (std::vector<std::string>{"2016-06-10|"}));
    EXPECT_EQ(Rows("VBVKorrekturCountReadOnly", {}, {"Anzahl"}), (std::vector<std::string>{"0|"}));
}

// The registrations of casual workers in February 2026: the runs of the
// month with an exit (not January's, not the open run, not those of a
// regular employee), one row a run from 2019 and for the minimum data from
// 2017, one month group a worker before; the BV correction's switch keeps
// only a worker with a correction of the month; the cancellations of the
// month one row each, their range as entry and exit.
TEST_F(MainDocQueriesTest, TheCasualRegistrationsSelectTheRunsOfTheMonth)
{
    const LONG worker = Employee("1", "Huber", {{"Dienstverh", "32"}});
    const LONG regular = Employee("2", "Berger");
    Employment(worker, "20.01.2026", {{"Austritt", "21.01.2026"}});
    // Inserted out of date order, runs[0] being the latest, so that the expected order by entry
    // differs from the order of insertion.
    std::vector<LONG> runs;
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"23.02.2026", "24.02.2026"}, {"02.02.2026", "03.02.2026"}, {"09.02.2026", "11.02.2026"}})
        runs.push_back(Employment(worker, in, {{"Austritt", out}}));
    Employment(worker, "26.02.2026");
    Employment(regular, "02.02.2026", {{"Austritt", "03.02.2026"}});
    // A cancellation names no employment; its days from StornoVon to StornoBis are read back as
    // Eintritt and Austritt.
    const LONG storno =
        InsertRecord(m_db, DBID_STORNOAVISOANABMELDUNG,
                     {{"DienstnehmerNr", N(worker)}, {"StornoVon", "16.02.2026"}, {"StornoBis", "17.02.2026"}});
    const CDaoValue february("2026-02-01");
    const std::vector<std::string> columns = {"ListeNr", "EinAustrittNr", "Eintritt", "Austritt", "Nachname"};
    const auto row = [&](LONG key, LONG run, const char* in, const char* out) {
        return N(key) + "|" + N(run) + "|" + in + "|" + out + "|Huber|";
    };
    const std::vector<std::string> perRun = {row(runs[1], runs[1], "2026-02-02", "2026-02-03"),
                                             row(runs[2], runs[2], "2026-02-09", "2026-02-11"),
                                             row(runs[0], runs[0], "2026-02-23", "2026-02-24")};
    // The same runs in the same order, but all three share the worker's key as list number, which
    // makes them one group.
    const std::vector<std::string> perMonth = {row(worker, runs[1], "2026-02-02", "2026-02-03"),
                                               row(worker, runs[2], "2026-02-09", "2026-02-11"),
                                               row(worker, runs[0], "2026-02-23", "2026-02-24")};
    EXPECT_EQ(Rows("VAnAbmeldungFallweise06", {february, kFalse}, columns), perRun);
    EXPECT_EQ(Rows("VMindestangabenAnAbmeldung", {february}, columns), perRun);
    EXPECT_EQ(Rows("VAnAbmeldung", {february, kFalse}, columns), perMonth);
    EXPECT_EQ(Rows("VAvisoAnAbmeldung", {february}, columns), perMonth);
    EXPECT_EQ(Rows("VStornoAvisoAnAbmeldung", {february}, {"ListeNr", "Eintritt", "Austritt", "DienstnehmerNr"}),
              std::vector<std::string>{N(storno) + "|2026-02-16|2026-02-17|" + N(worker) + "|"});
    // The columns the record and its frame read.
    EXPECT_EQ(Rows("VAnAbmeldungFallweise06", {february, kFalse}, {"BetriebOrt", "Geringf", "ExportAm"}).front(),
              "|0||");

    // With the switch on and no correction for the worker, all runs go; the row for February 2026
    // inserted next brings all three back.
    EXPECT_TRUE(Rows("VAnAbmeldungFallweise06", {february, kTrue}, columns).empty());
    InsertRecord(m_db, kBVKorrektur, {{"DienstnehmerNr", N(worker)}, {"Monat", "01.02.2026"}});
    EXPECT_EQ(Rows("VAnAbmeldungFallweise06", {february, kTrue}, columns), perRun);
    EXPECT_EQ(Rows("VAnAbmeldung", {february, kTrue}, columns), perMonth);
}

}  // namespace
