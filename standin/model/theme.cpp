/*
 * Builds a default theme whose two structures are flat arrays of 32-bit fields, zero but for the
 * font height and four colours. The label height follows from that stored font height and the
 * layout scale.
 */
#include "model/theme.h"

#include "model/files.h"

#include <cmath>
#include <cstdlib>

namespace standin {
namespace {

constexpr std::size_t kFieldBytes = sizeof(std::int32_t);
constexpr std::size_t kColorStructBytes = 1216;
constexpr std::size_t kIconStructBytes = 19024;
constexpr std::size_t kFontHeightField = 15;

struct ColorField {
    std::size_t byteOffset;
    std::uint32_t color;
};

constexpr ColorField kWindowBackground{416, NativeColor(51, 51, 51)};
constexpr ColorField kWindowText{1108, NativeColor(220, 220, 220)};
constexpr ColorField kListBackground{1188, NativeColor(40, 40, 40)};
constexpr ColorField kListText{1192, NativeColor(200, 200, 200)};

} // namespace

Theme::Theme(const std::filesystem::path& resourceFolder)
    : file{Utf8FromPath(resourceFolder / "ColorThemes" / "Default_7.0.ReaperTheme")},
      colors{{"areasel_fill", NativeColor(60, 190, 230)},
             {"col_mi_label_float", NativeColor(210, 210, 210)}},
      colorStruct(kColorStructBytes / kFieldBytes),
      iconStruct(kIconStructBytes / kFieldBytes)
{
    colorStruct[kFontHeightField] = -11;
    for (const auto& [byteOffset, color] :
         {kWindowBackground, kWindowText, kListBackground, kListText})
        colorStruct[byteOffset / kFieldBytes] = static_cast<std::int32_t>(color);
}

int Theme::FontHeight() const
{
    return std::abs(colorStruct.at(kFontHeightField));
}

int Theme::LabelHeight() const
{
    // The division drops its remainder before the scaling: a font of 11 gives 121 / 8 = 15, which
    // a layoutScale of 384 turns into 22.5, rounded to 23.
    const int unscaled = FontHeight() * 11 / 8;
    return static_cast<int>(std::lround(static_cast<double>(unscaled) * layoutScale / kUnitScale));
}

} // namespace standin
