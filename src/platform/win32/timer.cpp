/*
 * Turns ticks of windowless Windows timers into calls of Timer callbacks. Objects enter g_Timers
 * when built and leave it when destroyed, and Procedure looks them up there by id. The list has no
 * lock, so all of this belongs on one thread.
 */
#include "platform/win32/timer.h"

#include "platform/reaper/boundary.h"

#include <algorithm>
#include <vector>

namespace orvik {
namespace {

/// A timer without a window carries no data but its id.
std::vector<Timer*> g_Timers;

} // namespace

Timer::Timer(std::chrono::milliseconds interval, const char* name, std::function<void()> callback)
    : m_name{name}, m_callback{std::make_shared<std::function<void()>>(std::move(callback))}
{
    g_Timers.push_back(this);
    m_id = SetTimer(nullptr, 0, static_cast<UINT>(interval.count()), Procedure);
}

Timer::~Timer()
{
    KillTimer(nullptr, m_id);
    std::erase(g_Timers, this);
}

void CALLBACK Timer::Procedure(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto timer = std::ranges::find(g_Timers, id, &Timer::m_id);
    if (timer == g_Timers.end())
        return;
    // This copy of the pointer keeps the function alive while it runs, even if it destroys its
    // timer.
    const auto callback = (*timer)->m_callback;
    Guarded((*timer)->m_name, *callback);
}

} // namespace orvik
