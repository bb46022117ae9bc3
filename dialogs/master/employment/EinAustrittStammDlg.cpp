/*
 * Edits one employment period, either on a set of tabbed pages or, for a casual worker, on a
 * single page without tabs. The pages and the frame dialog share one record: UpdateControl(TRUE,
 * id) carries a control into it, UpdateControl(FALSE, id) shows a column again, and handlers read
 * the control first and then open or close the fields that depend on it. CEinAustrittStammDlg
 * creates the pages, sets their first state in InitDialog and keeps the date defaults that still
 * follow the entry or exit being typed. Pages reach one another through FindPage, which may find
 * nothing. On saving, CanClose runs the checks in a fixed order; the first that fails moves the
 * cursor to its field and stops the save.
 */
#include "dialogs/master/employment/EinAustrittStammDlg.h"

#include "calc/LohnCalc.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/MeldungReferenzDlg.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/ComboLists.h"
#include "forms/NrSelection.h"
#include "payroll/Abfrage.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

// Query of NoteExitMonthPayroll: parameter 0 is the first day of the exit month, parameter 1 the
// employee number. A row in the result means that a payroll record exists.
constexpr WORD DBID_VABRECHNUNGSELBESMONAT = 65157;

// Cut-off dates of the save check.
constexpr CDateTime kMalusEnd(2009, 9, 1);
// First exit date on which reason 28 is refused: 31.12.2009 still passes, 1.1.2010 does not.
constexpr CDateTime kGrund28End(2010, 1, 1);
// First exit date on which reason 26 is refused: 30.6.2010 still passes, 1.7.2010 does not.
constexpr CDateTime kGrund26End(2010, 7, 1);
// The last day of its span, compared with ">", where the other dates are first days compared with
// "<". It serves two rules: the last pay is demanded for an end of pay up to this day, and
// SetFallweiseDefaults sets GfgKurzVereinbart for an entry after it. A new value changes both.
constexpr CDateTime kLastPayNeededUntil(2018, 12, 31);
// OnAenderung opens the controls by this date and CheckReducedChange tests them by it. With two
// different dates the user could be asked to tick boxes that are closed.
constexpr CDateTime kReducedChangeFrom(2019, 1, 1);
// The first day without the question: an exit on 31.12.2019 still needs a decision on the levy,
// one on 1.1.2020 does not.
constexpr CDateTime kLevyAskedUntil(2020, 1, 1);
// The first exit date that needs KrankGAusspracheLoesung when the sick-pay confirmation is active
// with reason 1 or 3; an exit on 31.12.2024 does not need it.
constexpr CDateTime kAusspracheFrom(2025, 1, 1);

constexpr const char* kBothDates = "Es muss sowohl das Von-Datum als auch das Bis-Datum eingegeben werden!";
constexpr const char* kBisAfterVon = "Das Bis-Datum muss nach dem Von-Datum liegen!";

// A date range of the pages: both dates or none, the end not before the
// start. A range whose end control is disabled on its page is not asked.
struct DateRange {
    // Column names of the record. The check reads the dates from the record and uses the controls
    // for the enabled test and the cursor.
    const char* pszVon;
    const char* pszBis;
    WORD nPage;
    UINT nVonCtrl;
    UINT nBisCtrl;
    // Shown when one of the two dates is missing; pszOrder is for an end before the start.
    const char* pszBoth;
    const char* pszOrder;
    // A start without an end passes when this is set. An end without a start is refused all the
    // same.
    bool bBisOptional;
};

// Checked from top to bottom, and the first row that fails gives the message. LehrjahrVon is the
// start of two ranges: with 1.9.2024 there and both ends empty, the first row passes because its
// end is optional, and the second then demands LehrjahrBis.
const DateRange kDateRanges[] = {
    {"LehrjahrVon", "LehrzeitEnde", IDD_EA_ANMELDUNG, IDC_EA_LEHRJAHRVON, IDC_EA_LEHRZEITENDE,
     "Wenn das Ende der Lehrzeit eingeben wurde, muss auch der Beginn der Lehrzeit eingegeben werden!",
     "Das Ende der Lehre muss nach dem Beginn der Lehre liegen!", true},
    {"LehrjahrVon", "LehrjahrBis", IDD_EA_ANMELDUNG, IDC_EA_LEHRJAHRVON, IDC_EA_LEHRJAHRBIS,
     "Es muss sowohl der Beginn der Lehrzeit als auch das Ende des 1. Lehrjahres eingegeben werden!",
     "Das Ende des 1. Lehrjahres muss nach dem Beginn der Lehre liegen!", false},
    {"VordienstzeitenVon", "VordienstzeitenBis", IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENVON, IDC_EA_VORDIENSTZEITENBIS,
     kBothDates, kBisAfterVon, false},
    {"KuendigungsentschVon", "KuendigungsentschBis", IDD_EA_ABMELDUNG, IDC_EA_KUENDIGUNGSENTSCHVON,
     IDC_EA_KUENDIGUNGSENTSCHBIS, kBothDates, kBisAfterVon, false},
    {"ErsatzleistungVon", "ErsatzleistungBis", IDD_EA_ABMELDUNG, IDC_EA_ERSATZLEISTUNGVON, IDC_EA_ERSATZLEISTUNGBIS,
     kBothDates, kBisAfterVon, false},
    {"FreiwilligeFortzahlungVon", "FreiwilligeFortzahlungBis", IDD_EA_ABMELDUNG, IDC_EA_FORTZAHLUNGVON,
     IDC_EA_FORTZAHLUNGBIS, kBothDates, kBisAfterVon, false},
    {"UrlaubABVon", "UrlaubABBis", IDD_EA_ARBEITSBESCH, IDC_EA_URLAUBABVON, IDC_EA_URLAUBABBIS, kBothDates,
     kBisAfterVon, false},
    {"UnbUrlaubVon", "UnbUrlaubBis", IDD_EA_AENDMELDUNG, IDC_EA_UNBURLAUBVON, IDC_EA_UNBURLAUBBIS, kBothDates,
     kBisAfterVon, false},
    {"GeldbezuegeVom", "GeldbezuegeBis", IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM, IDC_EA_GELDBEZUEGEBIS,
     kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom1", "SachbezuegeBis1", IDD_EA_AE_KRANKENGELD, IDC_EA_SACHBEZUEGEVOM1, IDC_EA_SACHBEZUEGEBIS1,
     kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom2", "SachbezuegeBis2", IDD_EA_AE_KRANKENGELD, IDC_EA_SACHBEZUEGEVOM2, IDC_EA_SACHBEZUEGEBIS2,
     kBothDates, kBisAfterVon, false},
    {"SachbezuegeVom3", "SachbezuegeBis3", IDD_EA_AE_KRANKENGELD, IDC_EA_SACHBEZUEGEVOM3, IDC_EA_SACHBEZUEGEBIS3,
     kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom1", "VorerkrankungBis1", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM1,
     IDC_EA_VORERKRANKUNGBIS1, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom2", "VorerkrankungBis2", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM2,
     IDC_EA_VORERKRANKUNGBIS2, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom3", "VorerkrankungBis3", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM3,
     IDC_EA_VORERKRANKUNGBIS3, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom4", "VorerkrankungBis4", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM4,
     IDC_EA_VORERKRANKUNGBIS4, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom5", "VorerkrankungBis5", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM5,
     IDC_EA_VORERKRANKUNGBIS5, kBothDates, kBisAfterVon, false},
    {"VorerkrankungVom6", "VorerkrankungBis6", IDD_EA_AE_KRANKENGELD, IDC_EA_VORERKRANKUNGVOM6,
     IDC_EA_VORERKRANKUNGBIS6, kBothDates, kBisAfterVon, false},
    {"TeilentgeltDatumVom1", "TeilentgeltDatumBis1", IDD_EA_AE_KRANKENGELD, IDC_EA_TEILENTGELTVOM1,
     IDC_EA_TEILENTGELTBIS1, kBothDates, kBisAfterVon, false},
    {"TeilentgeltDatumVom2", "TeilentgeltDatumBis2", IDD_EA_AE_KRANKENGELD, IDC_EA_TEILENTGELTVOM2,
     IDC_EA_TEILENTGELTBIS2, kBothDates, kBisAfterVon, false},
};

// A field that must be filled before a confirmation can be sent.
struct RequiredField {
    // The column tested for being empty. Page and control say where the cursor goes afterwards, so
    // all three have to name the same field.
    const char* pszField;
    WORD nPage;
    UINT nCtrlId;
    const char* pszMessage;
};

