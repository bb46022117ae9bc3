// The per-run contexts and the work tables of the reports: the payroll
// account and the municipal-tax declaration of a year that the automatic
// payroll wrote, the continuation sheets of the declaration, the cost-centre
// shares, the levy sums of a period, the lines of earlier contribution-basis
// messages sent again as cancellations, and the rows of the employer's
// transfer list.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableDesc.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/BetriebsAbgaben.h"
#include "platform/dao/DaoRecordset.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/ContributionList.h"
#include "reports/fields/MbgmData.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/UeberweisungslisteDG.h"
#include "reports/fields/VoucherTables.h"
#include "reports/fields/WorkTable.h"
#include "reports/sv/ReportedRuns.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "util/ProgressGuard.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <map>

namespace {

// The ids take two roles here: the first three open the data of a report whose run context is
// prepared and checked, while the last four name work tables that the tests fill, empty or read.
// They must match the ids in the table registry, since CDBData, InsertRow and EmptyWorkTable are
// handed nothing but the number.
constexpr WORD kLohnkonto = 65344;
constexpr WORD kLohnkontoBetrieb = 65324;
constexpr WORD kKommStErklaerung = 65369;
constexpr WORD kUeberweisungslisteDGTmp = 65388;
constexpr WORD kLohnjournalJahrTmp = 65337;
constexpr WORD kBuchungsbelegTmp = 65532;
constexpr WORD kBuchungsbelegTmp2 = 65531;

// Fixture for tests that prepare real payroll data, run one report step and compare its result
// with figures worked out independently. Records come from Record, which lets the automatic
// payroll write one genuine record and then clones it, so a clone differs only in the columns a
// test replaces. The only state kept here is the number of that first record, so the first call of
// Record in a test has an additional effect.
class ReportWorkTablesTest : public MainViewTest {
protected:
    // The run context that the view prepares for a run over the data id.
    CReportRunContext* Prepare(CDBData& data, REPORTFIELDREQUEST& request)
    {
        // The view receives nothing but the request, so the data must be attached before the call.
        // The request holds a pointer, therefore the caller's CDBData has to live until
        // ReleaseReportData has run.
        request.pData = &data;
        EXPECT_TRUE(View().PrepareReportData(&request)) << Messages();
        // A failed preparation is only recorded above, because an ASSERT cannot be used in a
        // function that returns a value. The pointer may therefore be null, and callers assert it
        // before they read from it.
        return GetRunContext(&request);
    }

    LONG Employee(LONG einAustrittNr)
    {
        // The employee's key is not the employment's key; tests hold the latter and need this
        // lookup for tables keyed by DienstnehmerNr. std::stol throws when the text does not start
        // with a number.
        return std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustrittNr)));
    }

    LONG Gemeinde(const std::string& name)
    {
        // Post code and province are the same for every municipality made here, so two of them
        // differ in key and name only, and calling twice with one name still gives two
        // municipalities.
        return InsertRecord(Db(), DBID_GEMEINDE,
                            {{"Bezeichnung", name},
                             {"PLZ", "6060"},
                             {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
    }

    // A payroll record of the month with a municipal-tax base: a copy of
    // the record the automatic payroll wrote for the employment in March
    // (its workplace municipality unless one is given).
    void Record(LONG einAustrittNr, const char* monat, LONG gemeinde, const char* basis)
    {
        // The first call runs the payroll and then also inserts a copy, so it leaves two records;
        // each later call adds one. The employment of that first call is the one all copies belong
        // to, since the template is not made again for another number.
        if (m_template.empty()) {
            SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
            ui.AnswerNextMessageBox(IDYES);
            // An employment is selected as the negative of its number plus one: number 5 goes in
            // as -6, and even number 0 would give a negative entry. The answer to the message box
            // has to be set before the run that asks.
            ASSERT_TRUE(AbrechnenAlle({-(einAustrittNr + 1)})) << Messages();
            m_template = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
        }
        // The replacements are pieces of SQL, not plain values: the month brings its own quotes,
        // the base is a bare number of cents ("100000" is 1.000,00).
        std::map<std::string, std::string> replaced = {{"Monat", std::string("'") + monat + "'"},
                                                       {"BMGLKommSt", basis}};
        if (gemeinde)
            replaced["GemeindeArbeitsstaetteNr"] = N(gemeinde);
        std::string columns, values;
        // Both lists grow in the same pass, so position n of the column list always meets position
        // n of the SELECT list. A column without replacement selects itself, which copies the
        // template's value; for Monat the list holds the quoted date instead.
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG))) {
            const std::string& name = column.strName;
            // Leaving out the automatic number makes the database assign a new one; copying it
            // would repeat the template's key.
            if (column.bAutoIncrement)
                continue;
            const auto it = replaced.find(name);
            columns += (columns.empty() ? "" : ", ") + name;
            values += (values.empty() ? "" : ", ") + (it != replaced.end() ? it->second : name);
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") SELECT " + values +
            " FROM Abrechnung WHERE AbrechnungNr = " + m_template);
    }
    // Number of the record the payroll wrote, as text ready for SQL; empty until the first call of
    // Record. Tests also use it to tell the template from its copies, so it must not go into a
    // statement before that call.
    std::string m_template;

    // A row of a table: the given values, and 0 in every other required column.
    void InsertRow(WORD table, const std::map<std::string, std::string>& values)
    {
        std::string columns, list;
        // The descriptor is dereferenced at once, so the table id has to be a registered one.
        const CDBTableDesc* desc = CTableRegistry::Find(table);
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*desc)) {
            const auto it = values.find(column.strName);
            // An automatic number is left out even when a value for it is given, and an optional
            // column without a value is not mentioned in the statement. The loop runs over the
            // table's columns, so a misspelt name in `values` is dropped without any error.
            if (column.bAutoIncrement || (it == values.end() && !column.bRequired))
                continue;
            columns += (columns.empty() ? "" : ", ") + column.strName;
            // Given values go in as SQL text, so strings and dates must carry their quotes and
            // "NULL" stands for no value.
            list += (list.empty() ? "" : ", ") + (it != values.end() ? it->second : std::string("0"));
        }
        Sql(std::string("INSERT INTO ") + desc->pszName + " (" + columns + ") VALUES (" + list + ")");
    }

    // The rows of a query, the columns separated by "|" and the rows by " ".
    std::string Rows(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        std::string text;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                const CDaoValue v = rs.GetFieldValue(i);
                // NULL becomes the word NULL, which keeps it apart from 0 and from an empty text
                // in the expected strings. Two rows of two columns give "1|2 3|NULL ", with a
                // blank after the last row too, so the expected strings end in one.
                text += (i ? "|" : "") + (v.IsNull() ? std::string("NULL") : v.AsText());
            }
            text += " ";
        }
        rs.Close();
        return text;
    }
};

// 3 % of a base in cents, half a cent up: the municipal tax of a month.
LONGLONG DreiProzentOf(LONGLONG basis)
{
    // Integer arithmetic for bases of zero and above: 245050 gives 735150, plus 50 is 735200,
    // divided by 100 is 7352, the half cent of 7351,5 rounded up.
    return (basis * 3 + 50) / 100;
}

