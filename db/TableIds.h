// The registry ids of the tables, variants, queries and form records that the
// program's code names, in the order of their ids. Each is the id of a
// descriptor of the table registry (db/data/Registry.cpp); a variant shares its
// table's name and is named here after what it holds. Every file that names a
// table by its id takes the id from here.
#pragma once

#include "platform/base/WinTypes.h"

// Tables and the form records of dialogs (ids up to 411).
inline constexpr WORD DBID_ABRECHNUNG_LISTE = 140;  // form record of the manual and automatic payroll lists
inline constexpr WORD DBID_ABRECHNUNG = 150;
inline constexpr WORD DBID_ABRKOSTANTEIL = 151;
inline constexpr WORD DBID_ABRLOHNART = 152;
inline constexpr WORD DBID_ANGEHOERIGER = 154;
inline constexpr WORD DBID_AUTOLOHNART = 159;
inline constexpr WORD DBID_BANKKONTO = 161;
inline constexpr WORD DBID_BETRIEB = 163;
inline constexpr WORD DBID_CHECKERROR = 167;          // memory record of the troubleshooting
inline constexpr WORD DBID_DIENSTNEHMER_STAMM = 169;  // form record of the employee list
inline constexpr WORD DBID_DIENSTNEHMER = 170;
inline constexpr WORD DBID_SELECTION_REPORT = 183;  // memory record of a report's record selection
inline constexpr WORD DBID_EINAUSTRITT = 184;
inline constexpr WORD DBID_SELECTION_EXPORT = 189;  // memory record of an export's record selection
inline constexpr WORD DBID_FIBUKONTO_STAMM = 190;   // form record of the account list
inline constexpr WORD DBID_FIBUKONTO = 191;
inline constexpr WORD DBID_FIRMA = 192;
inline constexpr WORD DBID_GEMEINDE = 197;
inline constexpr WORD DBID_GEWERKSCHAFT = 202;
inline constexpr WORD DBID_INFO = 206;  // memory record of the splash and about window
inline constexpr WORD DBID_INFOABRECHNUNG = 207;
inline constexpr WORD DBID_KASSA = 209;
inline constexpr WORD DBID_KOSTANTEIL = 215;
inline constexpr WORD DBID_KOSTENSTELLE = 217;
inline constexpr WORD DBID_KRANKENSTAND = 223;
inline constexpr WORD DBID_KSCHEINFACH = 224;
inline constexpr WORD DBID_KSCHEINPRAKT = 225;
inline constexpr WORD DBID_KSCHEINZAHN = 227;
inline constexpr WORD DBID_LOHNART = 229;
inline constexpr WORD DBID_NACHRICHT = 237;
inline constexpr WORD DBID_OPTIONEN = 238;
inline constexpr WORD DBID_SETTINGS = 239;
inline constexpr WORD DBID_RUHEZEIT = 243;
inline constexpr WORD DBID_PRINTERSETTINGS = 244;
inline constexpr WORD DBID_URLAUB = 248;
inline constexpr WORD DBID_BENUTZER = 249;
inline constexpr WORD DBID_BENUTZER_STAMM = 250;        // form record of the user list
inline constexpr WORD DBID_ANMELDUNG = 251;             // memory record of the login
inline constexpr WORD DBID_AENDERUNG_ABRECHNUNG = 254;  // recalculation of a payroll record: Yes/No/Cancel
inline constexpr WORD DBID_KASSADGKONTO = 256;
inline constexpr WORD DBID_AENDERUNG_GRUPPEN = 266;  // marginal-employment check: OK/Cancel
inline constexpr WORD DBID_ECARD = 271;
inline constexpr WORD DBID_PFAENDUNG = 275;
inline constexpr WORD DBID_PFAENDUNGABRECHNUNG = 276;
inline constexpr WORD DBID_PFAENDUNGSPESEN = 289;
inline constexpr WORD DBID_SELECTION_MONTHRANGE = 296;  // record selection with a month range
inline constexpr WORD DBID_FALLWEISE_VERWALTUNG = 301;  // form record of the casual workers' administration
inline constexpr WORD DBID_VFALLWEISE = 302;
inline constexpr WORD DBID_SELECTION_REPORT_WIDE = 314;  // the wider record selections
inline constexpr WORD DBID_SELECTION_EXPORT_WIDE = 315;
inline constexpr WORD DBID_MELDUNG = 316;
inline constexpr WORD DBID_MELDUNGL16UPDATETEMP = 318;
inline constexpr WORD DBID_STORNOAVISOANABMELDUNG = 322;
inline constexpr WORD DBID_MELDUNGREFERENZ = 334;
inline constexpr WORD DBID_ABRMBGMZEILE = 337;
inline constexpr WORD DBID_MBGMMELDUNG = 358;
inline constexpr WORD DBID_MELDUNGREFERENZ_AUSWAHL = 401;  // form record of the references to choose from
inline constexpr WORD DBID_SELECTION_REPORT_MBGM = 403;    // record selections of the mBGM runs
inline constexpr WORD DBID_SELECTION_EXPORT_MBGM = 404;
inline constexpr WORD DBID_FAMILIENBONUS = 405;
inline constexpr WORD DBID_MBGMCHANGELOG = 407;
inline constexpr WORD DBID_ABRECHNUNGEX = 410;  // the 1:1 partner of Abrechnung
inline constexpr WORD DBID_ABFRAGE = 411;       // memory record of the database query

