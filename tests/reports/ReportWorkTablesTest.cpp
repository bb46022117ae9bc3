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
#include "platform/dao/DaoRecordset.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/WorkTable.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/MainViewFixture.h"
#include "util/ProgressGuard.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <map>

namespace {

constexpr WORD kLohnkonto = 65344;
constexpr WORD kLohnkontoBetrieb = 65324;
constexpr WORD kKommStErklaerung = 65369;
constexpr WORD kUeberweisungslisteDGTmp = 65388;
constexpr WORD kLohnjournalJahrTmp = 65337;

std::string N(long long n)
{
    return std::to_string(n);
}

class ReportWorkTablesTest : public MainViewTest {
protected:
    // The run context that the view prepares for a run over the data id.
    CReportRunContext* Prepare(CDBData& data, REPORTFIELDREQUEST& request)
    {
        request.pData = &data;
        EXPECT_TRUE(View().PrepareReportData(&request)) << Messages();
        return GetRunContext(&request);
    }

    LONG Employee(LONG einAustrittNr) { return std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustrittNr))); }

    LONG Gemeinde(const std::string& name)
    {
        return InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", name}, {"PLZ", "6060"},
                                                  {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
    }

    // A payroll record of the month with a municipal-tax base: a copy of
    // the record the automatic payroll wrote for the employment in March
    // (its workplace municipality unless one is given).
    void Record(LONG einAustrittNr, const char* monat, LONG gemeinde, const char* basis)
    {
        if (m_template.empty()) {
            SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
            ui.AnswerNextMessageBox(IDYES);
            ASSERT_TRUE(AbrechnenAlle({-(einAustrittNr + 1)})) << Messages();
            m_template = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
        }
        std::map<std::string, std::string> replaced = {{"Monat", std::string("'") + monat + "'"}, {"BMGLKommSt", basis}};
        if (gemeinde)
            replaced["GemeindeArbeitsstaetteNr"] = N(gemeinde);
        std::string columns, values;
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG))) {
            const std::string& name = column.strName;
            if (column.bAutoIncrement)
                continue;
            const auto it = replaced.find(name);
            columns += (columns.empty() ? "" : ", ") + name;
            values += (values.empty() ? "" : ", ") + (it != replaced.end() ? it->second : name);
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") SELECT " + values + " FROM Abrechnung WHERE AbrechnungNr = " +
            m_template);
    }
    std::string m_template;

    // A row of a table: the given values, and 0 in every other required column.
    void InsertRow(WORD table, const std::map<std::string, std::string>& values)
    {
        std::string columns, list;
        const CDBTableDesc* desc = CTableRegistry::Find(table);
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*desc)) {
            const auto it = values.find(column.strName);
            if (column.bAutoIncrement || (it == values.end() && !column.bRequired))
                continue;
            columns += (columns.empty() ? "" : ", ") + column.strName;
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
                text += (i ? "|" : "") + (v.IsNull() ? std::string("NULL") : v.AsText());
            }
            text += " ";
        }
        rs.Close();
        return text;
    }
};

// 3 % of a base in cents, half a cent up: the municipal tax of a month.
LONGLONG DreiProzent(LONGLONG basis)
{
    return (basis * 3 + 50) / 100;
}

}  // namespace

