// The mapping of the former social-insurance groups to the contribution-basis
// codes. No public source of this table exists; the program carries no rows
// until one does (the conversion then proposes nothing).
#include "forms/SVGruppenMappingData.h"

extern const SVGRUPPEN_MAPPING_ROW* const g_pSVGruppenMapping = nullptr;
extern const int g_nSVGruppenMapping = 0;