// The payroll account and the municipal-tax declaration of 2026, computed
// from what the automatic payroll stored, month by month: every sum equals
// the sum of the stored records to the cent, and the municipal tax is 3 %
// of each month's base.
TEST_F(ReportWorkTablesTest, ThePayrollAccountAndTheMunicipalTaxOfAYearEqualTheStoredRecords)
{
    // All three employees get the same levy settings, since the test later demands a municipal tax
    // above zero for each of them and a DB above zero for every month.
    const TRecordValues liable = {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
    const LONG innsbruck = SeedEmployee("1", liable);
    const LONG hall = SeedEmployee("2", liable);
    const LONG spaet = SeedEmployee("3", liable);
    const LONG hallGemeinde = Gemeinde("Hall in Tirol");
    // Only this employee moves to the new municipality. The other two stay where they were seeded,
    // so the year's bases fall on exactly two municipalities.
    Sql("UPDATE Dienstnehmer SET GemeindeArbeitsstaetteNr = " + N(hallGemeinde) +
        " WHERE DienstnehmerNr = " + N(Employee(hall)));
    // Stored amounts are cents, so this is 2.450,50 and the next 1.875,33. Different salaries per
    // employee make a sum booked to the wrong person visible.
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(Employee(hall)));
    Sql("UPDATE AutoLohnart SET Betrag = 187533 WHERE DienstnehmerNr = " + N(Employee(spaet)));
    // Entry on 1 April leaves this employee without records for January to March, which tests
    // months without data in the account.
    Sql("UPDATE EinAustritt SET Eintritt = '2026-04-01' WHERE EinAustrittNr = " + N(spaet));
    // The company's municipal-tax seat comes first on the declaration.
    Sql("UPDATE Gemeinde SET GemeindeKommSt = -1 WHERE GemeindeNr = " + N(hallGemeinde));

    // Each month is a payroll run of its own with its own period and its own answered message box.
    // The late employee joins the selection only from April.
    for (int month = 1; month <= 12; ++month) {
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
        std::vector<LONG> selection = {-(innsbruck + 1), -(hall + 1)};
        if (month >= 4)
            selection.push_back(-(spaet + 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
    }
    // Two employees with 12 months and one with 9 make 33 records.
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "33");

    // The stored records, summed per employee and month by the test.
    const struct {
        // One table drives three things: the columns of the query, the sums by name and the member
        // of the node to compare with. A pair added here is therefore read and checked without
        // further changes.
        const char* column;
        CLohnkontoSums::Money CLohnkontoSums::*sums;
    } columns[] = {
        {"Brutto", &CLohnkontoSums::SummeBrutto},
        {"SVLfd", &CLohnkontoSums::SummeSVLfd},
        {"SVSZ", &CLohnkontoSums::SummeSVSZ},
        {"LStLfd", &CLohnkontoSums::SummeLStLfd},
        {"LStSZ", &CLohnkontoSums::SummeLStSZ},
        {"Netto", &CLohnkontoSums::SummeNetto},
        {"MV", &CLohnkontoSums::SummeMV},
        {"BMGLSVLfd", &CLohnkontoSums::SummeBMGLSVLfd},
        {"BMGLLStLfd", &CLohnkontoSums::SummeBMGLLStLfd},
        {"BMGLDB", &CLohnkontoSums::SummeBMGLDB},
        {"BMGLDZ", &CLohnkontoSums::SummeBMGLDZ},
        {"BMGLKommSt", &CLohnkontoSums::SummeBMGLKommSt},
        {"LStFest", &CLohnkontoSums::SummeLStFest},
        {"SonstAbzuege", &CLohnkontoSums::SummeSonstAbzuege},
        {"Centausgleich", &CLohnkontoSums::SummeCentausgleich},
        {"BMGLSVSZ", &CLohnkontoSums::SummeBMGLSVSZ},
        {"BMGLLStSZ", &CLohnkontoSums::SummeBMGLLStSZ},
        {"BMGLLStFest", &CLohnkontoSums::SummeBMGLLStFest},
        {"WF", &CLohnkontoSums::SummeWF},
    };
    // Keyed by employee and month, then by column name, in cents. The second map takes the
    // municipality from the payroll record itself and not from the employee.
    std::map<std::pair<LONG, int>, std::map<std::string, LONGLONG>> stored;
    std::map<LONG, std::map<int, LONGLONG>> kommStBasis;  // by municipality and month
    {
        // Three fixed fields come first, so entry i of `columns` is field i + 3 when the rows are
        // read. A further fixed field would shift that offset.
        std::string sql = "SELECT E.DienstnehmerNr, A.Monat, A.GemeindeArbeitsstaetteNr";
        for (const auto& c : columns)
            sql += std::string(", A.") + c.column;
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot,
                sql + " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LONG dn = static_cast<LONG>(rs.GetFieldValue(0).AsInt64());
            // The date text starts with the year, so two characters from position 5 are the month:
            // "2026-03-01" gives "03" and then 3.
            const int month = std::stoi(rs.GetFieldValue(1).AsText().substr(5, 2));
            // Access by [] creates the entry even when all amounts are NULL, so the presence of a
            // key means that a record exists, whatever its amounts.
            auto& sums = stored[{dn, month}];
            for (size_t i = 0; i < std::size(columns); ++i) {
                const CDaoValue v = rs.GetFieldValue(static_cast<int>(i) + 3);
                const LONGLONG amount = v.IsNull() ? 0 : v.AsInt64();
                sums[columns[i].column] += amount;
                // The conversion to std::string compares the characters; comparing the two char
                // pointers would compare addresses.
                if (std::string(columns[i].column) == "BMGLKommSt")
                    kommStBasis[static_cast<LONG>(rs.GetFieldValue(2).AsInt64())][month] += amount;
            }
        }
        rs.Close();
    }
    // As many keys as records: no employee has two records in one month, so every entry stands for
    // one record and counting keys counts employees.
    ASSERT_EQ(stored.size(), 33u);

    CDBData lohnkonto(kLohnkonto, &Db());
    REPORTFIELDREQUEST request;
    CReportRunContext* context = Prepare(lohnkonto, request);
    // Which part of the context is filled depends on the report: the accounts use pSums, the
    // declaration pRows, the wage slips pCounts.
    ASSERT_TRUE(context && context->pSums);
    int employees = 0;
    for (LONG ea : {innsbruck, hall, spaet}) {
        const LONG dn = Employee(ea);
        // The search comes first because GetLarge takes no key and returns the node that the
        // search found.
        ASSERT_TRUE(context->pSums->FindKeyLarge(dn)) << dn;
        const CLohnkontoSums& node = *context->pSums->GetLarge();
        ++employees;
        LONGLONG kommStJahr = 0;
        for (int month = 1; month <= 12; ++month) {
            const auto it = stored.find({dn, month});
            const bool has = it != stored.end();
            // A month without a record has to be marked as empty, not merely carry zeros; for the
            // late employee that concerns months 1 to 3.
            EXPECT_EQ(node.MonatMitDaten[month] != 0, has) << dn << "/" << month;
            for (const auto& c : columns)
                EXPECT_EQ((node.*c.sums)[month], has ? it->second.at(c.column) : 0)
                    << c.column << " " << dn << "/" << month;
            // The tax is rounded in each month and only then added up. Two months with a base of
            // 245050 give 7352 + 7352 = 14704, while 3 % of the joint base 490100 would be 14703.
            const LONGLONG kommSt = has ? DreiProzentOf(it->second.at("BMGLKommSt")) : 0;
            EXPECT_EQ(node.KommSt[month], kommSt) << dn << "/" << month;
            kommStJahr += kommSt;
            if (has) {
                // The comparisons above would also hold if both sides were zero, so a positive
                // gross amount shows that the payroll really stored something.
                EXPECT_GT(it->second.at("Brutto"), 0);
            }
        }
        // Element 0 of the tax array holds the year's sum; the months use 1 to 12.
        EXPECT_EQ(node.KommSt[0], kommStJahr) << dn;
        EXPECT_GT(kommStJahr, 0) << dn;
    }
    EXPECT_EQ(employees, 3);
    // Releasing ends the context and resets the pointer in the request, so nodes taken from it
    // must not be used afterwards.
    View().ReleaseReportData(&request);
    EXPECT_EQ(request.pContext, nullptr);

    // The account of the establishment: every employee of the month in it.
    CDBData betriebskonto(kLohnkontoBetrieb, &Db());
    REPORTFIELDREQUEST betriebRequest;
    context = Prepare(betriebskonto, betriebRequest);
    ASSERT_TRUE(context && context->pSums);
    const CLohnkontoSums* betrieb = context->pSums->FirstLarge();
    ASSERT_NE(betrieb, nullptr);
    // The account of the establishment consists of a single node, unlike the account above with
    // one node per employee.
    EXPECT_EQ(betrieb->pNext, nullptr);
    for (int month = 1; month <= 12; ++month) {
        LONGLONG brutto = 0;
        // This count is per month: 2 from January to March, 3 from April on, and the node has to
        // show the same head count.
        LONG employees = 0;
        for (const auto& [key, sums] : stored)
            if (key.second == month) {
                brutto += sums.at("Brutto");
                ++employees;
            }
        EXPECT_EQ(betrieb->SummeBrutto[month], brutto) << month;
        EXPECT_EQ(betrieb->MaxAnzDN[month], employees) << month;
        // Only a positive amount is demanded here; the test does not compute the levy itself.
        EXPECT_GT(betrieb->DB[month], 0) << month;
    }
    View().ReleaseReportData(&betriebRequest);

    // The declaration: one node per municipality with the year's base and
    // tax, on the first sheet.
    CDBData erklaerung(kKommStErklaerung, &Db());
    REPORTFIELDREQUEST kommStRequest;
    context = Prepare(erklaerung, kommStRequest);
    ASSERT_TRUE(context && context->pRows);
    const CReportRowList& list = *context->pRows;
    // Two municipalities fit on the first sheet, so there is no continuation sheet and, further
    // down, just one carried-over sum, which is the total.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.nFolgeblaetter, 0);
    EXPECT_TRUE(list.bAlleStandardSatz);
    LONGLONG basisGesamt = 0, steuerGesamt = 0;
    for (const CKommStGemeinde* node = list.First(); node; node = node->pNext) {
        LONGLONG basis = 0, steuer = 0;
        // The bases of all employees of a municipality are added before the month is rounded,
        // whereas the payroll account rounds per employee. Two bases of 17 cents give 1 + 1 = 2
        // cents there, but 34 cents give 1 cent here. A municipality without stored records would
        // make at() throw.
        for (const auto& [month, amount] : kommStBasis.at(node->nGemeindeNr)) {
            basis += amount;
            steuer += DreiProzentOf(amount);
        }
        EXPECT_EQ(node->nBasis, basis) << node->strBezeichnung;
        EXPECT_EQ(node->nSteuer, steuer) << node->strBezeichnung;
        // The rate is kept in hundredths of a percent: 300 is 3,00 %.
        EXPECT_EQ(node->nSatz, 300) << node->strBezeichnung;
        basisGesamt += basis;
        steuerGesamt += steuer;
    }
    EXPECT_EQ(list.First()->strBezeichnung, "Hall in Tirol");
    ASSERT_EQ(list.uebertragBasis.size(), 1u);
    EXPECT_EQ(list.uebertragBasis.back(), basisGesamt);
    EXPECT_EQ(list.uebertragSteuer.back(), steuerGesamt);
    View().ReleaseReportData(&kommStRequest);
}

