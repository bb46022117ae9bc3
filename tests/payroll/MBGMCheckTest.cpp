// The check of a record's mBGM rows around a calculation: which rows stay,
// which are written or deleted, the change log and the change of the tariff
// type.
#include "payroll/MBGMCheck.h"

#include "db/DBRowList.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/payroll/PayrollTestDb.h"
#include "util/AppLog.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// A result with one filled position, the rest zero. The basis is in hundredths and the rate in
// hundredths of a percent: 300000 gives 300000 * 3752 / 10000 = 112560, that is 1.125,60 on
// 3.000,00.
TLohnCalcResult Ergebnis(LONGLONG basis)
{
    TLohnCalcResult r{};
    r.Positionen[2] = {basis, 3752, basis * 3752 / 10000, 1, nullptr};
    return r;
}

// Rechne is the usual way through: it opens the record for editing, makes a calculation object of
// its own and hands both to Pruefe. Tests that need one calculation object for several checks, or
// a wage type left out, position the record themselves and call Pruefe directly.
class MBGMCheckTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }

    LONG Abrechnung(const std::string& monat, const TWerte& werte = {})
    {
        return MusterAbrechnung(m_seed, m_muster, monat, werte);
    }

    // One calculation's check of the positioned record; the record is saved.
    BOOL Pruefe(CAbrechnungCalc& calc, const TLohnCalcResult& r, LONG ohneLohnartNr = -1)
    {
        // The month comes from the record object, so the caller must have m_pAbr positioned and in
        // edit before.
        const CDateTime monat = CTypePtr<CSDate>(m_pAbr, "Monat");
        BOOL ok = FALSE;
        {
            // The check lives only in this block and is gone before the record is saved.
            CMBGMCheck check(calc, ohneLohnartNr, FALSE);
            ok = check.Vorbereiten() && check.Pruefen(monat, TLohnCalcInput(), r, 0);
        }
        // Saves even after a failed check, so the record does not stay in edit; the return value
        // is still that of the check.
        EXPECT_TRUE(m_pAbr->Update()) << LastMessage();
        return ok;
    }

    // The function vorher changes fields of the record before the check reads them, for example to
    // bring about another tariff type.
    BOOL Rechne(LONG abr, const TLohnCalcResult& r, LONG modus = ABRMODUS_AUTOMATIK_DN,
                const std::function<void()>& vorher = {})
    {
        Bearbeite(abr, vorher);
        // A new object for each call carries no old text over from an earlier calculation, so the
        // comparison is with the stored rows.
        CAbrechnungCalc calc(modus);
        const BOOL ok = Pruefe(calc, r);
        // The text is copied because the calculation object ends with this method.
        m_aenderung = calc.AenderungText;
        return ok;
    }

    // The stored rows of a record, "key:Satzart:mBGMTypAend", by SortId.
    std::vector<std::string> Zeilen(LONG abr)
    {
        // Reads the table itself, so rows that exist only in the memory of a record object do not
        // appear. As the key is part of each text, two equal lists mean the same stored rows, not
        // merely rows of equal content.
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, "SELECT AbrmBGMZeileNr, Satzart, mBGMTypAend FROM AbrmBGMZeile WHERE AbrechnungNr = " +
                                    std::to_string(abr) + " ORDER BY SortId");
        std::vector<std::string> zeilen;
        for (; !rs.IsEOF(); rs.MoveNext())
            zeilen.push_back(rs.GetFieldValue(0).AsText() + ":" + rs.GetFieldValue(1).AsText() + ":" +
                             rs.GetFieldValue(2).AsText());
        return zeilen;
    }

    TMusterAngestellter m_muster;
    std::string m_aenderung;
};

