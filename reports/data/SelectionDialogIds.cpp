// The record-selection dialogs of the runs: print and export dialog by id.
#include "reports/data/MainViewIdMaps.h"

// The selection list with the date range "Datumsbereich von:" ... "bis:".
const std::vector<CIdMapRow> g_DateRangeSelectionMap{
    {{65311, 65481}, 296},
};

const std::vector<CSelectionDialogRow> g_SelectionDialogs{
    // mBGM: a wide list (524 dialog units) with the check box "stornierte".
    {{65200, 65202}, 403, 404},
    // A wide list (442 dialog units).
    {{65171, 65172, 65173, 65174, 65185, 65186, 65187, 65189, 65190, 65213, 65217, 65228, 65231, 65252, 65253,
      65281, 65282, 65287, 65288, 65302, 65308, 65309, 65417, 65418, 65419, 65421, 65439, 65468, 65469, 65473,
      65474, 65475, 65476, 65519, 65524, 65529},
     314, 315},
    // Every other id: a list of width 320.
    {{}, 183, 189},
};
