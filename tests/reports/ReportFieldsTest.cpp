// The field road of the main view: the common fields of every report and
// export, the dispatch to the providers by data id, and the providers of
// the coin list and the cost-centre evaluation by wage type. Rows come from
// saved queries that the tests write over the registered query names.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "reports/DBReportExport.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/TypeHolder.h"
#include "reports/sv/Lohnzettel.h"
#include "tests/reports/MainViewFixture.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace {

constexpr WORD kRowsQuery = 65303;  // VDienstnehmerIBANUmstellung: no provider, no columns of its own
constexpr WORD kCoinList = 65472;   // VMuenzListe
constexpr WORD kCostCentreByWageType = 65311;
constexpr WORD kFieldsCostCentreList = 65238;

// A clock that gives the times it holds, the last one again and again, and
// counts the milliseconds it was asked to wait.
class CFixedClock : public CReportClock {
public:
    explicit CFixedClock(std::vector<CDateTime> times) : m_times(std::move(times)) {}
    CDateTime Now() override { return m_times[std::min(m_next++, m_times.size() - 1)]; }
    void Wait(DWORD nMilliseconds) override { m_waited += nMilliseconds; }
    DWORD Waited() const { return m_waited; }

private:
    std::vector<CDateTime> m_times;
    size_t m_next = 0;
    DWORD m_waited = 0;
};

class ReportFieldsTest : public MainViewTest {
protected:
    // The answer of the view for a field of the data's current row, as its
    // display text; "-" when the view leaves the field to the data.
    std::string Field(CDBData& data, const char* name)
    {
        REPORTFIELDREQUEST request;
        request.pData = &data;
        request.pszFieldName = name;
        request.pszFullFieldName = name;
        if (!View().GetCommonFieldValue(&request))
            return "-";
        return request.GetValue() ? request.GetValue()->GetDisplayText() : "<none>";
    }

    // The rows of a saved query written here over the registered name.
    std::unique_ptr<CDBData> Rows(WORD nId, const char* name, const std::string& sql)
    {
        Db().DropQueryDef(name);
        // The wage slip binds more columns than the rows here give.
        const std::string text = nId == DBID_VLOHNZETTELGESAMT ? WithRegisteredColumns(nId, sql) : sql;
        EXPECT_TRUE(Db().CreateQueryDef(name, text.c_str())) << Messages();
        auto rows = std::make_unique<CDBData>(nId, &Db());
        EXPECT_TRUE(rows->Open() && rows->MoveFirst()) << Messages();
        return rows;
    }

    // The company's row as stored: the live record read again, and the cache.
    void LoadCompany()
    {
        if (CDBData* firma = FindDBData(DBID_FIRMA)) {
            firma->Requery();
            firma->MoveFirst();
        }
        App().LoadCompanyCache();
    }

    void SetOption(const std::string& column, bool on)
    {
        Sql("UPDATE Optionen SET " + column + " = " + (on ? "-1" : "0"));
        App().LoadOptions();
    }
};

TEST_F(ReportFieldsTest, ReferenceNumbersCountPerKindAndStartAgainAtOneMillion)
{
    CFixedClock clock({CDateTime(2026, 12, 15, 10, 11, 12, 345)});
    View().SetReportClock(&clock);
    View().GetReferenceCounters() = {};
    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung", "SELECT 1 AS Nr FROM Firma");

    // clang-format off
    const struct {
        const char* field;
        LONG svBefore;
        const char* expected;
    } cases[] = {
        {"ReferenzNummerSV", -1,     "1S65303,20261215,101112,000001"},
        {"ReferenzNummerFA", -1,     "1F65303,20261215,101112,000001"},
        {"ReferenzNummerSV", -1,     "1S65303,20261215,101112,000002"},
        {"ReferenzNummerSV", 999998, "1S65303,20261215,101112,999999"},
        {"ReferenzNummerSV", -1,     "1S65303,20261215,101112,000001"},
        {"ReferenzNummerFA", -1,     "1F65303,20261215,101112,000002"},
    };
    // clang-format on
    for (const auto& c : cases) {
        if (c.svBefore >= 0)
            View().GetReferenceCounters().nSV = c.svBefore;
        EXPECT_EQ(Field(*rows, c.field), c.expected);
    }
    View().SetReportClock(nullptr);
}