// The first sheet takes 8 municipalities, every continuation sheet 21; the
// sums carried over to each sheet are those of the municipalities before.
TEST_F(ReportWorkTablesTest, TheDeclarationSpreadsTheMunicipalitiesOverContinuationSheets)
{
    // Records liable to the municipal tax: only such municipalities are declared.
    const LONG ea = SeedEmployee("1", {{"KommSt", "J"}});
    // `sheets` counts continuation sheets only, `carried` has one running total per sheet
    // including the first. With 30 municipalities of 1.000 euros the sheets take 8, 21 and 1,
    // which gives 8000, 29000 and 30000.
    const struct {
        int municipalities;
        LONG sheets;
        std::vector<LONGLONG> carried;  // in whole euros
    } cases[] = {
        {8, 0, {8000}},
        {9, 1, {8000, 9000}},
        {30, 2, {8000, 29000, 30000}},
    };
    // This call is needed before the loop because the statements there use m_template, which is
    // still empty now. The copy it leaves is deleted in the first pass.
    Record(ea, "2026-03-01", 0, "0");
    for (const auto& c : cases) {
        // The municipalities of the previous case stay in the table and only their records go. The
        // counts below therefore also show that a municipality without records is not declared.
        Sql("DELETE FROM Abrechnung WHERE AbrechnungNr <> " + m_template);
        // The template moves to another year so that it does not count in the declaration for
        // 2026. It still serves as the source, since Record replaces the month in every copy.
        Sql("UPDATE Abrechnung SET Monat = '2025-03-01' WHERE AbrechnungNr = " + m_template);
        for (int i = 1; i <= c.municipalities; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Gemeinde %02d", i);
            Record(ea, "2026-03-01", Gemeinde(name), "100000");
        }
        CDBData erklaerung(kKommStErklaerung, &Db());
        REPORTFIELDREQUEST request;
        CReportRunContext* context = Prepare(erklaerung, request);
        ASSERT_TRUE(context && context->pRows);
        EXPECT_EQ(context->pRows->GetCount(), c.municipalities);
        EXPECT_EQ(context->pRows->nFolgeblaetter, c.sheets) << c.municipalities;
        std::vector<LONGLONG> carried;
        // The expected sums are whole euros, while the list holds cents.
        for (LONGLONG cents : context->pRows->uebertragBasis)
            carried.push_back(cents / 100);
        EXPECT_EQ(carried, c.carried) << c.municipalities;
        // 3 % of 100000 cents is 3000 per municipality, so 30 municipalities owe 90000 in total,
        // the last carried-over value.
        EXPECT_EQ(context->pRows->uebertragSteuer.back(), c.municipalities * 3000LL) << c.municipalities;
        View().ReleaseReportData(&request);
    }
}

