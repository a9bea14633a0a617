/*
 * Starts a second thread that wakes once per kLongestStep and compares the step number with the
 * one it saw at the wake before. Begin only stores into atomics, so the watched thread takes no
 * lock; the mutex guards just done_, with which the destructor ends the wait.
 */
#include "tests/support/hang_watch.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace standin {

HangWatch::HangWatch(std::string run) : run_{std::move(run)}
{
    // GetCurrentThread gives a pseudo handle that means whichever thread uses it, so the watcher
    // needs a real one.
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &watched_, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    thread_ = std::thread{[this] { Watch(); }};
}

HangWatch::~HangWatch()
{
    {
        const std::scoped_lock lock{mutex_};
        // Set under the lock, or the notice could fall between the watcher's check and its wait,
        // and the join would last until the next timeout.
        done_ = true;
    }
    wake_.notify_one();
    thread_.join();
    CloseHandle(watched_);
}

void HangWatch::Watch()
{
    std::unique_lock lock{mutex_};
    int lastStep = -1;
    while (!wake_.wait_for(lock, kLongestStep, [this] { return done_; })) {
        const int step = step_;
        // A step begun at 50 s is noted at 60 s and reported at 120 s. The numbers of successive
        // steps must therefore differ.
        if (step == lastStep) {
            std::fprintf(stderr, "%s, step %d (%s) never ended.\n", run_.c_str(), step,
                         name_.load());
            PrintStack();
            std::fflush(stderr);
            std::_Exit(3);
        }
        lastStep = step;
    }
}

/// Unwinds with the tables that every 64-bit module has. Through a callback from the kernel the
/// walk loses its way, but the frames that matter come first.
void HangWatch::PrintStack() const
{
    // The registers can be read reliably only while the thread stands still. It is not resumed,
    // since the process exits next.
    SuspendThread(watched_);
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    GetThreadContext(watched_, &context);
    for (int frame = 0; frame < 64 && context.Rip; ++frame) {
        HMODULE module = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(context.Rip), &module);
        wchar_t name[MAX_PATH]{};
        GetModuleFileNameW(module, name, MAX_PATH);
        std::fprintf(
            stderr, "  %ls+0x%llx\n", name,
            static_cast<unsigned long long>(context.Rip - reinterpret_cast<DWORD64>(module)));
        DWORD64 base = 0;
        RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
        if (!function) {
            // A leaf function: the return address is on top of the stack.
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += 8;
            continue;
        }
        void* handlerData = nullptr;
        DWORD64 establisher = 0;
        // Replaces the registers in the context with the caller's, which moves the loop one frame
        // out.
        RtlVirtualUnwind(0, base, context.Rip, function, &context, &handlerData, &establisher,
                         nullptr);
    }
}

} // namespace standin
