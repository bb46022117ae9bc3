// The month of a casual worker without records or windows: the day map
// with runs across the month's edges and the open run, the calendar's
// colours, what a calendar selection becomes, the enabling of the month
// dialog's commands and the layout of a run's record dialog.
#include "dialogs/master/casual/FallweiseMonat.h"
#include "forms/WndDBExt.h"
#include "values/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a run's row from day numbers of the month. A start of 0 means before the month,
// kNachMonat as the end means after it and kOffen means no end yet, the same values TagImMonat
// returns. The two payroll numbers default to 0, which stands for a run without a payroll record.
// The cancellation number is left as the row type initialises it.
TFallweiseZeile Lauf(LONG nr, int von, int bis, LONG abr = 0, LONG normal = 0)
{
    TFallweiseZeile z;
    z.einAustrittNr = nr;
    z.von = von;
    z.bis = bis;
    z.abrechnungNr = abr;
    z.normalAbrechnungNr = normal;
    return z;
}

// Counterpart of Lauf for a cancellation: it fills stornoNr and leaves einAustrittNr alone. The
// number is passed positive here, while the day map and the selection key carry it negated, so
// Storno(4, ...) is selected with -4.
TFallweiseZeile Storno(LONG nr, int von, int bis, BOOL exportiert = FALSE)
{
    TFallweiseZeile z;
    z.stornoNr = nr;
    z.von = von;
    z.bis = bis;
    z.exportiert = exportiert;
    return z;
}

// The map as text, one character a day: '.' free, a digit the run's number,
// a letter the cancellation's (a = 1).
std::string Plan(const TFallweiseMonat& m, int tage)
{
    std::string text;
    // Days count from 1, so index 0 of the map is skipped and character n - 1 of the text belongs
    // to day n.
    for (int tag = 1; tag <= tage; ++tag) {
        const LONG e = m.tage[static_cast<size_t>(tag)];
        // A run's number is added to '0', which gives a readable digit for 1 to 9 only. A
        // cancellation is negative in the map: -1 gives 'a' - 1 + 1 = 'a' and -2 gives 'b'. Test
        // data should therefore stay with small numbers.
        text += e == 0 ? '.' : e > 0 ? static_cast<char>('0' + e) : static_cast<char>('a' - 1 - e);
    }
    return text;
}

// Each case builds the map with EMPTY_LONG as the key, so no row is selected and the map depends
// on the rows and the length of the month alone.
TEST(CasualMonth, TheDayMapMarksRunsAcrossTheMonthsEdgesAndFillsTheOpenRun)
{
    struct Case {
        const char* name;
        std::vector<TFallweiseZeile> zeilen;
        int tage;
        const char* plan;
        LONG offen;
    };
    // An open run reaches to the day before the next run, or to the month's last day if none
    // follows. Open from the 5th with the next run on the 21st gives 4 free days, 16 days of run 3
    // (5th to 20th), 2 of run 4 and 9 free days, 31 in all.
    const Case cases[] = {
        {"from the previous month to the 3rd", {Lauf(1, 0, 3)}, 28, "111.........................", 0},
        {"into the next month", {Lauf(2, 26, kNachMonat)}, 28, ".........................222", 0},
        {"open from the 5th, next run 21st-22nd",
         {Lauf(3, 5, kOffen), Lauf(4, 21, 22)},
         31,
         "....333333333333333344.........",
         3},
        {"open from the 5th alone", {Lauf(3, 5, kOffen)}, 31, "....333333333333333333333333333", 3},
        {"a cancellation and two runs",
         {Lauf(1, 2, 3), Storno(1, 7, 8), Lauf(2, 10, 10)},
         30,
         ".11...aa.2....................",
         0},
        {"a cancellation ending after the month", {Storno(2, 29, kNachMonat)}, 30, "............................bb", 0},
    };
    for (const Case& c : cases) {
        const TFallweiseMonat m = BaueTagesplan(c.zeilen, c.tage, EMPTY_LONG);
        // The expected text is cut to the month's length. A literal that is too long still passes,
        // one that is too short fails.
        EXPECT_EQ(Plan(m, c.tage), std::string(c.plan).substr(0, static_cast<size_t>(c.tage))) << c.name;
        EXPECT_EQ(m.offenerLauf, c.offen) << c.name;
        // Index 0 is no day of the month. It has to stay 0 even for a run that starts at 0, as in
        // the first case, so the filling must begin at day 1.
        EXPECT_EQ(m.tage[0], 0) << c.name;
    }
}

