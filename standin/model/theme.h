#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace standin {

/// A colour as Windows and the host store it.
constexpr std::uint32_t NativeColor(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

/// A value that a theme lets scripts adjust.
struct ThemeParameter {
    std::string name;
    std::string description;
    int value = 0;
    int defaultValue = 0;
    int minimum = 0;
    int maximum = 0;
};

/// The colour theme in use. A test changes the members to stand for another one.
struct Theme {
    explicit Theme(const std::filesystem::path& resourceFolder);

    /// The height of the font of item labels, which the host stores negated.
    [[nodiscard]] int FontHeight() const;

    /// The height of one line of an item's label, in pixels.
    [[nodiscard]] int LabelHeight() const;

    static constexpr int kUnitScale = 256;

    /// The theme file's path in UTF-8. The default theme is packed, so no such file exists.
    std::string file;
    int layoutScale = kUnitScale;
    std::map<std::string, std::uint32_t, std::less<>> colors;
    std::vector<ThemeParameter> parameters;

    /// The host's two theme structures, which the extension reads by offset.
    std::vector<std::int32_t> colorStruct;
    std::vector<std::int32_t> iconStruct;

    int loadCount = 0;
    int refreshCount = 0;
};

} // namespace standin
