// The registry ids of the tables and saved queries the payroll processing
// works on, and the access to the live record objects the document and the
// dialogs have created and positioned.
#pragma once

#include "db/DBData.h"
#include "platform/base/WinTypes.h"

inline constexpr WORD DBID_ABRKOSTANTEIL = 151;
inline constexpr WORD DBID_ABRLOHNART = 152;
inline constexpr WORD DBID_ANGEHOERIGER = 154;
inline constexpr WORD DBID_BETRIEB = 163;
inline constexpr WORD DBID_DIENSTNEHMER = 170;
inline constexpr WORD DBID_EINAUSTRITT = 184;
inline constexpr WORD DBID_AUTOLOHNART = 159;
inline constexpr WORD DBID_GEMEINDE = 197;
inline constexpr WORD DBID_GEWERKSCHAFT = 202;
inline constexpr WORD DBID_KASSA = 209;
inline constexpr WORD DBID_KOSTANTEIL = 215;
inline constexpr WORD DBID_KOSTENSTELLE = 217;
inline constexpr WORD DBID_KRANKENSTAND = 223;
inline constexpr WORD DBID_KSCHEINFACH = 224;
inline constexpr WORD DBID_KSCHEINPRAKT = 225;
inline constexpr WORD DBID_KSCHEINZAHN = 227;
inline constexpr WORD DBID_LOHNART = 229;
inline constexpr WORD DBID_URLAUB = 248;
inline constexpr WORD DBID_KASSADGKONTO = 256;
inline constexpr WORD DBID_ECARD = 271;
inline constexpr WORD DBID_PFAENDUNG = 275;
inline constexpr WORD DBID_PFAENDUNGABRECHNUNG = 276;
inline constexpr WORD DBID_PFAENDUNGSPESEN = 289;
inline constexpr WORD DBID_ABRMBGMZEILE = 337;
inline constexpr WORD DBID_FAMILIENBONUS = 405;
inline constexpr WORD DBID_MBGMCHANGELOG = 407;

inline constexpr WORD DBID_VANGEHOERIGERCOUNTAB2019 = 65169;
inline constexpr WORD DBID_VAVKUERZUNGMONAT = 65326;
inline constexpr WORD DBID_VPFAENDUNGSPESENABRECHNUNG = 65351;
inline constexpr WORD DBID_VPFAENDUNGSPESENOFFEN = 65353;
inline constexpr WORD DBID_VDNPFAENDUNGEXISTS = 65359;
inline constexpr WORD DBID_VPFAENDUNGUHFANZAHLANGEHOERIGE = 65372;
inline constexpr WORD DBID_VPFAENDUNGABRECHNUNGBEZAHLT = 65375;
inline constexpr WORD DBID_VPFAENDUNGABRECHNUNGSUMMEN = 65376;
inline constexpr WORD DBID_VPFAENDUNGDATEN = 65377;
inline constexpr WORD DBID_VECARDDNJAHR = 65380;
inline constexpr WORD DBID_VFREIBETRAEGE68MONAT = 65382;
inline constexpr WORD DBID_VLOHNARTKEY = 65392;
inline constexpr WORD DBID_VSZALIQUOT = 65441;
inline constexpr WORD DBID_VABRNACHRICHT = 65526;

// The n-th live record object of the table. The payroll steps work on the
// objects their caller has set up; a missing one is a programming error
// (std::logic_error naming the table).
CDBData* FindLiveRecord(WORD tableId, BYTE n = 0);
