/*
 * Writes message texts to standard error when util/MessageBox.h cannot be included, answering IDNO
 * to MB_YESNO and 1 otherwise.
 */
#include "util/MessageStandIn.h"

#if !__has_include("util/MessageBox.h")
#include <cstdarg>
#include <cstdio>

int MessageBoxF(UINT type, const char* format, ...)
{
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "zirbo: %s\n", text);
    return (type & 0x0F) == MB_YESNO ? IDNO : 1;
}
#endif
