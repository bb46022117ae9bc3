// The establishment payroll account: three employees of two establishments
// paid by the automatic payroll for January to March 2026, one of them
// moved to the other establishment in March; the accounts of both printed
// from the menu "Druck" to a PDF whose month and year columns hold the
// stored records' sums per establishment to the cent, and the derived
// fields of the account's provider.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <functional>

namespace {

constexpr WORD kEstablishmentAccountQuery = 65324;

class EstablishmentAccountTest : public PrintedReportTest {
protected:
    // Werkstatt: Anna Huber (7) and Bernd Berger (8); Büro: Clara Maier (9)
    // and, in March, Bernd Berger. The current payroll month is March.
    void PayFirstQuarter()
    {
        const TRecordValues levies = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        m_huber = SeedEmployee("7", levies);
        TRecordValues berger = levies;
        berger.insert(berger.end(), {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
        m_berger = SeedEmployee("8", berger);
        TRecordValues maier = levies;
        maier.insert(maier.end(), {{"Nachname", "Maier"}, {"Vorname", "Clara"}});
        m_maier = SeedEmployee("9", maier);
        m_werkstatt =
            std::stol(Value("SELECT BetriebNr FROM Dienstnehmer WHERE DienstnehmerNr = " + Employee(m_huber)));
        const std::string gemeinde = Value("SELECT GemeindeNr FROM Betrieb WHERE BetriebNr = " + N(m_werkstatt));
        Sql("UPDATE Betrieb SET Strasse = 'Gewerbestraße 3', PLZ = '6060', Ort = 'Hall' WHERE BetriebNr = " +
            N(m_werkstatt));
        m_buero = InsertRecord(Db(), DBID_BETRIEB,
                               {{"Bezeichnung", "Büro"},
                                {"Strasse", "Anichstraße 5"},
                                {"PLZ", "6020"},
                                {"Ort", "Innsbruck"},
                                {"GemeindeNr", gemeinde}});
        Sql("UPDATE Dienstnehmer SET BetriebNr = " + N(m_buero) + " WHERE DienstnehmerNr = " + Employee(m_maier));
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + Employee(m_berger));
        PayMonths({m_huber, m_berger, m_maier}, 1, 3);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "9");
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE BetriebNr = " + N(m_buero)), "3");
        Sql("UPDATE Abrechnung SET BetriebNr = " + N(m_buero) +
            " WHERE Monat = '2026-03-01' AND EinAustrittNr = " + N(m_berger));
    }
    std::string Employee(LONG einAustritt)
    {
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustritt));
    }
    // A second record of the employment's month, at the establishment: a
    // copy of the one the automatic payroll wrote, without its lines.
    void CopyRecord(LONG employment, const char* monat, LONG betrieb)
    {
        std::string columns, values;
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG))) {
            if (column.bAutoIncrement)
                continue;
            columns += (columns.empty() ? "" : ", ") + column.strName;
            values += (values.empty() ? "" : ", ") + (column.strName == "BetriebNr" ? N(betrieb) : column.strName);
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") SELECT " + values +
            " FROM Abrechnung WHERE EinAustrittNr = " + N(employment) + " AND Monat = '" + monat + "'");
    }
    // A sum over the establishment's records of the month, in cents.
    long long Stored(LONG betrieb, int month, const std::string& expression)
    {
        char date[32];
        std::snprintf(date, sizeof date, "2026-%02d-01", month);
        const std::string v = Value("SELECT SUM(" + expression + ") FROM Abrechnung WHERE BetriebNr = " + N(betrieb) +
                                    " AND Monat = '" + date + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
    // The row of the account: the label, the twelve months (0,00 after
    // March) and the year, each month's amount made from the month's sum.
    std::string Row(
        const std::string& label, LONG betrieb, const std::string& expression,
        const std::function<long long(long long)>& amount = [](long long sum) { return sum; })
    {
        std::string row = label;
        long long year = 0;
        for (int month = 1; month <= 12; ++month) {
            const long long value = month <= 3 ? amount(Stored(betrieb, month, expression)) : 0;
            row += " " + Euro(value);
            year += value;
        }
        return row + " " + Euro(year);
    }
    // The levy of a base at a rate in hundredths of a per cent, to the cent.
    static long long Levy(long long base, long long rate) { return (base * rate + 5000) / 10000; }
    // The account's rows of all establishments, with the run's sums
    // prepared as for the print.
    void OpenAccount(CDBData& query, REPORTFIELDREQUEST& request)
    {
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(&query, 1) = 0;
        ASSERT_TRUE(query.Open());
        ASSERT_TRUE(query.MoveFirst());
        request.pData = &query;
        ASSERT_TRUE(View().PrepareReportData(&request)) << Messages();
    }
    // The first row of the establishment, whose page starts with its name.
    void StartPage(REPORTFIELDREQUEST& request, const std::string& betrieb)
    {
        for (BOOL ok = request.pData->MoveFirst(); ok && !request.pData->IsEOF(); ok = request.pData->MoveNext())
            if (ReadText(request.pData, "Betrieb") == betrieb) {
                EXPECT_EQ(Ask(request, "Betrieb"), "not answered");
                return;
            }
        ADD_FAILURE() << betrieb;
    }
    // The provider's answer as printed: "-" for an empty item.
    std::string Ask(REPORTFIELDREQUEST& request, const std::string& field)
    {
        request.pszFieldName = request.pszFullFieldName = field.c_str();
        if (!AnswerLohnkontoBetrieb(View().FieldContext(), &request))
            return "not answered";
        return request.GetValue() ? request.GetValue()->GetDisplayText() : std::string("-");
    }
    // A sum's twelve months and its year.
    std::string Row(REPORTFIELDREQUEST& request, const std::string& sum)
    {
        std::string row;
        for (int month = 1; month <= 12; ++month)
            row += Ask(request, sum + N(month)) + " ";
        return row + Ask(request, sum);
    }

    LONG m_huber = 0;
    LONG m_berger = 0;
    LONG m_maier = 0;
    LONG m_werkstatt = 0;
    LONG m_buero = 0;
};

// From the menu to a PDF: the selection lists both establishments, both are
// chosen, and each has its page with its address, the average of its
// employees over the months with employees, its wage-type lines and the sums
// of every month and the year as its stored records have them. DB, DZ and
// municipal tax are the 2026 rates of the month's base (3,7 %, Tirol's
// 0,39 %, 3 %; the bases are far above the DB allowance's limit); the cost
// adds the employer's share to the gross pay and the levies.
TEST_F(EstablishmentAccountTest, TheAccountsOfBothEstablishmentsPrintTheirStoredRecordsFromTheMenu)
{
    PayFirstQuarter();
    AnswerSelectionWithAll(2);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnkonto Betrieb..."}, "lohnkonto-betrieb.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    const std::vector<std::string> texts = PdfPages(file);

    const std::string kosten = "Brutto + NZ(DGASV, 0) + NZ(AufrDGASV, 0)";
    struct Page {
        LONG betrieb;
        std::vector<std::string> present;
    };
    const Page pages[] = {
        {m_werkstatt,
         {"Betrieb: Werkstatt, Gewerbestraße 3, 6060 Hall", "ø Anzahl Dienstnehmer: 1,67",
          "9100 Gehalt 5.450,50 5.450,50 3.000,00 13.901,00", "Max Anzahl Dienstnehmer: 2 2 1 0 0 0 0 0 0 0 0 0 2"}},
        {m_buero,
         {"Betrieb: Büro, Anichstraße 5, 6020 Innsbruck", "ø Anzahl Dienstnehmer: 1,33",
          "9100 Gehalt 3.000,00 3.000,00 5.450,50 11.450,50", "Max Anzahl Dienstnehmer: 1 1 2 0 0 0 0 0 0 0 0 0 2"}},
    };
    ASSERT_GE(texts.size(), std::size(pages));
    for (size_t page = 0; page < std::size(pages); ++page) {
        const LONG b = pages[page].betrieb;
        SCOPED_TRACE(page + 1);
        const std::string& text = texts[page];
        std::vector<std::string> present = pages[page].present;
        const std::string rows[] = {"Lohnkonto Betrieb 2026",
                                    "Jänner",
                                    "Dezember",
                                    "Gesamt",
                                    Row("Brutto:", b, "Brutto"),
                                    Row("SV lfd.:", b, "SVLfd"),
                                    Row("SV SZ:", b, "SVSZ"),
                                    Row("LSt lfd.:", b, "LStLfd"),
                                    Row("Netto:", b, "Brutto + SVGesamt + LStGesamt - NZ(EinbehalteneSV, 0)"),
                                    Row("Auszahlungsbetrag:", b, "Netto"),
                                    Row("SV-DGA:", b, "NZ(DGASV, 0) - NZ(MV, 0)"),
                                    Row("DB:", b, "BMGLDB", [](long long base) { return Levy(base, 370); }),
                                    Row("DZ:", b, "BMGLDZ", [](long long base) { return Levy(base, 39); }),
                                    Row("KommSt:", b, "BMGLKommSt", [](long long base) { return Levy(base, 300); }),
                                    Row("BMGL DB:", b, "BMGLDB"),
                                    Row("BV Beitrag:", b, "MV"),
                                    "Die Berechnung der KommSt. erfolgt pro Gemeinde",
                                    "Seite: " + N(page + 1)};
        present.insert(present.end(), std::begin(rows), std::end(rows));
        // The cost of a month: gross pay, the employer's share with the
        // severance fund, and the three levies.
        std::string cost = "Kosten:";
        long long costYear = 0;
        for (int month = 1; month <= 12; ++month) {
            const long long amount = month > 3 ? 0
                                               : Stored(b, month, kosten) + Levy(Stored(b, month, "BMGLDB"), 370) +
                                                     Levy(Stored(b, month, "BMGLDZ"), 39) +
                                                     Levy(Stored(b, month, "BMGLKommSt"), 300);
            cost += " " + Euro(amount);
            costYear += amount;
        }
        present.push_back(cost + " " + Euro(costYear));
        for (const std::string& p : present)
            EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        EXPECT_GT(Stored(b, 1, "Brutto"), 0);
    }
    Screenshot(file, "print-establishment-account", 100);
}

// The query's rows: one per establishment and wage type of the year with
// the amount of each month and the counts of its employees; the parameter
// of the one establishment chosen keeps only its rows. An employee counts
// once in a month however many records he has there, and in every
// establishment he has a record of the month in: Bernd Berger, moved in
// March, in both, Anna Huber with two records of January once.
TEST_F(EstablishmentAccountTest, TheQueryListsTheLinesAndEmployeeCountsPerEstablishment)
{
    PayFirstQuarter();
    Sql("UPDATE Abrechnung SET GWB = 1250 WHERE Monat = '2026-02-01' AND EinAustrittNr = " + N(m_maier));
    CopyRecord(m_berger, "2026-03-01", m_werkstatt);
    CopyRecord(m_huber, "2026-01-01", m_werkstatt);
    const auto Lines = [this](LONG one) {
        CDBData query(kEstablishmentAccountQuery, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(&query, 1) = one;
        EXPECT_TRUE(query.Open()) << Messages();
        std::string lines;
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext()) {
            lines += ReadText(&query, "Betrieb") + "|" + ReadText(&query, "SortNr") + "|" +
                     ReadText(&query, "Bezeichnung") + "|";
            for (int month = 1; month <= 4; ++month)
                lines += ReadText(&query, ("Summe" + N(month)).c_str()) + "|";
            lines += ReadText(&query, "Summe") + "|" + ReadText(&query, "GesamtMaxAnzDN") + "/" +
                     ReadText(&query, "AnzMonate") + " ";
        }
        return lines;
    };
    const std::string buero = "Büro|0|Gehalt|3.000,00|3.000,00|5.450,50||11.450,50|4/3 "
                              "Büro|3|Gewerkschaftsbeitrag||12,50|||12,50|4/3 ";
    EXPECT_EQ(Lines(0), "Werkstatt|0|Gehalt|5.450,50|5.450,50|3.000,00||13.901,00|6/3 " + buero);
    EXPECT_EQ(Lines(m_buero), buero);
}

// The derived fields with the run's sums prepared as for the print, asked
// after the page's first field "Betrieb" as the layout does. Amounts in
// cents.
TEST_F(EstablishmentAccountTest, TheProviderDerivesTheAverageTheUBahnTaxAndTheCost)
{
    PayFirstQuarter();
    // Four weeks liable to U-Bahn tax in every record of Werkstatt, one
    // more week from a retro-calculation in March; Büro's March record is
    // not liable.
    Sql("UPDATE Abrechnung SET UBahnSt = -1, WochenUBahnSt = 4 WHERE BetriebNr = " + N(m_werkstatt));
    Sql("UPDATE Abrechnung SET AufrWochenUBahnSt = 1 WHERE Monat = '2026-03-01' AND BetriebNr = " + N(m_werkstatt));
    Sql("UPDATE Abrechnung SET UBahnSt = 0, WochenUBahnSt = 4 WHERE BetriebNr = " + N(m_buero));
    CDBData query(kEstablishmentAccountQuery, &Db());
    REPORTFIELDREQUEST request;
    OpenAccount(query, request);
    // Werkstatt: 2, 2 and 1 employee in three months.
    StartPage(request, "Werkstatt");
    EXPECT_EQ(Ask(request, "DurchschnAnzDN"), "1,67");
    EXPECT_EQ(Row(request, "MaxAnzDN"), "2 2 1 0 0 0 0 0 0 0 0 0 2");
    EXPECT_EQ(Row(request, "SummeWochenUBahnSt"), "8 8 5 0 0 0 0 0 0 0 0 0 21");
    // 2,00 a week; the year adds up the months printed before it.
    EXPECT_EQ(Row(request, "SummeUBahnSt"), "16,00 16,00 10,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 42,00");
    const long long brutto = Stored(m_werkstatt, 1, "Brutto");
    const long long shares = Stored(m_werkstatt, 1, "DGASV");
    const long long levies = Levy(Stored(m_werkstatt, 1, "BMGLDB"), 370) + Levy(Stored(m_werkstatt, 1, "BMGLDZ"), 39) +
                             Levy(Stored(m_werkstatt, 1, "BMGLKommSt"), 300);
    EXPECT_EQ(Ask(request, "SummeKosten1"), Euro(brutto + shares + levies + 1600));
    const std::string year = Ask(request, "SummeKosten");
    long long yearCost = 0;
    for (int month = 1; month <= 3; ++month)
        yearCost += Stored(m_werkstatt, month, "Brutto + NZ(DGASV, 0)") +
                    Levy(Stored(m_werkstatt, month, "BMGLDB"), 370) + Levy(Stored(m_werkstatt, month, "BMGLDZ"), 39) +
                    Levy(Stored(m_werkstatt, month, "BMGLKommSt"), 300);
    EXPECT_EQ(year, Euro(yearCost + 4200));
    // The cost's year field takes the U-Bahn tax total once.
    EXPECT_EQ(Ask(request, "SummeKosten"), Euro(yearCost));
    EXPECT_EQ(Ask(request, "SummeFehlt1"), "not answered");
    EXPECT_EQ(Ask(request, "SummeBrutto13"), "not answered");

    // Büro, on a later row: 1, 1 and 2 employees; no liable weeks.
    StartPage(request, "Büro");
    EXPECT_EQ(Ask(request, "DurchschnAnzDN"), "1,33");
    EXPECT_EQ(Row(request, "SummeUBahnSt"), "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00");
    EXPECT_EQ(Ask(request, "SummeBrutto3"), Euro(Stored(m_buero, 3, "Brutto")));
    EXPECT_EQ(Ask(request, "SummeSVDGA2"), Euro(Stored(m_buero, 2, "NZ(DGASV, 0) - NZ(MV, 0)")));
    View().ReleaseReportData(&request);
}

// February's bases of all establishments together stay under the limit of
// the DB allowance (1.460,00): each establishment's DB and DZ take the
// allowance of 1.095,00 in the share of its base. The retro columns of a
// record add to its month, and the employer's share leaves out the
// severance-fund contribution, which has its own row.
TEST_F(EstablishmentAccountTest, TheDBAllowanceIsSharedAndTheRetroColumnsAdded)
{
    PayFirstQuarter();
    const auto Base = [this](LONG employment, const char* amount) {
        Sql(std::string("UPDATE Abrechnung SET BMGLDB = ") + amount + ", BMGLDZ = " + amount +
            ", AufrBMGLDB = 0, AufrBMGLDZ = 0 WHERE Monat = '2026-02-01' AND EinAustrittNr = " + N(employment));
    };
    Base(m_huber, "60000");
    Base(m_berger, "20000");
    Base(m_maier, "40000");
    Sql("UPDATE Abrechnung SET MV = 1530, AufrMV = 100, AufrDGASV = 200, AufrSVLfd = 1000 "
        "WHERE Monat = '2026-02-01' AND EinAustrittNr = " +
        N(m_maier));
    CDBData query(kEstablishmentAccountQuery, &Db());
    REPORTFIELDREQUEST request;
    OpenAccount(query, request);

    // Werkstatt: 800,00 less 730,00; Büro: 400,00 less 365,00.
    StartPage(request, "Werkstatt");
    EXPECT_EQ(Ask(request, "SummeBMGLDB2"), "800,00");
    EXPECT_EQ(Ask(request, "SummeDB2"), "2,59");
    EXPECT_EQ(Ask(request, "SummeDZ2"), "0,27");
    StartPage(request, "Büro");
    EXPECT_EQ(Ask(request, "SummeDB2"), "1,30");
    EXPECT_EQ(Ask(request, "SummeDZ2"), "0,14");
    EXPECT_EQ(Ask(request, "SummeDB"),
              Euro(Levy(Stored(m_buero, 1, "BMGLDB"), 370) + 130 + Levy(Stored(m_buero, 3, "BMGLDB"), 370)));
    EXPECT_EQ(Ask(request, "SummeSVLfd2"), Euro(Stored(m_buero, 2, "SVLfd") + 1000));
    EXPECT_EQ(Ask(request, "SummeMV2"), "16,30");
    EXPECT_EQ(Ask(request, "SummeSVDGA2"), Euro(Stored(m_buero, 2, "DGASV") + 200 - 1630));
    // The cost counts the employer's share and the contribution once each.
    EXPECT_EQ(Ask(request, "SummeKosten2"), Euro(Stored(m_buero, 2, "Brutto + DGASV") + 200 + 130 + 14 +
                                                 Levy(Stored(m_buero, 2, "BMGLKommSt"), 300)));
    View().ReleaseReportData(&request);
}

}  // namespace
