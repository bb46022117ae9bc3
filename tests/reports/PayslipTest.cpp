// The payslip: an employee paid by the automatic payroll for January 2026,
// printed from the menu "Druck" through the selection list to a PDF whose
// text holds the stored record's amounts to the cent; the query's lines and
// the derived fields of the payslip provider.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/Dialog.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/DBReport.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

namespace {

constexpr WORD kPayslipQuery = 65476;
constexpr UINT kPayslipWideSelection = 314;

class PayslipTest : public PrintedReportTest {
protected:
    // Anna Huber and Bernd Berger, paid for January 2026 by the automatic
    // payroll; the key of Anna Huber's payroll record.
    LONG PayJanuary()
    {
        const LONG berger = SeedEmployee("8", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"LStTyp", "0"}});
        const LONG einAustritt = SeedEmployee("7", {{"LStTyp", "0"},
                                                    {"TitelVorne", "Mag."},
                                                    {"Strasse", "Museumstraße"},
                                                    {"Hausnummer", "12"},
                                                    {"StockTuer", "3"},
                                                    {"PLZ", "6020"},
                                                    {"Ort", "Innsbruck"},
                                                    {"Beruf", "Buchhalterin"},
                                                    {"UeberweisungsTyp", "1"},
                                                    {"SEPAIBAN", "AT611904300234573201"},
                                                    {"SEPABIC", "BKAUATWW"},
                                                    {"Bank", "Testbank"}});
        const LONG bank = InsertRecord(Db(), DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}});
        Sql("UPDATE Dienstnehmer SET BankKontoNr = " + N(bank));
        PayMonths({einAustritt, berger}, 1, 1);
        return std::stol(Value("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + N(einAustritt)));
    }

    long long Stored(LONG abrechnung, const char* column)
    {
        const std::string v =
            Value(std::string("SELECT ") + column + " FROM Abrechnung WHERE AbrechnungNr = " + N(abrechnung));
        return v.empty() ? 0 : std::stoll(v);
    }
};

// The lines of the payslip query: the wage types of the record, the fixed
// deduction lines only where their amount is not 0, deductions in "Abzug"
// and earnings in "Betrag"; the record's columns repeat on every line.
TEST_F(PayslipTest, TheQueryListsTheWageTypeAndDeductionLinesOfTheMonthsRecords)
{
    const LONG abrechnung = PayJanuary();
    Sql("UPDATE Abrechnung SET GWB = 1250, ECardGebuehr = 0, KSG = 700, KSGBar = 4000 WHERE AbrechnungNr = " +
        N(abrechnung));
    CDBData query(kPayslipQuery, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 1, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CKey>(&query, 2) = 255;
    ASSERT_TRUE(query.Open()) << Messages();
    std::string lines;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext()) {
        // Bernd Berger first, by name.
        if (ReadKey(&query, "AbrechnungNr") != abrechnung) {
            EXPECT_EQ(ReadText(&query, "Nachname"), "Berger");
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(ReadText(&query, "Nachname"), "Huber");
        lines += ReadText(&query, "SortNr") + "|" + ReadText(&query, "LohnartNr") + "|" +
                 ReadText(&query, "Bezeichnung") + "|" + ReadText(&query, "Abzug") + "|" + ReadText(&query, "Betrag") +
                 " ";
    }
    // The sick-note fee belongs to the years before 2019 and stays out.
    EXPECT_EQ(lines, "0|9100|Gehalt||3.000,00 2||Gewerkschaftsbeitrag|12,50| 14||Übernommene SV||40,00 ");
    query.Close();

    // Another month has no lines.
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 2, 1);
    ASSERT_TRUE(query.Open());
    EXPECT_TRUE(query.IsEOF());
}

