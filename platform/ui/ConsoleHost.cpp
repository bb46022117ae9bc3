/*
 * Prints boxes to a stream and, if the box offers a choice and the input is a terminal, lets a
 * typed line decide. The headless host is called first, and its answer stands when no usable reply
 * comes.
 */
#include "platform/ui/ConsoleHost.h"

#include <unistd.h>

#include <string>

int CConsoleHost::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId)
{
    const int shown = CHeadlessHost::MessageBox(owner, text, caption, type, helpId);
    std::fprintf(m_out, "%s: %s\n", caption.c_str(), text.c_str());
    const UINT buttons = type & MB_TYPEMASK;
    const bool yesNo = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
    if ((!yesNo && buttons != MB_OKCANCEL) || !::isatty(::fileno(m_in)))
        return shown;
    const int yes = yesNo ? IDYES : IDOK;
    const int no = yesNo ? IDNO : IDCANCEL;
    // The capital letter marks the default: [j/N] means that Enter answers no.
    std::fprintf(m_out, "[%s/%s] ", shown == yes ? "J" : "j", shown == no ? "N" : "n");
    // The prompt has no newline, so a buffered stream could hold it back while fgets waits.
    std::fflush(m_out);
    char line[64] = {};
    if (!std::fgets(line, sizeof line, m_in))
        return shown;
    switch (line[0]) {
    case 'j':
    case 'J':
    case 'y':
    case 'Y':
        return yes;
    case 'n':
    case 'N':
        return no;
    default:
        return shown;
    }
}

TaskDialogResult CConsoleHost::TaskDialog(CWnd* owner, const TaskDialogDesc& request)
{
    CHeadlessHost::TaskDialog(owner, request);
    std::fprintf(m_out, "%s: %s\n%s\n", request.windowTitle.c_str(), request.mainInstruction.c_str(),
                 request.content.c_str());
    return TaskDialogResult{};
}