// clang-format off
const RequiredField kKrankengeldFields[] = {
    {"Wochentage", IDD_EA_ANMELDUNG, IDC_EA_WOCHENTAGE, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld müssen die Beschäftigungstage/Woche angegeben werden!"},
    {"TageTurnus", IDD_EA_ANMELDUNG, IDC_EA_TAGETURNUS, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss der Tagesturnus angegeben werden!"},
    {"LetzterArbeitstag", IDD_EA_AE_KRANKENGELD, IDC_EA_LETZTERARBEITSTAG, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss der letzte Arbeitstag angegeben werden!"},
    {"VollesEntgeltBis", IDD_EA_AE_KRANKENGELD, IDC_EA_VOLLESENTGELTBIS, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld \"volles Entgelt bis\" befüllt werden!"},
    {"GeldbezuegeVom", IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug vom, bis und Betrag angegeben werden!"},
    {"GeldbezuegeBis", IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEBIS, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug bis und Betrag angegeben werden!"},
    {"GeldbezuegeBetrag", IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEBETRAG, "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld muss das Feld Geldbezug Betrag angegeben werden!"},
};

// Wochentage and TageTurnus stand in both tables because the two confirmations share these
// columns; filled once, they satisfy both. The earnings are missing here since either net or gross
// is enough, which a list of single required fields cannot express; CheckConfirmations tests that
// pair itself.
const RequiredField kWochengeldFields[] = {
    {"Wochentage", IDD_EA_ANMELDUNG, IDC_EA_WOCHENTAGE, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld müssen die Beschäftigungstage angegeben werden!"},
    {"TageTurnus", IDD_EA_ANMELDUNG, IDC_EA_TAGETURNUS, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss der Tagesturnus angegeben werden!"},
    {"WochGLetzterArbeitstag", IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_LETZTERARBEITSTAG, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss der letzte Arbeitstag angegeben werden!"},
    {"WochGArbeitsVerdienstVon", IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_VERDIENSTVON, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss das Feld \"Arbeitsverdienst von\" angegeben werden!"},
    {"WochGArbeitsVerdienstBis", IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_VERDIENSTBIS, "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss das Feld \"Arbeitsverdienst bis\" angegeben werden!"},
};
// clang-format on

// Exactly one of the two fields filled.
BOOL OnlyOneFilled(CDBData* pRecord, const char* pszA, const char* pszB)
{
    // Works as an exclusive or: both empty and both filled give FALSE, an amount without its text
    // gives TRUE.
    return IsColumnEmpty(pRecord, pszA) != IsColumnEmpty(pRecord, pszB);
}

// The lists of the combo boxes of the pages.
struct PageList {
    // A page may have several rows, one for each of its combo boxes.
    WORD nPage;
    const char* pszField;
    // A plain function pointer, so the lambdas of the table capture nothing. Their cast to
    // CComboData* is needed: a lambda returning its own list type would not convert to this
    // pointer type. The caller owns the new object.
    CComboData* (*make)();
};

// clang-format off
const PageList kPageLists[] = {
    {IDD_EA_ANMELDUNG, "Gesetz", [] { return static_cast<CComboData*>(new CAnmeldungGesetz()); }},
    {IDD_EA_ANMELDUNG, "LeistungFreieDN", [] { return static_cast<CComboData*>(new CFreieDNLeistungen()); }},
    {IDD_EA_ABMELDUNG, "Grund", [] { return static_cast<CComboData*>(new CAbmeldungGrund()); }},
    {IDD_EA_AE_KRANKENGELD, "GrundAEBestaetigung", [] { return static_cast<CComboData*>(new CArbeitsEngeltbestaetigungGrundKrankG()); }},
    {IDD_EA_AE_WOCHENGELD, "WochGGrundAEBestaetigung", [] { return static_cast<CComboData*>(new CArbeitsEngeltbestaetigungGrundWochG()); }},
};
// clang-format on

// The controls of page 188 that its "aktiviert" box opens and closes: every
// input control but the box itself and the radios 4258 and 4259.
const UINT kKrankengeldGroup[] = {
    IDC_EA_UNFALLKRANKHEIT,
    IDC_EA_ARBEITSUNFALL,
    IDC_EA_BERUFSKRANKHEIT,
    IDC_EA_GRUNDARBEITSEINSTELLUNG,
    IDC_EA_LETZTERARBEITSTAG,
    IDC_EA_GELOESTMIT,
    IDC_EA_GRUNDAEBESTAETIGUNG,
    IDC_EA_GRUNDAEBESTAETIGUNGTEXT,
    IDC_EA_KRANKGAUSSPRACHE,
    IDC_EA_KRANKGZEITLOHN,
    IDC_EA_SZANSPRUCH,
    IDC_EA_KRANKGSZ_ALIQUOT,
    IDC_EA_KRANKGSZ_VOLL_KV,
    IDC_EA_SACHBEZUEGEENTHALTEN,
    IDC_EA_SACHBEZUEGETEXT1,
    IDC_EA_GELDBEZUEGEVOM,
    IDC_EA_GELDBEZUEGEBIS,
    IDC_EA_GELDBEZUEGEBETRAG,
    IDC_EA_SACHBEZUEGEVOM1,
    IDC_EA_SACHBEZUEGEBIS1,
    IDC_EA_SACHBEZUEGEBETRAG1,
    IDC_EA_SACHBEZUEGEVOM2,
    IDC_EA_SACHBEZUEGEBIS2,
    IDC_EA_SACHBEZUEGEBETRAG2,
    IDC_EA_SACHBEZUEGEVOM3,
    IDC_EA_SACHBEZUEGEBIS3,
    IDC_EA_SACHBEZUEGEBETRAG3,
    IDC_EA_VOLLESENTGELTBIS,
    IDC_EA_BERECHNET_ARBEITSJAHR,
    IDC_EA_BERECHNET_KALENDERJAHR,
    IDC_EA_BERECHNET_ARBEITSTAGE,
    IDC_EA_BERECHNET_KALENDERTAGE,
    IDC_EA_ANSPRUCHWOCHEN_KEIN,
    IDC_EA_ANSPRUCHWOCHEN_4,
    IDC_EA_ANSPRUCHWOCHEN_6,
    IDC_EA_ANSPRUCHWOCHEN_8,
    IDC_EA_ANSPRUCHWOCHEN_10,
    IDC_EA_ANSPRUCHWOCHEN_12,
    IDC_EA_VORERKRANKUNGVOM1,
    IDC_EA_VORERKRANKUNGBIS1,
    IDC_EA_VORERKRANKUNGVOM2,
    IDC_EA_VORERKRANKUNGBIS2,
    IDC_EA_VORERKRANKUNGVOM3,
    IDC_EA_VORERKRANKUNGBIS3,
    IDC_EA_VORERKRANKUNGVOM4,
    IDC_EA_VORERKRANKUNGBIS4,
    IDC_EA_VORERKRANKUNGVOM5,
    IDC_EA_VORERKRANKUNGBIS5,
    IDC_EA_VORERKRANKUNGVOM6,
    IDC_EA_VORERKRANKUNGBIS6,
    IDC_EA_VORERKRANKUNGVOM7,
    IDC_EA_VORERKRANKUNGBIS7,
    IDC_EA_VORERKRANKUNGVOM8,
    IDC_EA_VORERKRANKUNGBIS8,
    IDC_EA_VORERKRANKUNGVOM9,
    IDC_EA_VORERKRANKUNGBIS9,
    IDC_EA_VORERKRANKUNGVOM10,
    IDC_EA_VORERKRANKUNGBIS10,
    IDC_EA_EINARBEITUNGSTAG1,
    IDC_EA_EINARBEITUNGSTAG2,
    IDC_EA_EINARBEITUNGSTAG3,
    IDC_EA_EINARBEITUNGSTAG4,
    IDC_EA_EINARBEITUNGSTAG5,
    IDC_EA_EINARBEITUNGSTAG6,
    IDC_EA_TEILENTGELTPROZENT1,
    IDC_EA_TEILENTGELTVOM1,
    IDC_EA_TEILENTGELTBIS1,
    IDC_EA_TEILENTGELTPROZENT2,
    IDC_EA_TEILENTGELTVOM2,
    IDC_EA_TEILENTGELTBIS2,
    IDC_EA_FEIERT1,
    IDC_EA_FEIERT2,
    IDC_EA_FEIERT3,
    IDC_EA_FEIERT4,
    IDC_EA_FEIERT5,
    IDC_EA_FEIERT6,
    IDC_EA_FEIERT7,
    IDC_EA_FEIERT8,
    IDC_EA_FEIERT9,
    IDC_EA_FEIERT10,
};

// The controls of page 263 for a change up to the end of 2018, and those of
// the reduced change from 2019.
const UINT kAenderungBis2018[] = {
    IDC_EA_NAMEAEND,
    IDC_EA_BERUFAEND,
    IDC_EA_BESCHAEFTIGUNGSORTAEND,
    IDC_EA_ADRESSEAEND,
    IDC_EA_VOLLVERSICHERUNGAEND,
    IDC_EA_ANGESTELLTERAEND,
    IDC_EA_LEHRZEITAEND,
    IDC_EA_SVGRUPPEAEND,
    IDC_EA_SVGRUPPEAENDVON,
    IDC_EA_MVAEND,
    IDC_EA_UMLAGENAEND,
    IDC_EA_GESETZAEND,
    IDC_EA_VERWANDTAEND,
    IDC_EA_BETEILIGTAEND,
    IDC_EA_ENTGELTAEND,
    IDC_EA_LEHRJAHRAEND,
    IDC_EA_LEHRJAHRENDEAEND,
    IDC_EA_LEHRLINGENDEAEND,
    IDC_EA_PRUEFUNGAEND,
    IDC_EA_PRUEFUNGAMAEND,
    IDC_EA_KUENDIGUNGSENTSCHAEND,
    IDC_EA_ERSATZLEISTUNGAEND,
    IDC_EA_UNBURLAUBVON,
    IDC_EA_UNBURLAUBBIS,
    IDC_EA_UNBURLAUBENDE,
};
// The first three are the values CheckReducedChange wants ticked together. The fourth is outside
// that rule and may be ticked alone.
const UINT kAenderungAb2019[] = {IDC_EA_RED_BESCHAEFTIGUNGSBEREICH, IDC_EA_RED_GERINGFUEGIGKEIT,
                                 IDC_EA_RED_FREIERDIENSTVERTRAG, IDC_EA_RED_BETRIEBLICHEVORSORGE};

// What "Felder leeren" clears on page 263: the flags of the changes, then
// their dates, each with its control.
struct BoundField {
    // The loops in OnFelderLeeren write this column and then refresh the control beside it. A
    // wrong pairing would clear the column and leave the old value on the screen.
    const char* pszField;
    UINT nCtrlId;
};

// clang-format off
const BoundField kAenderungFlags[] = {
    {"NameAend",                   IDC_EA_NAMEAEND},
    {"BerufAend",                  IDC_EA_BERUFAEND},
    {"BeschaeftigungsortAend",     IDC_EA_BESCHAEFTIGUNGSORTAEND},
    {"AdresseAend",                IDC_EA_ADRESSEAEND},
    {"VollversicherungAend",       IDC_EA_VOLLVERSICHERUNGAEND},
    {"AngestellterAend",           IDC_EA_ANGESTELLTERAEND},
    {"LehrzeitAend",               IDC_EA_LEHRZEITAEND},
    {"SVGruppeAend",               IDC_EA_SVGRUPPEAEND},
    {"MVAend",                     IDC_EA_MVAEND},
    {"UmlagenAend",                IDC_EA_UMLAGENAEND},
    {"GesetzAend",                 IDC_EA_GESETZAEND},
    {"VerwandtAend",               IDC_EA_VERWANDTAEND},
    {"BeteiligtAend",              IDC_EA_BETEILIGTAEND},
    {"EntgeltAend",                IDC_EA_ENTGELTAEND},
    {"LehrjahrAend",               IDC_EA_LEHRJAHRAEND},
    {"LehrjahrEndeAend",           IDC_EA_LEHRJAHRENDEAEND},
    {"LehrlingEndeAend",           IDC_EA_LEHRLINGENDEAEND},
    {"PruefungAend",               IDC_EA_PRUEFUNGAEND},
    {"KuendigungsentschAend",      IDC_EA_KUENDIGUNGSENTSCHAEND},
    {"ErsatzleistungAend",         IDC_EA_ERSATZLEISTUNGAEND},
    {"UnbUrlaubEnde",              IDC_EA_UNBURLAUBENDE},
    {"Red_Beschaeftigungsbereich", IDC_EA_RED_BESCHAEFTIGUNGSBEREICH},
    {"Red_Geringfuegigkeit",       IDC_EA_RED_GERINGFUEGIGKEIT},
    {"Red_FreierDienstvertrag",    IDC_EA_RED_FREIERDIENSTVERTRAG},
    {"Red_BetrieblicheVorsorge",   IDC_EA_RED_BETRIEBLICHEVORSORGE},
};
// Emptied rather than set to FALSE. Aenderung is one of them, and with it gone the controls of
// both groups close.
const BoundField kAenderungDates[] = {
    {"Aenderung",       IDC_EA_AENDERUNG},
    {"AenderungBis",    IDC_EA_AENDERUNGBIS},
    {"UnbUrlaubVon",    IDC_EA_UNBURLAUBVON},
    {"UnbUrlaubBis",    IDC_EA_UNBURLAUBBIS},
    {"SVGruppeAendVon", IDC_EA_SVGRUPPEAENDVON},
    {"PruefungAmAend",  IDC_EA_PRUEFUNGAMAEND},
};
// clang-format on

// Deregistration reasons for which the levy is not due (box 2401 unticked);
// for every other reason the clerk decides.
const LONG kGrundOhneAbgabe[] = {2, 6, 7, 8, 9, 13, 15, 16, 22, 24, 25, 27};
// Deregistration reasons whose end under labour law is not printed.
const LONG kGrundOhneArbeitsrechtlichesEnde[] = {7, 8, 9, 11, 12, 15, 23, 29};

// The controls of page 326 that its "aktiviert" box opens and closes: every
// input control but the box itself.
const UINT kWochengeldGroup[] = {
    IDC_EA_WOCHG_GRUNDTEXT,
    IDC_EA_WOCHG_LETZTERARBEITSTAG,
    IDC_EA_WOCHG_NICHT_GELOEST,
    IDC_EA_WOCHG_GELOEST,
    IDC_EA_WOCHG_PRAGMATISIERT,
    IDC_EA_WOCHG_GELOESTMITAB,
    IDC_EA_WOCHG_PRAGMATISIERTAB,
    IDC_EA_WOCHG_URLAUBVON,
    IDC_EA_WOCHG_URLAUBBIS,
    IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG,
    IDC_EA_WOCHG_VERDIENSTVON,
    IDC_EA_WOCHG_VERDIENSTBIS,
    IDC_EA_WOCHG_VERDIENSTNETTO,
    IDC_EA_WOCHG_VERDIENSTBRUTTO,
    IDC_EA_WOCHG_SACHBEZUEGEENTHALTEN,
    IDC_EA_WOCHG_SACHBEZUEGETEXT1,
    IDC_EA_WOCHG_SACHBEZUEGEWEITER,
    IDC_EA_WOCHG_SB_ALIQUOT,
    IDC_EA_WOCHG_SB_VOLL,
    IDC_EA_WOCHG_PRAEMPROVENTH,
    IDC_EA_WOCHG_PRAEMPROVNETTO,
    IDC_EA_WOCHG_PRAEMPROVSZBER,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM1,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS1,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM2,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS2,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM3,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS3,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM4,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS4,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM5,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS5,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM6,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS6,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM7,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS7,
    IDC_EA_WOCHG_UNTERBRECHUNGVOM8,
    IDC_EA_WOCHG_UNTERBRECHUNGBIS8,
    IDC_EA_WOCHG_SZANSPRUCH,
    IDC_EA_WOCHG_AUSMASSSZMONATSB,
    IDC_EA_WOCHG_AUSMASSSZWOCHENB,
    IDC_EA_WOCHG_SZ_ALIQUOT,
    IDC_EA_WOCHG_SZ_VOLL_KV,
    IDC_EA_WOCHG_FORTBEZUG_KEIN,
    IDC_EA_WOCHG_FORTBEZUG_GESETZLICH,
    IDC_EA_WOCHG_FORTBEZUG_VERTRAGLICH,
    IDC_EA_WOCHG_HALBES_ENTGELT,
    IDC_EA_WOCHG_MEHR_ALS_HALBES,
    IDC_EA_WOCHG_HALBESENTGELTBIS,
    IDC_EA_WOCHG_MEHRALSHALBESBIS,
};

// The array comes by reference, so its length is known at compile time and a reason can be added
// to a list without changing a count.
template <size_t N>
bool Contains(const LONG (&keys)[N], LONG key)
{
    // A linear search: the lists need not be sorted.
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// The first nMax characters of a UTF-8 text.
std::string CutChars(const std::string& text, size_t nMax)
{
    // Counts the bytes that begin a character and skips the continuation bytes (binary 10xxxxxx).
    // With "Lösung" and nMax 2, L and the first byte of ö bring the count to 2, the second byte of
    // ö is passed over, and at s the test hits, giving "Lö" in three bytes. A cut by bytes could
    // split the ö.
    size_t nChars = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && nChars++ == nMax)
            return text.substr(0, i);
    // Reached when the text has nMax characters or fewer, also for an empty text.
    return text;
}

// TRUE while the record is being added and has no stored row yet. No record, no recordset or one
// that is not open counts as not new.
BOOL IsNewRow(CDBData* pRecord)
{
    const CDBRecordset* pRecordset = pRecord ? pRecord->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

}  // namespace

// The combo boxes get their entries before the base class initialises the page, so that the lists
// are there when it runs.
BOOL CEinAustrittPageDlg::InitDialog()
{
    // No break after a hit, because the registration page has two lists. Each list object lives
    // just for its FillComboBox call and is freed by the unique_ptr.
    for (const PageList& list : kPageLists)
        if (list.nPage == GetDlgID())
            std::unique_ptr<CComboData>(list.make())->FillComboBox(this, list.pszField);
    return CDBPageDlg::InitDialog();
}

CEinAustrittAnmeldungDlg::CEinAustrittAnmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_EA_GESETZ, CBN_SELCHANGE, [this] { EnableAnderesGesetz(*this, GetRecord()); });
    HandleCommand(IDC_EA_VERWANDT, BN_CLICKED, [this] { EnableVerwandtGrund(*this, GetRecord()); });
    // The change is handed to the frame dialog because the remembered default of MVVon is kept
    // there. The page passes itself so that its own controls are read and refreshed. With an owner
    // of another type nothing follows.
    HandleCommand(IDC_EA_EINTRITT, EN_CHANGE, [this] {
        if (auto* pOwner = dynamic_cast<CEinAustrittStammDlg*>(GetOwnerExt()))
            pOwner->FollowEintritt(*this);
    });
    HandleCommand(IDC_EA_BETEILIGT, BN_CLICKED, [this] { OnBeteiligt(); });
    HandleCommand(IDC_EA_EINTRITTHISTORIEAKTIV, BN_CLICKED, [this] { OnEintrittHistorie(); });
}

BOOL CEinAustrittAnmeldungDlg::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    // Only the state of the field is set here. The date itself is proposed when the user ticks the
    // box, so opening a period does not change its data.
    EnableControl(IDC_EA_EINTRITTHISTORIE, ReadFlag(GetRecord(), "EintrittHistorieAktiv"));
    return TRUE;
}

// Also called by CEinAustrittStammDlg::InitDialog, to give the two detail fields their first
// state.
void CEinAustrittAnmeldungDlg::OnBeteiligt()
{
    if (!UpdateControl(TRUE, IDC_EA_BETEILIGT))
        return;
    const BOOL bBeteiligt = ReadFlag(GetRecord(), "Beteiligt");
    const UINT ids[] = {IDC_EA_BETEILIGT_GRUND, IDC_EA_BETEILIGT_HOEHE};
    EnableControls(ids, 2, bBeteiligt);
    if (bBeteiligt)
        GotoControl(IDC_EA_BETEILIGT_GRUND);
}

void CEinAustrittAnmeldungDlg::OnEintrittHistorie()
{
    if (!UpdateControl(TRUE, IDC_EA_EINTRITTHISTORIEAKTIV))
        return;
    CDBData* r = GetRecord();
    const BOOL bAktiv = ReadFlag(r, "EintrittHistorieAktiv");
    EnableControl(IDC_EA_EINTRITTHISTORIE, bAktiv);
    // The entry date is proposed as the original date while that is still empty; a date already
    // there stays. Ticked with entry 1.3.2024, the field shows 1.3.2024 and keeps it when the
    // entry is then corrected to 4.3.2024. Unticking closes the field without emptying it.
    if (bAktiv && IsColumnEmpty(r, "EintrittHistorie")) {
        CTypePtr<CSDate>(r, "EintrittHistorie") = ReadDate(r, "Eintritt");
        UpdateControl(FALSE, IDC_EA_EINTRITTHISTORIE);
    }
}

CEinAustrittAendmeldungDlg::CEinAustrittAendmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    // Evaluated when the cursor leaves the field, not at each key, so a half-typed date does not
    // switch the groups back and forth.
    HandleCommand(IDC_EA_AENDERUNG, EN_KILLFOCUS, [this] { OnAenderung(); });
    HandleCommand(IDC_EA_SVGRUPPEAEND, BN_CLICKED, [this] { EnableSVGruppeAend(FALSE, TRUE); });
    HandleCommand(IDC_EA_PRUEFUNGAEND, BN_CLICKED, [this] { EnablePruefungAend(FALSE, TRUE); });
    HandleCommand(IDC_EA_FELDER_LEEREN, BN_CLICKED, [this] { OnFelderLeeren(); });
}

// Chooses which of the two groups of change controls is open: none without a date, the long list
// for a change before 2019, the reduced one from 2019. Columns behind closed controls keep their
// values.
void CEinAustrittAendmeldungDlg::OnAenderung()
{
    if (!UpdateControl(TRUE, IDC_EA_AENDERUNG))
        return;
    // Emptiness is judged by the text on the screen, before the date is compared: without a date
    // there is no year to choose a group by.
    if (GetDlgItemText(IDC_EA_AENDERUNG).empty()) {
        for (UINT id : kAenderungBis2018)
            EnableControl(id, FALSE);
        for (UINT id : kAenderungAb2019)
            EnableControl(id, FALSE);
        return;
    }
    // A change on 31.12.2018 opens the long list and closes the reduced one; 1.1.2019 does the
    // opposite.
    const BOOL bBis2018 = ReadDate(GetRecord(), "Aenderung") < kReducedChangeFrom;
    for (UINT id : kAenderungBis2018)
        EnableControl(id, bBis2018);
    for (UINT id : kAenderungAb2019)
        EnableControl(id, !bBis2018);
    // The loop above has opened the two detail dates along with the rest. They depend on their own
    // boxes as well, so they are narrowed again here, after the loop and without moving the
    // cursor.
    if (bBis2018) {
        EnableSVGruppeAend(FALSE, FALSE);
        EnablePruefungAend(FALSE, FALSE);
    }
}

// Shared by the two boxes that have a date of their own: reads the box, then opens the date if it
// is ticked. bForceDisable closes the date whatever the box says, and bFocus is for a click by the
// user, not for a refresh.
void CEinAustrittAendmeldungDlg::EnableDetail(UINT nBoxId, const char* pszField, UINT nDetailId, BOOL bForceDisable,
                                              BOOL bFocus)
{
    if (!UpdateControl(TRUE, nBoxId))
        return;
    const BOOL bOpen = !bForceDisable && ReadFlag(GetRecord(), pszField);
    if (EnableControl(nDetailId, bOpen) && bOpen && bFocus)
        GotoControl(nDetailId);
}

void CEinAustrittAendmeldungDlg::EnableSVGruppeAend(BOOL bForceDisable, BOOL bFocus)
{
    EnableDetail(IDC_EA_SVGRUPPEAEND, "SVGruppeAend", IDC_EA_SVGRUPPEAENDVON, bForceDisable, bFocus);
}

void CEinAustrittAendmeldungDlg::EnablePruefungAend(BOOL bForceDisable, BOOL bFocus)
{
    EnableDetail(IDC_EA_PRUEFUNGAEND, "PruefungAend", IDC_EA_PRUEFUNGAMAEND, bForceDisable, bFocus);
}

// Clears the changes of both groups, also those whose controls are closed at the moment, since it
// works on the columns and not on what is enabled.
void CEinAustrittAendmeldungDlg::OnFelderLeeren()
{
    CDBData* r = GetRecord();
    for (const BoundField& flag : kAenderungFlags) {
        CTypePtr<CBool>(r, flag.pszField) = FALSE;
        UpdateControl(FALSE, flag.nCtrlId);
    }
    for (const BoundField& date : kAenderungDates) {
        FindSpalte(r, date.pszField)->SetEmpty();
        UpdateControl(FALSE, date.nCtrlId);
    }
    // Clearing the date from code does not make the field lose the focus, so its handler would not
    // run. Called directly, it finds the date empty and closes both groups.
    OnAenderung();
}

// The deregistration page and the page of the work certificate show the same holiday columns. Each
// is given the id of the other, so that a change on one appears on the other at once.
CEinAustrittUrlaubPageDlg::CEinAustrittUrlaubPageDlg(CDBData* pRecord, CWndDBExt* pOwner, WORD nOtherPage)
    : CEinAustrittPageDlg(pRecord, pOwner), m_pStamm(pOwner), m_nOtherPage(nOtherPage)
{
    // The radio buttons of the group need consecutive ids, since the handler is bound to the range
    // from the first to the last.
    HandleCommandRange(IDC_EA_URLAUB_GEZAHLT, IDC_EA_URLAUB_INSOLVENT, [this](UINT) { OnUrlaub(); });
    HandleCommand(IDC_EA_URLAUBTAGE, EN_CHANGE, [this] { OnUrlaubTageChanged(); });
}

// Opens the number of days for the first choice of the group and brings the other page into the
// same state. The id of the first radio button stands for the whole group when it is read or
// shown.
void CEinAustrittUrlaubPageDlg::OnUrlaub()
{
    if (!UpdateControl(TRUE, IDC_EA_URLAUB_GEZAHLT))
        return;
    const CTypePtr<CByte> urlaub(GetRecord(), "Urlaub");
    // An empty column counts like 0, so on a period without a choice the days can be entered.
    const BOOL bPaid = urlaub.IsEmpty() || urlaub.GetValue() == 0;
    if (EnableControl(IDC_EA_URLAUBTAGE, bPaid) && bPaid)
        GotoControl(IDC_EA_URLAUBTAGE);
    // The choice is already in the shared record; the other page just has to open or close its
    // days and show the group again. The cursor stays on the page the user is working on.
    if (auto* pOther = dynamic_cast<CEinAustrittUrlaubPageDlg*>(m_pStamm->FindPage(m_nOtherPage))) {
        pOther->EnableControl(IDC_EA_URLAUBTAGE, bPaid);
        pOther->UpdateControl(FALSE, IDC_EA_URLAUB_GEZAHLT);
    }
}

// Copies the typed days as text to the other page. Setting the text of an edit control raises
// EN_CHANGE there too, and without the flag the two pages would go on writing to each other.
void CEinAustrittUrlaubPageDlg::OnUrlaubTageChanged()
{
    if (m_bMirroring)
        return;
    auto* pOther = dynamic_cast<CEinAustrittUrlaubPageDlg*>(m_pStamm->FindPage(m_nOtherPage));
    if (!pOther)
        return;
    // The flag belongs to the receiving page, whose handler is the one that has to stay quiet.
    // When 5 is typed on this page, the other gets its flag, its text becomes 5, its handler
    // returns at once and the flag falls again.
    pOther->m_bMirroring = TRUE;
    pOther->SetDlgItemText(IDC_EA_URLAUBTAGE, GetDlgItemText(IDC_EA_URLAUBTAGE));
    pOther->m_bMirroring = FALSE;
}

CEinAustrittAbmeldungDlg::CEinAustrittAbmeldungDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittUrlaubPageDlg(pRecord, pOwner, IDD_EA_ARBEITSBESCH)
{
    HandleCommand(IDC_EA_GRUND, CBN_SELCHANGE, [this] { OnGrund(FALSE); });
    HandleCommand(IDC_EA_SVMALUS, BN_CLICKED, [this] { OnMalus(); });
    HandleCommand(IDC_EA_ENTGELTANSPRUCHHISTORIEAKTIV, BN_CLICKED, [this] { OnEntgeltAnspruchHistorie(); });
    HandleCommand(IDC_EA_AUSTRITT, EN_CHANGE, [this] {
        if (auto* pOwner = dynamic_cast<CEinAustrittStammDlg*>(GetOwnerExt()))
            pOwner->FollowAustritt(*this);
    });
}

// Sets the first state of the page and decides whether the levy box gets a default or keeps what
// is stored.
BOOL CEinAustrittAbmeldungDlg::InitDialog()
{
    CDBData* r = GetRecord();
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    EnableControl(IDC_EA_ENTGELTANSPRUCHHISTORIE, ReadFlag(r, "EntgeltAnspruchHistorieAktiv"));
    // A new row has nothing stored to compare with, so it is settled before the lookup below.
    if (IsNewRow(r) || IsColumnEmpty(r, "Austritt")) {
        SetAufloesungsAbgabeDefault();
        return TRUE;
    }
    // An exit entered for the first time gets the default; a stored exit
    // keeps the stored decision.
    CDBData stored(DBID_EINAUSTRITT, r->GetDatabase());
    // The record being edited may already hold an exit that is not saved, so the row is read again
    // to see what is stored. If it cannot be found, the page does not open.
    if (!stored.SeekKey(ReadKey(r, "EinAustrittNr")))
        return FALSE;
    if (IsColumnEmpty(&stored, "Austritt"))
        SetAufloesungsAbgabeDefault();
    return TRUE;
}

// Reason 6 is in the list and leaves the box unticked; reason 4 or no reason leaves it undecided.
// It sets the box, not the column. CanClose refuses an exit before 2020 while the column
// AufloesungsAbgabe is empty.
void CEinAustrittAbmeldungDlg::SetAufloesungsAbgabeDefault()
{
    const CTypePtr<CKey> grund(GetRecord(), "Grund");
    const BOOL bKeine = !grund.IsEmpty() && Contains(kGrundOhneAbgabe, static_cast<LONG>(grund.GetValue()));
    CheckDlgButton(IDC_EA_AUFLOESUNGSABGABE, bKeine ? BST_UNCHECKED : BST_INDETERMINATE);
}

// Ticks the box for a period without an exit. With an exit the value of the row stays.
void CEinAustrittAbmeldungDlg::SetAustrittAusgebenDefault()
{
    if (!UpdateControl(TRUE, IDC_EA_AUSTRITTAUSGEBEN))
        return;
    if (IsColumnEmpty(GetRecord(), "Austritt"))
        CheckDlgButton(IDC_EA_AUSTRITTAUSGEBEN, BST_CHECKED);
}

// Carries a new deregistration reason to everything that depends on it: the print box, the reason
// of the sick-pay confirmation, the levy and the free text. With bInitialising just the free text
// is opened or closed, because a period that is merely opened has to keep its stored choices.
void CEinAustrittAbmeldungDlg::OnGrund(BOOL bInitialising)
{
    if (!UpdateControl(TRUE, IDC_EA_GRUND))
        return;
    CDBData* r = GetRecord();
    const LONG nGrund = ReadKey(r, "Grund");
    if (!bInitialising) {
        // A new reason resets the box even if the user had set it: reason 7 unticks it, reason 4
        // ticks it.
        CheckDlgButton(IDC_EA_AUSTRITTAUSGEBEN,
                       Contains(kGrundOhneArbeitsrechtlichesEnde, nGrund) ? BST_UNCHECKED : BST_CHECKED);
        CTypePtr<CKey> grundAE(r, "GrundAEBestaetigung");
        CTypePtr<CBaseText> grundAEText(r, "GrundAEBestaetigungText");
        // A reason that the sick-pay list also knows is taken over with its key, and the free text
        // is emptied. Another one becomes key 0 with its wording as the text, so that the reason
        // is not lost.
        if (nGrund != EMPTY_LONG && CArbeitsEngeltbestaetigungGrundKrankG().HasKey(nGrund)) {
            grundAE = nGrund;
            grundAEText = std::string();
        } else {
            grundAE = 0;
            // At most 50 characters, counted as characters, so an umlaut is neither split nor
            // counted twice.
            grundAEText = CutChars(CAbmeldungGrund().GetReasonText(nGrund), 50);
        }
        // The record is right even if the page is not found. If it is, it shows both columns and
        // then opens or closes its text field, without taking the cursor from this page.
        if (auto* pAE = dynamic_cast<CEinAustrittArbeitEntgeltB*>(m_pStamm->FindPage(IDD_EA_AE_KRANKENGELD))) {
            if (!pAE->UpdateControl(FALSE, IDC_EA_GRUNDAEBESTAETIGUNG) ||
                !pAE->UpdateControl(FALSE, IDC_EA_GRUNDAEBESTAETIGUNGTEXT))
                return;
            pAE->OnGrund(FALSE);
        }
        // Comes after the reason has been read into the record, since the default is taken from
        // there. A decision made for the previous reason is replaced.
        SetAufloesungsAbgabeDefault();
    }
    // Key 0 is the reason that needs a text of its own. The cursor goes there after a choice by
    // the user, not while the dialog opens.
    const BOOL bSonstige = nGrund == 0;
    if (EnableControl(IDC_EA_GRUNDTEXT, bSonstige) && bSonstige && !bInitialising)
        GotoControl(IDC_EA_GRUNDTEXT);
}

// Also run when the dialog opens. The base amount it opens is the one CanClose demands while
// SVMalus is set.
void CEinAustrittAbmeldungDlg::OnMalus()
{
    if (!UpdateControl(TRUE, IDC_EA_SVMALUS))
        return;
    const BOOL bMalus = ReadFlag(GetRecord(), "SVMalus");
    if (EnableControl(IDC_EA_BMGLMALUS, bMalus) && bMalus)
        GotoControl(IDC_EA_BMGLMALUS);
}

void CEinAustrittAbmeldungDlg::OnEntgeltAnspruchHistorie()
{
    if (!UpdateControl(TRUE, IDC_EA_ENTGELTANSPRUCHHISTORIEAKTIV))
        return;
    CDBData* r = GetRecord();
    const BOOL bAktiv = ReadFlag(r, "EntgeltAnspruchHistorieAktiv");
    EnableControl(IDC_EA_ENTGELTANSPRUCHHISTORIE, bAktiv);
    // The proposal is the end of pay, not the exit under labour law. As with the original entry
    // date, it fills an empty field and leaves a date already there.
    if (bAktiv && IsColumnEmpty(r, "EntgeltAnspruchHistorie")) {
        CTypePtr<CSDate>(r, "EntgeltAnspruchHistorie") = ReadDate(r, "Entgeltanspruch");
        UpdateControl(FALSE, IDC_EA_ENTGELTANSPRUCHHISTORIE);
    }
}

CEinAustrittABDlg::CEinAustrittABDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittUrlaubPageDlg(pRecord, pOwner, IDD_EA_ABMELDUNG)
{
    HandleCommandRange(IDC_EA_GRUNDAB_ZEITABLAUF, IDC_EA_GRUNDAB_KARENZ, [this](UINT) { OnGrundAB(); });
}

// Opens the details of the chosen reason: 4 and 5 have one field each, 7 has four. The other
// reasons, and an empty column read as 0, close them all.
void CEinAustrittABDlg::OnGrundAB()
{
    if (!UpdateControl(TRUE, IDC_EA_GRUNDAB_ZEITABLAUF))
        return;
    const CTypePtr<CByte> grund(GetRecord(), "GrundAB");
    const int nGrund = grund.IsEmpty() ? 0 : grund.GetValue();
    EnableControl(IDC_EA_ENTLASSUNGPAR, nGrund == 4);
    EnableControl(IDC_EA_AUSTRITTPAR, nGrund == 5);
    // URLAUBABBIS is the end control of a row in kDateRanges. Closed for a reason other than 7, it
    // also takes that date range out of the save check.
    for (UINT id : {IDC_EA_EINTRITTAB, IDC_EA_BERUFAB, IDC_EA_URLAUBABVON, IDC_EA_URLAUBABBIS})
        EnableControl(id, nGrund == 7);
    if (nGrund == 4 || nGrund == 5 || nGrund == 7)
        GotoControl(nGrund == 4 ? IDC_EA_ENTLASSUNGPAR : nGrund == 5 ? IDC_EA_AUSTRITTPAR : IDC_EA_EINTRITTAB);
}

CEinAustrittArbeitEntgeltB::CEinAustrittArbeitEntgeltB(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_EA_GRUNDAEBESTAETIGUNG, CBN_SELCHANGE, [this] { OnGrund(TRUE); });
    // Runs while the date is being typed and therefore without focus; otherwise the cursor could
    // jump to the reason text after the first key.
    HandleCommand(IDC_EA_GELOESTMIT, EN_CHANGE, [this] { OnGrund(FALSE); });
    HandleCommand(IDC_EA_SACHBEZUEGEENTHALTEN, BN_CLICKED, [this] { OnSachbezuege(); });
    HandleCommand(IDC_EA_AEKRANKGAKTIVIERT, BN_CLICKED, [this] { OnAktiviert(); });
}

BOOL CEinAustrittArbeitEntgeltB::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    OnGrund(FALSE);
    // The employee's special-payment entitlement is shown, never edited. An
    // employee not stored yet has none to show (and is no error).
    CDBData employee(DBID_DIENSTNEHMER, GetRecord()->GetDatabase());
    const LONG nEmployee = ReadKey(GetRecord(), "DienstnehmerNr");
    // Without a number no search is made. A failed filter or a missing employee leaves the box
    // unticked and does not stop the page from opening.
    const BOOL bSZ = nEmployee != EMPTY_LONG &&
                     employee.SetFilter(FormatSafe("DienstnehmerNr = %ld", static_cast<long>(nEmployee))) &&
                     !employee.IsEOF() && ReadFlag(&employee, "SZAnspruch");
    CheckDlgButton(IDC_EA_SZANSPRUCH, bSZ ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(IDC_EA_SZANSPRUCH, FALSE);
    OnSachbezuege();
    OnAktiviert();
    return TRUE;
}

// The reason can be chosen once there is a date in "geloest mit", and its text is open if the
// reason is also 0. Called by the two handlers of this page, by its OnAktiviert, and by the
// deregistration page after it has written a new reason.
void CEinAustrittArbeitEntgeltB::OnGrund(BOOL bFocus)
{
    if (!UpdateControl(TRUE, IDC_EA_GRUNDAEBESTAETIGUNG))
        return;
    // Taken from the control, not from the record: while the user is typing, the record may not
    // have the date yet.
    const BOOL bGeloest = !GetDlgItemText(IDC_EA_GELOESTMIT).empty();
    const BOOL bSonstiger = ReadKey(GetRecord(), "GrundAEBestaetigung") == 0 && bGeloest;
    EnableControl(IDC_EA_GRUNDAEBESTAETIGUNG, bGeloest);
    if (EnableControl(IDC_EA_GRUNDAEBESTAETIGUNGTEXT, bSonstiger) && bSonstiger && bFocus)
        GotoControl(IDC_EA_GRUNDAEBESTAETIGUNGTEXT);
}

void CEinAustrittArbeitEntgeltB::OnSachbezuege()
{
    if (!UpdateControl(TRUE, IDC_EA_SACHBEZUEGEENTHALTEN))
        return;
    const BOOL bEnthalten = ReadFlag(GetRecord(), "SachbezuegeEnthalten");
    for (UINT id : {IDC_EA_KRANKGSB_ALIQUOT, IDC_EA_KRANKGSB_VOLL, IDC_EA_SACHBEZUEGETEXT1})
        EnableControl(id, bEnthalten);
}

// Opens or closes the controls of the confirmation. Closed end dates are skipped by
// CheckDateRanges, so the ranges of a confirmation that is not active do not block the save.
void CEinAustrittArbeitEntgeltB::OnAktiviert()
{
    if (!UpdateControl(TRUE, IDC_EA_AEKRANKGAKTIVIERT))
        return;
    const BOOL bAktiviert = ReadFlag(GetRecord(), "AEKrankGAktiviert");
    for (UINT id : kKrankengeldGroup)
        EnableControl(id, bAktiviert);
    // Opening the group also opens fields that hang on something else, such as the reason text
    // with reason 4. The two handlers close those again, so they have to come after the loop.
    if (bAktiviert) {
        OnSachbezuege();
        OnGrund(FALSE);
    }
}

CEinAustrittArbeitEntgeltBWochG::CEinAustrittArbeitEntgeltBWochG(CDBData* pRecord, CWndDBExt* pOwner)
    : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_EA_WOCHG_SZANSPRUCH, BN_CLICKED, [this] { OnSZAnspruch(); });
    HandleCommand(IDC_EA_WOCHG_SACHBEZUEGEWEITER, BN_CLICKED, [this] { OnSachbezuegeWeiter(); });
    HandleCommand(IDC_EA_WOCHG_PRAEMPROVENTH, BN_CLICKED, [this] { OnPraemien(); });
    HandleCommandRange(IDC_EA_WOCHG_NICHT_GELOEST, IDC_EA_WOCHG_PRAGMATISIERT, [this](UINT) { OnGeloestMit(); });
    // Both radio groups lead to the same handler, because the two "bis" dates depend on the pair
    // of choices.
    HandleCommandRange(IDC_EA_WOCHG_FORTBEZUG_KEIN, IDC_EA_WOCHG_FORTBEZUG_VERTRAGLICH,
                       [this](UINT) { OnFortbezug(); });
    HandleCommandRange(IDC_EA_WOCHG_HALBES_ENTGELT, IDC_EA_WOCHG_MEHR_ALS_HALBES, [this](UINT) { OnFortbezug(); });
    HandleCommand(IDC_EA_AEWOCHGAKTIVIERT, BN_CLICKED, [this] { OnAktiviert(); });
}

BOOL CEinAustrittArbeitEntgeltBWochG::InitDialog()
{
    if (!CEinAustrittPageDlg::InitDialog())
        return FALSE;
    OnGeloestMit();
    OnFortbezug();
    OnSZAnspruch();
    OnSachbezuegeWeiter();
    OnPraemien();
    // Comes last: if the confirmation is not active it closes the group, and the handlers above
    // would open parts of it again. If it is active, it runs them once more after opening the
    // group.
    OnAktiviert();
    return TRUE;
}

void CEinAustrittArbeitEntgeltBWochG::OnGeloestMit()
{
    if (!UpdateControl(TRUE, IDC_EA_WOCHG_NICHT_GELOEST))
        return;
    CDBData* r = GetRecord();
    const BYTE nGeloest = ReadLong(r, "WochGGeloestMit");
    EnableControl(IDC_EA_WOCHG_GELOESTMITAB, nGeloest == 1);
    EnableControl(IDC_EA_WOCHG_PRAGMATISIERTAB, nGeloest == 2);
    // Opened for 2 as well at first; the end of the method writes the fixed reason and closes the
    // box again.
    EnableControl(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG, nGeloest != 0);
    if (nGeloest == 1 || nGeloest == 2)
        GotoControl(nGeloest == 1 ? IDC_EA_WOCHG_GELOESTMITAB : IDC_EA_WOCHG_PRAGMATISIERTAB);
    // For 1 the reason is the user's, and CanClose refuses the save while it is empty.
    if (nGeloest == 1)
        return;
    // Pragmatised: the reason is fixed; not resolved: there is none.
    CTypePtr<CKey> grund(r, "WochGGrundAEBestaetigung");
    if (nGeloest == 2)
        grund = 10;
    else
        grund.SetEmpty();
    // The record was changed from code, so the box has to be shown again before it is closed.
    UpdateControl(FALSE, IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG);
    EnableControl(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG, FALSE);
}

// The kind of entitlement counts only if there is a continued payment. With WochGFortbezug 0 both
// dates close; with 1 and kind 0 the date for half pay opens, with 1 and kind 1 the one for more
// than half.
void CEinAustrittArbeitEntgeltBWochG::OnFortbezug()
{
    if (!UpdateControl(TRUE, IDC_EA_WOCHG_FORTBEZUG_KEIN))
        return;
    const BOOL bFortbezug = ReadLong(GetRecord(), "WochGFortbezug") != 0;
    EnableControl(IDC_EA_WOCHG_HALBES_ENTGELT, bFortbezug);
    EnableControl(IDC_EA_WOCHG_MEHR_ALS_HALBES, bFortbezug);
    // The second group is read after the first has set its state, so both choices are in the
    // record before the dates are decided.
    if (!UpdateControl(TRUE, IDC_EA_WOCHG_HALBES_ENTGELT))
        return;
    const BYTE nArt = ReadLong(GetRecord(), "WochGAnspruchsArt");
    EnableControl(IDC_EA_WOCHG_HALBESENTGELTBIS, bFortbezug && nArt == 0);
    EnableControl(IDC_EA_WOCHG_MEHRALSHALBESBIS, bFortbezug && nArt == 1);
}

// The extent of the special payments, in months or weeks, can be entered once the entitlement is
// ticked.
void CEinAustrittArbeitEntgeltBWochG::OnSZAnspruch()
{
    if (!UpdateControl(TRUE, IDC_EA_WOCHG_SZANSPRUCH))
        return;
    const BOOL bAnspruch = ReadFlag(GetRecord(), "WochGSZAnspruch");
    EnableControl(IDC_EA_WOCHG_AUSMASSSZMONATSB, bAnspruch);
    EnableControl(IDC_EA_WOCHG_AUSMASSSZWOCHENB, bAnspruch);
}

void CEinAustrittArbeitEntgeltBWochG::OnSachbezuegeWeiter()
{
    if (!UpdateControl(TRUE, IDC_EA_WOCHG_SACHBEZUEGEWEITER))
        return;
    const BOOL bWeiter = ReadFlag(GetRecord(), "WochGSachbezuegeWeiter");
    EnableControl(IDC_EA_WOCHG_SB_ALIQUOT, bWeiter);
    EnableControl(IDC_EA_WOCHG_SB_VOLL, bWeiter);
}

void CEinAustrittArbeitEntgeltBWochG::OnPraemien()
{
    if (UpdateControl(TRUE, IDC_EA_WOCHG_PRAEMPROVENTH))
        EnableControl(IDC_EA_WOCHG_PRAEMPROVNETTO, ReadFlag(GetRecord(), "WochGPraemProvEnth"));
}

// The counterpart of the box on the sick-pay page: the whole group first, then the handlers that
// narrow it.
void CEinAustrittArbeitEntgeltBWochG::OnAktiviert()
{
    if (!UpdateControl(TRUE, IDC_EA_AEWOCHGAKTIVIERT))
        return;
    const BOOL bAktiviert = ReadFlag(GetRecord(), "AEWochGAktiviert");
    for (UINT id : kWochengeldGroup)
        EnableControl(id, bAktiviert);
    if (!bAktiviert)
        return;
    // The loop has opened fields that depend on other choices, among them both "bis" dates of the
    // continued payment, of which one at most may stay open. The handlers restore that.
    OnGeloestMit();
    OnFortbezug();
    OnSZAnspruch();
    OnSachbezuegeWeiter();
    OnPraemien();
}

CEinAustrittSonstiges::CEinAustrittSonstiges(CDBData* pRecord, CWndDBExt* pOwner) : CEinAustrittPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_EA_REFERENZANMELDUNG_WAEHLEN, BN_CLICKED, [this] { ChooseReferenz(TRUE); });
    HandleCommand(IDC_EA_REFERENZABMELDUNG_WAEHLEN, BN_CLICKED, [this] { ChooseReferenz(FALSE); });
}