// From the menu to a PDF in each of the three kinds of the option: the
// payslip shows the employer, the employee with the address, gross, social
// insurance, wage tax and net pay of the stored record to the cent, the
// payout line and the employer's costs. A5 prints two copies on a landscape
// sheet; the letterhead kind has its title on the second line.
TEST_F(PayslipTest, ThePayslipOfJanuaryPrintsTheStoredRecordFromTheMenu)
{
    const LONG abrechnung = PayJanuary();
    const long long brutto = Stored(abrechnung, "Brutto");
    const long long sv = Stored(abrechnung, "SVGesamt");
    const long long lst = Stored(abrechnung, "LStGesamt");
    const long long netto = Stored(abrechnung, "Netto");
    EXPECT_EQ(brutto, 300000);
    EXPECT_LT(sv, 0);
    EXPECT_LT(lst, 0);
    EXPECT_EQ(netto, brutto + sv + lst);
    // Employer costs: at least the employer's social insurance and the
    // municipal tax of 3 % on top of gross pay.
    const long long floor = Stored(abrechnung, "DGASV") + Stored(abrechnung, "BMGLKommSt") * 3 / 100;

    struct Kind {
        int option;
        bool landscape;
        int copies;
        std::vector<std::string> own;  // the texts of this kind
        const char* shot;
    };
    // A4 turns the shared layout to portrait until the next A5 run turns it
    // back: A5 comes last, so the layout ends as the program ships it.
    const Kind kinds[] = {
        {1, false, 1, {"Anna Huber, Mag.", "6020 Innsbruck, Museumstraße 12/3"}, "print-payslip-a4"},
        {2, false, 1, {"Mag. Anna Huber", "Museumstraße 12/3\n6020 Innsbruck", "SV-Nr:"}, "print-payslip-letterhead"},
        {0, true, 2, {"Anna Huber, Mag.", "6020 Innsbruck, Museumstraße 12/3"}, "print-payslip"},
    };
    const std::vector<std::string> item{"D&ruck", "&Monatsauswertungen", "Auszahlungsnachweis..."};
    // A payslip whose data query the file lacks stays greyed.
    Db().DropQueryDef("VAuszahlungsnachweisAufrollung");
    EXPECT_FALSE(Driver().IsMenuItemEnabled({"D&ruck", "&Monatsauswertungen",
                                             "Auszahlungsnachweis für Aufrollung..."}));
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.option);
        Sql("UPDATE Optionen SET PrintKosten = -1, PrintATS = 0, PrintAuszahlungsnachweisTyp = " + N(kind.option));
        // The selection lists both employees once; Anna Huber alone is ticked.
        AnswerSelectionWithRow(1, 2, kPayslipWideSelection);
        const std::string file = PrintFromMenu(item, std::string(kind.shot) + ".pdf", kind.landscape);
        ASSERT_FALSE(file.empty()) << Messages();
        const std::string text = PdfText(file);

        std::vector<std::string> present = {
            "Auszahlungsnachweis für Jänner 2026", "Werkstatt", "Buchhalterin", "Gehalt", "Brutto: " + Euro(brutto),
            "SV gesamt: " + Euro(sv), "LSt gesamt: " + Euro(lst), "Netto: " + Euro(brutto + sv + lst),
            "Auszahlungsbetrag: " + Euro(netto), Euro(Stored(abrechnung, "SVLfd")), Euro(Stored(abrechnung, "LStLfd")),
            Euro(Stored(abrechnung, "BMGLSVLfd")), Euro(Stored(abrechnung, "BMGLLStLfd")),
            // The remarks wrap where the width of the kind ends the line.
            "Überweisung des Betrages an", "AT611904300234573201 bei BKAUATWW", "Testbank", "Seite: 1"};
        present.insert(present.end(), kind.own.begin(), kind.own.end());
        for (const std::string& p : present)
            EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        EXPECT_EQ(text.find("Berger"), std::string::npos) << text;

        const std::string costs = "Gesamtkosten des Dienstnehmers: ";
        const size_t at = text.find(costs);
        ASSERT_NE(at, std::string::npos) << text;
        const size_t sideAt = text.find(", davon Lohnnebenkosten: ", at);
        ASSERT_NE(sideAt, std::string::npos) << text;
        const long long total = Cents(text.substr(at + costs.size(), sideAt - at - costs.size()));
        const long long side =
            Cents(text.substr(sideAt + 25, text.find(',', text.find(',', sideAt + 25) + 1) - sideAt - 25));
        EXPECT_EQ(total, brutto + side) << text.substr(at, 120);
        EXPECT_GE(side, floor);

        // The copies on a sheet: A5 has every text twice.
        const std::string once = "Auszahlungsbetrag: " + Euro(netto);
        const size_t first = text.find(once);
        EXPECT_EQ(text.find(once, first + 1) != std::string::npos, kind.copies == 2) << text;

        Screenshot(file, kind.shot, 100);
    }
}

