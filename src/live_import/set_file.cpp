#include "live_import/set_file.h"

#include "base/scope.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

namespace orvik::live {
namespace {

constexpr std::string_view kGzipSignature = "\x1F\x8B";
constexpr int kGzipOnly = MAX_WBITS + 16;
constexpr std::size_t kBlockSize = 1 << 16;

/// Real sets unpack to some fifteen to thirty times their size, and one of little else than clips
/// of notes to some eighty times. A file that claims more is believed only as the text grows.
constexpr std::size_t kLargestLikelyRatio = 100;

/// Zeros where the file has no such bytes. Leaves the file at its start.
template <std::size_t Count>
std::array<char, Count> PeekBytes(std::istream& file, std::streamoff offset, std::ios::seekdir from)
{
    std::array<char, Count> bytes{};
    file.seekg(offset, from).read(bytes.data(), Count);
    file.clear();
    file.seekg(0);
    return bytes;
}

bool IsGzip(std::istream& file)
{
    return std::ranges::equal(PeekBytes<2>(file, 0, std::ios::beg), kGzipSignature);
}

/// A gzip stream ends with its unpacked size: only the file's word, and of its last stream alone.
std::size_t StatedTextSize(std::istream& file)
{
    std::size_t stated = 0;
    int shift = 0;
    for (const char byte : PeekBytes<4>(file, -4, std::ios::end)) {
        stated |= std::size_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    return stated;
}

/// The size to give a full text that has more to come. The file's word is taken once the text has
/// grown towards it, for no more than doubling would give: where it is true, the text moves once.
std::size_t NextTextSize(std::size_t length, std::size_t stated, std::size_t longest)
{
    if (length < stated && stated - length <= length)
        return stated + 1;
    return length < longest / 2 ? length * 2 : longest + 1;
}

class GzipReader : Pinned {
public:
    explicit GzipReader(std::istream& file) : m_file{file}
    {
        m_status = inflateInit2(&m_stream, kGzipOnly);
    }
    ~GzipReader() { inflateEnd(&m_stream); }

    bool HasMore() const { return m_status == Z_OK; }
    bool EndedWell() const { return m_status == Z_STREAM_END; }

    /// Returns how many bytes it wrote.
    std::size_t Read(char* buffer, std::size_t size)
    {
        m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
        m_stream.avail_out = static_cast<uInt>(size);
        while (HasMore() && m_stream.avail_out > 0) {
            FetchInput();
            m_status = inflate(&m_stream, Z_NO_FLUSH);
            if (EndedWell() && IsAtAnotherStream())
                m_status = inflateReset(&m_stream);
        }
        return size - m_stream.avail_out;
    }

private:
    void FetchInput()
    {
        if (m_stream.avail_in > 0)
            return;
        m_file.read(m_input.data(), std::ssize(m_input));
        m_stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
        m_stream.avail_in = static_cast<uInt>(m_file.gcount());
    }

    /// The format lets streams follow one another. Anything else after the end is ignored.
    bool IsAtAnotherStream()
    {
        FetchInput();
        return m_stream.avail_in > 0 && *m_stream.next_in == kGzipSignature.front();
    }

    std::istream& m_file;
    std::vector<char> m_input = std::vector<char>(kBlockSize);
    z_stream m_stream{};
    int m_status;
};

SetFileText Unpack(std::istream& file, std::size_t fileSize, std::size_t longest)
{
    const std::size_t stated = std::min(StatedTextSize(file), longest);
    // With a byte to spare, the reader meets the end before the text has to grow.
    std::string text(std::min(stated, fileSize * kLargestLikelyRatio) + 1, '\0');
    GzipReader reader{file};
    std::size_t length = reader.Read(text.data(), text.size());
    while (reader.HasMore() && length <= longest) {
        text.resize(NextTextSize(length, stated, longest));
        length += reader.Read(text.data() + length, text.size() - length);
    }
    if (length > longest)
        return {.isTooLarge = true};
    if (!reader.EndedWell())
        return {};
    text.resize(length);
    return {.text = std::move(text)};
}

SetFileText ReadPlain(std::istream& file, std::size_t fileSize)
{
    std::string text(fileSize, '\0');
    if (!file.read(text.data(), std::ssize(text)))
        return {};
    return {.text = std::move(text)};
}

} // namespace

SetFileText ReadSetFile(std::istream& file, std::size_t longest)
{
    const std::streamoff end = file.seekg(0, std::ios::end).tellg();
    const auto fileSize = static_cast<std::size_t>(end);
    if (end < 0)
        return {};
    if (fileSize > longest)
        return {.isTooLarge = true};
    try {
        return IsGzip(file) ? Unpack(file, fileSize, longest) : ReadPlain(file, fileSize);
    } catch (const std::bad_alloc&) {
        return {.isTooLarge = true};
    }
}

std::optional<std::string> ReadSetText(std::istream& file, std::size_t longest)
{
    return ReadSetFile(file, longest).text;
}

} // namespace orvik::live
