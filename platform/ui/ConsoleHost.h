// CConsoleHost: the host of a program that runs without a display (the
// set-up actions from a terminal or an installation script, the support
// launcher where no display is there). A message box is written to the
// standard error as "caption: text"; a box with a choice is asked on the
// terminal when the standard input is one ("j" or "n", Enter takes the
// box's default) and gets its default button otherwise. A task dialog is
// shown the same way and declined (IDCANCEL): nothing that needs the user's
// consent goes on without it. Everything else is the headless host's.
#pragma once

#include "platform/ui/HeadlessHost.h"

#include <cstdio>

class CConsoleHost : public CHeadlessHost {
public:
    // The streams the host talks through (standard error and input unless
    // a test gives its own); the terminal test looks at the input's
    // descriptor.
    explicit CConsoleHost(std::FILE* out = stderr, std::FILE* in = stdin) : m_out(out), m_in(in) {}

    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId) override;
    TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) override;

private:
    std::FILE* m_out;
    std::FILE* m_in;
};
