/*
 * Registers the main window's menus, accelerators, toolbar, prompts and two dialog templates;
 * CQDLohnApp::InitInstance calls it before the base class start-up.
 */
#include "app/data/MainWindowResources.h"

void RegisterMainWindowResources()
{
    RegisterMenuTemplate(g_MenuRahmen);
    RegisterMenuTemplate(g_MenuMitDatenbank);
    RegisterMenuTemplate(g_MenuOhneDatenbank);
    RegisterAcceleratorTable(IDR_MAINFRAME, g_MainFrameAccelerators);
    RegisterToolBarTemplate(g_MainFrameToolBar);
    RegisterStrings(g_MainFramePrompts);
    RegisterDialogTemplates({&g_AnmeldungTemplate, &g_SplashTemplate});
}
