#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace orvik::live {

/// Far above any real set, and small enough that the text and its parsed document stay well
/// within what a host can spare. A small file can unpack to a thousand times its size.
constexpr std::size_t kLongestSetText = std::size_t{256} << 20;

/// What was read of a set's file.
struct SetFileText {
    /// The XML text: unpacked when it is gzip data, else as it stands. Nothing when the data is
    /// damaged or cut short, or the text is too long to hold.
    std::optional<std::string> text;
    /// There is no text because there would be too much of it, not because the file is damaged.
    bool isTooLarge = false;
};

SetFileText ReadSetFile(std::istream& file, std::size_t longest = kLongestSetText);

/// The text alone.
std::optional<std::string> ReadSetText(std::istream& file, std::size_t longest = kLongestSetText);

} // namespace orvik::live