// Lets the user pick an earlier report of the employee and writes its reference to the
// registration or the deregistration field. The types offered are M3 and M8 for the one, M4 and M9
// for the other.
void CEinAustrittSonstiges::ChooseReferenz(BOOL bAnmeldung)
{
    CDBData* r = GetRecord();
    CDBData form(DBID_MELDUNGREFERENZ_AUSWAHL, r->GetDatabase());
    CDBData* pReferenzen = form.GetField(0)->GetLookupRecord();
    // The old filter is removed first, so that the choice is limited by the employee and the types
    // alone. Without a lookup record, or if a filter fails, the list does not open and the
    // reference stays.
    if (!pReferenzen || !pReferenzen->ClearFilter() ||
        !pReferenzen->SetFilter(FormatSafe("DienstnehmerNr = %ld AND (Typ = '%s' OR Typ = '%s')",
                                           static_cast<long>(ReadKey(r, "DienstnehmerNr")), bAnmeldung ? "M3" : "M4",
                                           bAnmeldung ? "M8" : "M9")))
        return;
    CNrSelection selection;
    CMeldungReferenzDlg dlg(&form, &selection, this);
    if (dlg.DoModalEx() != IDOK)
        return;
    const UINT nEdit = bAnmeldung ? IDC_EA_REFERENZANMELDUNG : IDC_EA_REFERENZABMELDUNG;
    CTypePtr<CBaseText> referenz(r, bAnmeldung ? "ReferenzAnmeldung" : "ReferenzAbmeldung");
    // Emptied after OK and before the selection is looked at: with no row selected, or more than
    // one, the field ends up empty. Cancel has returned earlier and leaves the old reference.
    referenz.SetEmpty();
    // The selection holds just the number, so the row is found again by it to read its reference.
    if (selection.GetCount() == 1 &&
        pReferenzen->SetFilter(FormatSafe("MeldungReferenzNr=%lu",
                                          static_cast<unsigned long>(selection.m_numbers[0]))) &&
        !pReferenzen->IsEOF())
        referenz = CTypePtr<CBaseText>(pReferenzen, "Referenz").GetValue();
    UpdateControl(FALSE, nEdit);
}