// The four rows differ in one respect each: run 1 has a payroll record, run 2 only a normal one,
// cancellation 4 is exported and cancellation 5 is not. That gives 1 settled run, 2 cancellations
// and 1 not exported; the normal payroll of run 2 does not count as settled.
TEST(CasualMonth, TheCountersAndTheSelectedRowComeFromTheRows)
{
    std::vector<TFallweiseZeile> zeilen = {Lauf(1, 2, 3, 11), Lauf(2, 5, 6, 0, 12), Storno(4, 9, 9, TRUE),
                                           Storno(5, 12, 12)};
    // Only the first run carries amounts, so the sums must equal its values exactly.
    zeilen[0].brutto = 1234500;
    zeilen[0].netto = 1000000;
    TFallweiseMonat m = BaueTagesplan(zeilen, 30, 2);
    EXPECT_EQ(m.abgerechnet, 1);
    EXPECT_EQ(m.summeBrutto, 1234500);
    EXPECT_EQ(m.summeNetto, 1000000);
    EXPECT_EQ(m.stornos, 2);
    EXPECT_EQ(m.stornosNichtExportiert, 1);
    EXPECT_TRUE(m.laufGewaehlt);
    EXPECT_FALSE(m.stornoGewaehlt);
    // The payroll numbers are those of the selected row, not of the first one that has any: run 2
    // is selected, so run 1's 11 must not show up here.
    EXPECT_EQ(m.gewaehlteAbrechnungNr, 0);
    EXPECT_EQ(m.gewaehlteNormalAbrechnungNr, 12);
    // The sign of the key decides the kind of row: 2 selects the run numbered 2, -5 the
    // cancellation numbered 5.
    m = BaueTagesplan(zeilen, 30, -5);
    EXPECT_FALSE(m.laufGewaehlt);
    EXPECT_TRUE(m.stornoGewaehlt);
}

TEST(CasualMonth, ConsecutiveRunsAlternateBlueAndGreenFromTheMapNotTheDrawingOrder)
{
    // Run 7 appears twice, on both sides of a cancellation, and run 3 is the selected key. The run
    // numbers do not ascend with the days, so colours taken from odd and even numbers would fail.
    const TFallweiseMonat m =
        BaueTagesplan({Lauf(7, 1, 2), Storno(1, 3, 3), Lauf(7, 4, 4), Lauf(3, 6, 6), Lauf(9, 8, 9)}, 30, 3);
    const auto f = TagesFarben(m.tage, 3);
    EXPECT_EQ(f[1].hintergrund, RGB(214, 230, 247));  // the first run of the month is always blue
    EXPECT_EQ(f[3].hintergrund, RGB(247, 214, 216));  // a cancellation is red
    // The colour changes when the run's number changes, not at a gap or a cancellation. Run 7
    // stays blue on the 4th, run 3 turns green and run 9 is blue again.
    EXPECT_EQ(f[4].hintergrund, RGB(214, 230, 247));  // the same run behind the cancellation
    EXPECT_EQ(f[5].hintergrund, CLR_NONE);
    EXPECT_EQ(f[6].hintergrund, RGB(215, 247, 222));
    EXPECT_EQ(f[8].hintergrund, RGB(214, 230, 247));
    // Bold follows the selected key 3, which covers the 6th alone. A day of another run and a free
    // day stay normal.
    EXPECT_TRUE(f[6].fett);
    EXPECT_FALSE(f[1].fett);
    EXPECT_FALSE(f[5].fett);
    // The colours of a day do not depend on the days asked before it.
    EXPECT_EQ(TagesFarben(m.tage, 3)[8], f[8]);
}

