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
inline constexpr WORD DBID_LOHNART = 229;
inline constexpr WORD DBID_ABRMBGMZEILE = 337;
inline constexpr WORD DBID_FAMILIENBONUS = 405;
inline constexpr WORD DBID_MBGMCHANGELOG = 407;

inline constexpr WORD DBID_VAVKUERZUNGMONAT = 65326;
inline constexpr WORD DBID_VDNPFAENDUNGEXISTS = 65359;
inline constexpr WORD DBID_VPFAENDUNGUHFANZAHLANGEHOERIGE = 65372;
inline constexpr WORD DBID_VFREIBETRAEGE68MONAT = 65382;
inline constexpr WORD DBID_VSZALIQUOT = 65441;

// The n-th live record object of the table. The payroll steps work on the
// objects their caller has set up; a missing one is a programming error
// (std::logic_error naming the table).
CDBData* FindLiveRecord(WORD tableId, BYTE n = 0);
