/*
 * Checks how a folder of SVG files becomes PNG images: their sizes and scales, the border of
 * marked images, and what is reported when a file fails. The folder tests write SVG text into
 * `svg`, render it into the folder above, and read back the PNG headers and the host's console.
 * The marker tests render a document in memory instead and look at single pixels.
 */
#include "theme/svg_icons.h"

#include "base/files.h"
#include "base/paths.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvik {
namespace {

using standin::HostTest;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

// A pixel holds alpha, blue, green and red from the high byte down, so the SVG colour `#0000ff`
// reads as 0xffff0000.
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kMagenta = 0xffff00ff;

std::string Svg(int width, int height, std::string_view body)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                       width, height, body);
}

std::string FilledSvg(int width, int height)
{
    return Svg(width, height,
               fmt::format(R"(<rect width="{}" height="{}" fill="#0000ff"/>)", width, height));
}

/// A blue image whose left column is marked by a rectangle, and whose right three columns by a
/// group that sets its own opacity inside.
std::string MarkedSvg()
{
    return Svg(30, 20, R"(<rect width="30" height="20" fill="#0000ff"/>
        <rect id="pinkfloyd" width="1" height="20" fill="#ff00ff"/>
        <g id="pinkfloyd"><rect x="27" width="3" height="20" fill="#00ff00" opacity="1"/></g>)");
}

struct PngSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PngSize&, const PngSize&) = default;
};

/// From the header chunk, which every PNG file begins with.
std::optional<PngSize> ReadPngSize(const fs::path& file)
{
    const std::optional<std::string> bytes = ReadWholeFile(PathToUtf8(file));
    // 24 bytes hold the signature of 8, the length and type of the first chunk, 8 more, and the
    // width and height of 4 each.
    if (!bytes || bytes->size() < 24 || !bytes->starts_with("\x89PNG"))
        return std::nullopt;
    // PNG numbers are big-endian. Without the unsigned cast a byte from 128 up, such as the one in
    // a width of 180, would be extended as negative and spoil the bytes before it.
    const auto read = [&](int at) {
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>((*bytes)[at + i]);
        return value;
    };
    return PngSize{read(16), read(20)};
}

class SvgIcons : public HostTest {
protected:
    SvgIcons() { fs::create_directories(svg); }

    void WriteSvg(std::string_view name, std::string_view text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(WriteWholeFile(PathToUtf8(svg / fs::u8path(name)), text));
    }

    bool Render(double scale) { return RenderSvgFolder(PathToUtf8(svg), scale); }

    // The empty file is there so that its folder exists. The accent takes a path beyond ASCII
    // through the rendering. `images` has to be declared before `svg`, which is initialised from
    // it.
    fs::path images = WriteResourceFile("ColorThemes/Thème/images/keep", "").parent_path();
    fs::path svg = images / "svg";
};

TEST_F(SvgIcons, ScalesStripsByWholeFrames)
{
    struct Case {
        int width, height;
        double scale;
        bool strip;
        IconSize expected;
    };
    // A strip comes out at three times a rounded frame: 90 pixels at 1.25 make frames of 37.5,
    // rounded to 38, and so 114, where a plain image would round 112.5 to 113.
    const Case cases[] = {
        {30, 20, 1.5, true, {45, 30}},   {30, 20, 1.0, true, {30, 20}},
        {31, 20, 1.5, true, {45, 30}},   {31, 20, 1.5, false, {47, 30}},
        {90, 30, 1.25, true, {114, 38}}, {10, 10, 0.0, false, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleIconSize(c.width, c.height, c.scale, c.strip), c.expected)
            << c.width << " x " << c.height << " at " << c.scale;
    }
}

TEST_F(SvgIcons, WritesToolbarImagesAtThreeScalesWhateverTheThemeScale)
{
    WriteSvg("main_toolbar.svg", FilledSvg(90, 30));

    EXPECT_TRUE(Render(1.25));

    // The 1.25 shows in none of the sizes: the scales are 1, 1.5 and 2, and the two larger images
    // go into folders named after their percentage.
    EXPECT_EQ(ReadPngSize(images / "main_toolbar.png"), (PngSize{90, 30}));
    EXPECT_EQ(ReadPngSize(images / "150" / "main_toolbar.png"), (PngSize{135, 45}));
    EXPECT_EQ(ReadPngSize(images / "200" / "main_toolbar.png"), (PngSize{180, 60}));
    EXPECT_EQ(host.console, "");
}

