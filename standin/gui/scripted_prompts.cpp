/*
 * Answers a module's message boxes and menus from the current host's scripted choices, by patching
 * the module's imports. The replacements keep what callers can notice of the real calls: the
 * disabled owner, the return values and the posted command.
 */
#include "gui/scripted_prompts.h"

#include "gui/menus.h"
#include "gui/wide.h"
#include "model/host.h"

#include <commctrl.h>

namespace standin {
namespace {

int WINAPI AnswerBox(HWND owner, const wchar_t* text, const wchar_t* title, UINT type)
{
    // A box disables its owner, which the extension's timer can tell.
    HWND root = GetAncestor(owner, GA_ROOT);
    // EnableWindow returns nonzero if the window was disabled before. An owner that was already
    // disabled stays so afterwards.
    const bool wasEnabled = root && !EnableWindow(root, FALSE);
    const Button answer = Host::Current().boxes.Show(
        ToUtf8(title ? title : L""), ToUtf8(text ? text : L""), static_cast<int>(type));
    if (wasEnabled)
        EnableWindow(root, TRUE);
    return static_cast<int>(answer);
}

BOOL WINAPI AnswerMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, TPMPARAMS* /*placement*/)
{
    // Fails before the menu is shown to the script, so a bad handle uses up no answer.
    if (!IsMenu(menu) || !IsWindow(owner))
        return FALSE;
    const std::optional<int> choice = Host::Current().Get<PopupMenus>().Show(menu, {x, y});
    // With this flag the result is the chosen command itself, 0 for none, and no message is sent.
    if (flags & TPM_RETURNCMD)
        return choice.value_or(0);
    if (choice)
        PostMessageW(owner, WM_COMMAND, *choice, 0);
    return TRUE;
}

BOOL WINAPI AnswerMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner,
                       const RECT* /*ignored*/)
{
    return AnswerMenuEx(menu, flags, x, y, owner, nullptr);
}

} // namespace

ScriptedPrompts::ScriptedPrompts(HMODULE module)
    : patches_{
          {module, "MessageBoxW", AnswerBox},
          {module, "TrackPopupMenu", AnswerMenu},
          {module, "TrackPopupMenuEx", AnswerMenuEx},
      }
{}

HMODULE CommonControlsModule()
{
    // The version that the manifest asks for, whose function the program's import points to.
    HMODULE module = nullptr;
    // Finds the module that contains this address. Its reference count is left alone, so the
    // caller must not free the handle.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&InitCommonControls), &module);
    return module;
}

} // namespace standin
