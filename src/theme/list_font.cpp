/*
 * Replaces the fonts of lists and trees with ones derived from the font each control already has.
 * `ApplyListFont` describes the current font, changes face and weight, and sends the control a
 * handle from the shared `FontCache`. The cache also serves as the mark of a finished control, so
 * a font set by `MakeControlFontBold` makes a later `ApplyListFont` leave that control alone.
 */
#include "theme/list_font.h"

#include "base/until_unload.h"
#include "core/host/embedded_font.h"
#include "platform/reaper/boundary.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_search.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

namespace orvik {
namespace {

constexpr int kHeavierInLists = 2;

/// Each font that was made, by its description.
class FontCache : Pinned {
public:
    HFONT Get(const LOGFONTW& description)
    {
        const auto found = std::ranges::find_if(m_fonts, [&](const Entry& entry) {
            // A comparison of raw bytes, which is why callers must zero what follows the face
            // name's end.
            return std::memcmp(&entry.description, &description, sizeof description) == 0;
        });
        if (found != m_fonts.end())
            return found->font.get();
        UniqueHandle<HFONT> font{CreateFontIndirectW(&description)};
        // A failure is not cached, so the next request tries again.
        if (!font)
            return nullptr;
        return m_fonts.emplace_back(description, std::move(font)).font.get();
    }

    bool Holds(HFONT font) const
    {
        return std::ranges::any_of(m_fonts,
                                   [&](const Entry& entry) { return entry.font.get() == font; });
    }

private:
    struct Entry {
        LOGFONTW description;
        UniqueHandle<HFONT> font;
    };

    // Entries are never removed: `WM_SETFONT` does not hand over ownership, and controls go on
    // using these handles.
    std::vector<Entry> m_fonts;
};

UntilUnload<FontCache> g_ListFonts;

/// With the bytes after the face name's end zeroed, so that equal descriptions compare equal.
LOGFONTW DescribeFont(HFONT font)
{
    LOGFONTW read{};
    LOGFONTW description{};
    if (GetObjectW(font, sizeof read, &read) == sizeof read) {
        description = read;
        std::wmemset(description.lfFaceName, L'\0', LF_FACESIZE);
        // Copies at most 31 characters, so the zeroed last one always ends the name.
        std::wcsncpy(description.lfFaceName, read.lfFaceName, LF_FACESIZE - 1);
    } else {
        description.lfHeight = 14;
        std::wcscpy(description.lfFaceName, L"Arial");
    }
    return description;
}

bool HasText(HWND window)
{
    return GetWindowTextLengthW(window) > 0;
}

BOOL CALLBACK ApplyUiFontToChildProc(HWND child, LPARAM) noexcept
{
    // Exceptions must not pass through the Windows code that calls this. TRUE keeps the
    // enumeration going.
    Guarded("the list font", [&] { ApplyListFont(child); });
    return TRUE;
}

} // namespace

bool IsListLikeControl(HWND window)
{
    return HasClassName(window, L"SysListView32") || HasClassName(window, L"SysTreeView32") ||
           HasClassName(window, L"ListBox");
}

int StepFontWeight(int weight, int steps)
{
    constexpr int kClasses = 10;
    constexpr int kStep = 100;
    // Rounds up to a full hundred before stepping: 400 with 2 steps gives 600, 450 gives 500 and
    // then 700, and 800 stops at 900.
    const int index = std::clamp((weight + kStep - 1) / kStep, 0, kClasses - 1);
    return std::min(index + steps, kClasses - 1) * kStep;
}

void ApplyListFont(HWND control)
{
    if (!IsListLikeControl(control))
        return;
    HFONT current = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    FontCache& fonts = g_ListFonts.GetOrCreate();
    // Without this, each further visit would make the font heavier again, from 400 to 600 and then
    // to 800.
    if (fonts.Holds(current))
        return;
    // No font set means that the control draws with the system font; the stock font only serves as
    // the starting description.
    if (!current)
        current = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    LOGFONTW description = DescribeFont(current);
    if (HasText(control)) {
        // The face must be registered before the font is created, or GDI would pick a substitute.
        RegisterEmbeddedFont();
        const std::wstring face = ToWide(kEmbeddedFontFace);
        std::wmemset(description.lfFaceName, L'\0', LF_FACESIZE);
        std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        description.lfOutPrecision = OUT_TT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = CLEARTYPE_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        const bool isListOrTree =
            HasClassName(control, L"SysListView32") || HasClassName(control, L"SysTreeView32");
        // A list box takes no step, only the rounding to a full hundred.
        description.lfWeight =
            StepFontWeight(description.lfWeight, isListOrTree ? kHeavierInLists : 0);
    }
    if (const HFONT font = fonts.Get(description))
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void ApplyListFontToWindowTree(HWND window)
{
    if (!IsWindow(window))
        return;
    // The enumeration covers children at every depth but not the window itself.
    ApplyListFont(window);
    EnumChildWindows(window, ApplyUiFontToChildProc, 0);
}

void MakeControlFontBold(HWND control)
{
    const HFONT current = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    // Unlike in `ApplyListFont`, no stock font stands in here: a control without a font is left as
    // it is.
    if (!current)
        return;
    LOGFONTW description = DescribeFont(current);
    description.lfWeight = FW_BOLD;
    if (const HFONT font = g_ListFonts.GetOrCreate().Get(description))
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

} // namespace orvik
