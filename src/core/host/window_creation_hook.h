#pragma once

#include <mutex>
#include <span>
#include <vector>

#include <windows.h>

// The host does not announce the windows that it opens, so a hook notes them for a later tick.

namespace orvik {

/// Our settings window styles itself, so the hook passes it over.
inline constexpr const char* kSettingsWindowTitle = "Orvik Config Settings";

class CreatedWindowQueue {
public:
    void Add(HWND window);

    /// Empties the queue, oldest first; but gives nothing unless a window was added since the last
    /// call. Any of the windows may be gone by now.
    std::vector<HWND> TakePending();

    /// For windows that were not ready. They come again with the next one that is added.
    void PutBack(std::span<const HWND> windows);

private:
    std::mutex m_mutex;
    std::vector<HWND> m_windows;
    bool m_isPending = false;
};

inline CreatedWindowQueue g_CbtWindowQueue;

/// From now until the extension unloads, queues each window that this thread creates with a title,
/// be it an empty one. Tells the user when Windows refuses.
void InstallCbtHook();

} // namespace orvik