// The edge list of the calendar selection: the days as clicked, the list
// row that is selected and the days that stay selected.
TEST(CasualMonth, ASelectionInTheCalendarBecomesARowOrFreeDays)
{
    // The first month has an open run that fills the 5th to the 20th, the second a single run with
    // free days around it, the third two adjoining runs without a gap, and the fourth a run and a
    // cancellation.
    const TFallweiseMonat offen = BaueTagesplan({Lauf(3, 5, kOffen), Lauf(4, 21, 22)}, 31, EMPTY_LONG);
    const TFallweiseMonat frei = BaueTagesplan({Lauf(1, 5, 6)}, 31, EMPTY_LONG);
    const TFallweiseMonat zwei = BaueTagesplan({Lauf(1, 5, 6), Lauf(2, 7, 8)}, 31, EMPTY_LONG);
    const TFallweiseMonat storno = BaueTagesplan({Lauf(1, 5, 6), Storno(2, 10, 11)}, 31, EMPTY_LONG);
    struct Case {
        const char* name;
        const TFallweiseMonat& monat;
        LONG gewaehlt;
        int von, bis;
        BOOL zeile;
        LONG schluessel;
        BOOL auswahl;
        int ergebnisVon, ergebnisBis;  // 0: the days as clicked
    };
    // When the clicked range holds free days and a run, the free days win and the stretch nearest
    // the end is kept: 3 to 8 over a run on 5-6 leaves 7 to 8, 3 to 6 leaves 3 to 4. Without a
    // free day, as with 5 to 8 over two runs, the first run's row is selected. A free day before
    // an open run selects that run and widens the selection to 5-20.
    const Case cases[] = {
        {"a free day before the open run", offen, EMPTY_LONG, 2, 2, TRUE, 3, TRUE, 5, 20},
        {"the 10th inside the open run", offen, EMPTY_LONG, 10, 10, TRUE, 3, TRUE, 0, 0},
        {"3rd to 8th over a run on 5-6", frei, EMPTY_LONG, 3, 8, FALSE, EMPTY_LONG, TRUE, 7, 8},
        {"3rd to 6th over a run on 5-6", frei, EMPTY_LONG, 3, 6, FALSE, EMPTY_LONG, TRUE, 3, 4},
        {"5th to 8th over runs A and B", zwei, EMPTY_LONG, 5, 8, TRUE, 1, TRUE, 0, 0},
        {"a cancellation day", storno, EMPTY_LONG, 11, 11, TRUE, -2, TRUE, 0, 0},
        {"a run day of the row already selected", frei, 1, 6, 6, FALSE, 1, TRUE, 0, 0},
        {"free days only", frei, 1, 10, 12, FALSE, EMPTY_LONG, TRUE, 10, 12},
        {"a range ending on a run keeps its free days", frei, EMPTY_LONG, 4, 6, FALSE, EMPTY_LONG, TRUE, 4, 4},
    };
    for (const Case& c : cases) {
        const TKalenderWahl w = WerteAuswahlAus(c.monat, c.gewaehlt, c.von, c.bis, 31);
        EXPECT_FALSE(w.nurAktualisieren) << c.name;
        EXPECT_EQ(w.zeileWaehlen, c.zeile) << c.name;
        EXPECT_EQ(w.schluessel, c.schluessel) << c.name;
        EXPECT_EQ(w.auswahl, c.auswahl) << c.name;
        // A case with its own result days also expects the list to be cleared. Clearing does not
        // rule out a row to select: the first case expects both.
        if (c.ergebnisVon != 0) {
            EXPECT_TRUE(w.listeLeeren) << c.name;
            EXPECT_EQ(w.von, c.ergebnisVon) << c.name;
            EXPECT_EQ(w.bis, c.ergebnisBis) << c.name;
        } else {
            EXPECT_FALSE(w.listeLeeren) << c.name;
        }
    }
    // A range wholly outside the month only refreshes; one that reaches in
    // is cut to the month.
    EXPECT_TRUE(WerteAuswahlAus(frei, EMPTY_LONG, 0, 0, 31).nurAktualisieren);
    EXPECT_TRUE(WerteAuswahlAus(frei, EMPTY_LONG, kNachMonat, kNachMonat, 31).nurAktualisieren);
    // Day 0 lies before the month, so 0 to 3 becomes 1 to 3.
    const TKalenderWahl cut = WerteAuswahlAus(frei, EMPTY_LONG, 0, 3, 31);
    EXPECT_EQ(cut.von, 1);
    EXPECT_EQ(cut.bis, 3);
}