// The payroll account and the municipal-tax declaration of 2026, computed
// from what the automatic payroll stored, month by month: every sum equals
// the sum of the stored records to the cent, and the municipal tax is 3 %
// of each month's base.
TEST_F(ReportWorkTablesTest, ThePayrollAccountAndTheMunicipalTaxOfAYearEqualTheStoredRecords)
{
    const TRecordValues liable = {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
    const LONG innsbruck = SeedEmployee("1", liable);
    const LONG hall = SeedEmployee("2", liable);
    const LONG spaet = SeedEmployee("3", liable);
    const LONG hallGemeinde = Gemeinde("Hall in Tirol");
    Sql("UPDATE Dienstnehmer SET GemeindeArbeitsstaetteNr = " + N(hallGemeinde) +
        " WHERE DienstnehmerNr = " + N(Employee(hall)));
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(Employee(hall)));
    Sql("UPDATE AutoLohnart SET Betrag = 187533 WHERE DienstnehmerNr = " + N(Employee(spaet)));
    Sql("UPDATE EinAustritt SET Eintritt = '2026-04-01' WHERE EinAustrittNr = " + N(spaet));

    for (int month = 1; month <= 12; ++month) {
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
        std::vector<LONG> selection = {-(innsbruck + 1), -(hall + 1)};
        if (month >= 4)
            selection.push_back(-(spaet + 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
    }
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "33");

    // The stored records, summed per employee and month by the test.
    const struct {
        const char* column;
        CLohnkontoSums::Money CLohnkontoSums::*sums;
    } columns[] = {
        {"Brutto", &CLohnkontoSums::SummeBrutto},       {"SVLfd", &CLohnkontoSums::SummeSVLfd},
        {"SVSZ", &CLohnkontoSums::SummeSVSZ},           {"LStLfd", &CLohnkontoSums::SummeLStLfd},
        {"LStSZ", &CLohnkontoSums::SummeLStSZ},         {"Netto", &CLohnkontoSums::SummeNetto},
        {"MV", &CLohnkontoSums::SummeMV},               {"BMGLSVLfd", &CLohnkontoSums::SummeBMGLSVLfd},
        {"BMGLLStLfd", &CLohnkontoSums::SummeBMGLLStLfd}, {"BMGLDB", &CLohnkontoSums::SummeBMGLDB},
        {"BMGLDZ", &CLohnkontoSums::SummeBMGLDZ},       {"BMGLKommSt", &CLohnkontoSums::SummeBMGLKommSt},
        {"LStFest", &CLohnkontoSums::SummeLStFest},     {"SonstAbzuege", &CLohnkontoSums::SummeSonstAbzuege},
        {"Centausgleich", &CLohnkontoSums::SummeCentausgleich}, {"BMGLSVSZ", &CLohnkontoSums::SummeBMGLSVSZ},
        {"BMGLLStSZ", &CLohnkontoSums::SummeBMGLLStSZ}, {"BMGLLStFest", &CLohnkontoSums::SummeBMGLLStFest},
        {"WF", &CLohnkontoSums::SummeWF},
    };
    std::map<std::pair<LONG, int>, std::map<std::string, LONGLONG>> stored;
    std::map<LONG, std::map<int, LONGLONG>> kommStBasis;  // by municipality and month
    {
        std::string sql = "SELECT E.DienstnehmerNr, A.Monat, A.GemeindeArbeitsstaetteNr";
        for (const auto& c : columns)
            sql += std::string(", A.") + c.column;
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql + " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LONG dn = static_cast<LONG>(rs.GetFieldValue(0).AsInt64());
            const int month = std::stoi(rs.GetFieldValue(1).AsText().substr(5, 2));
            auto& sums = stored[{dn, month}];
            for (size_t i = 0; i < std::size(columns); ++i) {
                const CDaoValue v = rs.GetFieldValue(static_cast<int>(i) + 3);
                const LONGLONG amount = v.IsNull() ? 0 : v.AsInt64();
                sums[columns[i].column] += amount;
                if (std::string(columns[i].column) == "BMGLKommSt")
                    kommStBasis[static_cast<LONG>(rs.GetFieldValue(2).AsInt64())][month] += amount;
            }
        }
        rs.Close();
    }
    ASSERT_EQ(stored.size(), 33u);

    CDBData lohnkonto(kLohnkonto, &Db());
    REPORTFIELDREQUEST request;
    CReportRunContext* context = Prepare(lohnkonto, request);
    ASSERT_TRUE(context && context->pSums);
    int employees = 0;
    for (LONG ea : {innsbruck, hall, spaet}) {
        const LONG dn = Employee(ea);
        ASSERT_TRUE(context->pSums->FindKeyLarge(dn)) << dn;
        const CLohnkontoSums& node = *context->pSums->GetLarge();
        ++employees;
        LONGLONG kommStJahr = 0;
        for (int month = 1; month <= 12; ++month) {
            const auto it = stored.find({dn, month});
            const bool has = it != stored.end();
            EXPECT_EQ(node.MonatMitDaten[month] != 0, has) << dn << "/" << month;
            for (const auto& c : columns)
                EXPECT_EQ((node.*c.sums)[month], has ? it->second.at(c.column) : 0)
                    << c.column << " " << dn << "/" << month;
            const LONGLONG kommSt = has ? DreiProzent(it->second.at("BMGLKommSt")) : 0;
            EXPECT_EQ(node.KommSt[month], kommSt) << dn << "/" << month;
            kommStJahr += kommSt;
            if (has) {
                EXPECT_GT(it->second.at("Brutto"), 0);
            }
        }
        EXPECT_EQ(node.KommSt[0], kommStJahr) << dn;
        EXPECT_GT(kommStJahr, 0) << dn;
    }
    EXPECT_EQ(employees, 3);
    View().ReleaseReportData(&request);
    EXPECT_EQ(request.pContext, nullptr);

    // The account of the establishment: every employee of the month in it.
    CDBData betriebskonto(kLohnkontoBetrieb, &Db());
    REPORTFIELDREQUEST betriebRequest;
    context = Prepare(betriebskonto, betriebRequest);
    ASSERT_TRUE(context && context->pSums);
    const CLohnkontoSums* betrieb = context->pSums->FirstLarge();
    ASSERT_NE(betrieb, nullptr);
    EXPECT_EQ(betrieb->pNext, nullptr);
    for (int month = 1; month <= 12; ++month) {
        LONGLONG brutto = 0;
        LONG employees = 0;
        for (const auto& [key, sums] : stored)
            if (key.second == month) {
                brutto += sums.at("Brutto");
                ++employees;
            }
        EXPECT_EQ(betrieb->SummeBrutto[month], brutto) << month;
        EXPECT_EQ(betrieb->MaxAnzDN[month], employees) << month;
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
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.nFolgeblaetter, 0);
    EXPECT_TRUE(list.bAlleStandardSatz);
    LONGLONG basisGesamt = 0, steuerGesamt = 0;
    for (const CKommStGemeinde* node = list.First(); node; node = node->pNext) {
        LONGLONG basis = 0, steuer = 0;
        for (const auto& [month, amount] : kommStBasis.at(node->nGemeindeNr)) {
            basis += amount;
            steuer += DreiProzent(amount);
        }
        EXPECT_EQ(node->nBasis, basis) << node->strBezeichnung;
        EXPECT_EQ(node->nSteuer, steuer) << node->strBezeichnung;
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
    const LONG ea = SeedEmployee("1");
    const struct {
        int municipalities;
        LONG sheets;
        std::vector<LONGLONG> carried;  // in whole euros
    } cases[] = {
        {8, 0, {8000}},
        {9, 1, {8000, 9000}},
        {30, 2, {8000, 29000, 30000}},
    };
    Record(ea, "2026-03-01", 0, "0");
    for (const auto& c : cases) {
        Sql("DELETE FROM Abrechnung WHERE AbrechnungNr <> " + m_template);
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
        for (LONGLONG cents : context->pRows->uebertragBasis)
            carried.push_back(cents / 100);
        EXPECT_EQ(carried, c.carried) << c.municipalities;
        EXPECT_EQ(context->pRows->uebertragSteuer.back(), c.municipalities * 3000LL) << c.municipalities;
        View().ReleaseReportData(&request);
    }
}

// A posting split over cost centres: each share rounds to the cent and the
// last of a group takes the difference to the exact amount; a posting with
// its own cost centre keeps its full amount.
TEST_F(ReportWorkTablesTest, CostCentreSharesAddUpToTheExactAmountOfTheirPosting)
{
    const LONG ea = SeedEmployee("1");
    Record(ea, "2026-03-01", 0, "0");
    Record(ea, "2026-03-01", 0, "0");
    Record(ea, "2026-02-01", 0, "0");
    const std::string first = Value("SELECT MIN(AbrechnungNr) FROM Abrechnung");
    const std::string second = Value("SELECT MIN(AbrechnungNr) + 1 FROM Abrechnung");
    const std::string february = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    std::vector<std::string> kst;
    for (const char* nr : {"1", "2", "3"})
        kst.push_back(N(InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", nr}, {"Bezeichnung", std::string("K") + nr}})));
    const auto Share = [&](const std::string& record, const std::string& k, const char* satz) {
        Sql("INSERT INTO AbrKoStAnteil (AbrechnungNr, KostenstelleNr, AnteilSatz) VALUES (" + record + ", " + k + ", " + satz + ")");
    };
    const auto Posting = [&](const std::string& record, const char* konto, const char* k, const char* soll) {
        Sql("INSERT INTO BuchungsbelegRoh (BetriebNr, AbrechnungNr, KontoNr, KostenstelleNr, Soll, BuchungsText) "
            "VALUES (1, " + record + ", " + konto + ", " + k + ", " + soll + ", 'x')");
    };
    Share(first, kst[0], "5000");
    Share(first, kst[1], "5000");
    for (const std::string& k : kst)
        Share(second, k, "3333");
    Posting(first, "1", "NULL", "10001");      // 100,01 at 50 % and 50 %
    Posting(first, "2", kst[2].c_str(), "2000");  // its own cost centre
    Posting(second, "1", "NULL", "10000");     // 100,00 at three times 33,33 %
    Posting(february, "1", "NULL", "99900");   // another month
    Sql("INSERT INTO KostenstellenbelegTmp (BetriebNr, KontoNr, KostenstelleNr, Soll) VALUES (1, 9, 9, 1)");

    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(View().ComputeCostCentreShares(CDateTime(2026, 3, 1), TRUE)) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Rows("SELECT KontoNr, KostenstelleNr, Soll FROM KostenstellenbelegTmp ORDER BY ListeNr"),
              "1|" + kst[0] + "|5001 1|" + kst[1] + "|5000 2|" + kst[2] + "|2000 1|" + kst[0] + "|3333 1|" + kst[1] +
                  "|3333 1|" + kst[2] + "|3333 ");
}

TEST_F(ReportWorkTablesTest, AnEmptyLevyPeriodLeavesAnEmptyTableAndSucceeds)
{
    Sql("INSERT INTO LohnjournalJahrTmp (BetriebNr, EinAustrittNr, DB) VALUES (1, 1, 100)");
    ASSERT_TRUE(Db().BeginTrans());
    EXPECT_TRUE(View().ComputeLevySumsForPeriod(CDateTime(2025, 1, 1), CDateTime(2025, 12, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "0");
}

// A work table is emptied by its registered id only: a query, a second
// descriptor over a table or an unknown id runs nothing.
TEST_F(ReportWorkTablesTest, AWorkTableIsEmptiedOnlyByTheIdOfAStoredTable)
{
    Sql("INSERT INTO LohnjournalJahrTmp (BetriebNr, EinAustrittNr, DB) VALUES (1, 1, 100)");
    for (WORD id : {WORD(kLohnkonto), WORD(65298), WORD(0xFFFE)})
        EXPECT_FALSE(EmptyWorkTable(&Db(), id)) << id;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "1");
    EXPECT_TRUE(EmptyWorkTable(&Db(), kLohnjournalJahrTmp));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "0");
    EXPECT_EQ(Messages(), "");
}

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

TEST_F(ReportWorkTablesTest, TransferListRowsAreSavedAsGiven)
{
    CDBData rows(kUeberweisungslisteDGTmp, &Db());
    ASSERT_TRUE(rows.Open());
    ASSERT_TRUE(CMainView::AddUeberweisungslisteDGRow(&rows, "", "", "", "", "", "", "", 0, "", 0, "", 0, "", 0, "",
                                                      0, "", "", ""));
    ASSERT_TRUE(CMainView::AddUeberweisungslisteDGRow(
        &rows, "Finanzamt Innsbruck", "Bank", "12000", "123", "Hausbank", "20000", "456", 1, "L", 12345, "DB", 678,
        "DZ", 90, "Summe", 13113, "'; DROP TABLE Firma; --", "Lohnabgaben 03/2026", "Zusatz"));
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
    Record(ea, "2026-03-01", 0, "0");
    const std::string dn = N(Employee(ea));
    const auto Slip = [&](const char* von, const char* bis, const char* reported) {
        Sql("INSERT INTO Meldung (DienstnehmerNr, FirstEinAustrittNr, Jahr, Von, Bis, BisSV, IstUELImNaechstenJahr, "
            "L16FAExportAm) VALUES (" + dn + ", " + N(ea) + ", '2026-01-01', '" + von + "', '" + bis + "', '" + bis +
            "', 0, " + reported + ")");
        return Value("SELECT MAX(MeldungNr) FROM Meldung");
    };
    Slip("2026-01-01", "2026-12-31", "NULL");                  // not reported
    const std::string first = Slip("2026-01-01", "2026-12-31", "'2027-01-20'");
    Slip("2026-04-01", "2026-12-31", "'2027-01-20'");          // after March
    Slip("2026-01-01", "2026-06-30", "'2026-07-10'");          // not to 31 December
    EXPECT_EQ(View().MatchReportedRuns(), 2) << Messages();  // the template and its copy
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE MeldungNr = " + first), "2");
    EXPECT_EQ(View().MatchReportedRuns(), 0);
}

// The Malus and employee-provision sums of the statement lists: pair nodes
// by statement list and health-insurer account in the order they first
// appear, also for a list that only the provision queries name.
TEST_F(ReportWorkTablesTest, TheContributionListSumsMalusAndProvisionPerListAndAccount)
{
    const LONG ea = SeedEmployee("1");
    Record(ea, "2026-03-01", 0, "0");
    Record(ea, "2026-03-01", 0, "0");
    Sql("UPDATE Abrechnung SET MV = 4590 WHERE AbrechnungNr = " + m_template);
    Sql("UPDATE Abrechnung SET MV = 1000 WHERE AbrechnungNr <> " + m_template);
    Sql("UPDATE EinAustritt SET Austritt = '2026-03-31' WHERE EinAustrittNr = " + N(ea));
    const std::string konto = Value("SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto");
    const std::string dn = N(Employee(ea));
    for (const auto& [liste, abrechnung] : {std::pair<std::string, std::string>{"1", m_template},
                                            {"2", Value("SELECT MAX(AbrechnungNr) FROM Abrechnung")}})
        InsertRow(65250, {{"TmpListeNr", liste}, {"KassaDGKontoNr", konto}, {"AbrechnungNr", abrechnung},
                          {"EintrittNr", N(ea)}, {"DienstnehmerNr", dn}});

    CReportSumList list;
    ASSERT_TRUE(View().PrepareContributionList(list, &Db())) << Messages();
    const struct {
        LONG liste;
        LONG count1, count2;
        LONGLONG total;
    } expected[] = {{1, 0, 1, 4590}, {2, 0, 1, 1000}};
    const CReportPairNode* node = list.FirstPair();
    for (const auto& e : expected) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nKey1, e.liste);
        EXPECT_EQ(node->nKey2, std::stol(konto));
        EXPECT_EQ(node->nCount1, e.count1) << e.liste;  // salaried employees only
        EXPECT_EQ(node->nCount2, e.count2) << e.liste;
        EXPECT_EQ(node->nSum1, 0) << e.liste;
        EXPECT_EQ(node->nTotal, e.total) << e.liste;
        EXPECT_EQ(node->nSum4, 0) << e.liste;
        node = node->pNext;
    }
    EXPECT_EQ(node, nullptr);
    EXPECT_TRUE(list.FindPair(2, std::stol(konto)));
    EXPECT_EQ(list.GetTotal(), 1000);
    EXPECT_FALSE(list.FindPair(3, std::stol(konto)));
    EXPECT_EQ(list.GetTotal(), 0);
}

