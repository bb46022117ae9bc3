// The message box of the utility layer, for the helpers here that show one.
// Until the window model's MessageBoxF is part of the build, a stand-in keeps
// the helpers building: it writes the text to the standard error stream and
// answers "No" to questions.
#pragma once

#if __has_include("util/MessageBox.h")
#include "util/MessageBox.h"
#else
#include "platform/base/WinTypes.h"

constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int MessageBoxF(UINT type, const char* format, ...) __attribute__((format(printf, 2, 3)));
#endif