TEST_F(ReportFieldsTest, CommonFieldsOfTheCompanyThePeriodAndTheRow)
{
    Sql("UPDATE Firma SET DVRNr = '12 34', ExportSteuerberater = 0");
    LoadCompany();
    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung",
                     "SELECT 1 AS Nr, 'Huber' AS Nachname, 'Anna' AS Vorname, 'Dr.' AS TitelVorne, "
                     "'MSc' AS TitelHinten, 7 AS ListeNr, 12 AS DienstnehmerNr FROM Firma "
                     "UNION ALL SELECT 2, 'Huber', '', '', 'MSc', 8, NULL FROM Firma ORDER BY 1");
    const std::map<std::string, std::string> first = {
        {"Firma", "Musterfirma"},
        {"Monat", "März 2026"},
        {"MonatKurz", "Mär. 2026"},
        {"Jahr", "2026"},
        {"DVRNr", "0001234"},
        {"FilterReportText", ""},
        {"Name", "Huber Anna"},
        {"Titel", "Dr. MSc"},
        {"ListeNr,DienstnehmerNr", "7,12"},
        {"ExportProjekt", "DM"},
        {"SWIDNr", "zirbo Version 3.70.01 / 16.01.2026, , "},
        {"ReqdExctnDtBegin", ""},
        {"OptSALAHeader", ""},
        {"Nr", "-"},
        {"KundenReferenz", "-"},
    };
    for (const auto& [field, expected] : first)
        EXPECT_EQ(Field(*rows, field.c_str()), expected) << field;

    // No blank without a first name or a title before the name; an empty
    // key prints as its marker.
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Field(*rows, "Name"), "Huber");
    EXPECT_EQ(Field(*rows, "Titel"), "MSc");
    EXPECT_EQ(Field(*rows, "ListeNr,DienstnehmerNr"), "8,1246576928");

    SetOption("ExportBankRulebook90", true);
    SetOption("ExportSVTest", true);
    EXPECT_EQ(Field(*rows, "ReqdExctnDtBegin"), "<Dt>");
    EXPECT_EQ(Field(*rows, "ReqdExctnDtEnd"), "</Dt>");
    EXPECT_EQ(Field(*rows, "ExportProjekt"), "TM");
}

// The sender of the social-insurance and tax data files: the tax adviser
// when the company says so and the row names one, else the company.
TEST_F(ReportFieldsTest, TheSenderBlockIsTheAdvisersOnlyWhenTheCompanySaysSoAndTheRowNamesOne)
{
    Sql("UPDATE Firma SET DVRNr = '12 34'");
    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung",
                     "SELECT 1 AS Nr, 'Kanzlei Berger' AS BeraterBezeichnung, 'Ring 1' AS BeraterStrasse, "
                     "'0987654' AS BeraterDVRNr, 'Gasse 2' AS FirmaStrasse FROM Firma "
                     "UNION ALL SELECT 2, '', 'Ring 1', '0987654', 'Gasse 2' FROM Firma ORDER BY 1");
    // clang-format off
    const struct {
        bool flag;
        int row;
        const char* name;
        const char* street;
        const char* dvr;
    } cases[] = {
        {false, 1, "Musterfirma",    "Gasse 2", "12 34"},
        {true,  1, "Kanzlei Berger", "Ring 1",  "0987654"},
        {true,  2, "Musterfirma",    "Gasse 2", "12 34"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Sql(std::string("UPDATE Firma SET ExportSteuerberater = ") + (c.flag ? "-1" : "0"));
        LoadCompany();
        ASSERT_TRUE(rows->MoveFirst());
        if (c.row == 2) {
            ASSERT_TRUE(rows->MoveNext());
        }
        EXPECT_EQ(Field(*rows, "Hersteller"), c.name) << c.flag << c.row;
        EXPECT_EQ(Field(*rows, "HerstellerStrasse"), c.street) << c.flag << c.row;
        EXPECT_EQ(Field(*rows, "HerstellerDVRNr"), c.dvr) << c.flag << c.row;
    }
    // A name of the block's form that it does not know is nobody's field.
    EXPECT_EQ(Field(*rows, "HerstellerLand"), "-");
}