// A posting split over cost centres: each share rounds to the cent and the
// last of a group takes the difference to the exact amount; a posting with
// its own cost centre keeps its full amount, and so does one of a record
// without shares, whatever its month (a retro-calculation's record belongs
// to an earlier month); a posting of 0,00 is left out.
TEST_F(ReportWorkTablesTest, CostCentreSharesAddUpToTheExactAmountOfTheirPosting)
{
    const LONG ea = SeedEmployee("1");
    // The three calls leave four records, because the first one also creates the template. In
    // order of number these are the template, two copies in March and the copy in February, which
    // the MIN, MIN + 1 and MAX below rely on.
    Record(ea, "2026-03-01", 0, "0");
    Record(ea, "2026-03-01", 0, "0");
    Record(ea, "2026-02-01", 0, "0");
    const std::string first = Value("SELECT MIN(AbrechnungNr) FROM Abrechnung");
    const std::string second = Value("SELECT MIN(AbrechnungNr) + 1 FROM Abrechnung");
    const std::string february = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    std::vector<std::string> kst;
    for (const char* nr : {"1", "2", "3"})
        kst.push_back(N(InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", nr}, {"Bezeichnung", std::string("K") + nr}})));
    // The rate is in hundredths of a percent: "5000" is 50 %, "3333" is 33,33 %.
    const auto Share = [&](const std::string& record, const std::string& k, const char* satz) {
        Sql("INSERT INTO AbrKoStAnteil (AbrechnungNr, KostenstelleNr, AnteilSatz) VALUES (" + record + ", " + k + ", " +
            satz + ")");
    };
    // Cost centre and amount go into the statement as they are, so "NULL" means a posting without
    // its own cost centre, and amounts are cents.
    const auto Posting = [&](const std::string& record, const char* konto, const char* k, const char* soll) {
        Sql("INSERT INTO BuchungsbelegRoh (BetriebNr, AbrechnungNr, KontoNr, KostenstelleNr, Soll, BuchungsText) "
            "VALUES (1, " +
            record + ", " + konto + ", " + k + ", " + soll + ", 'x')");
    };
    Share(first, kst[0], "5000");
    Share(first, kst[1], "5000");
    // Three times 33,33 % is only 99,99 %. The exact amount for 100,00 is therefore 99,99, and
    // each centre gets 3333 with no cent left over to distribute.
    for (const std::string& k : kst)
        Share(second, k, "3333");
    // Half of 10001 is 5000,5, which rounds to 5001; the last share takes the remaining 5000, so
    // that both make 10001 again.
    Posting(first, "1", "NULL", "10001");         // 100,01 at 50 % and 50 %
    Posting(first, "2", kst[2].c_str(), "2000");  // its own cost centre
    Posting(second, "1", "NULL", "10000");        // 100,00 at three times 33,33 %
    Posting(february, "1", "NULL", "99900");      // a record of another month, without shares
    Posting(first, "3", "NULL", "0");
    // A leftover row of an earlier run. It is missing from the expected rows, which shows that the
    // table is emptied before it is filled.
    Sql("INSERT INTO KostenstellenbelegTmp (BetriebNr, KontoNr, KostenstelleNr, Soll) VALUES (1, 9, 9, 1)");

    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(ComputeCostCentreShares(&Db(), CDateTime(2026, 3, 1), TRUE)) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    // Ordered by ListeNr, the rows show the sequence in which they were written: the shares of the
    // first record, its posting with an own centre, the shares of the second record and last the
    // undivided one of February. Account 3 with its zero amount does not appear.
    EXPECT_EQ(Rows("SELECT KontoNr, KostenstelleNr, Soll FROM KostenstellenbelegTmp ORDER BY ListeNr"),
              "1|" + kst[0] + "|5001 1|" + kst[1] + "|5000 2|" + kst[2] + "|2000 1|" + kst[0] + "|3333 1|" + kst[1] +
                  "|3333 1|" + kst[2] + "|3333 1|NULL|99900 ");
}

// No payroll record exists for 2025 here, so nothing is written. The row inserted first stands for
// the result of an earlier run: it has to disappear although there is nothing to replace it, and a
// period without data has to count as success and not as an error.
TEST_F(ReportWorkTablesTest, AnEmptyLevyPeriodLeavesAnEmptyTableAndSucceeds)
{
    Sql("INSERT INTO LohnjournalJahrTmp (BetriebNr, EinAustrittNr, DB) VALUES (1, 1, 100)");
    ASSERT_TRUE(Db().BeginTrans());
    EXPECT_TRUE(ComputeLevySumsForPeriod(&Db(), &App(), CDateTime(2025, 1, 1), CDateTime(2025, 12, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "0");
}

// A work table is emptied by its registered id only: a query, a second
// descriptor over a table or an unknown id runs nothing.
TEST_F(ReportWorkTablesTest, AWorkTableIsEmptiedOnlyByTheIdOfAStoredTable)
{
    Sql("INSERT INTO LohnjournalJahrTmp (BetriebNr, EinAustrittNr, DB) VALUES (1, 1, 100)");
    // The casts give the list a single element type, without which it could not be deduced. These
    // refusals run before the accepted id, so that the row is still there to show that none of
    // them deleted anything.
    for (WORD id : {WORD(kLohnkonto), WORD(65298), WORD(0xFFFE)})
        EXPECT_FALSE(EmptyWorkTable(&Db(), id)) << id;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "1");
    EXPECT_TRUE(EmptyWorkTable(&Db(), kLohnjournalJahrTmp));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "0");
    // The refused ids report failure by their return value alone and show no message to the user.
    EXPECT_EQ(Messages(), "");
}

// Checks the translation of a line's kind for a cancellation in both uses. TA, TF and TK change as
// record kind and as group alike; VB and VP change only as record kind and keep their name as
// group; DN and an empty kind stay as they are in both.
TEST_F(ReportWorkTablesTest, EarlierLinesSentAgainAsCancellationsTakeTheirCancellationKinds)
{
    const struct {
        const char* kind;
        const char* asRecordKind;
        const char* asGroupInfo;
    } cases[] = {
        {"TA", "XA", "XA"}, {"TF", "XF", "XF"}, {"TK", "XK", "XK"}, {"VB", "XB", "VB"},
        {"VP", "XP", "VP"}, {"DN", "DN", "DN"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MBGMStornoKind(c.kind, FALSE), c.asRecordKind) << c.kind;
        EXPECT_EQ(MBGMStornoKind(c.kind, TRUE), c.asGroupInfo) << c.kind;
    }
}

// Checks how the parameters of a transfer row reach the table. Empty texts are stored as NULL
// while amounts of 0 stay 0, and a text with quotes and semicolons is stored character by
// character as data.
TEST_F(ReportWorkTablesTest, TransferListRowsAreSavedAsGiven)
{
    CDBData rows(kUeberweisungslisteDGTmp, &Db());
    ASSERT_TRUE(rows.Open());
    ASSERT_TRUE(AddUeberweisungslisteDGRow(&rows, "", "", "", "", "", "", "", 0, "", 0, "", 0, "", 0, "", 0, "", "",
                                           ""));
    // Amounts are cents, and the total is passed in by the caller: 12345 + 678 + 90 = 13113.
    ASSERT_TRUE(AddUeberweisungslisteDGRow(&rows, "Finanzamt Innsbruck", "Bank", "12000", "123", "Hausbank", "20000",
                                           "456", 1, "L", 12345, "DB", 678, "DZ", 90, "Summe", 13113,
                                           "'; DROP TABLE Firma; --", "Lohnabgaben 03/2026", "Zusatz"));
    EXPECT_EQ(Rows("SELECT Faelligkeit, Bezeichnung, UeberweisungsTyp, Betrag, Betrag2, Betrag3, Summe, Kundendaten "
                   "FROM UeberweisungslisteDGTmp ORDER BY ListeNr"),
              "NULL|NULL|0|0|0|0|0|NULL NULL|Finanzamt Innsbruck|1|12345|678|90|13113|'; DROP TABLE Firma; -- ");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Firma"), "1");
}

// A payroll record without wage-slip number whose month lies in the period
// of a reported wage slip of the same employee ending on 31 December gets
// the highest such slip's number.
TEST_F(ReportWorkTablesTest, PayrollRecordsOfAReportedPeriodTakeTheNumberOfTheirWageSlip)
{
    const LONG ea = SeedEmployee("1");
    // Two records in March result from this, the template and its copy, both still without a
    // wage-slip number.
    Record(ea, "2026-03-01", 0, "0");
    const std::string dn = N(Employee(ea));
    const auto Slip = [&](const char* von, const char* bis, const char* reported) {
        Sql("INSERT INTO Meldung (DienstnehmerNr, FirstEinAustrittNr, Jahr, Von, Bis, BisSV, IstUELImNaechstenJahr, "
            "L16FAExportAm) VALUES (" +
            dn + ", " + N(ea) + ", '2026-01-01', '" + von + "', '" + bis + "', '" + bis + "', 0, " + reported + ")");
        return Value("SELECT MAX(MeldungNr) FROM Meldung");
    };
    // This slip covers March and ends on 31 December, so only the missing export date rules it
    // out.
    Slip("2026-01-01", "2026-12-31", "NULL");  // not reported
    // Without a reported slip of the year nothing is attached.
    Sql("INSERT INTO Meldung (DienstnehmerNr, FirstEinAustrittNr, Jahr, Von, Bis, BisSV, IstUELImNaechstenJahr, "
        "L16FAExportAm) VALUES (" +
        dn + ", " + N(ea) +
        ", '2025-01-01', '2025-01-01', '2025-12-31', '2025-12-31', 0, "
        "'2026-01-20')");
    // The return value is the number of records that received a slip number.
    EXPECT_EQ(MatchReportedRuns(&Db(), &App()), 0) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE MeldungNr IS NOT NULL"), "0");
    // The same period as the slip that was not reported, now with an export date. It is the one
    // that has to be found.
    const std::string first = Slip("2026-01-01", "2026-12-31", "'2027-01-20'");
    // This slip and the next get higher numbers than the right one. Since the highest matching
    // number wins, either would displace it if its period were not checked.
    Slip("2026-04-01", "2026-12-31", "'2027-01-20'");              // after March
    Slip("2026-01-01", "2026-06-30", "'2026-07-10'");              // not to 31 December
    EXPECT_EQ(MatchReportedRuns(&Db(), &App()), 2) << Messages();  // the template and its copy
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE MeldungNr = " + first), "2");
    // Records that already have a number are not matched again, so a repeated run changes nothing.
    EXPECT_EQ(MatchReportedRuns(&Db(), &App()), 0);
}

// The Malus and employee-provision sums of the statement lists of the
// contribution groups of the month: pair nodes by statement list and
// health-insurer account in the order they first appear.
TEST_F(ReportWorkTablesTest, TheContributionListSumsMalusAndProvisionPerListAndAccount)
{
    const LONG ea = SeedEmployee("1");
    Record(ea, "2026-03-01", 0, "0");
    // Different provisions, 45,90 and 10,00, show which record went into which list.
    Sql("UPDATE Abrechnung SET MV = 4590 WHERE AbrechnungNr = " + m_template);
    Sql("UPDATE Abrechnung SET MV = 1000 WHERE AbrechnungNr <> " + m_template);
    // The Malus needs an employment that ends in the month, its flag and its base, so all three
    // are set together.
    Sql("UPDATE EinAustritt SET Austritt = '2026-03-31', SVMalus = -1, BMGLMalus = 300000 WHERE EinAustrittNr = " +
        N(ea));
    // Both records are of an insurer whose contributions the employer
    // assesses, the copy of a second account of it: its own list.
    Sql("UPDATE Kassa SET KassaTyp = 0");
    // The payroll record has its own copy of the insurer's kind, so changing the insurer alone
    // would leave the existing records as they were.
    Sql("UPDATE Abrechnung SET KassaTyp = 0");
    // Read before the second account is inserted, so this is an account that was already there.
    const std::string konto = Value("SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto");
    const std::string zweites = N(InsertRecord(Db(), DBID_KASSADGKONTO,
                                               {{"Bezeichnung", "Zweites Konto"},
                                                {"DGKontoNr", "4711"},
                                                {"KassaNr", Value("SELECT MIN(KassaNr) FROM Kassa")}}));
    Sql("UPDATE Abrechnung SET KassaDGKontoNr = " + zweites + " WHERE AbrechnungNr <> " + m_template);
    ASSERT_TRUE(Db().BeginTrans());
    // The contribution groups have to be computed and committed first, because the list below is
    // built from them.
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 0, CDateTime(2026, 3, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());

    CReportSumList list;
    ASSERT_TRUE(PrepareContributionList(list, &Db(), &App())) << Messages();
    const struct {
        LONG liste;
        std::string konto;
        LONG count1, count2;
        LONGLONG total;
    } expected[] = {{1, konto, 0, 1, 4590}, {101, zweites, 0, 1, 1000}};
    // The nodes are walked in step with the expected entries, which checks their order as well.
    // The null pointer after the loop shows that there is no third pair.
    const CReportPairNode* node = list.FirstPair();
    for (const auto& e : expected) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nKey1, e.liste);
        EXPECT_EQ(node->nKey2, std::stol(e.konto));
        EXPECT_EQ(node->nCount1, e.count1) << e.liste;  // salaried employees only
        EXPECT_EQ(node->nCount2, e.count2) << e.liste;
        EXPECT_EQ(node->nSum1, 0) << e.liste;
        EXPECT_EQ(node->nTotal, e.total) << e.liste;
        EXPECT_EQ(node->nSum4, 0) << e.liste;
        node = node->pNext;
    }
    EXPECT_EQ(node, nullptr);
    // A search selects the pair whose total GetTotal returns. After a failed search the total is
    // 0, so the 1000 found before does not linger.
    EXPECT_TRUE(list.FindPair(101, std::stol(zweites)));
    EXPECT_EQ(list.GetTotal(), 1000);
    EXPECT_FALSE(list.FindPair(2, std::stol(konto)));
    EXPECT_EQ(list.GetTotal(), 0);

    // An employment that ends without a Malus owes none.
    Sql("UPDATE EinAustritt SET SVMalus = 0 WHERE EinAustrittNr = " + N(ea));
    // A new list is filled without computing the groups again, so the changed flag takes effect
    // when the list is prepared.
    CReportSumList without;
    ASSERT_TRUE(PrepareContributionList(without, &Db(), &App())) << Messages();
    for (const CReportPairNode* n = without.FirstPair(); n; n = n->pNext)
        EXPECT_EQ(n->nCount1 + n->nCount2, 0) << n->nKey1;
}