// Takes the form as a parameter because the control is on the registration page in one layout and
// on the dialog itself in the other.
void EnableAnderesGesetz(CWndDBExt& form, CDBData* pRecord)
{
    if (!form.UpdateControl(TRUE, IDC_EA_GESETZ))
        return;
    // Key 99 is the choice that needs the other law to be named in a field of its own.
    const BOOL bOther = ReadKey(pRecord, "Gesetz") == 99;
    if (form.EnableControl(IDC_EA_ANDERES_GESETZ, bOther) && bOther)
        form.GotoControl(IDC_EA_ANDERES_GESETZ);
}

void EnableVerwandtGrund(CWndDBExt& form, CDBData* pRecord)
{
    if (!form.UpdateControl(TRUE, IDC_EA_VERWANDT))
        return;
    const BOOL bVerwandt = ReadFlag(pRecord, "Verwandt");
    if (form.EnableControl(IDC_EA_VERWANDT_GRUND, bVerwandt) && bVerwandt)
        form.GotoControl(IDC_EA_VERWANDT_GRUND);
}

CEinAustrittStammDlg::CEinAustrittStammDlg(CDBData* pRecord, CWnd* pParent, UINT nFocusCtrl, BOOL bFallweise,
                                           const CDateTime& birthDate, const CDateTime& storedEintritt,
                                           const CDateTime& storedAustritt)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_nFocusCtrl(nFocusCtrl),
      m_bFallweise(bFallweise),
      m_birthDate(birthDate),
      m_storedEintritt(storedEintritt),
      m_storedAustritt(storedAustritt)
{
    // These four serve the one-page form, where the controls lie on the dialog itself. In the
    // layout with pages, the registration and deregistration pages have handlers of their own for
    // the same ids.
    HandleCommand(IDC_EA_GESETZ, CBN_SELCHANGE, [this] { EnableAnderesGesetz(*this, GetRecord()); });
    HandleCommand(IDC_EA_VERWANDT, BN_CLICKED, [this] { EnableVerwandtGrund(*this, GetRecord()); });
    HandleCommand(IDC_EA_EINTRITT, EN_CHANGE, [this] { FollowEintritt(*this); });
    HandleCommand(IDC_EA_AUSTRITT, EN_CHANGE, [this] { FollowAustritt(*this); });
}

