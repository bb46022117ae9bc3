// Shared pieces of the engine's source files: the empty markers, the tests
// that keep them out of every decision and sum, and the engine's texts.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "values/Type.h"

#include <climits>
#include <string>

namespace LohnCalcIntern {

// Local names for the empty markers of the value types. The calculation tests against these, so a
// marker has one definition however many places ask for it.
inline constexpr LONG LEER_KEY = EMPTY_LONG;
inline constexpr LONG LEER_BOOL = EMPTY_BOOL;
inline constexpr LONG LEER_BYTE = EMPTY_BYTE;
inline constexpr LONGLONG LEER_GELD = EMPTY_MONEY;

// A flag counts as set only with a real value: the empty markers of flags,
// bytes and keys count as unset.
inline BOOL Gesetzt(LONG v)
{
    // All markers are tested together because flags, byte codes and keys arrive here as the same
    // LONG. The price is that a genuine value equal to one of them, such as 255, also reads as
    // unset.
    return v != 0 && v != LEER_BOOL && v != LEER_BYTE && v != LEER_KEY;
}

// An amount that is empty takes no part in a sum.
inline LONGLONG Geld(LONGLONG v)
{
    // CalcZulagen68 passes the allowances already used in the month through here, so an empty one
    // takes nothing off the limit.
    return v == LEER_GELD ? 0 : v;
}

// Only the key marker counts as missing, so 0 and 255 are valid keys here although Gesetzt rejects
// both. Use this for record numbers, as CalcZulagen68 does for LohnartNr, and Gesetzt for flags.
inline BOOL KeyGesetzt(LONG v)
{
    return v != LEER_KEY;
}

// yyyymmdd of a date, for comparisons with fixed days.
int JahrMonatTag(const CDateTime& d);

// Replaces the empty markers of the input's flags, codes and amounts by 0,
// so that no step can take an empty value for a set one.
void NormalisiereEingabe(TLohnCalcInput& in);

// Builds the text for provisions that differ only in their number, so they need no constant each.
std::string TextZukunft(const char* ziffer);

inline constexpr const char* TEXT_ATZ_DIFFERENZ =
    "Eine Lohnart mit 'Differenzbetrag Altersteilzeit' kann erst ab 2019 verwendet werden!";
// Counterpart of the previous text: this kind of pay ends with 2018 and the other starts with
// 2019, so no year admits both.
inline constexpr const char* TEXT_ATZ_DNA =
    "Eine Lohnart mit 'Dienstnehmeranteil SV Altersteilzeit' kann nur bis 2018 verwendet werden!\n\n"
    "Bitte verwenden Sie stattdessen die neuen Lohnarten 642/643 zum Erhöhen der Bemessungsgrundlagen und auf "
    "Wunsch auch die Lohnarten 640/641 zum expliziten Ausweisen des Lohnausgleichs.";
inline constexpr const char* TEXT_COV19_KA =
    "Eine Lohnart mit 'COVID-19-Kurzarbeit Erhöhung' kann erst ab 2020 verwendet werden!";
inline constexpr const char* TEXT_UU_LST = "Eine Lohnart mit 'SV: Unbezahlter Urlaub' kann nicht LSt-pflichtig sein!";
// This and the next four texts rule out insurable pay for their kinds of tax. CalcAbfertigung67_3
// relies on the rule for § 67/3: it taxes the whole sum and takes no insurance share off it.
inline constexpr const char* TEXT_SVPFL_67_3 =
    "Eine Lohnart mit 'LSt: § 67/3 (Gesetzliche Abfertigung)' kann nicht SV-pflichtig sein!";
// CalcBezuege67_7_8 likewise splits the § 67/7 sum without deducting any contributions.
inline constexpr const char* TEXT_SVPFL_67_7 =
    "Eine Lohnart mit 'LSt: § 67/7 (Prämien für Diensterfindungen)' kann nicht SV-pflichtig sein!";
// The contributions on back pay are entered by hand in SV_LSt67_8c and deducted in
// CalcBezuege67_7_8. VerteileSV therefore gives this kind of pay no share of the computed ones.
inline constexpr const char* TEXT_SVPFL_67_8C =
    "Eine Lohnart mit 'LSt: § 67/8c (Nachzahlungen)' kann nicht SV-pflichtig sein!";
inline constexpr const char* TEXT_SVPFL_26 =
    "Eine Lohnart mit 'LSt: § 26 (steuerfreie Vergütungen)' kann nicht SV-pflichtig sein!";
inline constexpr const char* TEXT_SVPFL_16_2 =
    "Eine Lohnart mit 'LSt: § 16/2 (Rückzahlungen von Arbeitslohn)' kann nicht SV-pflichtig sein!";
inline constexpr const char* TEXT_SV_SZ_LST =
    "Eine Lohnart mit 'SV: Sonderzahlung' kann nur 'LSt: laufend', 'LSt: § 67/1 (Sonderzahlungen)','LSt: § 67/6 "
    "(freiwillige Abfertigung)', 'LSt § 67/8a (Vergleichszahlung)', 'LSt: § 68/8b (Kündigungsentschädigung)', "
    "'LSt: § 3/1/15 (Zukunftssicherung jährlich)', 'LSt § 124b Z 408 Mitarbeiterprämie' oder 'LSt § 3 Abs. 1 Z 35 "
    "Gewinnbeteiligung' sein!";
inline constexpr const char* TEXT_VORUEB_SV =
    "Bei vorübergehend beschäftigten Dienstnehmern kann nur 'SV: keine' oder 'SV: laufend' verwendet werden!";
inline constexpr const char* TEXT_VORUEB_LST =
    "Bei vorübergehend beschäftigten Dienstnehmern kann nur 'LSt: keine' oder 'LSt: laufend' verwendet werden!";
// VerteileSV gives § 67/8a a share of both the current and the special-payment contributions, and
// § 67/8b likewise, which is why both assignments are admitted.
inline constexpr const char* TEXT_67_8A_SV =
    "Eine Lohnart mit LSt lt. EStG § 67/8a darf nur eine Lohnart mit SV, SV lfd oder SV SZ sein!";
inline constexpr const char* TEXT_67_8B_SV =
    "Eine Lohnart mit LSt lt. EStG § 67/8b darf nur eine Lohnart mit SV, SV lfd oder SV SZ sein!";
inline constexpr const char* TEXT_4C =
    "Eine Lohnart mit LSt lt. Sachbezugswerteverordnung § 4c wird erst von einer zukünftigen Programmversion "
    "unterstützt!";
// Only special payments are admitted, in line with VerteileSV, which takes the share for Z 35 from
// the special-payment pool alone.
inline constexpr const char* TEXT_3_1_35_SV =
    "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 35 darf nur eine Lohnart mit SV SZ sein!";
// Stricter than the next text, which also admits pay without social insurance; from 2025 that
// choice is gone.
inline constexpr const char* TEXT_124B_2025 =
    "Eine Lohnart mit LSt lt. EStG § 124b Z 408 darf ab 2025 nur eine Lohnart mit SV lfd oder SV SZ sein!";
inline constexpr const char* TEXT_124B_SV =
    "Eine Lohnart mit LSt lt. EStG § 124b Z 408 darf nur eine Lohnart ohne SV bzw. mit SV lfd oder SV SZ sein!";
inline constexpr const char* TEXT_AUSHILFEN =
    "Abrechnung von Aushilfskräften nach EStG § 3 Abs. 1 Z 11 lit. a in diesem Abrechnungsmonat nicht möglich!";
inline constexpr const char* TEXT_NEUGRUENDUNG =
    "Abrechnung nach dem Neugründungsgesetz in diesem Abrechnungsmonat nicht möglich!";
// This text and the next two refuse saving, not calculating, so a negative basis may still appear
// in a computed result.
inline constexpr const char* TEXT_NEGATIV_SV =
    "Abrechnung mit negativen SV-Bemessungsgrundlagen kann nicht gespeichert werden!";
inline constexpr const char* TEXT_NEGATIV_LST =
    "Abrechnung mit negativen LSt-Bemessungsgrundlagen kann nicht gespeichert werden!";
inline constexpr const char* TEXT_NEGATIV_LNK =
    "Abrechnung mit negativen LNK-Bemessungsgrundlagen kann nicht gespeichert werden!";
inline constexpr const char* TEXT_TEILENTGELT =
    "Um ein Teilentgelt abrechnen zu können, müssen die 'Tage Teilentgelt' eingegeben werden!";
inline constexpr const char* TEXT_ZUSCHUSS_KB =
    "Bitte aktivieren Sie für mind. 1 Kind den Zuschuss zur Kinderbetreuung in den Dienstnehmer-Stammdaten unter "
    "Angehörige / Familienbonus bevor Sie eine Lohnart dafür verwenden (lt. EStG § 3 Abs. 1 Z 13 lit. B)!";
// BerechneLStTarif divides by the tax days and returns 0 for none, so zero days would otherwise
// look like pay without tax.
inline constexpr const char* TEXT_TAGE_NULL = "Die Anzahl der SV-Tage und die Anzahl der LSt-Tage darf nicht 0 sein!";
inline constexpr const char* TEXT_SVGRUPPE_DV =
    "SV-Gruppe ist für den aktuellen Abrechnungszeitraum für dieses Dienstverhältnis nicht gültig!";
inline constexpr const char* TEXT_SVGRUPPE_DN =
    "SV-Gruppe ist für den aktuellen Abrechnungszeitraum für diesen Dienstnehmer nicht gültig!";
inline constexpr const char* TEXT_LEHRLING_2016 =
    "Dieser Dienstnehmer kann erst ab dem Abrechnungsmonat Jänner 2016 abgerechnet werden, da eine SV-Gruppe für "
    "Lehrlinge konfiguriert ist, welche erst ab 1.1.2016 gültig ist!";
inline constexpr const char* TEXT_BONUS = "Bei einem Eintritt ab dem 1.9.2009 darf kein Bonus mehr gewährt werden!";
inline constexpr const char* TEXT_LEHRZEIT =
    "Dieser Dienstnehmer kann nicht abgerechnet werden, da ein Lehrzeitbeginn ab 1.1.2016 konfiguriert ist, der "
    "Dienstnehmer aber bereits davor eingetreten ist!";
inline constexpr const char* TEXT_DN_AEHNLICH =
    "Die Abrechnung für dienstnehmerähnliche Beschäftigung ist nicht implementiert!\nWenden Sie sich bitte an den "
    "Hersteller ...";
inline constexpr const char* TEXT_HAUSBESORGER =
    "Die Abrechnung für Hausbesorger ist nicht implementiert!\nWenden Sie sich bitte an den Hersteller ...";
inline constexpr const char* TEXT_DV_UNGUELTIG = "Ungültiges Dienstverhältnis!";
inline constexpr const char* TEXT_FREIE_DV =
    "Die Abrechnung für freie Dienstverhältnisse ist erst ab 1998 implementiert!";
inline constexpr const char* TEXT_DV_PERIODE =
    "Dienstverhältnis ist für den aktuellen Abrechnungszeitraum nicht gültig!";
// Raised by BerechneLStTarif for credit code 1 without children in years after 2010; 2010 itself
// still passes.
inline constexpr const char* TEXT_AVAB_KIND =
    "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt werden (Budgetbegleitgesetz "
    "2011). Bitte korrigieren Sie die Dienstnehmer-Stammdaten oder die Berechnungsgrundlagen.";
inline constexpr const char* TEXT_67_6 =
    "Um eine freiwillige Abfertigung (§ 67/6) abrechnen zu können, müssen die Dienstzeit, die Summe der laufenden "
    "Bezüge der letzten 12 Monate, die bisherige Abfertigung § 67/3 und die bisherige Abfertigung § 67/6 eingegeben "
    "werden!";
// Raised by CalcAbfertigung67_3 if either average is 0. The abort code passed along names the
// missing field, and the monthly average comes first when both are missing.
inline constexpr const char* TEXT_67_3 =
    "Um eine gesetzliche Abfertigung (§ 67/3) abrechnen zu können, müssen das durchschnittliche Monatsentgelt und "
    "das durchschnittliche steuerpflichtige Monatsentgelt eingegeben werden!";
// Checked only for § 67/8c; the branches for § 67/8a and § 67/8b in CalcBezuege67_7_8 do not test
// the month.
inline constexpr const char* TEXT_67_8_2001 =
    "Die Abrechnung für § 67/8 (Nachzahlungen) ist erst ab 1.1.2001 implementiert!\n";
// Depends on the flag MitSV_LSt67_8c and not on the amount, so an entered 0 is accepted.
inline constexpr const char* TEXT_67_8C_OHNE_SV = "SV für Nachzahlung muss eingegeben werden!";
// Equal amounts pass; the net back pay is then 0.
inline constexpr const char* TEXT_67_8C_SV_GROESSER =
    "SV für Nachzahlung kann nicht größer als die Nachzahlung selbst sein!";
inline constexpr const char* TEXT_PAUSCHALE_MONATSENTGELT =
    "Um eine Überstundenpauschale (§ 68/2) abrechnen zu können, muss das Monatsentgelt eingegeben werden!";
// The divisor of the overtime hours is really divided by in CalcZulagen68, so 0 has to be refused
// before that step.
inline constexpr const char* TEXT_PAUSCHALE_TEILER =
    "Um eine Überstundenpauschale (§ 68/2) abrechnen zu können, muss der Überstundenteiler eingegeben werden!";
// Given as a message and not through Refuse; the steps after it in CalcLStLfd compute the
// allowance all the same.
inline constexpr const char* TEXT_LANDARBEITER =
    "Der Landarbeiterfreibetrag gemäß EStG § 104 wurde erst ab 1.1.2002 implementiert!";
// Raised by CalcLStLfd for a type outside 0..4, before any tax is computed.
inline constexpr const char* TEXT_STEUERART = "Ungültige Steuerberechnungsart!";
// Seven tax days are still within the limit; CalcLStLfd reports this from the eighth on.
inline constexpr const char* TEXT_VORUEB_LAENGER =
    "Vorübergehend Beschäftigte dürfen ununterbrochen nicht länger als eine Woche beschäftigt werden!";
inline constexpr const char* TEXT_OHNE_LOHNARTEN = "Eine Abrechnung ohne Lohnarten kann nicht gespeichert werden!";
inline constexpr const char* TEXT_AUFLOESUNG_OHNE_ENDE =
    "Die Auflösungsabgabe kann nur für ein Dienstverhältnis abgerechnet werden, dessen arbeitsrechtliches Ende "
    "bereits in den Stammdaten des Dienstnehmers hinterlegt ist. Bitte deaktivieren Sie diese daher für diese "
    "Abrechnung und prüfen Sie die Stammdaten dieses Dienstnehmers.";
inline constexpr const char* TEXT_AUFLOESUNG_EINMALIG =
    "Die Auflösungsabgabe darf nur einmalig für ein Dienstverhältnis abgerechnet werden. Bitte deaktivieren Sie "
    "diese daher für diese Abrechnung und prüfen Sie die weiteren Abrechnungen dieses Dienstnehmers.";
// The order carries meaning: the plain text, then special payments, then UEL, then both. An index
// of 1 for special payments plus 2 for UEL selects the right entry, for example 3 for both, so the
// entries must not be rearranged.
inline constexpr const char* TEXT_UEBERSCHNEIDUNG[4] = {
    "Die Rückverrechnung von AV, UV und PV bzw. Verrechnung pauschalierte Geringfügige darf sich in einer "
    "Abrechnung nicht überschneiden!",
    "Die Rückverrechnung von AV, UV und PV bzw. Verrechnung pauschalierte Geringfügige darf sich in einer "
    "Abrechnung nicht überschneiden (SZ)!",
    "Die Rückverrechnung von AV, UV und PV bzw. Verrechnung pauschalierte Geringfügige darf sich in einer "
    "Abrechnung nicht überschneiden (UEL)!",
    "Die Rückverrechnung von AV, UV und PV bzw. Verrechnung pauschalierte Geringfügige darf sich in einer "
    "Abrechnung nicht überschneiden (SZ/UEL)!",
};
inline constexpr const char* TEXT_ATZ_COV19 =
    "Eine Kombination aus Altersteilzeit-Differenzbetrag und COVID-19-Kurzarbeit Erhöhung wird nicht unterstützt!";
// Raised when a lookup of the other records of the month fails.
inline constexpr const char* TEXT_LOOKUP_SV =
    "Die Beitragsgrundlagen der weiteren Abrechnungen dieses Monats konnten nicht ermittelt werden! Die Abrechnung "
    "wurde daher nicht berechnet.";
// Raised by CalcZulagen68 only when the lookup reports failure. Running without a lookup object is
// allowed and raises nothing.
inline constexpr const char* TEXT_LOOKUP_68 =
    "Die Freibeträge nach § 68 der weiteren Abrechnungen dieses Monats konnten nicht ermittelt werden! Die "
    "Abrechnung wurde daher nicht berechnet.";
// Raised when the employee's garnishments cannot be looked up.
inline constexpr const char* TEXT_LOOKUP_PFAENDUNG =
    "Die Pfändungen des Dienstnehmers konnten nicht ermittelt werden! Die Abrechnung wurde daher nicht berechnet.";
inline constexpr const char* TEXT_LOOKUP_PFAENDUNG_UHF =
    "Die Unterhaltsberechtigten der Pfändungen des Dienstnehmers konnten nicht ermittelt werden! Die Abrechnung "
    "wurde daher nicht berechnet.";

}  // namespace LohnCalcIntern
