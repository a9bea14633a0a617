/*
 * Renders the theme's SVG images from a timer that runs once, and uses a stored scale to decide
 * when that is due. `CheckThemeScaleChange` compares the scales and calls `RefreshSvgTheme`, which
 * registers the timer; the tick then renders and reloads the theme.
 */
#include "theme/icon_refresh.h"

#include "base/text.h"
#include "base/until_unload.h"
#include "core/host/theme_metrics.h"
#include "core/settings.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/registration.h"
#include "theme/svg_icons.h"

#include <fmt/format.h>

#include <string>

namespace orvik {
namespace {

constexpr const char* kLastScaleKey = "lastscale";

void SvgRenderTimer();

UntilUnload<Registration> g_SvgRenderTimer;

void RenderThemeImages()
{
    // Without a folder the path would be relative, and so lead into the host's working folder.
    const std::string images = GetThemeImageFolder();
    if (images.empty())
        return;
    if (!RenderSvgFolder(images + "\\svg", GetThemeDpiScale()))
        return;
    const std::string theme{TextOrEmpty(reaper::GetLastColorThemeFile())};
    reaper::OpenColorThemeFile(theme.c_str());
}

void SvgRenderTimer()
{
    Guarded("the icon rendering", [] {
        // Unregistered before the work, so that the timer fires once even if the rendering fails,
        // and a request made meanwhile can register it anew.
        g_SvgRenderTimer.Reset();
        RenderThemeImages();
    });
}

} // namespace

void RefreshSvgTheme()
{
    // A refused registration is dropped, or the filled holder would block every later request.
    if (!g_SvgRenderTimer && !g_SvgRenderTimer.Emplace("timer", SvgRenderTimer).IsAccepted())
        g_SvgRenderTimer.Reset();
}

void CheckThemeScaleChange()
{
    // As a stream writes a double by default: "1", "1.5", "1.25".
    const std::string scale = fmt::format("{:.6g}", GetThemeDpiScale());
    // With no stored scale the rendering is asked for, whatever the scale is.
    if (reaper::HasExtState(kSettingsSection, kLastScaleKey) &&
        TextOrEmpty(reaper::GetExtState(kSettingsSection, kLastScaleKey)) == scale)
        return;
    RefreshSvgTheme();
    reaper::SetExtState(kSettingsSection, kLastScaleKey, scale.c_str(), /*persist=*/true);
}

} // namespace orvik