// Rows and groups of the wage slips: a group for every change of the first
// field's key, counted from a previous key 0.
TEST_F(ReportWorkTablesTest, RowAndGroupCountsCountKeyChangesFromZero)
{
    // Keys 5, 5, 7 change from 0 to 5 and from 5 to 7, which is 2 groups. Keys 0, 0, 7 start with
    // the assumed previous key, so only the step to 7 counts. Firma has one row, hence each SELECT
    // adds exactly one.
    const struct {
        const char* keys;
        LONG rows, groups;
    } cases[] = {
        {"SELECT 5 AS ListeNr FROM Firma UNION ALL SELECT 5 FROM Firma UNION ALL SELECT 7 FROM Firma", 3, 2},
        {"SELECT 0 AS ListeNr FROM Firma UNION ALL SELECT 0 FROM Firma UNION ALL SELECT 7 FROM Firma", 3, 1},
    };
    for (const auto& c : cases) {
        // Both cases define the query under the same name, so the old definition has to go first,
        // and the new one has to exist before the data opens.
        Db().DropQueryDef("VLohnzettelFA2019");
        ASSERT_TRUE(Db().CreateQueryDef("VLohnzettelFA2019", WithRegisteredColumns(65171, c.keys).c_str()));
        CDBData slips(65171, &Db());
        ASSERT_TRUE(slips.Open()) << Messages();
        REPORTFIELDREQUEST request;
        CReportRunContext* context = Prepare(slips, request);
        ASSERT_TRUE(context && context->pCounts);
        EXPECT_EQ(context->pCounts->nRows, c.rows) << c.keys;
        EXPECT_EQ(context->pCounts->nGroups, c.groups) << c.keys;
        View().ReleaseReportData(&request);
    }
}