// Long texts stand whole on every kind of payslip: the sole earner's
// deduction and a long street with house number, staircase and door.
TEST_F(PayslipTest, LongTextsStandWholeOnEveryKind)
{
    const LONG einAustritt = SeedEmployee("7", {{"LStTyp", "0"},
                                                {"Strasse", "Maria-Theresien-Straße"},
                                                {"Hausnummer", "118"},
                                                {"StockTuer", "4/17"},
                                                {"PLZ", "6020"},
                                                {"Ort", "Innsbruck"}});
    PayMonths({einAustritt}, 1, 1);
    // The printout reads the stored record: as paid with a child.
    Sql("UPDATE Abrechnung SET Absetzbetrag = 1");
    for (const int option : {1, 2, 0}) {
        SCOPED_TRACE(option);
        Sql("UPDATE Optionen SET PrintAuszahlungsnachweisTyp = " + N(option));
        const std::string file = PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Auszahlungsnachweis..."},
                                               "payslip-long-texts-" + N(option) + ".pdf", option == 0);
        ASSERT_FALSE(file.empty()) << Messages();
        const std::string text = PdfText(file);
        for (const char* whole : {"Alleinverdiener", "Maria-Theresien-Straße 118/4/17", "Pendlerpauschale/Monat / km:",
                                  "Lohnsteuerfreibetrag/Monat:", "Vorschreibeverfahren"})
            EXPECT_NE(text.find(whole), std::string::npos) << whole << "\n" << text;
    }
}

// Five-digit bases stand apart in the social-insurance and wage-tax grids
// of every kind of payslip: each value is a word of its own, a gap before
// the value beside it, and the grids' labels and headings stand whole.
TEST_F(PayslipTest, LargeBasesStandApartInTheGridsOfEveryKind)
{
    PayJanuary();
    Sql("UPDATE Abrechnung SET BMGLSVLfd = 1456789, BMGLSVSZ = 1567890, FreiSV = 1678901, BMGLLStLfd = 1018314, "
        "BMGLLStSZ = 1102150, BMGLLStFest = 9234567, FreiLSt = 1345678");
    const std::vector<std::vector<std::string>> rows = {
        {"14.567,89", "15.678,90", "16.789,01"},
        {"10.183,14", "11.021,50", "92.345,67", "13.456,78"},
    };
    for (const int option : {1, 2, 0}) {
        SCOPED_TRACE(option);
        Sql("UPDATE Optionen SET PrintAuszahlungsnachweisTyp = " + N(option));
        AnswerSelectionWithRow(1, 2, kPayslipWideSelection);
        const std::string file = PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Auszahlungsnachweis..."},
                                               "payslip-large-bases-" + N(option) + ".pdf", option == 0);
        ASSERT_FALSE(file.empty()) << Messages();
        const std::string text = PdfText(file);
        for (const char* label : {"BMGL (Aufr.)", "Betrag (Aufr.)", "feste Sätze"})
            EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
        for (const std::vector<std::string>& row : rows)
            for (size_t i = 0; i < row.size(); ++i) {
                const WordBox value = FindWord(file, row[i]);
                ASSERT_TRUE(value.found) << row[i] << "\n" << text;
                if (i == 0)
                    continue;
                constexpr double kGapPoints = 1.0;
                EXPECT_LT(FindWord(file, row[i - 1]).xMax + kGapPoints, value.xMin) << row[i - 1] << " " << row[i];
            }
        if (option == 0)
            Screenshot(file, "print-payslip-large-bases", 100);
    }
}

