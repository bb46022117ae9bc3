// Accelerator table 128 of the main window.
#include "app/data/MainWindowResources.h"

// The letters are virtual key codes, so Caps Lock makes no difference. Ctrl+M sends 40303, the
// command a double click on the month pane also posts.
const std::vector<ACCEL> g_MainFrameAccelerators{
    {FVIRTKEY | FCONTROL, 'A', 40301},
    {FVIRTKEY | FCONTROL, 'D', 40205},
    {FVIRTKEY | FCONTROL, 'F', 40306},
    {FVIRTKEY | FCONTROL, 'G', 40305},
    {FVIRTKEY | FCONTROL, 'I', 40302},
    {FVIRTKEY | FCONTROL, 'L', 40201},
    {FVIRTKEY | FCONTROL, 'M', 40303},
    {FVIRTKEY | FCONTROL, 'N', 40101},
    {FVIRTKEY | FCONTROL, 'O', 40102},
    {FVIRTKEY | FCONTROL, 'S', 40107},
    {FVIRTKEY | FCONTROL, 'V', 40304},
};