// Two customer references asked within one hundredth of a second in one
// run differ: the second waits and takes the time again.
TEST_F(ReportFieldsTest, CustomerReferencesOfOneRunDiffer)
{
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('100', 'Werkstatt', 0)");
    Sql("UPDATE Optionen SET Preview = -1");
    SetOption("ExportBankSEPATimestamp", true);
    CBool withRetired(0);
    CType* params[] = {&withRetired};
    ASSERT_TRUE(View().RunReport(kFieldsCostCentreList, ID_KOSTENSTELLEN, 1, params, nullptr, FALSE, 0, 0, 0, FALSE))
        << Messages();
    ASSERT_TRUE(View().GetCurrentReport());

    CFixedClock clock({CDateTime(2026, 12, 15, 10, 11, 12, 345), CDateTime(2026, 12, 15, 10, 11, 12, 349),
                       CDateTime(2026, 12, 15, 10, 11, 12, 361)});
    View().SetReportClock(&clock);
    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung", "SELECT 1 AS Nr FROM Firma");
    EXPECT_EQ(Field(*rows, "KundenReferenz"), "261215-10111234");
    EXPECT_EQ(clock.Waited(), 0u);
    EXPECT_EQ(Field(*rows, "KundenReferenz"), "261215-10111236");
    EXPECT_EQ(clock.Waited(), 11u);
    View().SetReportClock(nullptr);
}

TEST_F(ReportFieldsTest, TheCoinListCountsNotesAndCoinsAndSumsThemUntilTheReset)
{
    auto rows =
        Rows(kCoinList, "VMuenzListe",
             "SELECT R.*, 1 AS ListeNr, 'Werkstatt' AS Betrieb, 'Wien' AS Ort, 'Werkstatt' AS BetriebBezeichnung, "
             "NULL AS BetriebStrasse, NULL AS BetriebPLZ, 'Wien' AS BetriebOrt, 'Huber' AS Nachname, "
             "'Anna' AS Vorname FROM (SELECT 1 AS Nr, 123456 AS Betrag FROM Firma UNION ALL SELECT 2, -123456 "
             "FROM Firma UNION ALL SELECT 3, NULL FROM Firma) AS R ORDER BY R.Nr");
    REPORTFIELDREQUEST pass;
    pass.pData = rows.get();
    ASSERT_TRUE(View().GetReportFieldValue(&pass));  // the start of the report resets the totals

    const char* names[] = {"Anzahl500", "Anzahl200", "Anzahl100", "Anzahl50",  "Anzahl20",
                           "Anzahl10",  "Anzahl5",   "Anzahl2",   "Anzahl1",   "Anzahl05",
                           "Anzahl02",  "Anzahl01",  "Anzahl005", "Anzahl002", "Anzahl001"};
    const auto Counts = [&] {
        std::string counts;
        for (const char* name : names)
            counts += Field(*rows, name) + "|";
        return counts;
    };
    // 1.234,56 = 2 x 500, 200, 20, 10, 2 x 2, 0,50, 0,05, 0,01.
    EXPECT_EQ(Counts(), "2|1|||1|1||2||1|||1||1|");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Counts(), "-2|-1|||-1|-1||-2||-1|||-1||-1|");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Counts(), "|||||||||||||||");
    EXPECT_EQ(Field(*rows, "SummeAnzahl500"), "");  // 2 - 2
    EXPECT_EQ(Field(*rows, "Betrag"), "-");

    ASSERT_TRUE(rows->MoveFirst());
    Counts();
    EXPECT_EQ(Field(*rows, "SummeAnzahl2"), "2");
    ASSERT_TRUE(View().GetReportFieldValue(&pass));
    EXPECT_EQ(Field(*rows, "SummeAnzahl2"), "");
}