// System tables, variants and queries (ids counted down from 65535).
inline constexpr WORD DBID_VCOV19ABRECHNUNGMONATORG = 65155;
inline constexpr WORD DBID_LOHNART_BEFORE185 = 65156;  // the 45 columns Lohnart has before version 185
inline constexpr WORD DBID_VABRECHNUNGABSTICHTAGUEL = 65161;
inline constexpr WORD DBID_VABRECHNUNGABSTICHTAG = 65162;
inline constexpr WORD DBID_VMBGMABRECHNUNGCHECK = 65167;
inline constexpr WORD DBID_VANGEHOERIGERCOUNTAB2019 = 65169;
inline constexpr WORD DBID_DIENSTNEHMER_ADDRESS = 65193;  // number, street, house number, floor and door
inline constexpr WORD DBID_VFALLWEISEEINAUSTRITTSTAMM = 65199;
inline constexpr WORD DBID_VMBGMSELECT = 65201;
inline constexpr WORD DBID_VKOSTENSTELLENBELEGFIRMAORLANDO = 65226;
inline constexpr WORD DBID_VMELDUNGLISTEDOPPELTESUCHE = 65285;
inline constexpr WORD DBID_MELDUNG_WITHOUT_EXTRAS = 65290;  // the eight columns of the L16 groups
inline constexpr WORD DBID_VMELDUNGUPDATEENDEENTGELTANSPRUCH = 65291;
inline constexpr WORD DBID_BENUTZER_PASSWORDS = 65295;  // number, password digest and salt
inline constexpr WORD DBID_ABRECHNUNG_MELDUNG = 65298;  // number and registration of a payroll record
inline constexpr WORD DBID_VJAHRLOESCHEN = 65299;
inline constexpr WORD DBID_VABRECHNUNGMVKORREKTURUPDATE = 65300;
inline constexpr WORD DBID_BERDATENPARAM = 65301;
inline constexpr WORD DBID_FIRMA_NAME_AND_MONTH = 65315;  // Bezeichnung and Monat
inline constexpr WORD DBID_VAVKUERZUNGMONAT = 65326;
inline constexpr WORD DBID_LOHNART_BY_NR = 65348;  // the write-protected wage type of a number
inline constexpr WORD DBID_VGRUNDLOHNARTEN = 65349;
inline constexpr WORD DBID_VPFAENDUNGSPESENABRECHNUNG = 65351;
inline constexpr WORD DBID_VPFAENDUNGSPESENOFFEN = 65353;
inline constexpr WORD DBID_VSCHNITTRS = 65355;
inline constexpr WORD DBID_VLETZTESMONATSENTGELTRS = 65356;
inline constexpr WORD DBID_VDNPFAENDUNGEXISTS = 65359;
inline constexpr WORD DBID_VGEMEINDEKOMMSTCOUNT = 65367;
inline constexpr WORD DBID_VPFAENDUNGUHFANZAHLANGEHOERIGE = 65372;
inline constexpr WORD DBID_VPFAENDUNGABRECHNUNGBEZAHLT = 65375;
inline constexpr WORD DBID_VPFAENDUNGABRECHNUNGSUMMEN = 65376;
inline constexpr WORD DBID_VPFAENDUNGDATEN = 65377;
inline constexpr WORD DBID_VECARDDNJAHR = 65380;
inline constexpr WORD DBID_VFREIBETRAEGE68MONAT = 65382;
inline constexpr WORD DBID_VANGEHOERIGERCOUNT = 65385;
inline constexpr WORD DBID_VLOHNARTKEY = 65392;
inline constexpr WORD DBID_MULTIUSER = 65437;
inline constexpr WORD DBID_VLOHNZETTELGESAMT = 65419;
inline constexpr WORD DBID_VSZALIQUOT = 65441;
inline constexpr WORD DBID_VCHECKGERINGFUEGIG = 65446;
inline constexpr WORD DBID_VDIENSTNEHMERSTAMM = 65451;
inline constexpr WORD DBID_VCHECKKRANKENSCHEIN = 65460;
inline constexpr WORD DBID_VAUFROLLUNG = 65521;
inline constexpr WORD DBID_VABRNACHRICHT = 65526;
inline constexpr WORD DBID_VABRECHNUNG = 65527;
inline constexpr WORD DBID_VABRECHNUNGLISTE = 65528;
inline constexpr WORD DBID_VERSION = 65533;
