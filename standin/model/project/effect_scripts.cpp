/*
 * Reads effect scripts line by line into plug-in types, either one script named by its path or the
 * whole folder on a rescan. Both ways end in ReadScript, which takes the name from a description
 * line and the parameters from slider lines. A rescan edits the shared list of InstalledEffects in
 * place, while a single read leaves that list alone.
 */
#include "model/files.h"
#include "model/project/effect_catalog.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace standin {
namespace {

// std::from_chars does not skip spaces and leaves `value` untouched when it fails, so text without
// a number gives the fallback. Text after the number is ignored.
double NumberIn(std::string_view text, double fallback)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    double value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// "slider2:100<0,200,1>Width (%)", or with a variable: "slider1:gain=0<-60,60,0.1>Gain".
std::optional<std::pair<int, EffectParameter>> ReadSlider(std::string_view line)
{
    constexpr std::string_view kSlider = "slider";
    if (!line.starts_with(kSlider))
        return std::nullopt;
    line.remove_prefix(kSlider.size());
    int number = 0;
    const auto [afterNumber, error] =
        std::from_chars(line.data(), line.data() + line.size(), number);
    // Script code can start with the same word, as in "slider1 = 3;", and only a colon straight
    // after the number makes a declaration.
    if (error != std::errc{} || afterNumber == line.data() + line.size() || *afterNumber != ':')
        return std::nullopt;
    std::string_view rest = line.substr(static_cast<std::size_t>(afterNumber - line.data()) + 1);
    const std::size_t open = rest.find('<');
    const std::size_t close = rest.find('>');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;

    std::string_view value = rest.substr(0, open);
    if (const std::size_t equals = value.find('='); equals != std::string_view::npos)
        value.remove_prefix(equals + 1);
    std::string_view limits = rest.substr(open + 1, close - open - 1);
    // A list of choices, as in "0,2,1{Low,Mid,High}", is cut off first so that its commas cannot
    // pass for the one between the limits.
    limits = limits.substr(0, limits.find('{'));
    const std::size_t comma = limits.find(',');
    const double minimum = NumberIn(limits.substr(0, comma), 0);
    const double maximum =
        comma == std::string_view::npos ? 1 : NumberIn(limits.substr(comma + 1), 1);

    std::string name{rest.substr(close + 1)};
    if (name.starts_with('-'))
        name.erase(0, 1);
    while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    return std::pair{
        number,
        EffectParameter{name, NumberIn(value, 0), {minimum, maximum, (minimum + maximum) / 2}}};
}

std::optional<EffectType> ReadScript(const std::filesystem::path& file,
                                     const std::filesystem::path& folder)
{
    std::ifstream stream{file, std::ios::binary};
    std::string name;
    // Ordered by slider number, with the first of any duplicates kept. A parameter's index is its
    // rank, not its number: sliders 1, 3 and 10 become 0, 1 and 2.
    std::map<int, EffectParameter> sliders;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("desc:") && name.empty()) {
            name = line.substr(5);
            while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
                name.pop_back();
        } else if (auto slider = ReadSlider(line)) {
            sliders.insert(std::move(*slider));
        }
    }
    // A file that has no description, or could not be opened, yields no plug-in.
    if (name.empty())
        return std::nullopt;
    EffectType type{"JS: " + name, std::filesystem::relative(file, folder).generic_string(), {}};
    type.isScanned = true;
    for (auto& [number, parameter] : sliders)
        type.parameters.push_back(std::move(parameter));
    return type;
}

} // namespace

std::optional<EffectType> ReadEffectScriptByPath(const std::filesystem::path& resourceFolder,
                                                 std::string_view name)
{
    constexpr std::string_view kScriptKind = "JS:";
    if (!name.starts_with(kScriptKind))
        return std::nullopt;
    const std::filesystem::path relative =
        PathFromUtf8(name.substr(kScriptKind.size())).lexically_normal();
    // Normalising moves any step above the folder to the front, so the first element shows it:
    // "Midi/../../x" becomes "../x".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    const std::filesystem::path folder = resourceFolder / "Effects";
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / relative, error))
        return std::nullopt;
    return ReadScript(folder / relative, folder);
}

void RescanEffectScripts(const std::filesystem::path& resourceFolder)
{
    std::vector<EffectType>& installed = InstalledEffects();
    // Done before the folder is looked for, so a missing folder leaves no scanned plug-ins behind.
    std::erase_if(installed, [](const EffectType& type) { return type.isScanned; });

    const std::filesystem::path folder = resourceFolder / "Effects";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder, error}) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting keeps the list, and which of two like-named scripts
    // is found first, the same between scans.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        if (std::optional<EffectType> type = ReadScript(file, folder))
            installed.push_back(std::move(*type));
    }
}

} // namespace standin
