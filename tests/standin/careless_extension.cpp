// An extension that leaves one thing behind when it is unloaded: the one that the environment
// variable CARELESS_LEAVES names.

#include "platform/reaper/records.h"

#include <string_view>

#include <windows.h>

#include <commctrl.h>

namespace {

// Being static, the object is destroyed while the library is unloaded, and calls into the host at
// that moment if a function was stored.
struct CallsHostWhenDestroyed {
    ~CallsHostWhenDestroyed()
    {
        if (function)
            function();
    }

    void (*function)() = nullptr;
} g_Static;

// Holds the main window's former procedure, to which Replacement passes each message.
WNDPROC g_Previous = nullptr;

void Timer() {}

// Passes each event on unchanged; what counts is that the hook remains installed.
LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Replacement(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(g_Previous, window, message, wParam, lParam);
}

LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR)
{
    return DefSubclassProc(window, message, wParam, lParam);
}

// Takes at most one branch, and an empty or unfamiliar name takes none. What a branch sets up is
// not undone here.
void Install(std::string_view what, HINSTANCE self, const reaper::PluginRecord& host)
{
    const WNDCLASSW windowClass{
        .lpfnWndProc = DefWindowProcW, .hInstance = self, .lpszClassName = L"Careless"};
    HWND main = host.mainWindow;
    // With flags of 0, GetModuleHandleExW raises the library's reference count, so one FreeLibrary
    // by the host is not enough to unload it.
    HMODULE pinned = nullptr;

    if (what == "registration")
        host.registerFunction("timer", reinterpret_cast<void*>(Timer));
    else if (what == "hook")
        SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    else if (what == "timer")
        SetTimer(main, 1, 1, [](HWND, UINT, UINT_PTR, DWORD) {});
    else if (what == "procedure")
        g_Previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Replacement)));
    else if (what == "subclass")
        SetWindowSubclass(main, Subclass, 1, 0);
    else if (what == "window")
        CreateWindowExW(0, L"STATIC", L"Forgotten", WS_CHILD, 0, 0, 1, 1, main, nullptr, self,
                        nullptr);
    else if (what == "class")
        RegisterClassW(&windowClass);
    else if (what == "static")
        g_Static.function = reinterpret_cast<void (*)()>(host.lookupFunction("UpdateArrange"));
    else if (what == "library")
        GetModuleHandleExW(0, L"careless_extension.dll", &pinned);
}

} // namespace

extern "C" __declspec(dllexport) int ReaperPluginEntry(HINSTANCE self, reaper::PluginRecord* host)
{
    // A null record is how REAPER announces unloading. Nothing is cleaned up then, so the leftover
    // survives.
    if (!host)
        return 0;
    // Starts as zeros, so an unset variable gives an empty name and nothing is left behind.
    char leftover[32]{};
    GetEnvironmentVariableA("CARELESS_LEAVES", leftover, sizeof leftover);
    Install(leftover, self, *host);
    return 1;
}
