#include "script/script_api.h"

#include "arrange/razor_commands.h"
#include "arrange/script_tooltips.h"
#include "base/unicode.h"
#include "platform/win32/input.h"
#include "project/envelopes/ghost_envelopes.h"
#include "project/tracks/fx_chain.h"

#include <map>
#include <string>

namespace orvik {
namespace {

/// Grows only: a script may still hold any handle that it was given.
std::map<std::string, HCURSOR, std::less<>> g_CursorFileCache;

constexpr std::string_view kLoadCursorHelp =
    "Loads a cursor by number.\n\ncursorNumber: Same as used for gfx.setcursor, and includes some "
    "of Windows' predefined cursors (with numbers > 32000; refer to documentation for the Win32 "
    "C++ function LoadCursor), and REAPER's own cursors (with numbers < 2000).\n\nIf successful, "
    "returns a handle to the cursor, which can be used in Orvik_Mouse_SetCursor.";

constexpr std::string_view kMoveDeleteFxHelp =
    "Deprecated, see TakeFX_/TrackFX_ CopyToTrack/Take, TrackFX/TakeFX _Delete (v5.95pre2+). Move "
    "or removes a track FX. Returns true if tr has been updated.\nfxId: fx index in chain or -1 for "
    "the selected fx. what: 0 to remove, -1 to move fx up in chain, 1 to move fx down in chain.";

constexpr std::string_view kLoadCursorFromFileHelp =
    "Loads a cursor from a .cur file.\n\nforceNewLoad is an optional boolean parameter:\n * If "
    "omitted or false, and if the .cur file has already been loaded previously during the REAPER "
    "session, the file will not be re-loaded, and the previous handle will be returned, thereby "
    "(slightly) improving speed and (slighty) lowering memory usage.\n * If true, the file will be "
    "re-loaded and a new handle will be returned.\n\nIf successful, returns a handle to the cursor, "
    "which can be used in Orvik_Mouse_SetCursor.";

constexpr std::string_view kGetFocusHelp =
    "Retrieves a HWND to the window that has the keyboard focus, if the window is attached to the "
    "calling thread's message queue.";

constexpr std::string_view kGetParentHelp =
    "Retrieves a HWND to the specified window's parent or owner.\nReturns NULL if the window is "
    "unowned or if the function otherwise fails.";

constexpr std::string_view kSetCursorHelp =
    "Sets the mouse cursor.  (Only lasts while script is running, and for a single \"defer\" "
    "cycle.)";

const ScriptApiTableEntry kScriptApiTable[] = {
    {"Orvik_Mouse_LoadCursor",
     ScriptFormsOf<Orvik_Mouse_LoadCursor>(),
     {"void*", "int", "cursorNumber", kLoadCursorHelp}},
    {"Orvik_MoveDeleteFX",
     ScriptFormsOf<Orvik_MoveDeleteFX>(),
     {"bool", "MediaTrack*,int,int", "tr,fxId,what", kMoveDeleteFxHelp}},
    {"Orvik_Mouse_LoadCursorFromFile",
     ScriptFormsOf<Orvik_Mouse_LoadCursorFromFile>(),
     {"void*", "const char*,bool*", "pathAndFileName,forceNewLoadOptional",
      kLoadCursorFromFileHelp}},
    {"Orvik_ShowTooltips",
     ScriptFormsOf<Orvik_ShowTooltips>(),
     {"bool", "double,double,int,int,const char*", "start_time,end_time,y_start,y_end,text",
      "Add some tooltip"}},
    {"Orvik_Window_GetFocus",
     ScriptFormsOf<Orvik_Window_GetFocus>(),
     {"void*", "", "", kGetFocusHelp}},
    {"Orvik_Window_GetParent",
     ScriptFormsOf<Orvik_Window_GetParent>(),
     {"void*", "void*", "windowHWND", kGetParentHelp}},
    {"Orvik_Mouse_SetCursor",
     ScriptFormsOf<Orvik_Mouse_SetCursor>(),
     {"void", "void*", "cursorHandle", kSetCursorHelp}},
    {"Orvik_Window_GetForeground",
     ScriptFormsOf<Orvik_Window_GetForeground>(),
     {"void*", "", "", "Get Foreground Win"}},
};

void ExportRecords()
{
    constexpr ScriptSignature kCommand{"void", "", "", "do nothing, return null"};
    ExportScriptFunction(
        MakeScriptApiRecord(kCommand, kScriptWrapper<ExtendRazorEditsToAllTracksIfAny>),
        "Orvik_RazorEditToAllTracks");
    ExportScriptFunction(MakeScriptApiRecord(kCommand, kScriptWrapper<Orvik_DeleteGhostEnv>),
                         "Orvik_DeleteGhostEnv");
}

} // namespace

HCURSOR Orvik_Mouse_LoadCursor(int cursorNumber)
{
    return LoadCursorById(cursorNumber);
}

HCURSOR Orvik_Mouse_LoadCursorFromFile(const char* pathAndFileName, bool* forceNewLoadOptional)
{
    if (!pathAndFileName)
        return nullptr;
    const std::string_view path = pathAndFileName;
    const bool forceNewLoad = forceNewLoadOptional && *forceNewLoadOptional;
    if (const auto cached = g_CursorFileCache.find(path);
        !forceNewLoad && cached != g_CursorFileCache.end())
        return cached->second;

    const std::optional<std::u16string> wide = DecodeUtf8(path);
    if (!wide)
        return nullptr;
    const std::wstring widePath{wide->begin(), wide->end()};
    HCURSOR cursor = LoadCursorFromFileW(widePath.c_str());
    if (cursor)
        g_CursorFileCache.insert_or_assign(std::string{path}, cursor);
    return cursor;
}

void Orvik_Mouse_SetCursor(HCURSOR cursorHandle)
{
    SetCursor(cursorHandle);
}

HWND Orvik_Window_GetFocus()
{
    return GetFocus();
}

HWND Orvik_Window_GetParent(HWND windowHWND)
{
    return GetParent(windowHWND);
}

HWND Orvik_Window_GetForeground()
{
    return GetForegroundWindow();
}

std::span<const ScriptApiTableEntry> ScriptApiTable()
{
    return kScriptApiTable;
}

void RegisterScriptFunctions()
{
    ExportRecords();
    RegisterScriptApiTable(kScriptApiTable);
}

} // namespace orvik