// One row per cost-centre share of a wage type of an employee in a month:
// the wage type's totals on the first row of each group, every row its
// share. A new run starts its first group afresh, also when it begins with
// the group the run before ended with.
TEST_F(ReportFieldsTest, CostCentreSharesShowTheTotalsOnTheFirstRowOfEachGroupInEveryRun)
{
    // The columns the layout prints beside the shares are empty here.
    auto rows =
        Rows(kCostCentreByWageType, "VKostenstellenNachLohnarten",
             "SELECT R.*, NULL AS KostenstelleNr, NULL AS MonatText, NULL AS Von, NULL AS Bis, "
             "NULL AS DienstnehmerNummer, NULL AS Nachname, NULL AS Vorname, NULL AS LohnartNummer, "
             "NULL AS Lohnart, NULL AS KostenstelleNummer, NULL AS Kostenstelle, NULL AS Satz FROM ("
             "SELECT 1 AS Nr, 3 AS MonatNr, 7 AS DienstnehmerNr, 9 AS LohnartNr, 150 AS Menge, "
             "300 AS SumLohnartMenge, 20002 AS SumLohnartBetrag, 10001 AS Betrag, 5000 AS AnteilSatz FROM Firma "
             "UNION ALL SELECT 2, 3, 7, 9, NULL, 300, 20002, 10001, 5000 FROM Firma "
             "UNION ALL SELECT 3, 3, 7, 10, 100, 100, 5000, 5000, 10000 FROM Firma "
             "UNION ALL SELECT 4, 3, 7, 10, 100, 100, 900000000000000000, 900000000000000000, 3333 FROM Firma"
             ") AS R ORDER BY R.Nr");
    REPORTFIELDREQUEST request;
    request.pData = rows.get();
    const auto Row = [&] {
        EXPECT_TRUE(View().GetReportFieldValue(&request));
        std::string text;
        for (const char* name : {"FirstSumLohnartMenge", "FirstSumLohnartBetrag", "AnteilMenge",
                                 "AnteilSumLohnartMenge", "AnteilBetrag", "AnteilSumLohnartBetrag"})
            text += Field(*rows, name) + "|";
        return text;
    };
    ASSERT_TRUE(View().PrepareReportData(&request));
    ASSERT_TRUE(rows->MoveFirst());
    EXPECT_EQ(Row(), "3,00|200,02|0,75|1,50|50,01|100,01|");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Row(), "0,00|0,00||1,50|50,01|100,01|");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Row(), "1,00|50,00|1,00|1,00|50,00|50,00|");
    ASSERT_TRUE(rows->MoveNext());
    // An overflow shows as the field's text, and the run goes on.
    EXPECT_EQ(Field(*rows, "AnteilBetrag"), "Überlauf bei Berechnung!");
    EXPECT_EQ(Field(*rows, "AnteilMenge"), "0,33");
    View().ReleaseReportData(&request);

    // The next run starts with the group the last one ended with.
    ASSERT_TRUE(View().PrepareReportData(&request));
    ASSERT_TRUE(rows->MoveFirst() && rows->MoveNext() && rows->MoveNext());
    EXPECT_EQ(Row(), "1,00|50,00|1,00|1,00|50,00|50,00|");
    View().ReleaseReportData(&request);
}

// The registry names each data id once: a second registration of an id is
// refused; a data id that no family names leaves every field to the data.
TEST_F(ReportFieldsTest, TheRegistryNamesEachDataIdOnce)
{
    CReportRegistry registry;
    RegisterReportFieldFamilies(registry);
    ASSERT_NE(registry.FindFieldProvider(65472), nullptr);
    EXPECT_THROW(RegisterMuenzListeFields(registry), std::logic_error);

    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung", "SELECT 1 AS Nr FROM Firma");
    CDBData unknown(DBID_KOSTENSTELLE, &Db());
    REPORTFIELDREQUEST request;
    request.pData = &unknown;
    EXPECT_TRUE(View().GetReportFieldValue(&request));
    request.pszFieldName = request.pszFullFieldName = "Bezeichnung";
    EXPECT_FALSE(View().GetCommonFieldValue(&request));
}

