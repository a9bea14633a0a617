#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <windows.h>

namespace standin {

/// For a long run of steps on the interface thread. A step that never ends waits in a loop that no
/// test can reach, such as a menu's or a window move's that waits for a real mouse, so another
/// thread ends the process: it prints the step, its name and the stack where the interface thread
/// waits, as module and offset (for addr2line), and exits with status 3.
class HangWatch {
public:
    /// A step is caught between one and two of these after it began.
    static constexpr auto kLongestStep = std::chrono::seconds{60};

    /// Call on the thread to watch. `run` begins the message and says how to repeat the run.
    explicit HangWatch(std::string run);
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    /// `name` must outlive the step.
    void Begin(int step, const char* name)
    {
        name_ = name;
        step_ = step;
    }

private:
    void Watch();
    void PrintStack() const;

    const std::string run_;
    HANDLE watched_ = nullptr;
    std::atomic<int> step_{-1};
    std::atomic<const char*> name_{""};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace standin