TEST_F(MBGMCheckTest, AChangeIsWrittenAndLoggedAnUnchangedRecordKeepsItsRows)
{
    const LONG abr = Abrechnung("01.03.2026");
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    const std::vector<std::string> erste = Zeilen(abr);
    ASSERT_EQ(erste.size(), 4u);
    // Without earlier rows the old text is logged as NULL, not as an empty string. The new text
    // starts with the group and the Satzart of the first row.
    EXPECT_EQ(1, Count("FROM MBGMChangelog WHERE AbrechnungNr = " + std::to_string(abr) +
                       " AND Alt IS NULL AND "
                       "Neu LIKE 'TA\tDN\t%' AND Monat = '2026-03-01' AND DienstnehmerNr = " +
                       std::to_string(m_muster.Dienstnehmer)));
    // First rows are a change for the log, but there is no earlier tariff type they could differ
    // from.
    EXPECT_EQ(m_aenderung, "");

    // The same result again: no log entry, the stored rows stay as they are.
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    EXPECT_EQ(Zeilen(abr), erste);
    EXPECT_EQ(1, Count("FROM MBGMChangelog"));

    // Another amount: new rows and a second entry.
    ASSERT_TRUE(Rechne(abr, Ergebnis(310000)));
    EXPECT_EQ(Zeilen(abr).size(), 4u);
    // Zeilen shows no amounts, so it is the new keys that tell these rows from the first ones.
    EXPECT_NE(Zeilen(abr), erste);
    EXPECT_EQ(2, Count("FROM MBGMChangelog"));
    // The log holds display texts: the basis 300000 is found as 3.000,00 and 310000 as 3.100,00.
    EXPECT_EQ(1, Count("FROM MBGMChangelog WHERE Alt LIKE '%3.000,00%' AND Neu LIKE '%3.100,00%'"));
}

TEST_F(MBGMCheckTest, AChangeOfTheTariffTypeIsListedAndMarked)
{
    const LONG abr = Abrechnung("01.03.2026");
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    // The result is the same as before; only the employment type differs, so the change found
    // comes from the tariff type alone.
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000), ABRMODUS_AUTOMATIK_DN,
                       [this] { CTypePtr<CKey>(m_pAbr, "Dienstverh") = 0x20; }));
    EXPECT_EQ(m_aenderung, "mBGM-Typ\tnormal\tfallweise\t");
    const std::vector<std::string> zeilen = Zeilen(abr);
    ASSERT_EQ(zeilen.size(), 4u);
    // Every new row names the type it replaces, here TA, in mBGMTypAend. The colon in the
    // comparison makes sure that the field holds exactly this.
    for (const std::string& z : zeilen)
        EXPECT_EQ(z.substr(z.size() - 3), ":TA") << z;
    // The second row carries the new type as its Satzart.
    EXPECT_NE(zeilen[1].find(":TF:"), std::string::npos);
}

TEST_F(MBGMCheckTest, ARetroCalculationThatEqualsItsBaseRecordLosesItsOwnRows)
{
    const LONG basis = Abrechnung("01.03.2026");
    ASSERT_TRUE(Rechne(basis, Ergebnis(300000)));
    const std::vector<std::string> basisZeilen = Zeilen(basis);
    // Same month as the base record, to which AufrollungAbrechnungNr points. The one row seeded
    // below differs from the base rows and makes the deletion visible.
    const LONG aufrollung = Abrechnung("01.03.2026", {{"AufrollungAbrechnungNr", std::to_string(basis)},
                                                      {"AufrollungMonat", "01.06.2026"}});
    m_seed.MBGMZeile(aufrollung, 1, {{"Satzart", "DN"}});
    ASSERT_EQ(Zeilen(aufrollung).size(), 1u);

    ASSERT_TRUE(Rechne(aufrollung, Ergebnis(300000)));
    EXPECT_TRUE(Zeilen(aufrollung).empty());
    EXPECT_EQ(Zeilen(basis), basisZeilen);
    // The single entry is the one of the base record; dropping the row of the retro-calculation is
    // not logged.
    EXPECT_EQ(1, Count("FROM MBGMChangelog"));

    // A retro-calculation of its own without rows compares with the base
    // record's rows: a different result is a change against them.
    ASSERT_TRUE(Rechne(aufrollung, Ergebnis(320000)));
    EXPECT_EQ(Zeilen(aufrollung).size(), 4u);
    // The record's own rows went in the calculation before, so an old text can only stem from the
    // base record.
    EXPECT_EQ(1, Count("FROM MBGMChangelog WHERE AbrechnungNr = " + std::to_string(aufrollung) +
                       " AND Alt LIKE 'TA\tDN\t%'"));
}

