// The union, works-council and municipality settlements: a salaried
// employee working in Innsbruck and a wage earner working in Hall, both
// union members paying the works-council levy, paid by the automatic
// payroll for March 2026; the settlements and their detailed lists printed
// from the menu to PDF files whose amounts are the stored records' to the
// cent; Hall levies the municipal tax at an individual rate of 2,5 %.
// A retro-calculation of February made in March changes the bases; and the
// texts the payments to unions, works councils and municipalities carry.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"
#include "tests/support/ModelControls.h"

#include <algorithm>
#include <memory>

namespace {

constexpr UINT kSettlementSelection = 183;
constexpr LONG kSettlementArbeiter = 20000006;  // B001

class SettlementsTest : public PrintedReportTest {
protected:
    void TearDown() override
    {
        // The individual rate must not outlive the test's file.
        Sql("DELETE FROM BerDatenParam");
        App().LoadCalcParameters();
        PrintedReportTest::TearDown();
    }

    // Anna Huber (7, salaried) works in Innsbruck and belongs to the union
    // GPA, Bernd Berger (8, wage earner) works in Hall and belongs to the
    // union PRO-GE; the workshop levies 0,5 % for its works councils. Paid for
    // the months `first` to March of 2026.
    void PayUntilMarch(int first = 3)
    {
        const TRecordValues levies = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}, {"BRU", "J"}};
        m_huber = SeedEmployee("7", levies);
        m_innsbruck = std::stol(Value("SELECT GemeindeNr FROM Gemeinde"));
        m_hall = InsertRecord(Db(), DBID_GEMEINDE,
                              {{"Bezeichnung", "Hall in Tirol"},
                               {"Strasse", "Oberer Stadtplatz 1"},
                               {"PLZ", "6060"},
                               {"Ort", "Hall in Tirol"},
                               {"GemeindeNummer", "70107"},
                               {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
        Sql("UPDATE Gemeinde SET GemeindeNummer = '70101', Strasse = 'Maria-Theresien-Straße 18', PLZ = '6020', "
            "Ort = 'Innsbruck' WHERE GemeindeNr = " +
            N(m_innsbruck));
        Sql("INSERT INTO BerDatenParam (BerDatenParam, MonatAb, MonatBis, Schluessel, Wert) VALUES (1, '2026-01-01', "
            "NULL, " +
            N(m_hall) + ", 250)");
        App().LoadCalcParameters();
        const LONG gpa = InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "GPA"}});
        const LONG proge = InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "PRO-GE"}});
        Sql("UPDATE Gewerkschaft SET GWB = 100");
        TRecordValues berger = levies;
        berger.insert(berger.end(), {{"Nachname", "Berger"},
                                     {"Vorname", "Bernd"},
                                     {"Angestellter", "0"},
                                     {"Beschaeftigungsgruppe", N(kSettlementArbeiter)},
                                     {"SVGruppe", N(kSettlementArbeiter)},
                                     {"GemeindeArbeitsstaetteNr", N(m_hall)},
                                     {"GewerkschaftNr", N(proge)}});
        m_berger = SeedEmployee("8", berger);
        Sql("UPDATE Dienstnehmer SET GewerkschaftNr = " + N(gpa) + " WHERE Nr = '7'");
        Sql("UPDATE Betrieb SET Strasse = 'Gewerbestraße 3', PLZ = '6060', Ort = 'Hall', BRU = 50");
        Sql("UPDATE Lohnart SET GWB = -1, BRU = -1 WHERE Nr = '9100'");
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer "
            "WHERE Nr = '8')");
        PayMonths({m_huber, m_berger}, first, 3);
    }
    // A column of an employee's March record, in cents.
    long long Of(const char* nr, const std::string& column, const char* month = "2026-03-01")
    {
        const std::string v = Value("SELECT A." + column +
                                    " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = "
                                    "E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
                                    "D.DienstnehmerNr WHERE D.Nr = '" +
                                    nr + "' AND A.Monat = '" + month + "' AND A.AufrollungAbrechnungNr IS NULL");
        return v.empty() ? 0 : std::stoll(v);
    }
    // Prints "Monatsauswertungen" > `entry` to a PDF, all rows chosen where
    // the selection is offered; its text, page 1 as screenshot.
    std::string Print(const std::string& entry, const std::string& name)
    {
        m_listed.clear();
        ui.OnDialog(kSettlementSelection, [this](CDialog& d) {
            const auto* list = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
            for (int row = 0; list && row < list->GetItemCount(); ++row)
                m_listed.push_back(RowText(*list, row));
            ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            ui.Pump();
            ui.PressOK(d);
        });
        const std::string file = PrintFromMenu({"D&ruck", "&Monatsauswertungen", entry}, name + ".pdf", false);
        EXPECT_FALSE(file.empty()) << entry << Messages();
        if (file.empty())
            return "";
        Screenshot(file, name);
        // One line: the blocks' lines in reading order.
        std::string text = PdfText(file);
        std::replace(text.begin(), text.end(), '\n', ' ');
        return OneBlank(text);
    }
    static long long Levy(long long base, long long rate) { return (base * rate + 5000) / 10000; }

    LONG m_huber = 0;
    LONG m_berger = 0;
    LONG m_innsbruck = 0;
    LONG m_hall = 0;
    // The rows the last print's selection listed.
    std::vector<std::string> m_listed;
};