// Rows and groups of the wage slips: a group for every change of the first
// field's key, counted from a previous key 0.
TEST_F(ReportWorkTablesTest, RowAndGroupCountsCountKeyChangesFromZero)
{
    const struct {
        const char* keys;
        LONG rows, groups;
    } cases[] = {
        {"SELECT 5 AS K FROM Firma UNION ALL SELECT 5 FROM Firma UNION ALL SELECT 7 FROM Firma", 3, 2},
        {"SELECT 0 AS K FROM Firma UNION ALL SELECT 0 FROM Firma UNION ALL SELECT 7 FROM Firma", 3, 1},
    };
    for (const auto& c : cases) {
        Db().DropQueryDef("VLohnzettelFA2019");
        ASSERT_TRUE(Db().CreateQueryDef("VLohnzettelFA2019", c.keys));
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

// The booking voucher empties its work table and runs the two action
// queries with the month; a missing query is shown and fails the voucher.
TEST_F(ReportWorkTablesTest, TheBookingVoucherRunsItsActionQueriesWithTheMonth)
{
    Sql("INSERT INTO BuchungsbelegRoh (Soll, BuchungsText) VALUES (1, 'alt')");
    ASSERT_TRUE(Db().BeginTrans());
    EXPECT_FALSE(View().PrepareBookingVoucher(CDateTime(2026, 3, 1)));
    ASSERT_TRUE(Db().Rollback());
    EXPECT_NE(Messages(), "");

    for (const char* name : {"VBuchungsbelegHilfe2Text_InsertRoh1", "VBuchungsbelegHilfe2Text_InsertRoh2"})
        ASSERT_TRUE(Db().CreateQueryDef(name, (std::string("INSERT INTO BuchungsbelegRoh (Soll, BuchungsText) "
                                                           "SELECT 100, '") + name + " ' & MONTH(Param0) FROM Firma")
                                                  .c_str()));
    ui.ClearMessages();
    ASSERT_TRUE(Db().BeginTrans());
    EXPECT_TRUE(View().PrepareBookingVoucher(CDateTime(2026, 3, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Rows("SELECT BuchungsText FROM BuchungsbelegRoh ORDER BY ListeNr"),
              "VBuchungsbelegHilfe2Text_InsertRoh1 3 VBuchungsbelegHilfe2Text_InsertRoh2 3 ");
}

// The small services of the report families.
TEST_F(ReportWorkTablesTest, LevyRowsMonthSumsAndInsuranceSerials)
{
    CDBData levies(65532, &Db());
    ASSERT_TRUE(levies.Open());
    ASSERT_TRUE(CMainView::WriteLevyRow(&levies, -1, -1, 7, 1, 3, 12345));
    ASSERT_TRUE(CMainView::WriteLevyRow(&levies, 2, 5, 8, 0, 1, -99));
    EXPECT_EQ(Rows("SELECT BetriebNr, GemeindeArbeitsstaetteNr, AbrechnungNr, Angestellter, Typ, Betrag "
                   "FROM BuchungsbelegTmp ORDER BY ListeNr"),
              "NULL|NULL|7|1|3|12345 2|5|8|0|1|-99 ");

    std::vector<LONGLONG> sums(25, 0);
    sums[15] = EMPTY_MONEY;
    CMainView::AddToMonthSums(sums, 3, 500, TRUE);
    CMainView::AddToMonthSums(sums, 3, 250, FALSE);
    EXPECT_EQ(sums[3], 500);
    EXPECT_EQ(sums[15], 750);

    auto rows = std::make_unique<CDBData>(65490, &Db());
    ASSERT_TRUE(Db().CreateQueryDef("VKostenstellenbelegFirma",
                                    "SELECT '1234150585' AS SVNr FROM Firma UNION ALL SELECT '123' FROM Firma"));
    ASSERT_TRUE(rows->Open() && rows->MoveFirst());
    REPORTFIELDREQUEST request;
    request.pData = rows.get();
    EXPECT_EQ(CMainView::GetSVNrSerial(&request, "SVNr"), "1234");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(CMainView::GetSVNrSerial(&request, "SVNr"), "0000");
}

// The lines of the stored messages of the month go into the work table;
// sent again as cancellations they take their cancellation kinds and the
// storno mark, and keep the original group.
TEST_F(ReportWorkTablesTest, TheLinesOfEarlierMessagesAreCollectedAsTheyWereOrAsCancellations)
{
    const LONG ea = SeedEmployee("1");
    const std::string dn = N(Employee(ea));
    const auto Package = [&](const char* monat, std::vector<std::pair<const char*, const char*>> lines) {
        InsertRow(338, {{"Monat", std::string("'") + monat + "'"}});
        InsertRow(358, {{"mBGMPaketNr", Value("SELECT MAX(mBGMPaketNr) FROM mBGMPaket")}, {"StorniertAm", "NULL"}});
        int sort = 0;
        for (const auto& [group, kind] : lines)
            InsertRow(339, {{"mBGMMeldungNr", Value("SELECT MAX(mBGMMeldungNr) FROM mBGMMeldung")},
                            {"DienstnehmerNr", dn}, {"SortId", N(++sort)}, {"GroupInfo", std::string("'") + group + "'"},
                            {"Satzart", std::string("'") + kind + "'"}});
    };
    Package("2026-03-01", {{"TA", "TA"}, {"DN", "DN"}, {"TK", "VB"}});
    Package("2026-02-01", {{"TF", "TF"}});

    const auto Collect = [&](LONG mode, BOOL correction, BOOL storno) {
        CSDate month(CDateTime(2026, 3, 1));
        CLong runMode(mode);
        CType* params[] = {&month, &runMode};
        CProgressGuard guard;
        EXPECT_TRUE(Db().BeginTrans());
        EXPECT_TRUE(View().CollectPreviousMBGMData(2, params, guard, correction, storno)) << Messages();
        EXPECT_TRUE(Db().CommitTrans());
        return Rows("SELECT GroupInfo, Satzart, Storno, GroupInfoOrig, Monat FROM mBGMExpandTmp ORDER BY mBGMExpandTmpNr");
    };
    EXPECT_EQ(Collect(11, FALSE, FALSE),
              "TA|TA|0|TA|2026-03-01 DN|DN|0|DN|2026-03-01 TK|VB|0|TK|2026-03-01 ");
    EXPECT_EQ(Collect(13, FALSE, TRUE),
              "XA|XA|-1|TA|2026-03-01 DN|DN|-1|DN|2026-03-01 XK|XB|-1|TK|2026-03-01 ");
}
