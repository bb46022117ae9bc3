/*
 * Formats in two passes, first measuring the text and then writing it, and falls back to one fixed
 * message on a null format or a failure in either pass.
 */
#include "values/FormatSafe.h"

#include <cstdarg>
#include <cstdio>

namespace {

const char kFormatFailed[] = "Es ist ein schwerwiegender Fehler beim Formatieren der Meldung aufgetreten. "
                             "Bitte wenden Sie sich an den Hersteller der Software!";

}  // namespace

std::string FormatSafe(const char* pszFormat, ...)
{
    if (!pszFormat)
        return kFormatFailed;
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_copy(copy, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::string text;
    if (nLength >= 0) {
        // vsnprintf also writes a terminating zero; the extra character makes room for it and is
        // cut off afterwards.
        text.resize(static_cast<size_t>(nLength) + 1);
        if (std::vsnprintf(text.data(), text.size(), pszFormat, args) == nLength)
            text.resize(static_cast<size_t>(nLength));
        else
            text = kFormatFailed;
    } else {
        text = kFormatFailed;
    }
    va_end(args);
    return text;
}