TEST_F(MBGMCheckTest, RecordsBefore2019AndSkippedCalculationsTouchNoRows)
{
    const LONG alt = Abrechnung("01.12.2018");
    m_seed.MBGMZeile(alt, 1, {{"Satzart", "DN"}});
    // Before 2019 nothing is built: the record's rows equal its (empty) base
    // and the stored ones go.
    ASSERT_TRUE(Rechne(alt, Ergebnis(300000)));
    EXPECT_TRUE(Zeilen(alt).empty());
    EXPECT_EQ(0, Count("FROM MBGMChangelog"));

    const LONG abr = Abrechnung("01.03.2026");
    m_seed.MBGMZeile(abr, 1, {{"Satzart", "DN"}});
    Positioniere(abr);
    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    // A wage type to leave out, here 4711 instead of the default -1, makes the check skip its work
    // while still returning TRUE.
    ASSERT_TRUE(Pruefe(calc, Ergebnis(300000), 4711));
    EXPECT_EQ(Zeilen(abr).size(), 1u);
    EXPECT_EQ(calc.MBGMTextAlt, "");
    // Even in dialog mode a skipped check does not load the rows into memory.
    EXPECT_EQ(FindLiveRecord(DBID_ABRMBGMZEILE)->GetMemoryState(), DBMEM_NONE);
}

// A dialog keeps the rows in memory and calculates many times through one
// calc object: every calculation compares with the rows before the first.
TEST_F(MBGMCheckTest, UndoingAChangeInADialogLeavesTheStoredRows)
{
    const LONG abr = Abrechnung("01.03.2026");
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    const std::vector<std::string> gespeichert = Zeilen(abr);
    CDBData* rows = FindLiveRecord(DBID_ABRMBGMZEILE);
    ASSERT_TRUE(rows->SeekFilter("AbrechnungNr", abr));
    // From here on the rows are held in memory, as in an open dialog; what the check changes stays
    // there and the table keeps its state.
    ASSERT_TRUE(rows->LoadToMemory());

    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    Positioniere(abr);
    ASSERT_TRUE(Pruefe(calc, Ergebnis(310000)));
    EXPECT_EQ(rows->GetMemoryState(), DBMEM_IDLE);
    EXPECT_EQ(Zeilen(abr), gespeichert);  // new rows only in memory
    // The log is written to the database at once, unlike the rows: one entry from the stored
    // calculation, one from this check.
    EXPECT_EQ(2, Count("FROM MBGMChangelog"));
    const std::string alt = calc.MBGMTextAlt;
    EXPECT_NE(alt.find("Huber\tAnna"), std::string::npos);  // the dialog's texts carry the names

    // The same object is reset, not replaced, because the text of the rows before the first check
    // has to survive.
    calc.Reset(ABRMODUS_ABRECHNUNG_DLG);
    Positioniere(abr);
    ASSERT_TRUE(Pruefe(calc, Ergebnis(300000)));
    // The rows in memory stood at 3.100,00 in between, yet the old text is still that of 3.000,00.
    // The result therefore counts as unchanged and adds no third entry; the entry of the undone
    // change remains.
    EXPECT_EQ(calc.MBGMTextAlt, alt);
    EXPECT_EQ(2, Count("FROM MBGMChangelog"));
    EXPECT_EQ(rows->GetMemoryState(), DBMEM_IDLE);
    // Four rows and not eight: the earlier set is put back in place of the changed one, not added
    // to it.
    EXPECT_EQ(rows->GetRowList()->GetCount(), 4u);
    EXPECT_EQ(Zeilen(abr), gespeichert);
}

TEST_F(MBGMCheckTest, ANewRecordWritesNoChangeLog)
{
    ErstelleDatensatzobjekte();
    Positioniere(m_muster.Abrechnung);
    // Positioniere leaves the record in edit, which has to end before a new one is begun. The
    // sample record only serves to get the object ready.
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    ASSERT_TRUE(m_pAbr->AddNew());
    TWerte werte = MusterAbrechnungWerte();
    werte.insert(werte.end(), {{"KassaDGKontoNr", std::to_string(m_muster.Kassa)},
                               {"EinAustrittNr", std::to_string(m_muster.EinAustritt)},
                               {"BetriebNr", std::to_string(m_muster.Betrieb)},
                               {"GemeindeArbeitsstaetteNr", std::to_string(m_muster.Gemeinde)},
                               {"Monat", "01.04.2026"}});
    FuelleFelder(m_pAbr, werte);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK);
    ASSERT_TRUE(Pruefe(calc, Ergebnis(300000)));
    EXPECT_EQ(0, Count("FROM MBGMChangelog"));
    // The rows are written before the new record has a key, so their AbrechnungNr is NULL, and
    // saving the record in Pruefe does not fill it in.
    EXPECT_EQ(4, Count("FROM AbrmBGMZeile WHERE AbrechnungNr IS NULL"));
}