// The gross-pay list from the menu: a block per record of the month with
// the employee, the calculation basis, the lines and the gross pay of the
// stored record, every employee ticked in the selection.
TEST_F(PayslipTest, TheGrossPayListPrintsEveryRecordOfTheMonth)
{
    const LONG abrechnung = PayJanuary();
    Sql("UPDATE Dienstnehmer SET SVNr = '1234150585' WHERE Nr = '7'");
    // Every record ticked: the list is not offered again.
    AnswerSelectionWithAll();
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Bruttobezugsliste"}, "bruttobezugsliste.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    const std::string berger = Value("SELECT A.Brutto FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON "
                                     "A.EinAustrittNr = E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON "
                                     "E.DienstnehmerNr = D.DienstnehmerNr WHERE D.Nr = '8'");
    for (const std::string& p :
         {std::string("Bruttobezugsliste für Jänner 2026"), std::string("7, Anna Huber, Mag., 6020 Innsbruck"),
          std::string("Beruf: Buchhalterin"), std::string("Eintrittsdatum: 01.03.2015"),
          std::string("berücksichtigte SV/LSt-Tage: 30/30"), std::string("Abrechnungsart: Vorschreibeverfahren"),
          std::string("9100 Gehalt"), std::string("SV Nr.: 1234150585 15.05.1985"),
          "Brutto: " + Euro(Stored(abrechnung, "Brutto")), std::string("8, Bernd Berger"),
          "Brutto: " + Euro(std::stoll(berger))})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    // Each label ends before its value begins.
    const std::pair<const char*, const char*> pairs[] = {
        {"SV/LSt-Tage:", "30/30"}, {"Nr.:", "1234150585"}, {"Beruf:", "Buchhalterin"}};
    for (const auto& [label, value] : pairs) {
        const WordBox l = FindWord(file, label), v = FindWord(file, value);
        ASSERT_TRUE(l.found && v.found) << label;
        EXPECT_LT(l.xMax, v.xMin) << label;
    }

    Screenshot(file, "print-gross-pay-list", 80);
}

