// The garnishment printouts: an employee with two garnishments of
// different rank, paid by the automatic payroll for January and February
// 2026, with January's transfers marked as paid; the overview per employee,
// the settlement overview per garnishment and both transfer lists printed
// from the menu "Druck" to PDF files whose amounts are the stored
// settlement rows to the cent; the garnishee declarations and the notices
// of the end of pay printed after that payroll. And the payee fields of the
// transfers and the declaration's fields for the cases the payroll does not
// make.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/ui/Dialog.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"

#include <map>
#include <memory>

namespace {

constexpr UINT kGarnishmentSelection = 183;
const std::vector<std::string> kPfaendungMenu = {"D&ruck", "&Pfändung"};

class GarnishmentReportsTest : public PrintedReportTest {
protected:
    // Anna Huber, paid on the last day of the month, owes 600,00 and a cost
    // refund of 35,00 to the Inkasso GmbH (rank 1) and 8.000,00 to the
    // Kreditbank AG, whose lawyer takes the transfers (rank 2); both are
    // transferred from the company's account at the Landesbank. January
    // settles the first in full and the second with the rest, February the
    // second only; the second's January transfer is paid.
    void PayTwoMonths()
    {
        const LONG employment = SeedEmployee("7", {{"MonatsLetzter", "J"}});
        Sql("UPDATE Lohnart SET Pfaendung = 1 WHERE Nr = '9100'");
        const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(employment));
        const LONG bank = InsertRecord(Db(), DBID_BANKKONTO,
                                       {{"Bezeichnung", "Landesbank Tirol"},
                                        {"BLZ", "36000"},
                                        {"KontoNr", "4711"},
                                        {"SEPABIC", "RZTIAT22"},
                                        {"SEPAIBAN", "AT61 3600 0000 0000 4711"}});
        m_inkasso = InsertRecord(Db(), DBID_PFAENDUNG,
                                 {{"DienstnehmerNr", dn},
                                  {"Datum", "01.12.2025"},
                                  {"Rang", "1"},
                                  {"AZGericht", "12 E 345/25"},
                                  {"Betrag", "600,00"},
                                  {"Kostenersatz", "35,00"},
                                  {"GlaeubigerName", "Inkasso GmbH"},
                                  {"InterneAZ", "IK-77"},
                                  {"GlaeubigerBank", "Sparkasse Hall"},
                                  {"GlaeubigerBLZ", "20503"},
                                  {"GlaeubigerKontoNr", "98765"},
                                  {"GlaeubigerSEPABIC", "SPHATWW"},
                                  {"GlaeubigerSEPAIBAN", "AT48 2050 3000 0009 8765"},
                                  {"BankKontoNr", N(bank)}});
        m_kredit = InsertRecord(Db(), DBID_PFAENDUNG,
                                {{"DienstnehmerNr", dn},
                                 {"Datum", "15.12.2025"},
                                 {"Rang", "2"},
                                 {"AZGericht", "7 E 9/25"},
                                 {"Betrag", "8000,00"},
                                 {"GlaeubigerName", "Kreditbank AG"},
                                 {"InterneAZ", "KB-1"},
                                 {"GlaeubigerBank", "Kreditbank"},
                                 {"GlaeubigerKontoNr", "1"},
                                 {"VertreterName", "Dr. Berger"},
                                 {"VertreterStrasse", "Ring 1"},
                                 {"VertreterPLZ", "6020"},
                                 {"VertreterOrt", "Innsbruck"},
                                 {"VertreterInterneAZ", "RA-2"},
                                 {"VertreterBank", "Hypo Tirol"},
                                 {"VertreterBLZ", "57000"},
                                 {"VertreterKontoNr", "555"},
                                 {"VertreterSEPABIC", "HYPTAT22"},
                                 {"VertreterSEPAIBAN", "AT22 5700 0000 0000 0555"},
                                 {"VertreterUeberweisung", "J"},
                                 {"BankKontoNr", N(bank)}});
        PayMonths({employment}, 1, 2);
        ui.ClearMessages();
        ASSERT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE PfaendungNr = " + N(m_inkasso)), "1");
        ASSERT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE PfaendungNr = " + N(m_kredit)), "2");
        ASSERT_EQ(Row(m_inkasso, "2026-01-01", "PA.Kostenersatz"), "35,00");
        View().FieldContext().state.pfaendungTransfers.insert(std::stoul(
            Value("SELECT PA.PfaendungAbrechnungNr FROM PfaendungAbrechnung AS PA INNER JOIN Abrechnung AS A ON "
                  "PA.AbrechnungNr = A.AbrechnungNr WHERE A.Monat = '2026-01-01' AND PA.PfaendungNr = " +
                  N(m_kredit))));
        ui.AnswerNextTaskDialog({IDOK, 0, false});
        ASSERT_TRUE(View().MarkPfaendungTransfers(65273, FALSE));
        ASSERT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0"), "1");
    }
    // An amount stored in cents, as the reports print it.
    std::string Stored(const std::string& sql)
    {
        const std::string v = Value(sql);
        return Euro(v.empty() ? 0 : std::stoll(v));
    }
    // The settlement row of a garnishment and payroll month: its amount (with
    // the cost refund when asked) as printed.
    std::string Row(LONG garnishment, const char* month, const char* expression = "PA.Betrag")
    {
        return Stored(std::string("SELECT ") + expression +
                      " FROM PfaendungAbrechnung AS PA INNER JOIN Abrechnung AS "
                      "A ON PA.AbrechnungNr = A.AbrechnungNr WHERE PA.PfaendungNr = " +
                      N(garnishment) + " AND A.Monat = '" + month + "'");
    }
    // A run of more than one group offers the groups for selection: all.
    void ChooseAll() { AnswerSelectionWithAll(-1, kGarnishmentSelection); }
    // Prints the menu entry (one group: no selection); the text of the PDF,
    // page 1 as a screenshot.
    std::string Print(const std::vector<std::string>& item, const std::string& name, bool landscape)
    {
        return PrintToText(item, name, landscape);
    }

    LONG m_inkasso = 0;
    LONG m_kredit = 0;
};

void ExpectAll(const std::string& text, const std::vector<std::string>& present,
               const std::vector<std::string>& absent = {})
{
    for (const std::string& p : present)
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    for (const std::string& a : absent)
        EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
}