// The 15 rows of the enable table, each in a state that opens it and one
// that closes it.
TEST(CasualMonth, TheCommandsAreEnabledByTheirTable)
{
    // These months are named after their selected row, whose key is the last argument: a run
    // without payroll, an open run, a settled run, a run with a normal payroll, and a cancellation
    // before and after its export.
    const TFallweiseMonat ohne = BaueTagesplan({Lauf(1, 2, 3)}, 31, 1);
    const TFallweiseMonat offen = BaueTagesplan({Lauf(1, 2, 3), Lauf(2, 5, kOffen)}, 31, 2);
    const TFallweiseMonat abgerechnet = BaueTagesplan({Lauf(1, 2, 3, 10)}, 31, 1);
    const TFallweiseMonat normal = BaueTagesplan({Lauf(1, 2, 3, 0, 11)}, 31, 1);
    const TFallweiseMonat storno = BaueTagesplan({Storno(4, 2, 3)}, 31, -4);
    const TFallweiseMonat exportiert = BaueTagesplan({Storno(4, 2, 3, TRUE)}, 31, -4);
    // The base state, filled by position, so the order of the fields in TFallweiseStatus matters
    // here. The variants below are copies with the named fields changed; neu builds on keine and
    // thus has its counts at 0 as well.
    TFallweiseStatus s{TRUE, TRUE, FALSE, FALSE, 1, 1, 1};
    TFallweiseStatus auswahlLos = s;
    auswahlLos.kalenderAuswahl = FALSE;
    TFallweiseStatus zu = s;
    zu.abgeschlossen = TRUE;
    TFallweiseStatus inaktiv = s;
    inaktiv.zeileAktiv = FALSE;
    TFallweiseStatus offenGewaehlt = s;
    offenGewaehlt.gewaehlt = 2;
    TFallweiseStatus keine = s;
    keine.gezaehlt = 0;
    keine.gezaehltOhneAbrechnung = 0;
    TFallweiseStatus neu = keine;
    neu.ab2019 = TRUE;
    // Months and states are held by reference. The named ones live until the end of the test, and
    // the state written directly in the table lives as long as the array, because it is bound in a
    // braced initialiser.
    struct Case {
        UINT befehl;
        const TFallweiseMonat& anMonat;
        const TFallweiseStatus& an;
        const TFallweiseMonat& ausMonat;
        const TFallweiseStatus& aus;
    };
    // The two sides of a row should differ only in the condition under test. From 2019 two rules
    // relax: IDC_FW_EXPORT_ANM is enabled with counts of 0, and IDC_FW_EXPORT_STORNO also for a
    // cancellation already exported. Editing a payroll stays possible in a closed month, deleting
    // it does not.
    const Case cases[] = {
        {IDC_FW_EINAUSTRITT, ohne, s, offen, s},
        {IDC_FW_EINTRITT, ohne, s, ohne, auswahlLos},
        {IDC_FW_STORNO_NEU, ohne, s, offen, s},
        {IDC_FW_AUSTRITT, offen, s, ohne, s},
        {IDC_FW_BEARBEITEN, ohne, s, ohne, inaktiv},
        {IDC_FW_LOESCHEN, ohne, s, normal, s},
        {IDC_FW_STORNO_BEARB, storno, s, ohne, s},
        {IDC_FW_STORNO_LOESCH, storno, s, ohne, s},
        {IDC_FW_ABR_NEU, ohne, s, ohne, zu},
        {IDC_FW_ABR_NEU, ohne, s, offen, offenGewaehlt},
        {IDC_FW_ABR_NEU, ohne, s, abgerechnet, s},
        {IDC_FW_ABR_BEARB, normal, zu, ohne, s},
        {IDC_FW_ABR_LOESCH, abgerechnet, s, abgerechnet, zu},
        {IDC_FW_VERTEILEN, ohne, s, ohne, keine},
        {IDC_FW_VERTEILEN, ohne, s, ohne, zu},
        {IDC_FW_EXPORT_ANM, ohne, s, ohne, keine},
        {IDC_FW_EXPORT_ANM, ohne, neu, ohne, keine},
        {IDC_FW_EXPORT_STORNO, storno, s, exportiert, s},
        {IDC_FW_EXPORT_STORNO, exportiert, neu, exportiert, s},
        {IDC_FW_EXPORT_ANABM, abgerechnet, s, ohne, s},
        {IDC_FW_EXPORT_ANABM, ohne, TFallweiseStatus{TRUE, TRUE, FALSE, TRUE, 1, 1, 1}, abgerechnet, keine},
        {IDOK, ohne, keine, ohne, keine},  // any other: always (both sides enabled)
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IstBefehlAktiv(c.befehl, c.anMonat, c.an)) << c.befehl;
        // IDOK has no state that disables it, so its second side is not checked.
        if (c.befehl != IDOK) {
            EXPECT_FALSE(IstBefehlAktiv(c.befehl, c.ausMonat, c.aus)) << c.befehl;
        }
    }
    // This command is refused even in the base state, unlike IDOK.
    EXPECT_FALSE(IstBefehlAktiv(IDC_DB_DELETE_ALL, ohne, s));
}

