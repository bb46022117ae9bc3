#include "platform/ui/Host.h"

#include "platform/ui/HeadlessHost.h"
#include "platform/ui/MessageQueue.h"

namespace {

Host* g_host = nullptr;

}  // namespace

Host& GetHost()
{
    if (g_host)
        return *g_host;
    static CHeadlessHost fallback;
    return fallback;
}

void SetHost(Host* host)
{
    g_host = host;
}

void Host::PumpWaiting()
{
    CMessageQueue::Get().DispatchWaiting();
}

int Host::RunMessageLoop()
{
    CMessageQueue& queue = CMessageQueue::Get();
    while (!queue.IsQuitPosted()) {
        if (queue.DispatchOne())
            continue;
        queue.Idle();
        if (!queue.HasWaiting() && !queue.IsQuitPosted() && queue.TimeToNextTimer() != 0)
            break;
    }
    return queue.GetQuitCode();
}