// The derived fields of the payslip provider on the row of a stored record,
// each case changing the record or the options first. Money is stored in
// cents.
TEST_F(PayslipTest, TheProviderDerivesTheTextsOfTheRecord)
{
    const LONG abrechnung = PayJanuary();
    const std::string record = " WHERE AbrechnungNr = " + N(abrechnung);
    const std::string employee = " WHERE Nr = '7'";
    struct Case {
        const char* name;
        std::vector<std::string> sql;  // "A:" the record, "D:" the employee, "O:" the options
        const char* field;
        const char* expected;  // "-" for an item printed empty
    };
    const Case cases[] = {
        {"same groups", {}, "SVGruppeReport", "B002 - Ang."},
        {"the employee's group differs",
         {"A:DienstnehmerSVGruppe = 20000006"},
         "SVGruppeReport",
         "B001 - Arb. (B002 - Ang.)"},
        {"no fund account", {"A:KassaDGKontoNr = NULL"}, "SVGruppeReport", ""},
        {"no fund account, no kind", {"A:KassaDGKontoNr = NULL"}, "DienstverhKurz", ""},
        {"retained SV below 0 raises real net", {"A:EinbehalteneSV = -2000"}, "RealNetto", "2.215,08"},
        {"retained SV above 0 leaves it", {"A:EinbehalteneSV = 2000"}, "RealNetto", "2.195,08"},
        {"retained SV above 0 in the remarks",
         {"A:EinbehalteneSV = 2000"},
         "EinbehalteneSVText",
         "Einbehaltene SV: 20,00"},
        {"no cent rounding", {"A:Centausgleich = 0"}, "CentausgleichText", ""},
        {"no cent rounding, no amount", {"A:Centausgleich = 0"}, "Centausgleich", "-"},
        {"cent rounding", {"A:Centausgleich = -3"}, "CentausgleichText", "Centausgleich:"},
        {"schilling off", {"O:PrintATS = 0"}, "BruttoATS", "-"},
        {"schilling on", {"O:PrintATS = -1"}, "BruttoATS", "(41.280,90 ATS)"},
        {"real net in schilling", {"O:PrintATS = -1"}, "RealNettoATS", "(30.204,96 ATS)"},
        {"domestic account",
         {"A:UeberweisungsTyp = 0, KontoNr = '123456', BLZ = '20111'"},
         "BankText",
         "Überweisung des Betrages an 123456 bei 20111 Testbank"},
        {"domestic account number alone",
         {"A:UeberweisungsTyp = 0, KontoNr = '123456', BLZ = NULL, Bank = NULL"},
         "BankText",
         "Überweisung des Betrages an 123456 bei "},
        {"SEPA with the IBAN alone",
         {"A:SwiftCode = NULL, Bank = NULL"},
         "BankText",
         "Überweisung des Betrages an AT611904300234573201"},
        {"no payout account", {"A:BankKontoNr = NULL"}, "BankText", ""},
        {"leave off", {"O:PrintUrlaub = 0"}, "UrlaubText", "-"},
        {"leave, both figures",
         {"O:PrintUrlaub = -1", "D:Anspruch = 2500, RestUrlaub = 1250, Stichtag = '2026-06-30'"},
         "UrlaubText",
         "Urlaubsanspruch: 25,00 Tag(e), verfügbarer Urlaub bis 30.06.2026: 12,50 Tag(e)"},
        {"leave, the rest alone and no date",
         {"O:PrintUrlaub = -1", "D:Anspruch = NULL, RestUrlaub = 1250, Stichtag = NULL"},
         "UrlaubText",
         "verfügbarer Urlaub: 12,50 Tag(e)"},
        {"leave kept elsewhere", {"O:UrlaubKSNichtVerw = -1"}, "UrlaubKrankenstandRep", "anderwärtig geführt"},
        {"employer costs off", {"O:PrintKosten = 0"}, "KostenText", "-"},
        {"family bonus",
         {"A:FamilienbonusPlus = 16667"},
         "FamilienbonusPlusText",
         "Berücksichtigter Familienbonus Plus: 166,67"},
        {"street line", {}, "StrasseExp", "Museumstraße 12/3"},
        {"title in front", {}, "TitelVorneLeer", "Mag. "},
        {"no title behind", {}, "TitelHintenLeer", ""},
    };
    // What the cases change, as the payroll and the seed left it.
    const auto Quoted = [this](const std::string& sql) {
        const std::string v = Value(sql);
        return v.empty() ? std::string("NULL") : v;
    };
    const std::string reset[] = {
        "UPDATE Abrechnung SET DienstnehmerSVGruppe = SVGruppe, KassaDGKontoNr = " +
            Quoted("SELECT KassaDGKontoNr FROM Abrechnung" + record) +
            ", EinbehalteneSV = " + Quoted("SELECT EinbehalteneSV FROM Abrechnung" + record) +
            ", Centausgleich = " + Quoted("SELECT Centausgleich FROM Abrechnung" + record) +
            ", FamilienbonusPlus = 0, UeberweisungsTyp = 1, KontoNr = NULL, BLZ = NULL, Bank = 'Testbank', "
            "SwiftCode = 'BKAUATWW', IBAN = 'AT611904300234573201', BankKontoNr = " +
            Quoted("SELECT BankKontoNr FROM Abrechnung" + record) + record,
        "UPDATE Dienstnehmer SET Anspruch = NULL, RestUrlaub = NULL, Stichtag = NULL" + employee,
        "UPDATE Optionen SET PrintATS = 0, PrintUrlaub = 0, UrlaubKSNichtVerw = 0, PrintKosten = 0",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& sql : reset)
            Sql(sql);
        for (const std::string& change : c.sql) {
            const std::string set = change.substr(2);
            if (change[0] == 'A')
                Sql("UPDATE Abrechnung SET " + set + record);
            else if (change[0] == 'D')
                Sql("UPDATE Dienstnehmer SET " + set + employee);
            else
                Sql("UPDATE Optionen SET " + set);
        }
        App().LoadOptions();
        CDBData query(kPayslipQuery, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 1, 1);
        CTypePtr<CByte>(&query, 1) = 2;
        CTypePtr<CKey>(&query, 2) = 255;
        ASSERT_TRUE(query.Open());
        ASSERT_TRUE(query.MoveFirst());
        while (!query.IsEOF() && ReadKey(&query, "AbrechnungNr") != abrechnung)
            ASSERT_TRUE(query.MoveNext());
        REPORTFIELDREQUEST request;
        request.pData = &query;
        request.pszFieldName = c.field;
        request.pszFullFieldName = c.field;
        ASSERT_TRUE(AnswerAuszahlungsnachweis(View().FieldContext(), &request));
        EXPECT_EQ(request.GetValue() ? request.GetValue()->GetDisplayText() : std::string("-"), c.expected);
        query.Close();
    }
    // The columns of the query are the payslip's own: not answered.
    CDBData query(kPayslipQuery, &Db());
    REPORTFIELDREQUEST request;
    request.pData = &query;
    request.pszFieldName = "Brutto";
    EXPECT_FALSE(AnswerAuszahlungsnachweis(View().FieldContext(), &request));
}

