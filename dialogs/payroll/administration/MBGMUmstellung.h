// The conversion of the employees' former social-insurance groups to the
// employment groups of the monthly contribution-basis report: one entry per
// employee with the proposal from the group mapping and a hint that
// compares it with the employee's current group. Only a proposal for an
// employee without a group is applied automatically.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDBDatabase;

struct MBGMUmstellungEntry {
    LONG DienstnehmerNr = 0;
    std::string Nr;
    LONG SVGruppe = 0;               // 0 when empty
    LONG Beschaeftigungsgruppe = 0;  // 0 when empty
    LONG Vorschlag = 0;              // 0 when there is none
    std::string SVGruppeText;
    std::string GruppeText;
    std::string VorschlagText;
    std::string Hinweis;
    BOOL Automatisch = FALSE;
    BOOL Gewaehlt = FALSE;
    std::string UmlagenText;
};

using MBGMUmstellungCache = std::vector<MBGMUmstellungEntry>;

// The hint and the automatic flag from the proposal, the current group and
// the current group's text.
void SetMBGMHinweis(MBGMUmstellungEntry& entry);

// The codes of the levies set, in the order KU, LK, WF, IE, NB, SW ("AK"
// for KU), separated by one blank.
std::string FormatMBGMUmlagen(const LONG anUmlagen[6]);

// Sets the proposed group of every chosen entry marked for automatic
// applying, in one transaction; reports the count, or the failure (rolled
// back, FALSE).
BOOL ApplyMBGMBeschaeftigungsgruppen(CDBDatabase* pDatabase, const MBGMUmstellungCache& cache);