// A casual worker gets the layout without pages whatever id is asked for. InitDialog and the save
// checks rely on the same flag to leave the pages out.
WORD CEinAustrittStammDlg::MapLayoutID(WORD nDlgId)
{
    return m_bFallweise ? WORD{IDD_EINAUSTRITT_KEINE_SEITEN} : nDlgId;
}

// Every page gets the same record, which is how a value entered on one is seen by the others and
// by the checks. The new page is handed to the caller.
CDBPageDlg* CEinAustrittStammDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_EA_ANMELDUNG:
        return new CEinAustrittAnmeldungDlg(GetRecord(), this);
    case IDD_EA_AENDMELDUNG:
        return new CEinAustrittAendmeldungDlg(GetRecord(), this);
    case IDD_EA_ABMELDUNG:
        return new CEinAustrittAbmeldungDlg(GetRecord(), this);
    case IDD_EA_ARBEITSBESCH:
        return new CEinAustrittABDlg(GetRecord(), this);
    case IDD_EA_AE_KRANKENGELD:
        return new CEinAustrittArbeitEntgeltB(GetRecord(), this);
    case IDD_EA_AE_WOCHENGELD:
        return new CEinAustrittArbeitEntgeltBWochG(GetRecord(), this);
    case IDD_EA_SONSTIGES:
        return new CEinAustrittSonstiges(GetRecord(), this);
    default:
        // A page without handlers of its own; its lists, if it has rows in kPageLists, are filled
        // all the same.
        return new CEinAustrittPageDlg(GetRecord(), this);
    }
}