void ExpectLines(const std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The union settlement has a block per union of the workshop with the fees
// its members paid; the detailed list names them with their fees. A union
// whose only member pays a fixed fee of 0 has no block.
TEST_F(SettlementsTest, TheUnionSettlementsPrintEachUnionsStoredFees)
{
    PayUntilMarch();
    const LONG goed = InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "GÖD"}});
    const LONG maier = SeedEmployee("9", {{"Nachname", "Maier"},
                                          {"Vorname", "Clara"},
                                          {"LStTyp", "0"},
                                          {"GewerkschaftNr", N(goed)},
                                          {"GWBFix", "J"},
                                          {"GWBFixBetrag", "0,00"}});
    PayMonths({maier}, 3, 3);
    ASSERT_EQ(Of("9", "GWB"), 0);
    const long long huber = Of("7", "GWB"), berger = Of("8", "GWB");
    // 1 % of the salary.
    EXPECT_EQ(huber, 3000);
    EXPECT_EQ(berger, Levy(245050, 100));

    const std::string total = Print("Gewerkschaftsabrechnung...", "settle-union");
    EXPECT_EQ(m_listed, (std::vector<std::string>{"GPA\tWerkstatt\tHall", "PRO-GE\tWerkstatt\tHall"}));
    ExpectLines(total, {"Gewerkschaftsabrechnung für März 2026", "GPA", "PRO-GE", "Betrieb: Werkstatt",
                        "Gewerbestraße 3, 6060 Hall",
                        "Gewerkschaftsbeiträge der Dienstnehmer " + Euro(huber) +
                            " Zahlbetrag an die Gewerkschaft: " + Euro(huber),
                        "Gewerkschaftsbeiträge der Dienstnehmer " + Euro(berger) +
                            " Zahlbetrag an die Gewerkschaft: " + Euro(berger)});
    EXPECT_LT(total.find("GPA"), total.find("PRO-GE"));
    EXPECT_EQ(total.find("GÖD"), std::string::npos) << total;

    const std::string list = Print("Gewerkschaftsabrechnung (detailliert)...", "settle-union-list");
    ExpectLines(list, {"Gewerkschaftsabrechnung für März 2026", "Name Gewerkschaftsbeitrag",
                       "Anna Huber " + Euro(huber) + " Summe: " + Euro(huber),
                       "Bernd Berger " + Euro(berger) + " Summe: " + Euro(berger)});
    EXPECT_EQ(list.find("Maier"), std::string::npos) << list;
}

// The works-council settlement pays the salaried employees' and the wage
// earners' levies of the workshop separately, each under its heading.
TEST_F(SettlementsTest, TheWorksCouncilSettlementsPaySalariedAndWageEarnersApart)
{
    PayUntilMarch();
    const long long huber = Of("7", "BRU"), berger = Of("8", "BRU");
    // 0,5 % of the salary.
    EXPECT_EQ(huber, 1500);
    EXPECT_EQ(berger, Levy(245050, 50));

    const std::string total = Print("Betriebsratsabrechnung...", "settle-works-council");
    EXPECT_EQ(m_listed, (std::vector<std::string>{"Werkstatt\tHall\tAng.", "Werkstatt\tHall\tArb."}));
    ExpectLines(total, {"Betriebsratsabrechnung Ang. für März 2026 Betrieb: Werkstatt",
                        "Betriebsratsumlage der Dienstnehmer " + Euro(huber) +
                            " Zahlbetrag an den Betriebsrat: " + Euro(huber),
                        "Betriebsratsabrechnung Arb. für März 2026 Betrieb: Werkstatt",
                        "Betriebsratsumlage der Dienstnehmer " + Euro(berger) +
                            " Zahlbetrag an den Betriebsrat: " + Euro(berger)});

    const std::string list = Print("Betriebsratsabrechnung (detailliert)...", "settle-works-council-list");
    ExpectLines(list, {"Betriebsratsabrechnung Ang. für März 2026 Werkstatt",
                       "Anna Huber " + Euro(huber) + " Summe: " + Euro(huber),
                       "Betriebsratsabrechnung Arb. für März 2026 Werkstatt",
                       "Bernd Berger " + Euro(berger) + " Summe: " + Euro(berger)});
}