// The booking voucher of a month that the automatic payroll paid: every
// account carries the sum of the stored records to the cent, the taxed
// wage type is split into its net and tax part without losing a cent, and
// the lines balance.
TEST_F(ReportWorkTablesTest, TheBookingVoucherOfAPaidMonthBooksTheStoredRecordsAccountByAccount)
{
    const LONG eins = SeedEmployee("1");
    const LONG zwei = SeedEmployee("2");
    // Unequal salaries, 3.000,00 and 2.450,50, so that the sum cannot be met by booking one
    // employee twice.
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(Employee(zwei)));
    const LONG reise =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9200"}, {"Bezeichnung", "Reisekosten"}, {"Steuer", "1"}, {"Steuersatz", "20,00"}});
    // Values given to InsertRecord are written as a user types them, "100,01" with a comma,
    // whereas the SQL statements around use whole cents.
    for (LONG ea : {eins, zwei})
        InsertRecord(
            Db(), DBID_AUTOLOHNART,
            {{"DienstnehmerNr", N(Employee(ea))}, {"LohnartNr", N(reise)}, {"Betrag", "100,01"}, {"Maerz", "J"}});
    // The settings below refer to accounts by key, while the result is read back by account
    // number; the map joins the two.
    std::map<std::string, std::string> konto;  // account number -> key
    for (const char* nr :
         {"5000", "5001", "7300", "2500", "3500", "3510", "3520", "6000", "6010", "6020", "6030", "6040", "6050"})
        konto[nr] = N(InsertRecord(Db(), DBID_FIBUKONTO, {{"Nr", nr}, {"Bezeichnung", std::string("Konto ") + nr}}));
    // Each wage type gets different accounts for its two groups. Account 5001 must stay unused
    // later, so a posting that picks the wrong one is noticed.
    Sql("UPDATE Lohnart SET AngKontoNr = " + konto["5000"] + ", ArbKontoNr = " + konto["5001"] + " WHERE Nr = '9100'");
    Sql("UPDATE Lohnart SET AngKontoNr = " + konto["7300"] + ", ArbKontoNr = " + konto["5001"] +
        ", SteuerKontoNr = " + konto["2500"] + " WHERE LohnartNr = " + N(reise));
    Sql("UPDATE Betrieb SET DienstnehmerKontoNr = " + konto["3500"] + ", LStKontoNr = " + konto["3510"] +
        ", AngDGAKontoNr = " + konto["6000"] + ", ArbDGAKontoNr = " + konto["6050"] + ", AngMVKontoNr = " +
        konto["6010"] + ", CentausgleichKontoNr = " + konto["6020"] + ", PCentausgleichKontoNr = " + konto["6030"]);
    Sql("UPDATE Kassa SET SVKontoNr = " + konto["3520"]);

    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(eins + 1), -(zwei + 1)})) << Messages();
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2026-03-01'"), "2");

    // What the stored records say, summed by the test.
    const auto Sum = [this](const std::string& expression) {
        // NZ in the expressions matters because a single NULL in a sum of fields makes the whole
        // row NULL, and SUM would then skip it. An empty result counts as 0.
        const std::string v = Value("SELECT SUM(" + expression + ") FROM Abrechnung WHERE Monat = '2026-03-01'");
        return v.empty() ? 0LL : std::stoll(v);
    };
    const LONGLONG gehalt = std::stoll(Value("SELECT SUM(L.Betrag) FROM AbrLohnart AS L INNER JOIN Lohnart AS LA ON "
                                             "L.LohnartNr = LA.LohnartNr WHERE LA.Nr = '9100'"));
    // Ties the stored wage lines to the salaries that went in, so that the expected values below
    // do not rest on stored data alone.
    EXPECT_EQ(gehalt, 300000 + 245050);
    // Wage costs are positive and what is owed is negative. Tax and insurance are stored as
    // negative amounts already, so 3510 and 3520 take their sums unchanged, while net pay is
    // negated for 3500 and the two travel amounts come on top. Account 6000 gets the employer's
    // share less the provision, which 6010 carries separately.
    const std::map<std::string, LONGLONG> expected = {
        {"5000", gehalt},
        {"7300", 2 * 8334},  // 100,01 less 20 % tax in it: 83,34 ...
        {"2500", 2 * 1667},  // ... and 16,67
        {"3500", -Sum("NZ(Netto, 0) + NZ(Centausgleich, 0)") - 2 * 10001},
        {"3510", Sum("NZ(LStGesamt, 0) + NZ(AufrLStLfd, 0) + NZ(AufrLStSZ, 0) + NZ(AufrLStFest, 0)")},
        {"3520", Sum("NZ(SVGesamt, 0) + NZ(AufrSVLfd, 0) + NZ(AufrSVSZ, 0) - NZ(EinbehalteneSV, 0) - NZ(DGASV, 0)")},
        {"6000", Sum("NZ(DGASV, 0) - NZ(MV, 0)")},
        {"6010", Sum("MV")},
        {"6020", Sum("IIF(Centausgleich < 0, Centausgleich, 0)")},
        {"6030", Sum("IIF(Centausgleich < 0, 0, Centausgleich)")},
    };
    EXPECT_NE(expected.at("3520"), 0);

    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(PrepareBookingVoucher(&Db(), CDateTime(2026, 3, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    std::map<std::string, LONGLONG> booked;
    {
        CDaoRecordset rs(&Db());
        // The left join keeps lines without a known account; they gather under an empty number and
        // still enter the balance. An inner join would hide them.
        rs.Open(dbOpenSnapshot, "SELECT K.Nr, SUM(R.Soll) FROM BuchungsbelegRoh AS R LEFT JOIN FIBUKonto AS K ON "
                                "R.KontoNr = K.FIBUKontoNr GROUP BY K.Nr");
        for (; !rs.IsEOF(); rs.MoveNext())
            booked[rs.GetFieldValue(0).IsNull() ? "" : rs.GetFieldValue(0).AsText()] = rs.GetFieldValue(1).AsInt64();
        rs.Close();
    }
    // Reading by [] adds a missing account with 0, so an expected sum of 0 also holds without any
    // line.
    for (const auto& [nr, sum] : expected)
        EXPECT_EQ(booked[nr], sum) << nr;
    // Here count is used because [] would create the entry. Accounts 5001 and 6050 belong to the
    // other employee group, and 6040 is assigned to nothing.
    for (const char* unused : {"5001", "6040", "6050"})
        EXPECT_EQ(booked.count(unused), 0u) << unused;
    LONGLONG balance = 0;
    for (const auto& [nr, sum] : booked)
        balance += sum;
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegRoh WHERE KostenstelleNr IS NOT NULL"), "0");
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT AbrechnungNr) FROM BuchungsbelegRoh WHERE BuchungsText LIKE "
                    "'Lohnartenbeträge (ohne Steuer): %'"),
              "2");
}

