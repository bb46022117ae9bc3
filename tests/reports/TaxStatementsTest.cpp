// The tax-office and U-Bahn tax settlements: an employer with an
// establishment in Tyrol and one in Vienna paid by the automatic payroll
// for January 2026; the statements printed from the menu to PDF files whose
// amounts are the stored records' sums; a retro-calculation made in
// February, a month without records and a company without tax-office data.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/fields/FinanzamtTexts.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"

namespace {

constexpr WORD kSettlement = 65500;
constexpr WORD kUBahn = 65466;
constexpr WORD kUBahnList = 65458;

class TaxStatementsTest : public PrintedReportTest {
protected:
    // Huber works in Innsbruck, Berger in the Vienna branch, liable to the
    // U-Bahn tax.
    void PayJanuary()
    {
        const LONG huber = SeedEmployee("7", {{"LStTyp", "0"}, {"DB", "J"}, {"DZ", "1"}});
        const LONG wien = InsertRecord(Db(), DBID_GEMEINDE,
                                       {{"Bezeichnung", "Wien"}, {"Bundesland", N(LohnCalcTest::BUNDESLAND_WIEN)}});
        const LONG filiale = InsertRecord(Db(), DBID_BETRIEB,
                                          {{"Bezeichnung", "Filiale Wien"},
                                           {"Strasse", "Ring 1"},
                                           {"PLZ", "1010"},
                                           {"Ort", "Wien"},
                                           {"GemeindeNr", N(wien)}});
        const LONG berger = SeedEmployee("8", {{"Nachname", "Berger"},
                                               {"Vorname", "Bernd"},
                                               {"LStTyp", "0"},
                                               {"DB", "J"},
                                               {"DZ", "1"},
                                               {"UBahnSt", "J"},
                                               {"BetriebNr", N(filiale)},
                                               {"GemeindeArbeitsstaetteNr", N(wien)}});
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt "
            "WHERE EinAustrittNr = " +
            N(berger) + ")");
        Sql("UPDATE Firma SET FABezeichnung = 'Finanzamt Österreich', FANr = '81', FASteuerNr = '123/4567'");
        App().LoadCompanyCache();
        SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle({-(huber + 1), -(berger + 1)})) << Messages();
    }
    // A column of an employee's January record.
    long long Of(const char* nr, const std::string& expression)
    {
        const std::string v = Value("SELECT " + expression +
                                    " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = "
                                    "E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
                                    "D.DienstnehmerNr WHERE D.Nr = '" +
                                    nr + "' AND A.Monat = '2026-01-01'");
        return v.empty() ? 0 : std::stoll(v);
    }
    // Prints a command of "Monatsauswertungen" to a PDF file and gives its
    // text; one page as PNG goes to the screenshots.
    // A command with a selection title offers the selection list: every
    // row is printed.
    std::string Print(const std::string& entry, const std::string& name, bool landscape, bool selection,
                      const std::string& menu = "&Monatsauswertungen")
    {
        // A full choice is not offered again after the run.
        if (selection)
            AnswerSelectionWithAll();
        return PrintToText({"D&ruck", menu, entry}, name, landscape);
    }
    // The rows of a settlement query for a month: its columns, "|"-separated.
    std::vector<std::string> Rows(WORD query, const CDateTime& month, const std::vector<const char*>& columns)
    {
        CDBData data(query, &Db());
        CTypePtr<CSDate>(&data, 0) = month;
        EXPECT_TRUE(data.Open()) << Messages();
        std::vector<std::string> rows;
        for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext()) {
            std::string row;
            for (const char* column : columns)
                row += (row.empty() ? "" : "|") + ReadText(&data, column);
            rows.push_back(row);
        }
        return rows;
    }
    // A retro-calculation of Berger's and Huber's January made in February:
    // the new records carry the changed amounts, the old ones are marked
    // as replaced.
    void RetroJanuaryInFebruary()
    {
        RetroCalculate("Monat = '2026-01-01'", 2);
        // Huber: 100,00 more base and 40,00 more wage tax; Berger: one week more.
        Sql("UPDATE Abrechnung SET BMGLLStLfd = BMGLLStLfd + 10000, LStLfd = LStLfd + 4000, LStGesamt = LStGesamt - "
            "4000, BMGLDB = BMGLDB + 10000, BMGLDZ = BMGLDZ + 10000 WHERE AufrollungMonat = '2026-02-01' AND "
            "BetriebNr = (SELECT BetriebNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt')");
        Sql("UPDATE Abrechnung SET WochenUBahnSt = WochenUBahnSt + 1 WHERE AufrollungMonat = '2026-02-01' AND "
            "BetriebNr = (SELECT BetriebNr FROM Betrieb WHERE Bezeichnung = 'Filiale Wien')");
        SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 2, 1));
    }
};

