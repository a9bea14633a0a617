/*
 * Converts between UTF-8 text and paths, reads and writes whole files as raw bytes, and manages a
 * temporary folder that lives as long as its object.
 */
#include "model/files.h"

#include "model/utf8.h"

#include <fstream>
#include <random>
#include <sstream>

namespace standin {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view text)
{
    if (!IsUtf8(text))
        return {};
    // Goes through `u8string` because a path made from plain chars is read in the system's narrow
    // encoding, which on Windows need not be UTF-8.
    return std::u8string{text.begin(), text.end()};
}

std::string Utf8FromPath(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    std::error_code error;
    std::ifstream file{path, std::ios::binary};
    // Some systems let a stream open a folder, hence the second test. With `error` passed, it
    // answers false instead of throwing.
    if (!file || !fs::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream file{path, std::ios::binary};
    file << bytes;
    // Closing flushes what is still buffered, so a write that fails only then is counted below.
    file.close();
    return !file.fail();
}

TemporaryFolder::TemporaryFolder()
{
    std::random_device random;
    // `create_directory` returns false for a folder that already exists, so the loop draws names
    // until one is new.
    do
        path_ = fs::temp_directory_path() / PathFromUtf8("Värd-音-" + std::to_string(random()));
    while (!fs::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(path_, error);
}

} // namespace standin
