/*
 * Renders every ".svg" file of a folder to a PNG in the folder above it. `RenderSvgFolder` lists
 * the files and `RenderFile` sorts them by name: toolbar images are drawn at three fixed scales
 * into separate folders, all others once at the caller's scale. Images with a marker element take
 * a further path that redraws their one-pixel border unscaled in thickness. A file that fails is
 * reported and the rest go on.
 */
#include "theme/svg_icons.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/trace.h"
#include "core/console.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace orvik {
namespace {

namespace fs = std::filesystem;

constexpr double kToolbarScales[] = {1.0, 1.5, 2.0};

int ScaledLength(int length, double scale)
{
    return static_cast<int>(std::ceil(length * scale));
}

int ScaledWidth(int width, double scale, bool strip)
{
    // A strip is three equal pictures side by side, so one third is rounded and then tripled to
    // keep the pictures equally wide. At 1.25 a width of 90 gives 38 * 3 = 114, where rounding the
    // whole would give 113.
    return strip ? ScaledLength(width / 3, scale) * 3 : ScaledLength(width, scale);
}

/// The host looks for larger toolbar images in folders named for their scale.
fs::path ToolbarFolder(const fs::path& images, double scale)
{
    // Every scale but 1.0 and 1.5 lands in "200", so a new entry in `kToolbarScales` needs a
    // folder name here.
    return scale == 1.0 ? images : images / (scale == 1.5 ? "150" : "200");
}

void ReportFailedRender(const std::string& fileName)
{
    Trace(stderr, "Failed to render SVG to bitmap: {}", fileName);
    PrintToConsole("Failed to render SVG to bitmap: " + fileName + "\n");
}

void Write(const PixelImage& image, const fs::path& output, const std::string& fileName)
{
    const std::string path = PathToUtf8(output);
    if (!WritePng(image, path)) {
        ReportFailedRender(fileName);
        return;
    }
    Trace(stdout, "Generated PNG file: {}", path);
}

void RenderToolbarImage(const SvgDocument& document, const fs::path& images, const fs::path& name,
                        const std::string& fileName)
{
    const int width = static_cast<int>(document.Width());
    const int height = static_cast<int>(document.Height());
    // The theme's scale plays no part: a 90 x 30 image is written as 90 x 30, 135 x 45 and 180 x
    // 60.
    for (const double scale : kToolbarScales) {
        const fs::path folder = ToolbarFolder(images, scale);
        std::error_code error;
        fs::create_directories(folder, error);
        // Scale 1.0 bypasses the strip rounding, which would cut a width of 91 to 90.
        const IconSize size = scale == 1.0 ? IconSize{width, height}
                                           : ScaleIconSize(width, height, scale, /*strip=*/true);
        Write(document.Render(size.width, size.height), folder / name, fileName);
    }
}

void RenderOtherImage(SvgDocument& document, double scale, const fs::path& output,
                      const std::string& fileName)
{
    PixelImage image;
    // This path hides the marker in the document itself, which is why the document is not const
    // here.
    if (document.HasElementWithId(kBorderMarkerId)) {
        image = RenderSvgWithMarkerBorder(document, scale, /*strip=*/true);
    } else {
        IconSize size{static_cast<int>(document.Width()), static_cast<int>(document.Height())};
        if (scale != 1.0)
            size = ScaleIconSize(size.width, size.height, scale, /*strip=*/true);
        image = document.Render(size.width, size.height);
    }
    if (image.IsEmpty())
        ReportFailedRender(fileName);
    else
        Write(image, output, fileName);
}

void RenderFile(const fs::path& file, const fs::path& images, double scale)
{
    const std::string fileName = PathToUtf8(file.filename());
    std::optional<SvgDocument> document = SvgDocument::LoadFromFile(PathToUtf8(file));
    if (!document) {
        Trace(stderr, "Failed to load SVG file: {}", fileName);
        return;
    }
    fs::path name = file.filename();
    name.replace_extension(".png");
    // Matches anywhere in the name, but only in lower case.
    if (fileName.find("toolbar") != std::string::npos)
        RenderToolbarImage(*document, images, name, fileName);
    else
        RenderOtherImage(*document, scale, images / name, fileName);
}

/// In the order the file system lists them. Nothing when the folder cannot be listed.
std::vector<fs::path> ListSvgFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end;
         entry.increment(error)) {
        // The extension must be in lower case too. If the listing breaks off, the files found so
        // far are still returned.
        if (entry->path().extension() == ".svg")
            files.push_back(entry->path());
    }
    return files;
}

} // namespace

IconSize ScaleIconSize(int width, int height, double scale, bool strip)
{
    return {ScaledWidth(width, scale, strip), ScaledLength(height, scale)};
}

// Draws the image twice: at its own size with the marker, and scaled without it. The scaled
// picture loses its outermost ring of pixels, and the outermost ring of what remains is
// overwritten with the marker's pixels. A 30 x 30 image at 1.5 is drawn at 45 x 45 and returned as
// 43 x 43.
PixelImage RenderSvgWithMarkerBorder(SvgDocument& document, double scale, bool strip)
{
    // Must come before the marker is hidden, as the border pixels are read from this picture.
    const PixelImage reference =
        document.Render(static_cast<int>(document.Width()), static_cast<int>(document.Height()));
    if (reference.IsEmpty())
        return {};
    document.HideElementsWithId(kBorderMarkerId);

    const int width = ScaledWidth(reference.width, scale, strip);
    const int height = ScaledLength(reference.height, scale);
    // Anything smaller has nothing left once a pixel is taken off each side.
    if (width < 3 || height < 3)
        return {};
    const PixelImage scaled = document.Render(width, height);
    if (scaled.IsEmpty())
        return {};

    PixelImage result{width - 2, height - 2,
                      std::vector<std::uint32_t>(std::size_t(width - 2) * (height - 2))};
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x)
            result.At(x, y) = scaled.At(x + 1, y + 1);
    }

    // Each pixel of the border takes the reference's border pixel nearest below it; corners take
    // the sides'.
    const auto source = [scale](int target, int length) {
        // The clamp matters when rounding widens a strip: 3 pixels at 1.25 become 6, so target 4
        // gives 3, past the last index, and is held at 2.
        return std::clamp(static_cast<int>(std::floor(target / scale)), 0, length - 1);
    };
    // `x` counts in the scaled picture, so it is one more than the column in the result.
    for (int x = 1; x < width - 1; ++x) {
        const int from = source(x, reference.width);
        result.At(x - 1, 0) = reference.At(from, 0);
        result.At(x - 1, result.height - 1) = reference.At(from, reference.height - 1);
    }
    for (int y = 1; y < height - 1; ++y) {
        const int from = source(y, reference.height);
        result.At(0, y - 1) = reference.At(0, from);
        result.At(result.width - 1, y - 1) = reference.At(reference.width - 1, from);
    }
    return result;
}

bool RenderSvgFolder(std::string_view folder, double scale)
{
    const std::optional<fs::path> source = PathFromUtf8(folder);
    std::error_code error;
    if (!source || !fs::is_directory(*source, error)) {
        Trace(stderr, "SVG folder does not exist or is not a directory.");
        return false;
    }
    // Appending an empty name makes "Theme\svg" and "Theme\svg\" alike: the first `parent_path`
    // takes off the trailing separator, the second the folder name, and "Theme" is left.
    const fs::path images = (*source / "").parent_path().parent_path();
    for (const fs::path& file : ListSvgFiles(*source))
        RenderFile(file, images, scale);
    // True says that the folder was there, not that every image was written.
    return true;
}

} // namespace orvik
