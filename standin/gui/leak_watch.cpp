/*
 * Follows what a library installs by diverting seven of its imports to functions that keep records
 * and then call Windows. The records are shared by the whole process, hence one watch at a time.
 * `ReportLeftovers` takes them over, tries to remove each entry and reports those that Windows
 * still knew; windows and subclasses it finds by looking at the windows themselves. The library's
 * image must still be mapped then, as its headers are read to tell which addresses belong to it.
 */
#include "gui/leak_watch.h"

#include "gui/wide.h"
#include "gui/window.h"
#include "model/rules.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include <tlhelp32.h>

namespace standin {
namespace {

/// Where the common controls keep the subclasses of `SetWindowSubclass`.
constexpr wchar_t kSubclassProperty[] = L"CC32SubclassInfo";

// Windows cannot list these, so the library's calls are followed instead.
std::map<HHOOK, int> g_HookTypes;
// Keyed as `KillTimer` takes them: the window, or null, and the id.
std::set<std::pair<HWND, UINT_PTR>> g_Timers;
std::set<std::wstring> g_Classes;

HHOOK NoteHook(HHOOK hook, int type)
{
    // A failed call returns null and leaves nothing to remove.
    if (hook)
        g_HookTypes[hook] = type;
    return hook;
}

HHOOK WINAPI WatchedSetHookW(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread)
{
    return NoteHook(SetWindowsHookExW(type, procedure, module, thread), type);
}

HHOOK WINAPI WatchedSetHookA(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread)
{
    return NoteHook(SetWindowsHookExA(type, procedure, module, thread), type);
}

BOOL WINAPI WatchedUnhook(HHOOK hook)
{
    g_HookTypes.erase(hook);
    return UnhookWindowsHookEx(hook);
}

UINT_PTR WINAPI WatchedSetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    const UINT_PTR result = SetTimer(window, id, milliseconds, procedure);
    // With a window, the timer is known by the caller's id, and setting it again replaces it, so
    // one entry is enough. Without a window, Windows chooses the id and returns it.
    if (result)
        g_Timers.emplace(window, window ? id : result);
    return result;
}

BOOL WINAPI WatchedKillTimer(HWND window, UINT_PTR id)
{
    g_Timers.erase({window, id});
    return KillTimer(window, id);
}

ATOM WINAPI WatchedRegisterClass(const WNDCLASSW* windowClass)
{
    // Noted even if the registration fails or is undone later, because `ReportLeftovers` reports
    // only names that it can still unregister.
    g_Classes.insert(windowClass->lpszClassName);
    return RegisterClassW(windowClass);
}

ATOM WINAPI WatchedRegisterClassEx(const WNDCLASSEXW* windowClass)
{
    g_Classes.insert(windowClass->lpszClassName);
    return RegisterClassExW(windowClass);
}

void Report(const std::string& what)
{
    BreakRule(what + " was left installed after unloading");
}

std::string Describe(HWND window)
{
    return "\"" + TextOf(window) + "\" (" + ClassOf(window) + ")";
}

bool PointsInto(HMODULE library, HWND window, int field)
{
    // Asks both ways, because for a window procedure of the other character set Windows may return
    // a special handle instead of the address.
    return IsInModule(library, reinterpret_cast<void*>(GetWindowLongPtrW(window, field))) ||
           IsInModule(library, reinterpret_cast<void*>(GetWindowLongPtrA(window, field)));
}

void ReportWindow(HMODULE library, HWND window)
{
    // The library's own window goes altogether, so its subclasses need no further look.
    if (PointsInto(library, window, GWLP_HINSTANCE)) {
        Report("the window " + Describe(window));
        DestroyWindow(window);
        return;
    }

    // Removed before the tests below, so that the list is gone whichever branch is taken.
    const bool hadSubclassList = RemovePropW(window, kSubclassProperty) != nullptr;
    if (Window::RemoveSubclass(window)) {
        Report("a subclass of " + Describe(window));
    } else if (hadSubclassList || PointsInto(library, window, GWLP_WNDPROC)) {
        Report("a subclass of " + Describe(window));
        // Puts back the procedure of the window's class, so that messages no longer go through the
        // replaced one.
        SetWindowLongPtrW(window, GWLP_WNDPROC,
                          static_cast<LONG_PTR>(GetClassLongPtrW(window, GCLP_WNDPROC)));
    }
}

} // namespace

// Only the library's slots change. The watching functions call Windows through this module's own
// imports and so do not reach themselves again.
LeakWatch::LeakWatch(HMODULE library)
    : library_{library},
      patches_{
          {library, "SetWindowsHookExW", WatchedSetHookW},
          {library, "SetWindowsHookExA", WatchedSetHookA},
          {library, "UnhookWindowsHookEx", WatchedUnhook},
          {library, "SetTimer", WatchedSetTimer},
          {library, "KillTimer", WatchedKillTimer},
          {library, "RegisterClassW", WatchedRegisterClass},
          {library, "RegisterClassExW", WatchedRegisterClassEx},
      }
{}

void LeakWatch::ReportLeftovers()
{
    // The exchange empties the record, so a later watch starts afresh. A hook that is already gone
    // fails to unhook and is not reported.
    for (const auto& [hook, type] : std::exchange(g_HookTypes, {})) {
        if (UnhookWindowsHookEx(hook))
            Report("a Windows hook of type " + std::to_string(type));
    }
    // A timer that died with its window cannot be killed again.
    for (const auto& [window, id] : std::exchange(g_Timers, {})) {
        if (KillTimer(window, id))
            Report("a Windows timer");
    }
    // Windows come before classes, because a class cannot be unregistered while a window of it
    // exists.
    for (HWND window : AllWindows())
        ReportWindow(library_, window);
    for (const std::wstring& name : std::exchange(g_Classes, {})) {
        if (UnregisterClassW(name.c_str(), library_))
            Report("the window class " + ToUtf8(name));
    }
}

int CountGdiObjects()
{
    // Wine's GetGuiResources always answers 0, but it knows a handle by its low word alone.
    constexpr UINT_PTR kHandleLimit = 0x10000;
    int count = 0;
    // Tries each possible low word except 0, the null handle; a value that is no GDI object has
    // type 0.
    for (UINT_PTR handle = 1; handle < kHandleLimit; ++handle) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0)
            ++count;
    }
    return count;
}

int CountThreads()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    // `Thread32First` fails unless the size is set beforehand.
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &thread); more;
         more = Thread32Next(snapshot, &thread)) {
        // A thread snapshot covers the whole system, whatever process id it was asked for.
        if (thread.th32OwnerProcessID == GetCurrentProcessId())
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

} // namespace standin
