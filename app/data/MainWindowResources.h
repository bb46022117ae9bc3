// The resources of the main window: menus, accelerators, toolbar, the
// commands' prompts and tool tips, and the dialog templates of the login and
// the information box. RegisterMainWindowResources makes them known to the
// window model; the application does it once at start-up.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/ToolBar.h"

#include <vector>

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_MENU_MIT_DATENBANK = 129;
inline constexpr UINT IDR_MENU_OHNE_DATENBANK = 135;

extern const MenuTemplate g_MenuRahmen;
extern const MenuTemplate g_MenuMitDatenbank;
extern const MenuTemplate g_MenuOhneDatenbank;
extern const std::vector<ACCEL> g_MainFrameAccelerators;
extern const ToolBarTemplate g_MainFrameToolBar;
extern const std::vector<StringResource> g_MainFramePrompts;
extern const DialogTemplate g_AnmeldungTemplate;
extern const DialogTemplate g_SplashTemplate;

void RegisterMainWindowResources();

// The pictures of the toolbar buttons (drawn into a square box).
void DrawDienstnehmerPicture(CPaintDC& dc, const CRect& box);
void DrawLohnartenPicture(CPaintDC& dc, const CRect& box);
void DrawManuelleAbrechnungPicture(CPaintDC& dc, const CRect& box);
void DrawAutomatischeAbrechnungPicture(CPaintDC& dc, const CRect& box);
void DrawVerwaltungPicture(CPaintDC& dc, const CRect& box);
void DrawBenachrichtigungenPicture(CPaintDC& dc, const CRect& box);
void DrawMonatsabschlussPicture(CPaintDC& dc, const CRect& box);
void DrawMonatsabschlussZurueckPicture(CPaintDC& dc, const CRect& box);