// A change log that cannot be written ends the check with FALSE, as every
// other failed write of the calculation, so the caller rolls back instead
// of saving a record whose change went unrecorded.
TEST_F(MBGMCheckTest, AChangeLogThatCannotBeWrittenFailsTheCheck)
{
    const LONG abr = Abrechnung("01.03.2026");
    // Without its table the log entry must fail, while the rows themselves could still be written.
    ASSERT_TRUE(m_db.ExecuteSQL("DROP TABLE MBGMChangelog"));
    EXPECT_FALSE(Rechne(abr, Ergebnis(300000)));
    EXPECT_FALSE(m_host.Messages().empty());
    // The message was expected and is removed, so that it does not count as a stray one later.
    m_host.ClearRecords();
}

TEST_F(MBGMCheckTest, RowsWithTheSameSortIdAreDumpedInKeyOrder)
{
    const LONG abr = Abrechnung("01.03.2026");
    m_seed.MBGMZeile(abr, 5, {{"Satzart", "VB"}});
    m_seed.MBGMZeile(abr, 5, {{"Satzart", "VP"}});
    // Seeded last but with the lowest SortId, so that order of keys and order of output differ.
    m_seed.MBGMZeile(abr, 1, {{"Satzart", "DN"}, {"GroupInfo", "TF"}, {"Von", "3"}, {"KEoderUE", "J"}});
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    CMBGMZeilenBuilder builder(FindLiveRecord(DBID_ABRMBGMZEILE), CTypePtr<CKey>(m_pAbr, "AbrechnungNr"));
    // The counter is the highest SortId in use, not the number of rows, which is three; further
    // rows can thus be numbered after the existing ones.
    EXPECT_EQ(builder.GetRowCounter(), 5);
    std::string text, typ;
    ASSERT_TRUE(DumpMBGMZeilen(builder, text, typ, FALSE, FALSE));
    EXPECT_EQ(text, "TF\tDN\t\t\t3\t\tJ\tN\t\t\t\t\t\t\r\n"
                    "TA\tVB\t\t\t\t\tN\tN\t\t\t\t\t\t\r\n"
                    "TA\tVP\t\t\t\t\tN\tN\t\t\t\t\t\t\r\n");
    // TF belongs to the row with the highest key, although that row stands first in the text.
    EXPECT_EQ(typ, "TF");  // the last row read
    // Ends the edit begun by Positioniere; nothing of the record was to be saved.
    m_pAbr->CancelUpdate();
}

