/*
 * Makes random 16-byte identities and converts them to and from braced hexadecimal text. Writing
 * and parsing share one table of byte positions, so text that GuidText writes parses back to the
 * same bytes.
 */
#include "model/project/guid.h"

#include <atomic>
#include <charconv>
#include <cstring>
#include <random>

namespace standin {
namespace {

constexpr std::string_view kPattern = "{00000000-0000-0000-0000-000000000000}";

/// Where each byte stands in the text. The first three groups are little-endian numbers.
constexpr std::size_t kByteOffsets[] = {7, 5, 3, 1, 12, 10, 17, 15, 20, 22, 25, 27, 29, 31, 33, 35};

/// SplitMix64, which never gives one result twice.
std::uint64_t NextRandom()
{
    // The random seed fills the upper 32 bits, and the lower half starts at zero.
    static std::atomic<std::uint64_t> state{std::uint64_t{std::random_device{}()} << 32};
    // The atomic addition returns the new state, so threads that call at once still mix different
    // values.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace

Guid NewGuid()
{
    const std::uint64_t halves[] = {NextRandom(), NextRandom()};
    Guid guid;
    std::memcpy(guid.bytes.data(), halves, sizeof halves);
    return guid;
}

std::string GuidText(const Guid& guid)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text{kPattern};
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        text[kByteOffsets[i]] = kDigits[guid.bytes[i] / 16];
        text[kByteOffsets[i] + 1] = kDigits[guid.bytes[i] % 16];
    }
    return text;
}

std::optional<Guid> ParseGuid(std::string_view text)
{
    if (text.size() != kPattern.size() || !text.starts_with('{') || !text.ends_with('}'))
        return std::nullopt;
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        const char* digits = text.data() + kByteOffsets[i];
        // Both characters must be hex digits: at "1G" the parse stops after one, and the whole
        // text is refused.
        if (std::from_chars(digits, digits + 2, guid.bytes[i], 16).ptr != digits + 2)
            return std::nullopt;
    }
    return guid;
}

} // namespace standin
