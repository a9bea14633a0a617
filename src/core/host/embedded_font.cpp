#include "core/host/embedded_font.h"

#include "base/numbers.h"
#include "base/scope.h"
#include "base/until_unload.h"
#include "core/host/theme_metrics.h"
#include "core/plugin_record.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace orvik {
namespace {

constexpr int kDisplayFontHeight = 14;

class FontRegistration : Pinned {
public:
    FontRegistration()
    {
        const HRSRC resource =
            FindResourceW(g_ModuleInstance, MAKEINTRESOURCEW(ORVIK_FONT_RESOURCE), RT_FONT);
        if (!resource)
            return;
        DWORD faces = 0;
        if (void* data = LockResource(LoadResource(g_ModuleInstance, resource))) {
            const DWORD bytes = SizeofResource(g_ModuleInstance, resource);
            m_handle = AddFontMemResourceEx(data, bytes, nullptr, &faces);
        }
    }

    ~FontRegistration()
    {
        if (m_handle)
            RemoveFontMemResourceEx(m_handle);
    }

    bool IsAccepted() const { return m_handle != nullptr; }

private:
    HANDLE m_handle = nullptr;
};

UntilUnload<FontRegistration> g_FontRegistration;

} // namespace

bool RegisterEmbeddedFont()
{
    return g_FontRegistration.GetOrCreate().IsAccepted();
}

UniqueHandle<HFONT> CreateDisplayFont()
{
    RegisterEmbeddedFont();
    const int height = RoundToInt(GetThemeDpiScale() * kDisplayFontHeight);
    return UniqueHandle<HFONT>{CreateFontW(
        height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, ToWide(kEmbeddedFontFace).c_str())};
}

} // namespace orvik
