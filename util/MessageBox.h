// The program's message boxes. MessageBoxF formats its text printf-style
// (at most 4,095 characters are shown; a longer text is cut there) and shows
// it with the framework's application message box, owned by the active
// window and captioned with the program name "zirbo". The type flags pass
// through unchanged; the result is the pressed button.
//
// Conventions the whole program keeps: errors MB_ICONERROR with OK; notices
// MB_ICONINFORMATION; questions before destructive or irreversible steps
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, where only IDYES counts as
// consent. A type without an icon gets the framework's default icon.
#pragma once

#include "platform/ui/WinUser.h"

#include <cstdarg>
#include <string>

int MessageBoxF(UINT type, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same with a help context id for the box (0: none).
int MessageBoxHelpF(UINT type, UINT helpId, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Shows the text of the thread's last system error ("Win32-Fehler %ld:\n\n%s!").
void ShowLastWin32Error();

// The formatting of MessageBoxF: printf conventions, cut after 4,095
// characters (never inside a character).
std::string FormatMessageText(const char* format, va_list args);