// A row's text joins the display texts of its values by TAB, the flags as J
// or N: names, days, amounts with thousands and sign, zero and empty values.
TEST_F(MBGMCheckTest, ARowsTextJoinsTheDisplayTextsOfItsValues)
{
    const LONG abr = Abrechnung("01.03.2026");
    m_seed.MBGMZeile(abr, 1,
                     {{"Satzart", "DN"}, {"Nachname", "Öztürk"}, {"Vorname", "Ana"}, {"Verrechnungsgrundlage", "2"}});
    m_seed.MBGMZeile(abr, 2,
                     {{"Satzart", "TA"},
                      {"BeschaeftigtenGruppe", "B001"},
                      {"BeschaeftigtenGruppeErg", "E01E02"},
                      {"Von", "1"},
                      {"Bis", "1234567"},
                      {"KEoderUE", "J"},
                      {"LeererTarifblock", "N"}});
    m_seed.MBGMZeile(abr, 3, {{"Satzart", "VB"}, {"VerrechbTyp", "AV"}, {"VerrechbBetrag", "1234567,89"}});
    m_seed.MBGMZeile(
        abr, 4,
        {{"Satzart", "VP"}, {"VerrechPosTyp", "A01"}, {"VerrechPosProz", "-1,20"}, {"VerrechPosBetrag", "-1000,05"}});
    m_seed.MBGMZeile(abr, 5, {{"GroupInfo", "TF"}, {"Satzart", "VP"}, {"VerrechPosBetrag", "0,00"}});
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    CMBGMZeilenBuilder b(FindLiveRecord(DBID_ABRMBGMZEILE), CTypePtr<CKey>(m_pAbr, "AbrechnungNr"));
    // Both forms are checked: without names as in the automatic run, and with the two name columns
    // after the Satzart as in the dialog.
    for (const BOOL namen : {FALSE, TRUE}) {
        std::string erwartet;
        ASSERT_TRUE(b.GetRows()->MoveFirst());
        while (!b.GetRows()->IsEOF()) {
            // The members of the builder show the row its record object stands on, so moving that
            // object is enough to read the next one.
            std::string zeile = b.GroupInfo.GetText() + "\t" + b.Satzart.GetText();
            if (namen)
                zeile += "\t" + b.Nachname.GetText() + "\t" + b.Vorname.GetText();
            for (const std::string& wert :
                 {b.BeschaeftigtenGruppe.GetText(), b.BeschaeftigtenGruppeErg.GetText(), b.Von.GetText(),
                  b.Bis.GetText(), std::string(b.KEoderUE.GetValue() ? "J" : "N"),
                  std::string(b.LeererTarifblock.GetValue() ? "J" : "N"), b.VerrechbTyp.GetText(),
                  b.VerrechbBetrag.GetText(), b.VerrechPosTyp.GetText(), b.VerrechPosProz.GetText(),
                  b.VerrechPosBetrag.GetText(), b.Verrechnungsgrundlage.GetText()})
                zeile += "\t" + wert;
            // Compares the single row first; the dump must then be these same texts, each ended by
            // CR LF.
            EXPECT_EQ(zeile, FormatMBGMZeile(b, namen));
            erwartet += zeile + "\r\n";
            ASSERT_TRUE(b.GetRows()->MoveNext());
        }
        std::string text, typ;
        ASSERT_TRUE(DumpMBGMZeilen(b, text, typ, FALSE, namen));
        EXPECT_EQ(erwartet, text);
        EXPECT_EQ("TF", typ);
    }
    // The loop takes its expectation from the same display texts as the code under test and would
    // not notice a wrong format. These fixed texts do: 1234567,89 gets its thousands points,
    // whereas the day 1234567 gets none.
    std::string text, typ;
    ASSERT_TRUE(DumpMBGMZeilen(b, text, typ, FALSE, TRUE));
    EXPECT_NE(text.find("TA\tDN\tÖztürk\tAna\t\t\t\t\tN\tN\t\t\t\t\t\t2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TA\tTA\t\t\tB001\tE01E02\t1\t1234567\tJ\tN\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\tAV\t1.234.567,89\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\tA01\t-1,20\t-1.000,05\t"), std::string::npos) << text;
    // A zero amount is written as 0,00, while a value that was never set leaves its column empty.
    EXPECT_NE(text.find("TF\tVP\t\t\t\t\t\t\tN\tN\t\t\t\t\t0,00\t\r\n"), std::string::npos) << text;
    m_pAbr->CancelUpdate();
}

TEST_F(MBGMCheckTest, TheCheckTracesItsDecisionsInTheProgramLog)
{
    const std::string datei = m_folder.File("zirbo.log");
    ASSERT_TRUE(GetAppLog().OpenFile(datei, FALSE));
    const LONG abr = Abrechnung("01.03.2026");
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    // The second, equal calculation is there for the message that nothing changed; the third, with
    // a wage type left out, for the skip.
    ASSERT_TRUE(Rechne(abr, Ergebnis(300000)));
    Positioniere(abr);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK);
    ASSERT_TRUE(Pruefe(calc, Ergebnis(300000), 4711));
    // Closed before reading, so that the whole log is in the file.
    GetAppLog().CloseFile();

    std::ifstream in(datei);
    std::stringstream log;
    log << in.rdbuf();
    const std::string nr = std::to_string(abr);
    // Each text is sought on its own, so the order of the entries is not tested. The old text is
    // empty because the first calculation found no rows.
    for (const std::string& zeile :
         {"Info: mBGM-Check (" + nr + "): Änderung festgestellt, neue Zeilen\r\n",
          std::string("Info: DoBerechnung:  -> TA\r\n"), std::string("Info:  Alt: \r\n"),
          std::string("Info:  Neu: TA\tDN\t"),
          "Info: mBGM-Check (" + nr + "): Keine Änderung zur Bisherigen mBGM -> Cache/Zeilen zurücksetzen\r\n",
          "Info: mBGM-Check (" + nr + "): Skip\r\n"})
        EXPECT_NE(log.str().find(zeile), std::string::npos) << zeile << "\n" << log.str();
}

}  // namespace
