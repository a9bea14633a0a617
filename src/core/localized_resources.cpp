/*
 * Opens dialogs and loads menus from a module's resources, and has the host translate them where
 * it offers the functions for it. Without those, the resources appear as they were written.
 */
#include "core/localized_resources.h"

#include "platform/reaper/functions.h"

#include <iterator>

namespace orvik {
namespace {

constexpr const char* kContextPrefix = "Orvik_";

} // namespace

INT_PTR LocalizedDialog(HINSTANCE module, const char* templateName, HWND parent, DLGPROC procedure,
                        LPARAM parameter, DialogMode mode)
{
    // The host's procedure translates the dialog as it opens, and finds ours through `scratch`.
    void* scratch[4]{};
    if (reaper::localizePrepareDialog) {
        if (void* translating = reaper::localizePrepareDialog(
                kContextPrefix, module, templateName, reinterpret_cast<void*>(procedure), parameter,
                scratch, std::size(scratch))) {
            // Procedure and parameter change together, since the host's procedure expects
            // `scratch` as its parameter. If the host gives null, both stay ours.
            procedure = reinterpret_cast<DLGPROC>(translating);
            parameter = reinterpret_cast<LPARAM>(scratch);
        }
    }

    // A modeless dialog returns its window handle at once, a modal one the result it was ended
    // with. `scratch` lives long enough for either to open, as both initialise the dialog before
    // they return.
    switch (mode) {
    case DialogMode::Modeless:
        return reinterpret_cast<INT_PTR>(
            CreateDialogParamA(module, templateName, parent, procedure, parameter));
    case DialogMode::Modal:
        return DialogBoxParamA(module, templateName, parent, procedure, parameter);
    }
    return 0;
}

UniqueHandle<HMENU> LocalizedLoadMenu(HINSTANCE module, const char* name)
{
    UniqueHandle<HMENU> menu{LoadMenuA(module, name)};
    // A menu that failed to load is not translated, and the caller gets the empty handle.
    if (menu && reaper::localizeMenu)
        reaper::localizeMenu(kContextPrefix, menu.get(), name);
    return menu;
}

} // namespace orvik
