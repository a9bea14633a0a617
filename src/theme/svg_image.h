#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// SVG documents and the pixels they render to. Gradients, strokes, fills, paths, shapes and
// transforms are drawn; text, images, filters, masks, clip paths, patterns and CSS style sheets are
// not.

namespace orvik {

/// Rows from the top; each pixel is red, green, blue and alpha in that byte order, not
/// premultiplied.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] bool IsEmpty() const { return pixels.empty(); }
    [[nodiscard]] std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

/// Neither side of a rendering may be longer: a file that asks for more is taken for a broken one.
inline constexpr int kMaxRenderSide = 8192;

class SvgDocument {
public:
    /// Nothing when the file cannot be read or holds no SVG.
    static std::optional<SvgDocument> LoadFromFile(std::string_view path);
    static std::optional<SvgDocument> LoadFromText(std::string_view text);

    SvgDocument(SvgDocument&&) noexcept;
    SvgDocument& operator=(SvgDocument&&) noexcept;
    ~SvgDocument();

    /// In pixels at 96 dots an inch.
    [[nodiscard]] double Width() const;
    [[nodiscard]] double Height() const;

    [[nodiscard]] bool HasElementWithId(std::string_view id) const;

    /// With everything inside them, groups included.
    void HideElementsWithId(std::string_view id);

    /// The whole document stretched to the size, on a transparent background. Empty for a size
    /// that is not positive or longer than `kMaxRenderSide`.
    [[nodiscard]] PixelImage Render(int width, int height) const;

private:
    struct Parts;
    explicit SvgDocument(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_parts;
};

/// Replaces the file. False when it could not be written.
bool WritePng(const PixelImage& image, std::string_view path);

} // namespace orvik