BOOL CEinAustrittStammDlg::InitDialog()
{
    // There is no page here to fill the list, so the dialog does it, again before the base class
    // runs.
    if (m_bFallweise)
        CAnmeldungGesetz().FillComboBox(this, "Gesetz");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The opener gave a new period its defaults (InitNewEinAustritt).
    const CDBRecordset* pRecordset = GetRecord()->GetRecordset();
    // Remembered for new periods alone. For a stored period it stays empty, and FollowEintritt
    // then does nothing, so correcting an old entry does not move its provisions start.
    if (pRecordset && pRecordset->IsAddingNew())
        m_mvVonDefault = CTypePtr<CSDate>(GetRecord(), "MVVon");
    // An exit the row did not have when it was opened is the opener's
    // ("Austritt" of the period list): the two ends it gave with it follow
    // the exit the user types.
    if (m_storedAustritt.IsEmpty() && !IsColumnEmpty(GetRecord(), "Austritt")) {
        m_entgeltanspruchDefault = ReadDate(GetRecord(), "Entgeltanspruch");
        m_mvBisDefault = ReadDate(GetRecord(), "MVBis");
    }
    // Everything below works on pages, which this layout does not have.
    if (m_bFallweise) {
        EnableAnderesGesetz(*this, GetRecord());
        EnableVerwandtGrund(*this, GetRecord());
        return TRUE;
    }
    // Each page is set up here as well as in its own InitDialog, since some of these steps reach
    // other pages. A page that is not found is left out.
    if (auto* pAnmeldung = dynamic_cast<CEinAustrittAnmeldungDlg*>(FindPage(IDD_EA_ANMELDUNG))) {
        EnableAnderesGesetz(*pAnmeldung, GetRecord());
        EnableVerwandtGrund(*pAnmeldung, GetRecord());
        pAnmeldung->OnBeteiligt();
    }
    if (auto* pAbmeldung = dynamic_cast<CEinAustrittAbmeldungDlg*>(FindPage(IDD_EA_ABMELDUNG))) {
        // TRUE keeps the stored print box, levy and confirmation reason. FALSE would overwrite
        // them with the defaults of the reason just by opening the period.
        pAbmeldung->OnGrund(TRUE);
        pAbmeldung->OnMalus();
        pAbmeldung->SetAustrittAusgebenDefault();
        pAbmeldung->OnUrlaub();
    }
    if (auto* pAB = dynamic_cast<CEinAustrittABDlg*>(FindPage(IDD_EA_ARBEITSBESCH))) {
        pAB->OnGrundAB();
        pAB->OnUrlaub();
    }
    if (auto* pAE = dynamic_cast<CEinAustrittArbeitEntgeltB*>(FindPage(IDD_EA_AE_KRANKENGELD)))
        pAE->OnGrund(FALSE);
    return TRUE;
}

// Moves the cursor to the entry or the exit if the opener asked for one of them; another control
// id is ignored.
BOOL CEinAustrittStammDlg::OnInitDialog()
{
    if (!CDBDlg::OnInitDialog())
        return FALSE;
    if (m_nFocusCtrl != IDC_EA_EINTRITT && m_nFocusCtrl != IDC_EA_AUSTRITT)
        return TRUE;
    GotoField(m_nFocusCtrl == IDC_EA_EINTRITT ? WORD{IDD_EA_ANMELDUNG} : WORD{IDD_EA_ABMELDUNG}, m_nFocusCtrl);
    // By the Windows rule for this message, FALSE says that the focus is already set. TRUE would
    // let the system move it to the first control.
    return FALSE;
}

void CEinAustrittStammDlg::FollowEintritt(CWndDBExt& form)
{
    // A default shown for a while is not the user's choice: a date the user
    // typed into 1849, or one the default did not give, stays.
    if (m_mvVonDefault.IsEmpty())
        return;
    CDBData* r = GetRecord();
    // The handler runs on a change of the control, before the record has the new text. Both dates
    // are fetched first, otherwise the comparison below would use old values.
    form.ReadNamedFieldFromControl(IDC_EA_EINTRITT, "Eintritt");
    form.ReadNamedFieldFromControl(IDC_EA_MVVON, "MVVon");
    const CTypePtr<CSDate> eintritt(r, "Eintritt");
    CTypePtr<CSDate> mvVon(r, "MVVon");
    // Follows as long as MVVon still equals the last default. If the default is D1 and MVVon shows
    // D1, a new entry with default D2 sets both to D2, and the next change is compared with D2. An
    // entry that is empty, for instance while it is being retyped, leaves everything as it is.
    if (eintritt.IsEmpty() || mvVon.IsEmpty() || mvVon.GetValue() != m_mvVonDefault)
        return;
    m_mvVonDefault = DefaultMVVon(r, eintritt);
    // Field and remembered default change together. If just the field moved, the next change of
    // the entry would take it for a date typed by the user.
    mvVon = m_mvVonDefault;
    form.UpdateControl(FALSE, IDC_EA_MVVON);
}

