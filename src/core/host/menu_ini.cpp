#include "core/host/menu_ini.h"

#include "base/file_watch.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "core/localization.h"
#include "platform/reaper/functions.h"

#include <fmt/format.h>

#include <map>
#include <utility>

namespace orvik {
namespace {

constexpr const char* kMainToolbarName = "Main toolbar";
constexpr std::string_view kSeparatorItem = "-1";

constexpr int kSeparatorWidth = 15;
constexpr int kButtonWidth = 30;
constexpr int kWideButtonWidth = 60;

int SumItemWidths(const IniFile& ini, std::string_view section)
{
    const auto read = [&](std::string_view prefix, int index) {
        return ini.Get(section, fmt::format("{}_{}", prefix, index)).value_or("");
    };
    int width = 0;
    for (int index = 0;; ++index) {
        const std::string_view item = read("item", index);
        if (item.empty())
            return width;
        if (item == kSeparatorItem)
            width += kSeparatorWidth;
        else
            width += Contains(read("icon", index), "text_wide") ? kWideButtonWidth : kButtonWidth;
    }
}

std::string GetDefaultTitle(ToolbarKind kind, int number)
{
    const auto localize = [](const std::string& english, const char* context = "MENU_349") {
        return std::string{TextOrEmpty(LocalizeText(english.c_str(), context))};
    };
    switch (kind) {
    case ToolbarKind::FloatingMidi: return localize(fmt::format("MIDI {}", number));
    case ToolbarKind::Floating: return localize(fmt::format("Toolbar {}", number));
    case ToolbarKind::Main: return localize(kMainToolbarName);
    case ToolbarKind::PianoRoll: return localize(kPianoRollToolbarName, "midi_MENU_112");
    }
    return {};
}

class ToolbarCache {
public:
    const ToolbarDescription& Describe(ToolbarKind kind, int number)
    {
        if (m_watch.MayHaveChanged())
            Reload();
        const auto [entry, isNew] = m_toolbars.try_emplace({kind, number});
        if (isNew)
            entry->second = Read(kind, number);
        return entry->second;
    }

private:
    /// Keeps the entries in place, since a caller may hold one while it asks for another.
    void Reload()
    {
        IniFile ini = IniFile::Load(GetMenuIniPath());
        if (ini.Text() == m_ini.Text())
            return;
        m_ini = std::move(ini);
        for (auto& [key, toolbar] : m_toolbars)
            toolbar = Read(key.first, key.second);
    }

    ToolbarDescription Read(ToolbarKind kind, int number) const
    {
        const std::string section = GetToolbarSection(kind, number);
        if (section.empty())
            return {};
        return {.width = SumItemWidths(m_ini, section),
                .customTitle = std::string{m_ini.Get(section, "title").value_or("")},
                .defaultTitle = GetDefaultTitle(kind, number)};
    }

    FileWatch m_watch{GetMenuIniPath()};
    IniFile m_ini;
    std::map<std::pair<ToolbarKind, int>, ToolbarDescription> m_toolbars;
};

} // namespace

const std::string& GetMenuIniPath()
{
    static const std::string path =
        fmt::format("{}/reaper-menu.ini", TextOrEmpty(reaper::GetResourcePath()));
    return path;
}

std::string GetToolbarSection(ToolbarKind kind, int number)
{
    switch (kind) {
    case ToolbarKind::FloatingMidi: return fmt::format("Floating MIDI toolbar {}", number);
    case ToolbarKind::Floating: return fmt::format("Floating toolbar {}", number);
    case ToolbarKind::Main: return kMainToolbarName;
    case ToolbarKind::PianoRoll: return kPianoRollToolbarName;
    }
    return {};
}

const ToolbarDescription& DescribeToolbar(ToolbarKind kind, int number)
{
    static ToolbarCache cache;
    return cache.Describe(kind, number);
}

} // namespace orvik