// The holders the providers print through: the display text of the held
// value, empty for an empty value or none.
TEST(ReportTypeHolderTest, HoldersPrintTheirValuesDisplayText)
{
    CTypeHolder holder;
    EXPECT_EQ(holder.FormatText(), "");
    static_cast<CDec&>(holder.CreateDec()).SetValue(-150);
    std::string text;
    EXPECT_EQ(holder.FormatInto(text), "-1,50");
    EXPECT_EQ(text, "-1,50");
    static_cast<CMoney&>(holder.CreateMoney()).SetValue(123456);
    EXPECT_EQ(holder.FormatText(), "1.234,56");
    holder.CreateMoney();
    EXPECT_EQ(holder.FormatText(), "");

    const CMoney amount(static_cast<LONGLONG>(-5));
    EXPECT_EQ(CFieldRef(&amount).FormatText(), "-0,05");
    EXPECT_EQ(CFieldRef().FormatText(), "");
}

// A run asks for thousands of texts: an answer stays as it was through the
// lookup after it (a caller may still read it), and only then is it filled
// again; a value of another kind is never filled with a text.
TEST(ReportFieldAnswersTest, AnAnswerOutlivesTheNextLookupAndIsFilledAgainAfterIt)
{
    REPORTFIELDREQUEST request;
    AnswerText(&request, std::string("Lohn/Gehalt 03/2026"));
    CType* first = request.GetValue();
    request.RetireValue();
    AnswerText(&request, "AT611904300234573201");
    CType* second = request.GetValue();
    EXPECT_NE(second, first);
    EXPECT_EQ(first->FormatDisplay(), "Lohn/Gehalt 03/2026");
    request.RetireValue();
    AnswerText(&request, std::string("Anna M\xc3\xbcller-Berger"));
    EXPECT_EQ(request.GetValue(), first);
    EXPECT_EQ(first->FormatDisplay(), "Anna M\xc3\xbcller-Berger");
    EXPECT_EQ(second->FormatDisplay(), "AT611904300234573201");

    // A provider that answers twice in one lookup leaves the last answer
    // alone.
    request.RetireValue();
    AnswerMoney(&request, 12345);
    CType* money = request.GetValue();
    AnswerText(&request, "GIBAATWW");
    EXPECT_EQ(first->FormatDisplay(), "Anna M\xc3\xbcller-Berger");
    request.RetireValue();
    request.RetireValue();
    AnswerText(&request, "");
    EXPECT_NE(request.GetValue(), money);
    EXPECT_EQ(request.GetValue()->FormatDisplay(), "");
}