TEST_F(SvgIcons, WritesOtherImagesOnceAtTheThemeScale)
{
    WriteSvg("button.svg", FilledSvg(30, 20));
    WriteSvg("icon.SVG", FilledSvg(30, 20));

    EXPECT_TRUE(Render(1.5));

    EXPECT_EQ(ReadPngSize(images / "button.png"), (PngSize{45, 30}));
    // The extension counts only in lower case, so `icon.SVG` is passed over.
    EXPECT_FALSE(fs::exists(images / "icon.png"));
    EXPECT_FALSE(fs::exists(images / "150"));
}

TEST_F(SvgIcons, KeepsTheUnscaledBorderOfAMarkedImage)
{
    std::optional<SvgDocument> document = SvgDocument::LoadFromText(MarkedSvg());
    ASSERT_TRUE(document);

    const PixelImage image = RenderSvgWithMarkerBorder(*document, 2.0, /*strip=*/true);

    // Twice 30 x 20 would be 60 x 40, but the border pixel on either side is not doubled, which
    // takes 2 off each dimension.
    ASSERT_EQ(image.width, 58);
    ASSERT_EQ(image.height, 38);
    for (const int y : {1, 18, 36}) {
        EXPECT_EQ(image.At(0, y), kMagenta) << y;
        EXPECT_EQ(image.At(57, y), kGreen) << y;
    }
    // Inside, the markers are hidden, the group's child too.
    EXPECT_EQ(image.At(1, 10), kBlue);
    // The group's three columns begin at 27 and would cover this pixel when doubled, so blue here
    // means that they are hidden.
    EXPECT_EQ(image.At(55, 10), kBlue);
    EXPECT_EQ(image.At(28, 0), kBlue);
}

TEST_F(SvgIcons, MarkedImageTooSmallToHaveAnInsideFails)
{
    std::optional<SvgDocument> document = SvgDocument::LoadFromText(MarkedSvg());
    ASSERT_TRUE(document);

    // At 0.05 the image shrinks to about 2 x 1 pixels, which leaves no room between the borders.
    // An empty image is how the failure is told.
    EXPECT_TRUE(RenderSvgWithMarkerBorder(*document, 0.05, /*strip=*/false).IsEmpty());
}

TEST_F(SvgIcons, ReportsBrokenAndEnormousFilesAndGoesOn)
{
    WriteSvg("broken.svg", "<svg width='10' height=");
    WriteSvg("huge.svg", FilledSvg(9000, 10));
    WriteSvg("huge_toolbar.svg", FilledSvg(6000, 10));
    WriteSvg("empty.svg", Svg(0, 0, ""));
    WriteSvg("fine.svg", FilledSvg(12, 12));

    // Files that fail do not change the result, which stays true; they show only on the console.
    EXPECT_TRUE(Render(1.0));

    EXPECT_THAT(host.console, HasSubstr("Failed to render SVG to bitmap: huge.svg\n"));
    EXPECT_THAT(host.console, HasSubstr("Failed to render SVG to bitmap: empty.svg\n"));
    // Only its larger sizes are too large.
    EXPECT_THAT(host.console, HasSubstr("Failed to render SVG to bitmap: huge_toolbar.svg\n"));
    // 6000 pixels pass at scale 1, but 1.5 makes them 9000, the width that is refused in
    // `huge.svg`.
    EXPECT_EQ(ReadPngSize(images / "huge_toolbar.png"), (PngSize{6000, 10}));
    // Text that does not parse is passed over in silence, with neither a message nor an image.
    EXPECT_THAT(host.console, Not(HasSubstr("broken")));
    EXPECT_FALSE(fs::exists(images / "broken.png"));
    EXPECT_FALSE(fs::exists(images / "huge.png"));
    EXPECT_EQ(ReadPngSize(images / "fine.png"), (PngSize{12, 12}));
}

TEST_F(SvgIcons, ReportsAFileThatCannotBeWritten)
{
    WriteSvg("locked.svg", FilledSvg(12, 12));
    // A folder that already has the PNG's name makes the write fail.
    fs::create_directories(images / "locked.png");

    EXPECT_TRUE(Render(1.0));

    EXPECT_THAT(host.console, HasSubstr("Failed to render SVG to bitmap: locked.svg\n"));
}

TEST_F(SvgIcons, RefusesAFolderThatIsNotThere)
{
    EXPECT_FALSE(RenderSvgFolder(PathToUtf8(images / "nothing"), 1.0));
    EXPECT_FALSE(RenderSvgFolder("", 1.0));
}

} // namespace
} // namespace orvik
