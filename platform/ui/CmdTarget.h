// CCmdTarget: anything a command can be routed to (windows, the document,
// the application). OnCmdMsg answers TRUE when it handled the command.
#pragma once

#include "platform/base/WinTypes.h"

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual BOOL OnCmdMsg(UINT id, UINT code) { return FALSE; }
};
