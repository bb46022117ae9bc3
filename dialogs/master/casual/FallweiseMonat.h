// The month of a casual day worker as the month dialog sees it: which run
// (employment period) or cancellation holds each day, the month's counters,
// the colours of the calendar days, what a selection in the calendar
// becomes, the enabling of the dialog's commands and the layout of a run's
// record dialog. Pure functions of their input, without records or windows,
// so that the dialog only reads its rows and shows the results.
//
// Days are days of the payroll month (1 to 31). A date before the month is
// given as 0, a date after it as kNachMonat; an empty exit as kOffen.
// The NULL-key marker is EMPTY_LONG, as in the record layer.
#pragma once

#include "forms/DialogRegistry.h"
#include "platform/base/WinTypes.h"
#include "platform/ui/WinUser.h"
#include "values/Type.h"

#include <array>
#include <vector>

class CDateTime;

inline constexpr int kNachMonat = 99;  // a date after the payroll month
inline constexpr int kOffen = -1;      // a run without exit

// One row of the worker's month list ("VFallweiseEinAustrittStamm").
struct TFallweiseZeile {
    LONG einAustrittNr = 0;       // 0 for a cancellation
    LONG stornoNr = 0;            // 0 for a run
    int von = 0;                  // entry (0: before the month; kOffen: no entry)
    int bis = kOffen;             // exit (kOffen: none)
    LONG abrechnungNr = 0;        // the run's casual payroll record of the month, 0 when none
    LONG normalAbrechnungNr = 0;  // its regular payroll record of the month, 0 when none
    BOOL exportiert = FALSE;      // a cancellation whose minimum-data message went out
    LONGLONG brutto = 0;
    LONGLONG netto = 0;
};

// Day of month of a date inside the month from `periodStart` on: 0 before
// it, kNachMonat after it, kOffen when the date is empty.
int TagImMonat(const CDateTime& date, const CDateTime& periodStart);

// The day map and the month's counters, rebuilt from the rows in list order.
struct TFallweiseMonat {
    std::array<LONG, 32> tage{};  // 0 free, > 0 EinAustrittNr, < 0 minus StornoAvisoAnAbmeldungNr
    LONG offenerLauf = 0;         // EinAustrittNr of the run without exit, 0 when none
    BOOL laufGewaehlt = FALSE;    // the selected row is a run
    BOOL stornoGewaehlt = FALSE;  // the selected row is a cancellation
    LONG gewaehlteAbrechnungNr = 0;
    LONG gewaehlteNormalAbrechnungNr = 0;
    int stornos = 0;
    int stornosNichtExportiert = 0;
    int abgerechnet = 0;  // runs with a casual payroll record
    LONGLONG summeBrutto = 0;
    LONGLONG summeNetto = 0;
};

TFallweiseMonat BaueTagesplan(const std::vector<TFallweiseZeile>& zeilen, int tageImMonat, LONG gewaehlt);

// How the calendar draws a day: its background (CLR_NONE: the calendar's
// own) and whether it is bold.
struct TTagAussehen {
    COLORREF hintergrund = CLR_NONE;
    BOOL fett = FALSE;
    bool operator==(const TTagAussehen&) const = default;
};

inline constexpr COLORREF kFarbeLaufUngerade = RGB(214, 230, 247);
inline constexpr COLORREF kFarbeLaufGerade = RGB(215, 247, 222);
inline constexpr COLORREF kFarbeStorno = RGB(247, 214, 216);

// Per day of the map (index 1 to 31): consecutive runs alternate blue and
// green from the first run of the month on, cancellations are red, the
// days of the selected row bold. Computed from the map alone, so the order
// in which a calendar draws its days does not matter.
std::array<TTagAussehen, 32> TagesFarben(const std::array<LONG, 32>& tage, LONG gewaehlt);

// What a selection made in the calendar (days start to end, as clicked)
// becomes.
struct TKalenderWahl {
    BOOL nurAktualisieren = FALSE;  // the selection lay outside the month: refresh only
    BOOL zeileWaehlen = FALSE;      // select the list row of `schluessel`
    BOOL listeLeeren = FALSE;       // remove the list selection
    LONG schluessel = EMPTY_LONG;
    BOOL auswahl = FALSE;  // the calendar gets a selection (else none)
    int von = 0;
    int bis = 0;
};

TKalenderWahl WerteAuswahlAus(const TFallweiseMonat& monat, LONG gewaehlt, int von, int bis, int tageImMonat);

// The state the commands of the month dialog are enabled by.
struct TFallweiseStatus {
    BOOL zeileAktiv = FALSE;  // the framework's row-usable state
    BOOL kalenderAuswahl = FALSE;
    BOOL abgeschlossen = FALSE;
    BOOL ab2019 = FALSE;
    LONG gewaehlt = 0;  // the selected key (EMPTY_LONG: none)
    int gezaehlt = 0;   // counted runs of the month
    int gezaehltOhneAbrechnung = 0;
};

BOOL IstBefehlAktiv(UINT befehl, const TFallweiseMonat& monat, const TFallweiseStatus& status);

// The main view's export an export button of the month runs: from 2019 the
// registration (41637, 41550) and its cancellation (41638); before, the
// minimum-data registration (41637) and its cancellation (41638), and the
// registration (41550).
CasualExport ExportFor(UINT befehl, BOOL ab2019);

// The commands of the month dialog.
enum : UINT {
    IDC_FW_KALENDER = 2232,
    IDC_FW_EINTRITT = 2237,
    IDC_FW_EINAUSTRITT = 1027,
    IDC_FW_AUSTRITT = 2238,
    IDC_FW_STORNO_NEU = 2261,
    IDC_FW_BEARBEITEN = 1128,
    IDC_FW_LOESCHEN = 1032,
    IDC_FW_STORNO_BEARB = 2262,
    IDC_FW_STORNO_LOESCH = 2263,
    IDC_FW_ABR_NEU = 2249,
    IDC_FW_ABR_BEARB = 2247,
    IDC_FW_ABR_LOESCH = 2250,
    IDC_FW_VERTEILEN = 2252,
    IDC_FW_DIENSTNEHMER = 2245,
    IDC_FW_EXPORT_ANM = 41637,
    IDC_FW_EXPORT_STORNO = 41638,
    IDC_FW_EXPORT_ANABM = 41550,
    IDC_FW_ANZAHL = 2253,
    IDC_FW_LST_LAENGSTER = 2254,
    IDC_FW_LST_GESAMT = 2255,
    IDC_FW_BRUTTO = 2256,
    IDC_FW_NETTO = 2257,
    IDC_FW_MIT_EINAUSTRITT = 2246,
    IDC_FW_NICHT_ABGERECHNET = 2248,
};

// The template of a run's record dialog: the one-page casual layout 306 or
// the full layout 184. `neu` is a new row, `auswahl` whether the calendar
// has a selection; s and e its days as dates, the stored entry and exit
// those of the row before the dialog.
WORD EinAustrittLayout(UINT befehl, BOOL neu, BOOL auswahl, BOOL fallweise, const CDateTime& s, const CDateTime& e,
                       const CDateTime& gespeicherterEintritt, const CDateTime& gespeicherterAustritt);