// The settlement of January from the menu: a block per establishment with
// the stored wage tax, the DB and DZ of its bases (the company is above the
// allowance limit), nothing retro-calculated, and the amount to pay.
TEST_F(TaxStatementsTest, TheTaxOfficeSettlementPrintsEachEstablishmentsStoredAmounts)
{
    PayJanuary();
    const std::string text = Print("Finanzamtsabrechnung...", "print-tax-office-settlement", false, true);
    EXPECT_NE(text.find("Finanzamtsabrechnung für Jänner 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Finanzamt Österreich"), std::string::npos) << text;
    const CDateTime january(2026, 1, 1);
    for (const auto& [nr, betrieb, state] : {std::tuple{"7", "Werkstatt", LohnCalcTest::BUNDESLAND_TIROL},
                                             std::tuple{"8", "Filiale Wien", LohnCalcTest::BUNDESLAND_WIEN}}) {
        SCOPED_TRACE(nr);
        const size_t block = text.find(betrieb);
        ASSERT_NE(block, std::string::npos) << text;
        // The wage tax of a kind is stored positive, the total as a deduction.
        const long long base = Of(nr, "A.BMGLLStLfd"), tax = Of(nr, "A.LStLfd"), total = -Of(nr, "A.LStGesamt");
        ASSERT_GT(tax, 0);
        const std::string current = "Lohnsteuer laufend " + EuroText(base) + " " + EuroText(tax) + " 0,00 0,00\n";
        EXPECT_NE(text.find(current, block), std::string::npos) << current << "\n" << text;
        const std::string all = "Lohnsteuer gesamt " +
                                EuroText(Of(nr, "NZ(A.BMGLLStLfd, 0) + NZ(A.BMGLLStSZ, 0) + NZ(A.BMGLLStFest, 0)")) +
                                " " + EuroText(total);
        EXPECT_NE(text.find(all, block), std::string::npos) << all << "\n" << text;
        const long long db = CalcDB(Of(nr, "A.BMGLDB"), january, FALSE);
        const long long dz = CalcDZ(Of(nr, "A.BMGLDZ"), static_cast<int>(state), january, FALSE);
        const std::string dbLine = "Dienstgeberbeitrag (DB) " + EuroText(Of(nr, "A.BMGLDB")) + " " + EuroText(db) +
                                   " 0,00 0,00 " + EuroText(Of(nr, "A.BMGLDB")) + " " + EuroText(db);
        EXPECT_NE(text.find(dbLine, block), std::string::npos) << dbLine << "\n" << text;
        const std::string pay = "(Lohnsteuer, DB und DZ): " + EuroText(total + db + dz);
        EXPECT_NE(text.find(pay, block), std::string::npos) << pay << "\n" << text;
    }
}

