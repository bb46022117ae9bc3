// Toolbar 128 of the main window: command and picture of each button, 0 for
// a separator.
#include "app/data/MainWindowResources.h"

const ToolBarTemplate g_MainFrameToolBar{128, 24, {
    {40205, DrawDienstnehmerPicture},
    {40201, DrawLohnartenPicture},
    {0,     nullptr},
    {40303, DrawManuelleAbrechnungPicture},
    {40301, DrawAutomatischeAbrechnungPicture},
    {40304, DrawVerwaltungPicture},
    {0,     nullptr},
    {41732, DrawBenachrichtigungenPicture},
    {0,     nullptr},
    {41736, DrawMonatsabschlussPicture},
    {41737, DrawMonatsabschlussZurueckPicture},
}};
