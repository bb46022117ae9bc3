// The employee sheet: printed from the menu "Druck" > "Stammdaten" for the
// employees not retired, one page each, with the latest entry, the insurer
// account, the texts of gender and group, the automatic wage types as a
// table and the accounts; the query's rows and the gender texts.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"

namespace {

constexpr WORD kSheetQuery = 65504;

class EmployeeSheetTest : public PrintedReportTest {
protected:
    // Anna Huber (7) with her data, a second wage type, a payout account
    // and a second, later entry; Bernd Berger (8) retired.
    void SeedEmployees()
    {
        const LONG huber = SeedEmployee("7", {{"Beruf", "Buchhalterin"},
                                              {"Strasse", "Museumstraße"},
                                              {"Hausnummer", "12"},
                                              {"Land", "A"},
                                              {"PLZ", "6020"},
                                              {"Ort", "Innsbruck"},
                                              {"SVNr", "1234150585"},
                                              {"Geschlecht", "1"},
                                              {"Telefon1", "0512 123456"},
                                              {"EMail", "anna.huber@example.at"},
                                              {"KU", "J"},
                                              {"UeberweisungsTyp", "1"},
                                              {"SEPAIBAN", "AT611904300234573201"},
                                              {"SEPABIC", "BKAUATWW"},
                                              {"Bank", "Bank Austria"},
                                              {"Bemerkung", "Schlüssel Lager"}});
        const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(huber));
        Sql("UPDATE EinAustritt SET Austritt = '2024-06-30' WHERE EinAustrittNr = " + N(huber));
        InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", dn}, {"Eintritt", "01.02.2025"}});
        const LONG zulage = InsertRecord(Db(), DBID_LOHNART, {{"Nr", "9200"}, {"Bezeichnung", "Zulage"}});
        InsertRecord(Db(), DBID_AUTOLOHNART, {{"DienstnehmerNr", dn}, {"LohnartNr", N(zulage)}, {"Betrag", "123,45"}});
        const LONG bank =
            InsertRecord(Db(), DBID_BANKKONTO,
                         {{"Bezeichnung", "Hausbank"}, {"SEPAIBAN", "AT483800000012345678"}, {"SEPABIC", "RZSTAT2G"}});
        Sql("UPDATE Dienstnehmer SET BankKontoNr = " + N(bank) + " WHERE DienstnehmerNr = " + dn);
        SeedEmployee("8", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"ausgereiht", "J"}});
    }
};

// From the menu to a PDF: Anna Huber's page (Bernd Berger is retired and
// not printed) holds her data with the dialogs' texts, her latest entry,
// both automatic wage types and her payout account.
TEST_F(EmployeeSheetTest, TheSheetPrintsTheEmployeesDataFromTheMenu)
{
    SeedEmployees();
    const std::string file =
        PrintFromMenu({"D&ruck", "&Stammdaten", "&Dienstnehmer - Stammblatt"}, "stammblatt.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    for (const char* p : {"Dienstnehmer - Stammblatt",
                          "Persönliche Daten",
                          "Nr: 7",
                          "Beruf: Buchhalterin",
                          "Name: Anna Huber",
                          "Betrieb: Werkstatt",
                          "Geb.-Datum: 15.05.1985",
                          "Straße: Museumstraße 12",
                          "Telefon 1: 0512 123456",
                          "Anschrift: A-6020 Innsbruck",
                          "Geschlecht: weiblich",
                          "E-Mail: anna.huber@example.at",
                          "Eintritt: 01.02.2025",
                          "Sozialversicherung",
                          "Krankenkasse: 123456 ÖGK Tirol",
                          "SVNr: 1234150585",
                          "Arb.-Ang.: Angestellter",
                          "KU: Ja",
                          "Abgaben",
                          "Löhne",
                          "Automatische Lohnarten:",
                          "9100 Gehalt 3.000,00",
                          "9200 Zulage 123,45",
                          "Bankverbindung",
                          "IBAN: AT611904300234573201",
                          "BIC/Swift: BKAUATWW",
                          "Auszahlungskonto: AT483800000012345678, RZSTAT2G, Hausbank",
                          "Urlaub",
                          "Vorbezüge",
                          "Bemerkungen",
                          "Schlüssel Lager",
                          "Seite: 1"})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    for (const char* p : {"Berger", "30.06.2024", "Seite: 2"})
        EXPECT_EQ(text.find(p), std::string::npos) << p << "\n" << text;
    Screenshot(file, "print-employee-sheet", 100);
}

// The query: one row per automatic wage type of each employee not retired,
// in wage-type order, with the latest entry; an employee without wage
// types still has a row.
TEST_F(EmployeeSheetTest, TheQueryHasARowPerAutomaticWageTypeOfTheLatestEntry)
{
    SeedEmployees();
    const LONG ohne = SeedEmployee("9", {{"Nachname", "Ohne"}, {"Vorname", "Otto"}});
    Sql("DELETE FROM AutoLohnart WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE "
        "EinAustrittNr = " +
        N(ohne) + ")");
    CDBData query(kSheetQuery, &Db());
    ASSERT_TRUE(query.Open()) << Messages();
    std::string rows;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
        rows += ReadText(&query, "Nr") + "|" + ReadText(&query, "Eintritt") + "|" + ReadText(&query, "LohnartNr") +
                "|" + ReadText(&query, "KassaBezeichnung") + " ";
    EXPECT_EQ(rows, "7|01.02.2025|9100|ÖGK Tirol 7|01.02.2025|9200|ÖGK Tirol 9|01.03.2015||ÖGK Tirol ");
}

// The gender texts of each stored value, the unknown ones as the last
// row.
TEST_F(EmployeeSheetTest, TheGenderFieldsFollowTheStoredValue)
{
    SeedEmployees();
    struct Case {
        const char* value;
        const char* text;
        const char* exp;
        const char* weiblich;
        const char* diversExp;
    };
    const Case cases[] = {
        {"0", "männlich", "1", "N", ""}, {"1", "weiblich", "2", "J", ""}, {"2", "divers", "3", "N", "J"},
        {"3", "offen", "4", "N", "J"},   {"4", "inter", "6", "N", "J"},   {"5", "k.A.", "7", "N", "J"},
        {"9", "", "7", "N", "J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Sql(std::string("UPDATE Dienstnehmer SET Geschlecht = ") + c.value + " WHERE Nr = '7'");
        CDBData query(kSheetQuery, &Db());
        ASSERT_TRUE(query.Open());
        ASSERT_TRUE(query.MoveFirst());
        const auto Field = [&](const char* name) {
            REPORTFIELDREQUEST request;
            request.pData = &query;
            request.pszFieldName = name;
            if (!AnswerDienstnehmerStammblatt(View().FieldContext(), &request) || !request.GetValue())
                return std::string("?");
            return request.GetValue()->GetDisplayText();
        };
        EXPECT_EQ(Field("GeschlechtText"), c.text);
        EXPECT_EQ(Field("GeschlechtExp"), c.exp);
        EXPECT_EQ(Field("Weiblich"), c.weiblich);
        EXPECT_EQ(Field("DiversExp"), c.diversExp);
    }
}

}  // namespace