// The company variant sums both establishments; the U-Bahn tax counts the
// Vienna branch only, its weeks at the weekly amount of January.
TEST_F(TaxStatementsTest, TheCompanyVariantsAndTheUBahnTaxPrintFromTheMenu)
{
    PayJanuary();
    const CDateTime january(2026, 1, 1);
    const std::string company = Print("Finanzamtsabrechnung (Firma)", "print-tax-office-company", true, false);
    EXPECT_NE(company.find("Finanzamtsabrechnung (Firma) für Jänner 2026"), std::string::npos) << company;
    const long long lst = Of("7", "A.LStLfd") + Of("8", "A.LStLfd");
    EXPECT_NE(company.find("Summen: " + EuroText(Of("7", "A.BMGLLStLfd") + Of("8", "A.BMGLLStLfd")) + " " +
                           EuroText(lst)),
              std::string::npos)
        << company;

    const long long weeks = Of("8", "A.WochenUBahnSt");
    ASSERT_GT(weeks, 0);
    const long long ubahn = CalcUBahnSt(static_cast<LONG>(weeks), january, FALSE);
    const std::string weekly = EuroText(GetUBahnStWeeklyAt(january, FALSE));
    const std::string line =
        N(weeks) + " Wochen 1 0 1 " + N(weeks) + " " + N(weeks) + " " + weekly + " " + EuroText(ubahn);
    const std::string settlement = Print("U-Bahnsteuer - Abrechnung...", "print-ubahn-settlement", false, false);
    EXPECT_NE(settlement.find("U-Bahnsteuer-Abrechnung für Jänner 2026"), std::string::npos) << settlement;
    EXPECT_NE(settlement.find("Filiale Wien"), std::string::npos) << settlement;
    EXPECT_EQ(settlement.find("Werkstatt"), std::string::npos) << settlement;
    EXPECT_NE(settlement.find(line), std::string::npos) << line << "\n" << settlement;
    EXPECT_NE(settlement.find("Summen: 1 0 1 " + N(weeks) + " " + EuroText(ubahn)), std::string::npos) << settlement;

    const std::string firm = Print("U-Bahnsteuer - Abrechnung (Firma)", "print-ubahn-company", true, false);
    EXPECT_NE(firm.find("Filiale Wien, Ring 1, 1010 Wien " + line), std::string::npos) << firm;
    const std::string list = Print("U-Bahnsteuer - Abrechnung (detailliert)", "print-ubahn-list", false, false);
    EXPECT_NE(list.find("8 Berger, Bernd " + N(weeks) + " ja"), std::string::npos) << list;
    EXPECT_EQ(list.find("Huber"), std::string::npos) << list;
}

// The cases of a month: a retro-calculation made in February counts the new
// records and takes off the ones they replace (only the difference is
// settled, the replaced row marked); March has no records at all.
TEST_F(TaxStatementsTest, RetroCalculationsAndEmptyMonthsInTheSettlements)
{
    PayJanuary();
    const long long weeks = Of("8", "A.WochenUBahnSt");
    const long long dbBase = Of("7", "A.BMGLDB");
    RetroJanuaryInFebruary();
    const CDateTime february(2026, 2, 1), january(2026, 1, 1);

    struct Case {
        const char* what;
        WORD query;
        CDateTime month;
        std::vector<const char*> columns;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"February: no records of the month, the retro difference of the Tyrol establishment",
         kSettlement,
         february,
         {"BetriebBezeichnung", "SummeBMGLLStLfd", "SummeLStLfd", "AufrSummeBMGLLStLfd", "AufrSummeLStLfd", "GesamtLSt",
          "AufrSummeBMGLDB"},
         {"Werkstatt|0,00|0,00|100,00|40,00|40,00|100,00", "Filiale Wien|0,00|0,00|0,00|0,00|0,00|0,00"}},
        {"February's U-Bahn tax: the old weeks counted off, the new counted",
         kUBahn,
         february,
         {"BetriebBezeichnung", "WochenUBahnSt", "AnzahlAlle", "AnzahlPflichtig", "WochenPflichtig",
          "SummeWochenPflichtig"},
         {"Filiale Wien|" + N(weeks) + "|-1|-1|" + N(-weeks) + "|1",
          "Filiale Wien|" + N(weeks + 1) + "|1|1|" + N(weeks + 1) + "|1"}},
        {"March: nothing to settle", kSettlement, CDateTime(2026, 3, 1), {"BetriebBezeichnung"}, {}},
        {"March: no U-Bahn tax", kUBahn, CDateTime(2026, 3, 1), {"BetriebBezeichnung"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rows(c.query, c.month, c.columns), c.rows);
    }

    // The retro DB of February is the change of January's DB.
    LONGLONG aufrDB = 0, aufrDZ = 0;
    const LONG werkstatt = std::stol(Value("SELECT BetriebNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'"));
    ASSERT_TRUE(CalcRetroLevyDifference(Db(), TRUE, werkstatt, -1, february, LohnCalcTest::BUNDESLAND_TIROL, aufrDB,
                                        &aufrDZ));
    const long long companyBase = dbBase + Of("8", "A.BMGLDB");
    EXPECT_EQ(aufrDB, CalcDBMitFreibetrag(dbBase + 10000, companyBase + 10000, january, FALSE) -
                          CalcDBMitFreibetrag(dbBase, companyBase, january, FALSE));
    EXPECT_GT(aufrDZ, 0);

    const std::string text = Print("Finanzamtsabrechnung...", "print-tax-office-retro", false, true);
    const std::string retro =
        "Dienstgeberbeitrag (DB) 0,00 0,00 100,00 " + EuroText(aufrDB) + " 100,00 " + EuroText(aufrDB);
    EXPECT_NE(text.find(retro), std::string::npos) << retro << "\n" << text;
    const std::string list = Print("U-Bahnsteuer - Abrechnung (detailliert)", "print-ubahn-list-retro", false, false);
    EXPECT_NE(list.find("8 Berger, Bernd (Aufr.) " + N(weeks) + " ja"), std::string::npos) << list;
    EXPECT_NE(list.find("8 Berger, Bernd " + N(weeks + 1) + " ja"), std::string::npos) << list;
}