// Each municipality's tax at its rate (3 % in Innsbruck, the individual
// 2,5 % in Hall, noted there only); the company's base is far above the
// allowance's limit, so the tax is the rate of the base.
TEST_F(SettlementsTest, TheMunicipalitySettlementsTaxEachMunicipalitysStoredBaseAtItsRate)
{
    PayUntilMarch();
    const long long innsbruck = Of("7", "BMGLKommSt"), hall = Of("8", "BMGLKommSt");
    ASSERT_EQ(innsbruck, 300000);
    ASSERT_EQ(hall, 245050);
    const std::string note = "Berechnung der KommSt erfolgte mittels dem individuellen Satz idHv 2,5%.";

    const std::string total = Print("Gemeindeabrechnung...", "settle-municipality");
    EXPECT_EQ(m_listed, (std::vector<std::string>{"Innsbruck\t70101", "Hall in Tirol\t70107"}));
    const size_t first = total.find("Innsbruck Abgabenkontonummer: 70101");
    const size_t second = total.find("Hall in Tirol Abgabenkontonummer: 70107");
    ASSERT_NE(first, std::string::npos) << total;
    ASSERT_NE(second, std::string::npos) << total;
    ASSERT_LT(first, second);
    const std::string innsbruckBlock = total.substr(first, second - first);
    const std::string hallBlock = total.substr(second);
    ExpectLines(innsbruckBlock,
                {"Dienstgeber: ", "laufender Monat " + Euro(innsbruck) + " " + Euro(Levy(innsbruck, 300)),
                 "Aufrollungen 0,00 0,00",
                 "Zahlbetrag an die Gemeinde: " + Euro(innsbruck) + " " + Euro(Levy(innsbruck, 300))});
    EXPECT_EQ(innsbruckBlock.find("individuellen Satz"), std::string::npos) << innsbruckBlock;
    ExpectLines(hallBlock, {"laufender Monat " + Euro(hall) + " " + Euro(Levy(hall, 250)),
                            "Zahlbetrag an die Gemeinde: " + Euro(hall) + " " + Euro(Levy(hall, 250)), note,
                            "Die Kommunalsteuer ist bis zum 15. des Folgemonats"});

    const std::string list = Print("Gemeindeabrechnung (detailliert)...", "settle-municipality-list");
    ExpectLines(list, {"Gemeindeabrechnung (Liste) für März 2026", "Innsbruck Maria-Theresien-Straße 18 6020 Innsbruck",
                       "Anna Huber Werkstatt " + Euro(innsbruck) + " " + Euro(Levy(innsbruck, 300)),
                       "Summen: " + Euro(innsbruck) + " " + Euro(Levy(innsbruck, 300)),
                       "Hall in Tirol Oberer Stadtplatz 1 6060 Hall in Tirol",
                       "Bernd Berger Werkstatt " + Euro(hall) + " " + Euro(Levy(hall, 250)),
                       "(mit Freibetrag und Aufrollungen): " + Euro(Levy(hall, 250)) + " " + note});
}