// The line of the text that holds `part` first, without its line break.
std::string LineOf(const std::string& text, const std::string& part)
{
    const size_t at = text.find(part);
    if (at == std::string::npos)
        return "";
    const size_t start = text.rfind('\n', at);
    const size_t end = text.find('\n', at);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    std::string line = text.substr(from, (end == std::string::npos ? text.size() : end) - from);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The overview per employee: both garnishments with their totals, the
// amounts garnished (settlement rows with their cost refunds) and paid (the
// marked January rows), and the employee's sums.
TEST_F(GarnishmentReportsTest, TheOverviewPerEmployeeShowsTheGarnishedAndPaidAmounts)
{
    PayTwoMonths();
    const auto Garnished = [this](LONG g) {
        return Stored("SELECT SUM(Betrag + NZ(Kostenersatz, 0)) FROM PfaendungAbrechnung WHERE PfaendungNr = " + N(g));
    };
    const auto Total = [this](LONG g) {
        return Stored("SELECT Betrag + NZ(SummeSpesen, 0) + NZ(Kostenersatz, 0) FROM Pfaendung WHERE PfaendungNr = " +
                      N(g));
    };
    const auto Paid = [this](LONG g) {
        return Stored("SELECT SUM(Betrag + NZ(Kostenersatz, 0)) FROM PfaendungAbrechnung WHERE Bezahlt <> 0 AND "
                      "PfaendungNr = " +
                      N(g));
    };
    // The stored totals of the garnishments agree with their rows.
    for (LONG g : {m_inkasso, m_kredit}) {
        EXPECT_EQ(Stored("SELECT GepfaendeterBetrag FROM Pfaendung WHERE PfaendungNr = " + N(g)), Garnished(g));
        EXPECT_EQ(Stored("SELECT BezahlterBetrag FROM Pfaendung WHERE PfaendungNr = " + N(g)), Paid(g));
    }
    EXPECT_EQ(Paid(m_inkasso), "0,00");

    const std::string text =
        Print({kPfaendungMenu[0], kPfaendungMenu[1], "&Dienstnehmer Pfändung..."}, "print-garnishment-overview", true);
    const std::string sum = [&] {
        const auto Cents = [this](const std::string& sql) { return std::stoll(Value(sql)); };
        const std::string of = " FROM Pfaendung";
        return "Summe: " + Euro(Cents("SELECT SUM(Betrag + NZ(SummeSpesen, 0) + NZ(Kostenersatz, 0))" + of)) + " " +
               Euro(Cents("SELECT SUM(GepfaendeterBetrag)" + of)) + " " +
               Euro(Cents("SELECT SUM(BezahlterBetrag)" + of));
    }();
    ExpectAll(text, {"Pfändungsübersicht - Anna Huber",
                     "Datum Rang AZ Gericht Gläubiger Vertreter Betrag Gepfändet Bezahlt Art",
                     "01.12.2025 1 12 E 345/25 Inkasso GmbH " + Total(m_inkasso) + " " + Garnished(m_inkasso) + " " +
                         Paid(m_inkasso) + " Standard",
                     "15.12.2025 2 7 E 9/25 Kreditbank AG Dr. Berger " + Total(m_kredit) + " " + Garnished(m_kredit) +
                         " " + Paid(m_kredit) + " Standard",
                     sum});
}

// The settlement overview: a page per garnishment with creditor,
// representative (or the note that there is none) and the open amount, its
// rows from the latest month to the earliest with "Ja" for the paid one,
// and their sums.
TEST_F(GarnishmentReportsTest, TheSettlementOverviewListsTheRowsOfEachGarnishment)
{
    PayTwoMonths();
    ChooseAll();
    const std::string file = PrintFromMenu({kPfaendungMenu[0], kPfaendungMenu[1], "Pfändung &Abrechnung..."},
                                           "garnishment-settlements.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    Screenshot(file, "print-garnishment-settlements", 100);
    struct Page {
        LONG garnishment;
        std::vector<std::string> present;
    };
    const Page pages[] = {
        {m_inkasso,
         {"Gläubiger: Inkasso GmbH Vertreter: Kein Vertreter angegeben",
          "Pfändungsbetrag: 600,00 Kostenersatz: 35,00"}},
        {m_kredit,
         {"Gläubiger: Kreditbank AG Vertreter: Dr. Berger", "Ring 1", "6020 Innsbruck",
          "Pfändungsbetrag: 8.000,00 Kostenersatz:"}},
    };
    for (size_t page = 0; page < std::size(pages); ++page) {
        SCOPED_TRACE(page + 1);
        const LONG g = pages[page].garnishment;
        const std::string text =
            OneBlank(CommandOutput("pdftotext -layout -f " + N(page + 1) + " -l " + N(page + 1) + " '" + file + "' -"));
        const std::string open = Stored("SELECT NZ(Betrag, 0) + NZ(Kostenersatz, 0) + NZ(SummeSpesen, 0) + "
                                        "NZ(SummeAbzug, 0) - NZ(GepfaendeterBetrag, 0) FROM Pfaendung WHERE "
                                        "PfaendungNr = " +
                                        N(g));
        const std::string of = " FROM PfaendungAbrechnung WHERE PfaendungNr = " + N(g);
        std::vector<std::string> present = pages[page].present;
        present.insert(present.end(),
                       {"Offener Betrag: " + open,
                        "Abrechnung Gepfändet Kostenersatz Laufende Spesen Sonstige Spesen Aus UH-Teil Bezahlt",
                        "Summen: " + Stored("SELECT SUM(Betrag)" + of) + " " +
                            Stored("SELECT SUM(NZ(Kostenersatz, 0))" + of)});
        ExpectAll(text, present);
        // Each row of the garnishment, the latest month first; "Ja" only on
        // the paid one.
        size_t previous = 0;
        for (const auto& [month, name] : {std::pair{"2026-02-01", "Februar 2026 "}, {"2026-01-01", "Jänner 2026 "}}) {
            const std::string paidFlag =
                Value("SELECT NZ(PA.Bezahlt, 0) FROM PfaendungAbrechnung AS PA INNER JOIN Abrechnung AS A ON "
                      "PA.AbrechnungNr = A.AbrechnungNr WHERE PA.PfaendungNr = " +
                      N(g) + " AND A.Monat = '" + month + "'");
            if (paidFlag.empty())
                continue;
            const std::string line = name + Row(g, month) + " " + Row(g, month, "NZ(PA.Kostenersatz, 0)");
            const size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << line << "\n" << text;
            EXPECT_GT(at, previous);
            previous = at;
            EXPECT_EQ(LineOf(text, line).ends_with(" Ja"), paidFlag != "0") << LineOf(text, line);
        }
    }
}

// Both transfer lists: the open transfers (the first garnishment's of
// January, the second's of February; its January transfer is paid), grouped
// under the ordering account, with the payee (the lawyer for the
// Kreditbank) and the last day of the payroll month as payment date; the
// total is the sum of the open rows. Neither list asks to mark anything.
TEST_F(GarnishmentReportsTest, TheTransferListsHoldTheOpenTransfersOfTheOrderingAccount)
{
    PayTwoMonths();
    const std::string inkasso = Row(m_inkasso, "2026-01-01");
    const std::string kredit = Row(m_kredit, "2026-02-01");
    const std::string total = Stored("SELECT SUM(Betrag) FROM PfaendungAbrechnung WHERE NZ(Bezahlt, 0) = 0");
    ASSERT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE NZ(Bezahlt, 0) = 0"), "2");
    struct Case {
        std::vector<std::string> item;
        const char* name;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {{kPfaendungMenu[0], kPfaendungMenu[1], "Frühere Ausdrucke", "&Überweisungsliste Pfändung..."},
         "print-garnishment-transfers",
         {"Überweisungsliste Pfändung", "Bank: Landesbank Tirol BLZ: 36000 Konto-Nr.: 4711",
          "Dienstnehmer Kennzahl Gläubiger/Vertreter Bank BLZ Konto-Nr. abgerechnet Auszahlungstag Betrag",
          "Anna Huber IK-77 Inkasso GmbH Sparkasse Hall 20503 98765 Jänner 2026 31.01.2026 " + inkasso,
          "Anna Huber RA-2 Dr. Berger Hypo Tirol 57000 555 Februar 2026 28.02.2026 " + kredit,
          "Gesamtbetrag: " + total}},
        {{kPfaendungMenu[0], kPfaendungMenu[1], "SEPA-&Überweisungsliste Pfändung..."},
         "print-garnishment-transfers-sepa",
         {"SEPA-Überweisungsliste Pfändung", "Bank: Landesbank Tirol BIC: RZTIAT22 IBAN: AT61 3600 0000 0000 4711",
          "Dienstnehmer Kennzahl Gläubiger/Vertreter Bank BIC IBAN abgerechnet Auszahlung Betrag",
          "Anna Huber IK-77 Inkasso GmbH Sparkasse Hall SPHATWW AT48 2050 3000 0009 8765 Jänner 2026 31.01.2026 " +
              inkasso,
          "Anna Huber RA-2 Dr. Berger Hypo Tirol HYPTAT22 AT22 5700 0000 0000 0555 Februar 2026 28.02.2026 " + kredit,
          "Gesamtbetrag: " + total}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Print(c.item, c.name, true);
        ExpectAll(text, c.present, {"Kreditbank"});
    }
    EXPECT_TRUE(ui.Host().TaskDialogs().size() == 1u) << "only the marking of January asked";
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE NZ(Bezahlt, 0) = 0"), "2");
}

// The marks of the declaration's boxes as the PDF's text has them.
constexpr const char* kTicked = "\u2611";
constexpr const char* kEmpty = "\u25FB";

// Today for the dependants owed maintenance: 15 March 2026.
class CFixedToday final : public CReportClock {
public:
    CDateTime Now() override { return CDateTime(2026, 3, 15, 10, 30, 0); }
    void Wait(DWORD) override {}
};

// A dependant of the employee (without insurance number when none is
// given) with a family-bonus entry from `ab` (to `bis` when given) that
// owes maintenance ("J") or not ("N").
LONG SeedDependant(CDBDatabase& db, const std::string& dn, const char* vorname, const char* svNr, const char* born,
                   const char* unterhalt, const char* ab = "01.01.2026", const char* bis = "")
{
    TRecordValues values = {
        {"DienstnehmerNr", dn}, {"Nachname", "Huber"}, {"Vorname", vorname}, {"Geburtsdatum", born}, {"Grad", "1"}};
    if (*svNr)
        values.push_back({"SVNr", svNr});
    const LONG dependant = InsertRecord(db, DBID_ANGEHOERIGER, values);
    TRecordValues bonus = {{"AngehoerigerNr", N(dependant)},
                           {"AenderungAb", ab},
                           {"Bonustyp", "1"},
                           {"Wohnsitzstaat", "1"},
                           {"FamilienbeihilfeBezieher", "J"},
                           {"Unterhaltspflicht", unterhalt}};
    if (*bis)
        bonus.push_back({"AenderungBis", bis});
    InsertRecord(db, DBID_FAMILIENBONUS, bonus);
    return dependant;
}

class GarnishmentDeclarationTest : public GarnishmentReportsTest {
protected:
    void SetUp() override
    {
        GarnishmentReportsTest::SetUp();
        View().SetReportClock(&m_today);
    }
    void TearDown() override
    {
        View().SetReportClock(nullptr);
        GarnishmentReportsTest::TearDown();
    }
    // Anna Huber's children Lena (with insurance number) and Max (without)
    // are owed maintenance, Eva is not. The Inkasso GmbH's garnishment of
    // 2025 (rank 1, by no court), the Kreditbank AG's (rank 2, by the court,
    // with its lawyer) and Lena's maintenance claim (rank 3) of 2026 with
    // their declaration data, and a closed one of 2026; paid for January
    // and February 2026.
    void PayWithDeclarations()
    {
        const LONG employment = SeedEmployee("7", {{"MonatsLetzter", "J"}});
        Sql("UPDATE Lohnart SET Pfaendung = 1 WHERE Nr = '9100'");
        const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(employment));
        m_lena = SeedDependant(Db(), dn, "Lena", "1234050310", "05.03.2010", "J");
        SeedDependant(Db(), dn, "Max", "", "12.07.2015", "J");
        SeedDependant(Db(), dn, "Eva", "4321120796", "12.07.1996", "N");
        const LONG bank = InsertRecord(Db(), DBID_BANKKONTO,
                                       {{"Bezeichnung", "Landesbank Tirol"},
                                        {"BLZ", "36000"},
                                        {"KontoNr", "4711"},
                                        {"SEPABIC", "RZTIAT22"},
                                        {"SEPAIBAN", "AT61 3600 0000 0000 4711"}});
        const auto Garnishment = [&](TRecordValues values) {
            values.insert(values.end(), {{"DienstnehmerNr", dn},
                                         {"GlaeubigerBank", "Sparkasse Hall"},
                                         {"GlaeubigerBLZ", "20503"},
                                         {"GlaeubigerKontoNr", "98765"},
                                         {"BankKontoNr", N(bank)}});
            return InsertRecord(Db(), DBID_PFAENDUNG, values);
        };
        m_inkasso = Garnishment({{"Datum", "01.12.2025"},
                                 {"Rang", "1"},
                                 {"AZGericht", "Z-17/25"},
                                 {"Zustaendigkeit", "2"},
                                 {"TextZustaendiger", "Inkassobüro"},
                                 {"Betrag", "8000,00"},
                                 {"Kostenersatz", "35,00"},
                                 {"GlaeubigerName", "Inkasso GmbH"}});
        m_kredit = Garnishment({{"Datum", "15.01.2026"},
                                {"Rang", "2"},
                                {"AZGericht", "7 E 9/26"},
                                {"Zustaendigkeit", "0"},
                                {"TextZustaendiger", "Bezirksgericht Innsbruck"},
                                {"Betrag", "5000,00"},
                                {"GlaeubigerName", "Kreditbank AG"},
                                {"GlaeubigerStrasse", "Bahnhofstraße 3"},
                                {"GlaeubigerPLZ", "1010"},
                                {"GlaeubigerOrt", "Wien"},
                                {"VertreterName", "Dr. Berger"},
                                {"VertreterStrasse", "Ring 1"},
                                {"VertreterPLZ", "6020"},
                                {"VertreterOrt", "Innsbruck"},
                                {"Anerkennung", "J"},
                                {"ArtForderung", "J"},
                                {"ZeitraumForderung", "0"},
                                {"HoeheForderung", "1850,00"},
                                {"WeitereForderungen", "J"},
                                {"Forderung1", "Sonderzahlungen"},
                                {"Forderung1Hoehe", "3700,00"},
                                {"VorschussGewaehrt", "N"},
                                {"Klage", "J"},
                                {"KlageGericht", "Arbeits- und Sozialgericht Wien"},
                                {"KlageAZ", "9 Cga 1/26"},
                                {"GruendeKeineZahlung", "N"},
                                {"GruendeKeineZahlungText", "Vergessener Grund"},
                                {"Kosten", "3"},
                                {"KostenInklUSt", "J"},
                                {"KostenersatzBezieher", "Huber Lohnbüro"},
                                {"KostenersatzBank", "Hypo Tirol"},
                                {"KostenersatzKontoNr", "777"},
                                {"KostenersatzBLZ", "57000"},
                                {"KostenersatzSEPAIBAN", "AT22 5700 0000 0000 0777"},
                                {"KostenersatzSEPABIC", "HYPTAT22"},
                                {"KostenersatzSEPAAktiv", "1"},
                                {"FirmenDaten", "J"},
                                {"BezirksGericht", "Bezirksgericht Innsbruck"},
                                {"BezirksGerichtStrasse", "Maximilianstraße 4"},
                                {"BezirksGerichtPLZ", "6020"},
                                {"BezirksGerichtOrt", "Innsbruck"}});
        m_unterhalt = Garnishment({{"Datum", "01.02.2026"},
                                   {"Rang", "3"},
                                   {"AZGericht", "3 E 5/26"},
                                   {"Zustaendigkeit", "0"},
                                   {"TextZustaendiger", "Bezirksgericht Hall"},
                                   {"Betrag", "2400,00"},
                                   {"Art", "1"},
                                   {"AngehoerigerNr", N(m_lena)},
                                   {"GlaeubigerName", "Lena Huber"},
                                   {"Anerkennung", "N"},
                                   {"Klage", "N"},
                                   {"KlageGericht", "Landesgericht Innsbruck"},
                                   {"GruendeKeineZahlung", "J"},
                                   {"GruendeKeineZahlungText", "Die verpflichtete Partei ist in Karenz."},
                                   {"Kosten", "0"},
                                   {"KostenersatzBezieher", "Huber Lohnbüro"},
                                   {"KostenersatzBank", "Hypo Tirol"},
                                   {"KostenersatzKontoNr", "777"},
                                   {"FirmenDaten", "N"}});
        Garnishment({{"Datum", "10.01.2026"},
                     {"Rang", "4"},
                     {"Betrag", "100,00"},
                     {"GlaeubigerName", "Altgläubiger KG"},
                     {"Abgeschlossen", "J"}});
        Sql("UPDATE Firma SET Strasse = 'Museumstraße 5', PLZ = '6060', Ort = 'Hall in Tirol'");
        PayMonths({employment}, 1, 2);
        ui.ClearMessages();
        ASSERT_NE(Value("SELECT COUNT(*) FROM PfaendungAbrechnung"), "0");
    }
    // The amount still open of a garnishment, as the declaration lists it.
    std::string Open(LONG garnishment)
    {
        return Stored("SELECT NZ(Betrag, 0) + NZ(Kostenersatz, 0) + NZ(SummeSpesen, 0) - NZ(GepfaendeterBetrag, 0) "
                      "FROM Pfaendung WHERE PfaendungNr = " +
                      N(garnishment));
    }

    CFixedToday m_today;
    LONG m_lena = 0;
    LONG m_unterhalt = 0;
};

// The declarations of the two open garnishments of 2026, each on two pages:
// the parties, the answers with their boxes, the dependants owed
// maintenance (without the creditor of a maintenance claim), the other
// creditors of an equal or prior rank with their open amounts as stored,
// the prior rank ticked, the costs with the VAT remark on the chosen line,
// the account for a transfer, and the employer where asked for.
TEST_F(GarnishmentDeclarationTest, TheDeclarationsAnswerTheCourtsQuestions)
{
    PayWithDeclarations();
    AnswerSelectionWithAll(2, kGarnishmentSelection);
    const std::string file =
        PrintFromMenu({kPfaendungMenu[0], kPfaendungMenu[1], "D&rittschuldnererkärung..."}, "declaration.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    ASSERT_EQ(PdfInfo(file, "Pages"), "4");
    Screenshot(file, "print-garnishee-declaration", 100, 4);
    const std::string firma = Value("SELECT Bezeichnung FROM Firma");
    const std::string t = std::string(kTicked) + " ";
    const std::string e = std::string(kEmpty) + " ";
    struct Page {
        int page;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Page pages[] = {
        {1,
         {"Exekutionssache",
          "Betreibende Partei (Vor- und Zuname) AZ des Gerichts",
          "Kreditbank AG",
          "7 E 9/26",
          "Bahnhofstraße 3",
          "1010 Wien",
          "Vertreten durch",
          "Dr. Berger",
          "Ring 1",
          "6020 Innsbruck",
          "Verpflichtete Partei (Vor- und Zuname)",
          "Anna Huber",
          "An das Bezirksgericht",
          "Bezirksgericht Innsbruck",
          "Maximilianstraße 4",
          "Drittschuldnererklärung",
          "(Einkünfte aus Arbeitsverhältnis/sonstige wiederkehrende Bezüge)",
          "Erkennen Sie die gepfändete Forderung als begründet an? " + t + "ja " + e + "nein",
          "Die Forderung besteht aus " + t + "Arbeitsverhältnis " + e + "sonstigem Rechtsverhältnis",
          "durchschnittlich netto " +
              Stored("SELECT HoeheForderung FROM Pfaendung WHERE PfaendungNr = " + N(m_kredit)) + " Euro\n",
          t + "monatlich " + e + "wöchentlich " + e + "täglich",
          "Sonderzahlungen " + Stored("SELECT Forderung1Hoehe FROM Pfaendung WHERE PfaendungNr = " + N(m_kredit)) +
              " Euro",
          "gesetzlich zum Unterhalt verpflichtet? " + t + "ja " + e + "nein",
          "Lena Huber (SV-Nr.:1234050310 05.03.2010), Max Huber",
          "einen Vorschuss gewährt? " + e + "ja " + t + "nein",
          "Inkasso GmbH " + Open(m_inkasso) + " Euro " + e + "Unterhalt " + e + "ja " + t + "nein",
          t + "sonstige",
          "der hier gepfändeten " + e + "gleichrangig " + t + "vorrangig",
          "eingeklagt? " + t + "ja " + e + "nein",
          "Arbeits- und Sozialgericht Wien",
          "9 Cga 1/26"},
         {"Eva", "Kreditbank AG " + Open(m_kredit), "Altgläubiger", "Inkassobüro"}},
        {2,
         {"AZ des Gerichts: 7 E 9/26", "entgegenstehen? " + e + "ja " + t + "nein",
          e + "werde ich Kosten von 35 Euro einbehalten.", e + "werde ich Kosten von 25 Euro einbehalten.",
          e + "verzeichne ich keine Kosten", e + "begehre ich Kosten von 35 Euro\n",
          t + "begehre ich Kosten von 25 Euro ohne USt.", "Ich ersuche um Überweisung der Kosten auf mein Konto",
          "IBAN Huber Lohnbüro, AT22 5700 0000 0000 0777", "Bank Hypo Tirol", "BIC HYPTAT22",
          "Bitte hier Datum und Ihre Unterschrift / firmenmäßige Zeichnung anbringen", firma, "Museumstraße 5",
          "6060 Hall in Tirol"},
         {"Vergessener Grund", "inkl. USt."}},
        {3,
         {"Lena Huber", "3 E 5/26", "Anna Huber", "begründet an? " + e + "ja " + t + "nein",
          "gesetzlich zum Unterhalt verpflichtet? " + t + "ja " + e + "nein", "Max Huber",
          "Inkasso GmbH " + Open(m_inkasso) + " Euro " + e + "Unterhalt " + e + "ja " + t + "nein",
          "Kreditbank AG " + Open(m_kredit) + " Euro " + e + "Unterhalt " + t + "ja " + e +
              "nein Bezirksgericht Innsbruck",
          "7 E 9/26", "der hier gepfändeten " + e + "gleichrangig " + t + "vorrangig",
          "eingeklagt? " + e + "ja " + t + "nein"},
         {"Lena Huber (SV-Nr.", "Landesgericht"}},
        {4,
         {"entgegenstehen? " + t + "ja " + e + "nein", "Die verpflichtete Partei ist in Karenz.",
          t + "werde ich Kosten von 35 Euro ohne USt. einbehalten.", e + "begehre ich Kosten von 25 Euro\n",
          "Kontonummer\n", "BLZ\n"},
         {"Huber Lohnbüro", "777", "Hypo Tirol", firma, "Museumstraße", "Hall in Tirol"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.page);
        ExpectAll(PageText(file, page.page), page.present, page.absent);
    }
}

// The notices of the end of pay: one page per garnishment open in the
// payroll month (the one of 2025 too, not the closed one), with the
// creditor, the representative, the court's file number and the employee.
TEST_F(GarnishmentDeclarationTest, TheNoticesOfTheEndOfPayGoToEveryOpenGarnishment)
{
    PayWithDeclarations();
    AnswerSelectionWithAll(3, kGarnishmentSelection);
    const std::string file = PrintFromMenu({kPfaendungMenu[0], kPfaendungMenu[1], "&Verständigung vom Bezugsende..."},
                                           "end-of-pay.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    ASSERT_EQ(PdfInfo(file, "Pages"), "3");
    Screenshot(file, "print-end-of-pay-notice", 100);
    const std::vector<std::vector<std::string>> pages = {
        {"Inkasso GmbH", "Z-17/25"},
        {"Kreditbank AG Dr. Berger", "Bahnhofstraße 3 Ring 1", "1010 Wien 6020 Innsbruck", "7 E 9/26"},
        {"Lena Huber", "3 E 5/26"},
    };
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        std::vector<std::string> present = pages[p];
        present.insert(present.end(),
                       {"Exekutionssache", "Betreibende Partei Vertreten durch", "Verständigung vom Bezugsende",
                        "verpflichteten Partei Anna Huber", "Unterschrift / firmenmäßige Zeichnung"});
        ExpectAll(PageText(file, static_cast<int>(p + 1)), present, {"Altgläubiger"});
    }
}

using TRow = std::map<std::string, std::string>;

class GarnishmentFieldsTest : public MainViewTest {
protected:
    // The rows of the saved query of a report written here: every column of
    // its descriptor, NULL unless the row gives its SQL value; in the order
    // of the rows.
    std::unique_ptr<CDBData> Rows(WORD nId, const std::vector<TRow>& rows)
    {
        const CDBTableDesc* desc = CTableRegistry::Find(nId);
        std::string sql;
        for (size_t r = 0; r < rows.size(); ++r) {
            std::string select = "SELECT " + N(r) + " AS Zeile";
            for (WORD f = 0; f < desc->nFields; ++f) {
                if (!desc->pFields[f].pszName)
                    continue;
                const auto it = rows[r].find(desc->pFields[f].pszName);
                select +=
                    std::string(", ") + (it == rows[r].end() ? "NULL" : it->second) + " AS " + desc->pFields[f].pszName;
            }
            sql += (sql.empty() ? "" : " UNION ALL ") + select;
        }
        Db().DropQueryDef(desc->pszName);
        EXPECT_TRUE(Db().CreateQueryDef(desc->pszName, (sql + " ORDER BY 1").c_str())) << Messages();
        auto data = std::make_unique<CDBData>(nId, &Db());
        EXPECT_TRUE(data->Open() && data->MoveFirst()) << Messages();
        return data;
    }
    // The answer of a provider for a field of the row, as printed; "-" when
    // it leaves the field to the data.
    template <class Provider>
    static std::string Ask(Provider provider, CDBData& data, const std::string& field)
    {
        REPORTFIELDREQUEST request;
        request.pData = &data;
        request.pszFieldName = request.pszFullFieldName = field.c_str();
        if (!provider(&request))
            return "-";
        return request.GetValue() ? request.GetValue()->GetDisplayText() : std::string();
    }
};

// The kind of a garnishment as the overview prints it, and the settlement
// overview's texts: the open amount of a running claim, the paid flag and
// the flag of the maintenance part.
TEST_F(GarnishmentFieldsTest, TheOverviewsTurnKindsAndFlagsIntoTexts)
{
    std::vector<TRow> arten;
    for (const char* art : {"NULL", "0", "1", "2", "3", "4", "5", "6"})
        arten.push_back({{"Art", art}, {"Betrag", "100"}});
    auto kinds = Rows(65373, arten);
    const auto Liste = [this](REPORTFIELDREQUEST* r) { return AnswerPfaendungListe(View().FieldContext(), r); };
    std::string texts;
    for (BOOL ok = TRUE; ok && !kinds->IsEOF(); ok = kinds->MoveNext())
        texts += Ask(Liste, *kinds, "Art") + "|";
    EXPECT_EQ(texts, "Standard|Standard|UHF|UHF Lfd.|Verpfändung|Privatkonkurs|Zession|Vorschuss/Darlehen|");
    kinds->MoveFirst();
    EXPECT_EQ(Ask(Liste, *kinds, "Betrag"), "-");

    auto rows = Rows(65350, {{{"Art", "2"},
                              {"Pfaendungsbetrag", "25000"},
                              {"OffenerBetrag", "70000"},
                              {"MonatAbrechnung", "'2026-03-01'"},
                              {"Bezahlt", "-1"},
                              {"AusUHBetrag", "-1"}},
                             {{"Art", "0"},
                              {"Pfaendungsbetrag", "25000"},
                              {"OffenerBetrag", "70000"},
                              {"MonatAbrechnung", "'2025-12-01'"},
                              {"AusUHBetrag", "0"}}});
    const auto Abrechnung = [this](REPORTFIELDREQUEST* r) {
        return AnswerPfaendungAbrechnung(View().FieldContext(), r);
    };
    const std::vector<std::string> fields = {"OffenerBetrag", "MonatAbrechnung", "Bezahlt", "AusUHBetrag", "Betrag"};
    const std::vector<std::vector<std::string>> expected = {{"250,00 Lfd.", "März 2026", "Ja", "Ja", "-"},
                                                            {"-", "Dezember 2025", "", "", "-"}};
    for (const std::vector<std::string>& row : expected) {
        for (size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(Ask(Abrechnung, *rows, fields[f]), row[f]) << fields[f];
        rows->MoveNext();
    }
}

// The payee fields of the transfers: the creditor or, when the garnishment
// says so, the representative; the remittance texts of a running claim and
// of customer data; the payment date on the pay day (at most the month's
// last day, leap years counted) or on the last day; the code-line amount.
// Only the fields of the forms and files (never those of the lists) list a
// transfer for the marking, and a new run forgets what was listed.
TEST_F(GarnishmentFieldsTest, TheTransferFieldsFollowThePayeeAndTheGarnishment)
{
    const TRow common = {{"PfaendungDatum", "'2021-03-01'"},   {"PfaendungBetrag", "123456"},
                         {"GlaeubigerName", "'Inkasso GmbH'"}, {"GlaeubigerBank", "'Sparkasse'"},
                         {"GlaeubigerBLZ", "'20503'"},         {"GlaeubigerKontoNr", "'98765'"},
                         {"InterneAZ", "'4 E 123/21'"},        {"VertreterName", "'Dr. Berger'"},
                         {"VertreterBank", "'Hypo'"},          {"VertreterBLZ", "'57000'"},
                         {"VertreterKontoNr", "'555'"},        {"VertreterInterneAZ", "'RA-2'"},
                         {"AuftraggeberBLZ", "'36000'"}};
    // Settlement row, running claim, customer data, to the representative,
    // payroll month, pay day, paid on the last day, amount.
    const auto Row = [&common](const char* nr, const char* laufend, const char* kunde, const char* vertreter,
                               const char* monat, const char* tag, const char* letzter, const char* betrag) {
        TRow row = common;
        row.insert({{"PfaendungAbrechnungNr", nr},
                    {"Laufend", laufend},
                    {"Kundendaten", kunde},
                    {"VertreterUeberweisung", vertreter},
                    {"MonatAbrechnung", monat},
                    {"Auszahlungstag", tag},
                    {"MonatsLetzter", letzter},
                    {"Betrag", betrag}});
        return row;
    };
    auto rows = Rows(65374, {Row("11", "-1", "NULL", "0", "'2023-02-01'", "31", "0", "5"),
                             Row("12", "0", "'AB-7'", "-1", "'2024-02-01'", "31", "0", "123456"),
                             Row("13", "-1", "'AB-7'", "NULL", "'2026-03-01'", "5", "-1", "100"),
                             Row("14", "0", "''", "0", "'2026-03-01'", "NULL", "0", "100")});
    const auto Transfer = [this](REPORTFIELDREQUEST* r) {
        return AnswerPfaendungUeberweisung(View().FieldContext(), r, FALSE);
    };
    const std::vector<std::string> fields = {"KontaktName",
                                             "KontaktInterneAZ",
                                             "KontaktBank",
                                             "KontaktBLZ",
                                             "KontaktKontoNr",
                                             "BLZ",
                                             "Text1",
                                             "Text2",
                                             "Text3",
                                             "DelimiterText3",
                                             "Text4",
                                             "DelimiterText4",
                                             "DelimiterText4SEPA",
                                             "MonatAbrechnung",
                                             "Auszahlungstag",
                                             "Betrag00",
                                             "SummeBetrag",
                                             "KontaktSEPAIBAN"};
    const std::vector<std::vector<std::string>> expected = {
        {"Inkasso GmbH", "4 E 123/21", "Sparkasse", "20503", "98765", "36000", "Kennzahl: 4 E 123/21",
         "Pfändung vom 01.03.2021", "Gesamtbetrag: 1.234,56", ":", "Lfd.", "", "", "Februar 2023", "28.02.2023",
         "00000000005<", "0,05", "-"},
        {"Dr. Berger", "RA-2", "Hypo", "57000", "555", "36000", "Kennzahl: RA-2", "Pfändung vom 01.03.2021",
         "Gesamtbetrag: 1.234,56", ":", "AB-7", "", "", "Februar 2024", "29.02.2024", "00000123456<", "1.234,56", "-"},
        {"Inkasso GmbH", "4 E 123/21", "Sparkasse", "20503", "98765", "36000", "Kennzahl: 4 E 123/21",
         "Pfändung vom 01.03.2021", "Gesamtbetrag: 1.234,56", ":", "Lfd.", ":", ", ", "März 2026", "31.03.2026",
         "00000000100<", "1,00", "-"},
        {"Inkasso GmbH", "4 E 123/21", "Sparkasse", "20503", "98765", "36000", "Kennzahl: 4 E 123/21",
         "Pfändung vom 01.03.2021", "Gesamtbetrag: 1.234,56", "", "", "", "", "März 2026", "", "00000000100<", "1,00",
         "-"},
    };
    REPORTFIELDREQUEST start;
    start.pData = rows.get();
    start.bPass = TRUE;
    ASSERT_TRUE(AnswerPfaendungUeberweisung(View().FieldContext(), &start, TRUE));
    for (size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r + 1);
        for (size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(Ask(Transfer, *rows, fields[f]), expected[r][f]) << fields[f];
        rows->MoveNext();
    }
    // The list's fields listed nothing: printing forms now asks nothing.
    EXPECT_TRUE(View().MarkPfaendungTransfers(65272, FALSE));
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    // Running claim with customer data: the customer data close the text
    // and the transfer is listed; a new run forgets it.
    rows->MoveFirst();
    rows->MoveNext();
    rows->MoveNext();
    EXPECT_EQ(Ask(Transfer, *rows, "Text5"), "AB-7");
    ASSERT_TRUE(AnswerPfaendungUeberweisung(View().FieldContext(), &start, TRUE));
    EXPECT_TRUE(View().MarkPfaendungTransfers(65272, FALSE));
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(Ask(Transfer, *rows, "PfaendungAbrechnungNr"), "");
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    EXPECT_TRUE(View().MarkPfaendungTransfers(65272, FALSE));
    EXPECT_EQ(ui.Host().TaskDialogs().size(), 1u);
}

// The declaration's fields by the garnishment's date and options: the
// amounts and the VAT remark of the costs (on 31.12.2016 the old ones with
// or without VAT, from 2017 "ohne USt."), the remark on the chosen line
// only, the payee only for costs to transfer, the labels and values of the
// account (IBAN and BIC or account number and bank code), and the boxes of
// an other creditor's line (none without one).
TEST_F(GarnishmentFieldsTest, TheDeclarationsCostAccountAndCreditorFields)
{
    const TRow account = {{"KontoNr", "'4711'"},
                          {"BLZ", "'12000'"},
                          {"SEPAIBAN", "'AT61 1904 3002 3457 3201'"},
                          {"SEPABIC", "'BKAUATWW'"},
                          {"KostenersatzBezieher", "'Muster GmbH'"}};
    // Date, costs include VAT, cost option, SEPA, other garnishment, its
    // maintenance claim, by a court.
    const auto Row = [&account](const char* datum, const char* inkl, const char* kosten, const char* sepa,
                                const char* andere, const char* uhf, const char* gericht) {
        TRow row = account;
        row.insert({{"Datum", datum},
                    {"KostenInklUSt", inkl},
                    {"Kosten", kosten},
                    {"SEPAAktiv", sepa},
                    {"AnderePfaendungNr", andere},
                    {"AndereUHF", uhf},
                    {"AndereForderungGericht", gericht}});
        return row;
    };
    auto rows = Rows(65362, {Row("'2016-12-31'", "-1", "3", "1", "5", "-1", "0"),
                             Row("'2016-12-31'", "0", "NULL", "NULL", "7", "0", "-1"),
                             Row("'2017-01-01'", "-1", "4", "0", "NULL", "-1", "-1"),
                             Row("'2020-06-30'", "0", "2", "0", "9", "NULL", "NULL")});
    const auto Field = [this](REPORTFIELDREQUEST* r) {
        return AnswerDrittschuldnererklaerung(View().FieldContext(), r);
    };
    const std::vector<std::string> fields = {
        "KostenText1",       "KostenText2", "KostenText3", "KostenText4", "KostenText5",          "UStText1",
        "UStText2",          "UStText3",    "UStText4",    "UStText0",    "KostenersatzBezieher", "KontoNrText",
        "KontoNrFeld",       "BLZText",     "BLZFeld",     "AndereUHF1",  "AndereUHF2",           "ForderungGericht1",
        "ForderungGericht2", "Anerkennung"};
    const std::vector<std::vector<std::string>> expected = {
        {"werde ich Kosten von 25 Euro",
         "werde ich Kosten von 15 Euro",
         "begehre ich Kosten von 25 Euro",
         "begehre ich Kosten von 15 Euro",
         "",
         "",
         "",
         "",
         "inkl. USt.",
         "",
         "Muster GmbH, ",
         "IBAN",
         "AT61 1904 3002 3457 3201",
         "BIC",
         "BKAUATWW",
         "J",
         "N",
         "N",
         "J",
         "-"},
        {"werde ich Kosten von 25 Euro",
         "werde ich Kosten von 15 Euro",
         "begehre ich Kosten von 25 Euro",
         "begehre ich Kosten von 15 Euro",
         "",
         "exkl. USt.",
         "",
         "",
         "",
         "",
         "",
         "Kontonummer",
         "4711",
         "BLZ",
         "12000",
         "N",
         "J",
         "J",
         "N",
         "-"},
        {"werde ich Kosten von 35 Euro",
         "werde ich Kosten von 25 Euro",
         "begehre ich Kosten von 35 Euro",
         "begehre ich Kosten von 25 Euro",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "Kontonummer",
         "4711",
         "BLZ",
         "12000",
         "N",
         "N",
         "N",
         "N",
         "-"},
        {"werde ich Kosten von 35 Euro",
         "werde ich Kosten von 25 Euro",
         "begehre ich Kosten von 35 Euro",
         "begehre ich Kosten von 25 Euro",
         "",
         "",
         "",
         "ohne USt.",
         "",
         "",
         "Muster GmbH, ",
         "Kontonummer",
         "4711",
         "BLZ",
         "12000",
         "N",
         "J",
         "N",
         "J",
         "-"},
    };
    for (size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r + 1);
        for (size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(Ask(Field, *rows, fields[f]), expected[r][f]) << fields[f];
        rows->MoveNext();
    }
}

// The dependants owed maintenance on the report's day: of five, the one
// the garnishment is for is left out and the other four stand two on a
// line, each with insurance number and birth date when both are known; a
// bonus entry without maintenance, one that ended and one not yet begun
// list nobody. An employee without such dependants ticks "nein"; without
// the dependants' query the fields stay unanswered.
TEST_F(GarnishmentFieldsTest, TheDeclarationListsTheDependantsOwedMaintenance)
{
    CFixedToday today;
    View().SetReportClock(&today);
    const std::string huber =
        Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(SeedEmployee("7")));
    const auto Child = [&](const char* vorname, const char* svNr, const char* born, const char* unterhalt,
                           const char* ab, const char* bis) {
        return SeedDependant(Db(), huber, vorname, svNr, born, unterhalt, ab, bis);
    };
    Child("Lena", "1234050310", "05.03.2010", "J", "01.01.2026", "");
    const LONG creditor = Child("Max", "2345120715", "12.07.2015", "J", "01.01.2020", "");
    Child("Eva", "3456120712", "12.07.2012", "J", "01.01.2026", "15.03.2026");
    Child("Paul", "", "01.01.2018", "J", "15.03.2026", "31.12.2026");
    Child("Ida", "4567020219", "02.02.2019", "J", "01.01.2019", "");
    Child("Otto", "5678030320", "03.03.2020", "N", "01.01.2026", "");
    Child("Rosa", "6789040421", "04.04.2021", "J", "01.01.2025", "31.12.2025");
    Child("Karl", "7890050522", "05.05.2022", "J", "16.03.2026", "");
    auto rows = Rows(65362, {{{"DienstnehmerNr", huber}, {"AngehoerigerNr", N(creditor)}},
                             {{"DienstnehmerNr", huber}},
                             {{"DienstnehmerNr", huber + "000"}}});
    const auto Field = [this](REPORTFIELDREQUEST* r) {
        return AnswerDrittschuldnererklaerung(View().FieldContext(), r);
    };
    const std::string four = "Lena Huber (SV-Nr.:1234050310 05.03.2010), Eva Huber (SV-Nr.:3456120712 12.07.2012), "
                             "\r\n\r\nPaul Huber, Ida Huber (SV-Nr.:4567020219 02.02.2019)";
    const std::string five = "Lena Huber (SV-Nr.:1234050310 05.03.2010), Max Huber (SV-Nr.:2345120715 12.07.2015), "
                             "\r\n\r\nEva Huber (SV-Nr.:3456120712 12.07.2012), Paul Huber, \r\n\r\nIda Huber "
                             "(SV-Nr.:4567020219 02.02.2019)";
    const std::vector<std::pair<std::string, std::string>> expected = {{four, "J"}, {five, "J"}, {"", "N"}};
    for (const auto& [text, ticked] : expected) {
        EXPECT_EQ(Ask(Field, *rows, "TextAngehoerige"), text);
        EXPECT_EQ(Ask(Field, *rows, "UHPflichten"), ticked);
        rows->MoveNext();
    }
    // Without the dependants' query neither field is answered.
    rows->MoveFirst();
    Db().DropQueryDef("VDrittAngehoerige");
    EXPECT_EQ(Ask(Field, *rows, "TextAngehoerige"), "-");
    EXPECT_EQ(Ask(Field, *rows, "UHPflichten"), "-");
    View().SetReportClock(nullptr);
}

// The declarations' rows: one per open garnishment of the year and other
// open garnishment of the employee of an equal or prior rank (of any year),
// a row without one; two of the same rank tick "gleichrangig" on both, a
// prior rank alone "vorrangig". Closed garnishments, those of other years
// and of other employees have no declaration and are no other creditor.
TEST_F(GarnishmentFieldsTest, TheDeclarationsPairEachGarnishmentWithTheOthersOfEqualOrPriorRank)
{
    const auto Employee = [this](const char* nr) {
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(SeedEmployee(nr)));
    };
    const std::string huber = Employee("7");
    const std::string berger = Employee("8");
    const auto Garnishment = [this](const std::string& dn, const char* name, const char* datum, const char* rang,
                                    const char* closed) {
        InsertRecord(Db(), DBID_PFAENDUNG,
                     {{"DienstnehmerNr", dn},
                      {"GlaeubigerName", name},
                      {"Datum", datum},
                      {"Rang", rang},
                      {"Betrag", "100,00"},
                      {"Abgeschlossen", closed}});
    };
    Garnishment(huber, "A", "10.01.2026", "1", "N");
    Garnishment(huber, "B", "20.01.2026", "1", "N");
    Garnishment(huber, "C", "05.02.2026", "2", "N");
    Garnishment(huber, "D", "06.02.2026", "2", "J");
    Garnishment(huber, "E", "01.06.2025", "3", "N");
    Garnishment(huber, "F", "01.03.2026", "4", "N");
    Garnishment(berger, "G", "01.02.2026", "1", "N");
    Garnishment(berger, "H", "01.02.2026", "2", "N");

    CDBData rows(65362, &Db());
    CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 3, 1);
    ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << Messages();
    std::string listed;
    while (!rows.IsEOF()) {
        listed += ReadText(&rows, "GlaeubigerName") + ":" + ReadText(&rows, "AndererGlaeubiger") +
                  (ReadFlag(&rows, "GleichrangigeForderung") ? " gleich" : "") +
                  (ReadFlag(&rows, "VorrangigeForderung") ? " vorrangig" : "") + "|";
        ASSERT_TRUE(rows.MoveNext());
    }
    EXPECT_EQ(listed, "A:B gleich|B:A gleich|C:A vorrangig|C:B vorrangig|F:A vorrangig|F:B vorrangig|F:C vorrangig|"
                      "F:E vorrangig|G:|H:G vorrangig|");
}

}  // namespace
