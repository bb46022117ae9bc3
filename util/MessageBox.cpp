/*
 * Formats printf-style texts and shows them with AfxMessageBox. Both box functions run their text
 * through FormatMessageText, which measures, formats and then cuts it; ShowLastWin32Error goes
 * through MessageBoxF.
 */
#include "util/MessageBox.h"

#include "platform/ui/Afx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxChars = 4095;

// The first kMaxChars characters of a UTF-8 text.
std::string CutToLimit(std::string text)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls on
        // the first byte of character 4,096, so a character of several bytes stays whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == kMaxChars) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

std::string FormatMessageText(const char* format, va_list args)
{
    // Measuring uses up its argument list, so it works on a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return std::string(format);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return CutToLimit(std::string(buffer.data(), static_cast<size_t>(length)));
}

int MessageBoxF(UINT type, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    return AfxMessageBox(text, type, 0);
}

int MessageBoxHelpF(UINT type, UINT helpId, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    return AfxMessageBox(text, type, helpId);
}

void ShowLastWin32Error()
{
    // Read first, since later calls may change errno.
    int code = errno;
    char buffer[512] = "";
    const char* text = strerror_r(code, buffer, sizeof buffer);
    MessageBoxF(MB_ICONINFORMATION | MB_OK, "Win32-Fehler %ld:\n\n%s!", static_cast<long>(code), text ? text : "");
}