// Keeps the end of pay and the end of the provisions in step with the exit, as long as they are
// still the dates the opener gave. Without such dates there is nothing to follow.
void CEinAustrittStammDlg::FollowAustritt(CWndDBExt& form)
{
    if (m_entgeltanspruchDefault.IsEmpty() && m_mvBisDefault.IsEmpty())
        return;
    CDBData* r = GetRecord();
    form.ReadNamedFieldFromControl(IDC_EA_AUSTRITT, "Austritt");
    const CDateTime austritt = ReadDate(r, "Austritt");
    if (austritt.IsEmpty())
        return;
    // The two arrays run in parallel: index 0 is the end of pay in both, index 1 the end of the
    // provisions.
    const std::pair<const char*, UINT> ends[] = {{"Entgeltanspruch", IDC_EA_ENTGELTANSPRUCH}, {"MVBis", IDC_EA_MVBIS}};
    CDateTime* defaults[] = {&m_entgeltanspruchDefault, &m_mvBisDefault};
    for (size_t i = 0; i < std::size(ends); ++i) {
        const auto& [pszField, nCtrlId] = ends[i];
        // The one-page form has no end of pay: the save sets it to the exit.
        if (defaults[i]->IsEmpty() || !form.GetOwner()->GetDlgItem(static_cast<int>(nCtrlId)))
            continue;
        form.ReadNamedFieldFromControl(nCtrlId, pszField);
        CTypePtr<CSDate> end(r, pszField);
        // Decided for each end by itself. If the opener gave 31.3. for both and the user changed
        // MVBis to 15.4., an exit of 30.4. moves the end of pay to 30.4. and leaves MVBis at 15.4.
        if (end.IsEmpty() || end.GetValue() != *defaults[i])
            continue;
        *defaults[i] = austritt;
        end = austritt;
        form.UpdateControl(FALSE, nCtrlId);
    }
}

// Takes the user to a field in either layout: directly on the one-page form, or by way of its
// page.
void CEinAustrittStammDlg::GotoField(WORD nPageId, UINT nCtrlId)
{
    if (m_bFallweise)
        GotoControl(nCtrlId);
    else
        GotoPageControl(nPageId, nCtrlId);
}

// Shows the message, then goes to the page and control. It returns FALSE so that a check can
// refuse and leave in one statement.
BOOL CEinAustrittStammDlg::Refuse(WORD nPageId, UINT nCtrlId, const char* pszMessage, UINT nIcon)
{
    MessageBoxF(nIcon, "%s", pszMessage);
    GotoPageControl(nPageId, nCtrlId);
    return FALSE;
}

// Like Refuse, but by way of GotoField, so it also reaches the field on the one-page form.
BOOL CEinAustrittStammDlg::RefuseField(WORD nPageId, UINT nCtrlId, const char* pszMessage)
{
    MessageBoxF(MB_ICONERROR, "%s", pszMessage);
    GotoField(nPageId, nCtrlId);
    return FALSE;
}

// Asks for the fields of a confirmation whose "aktiviert" box is ticked; one that is not ticked
// may be half filled. The first gap ends the check, so the user gets one message at a time.
BOOL CEinAustrittStammDlg::CheckConfirmations()
{
    CDBData* r = GetRecord();
    if (ReadFlag(r, "AEKrankGAktiviert")) {
        for (const RequiredField& f : kKrankengeldFields)
            if (IsColumnEmpty(r, f.pszField))
                return Refuse(f.nPage, f.nCtrlId, f.pszMessage);
        const LONG nGrund = ReadKey(r, "GrundAEBestaetigung");
        if ((nGrund == 1 || nGrund == 3) && !(ReadDate(r, "Austritt") < kAusspracheFrom) &&
            IsColumnEmpty(r, "KrankGAusspracheLoesung"))
            return Refuse(IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGAUSSPRACHE,
                          "Bei Angabe des Abmeldegrundes 01 oder 03 ist für die \"Aussprache der Lösung des "
                          "Beschäftigungsverhältnisses\" zwingend ein Datum anzugeben!");
    }
    if (ReadFlag(r, "AEWochGAktiviert")) {
        for (const RequiredField& f : kWochengeldFields)
            if (IsColumnEmpty(r, f.pszField))
                return Refuse(f.nPage, f.nCtrlId, f.pszMessage);
        // One of the two is enough. The cursor goes to the net amount, although gross would do as
        // well.
        if (IsColumnEmpty(r, "WochGArbeitsVerdienstNetto") && IsColumnEmpty(r, "WochGArbeitsVerdienstBrutto"))
            return Refuse(IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_VERDIENSTNETTO,
                          "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss eines der Felder "
                          "\"Arbeitsverdienst (inkl. Trinkgeld) ... Brutto/Netto\" angegeben werden!");
    }
    return TRUE;
}

// Fills the columns that the one-page form does not ask for. CanClose calls it before the checks,
// so they see the completed record.
void CEinAustrittStammDlg::SetFallweiseDefaults()
{
    CDBData* r = GetRecord();
    // Overwritten at each save, not just when empty, so that the end of pay moves with a corrected
    // exit. It also means the question about an end of pay after the exit does not come up here.
    CTypePtr<CSDate>(r, "Entgeltanspruch") = ReadDate(r, "Austritt");
    // The levy is set together with the reason: a period that already has a reason keeps its own
    // levy value.
    if (IsColumnEmpty(r, "Grund")) {
        CTypePtr<CKey>(r, "Grund") = 4;
        CTypePtr<CBool>(r, "AufloesungsAbgabe") = FALSE;
    }
    if (IsColumnEmpty(r, "GrundAEBestaetigung"))
        CTypePtr<CKey>(r, "GrundAEBestaetigung") = 4;
    CTypePtr<CBool>(r, "AustrittAusgeben") = TRUE;
    // Just the empty columns are filled; values from an earlier edit stay.
    for (const auto& [pszField, nValue] :
         {std::pair{"Urlaub", 1}, std::pair{"GrundAB", 0}, std::pair{"Kuendigung", 1}, std::pair{"UnfallKrankheit", 0},
          std::pair{"Provision", 0}, std::pair{"AnspruchWochen", 0}, std::pair{"BerechnetJahr", 0},
          std::pair{"BerechnetTag", 0}})
        if (IsColumnEmpty(r, pszField))
            CTypePtr<CByte>(r, pszField) = static_cast<BYTE>(nValue);
    // An entry on 31.12.2018 leaves the column as it is, one on 1.1.2019 sets it.
    if (ReadDate(r, "Eintritt") > kLastPayNeededUntil)
        CTypePtr<CBool>(r, "GfgKurzVereinbart") = TRUE;
}

// A correction needs the original date. For a deregistration the new exit and the new end of pay
// are needed too, since the correction replaces one with the other.
BOOL CEinAustrittStammDlg::CheckCorrections()
{
    CDBData* r = GetRecord();
    if (ReadFlag(r, "EintrittHistorieAktiv") && IsColumnEmpty(r, "EintrittHistorie"))
        return Refuse(IDD_EA_ANMELDUNG, IDC_EA_EINTRITTHISTORIE,
                      "Wenn \"Berichtigung Anmeldung\" aktiv ist, muss das ursprüngliche Anmeldedatum eingegeben "
                      "werden!");
    if (!ReadFlag(r, "EntgeltAnspruchHistorieAktiv"))
        return TRUE;
    if (IsColumnEmpty(r, "EntgeltAnspruchHistorie"))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCHHISTORIE,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss das ursprüngliche Abmeldedatum eingegeben "
                      "werden!");
    if (IsColumnEmpty(r, "Austritt"))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss auch ein Wert im Feld \"Arbeitsrechtliches "
                      "Ende des Beschäftigungsverhältnisses\" angegeben werden!");
    if (IsColumnEmpty(r, "Entgeltanspruch"))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH,
                      "Wenn \"Berichtigung Abmeldung\" aktiv ist, muss auch ein Wert im Feld \"Ende des "
                      "Entgeltanspruches\" angegeben werden!");
    return TRUE;
}

// Checks the dates and the reason of an exit. The first steps make sure that there is an exit
// date; the comparisons after them depend on it.
BOOL CEinAustrittStammDlg::CheckExit()
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    const CDateTime anspruch = ReadDate(r, "Entgeltanspruch");
    // None of the three end dates: the period is still open and there is nothing to check. One
    // alone is enough to demand the exit.
    if (austritt.IsEmpty() && anspruch.IsEmpty() && IsColumnEmpty(r, "MVBis"))
        return TRUE;
    if (m_bFallweise) {
        if (austritt.IsEmpty())
            return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT,
                               "Bitte geben Sie das Ende des Beschäftigungsverhältnisses ein!");
    } else {
        // If both are missing the cursor goes to the exit, otherwise to the one that is missing.
        if (austritt.IsEmpty() || anspruch.IsEmpty())
            return Refuse(IDD_EA_ABMELDUNG, austritt.IsEmpty() ? IDC_EA_AUSTRITT : IDC_EA_ENTGELTANSPRUCH,
                          "Bitte geben Sie sowohl das Ende des Beschäftigungsverhältnisses als auch das Ende des "
                          "Entgeltanspruches ein!");
        // An end of pay on 31.12.2018 still needs the amount, one on 1.1.2019 does not.
        if (IsColumnEmpty(r, "GeldbezuegeEnde") && !(anspruch > kLastPayNeededUntil))
            return Refuse(IDD_EA_ABMELDUNG, IDC_EA_GELDBEZUEGEENDE,
                          "Bitte geben Sie das volle gebührende Entgelt exkl. SZ im Feld \"zuletzt bezogenes "
                          "Entgelt\" an!");
    }
    const LONG nGrund = ReadKey(r, "Grund");
    if (nGrund == 28 && !(austritt < kGrund28End))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_GRUND,
                      "Der Abmeldegrund 28 darf ab dem 1.1.2010 nicht mehr verwendet werden!");
    if (nGrund == 26 && !(austritt < kGrund26End))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_GRUND,
                      "Der Abmeldegrund 26 darf ab dem 1.7.2010 nicht mehr verwendet werden!");
    if (!m_bFallweise && ReadFlag(r, "SVMalus") && !(austritt < kMalusEnd))
        return Refuse(IDD_EA_ABMELDUNG, IDC_EA_SVMALUS, "Ab dem 1.9.2009 darf kein Malus mehr verhängt werden!");
    // Entry and exit on the same day pass.
    if (ReadDate(r, "Eintritt") > austritt)
        return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT,
                           "Das Austrittsdatum darf nicht vor dem Eintrittsdatum liegen!");
    // A casual period stays within one month: 30.3. to 2.4. is refused although it is just four
    // days.
    if (m_bFallweise && !IsSameMonth(ReadDate(r, "Eintritt"), austritt, FALSE))
        return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT,
                           "Das Austrittsdatum darf bei fallweisen Beschäftigten nicht in einem anderen Monat wie das "
                           "Eintrittsdatum liegen!");
    // The start and the end of the provisions go together once there is an exit: an end needs a
    // start, and here a start needs an end. Both empty passes.
    if (IsColumnEmpty(r, "MVVon") && !IsColumnEmpty(r, "MVBis"))
        return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_MVBIS,
                           "Da kein Datum für 'BV-Beitragszahlung ab' eingegeben wurde, darf auch kein Datum für "
                           "'Ende der Zahlung des BV-Beitrages' eingegeben werden!");
    if (!IsColumnEmpty(r, "MVVon") && IsColumnEmpty(r, "MVBis"))
        return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_MVBIS,
                           "Bitte geben Sie ein Datum für 'Ende der Zahlung des BV-Beitrages' ein!");
    // The second question comes up only if the first was passed or answered with Yes.
    return ConfirmEndAfterExit("Entgeltanspruch", IDC_EA_ENTGELTANSPRUCH, "Das Ende des Entgeltanspruches") &&
           ConfirmEndAfterExit("MVBis", IDC_EA_MVBIS, "Das Ende der Zahlung des BV-Beitrages");
}