TEST(StreetLine, StreetNumberAndDoorMakeOneLine)
{
    const struct {
        const char *street, *number, *door, *expected;
    } cases[] = {
        {"Hauptstraße", "3", "", "Hauptstraße 3"}, {"Hauptstraße", "3", "7", "Hauptstraße 3/7"},
        {"Hauptstraße", "", "", "Hauptstraße"},    {"", "3", "7", "3/7"},
        {" Am  Hang", "", "", "Am Hang"},          {"", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatStreetLine(c.street, c.number, c.door), c.expected) << c.street << "|" << c.number;
}

// The creation date of an output is the start of its run, not the report
// clock's time: asked while the payslip run offers its selection, the
// field shows the day the run began although the clock says 2030.
TEST_F(PayslipTest, TheCreationDateIsTheStartOfTheRunningOutput)
{
    PayJanuary();
    Sql("UPDATE Optionen SET Preview = 0, PrintAuszahlungsnachweisTyp = 0");
    App().LoadOptions();
    // A report clock stopped in 2030.
    class CLaterClock : public CReportClock {
    public:
        CDateTime Now() override { return CDateTime(2030, 6, 1, 8, 0, 0, 0); }
        void Wait(DWORD) override {}
    } clock;
    View().SetReportClock(&clock);
    CDateTime started;
    std::string created;
    ui.OnDialog(kPayslipWideSelection, [&](CDialog& d) {
        ASSERT_TRUE(View().GetCurrentReport());
        const CDBReportExport& run = *View().GetCurrentReport();
        started = run.GetRunTime();
        CDBData* data = View().GetCurrentReport()->GetMainData();
        REPORTFIELDREQUEST request;
        request.pData = data;
        request.pszFieldName = "ExportErstellungsdatum";
        request.pszFullFieldName = "ExportErstellungsdatum";
        if (View().GetCommonFieldValue(&request) && request.GetValue())
            created = request.GetValue()->GetDisplayText();
        ui.PressCancel(d);
    });
    ASSERT_TRUE(Driver().ChooseMenuItem({"D&ruck", "&Monatsauswertungen", "Auszahlungsnachweis..."}));
    Driver().Pump();
    View().SetReportClock(nullptr);
    ASSERT_NE(started.m_nYear, 2030);
    char day[32];
    std::snprintf(day, sizeof day, "%02u.%02u.%04d", static_cast<unsigned>(started.m_nDay),
                  static_cast<unsigned>(started.m_nMonth), static_cast<int>(started.m_nYear));
    EXPECT_EQ(created, day);
}

}  // namespace