// A retro-calculation made in April replaces the March record: the April
// voucher books the new record with its values and the replaced one with
// every amount negated, so only the difference stays on the accounts.
TEST_F(ReportWorkTablesTest, ARetroCalculationBooksOnlyTheDifferenceToTheRecordItReplaces)
{
    const LONG ea = SeedEmployee("1");
    std::map<std::string, std::string> konto;
    for (const char* nr : {"5000", "3500", "3510", "3520"})
        konto[nr] = N(InsertRecord(Db(), DBID_FIBUKONTO, {{"Nr", nr}, {"Bezeichnung", "Konto"}}));
    Sql("UPDATE Lohnart SET AngKontoNr = " + konto["5000"]);
    Sql("UPDATE Betrieb SET DienstnehmerKontoNr = " + konto["3500"] + ", LStKontoNr = " + konto["3510"]);
    Sql("UPDATE Kassa SET SVKontoNr = " + konto["3520"]);
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(ea + 1)})) << Messages();
    const std::string alt = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");

    // The retro-calculation: a copy of the record with 100,00 more salary,
    // net pay and tax.
    const auto Copy = [this](WORD table, const std::map<std::string, std::string>& replaced, const std::string& where) {
        // Builds the copy as Record does, but for any table and condition, so it can copy several
        // rows at once. A replacement may be an expression: "Netto + 10000" is computed from the
        // row being copied.
        std::string columns, values;
        const CDBTableDesc* desc = CTableRegistry::Find(table);
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*desc)) {
            if (column.bAutoIncrement)
                continue;
            const auto it = replaced.find(column.strName);
            columns += (columns.empty() ? "" : ", ") + column.strName;
            values += (values.empty() ? "" : ", ") + (it != replaced.end() ? it->second : column.strName);
        }
        Sql(std::string("INSERT INTO ") + desc->pszName + " (" + columns + ") SELECT " + values + " FROM " +
            desc->pszName + " WHERE " + where);
    };
    // The copy keeps March as its month; what makes it a retro-calculation is the reference to the
    // old record and April as the month it was made. The tax is stored negative, so subtracting
    // 10000 means 100,00 more tax.
    Copy(DBID_ABRECHNUNG,
         {{"AufrollungAbrechnungNr", alt},
          {"AufrollungMonat", "'2026-04-01'"},
          {"Netto", "Netto + 10000"},
          {"LStGesamt", "LStGesamt - 10000"}},
         "AbrechnungNr = " + alt);
    const std::string neu = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    // The wage line rises by 200,00, which is 100,00 more net pay plus 100,00 more tax, so the new
    // record balances too.
    Copy(DBID_ABRLOHNART, {{"AbrechnungNr", neu}, {"Betrag", "Betrag + 20000"}}, "AbrechnungNr = " + alt);
    // The replaced record has to carry the same April month, by which the voucher finds it and
    // books it negated.
    Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-04-01' WHERE AbrechnungNr = " + alt);

    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(PrepareBookingVoucher(&Db(), CDateTime(2026, 4, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    // The differences cancel out: 20000 in salary against 10000 each in net pay and tax. The
    // insurance did not change, so its account ends at 0.
    EXPECT_EQ(Rows("SELECT K.Nr, SUM(R.Soll) FROM BuchungsbelegRoh AS R INNER JOIN FIBUKonto AS K ON R.KontoNr = "
                   "K.FIBUKontoNr GROUP BY K.Nr ORDER BY K.Nr"),
              "3500|-10000 3510|-10000 3520|0 5000|20000 ");
    // Each record's lines are there: the new one's and the negated old one's.
    EXPECT_EQ(Rows("SELECT AbrechnungNr, Soll FROM BuchungsbelegRoh WHERE BuchungsText LIKE 'Lohnartenbeträge (ohne "
                   "Steuer): %' ORDER BY AbrechnungNr"),
              alt + "|-300000 " + neu + "|320000 ");
}

// The employer levies and the contribution-statement amounts of the work
// tables become their lines: before 2019 malus, provision and the cent
// adjustment of the statement, from 2019 none of them; the levy kind picks
// the account, and the values of the rows go in unchanged.
TEST_F(ReportWorkTablesTest, LevyAndContributionRowsBookOnTheAccountsOfTheirKind)
{
    SeedEmployee("1");
    std::map<int, std::string> konto;
    for (int nr = 1; nr <= 12; ++nr)
        konto[nr] = N(InsertRecord(Db(), DBID_FIBUKONTO, {{"Nr", N(4000 + nr)}, {"Bezeichnung", "Konto"}}));
    const std::string betrieb = Value("SELECT MIN(BetriebNr) FROM Betrieb");
    const std::string gemeinde = Value("SELECT MIN(GemeindeNr) FROM Gemeinde");
    const std::string kassa = Value("SELECT MIN(KassaNr) FROM Kassa");
    // Account 12 stands for the other employee group's DB and, below, also for the cent
    // adjustment. All levy rows are marked Angestellter, so a levy booked for the wrong group
    // would turn up there.
    Sql("UPDATE Betrieb SET AngDBKontoNr = " + konto[1] + ", AngDZKontoNr = " + konto[2] + ", AngKommStKontoNr = " +
        konto[3] + ", AngUBahnStKontoNr = " + konto[4] + ", DBKontoNr = " + konto[5] + ", DZKontoNr = " + konto[6] +
        ", AngDGAKontoNr = " + konto[9] + ", AngMVKontoNr = " + konto[10] + ", ArbDBKontoNr = " + konto[12]);
    Sql("UPDATE Gemeinde SET KommStKontoNr = " + konto[7] + ", UBahnStKontoNr = " + konto[8]);
    Sql("UPDATE Kassa SET SVKontoNr = " + konto[11]);
    Sql("UPDATE Firma SET BNWCentausgleichKontoNr = " + konto[12]);
    // One row per kind with an amount of 100 plus the kind, so each booked amount tells which row
    // it came from.
    for (int typ = 0; typ <= 7; ++typ)
        InsertRow(kBuchungsbelegTmp, {{"BetriebNr", betrieb},
                                      {"GemeindeArbeitsstaetteNr", gemeinde},
                                      {"AbrechnungNr", "77"},
                                      {"Angestellter", "1"},
                                      {"Typ", N(typ)},
                                      {"Betrag", N(100 + typ)}});
    // In this table kind 0 with 250 becomes the Malus and kind 1 with 153 the provision. The third
    // row, without establishment and record, becomes the cent adjustment of -3.
    InsertRow(kBuchungsbelegTmp2, {{"BetriebNr", betrieb},
                                   {"KassaNr", kassa},
                                   {"AbrechnungNr", "77"},
                                   {"Angestellter", "1"},
                                   {"Typ", "0"},
                                   {"Betrag", "250"}});
    InsertRow(kBuchungsbelegTmp2, {{"BetriebNr", betrieb},
                                   {"KassaNr", kassa},
                                   {"AbrechnungNr", "77"},
                                   {"Angestellter", "1"},
                                   {"Typ", "1"},
                                   {"Betrag", "153"}});
    InsertRow(kBuchungsbelegTmp2, {{"BetriebNr", "NULL"},
                                   {"KassaNr", kassa},
                                   {"AbrechnungNr", "0"},
                                   {"Angestellter", "0"},
                                   {"Typ", "0"},
                                   {"Betrag", "-3"}});
    // Start of a levy line: text, establishment, record. For the counter-posting of kind 4 the
    // last three characters, "77|", are cut off and replaced by "NULL|", because that line belongs
    // to no single record.
    const std::string levies = "DB, DZ, KommSt, UBahnSt & Gegenbuchungen|" + betrieb + "|77|";
    const std::string levyLines = levies + konto[1] + "|100 " + levies + konto[2] + "|101 " + levies + konto[3] +
                                  "|102 " + levies + konto[4] + "|103 " + levies.substr(0, levies.size() - 3) +
                                  "NULL|" + konto[5] + "|104 ";
    // The expected lines are in the order of their text. For 2018 each statement amount also has a
    // counter-posting on account 11: 250 and -250, 153 and -153, -3 and 3.
    const struct {
        CDateTime month;
        std::string lines;
    } cases[] = {
        {CDateTime(2018, 3, 1), "Centausgleich BNW|NULL|NULL|" + konto[12] + "|-3 " + levyLines +
                                    "Gegenbuchung Centausgleich BNW|NULL|NULL|" + konto[11] + "|3 Gegenbuchung Malus|" +
                                    betrieb + "|NULL|" + konto[11] + "|-250 Gegenbuchung MV bis 2019|" + betrieb +
                                    "|NULL|" + konto[11] + "|-153 Malus|" + betrieb + "|77|" + konto[9] +
                                    "|250 MV bis 2019|" + betrieb + "|77|" + konto[10] + "|153 "},
        {CDateTime(2026, 3, 1), levyLines},
    };
    // Both months are booked from the same work rows, which remain in place. The second result has
    // no lines of the first, so every run starts with an empty voucher. The order of the cases
    // matters for the last check: it selects amounts from 105 up, which the 250 and 153 of 2018
    // would meet as well.
    for (const auto& c : cases) {
        ASSERT_TRUE(Db().BeginTrans());
        ASSERT_TRUE(PrepareBookingVoucher(&Db(), c.month)) << Messages();
        ASSERT_TRUE(Db().CommitTrans());
        EXPECT_EQ(Rows("SELECT BuchungsText, BetriebNr, AbrechnungNr, KontoNr, Soll FROM "
                       "BuchungsbelegRoh WHERE Soll <> 0 AND KontoNr IN (" +
                       konto[1] + ", " + konto[2] + ", " + konto[3] + ", " + konto[4] + ", " + konto[5] + ", " +
                       konto[9] + ", " + konto[10] + ", " + konto[11] + ", " + konto[12] +
                       ") ORDER BY BuchungsText, KontoNr"),
                  c.lines)
            << c.month.m_nYear;
    }
    // The municipality's accounts for kinds 6 and 7, the establishment's DZ account for 5.
    EXPECT_EQ(Rows("SELECT KontoNr, Soll, AbrechnungNr FROM BuchungsbelegRoh WHERE Soll >= 105 ORDER BY Soll"),
              konto[6] + "|105|NULL " + konto[7] + "|106|NULL " + konto[8] + "|107|NULL ");
}

// The small services of the report families.
TEST_F(ReportWorkTablesTest, LevyRowsMonthSumsAndInsuranceSerials)
{
    CDBData levies(65532, &Db());
    ASSERT_TRUE(levies.Open());
    // -1 as establishment or municipality means none and is stored as NULL; other values,
    // including a negative amount, go in as they are.
    ASSERT_TRUE(WriteLevyRow(&levies, -1, -1, 7, 1, 3, 12345));
    ASSERT_TRUE(WriteLevyRow(&levies, 2, 5, 8, 0, 1, -99));
    EXPECT_EQ(Rows("SELECT BetriebNr, GemeindeArbeitsstaetteNr, AbrechnungNr, Angestellter, Typ, Betrag "
                   "FROM BuchungsbelegTmp ORDER BY ListeNr"),
              "NULL|NULL|7|1|3|12345 2|5|8|0|1|-99 ");

    // A month adds to two places: its own element and the one 12 further on. The flag decides
    // whether the first is included, so element 3 gets only 500 while element 15 gets 500 + 250 =
    // 750. The empty marker set there beforehand counts as zero and is not added to.
    std::vector<LONGLONG> sums(25, 0);
    sums[15] = EMPTY_MONEY;
    AddToMonthSums(sums, 3, 500, TRUE);
    AddToMonthSums(sums, 3, 250, FALSE);
    EXPECT_EQ(sums[3], 500);
    EXPECT_EQ(sums[15], 750);

    auto rows = std::make_unique<CDBData>(65303, &Db());
    // The query has to exist before the data opens. Its two numbers are one of full length and one
    // that is too short.
    ASSERT_TRUE(Db().CreateQueryDef("VDienstnehmerIBANUmstellung",
                                    "SELECT '1234150585' AS SVNr FROM Firma UNION ALL SELECT '123' FROM Firma"));
    ASSERT_TRUE(rows->Open() && rows->MoveFirst());
    REPORTFIELDREQUEST request;
    request.pData = rows.get();
    // The serial is the first four digits of the number in the current row of the request's data,
    // so moving to the next row changes the result. A number that is too short gives "0000".
    EXPECT_EQ(GetSVNrSerial(&request, "SVNr"), "1234");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(GetSVNrSerial(&request, "SVNr"), "0000");
}

// The lines of the stored messages of the month go into the work table;
// sent again as cancellations they take their cancellation kinds and the
// storno mark, and keep the original group.
TEST_F(ReportWorkTablesTest, TheLinesOfEarlierMessagesAreCollectedAsTheyWereOrAsCancellations)
{
    const LONG ea = SeedEmployee("1");
    const std::string dn = N(Employee(ea));
    // Writes a package, one message in it and its lines. Each level finds its parent by the
    // highest number, so the inserts must stay in this order.
    const auto Package = [&](const char* monat, std::vector<std::pair<const char*, const char*>> lines) {
        InsertRow(338, {{"Monat", std::string("'") + monat + "'"}});
        InsertRow(358, {{"mBGMPaketNr", Value("SELECT MAX(mBGMPaketNr) FROM mBGMPaket")}, {"StorniertAm", "NULL"}});
        // The lines are numbered from 1 in the order given, which the collected rows are expected
        // to keep.
        int sort = 0;
        for (const auto& [group, kind] : lines)
            InsertRow(339, {{"mBGMMeldungNr", Value("SELECT MAX(mBGMMeldungNr) FROM mBGMMeldung")},
                            {"DienstnehmerNr", dn},
                            {"SortId", N(++sort)},
                            {"GroupInfo", std::string("'") + group + "'"},
                            {"Satzart", std::string("'") + kind + "'"}});
    };
    // The third line has a group and a kind that differ, which shows that both are translated
    // separately. The package of February must not appear in the result for March.
    Package("2026-03-01", {{"TA", "TA"}, {"DN", "DN"}, {"TK", "VB"}});
    Package("2026-02-01", {{"TF", "TF"}});

    const auto Collect = [&](LONG mode, BOOL correction, BOOL storno) {
        CSDate month(CDateTime(2026, 3, 1));
        CLong runMode(mode);
        // The array holds pointers to the two local values, month first and mode second, and the
        // count in the call has to match it.
        CType* params[] = {&month, &runMode};
        CProgressGuard guard;
        EXPECT_TRUE(Db().BeginTrans());
        EXPECT_TRUE(CollectPreviousMBGMData(&Db(), 2, params, guard, correction, storno)) << Messages();
        EXPECT_TRUE(Db().CommitTrans());
        return Rows(
            "SELECT GroupInfo, Satzart, Storno, GroupInfoOrig, Monat FROM mBGMExpandTmp ORDER BY mBGMExpandTmpNr");
    };
    // Collected unchanged: no storno mark, and the original group equals the group.
    EXPECT_EQ(Collect(11, FALSE, FALSE), "TA|TA|0|TA|2026-03-01 DN|DN|0|DN|2026-03-01 TK|VB|0|TK|2026-03-01 ");
    // Every line gets the mark -1, even DN, whose kind does not change. Only three rows come back,
    // so the rows of the first collection were removed before.
    EXPECT_EQ(Collect(13, FALSE, TRUE), "XA|XA|-1|TA|2026-03-01 DN|DN|-1|DN|2026-03-01 XK|XB|-1|TK|2026-03-01 ");
}

}  // namespace