// "V_" names show the previous row's value and leave the data on its row;
// the creation date of the data files is the clock's, or in test mode the
// user's test date when it parses.
TEST_F(ReportFieldsTest, PreviousRowFieldsAndTheCreationDate)
{
    auto rows = Rows(kRowsQuery, "VDienstnehmerIBANUmstellung",
                     "SELECT 1 AS Nr, 'Huber' AS Nachname, 'Anna' AS Vorname FROM Firma "
                     "UNION ALL SELECT 2, 'Berger', 'Max' FROM Firma ORDER BY 1");
    ASSERT_TRUE(rows->MoveNext());
    REPORTFIELDREQUEST previous;
    previous.pData = rows.get();
    previous.pszFieldName = "Name";
    previous.pszFullFieldName = "V_Name";
    previous.bPreviousRow = TRUE;
    ASSERT_TRUE(View().GetCommonFieldValue(&previous));
    EXPECT_EQ(previous.GetValue()->GetDisplayText(), "Huber Anna");
    EXPECT_EQ(Field(*rows, "Name"), "Berger Max");

    CFixedClock clock({CDateTime(2026, 12, 15, 10, 11, 12, 345)});
    View().SetReportClock(&clock);
    // clang-format off
    const struct {
        bool test;
        const char* stored;  // null: no value
        const char* expected;
    } cases[] = {
        {false, "01.02.2026", "15.12.2026"},
        {true,  nullptr,      "15.12.2026"},
        {true,  "01.02.2026", "01.02.2026"},
        {true,  "kein Datum", "15.12.2026"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SetOption("ExportSVTest", c.test);
        CRegistry::DeleteValue(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "TestExportErstellungsdatum");
        if (c.stored) {
            ASSERT_TRUE(CRegistry::SetValue(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "TestExportErstellungsdatum",
                                            RegValue::String(c.stored)));
        }
        EXPECT_EQ(Field(*rows, "ExportErstellungsdatum"), c.expected) << c.test << (c.stored ? c.stored : "-");
    }
    CRegistry::DeleteValue(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "TestExportErstellungsdatum");
    View().SetReportClock(nullptr);
}

// A run asks for the fields of every row by name and keeps what the road
// found for each: every name answers on every row as the road answers it
// (a previous-row name, a common field, a provider's field, a column of the
// data, a name nobody knows), also when a caller puts another name into
// the text it asked with before.
TEST_F(ReportFieldsTest, ARunAnswersEachNameAsTheRoadDoesOnEveryRow)
{
    Rows(kCoinList, "VMuenzListe",
         "SELECT R.Nr, R.Betrag, 1 AS ListeNr, 'Werkstatt' AS Betrieb, 'Wien' AS Ort, 'Werkstatt' AS "
         "BetriebBezeichnung, NULL AS BetriebStrasse, NULL AS BetriebPLZ, 'Wien' AS BetriebOrt, 'Huber' AS Nachname, "
         "R.Vorname AS Vorname FROM (SELECT 1 AS Nr, 123456 AS Betrag, 'Anna' AS Vorname FROM Firma UNION ALL "
         "SELECT 2, -20000, 'Max' FROM Firma) AS R ORDER BY R.Nr");
    CDBReportExport run(&View(), kCoinList, 0, &Db());
    CDBData* rows = run.GetMainData();
    ASSERT_TRUE(rows->Open() && rows->MoveFirst()) << Messages();
    ASSERT_TRUE(run.PrepareData());
    ASSERT_TRUE(run.ComputeFieldValue(TRUE));
    // clang-format off
    const struct {
        const char* name;
        const char* first;   // on the first row (a previous-row name reads the row itself)
        const char* second;  // on the second
    } cases[] = {
        {"V_Name",      "Huber Anna", "Huber Anna"},
        {"Name",        "Huber Anna", "Huber Max"},
        {"Anzahl500",   "2",          ""},
        {"Anzahl2",     "2",          ""},
        {"Anzahl10",    "1",          ""},
        {"Anzahl200",   "1",          "-1"},
        {"V_Anzahl500", "2",          "2"},
        {"Vorname",     "Anna",       "Max"},
        {"Nr",          "1",          "2"},
        {"V_A",         "",           ""},
        {"GibtEsNicht", "",           ""},
    };
    // clang-format on
    for (int row = 0; row < 2; ++row) {
        char reused[32] = {};
        for (const auto& c : cases) {
            const char* expected = row == 0 ? c.first : c.second;
            EXPECT_EQ(run.GetFieldValue(c.name, nullptr)->GetDisplayText(), expected) << c.name << " row " << row;
            std::snprintf(reused, sizeof reused, "%s", c.name);
            EXPECT_EQ(run.GetFieldValue(reused, nullptr)->GetDisplayText(), expected) << c.name << " row " << row;
        }
        ASSERT_TRUE(rows->MoveNext());
    }
}

// The combined wage slip asks the tax wage slip's fields first, then its
// own, then the workplace address, then the social-insurance wage slip;
// a name none of them knows is left to the data.
TEST_F(ReportFieldsTest, TheCombinedWageSlipChainsTheFieldsOfTheWageSlips)
{
    auto rows = Rows(65419, "VLohnzettelGesamt",
                     "SELECT 'Huber' AS Nachname, '2026-02-01' AS VonSV, NULL AS BisSV, 64 AS Dienstverh, 0 AS LStTyp, "
                     "0 AS Lehrling, 1 AS Angestellter, -1 AS Teilzeit, 1 AS Absetzbetrag, 100000 AS SummeSVGesamt, "
                     "20000 AS SummeSV_BruttoLStSZUnterJ6, 5000 AS SummeSV_BruttoLSt67_3_8, 50000 AS SummeLStGesamt, "
                     "10000 AS SummeLStFest, 700 AS SummeBMGLLSt15_2_2_15, 0 AS SummeBMGLLSt15_2_2_20, "
                     "12345 AS SummeBMGLLSt124bZ408, "
                     "'1234150385' AS SVNr, '1985-03-15' AS Geburtsdatum, 'Hauptstraße' AS Strasse, '3' AS Hausnummer, "
                     "'7' AS StockTuer, '2026-04-01' AS Eintritt, NULL AS Austritt, 0 AS Geringfuegig, "
                     "-1 AS SZAnspruch, '2026-04-01' AS Von, NULL AS Bis, 1000 AS SummeMVSV, '2025-06-01' AS MVVon, "
                     "NULL AS MVBis FROM Firma");
    AnswerLohnzettelSV(View().FieldContext(), nullptr);
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        // the tax wage slip
        {"Stellung", "3"},
        {"Vollzeit", "N"},
        {"Teilzeit", "J"},
        {"AVAB", "J"},
        {"AEAB", "N"},
        {"TeilzeitExp", "J"},
        {"SV", "750,00"},
        {"LSt", "400,00"},
        {"ExpSummeSBKFZ15", "J"},
        {"ExpSummeSBKFZ20", ""},
        {"ExpSummeBMGLLSt124bZ408_447", "123,45"},
        {"ExpSummeBMGLLSt124bZ408_408", "0,00"},
        {"ArtLohnzettel", "01"},
        {"SVNrExp", "1234"},
        {"GeburtsdatumExp6", "150385"},
        {"StrasseExp", "Hauptstraße 3/7"},
        // its own
        {"VonMonatSV", "02"},
        {"BisMonatSV", "<none>"},
        {"Frei", "J"},
        // the workplace address
        {"MonatVon", "04"},
        {"MonatBis", "12"},
        {"Beitragsjahr", "2026"},
        // the social-insurance wage slip
        {"Nr", "1"},
        {"Nr", "2"},
        {"ArbeiterAngestellter", "5"},
        {"SZKennzeichen", "J"},
        {"Verarbeitung", "BG"},
        {"VonMonat00", "04"},
        {"BisMonat00", "00"},
        {"BisMonat", ""},
        {"MVVonMonatExport", "01"},
        {"MVBisMonatExport", "12"},
        {"FallweiseRep", "N"},
        // the data
        {"Nachname", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Field(*rows, c.field), c.value) << c.field;

    auto ended = Rows(65419, "VLohnzettelGesamt",
                      "SELECT 1000 AS SummeMVSV, '2026-05-01' AS MVVon, '2026-02-01' AS MVBis, -1 AS Geringfuegig, "
                      "0 AS Angestellter FROM Firma");
    for (const auto& c : {std::pair<const char*, const char*>{"MVVonMonatExport", "00"},
                          {"MVVonMonat", ""},
                          {"ArbeiterAngestellter", "7"}})
        EXPECT_EQ(Field(*ended, c.first), c.second) << c.first;
}

// The sickness voucher itself (65487) shows a dentist's voucher's quarter
// and the date only when the options ask for them; the confirmation form
// (65486) and a voucher of another type always show the quarter, and the
// form leaves the date to the data.
TEST_F(ReportFieldsTest, TheSicknessVoucherShowsQuarterAndDateByTheOptions)
{
    const std::string sql = "SELECT 1 AS Typ, '2026-05-01' AS Quartal FROM Firma "
                            "UNION ALL SELECT 0, '2026-05-01' FROM Firma";
    auto voucher = Rows(65487, "VKrankenschein", sql);
    auto form = Rows(65486, "VKrankenscheinBest", sql);
    struct Case {
        const char* options;
        const char* field;
        const char* onVoucher;
        const char* onForm;
        const char* onOtherType;
    };
    // clang-format off
    const Case cases[] = {
        {"0",  "Quartal",     "",       "2",  "2"},
        {"0",  "QuartalJahr", "",       "26", "26"},
        {"0",  "Datum",       "<none>", "-",  "<none>"},
        {"-1", "Quartal",     "2",      "2",  "2"},
        {"-1", "QuartalJahr", "26",     "26", "26"},
        {"-1", "Datum",       "-",      "-",  "-"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Sql(std::string("UPDATE Optionen SET PrintQuarter = ") + c.options + ", PrintDatum = " + c.options);
        App().LoadOptions();
        ASSERT_TRUE(voucher->MoveFirst() && form->MoveFirst());
        EXPECT_EQ(Field(*voucher, c.field), c.onVoucher) << c.field << " " << c.options;
        EXPECT_EQ(Field(*form, c.field), c.onForm) << c.field << " " << c.options;
        ASSERT_TRUE(voucher->MoveNext());
        EXPECT_EQ(Field(*voucher, c.field), c.onOtherType) << c.field << " " << c.options;
    }
}

// The employee sheet's bank lines: a foreign account shows IBAN and BIC as
// entered, a SEPA account its SEPA pair; the payout account needs its BIC
// (SEPA) or its bank code (domestic), else it prints empty.
TEST_F(ReportFieldsTest, TheEmployeeSheetShowsTheAccountsByTransferKind)
{
    struct Case {
        const char* columns;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {"2 AS UeberweisungsTyp, 'DE89370400440532013000' AS IBAN, 'COBADEFFXXX' AS SwiftCode, "
         "'AT611904300234573201' AS SEPAIBAN, 'BKAUATWW' AS SEPABIC",
         "IBANText", "DE89370400440532013000"},
        {"2 AS UeberweisungsTyp, 'DE89370400440532013000' AS IBAN, 'COBADEFFXXX' AS SwiftCode, "
         "'AT611904300234573201' AS SEPAIBAN, 'BKAUATWW' AS SEPABIC",
         "SwiftCodeText", "COBADEFFXXX"},
        {"1 AS UeberweisungsTyp, 'DE89370400440532013000' AS IBAN, 'COBADEFFXXX' AS SwiftCode, "
         "'AT61 1904 3002 3457 3201' AS SEPAIBAN, 'BKAUATWW' AS SEPABIC",
         "IBANText", "AT61 1904 3002 3457 3201"},
        {"1 AS UeberweisungsTyp, NULL AS IBAN, NULL AS SwiftCode, NULL AS SEPAIBAN, 'BKAUATWW' AS SEPABIC",
         "SwiftCodeText", "BKAUATWW"},
        {"1 AS UeberweisungsTyp, 'AT483800000012345678' AS BankKontoSEPAIBAN, NULL AS BankKontoSEPABIC, "
         "'Raiffeisenbank' AS BankKontoBezeichnung",
         "AuszahlungAufText", ""},
        {"1 AS UeberweisungsTyp, 'AT483800000012345678' AS BankKontoSEPAIBAN, 'RZSTAT2G' AS BankKontoSEPABIC, "
         "'Raiffeisenbank' AS BankKontoBezeichnung",
         "AuszahlungAufText", "AT483800000012345678, RZSTAT2G, Raiffeisenbank"},
        {"0 AS UeberweisungsTyp, '12345678' AS BankKontoKontoNr, NULL AS BankKontoBLZ, "
         "'Raiffeisenbank' AS BankKontoBezeichnung",
         "AuszahlungAufText", ""},
        {"0 AS UeberweisungsTyp, '12345678' AS BankKontoKontoNr, '38000' AS BankKontoBLZ, "
         "'Raiffeisenbank' AS BankKontoBezeichnung",
         "AuszahlungAufText", "12345678, 38000, Raiffeisenbank"},
        {"0 AS Pendlerpauschale, 1 AS PendlerpauschaleAnteil", "Pendlerpauschale_Drittel", ""},
        {"NULL AS Staat", "Staat", ""},
        {"'Museumstraße' AS Strasse, '3' AS Hausnummer, '7' AS StockTuer", "StrasseExp", "Museumstraße 3/7"},
    };
    // The case's columns, every other column of the sheet's query empty.
    const auto Select = [](const std::string& columns) {
        std::string select = columns;
        const CDBTableDesc* desc = CTableRegistry::Find(65504);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const char* name = desc->pFields[i].pszName;
            if (name && columns.find(std::string(" AS ") + name + ",") == std::string::npos &&
                !columns.ends_with(std::string(" AS ") + name))
                select += std::string(", NULL AS ") + name;
        }
        return "SELECT " + select + " FROM Firma";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        auto rows = Rows(65504, "VDienstnehmer", Select(c.columns));
        EXPECT_EQ(Field(*rows, c.field), c.expected);
    }
}

}  // namespace