// 306 is the one-page layout, 184 the other. The 12th to the 14th counts as short, the 12th to the
// 16th does not.
TEST(CasualMonth, ARunOpensTheOnePageLayoutForAShortCasualEngagementOnly)
{
    const CDateTime leer;
    const CDateTime d12(2026, 2, 12), d14(2026, 2, 14), d16(2026, 2, 16);
    // s and e are the days selected in the calendar, eintritt and austritt the dates of the stored
    // run. An edit goes by the run: with 12-14 selected but the run on 12-16 the layout is 184. An
    // exit measures from the stored entry to the selected day. An entry alone gives 306 whatever
    // the selection, and so does a new run without a selection, even without the casual bit.
    struct Case {
        const char* name;
        UINT befehl;
        BOOL neu, auswahl, fallweise;
        CDateTime s, e, eintritt, austritt;
        WORD layout;
    };
    const Case cases[] = {
        {"new over the 12th to the 14th", IDC_FW_EINAUSTRITT, TRUE, TRUE, TRUE, d12, d14, leer, leer, 306},
        {"new over the 12th to the 16th", IDC_FW_EINAUSTRITT, TRUE, TRUE, TRUE, d12, d16, leer, leer, 184},
        {"new without a selection", IDC_FW_EINAUSTRITT, TRUE, FALSE, FALSE, leer, leer, leer, leer, 306},
        {"new for a worker without the casual bit", IDC_FW_EINAUSTRITT, TRUE, TRUE, FALSE, d12, d14, leer, leer, 184},
        {"entry only", IDC_FW_EINTRITT, TRUE, TRUE, TRUE, d12, d16, leer, leer, 306},
        {"edit a short run", IDC_FW_BEARBEITEN, FALSE, FALSE, TRUE, leer, leer, d12, d14, 306},
        {"edit a long run", IDC_FW_BEARBEITEN, FALSE, TRUE, TRUE, d12, d14, d12, d16, 184},
        {"exit three days after the entry", IDC_FW_AUSTRITT, FALSE, TRUE, TRUE, d14, d14, d12, leer, 306},
        {"exit four days after the entry", IDC_FW_AUSTRITT, FALSE, TRUE, TRUE, d16, d16, d12, leer, 184},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EinAustrittLayout(c.befehl, c.neu, c.auswahl, c.fallweise, c.s, c.e, c.eintritt, c.austritt),
                  c.layout)
            << c.name;
}

TEST(CasualMonth, DatesBecomeDaysOfThePayrollMonth)
{
    // The month is given by its first day. Dates outside it are not counted as offsets: 30 January
    // gives 0 and 1 March gives kNachMonat, while an empty date means open.
    const CDateTime feb(2026, 2, 1);
    EXPECT_EQ(TagImMonat(CDateTime(2026, 1, 30), feb), 0);
    EXPECT_EQ(TagImMonat(CDateTime(2026, 2, 1), feb), 1);
    EXPECT_EQ(TagImMonat(CDateTime(2026, 2, 28), feb), 28);
    EXPECT_EQ(TagImMonat(CDateTime(2026, 3, 1), feb), kNachMonat);
    EXPECT_EQ(TagImMonat(CDateTime(), feb), kOffen);
}

// The export each button of the month runs, before and from 2019.
TEST(CasualMonth, TheExportButtonsRunTheExportOfTheirPayrollMonth)
{
    // The field ends in an underscore because export is a C++ keyword. Only the first two buttons
    // change their export in 2019; the third runs AnAbmeldung on both sides, which from 2019 is
    // also what IDC_FW_EXPORT_ANM runs.
    struct Case {
        UINT befehl;
        BOOL ab2019;
        CasualExport export_;
    };
    // clang-format off
    const Case cases[] = {
        {IDC_FW_EXPORT_ANM,    FALSE, CasualExport::MindestangabenAnmeldung},
        {IDC_FW_EXPORT_STORNO, FALSE, CasualExport::StornoMindestangabenAnmeldung},
        {IDC_FW_EXPORT_ANABM,  FALSE, CasualExport::AnAbmeldung},
        {IDC_FW_EXPORT_ANM,    TRUE,  CasualExport::AnAbmeldung},
        {IDC_FW_EXPORT_STORNO, TRUE,  CasualExport::StornoAnAbmeldung},
        {IDC_FW_EXPORT_ANABM,  TRUE,  CasualExport::AnAbmeldung},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ExportFor(c.befehl, c.ab2019), c.export_) << c.befehl << " " << c.ab2019;
}

}  // namespace
