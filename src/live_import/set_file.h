#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace orvik::live {

/// Far above any real set, and small enough that the text and its parsed document stay well
/// within what a host can spare. A small file can unpack to a thousand times its size.
constexpr std::size_t kLongestSetText = std::size_t{256} << 20;

/// The XML text of a set's file: unpacked when it is gzip data, else as it stands. Nothing when the
/// data is damaged or cut short, or the text is too long to hold.
std::optional<std::string> ReadSetText(std::istream& file, std::size_t longest = kLongestSetText);

} // namespace orvik::live