// Berger's February, paid in Absam, is retro-calculated in March with 100,00
// more base, 1,00 more union fee and 0,50 more levy: Absam is reached by the
// retro-calculation alone (no tax of the month, the retro tax 3 % of the
// difference, the company's February base being above the allowance's
// limit), and the union and works council receive the differences with
// March's amounts.
TEST_F(SettlementsTest, ARetroCalculationOfTheMonthAddsItsDifferences)
{
    PayUntilMarch(2);
    const LONG absam = InsertRecord(Db(), DBID_GEMEINDE,
                                    {{"Bezeichnung", "Absam"},
                                     {"GemeindeNummer", "70103"},
                                     {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
    const std::string february = "Monat = '2026-02-01' AND EinAustrittNr = " + N(m_berger);
    Sql("UPDATE Abrechnung SET GemeindeArbeitsstaetteNr = " + N(absam) + " WHERE " + february);
    RetroCalculate(february, 3);
    Sql("UPDATE Abrechnung SET BMGLKommSt = BMGLKommSt + 10000, GWB = GWB + 100, BRU = BRU + 50 WHERE "
        "AufrollungMonat = '2026-03-01'");
    const long long gwb = Of("8", "GWB") + 100, bru = Of("8", "BRU") + 50;

    const std::string total = Print("Gemeindeabrechnung...", "settle-municipality-retro");
    const size_t block = total.find("Absam Abgabenkontonummer: 70103");
    ASSERT_NE(block, std::string::npos) << total;
    ExpectLines(total.substr(block),
                {"laufender Monat 0,00 0,00 Aufrollungen 100,00 3,00", "Zahlbetrag an die Gemeinde: 100,00 3,00"});
    const std::string list = Print("Gemeindeabrechnung (detailliert)...", "settle-municipality-retro-list");
    ExpectLines(list,
                {"Absam", "Bernd Berger (Aufr.) Werkstatt 100,00 3,00", "(mit Freibetrag und Aufrollungen): 3,00"});

    ExpectLines(Print("Gewerkschaftsabrechnung (detailliert)...", "settle-union-retro"),
                {"Bernd Berger " + Euro(gwb) + " Summe: " + Euro(gwb)});
    ExpectLines(Print("Betriebsratsabrechnung...", "settle-works-council-retro"),
                {"Zahlbetrag an den Betriebsrat: " + Euro(bru)});
}

// The texts of the payments: without a payment reference the union's
// end-to-end id is its remittance text and the reference label stays
// empty; the works council's names the employee kind; a municipality in
// Vienna has the month and year after its account number, others not.
TEST_F(SettlementsTest, ThePaymentTextsOfUnionsWorksCouncilsAndMunicipalities)
{
    SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
    struct Case {
        WORD id;
        const char* query;
        const char* row;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {65230, "VGewerkschaftAbrechnungSEPA",
         "'' AS GewerkschaftZahlungsreferenz, 'GPA' AS GewerkschaftBezeichnung, 3000 AS SummeGWB", "Kundendaten",
         "Gewerkschaftsbeitrag 01/2026"},
        {65230, "VGewerkschaftAbrechnungSEPA",
         "'' AS GewerkschaftZahlungsreferenz, 'GPA' AS GewerkschaftBezeichnung, 3000 AS SummeGWB", "Text2",
         "Referenz: "},
        {65230, "VGewerkschaftAbrechnungSEPA",
         "'R-17' AS GewerkschaftZahlungsreferenz, 'GPA' AS GewerkschaftBezeichnung, 3000 AS SummeGWB", "Kundendaten",
         "R-17"},
        {65230, "VGewerkschaftAbrechnungSEPA",
         "'R-17' AS GewerkschaftZahlungsreferenz, 'GPA' AS GewerkschaftBezeichnung, 3000 AS SummeGWB", "SummeGWB00",
         "00000003000<"},
        {65239, "VBetriebsratAbrechnungSEPA", "'' AS BetriebsratZahlungsreferenz, 'Ang.' AS Art, 1500 AS SummeBRU",
         "Text1", "Betriebsratsumlage Ang. 01/2026"},
        {65239, "VBetriebsratAbrechnungSEPA", "'' AS BetriebsratZahlungsreferenz, 'Ang.' AS Art, 1500 AS SummeBRU",
         "Kundendaten", "Betriebsratsumlage 2026-01"},
        {65239, "VBetriebsratAbrechnungSEPA", "'' AS BetriebsratZahlungsreferenz, 'Ang.' AS Art, 1500 AS SummeBRU",
         "Ueberschrift", ""},
        {65280, "VGemeindeAbrechnungZahlscheinSEPA", "'4711' AS GemeindeNummer, 8 AS Bundesland", "Kundendaten",
         "4711012026"},
        {65280, "VGemeindeAbrechnungZahlscheinSEPA", "'4711' AS GemeindeNummer, 7 AS Bundesland", "Kundendaten",
         "4711"},
        {65280, "VGemeindeAbrechnungZahlscheinSEPA", "'4711' AS GemeindeNummer, 7 AS Bundesland", "Text2",
         "KontoNr: 4711"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + "." + c.field);
        // The stand-in has the row's columns, and every other column the
        // query declares empty.
        std::string columns = c.row;
        const CDBTableDesc* desc = CTableRegistry::Find(c.id);
        for (WORD i = 0; desc && i < desc->nFields; ++i) {
            const char* name = desc->pFields[i].pszName;
            if (name && columns.find(std::string(" AS ") + name) == std::string::npos)
                columns += std::string(", NULL AS ") + name;
        }
        Db().DropQueryDef(c.query);
        ASSERT_TRUE(Db().CreateQueryDef(c.query, ("SELECT " + columns + " FROM Firma").c_str()));
        CDBData rows(c.id, &Db());
        ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << Messages();
        REPORTFIELDREQUEST request;
        request.pData = &rows;
        request.pszFieldName = request.pszFullFieldName = c.field;
        // The provider of the row's data id.
        ASSERT_TRUE(AnswerField(View().FieldContext(), &request));
        EXPECT_EQ(request.GetValue() ? request.GetValue()->GetDisplayText() : std::string(), c.expected);
    }
}

}  // namespace
