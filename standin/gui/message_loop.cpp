/*
 * Runs the calling thread's message queue as a host's loop would. PumpMessages empties the queue
 * through DeliverMessage, and both RunTicks and PumpUntil are built on it. A key that neither a
 * hook nor a dialog takes is translated and dispatched like other messages.
 */
#include "gui/message_loop.h"

#include "gui/wide.h"
#include "model/host.h"
#include "model/rules.h"
#include "platform/reaper/records.h"

namespace standin {
namespace {

constexpr int kMostMessagesInOnePump = 20'000;
constexpr DWORD kPollMilliseconds = 5;

// What an accelerator hook answers. Anything else sends the key straight to its window.
constexpr int kNotMyKey = 0;
constexpr int kKeyEaten = 1;

bool IsEatenByHook(MSG& message)
{
    int answer = kNotMyKey;
    // Hooks under "<accelerator" are asked first, and an answer other than 0 from them keeps the
    // second group from being asked.
    for (const std::string_view key : {"<accelerator", "accelerator"}) {
        const bool answered =
            Host::Current().registrations.AnyOf<reaper::AcceleratorRecord*>(key, [&](auto* hook) {
                answer = hook->translate(&message, hook);
                return answer != kNotMyKey;
            });
        if (answered)
            break;
    }
    return answer == kKeyEaten;
}

bool IsTakenByDialog(MSG& message)
{
    // The walk starts at the target itself and the nearest dialog decides: if it declines the key,
    // no outer dialog is asked. WC_DIALOG is an atom cast to a pointer, so it compares with the
    // class atom directly.
    for (HWND window = message.hwnd; window; window = GetAncestor(window, GA_PARENT)) {
        if (GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG))
            return IsDialogMessageW(window, &message) != FALSE;
    }
    return false;
}

} // namespace

void DeliverMessage(MSG& message)
{
    // Posted to a null window, it reaches the thread and no window: its sender lost its target.
    if (!message.hwnd && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        BreakRule("mouse message " + std::to_string(message.message) + " was posted to no window");
        return;
    }
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (isKey && (IsEatenByHook(message) || IsTakenByDialog(message)))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void PumpMessages()
{
    MSG message{};
    for (int count = 0; count < kMostMessagesInOnePump; ++count) {
        Host::Current().GetDisplay().CatchUp();
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            return;
        DeliverMessage(message);
    }
    // Reached when the queue was not found empty in 20,000 turns, as when a handler keeps posting
    // or a paint never validates its window. The message named is the last one delivered.
    BreakRule("the message queue never empties: message " + std::to_string(message.message) +
              " keeps coming for a window of class " + ClassOf(message.hwnd));
}

void RunTicks(int count)
{
    for (int tick = 0; tick < count; ++tick) {
        Host::Current().Tick();
        PumpMessages();
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeOut)
{
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    // The condition is asked after a pump and before the clock, so one that already holds succeeds
    // even with a time-out of 0.
    for (PumpMessages(); !done(); PumpMessages()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Wakes early for a new message. What a worker thread changes without posting one is
        // noticed at the next poll, about 5 ms later.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
    return true;
}

} // namespace standin
