// What the application keeps and receives of the update check: the
// program's version number, the kinds of a check, one finished check as it
// reaches the user interface, and the newest answer seen.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The program's version number, sent with the update check and the
// threshold above which an announced version is newer.
inline constexpr DWORD kProgramVersionCode = 37000;

// The request kinds of the update check, and the kind of every result.
inline constexpr int kUpdateCheckAutomatic = 3;
inline constexpr int kUpdateCheckManual = 4;
inline constexpr int kUpdateCheckResultKind = 3;

// One finished update check, as it reaches the user interface: whether the
// request ended and its reply could be taken, the reply's body, whether it
// was well-formed XML, and the values of its elements (the text directly in
// them). VersionNr is the first element of its name; VersionCode the next
// one after it, Date the next after VersionCode, ChangesText the next after
// Date, InfoURL the next after VersionNr (each from the start of the
// document when the element it follows is missing); empty when none. A
// check that could not be made names its reason for the user.
struct CUpdateCheckResult {
    int nKind = 0;
    BOOL bResponse = FALSE;
    std::string strBody;
    BOOL bParsed = FALSE;
    std::string strVersionNr;
    std::string strVersionCode;
    std::string strDate;
    std::string strChangesText;
    std::string strInfoURL;
    std::string strReason;
};

// The newest answer of the update host seen while the program runs.
struct CUpdateInfo {
    DWORD nVersionCode = 0;  // 0: none yet
    std::string strVersionNr;
    std::string strDate;
    std::string strChangesText;
    std::string strInfoURL;
};