// The end of pay or of the provisions contributions may lie after the end
// under labour law (continued sick pay, compensations), but a date left
// from an earlier exit would go out with the deregistration: the user
// confirms it.
BOOL CEinAustrittStammDlg::ConfirmEndAfterExit(const char* pszField, UINT nCtrlId, const char* pszWhat)
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    const CDateTime end = ReadDate(r, pszField);
    // An end on the exit day or before it passes without a question. With exit 31.3. and end 15.4.
    // the user is asked.
    if (austritt.IsEmpty() || !(end > austritt))
        return TRUE;
    // No is the default button, so pressing Enter without reading does not confirm the date.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "%s (%s) liegt nach dem arbeitsrechtlichen Ende des Beschäftigungsverhältnisses (%s)!\n\nSind "
                    "Sie sicher, dass Sie trotzdem fortfahren wollen?",
                    pszWhat, end.FormatDateLocale().c_str(), austritt.FormatDateLocale().c_str()) == IDYES)
        return TRUE;
    GotoField(IDD_EA_ABMELDUNG, nCtrlId);
    return FALSE;
}

// A page or control that is not found counts as not enabled.
BOOL CEinAustrittStammDlg::IsEnabledOnPage(WORD nPageId, UINT nCtrlId)
{
    CDBPageDlg* pPage = FindPage(nPageId);
    const CWnd* pControl = pPage ? pPage->GetDlgItem(static_cast<int>(nCtrlId)) : nullptr;
    return pControl && pControl->IsWindowEnabled();
}

BOOL CEinAustrittStammDlg::CheckDateRanges()
{
    CDBData* r = GetRecord();
    for (const DateRange& range : kDateRanges) {
        const CDateTime von = ReadDate(r, range.pszVon);
        const CDateTime bis = ReadDate(r, range.pszBis);
        // An empty range is fine. The closed end control is how a page says that the range does
        // not apply at present, even if old dates are still in the record.
        if ((von.IsEmpty() && bis.IsEmpty()) || !IsEnabledOnPage(range.nPage, range.nBisCtrl))
            continue;
        if (von.IsEmpty())
            return Refuse(range.nPage, range.nVonCtrl, range.pszBoth);
        if (bis.IsEmpty()) {
            if (range.bBisOptional)
                continue;
            return Refuse(range.nPage, range.nBisCtrl, range.pszBoth);
        }
        // Start and end on the same day pass, which makes a range of one day possible.
        if (von > bis)
            return Refuse(range.nPage, range.nBisCtrl, range.pszOrder);
    }
    return TRUE;
}

BOOL CEinAustrittStammDlg::CheckReducedChange()
{
    CDBData* r = GetRecord();
    const CDateTime aenderung = ReadDate(r, "Aenderung");
    if (aenderung.IsEmpty() || aenderung < kReducedChangeFrom)
        return TRUE;
    int nTicked = 0;
    for (const char* pszField : {"Red_Beschaeftigungsbereich", "Red_Geringfuegigkeit", "Red_FreierDienstvertrag"})
        nTicked += ReadFlag(r, pszField) ? 1 : 0;
    // None or all three. One tick of three is refused; no tick passes, for instance when just
    // Red_BetrieblicheVorsorge has changed.
    if (nTicked == 0 || nTicked == 3)
        return TRUE;
    return Refuse(IDD_EA_AENDMELDUNG, IDC_EA_RED_BESCHAEFTIGUNGSBEREICH,
                  "Bei Änderungen im Bereich der SV sind immer alle Werte anzugeben („Beschäftigungsbereich“, "
                  "„Geringfügigkeit“ und „Freier Dienstvertrag“), auch wenn sich nur ein Wert verändert.",
                  MB_ICONINFORMATION);
}

// Reminds the user of garnishments found for the employee and the entry date. The note does not
// stop the save; FALSE means that the query could not be opened or read.
BOOL CEinAustrittStammDlg::NoteGarnishments()
{
    CDBData* r = GetRecord();
    CAbfrage query(DBID_VDNPFAENDUNGEXISTS, r->GetDatabase());
    CTypePtr<CKey>(query.Get(), 0) = ReadKey(r, "DienstnehmerNr");
    CTypePtr<CSDate>(query.Get(), 1) = ReadDate(r, "Eintritt");
    LONG nAnzahl = 0;
    // No row at all counts as zero and is no error.
    if (!query.Open() || (!query.IsEOF() && !query.Lese("Anzahl", nAnzahl)))
        return FALSE;
    if (nAnzahl > 0)
        MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die Angaben der bereits vorhandenen Pfändungen des "
                                        "Dienstnehmers auf Korrektheit, bevor Sie für diesen Dienstehmer "
                                        "Abrechnungen anlegen!");
    return TRUE;
}

// Tells the user to copy the data again if the exit was changed and its month already has a
// payroll record. It informs and does not refuse; FALSE comes only from a query that cannot be
// opened.
BOOL CEinAustrittStammDlg::NoteExitMonthPayroll()
{
    CDBData* r = GetRecord();
    const CDateTime austritt = ReadDate(r, "Austritt");
    // A row not yet stored has no exit to change.
    const BOOL bChanged = !IsNewRow(r) && austritt != m_storedAustritt;
    CAbfrage query(DBID_VABRECHNUNGSELBESMONAT, r->GetDatabase());
    CDateTime month = austritt;
    // The month is given by its first day: an exit on 17.3.2024 asks for 1.3.2024.
    month.SetFirstDayOfMonth();
    CTypePtr<CSDate>(query.Get(), 0) = month;
    CTypePtr<CKey>(query.Get(), 1) = ReadKey(r, "DienstnehmerNr");
    if (!query.Open())
        return FALSE;
    if (!query.IsEOF() && bChanged)
        MessageBoxF(MB_ICONINFORMATION,
                    "Für das Austrittsmonat ist bereits eine Abrechnung angelegt. Bitte öffnen Sie diese und klicken "
                    "Sie auf Berechnungsgrundlagen – „Neu kopieren“, damit die geänderten Daten auch in die "
                    "Abrechnung übernommen werden!");
    return TRUE;
}

// Returns TRUE when the period may be saved. The completed defaults come before the checks that
// read them, and the notes about garnishments and the exit month come last, so the user does not
// get them for a save that is then refused by a check.
BOOL CEinAustrittStammDlg::CanClose()
{
    CDBData* r = GetRecord();
    if (!m_bFallweise && !CheckConfirmations())
        return FALSE;
    if (m_bFallweise)
        SetFallweiseDefaults();
    if (!CheckCorrections() || !CheckExit())
        return FALSE;
    const LONG nNr = ReadKey(r, "EinAustrittNr");
    // The two payroll guards put their own question to the user; after a No it remains to lead the
    // cursor back to the date.
    if (!CheckEintrittPayroll(r, nNr, ReadDate(r, "Eintritt"))) {
        GotoField(IDD_EA_ANMELDUNG, IDC_EA_EINTRITT);
        return FALSE;
    }
    if (!CheckAustrittPayroll(r, nNr, ReadDate(r, "Austritt"))) {
        GotoField(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT);
        return FALSE;
    }
    if (!m_bFallweise) {
        // The levy has to be decided for an exit before 2020. For an open period an empty value is
        // fine.
        if (!IsColumnEmpty(r, "Austritt") && IsColumnEmpty(r, "AufloesungsAbgabe") &&
            ReadDate(r, "Austritt") < kLevyAskedUntil)
            return Refuse(IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE,
                          "Wählen Sie bitte aus, ob für diesen Dienstnehmer die Auflösungsabgabe abgeführt werden "
                          "muss!");
        if (OnlyOneFilled(r, "Sachbezuege", "SachbezuegeText"))
            return Refuse(IDD_EA_ANMELDUNG, IDC_EA_SACHBEZUEGETEXT,
                          "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge eingegeben "
                          "werden (und umgekehrt)!");
    }
    // Outside the branch for the pages, so this pair is checked in both layouts.
    if (OnlyOneFilled(r, "SachbezuegeEnde", "SachbezuegeTextEnde"))
        return RefuseField(IDD_EA_ABMELDUNG, IDC_EA_SACHBEZUEGETEXTENDE,
                           "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge eingegeben "
                           "werden (und umgekehrt)!");
    if (!m_bFallweise) {
        if (ReadFlag(r, "SVMalus") && IsColumnEmpty(r, "BMGLMalus"))
            return Refuse(IDD_EA_ABMELDUNG, IDC_EA_BMGLMALUS,
                          "Es muss ein Wert für 'Beitragsgrundlage Malus' eingegeben werden!");
        if (!CheckDateRanges())
            return FALSE;
        const CTypePtr<CByte> geloest(r, "WochGGeloestMit");
        if (!geloest.IsEmpty() && geloest.GetValue() == 1 && IsColumnEmpty(r, "WochGGrundAEBestaetigung")) {
            GotoPageControl(IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG);
            MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Grund für die Lösung des Beschäftigungsverhältnisses an!");
            return FALSE;
        }
        const CTypePtr<CByte> urlaub(r, "Urlaub");
        const CTypePtr<CUShort> tage(r, "UrlaubTage");
        // Paid holiday with days left, such as choice 0 and 5 days, needs the span of the
        // compensation. CheckDateRanges accepts two empty dates, so the start and the end are
        // demanded here.
        if (!urlaub.IsEmpty() && urlaub.GetValue() == 0 && !tage.IsEmpty() && tage.GetValue() != 0) {
            if (IsColumnEmpty(r, "ErsatzleistungVon")) {
                GotoPageControl(IDD_EA_ABMELDUNG, IDC_EA_ERSATZLEISTUNGVON);
                MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Beginn für die Zahlung der Ersatzleistung an!");
                return FALSE;
            }
            if (IsColumnEmpty(r, "ErsatzleistungBis")) {
                GotoPageControl(IDD_EA_ABMELDUNG, IDC_EA_ERSATZLEISTUNGBIS);
                MessageBoxF(MB_ICONERROR, "Bitte geben Sie ein Ende für die Zahlung der Ersatzleistung an!");
                return FALSE;
            }
        }
    }
    // The casual period is compared with the periods of the employee, for which the employee's row
    // must be found.
    if (m_bFallweise) {
        CDBData employee(DBID_DIENSTNEHMER, r->GetDatabase());
        if (!employee.SeekKey(ReadKey(r, "DienstnehmerNr")) ||
            !CheckEinAustrittPeriods(&employee, m_birthDate, r, nullptr, nullptr))
            return FALSE;
    }
    int nWhich = 0;
    // Compares the dates from before editing with the new ones. nWhich tells which of them was
    // refused, and so where the cursor goes.
    if (!CheckLohnzettelAlreadyReported(r, ReadKey(r, "DienstnehmerNr"), nNr, m_storedEintritt, ReadDate(r, "Eintritt"),
                                        m_storedAustritt, ReadDate(r, "Austritt"), nWhich)) {
        if (nWhich == 1)
            GotoField(IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT);
        else
            GotoField(IDD_EA_ANMELDUNG, IDC_EA_EINTRITT);
        return FALSE;
    }
    if (!m_bFallweise && !CheckReducedChange())
        return FALSE;
    // The reminder is for a new period; later edits of the same period do not repeat it.
    if (IsNewRow(r) && !NoteGarnishments())
        return FALSE;
    // Without an exit there is no exit month to look up.
    if (IsColumnEmpty(r, "Austritt"))
        return TRUE;
    return NoteExitMonthPayroll();
}