// A company without tax-office data still gets its settlement: the office
// and the tax number stay empty, the amounts are printed.
TEST_F(TaxStatementsTest, ACompanyWithoutTaxOfficeDataPrintsItsSettlement)
{
    PayJanuary();
    Sql("UPDATE Firma SET FABezeichnung = NULL, FANr = NULL, FASteuerNr = NULL");
    App().LoadCompanyCache();
    const std::string text = Print("Finanzamtsabrechnung...", "print-tax-office-empty", false, true);
    EXPECT_NE(text.find("Finanzamt:\nSteuernummer: Beträge in Euro"), std::string::npos) << text;
    EXPECT_NE(text.find("Lohnsteuer laufend " + EuroText(Of("7", "A.BMGLLStLfd"))), std::string::npos) << text;
}

// The annual DB/DZ list: a line per establishment and month with the
// levies of the month's bases; a retro-calculated month shows the
// retro-calculation's bases, not those of the record it replaced.
TEST_F(TaxStatementsTest, TheAnnualDBDZListShowsTheValidRecordsOfEachMonth)
{
    PayJanuary();
    const long long base = Of("7", "A.BMGLDB");
    RetroJanuaryInFebruary();
    const CDateTime january(2026, 1, 1);
    const std::string text = Print("DB/DZ - Jahresliste...", "print-dbdz-year", false, true, "&Jahresauswertungen");
    EXPECT_NE(text.find("DB/DZ Jahresliste 2026"), std::string::npos) << text;
    const long long db = CalcDB(base + 10000, january, FALSE);
    const std::string line = "Jänner 2026 " + EuroText(base + 10000) + " " + EuroText(db);
    const size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line << "\n" << text;
    EXPECT_NE(text.find("Summen: " + EuroText(base + 10000) + " " + EuroText(db), at), std::string::npos) << text;
}

// The tax-office reference and the remittance text of a payment.
TEST(TaxOfficePaymentTexts, ReferenceAndRemittance)
{
    EXPECT_EQ(FormatFAOrdnungsbegriff("9", "123/4567"), "09-123456-7");
    EXPECT_EQ(FormatFAOrdnungsbegriff("09", "1234567"), "09-123456-7");
    EXPECT_EQ(FormatFAOrdnungsbegriff("", ""), "00-000000-0");
    struct Case {
        LONGLONG db, dz, lst;
        const char* text;
    };
    const Case cases[] = {
        {123456, 0, 200000, "2503+123456DB+200000L"},
        {100, -50, 0, "2503+100DB-50DZ"},
        {0, 0, 0, "2503"},
        // a wage tax of more than 21.474.836,47 (beyond 32 bits of cents)
        {0, 0, 2147483648LL, "2503+2147483648L"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFAVerwendungszweck(CDateTime(2025, 3, 1), c.db, c.dz, c.lst), c.text);
}

}  // namespace
