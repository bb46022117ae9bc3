// Command ids of the main view's commands (the database commands, the
// recent files and the employee filters are the document's: document/MainDoc.h).
#pragma once

#include "app/Status.h"
#include "platform/base/WinTypes.h"

// Menu "Datei".
inline constexpr UINT ID_LOCK_AND_LOGIN = 40107;
inline constexpr UINT ID_PAGE_SETUP = 40108;
inline constexpr UINT ID_OPEN_DATABASE_FOLDER = 40110;
inline constexpr UINT ID_COPY_DATABASE_PATH = 40111;
inline constexpr UINT ID_DATABASE_QUERY = 40112;

// Menu "Stammdaten".
inline constexpr UINT ID_LOHNARTEN = 40201;
inline constexpr UINT ID_BANKKONTEN = 40202;
inline constexpr UINT ID_BENUTZER = 40203;
inline constexpr UINT ID_BETRIEBE = 40204;
inline constexpr UINT ID_DIENSTNEHMER = 40205;
inline constexpr UINT ID_FIBUKONTEN = 40206;
inline constexpr UINT ID_FIRMA = 40207;
inline constexpr UINT ID_GEMEINDEN = 40208;
inline constexpr UINT ID_GEWERKSCHAFTEN = 40209;
inline constexpr UINT ID_KRANKENKASSEN = 40210;
inline constexpr UINT ID_KOSTENSTELLEN = 40211;
// No menu entry: the document posts it to choose the tax office.
inline constexpr UINT ID_FIRMA_FINANZAMT = 40213;
// No menu entry: the document posts it after an upgrade, to check the
// employees' addresses now.
inline constexpr UINT ID_DIENSTNEHMER_NACHKONTROLLE = 40546;
inline constexpr UINT ID_UEBERWEISUNGSLISTE_DG = 40496;

// Menu "Druck" > "&Jahresauswertungen": the journal of the year's levies.
inline constexpr UINT ID_LOHNJOURNAL_BETRIEB_JAHR = 40455;

// Menu "Druck": "Auszahlungsnachweis...".
inline constexpr UINT ID_AUSZAHLUNGSNACHWEIS = 40459;

// Menu "Abrechnung".
inline constexpr UINT ID_AUTOMATISCHE_ABRECHNUNG = 40301;
inline constexpr UINT ID_INFOABRECHNUNG = 40302;
// 40303 "&Manuelle Abrechnung..." is ID_MANUELLE_ABRECHNUNG (app/Status.h): the month pane
// posts it on a double click.
inline constexpr UINT ID_VERWALTUNG = 40304;
inline constexpr UINT ID_PFAENDUNG = 40305;
inline constexpr UINT ID_FALLWEISE = 40306;

// Menu "Extras".
inline constexpr UINT ID_BENACHRICHTIGUNGEN = 41732;
inline constexpr UINT ID_OPTIONEN = 41733;
inline constexpr UINT ID_CALCULATOR = 41734;
inline constexpr UINT ID_FEHLERBEHEBUNG = 41735;
inline constexpr UINT ID_MONATSABSCHLUSS = 41736;
inline constexpr UINT ID_MONATSABSCHLUSS_UNDO = 41737;
inline constexpr UINT ID_MONATSABSCHLUSS_BIS = 41738;
inline constexpr UINT ID_MONATSABSCHLUSS_UNDO_BIS = 41739;
inline constexpr UINT ID_EINSTELLUNGEN = 41740;
inline constexpr UINT ID_ABRECHNUNGEN_LOESCHEN = 41741;
inline constexpr UINT ID_RUECKSTELLUNG_BMGL = 41743;
inline constexpr UINT ID_SCHWERARBEIT_UEBERNEHMEN = 41744;
inline constexpr UINT ID_CHECK_FOR_UPDATES = 41745;
inline constexpr UINT ID_REMOTE_SUPPORT = 41746;
inline constexpr UINT ID_TEUERUNG_AUFROLLUNGEN = 41747;
inline constexpr UINT ID_SEPA_UMSTELLUNG = 41748;
// No menu entry, accelerator or prompt: the quick print.
inline constexpr UINT ID_SCHNELLDRUCK = 41750;
// No menu entry, accelerator or prompt: the BV correction.
inline constexpr UINT ID_BV_KORREKTUR = 41751;
inline constexpr UINT ID_MBGM_UMSTELLUNG = 41752;
// No menu entry: posted once a day at start-up.
inline constexpr UINT ID_AUTO_UPDATE_CHECK_CMD = 41791;

// Menu "Export": the commands on the last export file and the copies of the
// database.
inline constexpr UINT ID_SV_TRANSFER = 41541;
inline constexpr UINT ID_ELDA_DIALOG = 41542;
inline constexpr UINT ID_EXPORT_ACCESS97 = 41573;
inline constexpr UINT ID_EXPORT_BUCHUNGSBELEG_FIRMA = 41579;
inline constexpr UINT ID_EXPORT_DIENSTNEHMER_ELDA = 41580;
inline constexpr UINT ID_EXPORT_ACCESS2000 = 41581;
inline constexpr UINT ID_EXPORT_KOSTENSTELLENBELEG_FIRMA = 41583;
inline constexpr UINT ID_EXPORT_KOMMST_ERKLAERUNG = 41610;
inline constexpr UINT ID_EXPORT_DG_ABGABE_ERKLAERUNG = 41662;
inline constexpr UINT ID_EXPORT_LOHNKONTO_TEXT = 41616;
inline constexpr UINT ID_EXPORT_LOHNJOURNAL_TEXT = 41617;
inline constexpr UINT ID_SHOW_EXPORT_FILE = 41635;
inline constexpr UINT ID_COPY_EXPORT_PATH = 41636;

// Menu "Export": the social-insurance messages and the wage slip of the tax
// office. The month dialog of the casual workers carries the casual workers'
// registrations as its export buttons, under the same ids (IDC_FW_EXPORT_*).
inline constexpr UINT ID_FALLWEISE_AN_ABMELDUNG = 41550;
inline constexpr UINT ID_FALLWEISE_STORNO_AN_ABMELDUNG = 41551;
inline constexpr UINT ID_FALLWEISE_MINDESTANGABEN_ANMELDUNG = 41637;
inline constexpr UINT ID_FALLWEISE_STORNO_MINDESTANGABEN_ANMELDUNG = 41638;
inline constexpr UINT ID_LOHNZETTEL_FINANZ = 41597;
inline constexpr UINT ID_MBGM = 41656;
